/*
 * Checks the parameters that TParametrosDinamicos reads from TPARAM_DINAMICO. The static rules
 * come first: how a key is built from regime group, environment, UF and name, which row wins, and
 * which inputs are valid. The fixture's tests then go through the table: reads fill a cache and
 * resolve against it, writes validate, store and clear it. The cache is renewed by a write, an
 * event, an explicit call or the passing of a minute, and the last tests take these ways one by
 * one, along with a missing table.
 */
#include "DbFixture.h"
#include "core/db/UParametrosDinamicos.h"
#include "platform/os/Clock.h"
#include "platform/text/FormatSettings.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

using P = TParametrosDinamicos;

TEST(ParametrosDinamicosRules, KeysAndTheirPrecedence) {
    // The parts are trimmed and put in upper case, so keys written in different ways meet in one
    // cache entry. A blank UF stands for all, written as *.
    EXPECT_EQ(P::MontarChave(" nfe_x ", "1", "P", "sp"), "1|P|SP|NFE_X");
    EXPECT_EQ(P::NormalizarUF("  "), "*");

    // Each key of the list wins over every key after it.
    const QStringList producaoSP{"3|P|SP|K", "3|P|*|K", "3|T|SP|K", "3|T|*|K",
                                 "0|P|SP|K", "0|P|*|K", "0|T|SP|K", "0|T|*|K"};
    // Each round leaves out the keys before `first` and gives each remaining one its index as
    // value. With first at 2, the rows of group 3 for production are gone, so 3|T|SP|K wins and
    // the value is "2".
    for (int first = 0; first < producaoSP.size(); ++first) {
        P::Cache cache;
        for (int key = first; key < producaoSP.size(); ++key)
            cache.insert(producaoSP[key], QString::number(key));
        // Regime 4 reads group 3 and then the general group 0, so this row of group 1 must not win
        // in any round.
        cache.insert("1|P|SP|K", "another group");
        EXPECT_EQ(P::ResolverChaveVencedora(cache, "k", 4, u'P', "sp"), producaoSP[first]);
        EXPECT_EQ(P::ResolverPrecedencia(cache, " K ", 4, u'P', "SP"), QString::number(first));
    }
    const P::Cache general{{"3|P|*|K", "p"}, {"0|T|*|K", "t"}};
    EXPECT_EQ(P::ResolverPrecedencia(general, "K", 4, u'T', "SP"), "t") << "all environments read no production row";
    EXPECT_EQ(P::ResolverPrecedencia(general, "K", 5, u'P', "SP"), "t") << "regime 5 is no group";
    EXPECT_EQ(P::ResolverPrecedencia(general, " ", 4, u'P', "SP"), "");
    // The group weighs more than the environment. Regime 6 reads group 1, whose row for all
    // environments beats the general row for production.
    const P::Cache groupBeforeEnvironment{{"1|T|*|K", "simples"}, {"0|P|*|K", "producao"}};
    EXPECT_EQ(P::ResolverPrecedencia(groupBeforeEnvironment, "K", 6, u'P', "*"), "simples");
}

TEST(ParametrosDinamicosRules, Validation) {
    EXPECT_TRUE(P::ChaveValida(" x "));
    EXPECT_FALSE(P::ChaveValida("  "));
    // The longest key allowed has 100 characters.
    EXPECT_FALSE(P::ChaveValida(QString(101, u'x')));
    EXPECT_TRUE(P::ChaveValida(QString(100, u'x')));
    for (const char* kind : {"", "b", " I ", "N", "D", "S"})
        EXPECT_TRUE(P::TipoValido(kind)) << kind;
    EXPECT_FALSE(P::TipoValido("X"));
    EXPECT_TRUE(P::CRTValido(" 3 "));
    EXPECT_FALSE(P::CRTValido("2"));
    EXPECT_TRUE(P::AmbienteValido("h"));
    EXPECT_FALSE(P::AmbienteValido("X"));
    EXPECT_TRUE(P::UFValida(" rj "));
    EXPECT_TRUE(P::UFValida(""));
    EXPECT_FALSE(P::UFValida("XX"));
    // The bar separates the parts of a cache key, so within a UF it would shift them.
    EXPECT_FALSE(P::UFValida("S|P"));

    // The format settings are shared by the whole process. The checks below need day before month
    // and a decimal comma, and the last line of the test puts the American settings in place for
    // the tests that follow.
    FormatSettings::setCurrent(FormatSettings::brazilian());
    struct Case {
        const char* kind;
        const char* value;
        bool valid;
    };
    for (const auto& [kind, value, valid] : {
             Case{"", "qualquer", true},
             Case{"X", "1", false},
             Case{"I", "", true},
             Case{"B", "sim", true},
             Case{"B", "talvez", false},
             Case{"I", " 42 ", true},
             Case{"I", "1.5", false},
             Case{"N", "1.5", true},
             Case{"N", "1,5", true},
             Case{"N", "um", false},
             Case{"D", "31/12/2024", true},
             Case{"D", "31/02/2024", false},
             Case{"D", "31/12/2024 10:00", false},
             Case{"D", "10:00", false},
             Case{"S", "qualquer", true},
         })
        EXPECT_EQ(P::TipoValidoParaValor(kind, value), valid) << kind << " " << value;
    FormatSettings::setCurrent(FormatSettings::american());
}

class ParametrosDinamicosTest : public DbFixture {
protected:
    // The connection is opened before a test makes its parameters, since parameters made on a
    // closed one hear no events.
    ParametrosDinamicosTest() : DbFixture({"param_dinamico"}) { util.Connect(); }

    // `extra` goes into the statement as SQL text, not as a parameter, so it can hold expressions
    // such as CURRENT_DATE - 1. It must give three values, in the order ATIVO, start date, end
    // date.
    void insertRow(const QString& chave, const QString& tipo, const QString& valor, const QString& crt = "0",
                   const QVariant& ambiente = "T", const QString& uf = "*", const QString& extra = {}) {
        db.execute("INSERT INTO TPARAM_DINAMICO (CHAVE, TIPO, VALOR, CRT, AMBIENTE, UF" +
                       QString(extra.isEmpty() ? "" : ", ATIVO, DT_INI_VIGENCIA, DT_FIM_VIGENCIA") +
                       ") VALUES (?, ?, ?, ?, ?, ?" + (extra.isEmpty() ? "" : ", " + extra) + ")",
                   {chave, tipo, valor, crt, ambiente, uf});
    }
};

TEST_F(ParametrosDinamicosTest, ReadsResolveTheMostSpecificRowAndCheckItsKind) {
    insertRow("NFE_X", "S", "geral");
    insertRow("NFE_X", "S", "simples sp", "1", "P", "SP");
    insertRow("nfe_flag", "B", "sim");
    insertRow("TALVEZ", "B", "talvez");
    insertRow("INTEIRO", "I", "7");
    insertRow("FRACAO", "N", "12,5");
    insertRow("ESTRANHO", "X", "1");
    insertRow("INATIVO", "S", "x", "0", "T", "*", "0, NULL, NULL");
    insertRow("VENCIDO", "S", "x", "0", "T", "*", "1, NULL, CURRENT_DATE - 1");
    insertRow("FUTURO", "S", "x", "0", "T", "*", "1, CURRENT_DATE + 1, NULL");
    insertRow("SEM_AMBIENTE", "S", "x", "0", QVariant());
    TParametrosDinamicos params(&util);
    params.CRT = 1;
    params.SetUF("RJ");
    // Without a UF argument the read uses RJ, set above, so the SP row does not apply. The next
    // read names SP and gets the specific row.
    EXPECT_EQ(params.GetString("NFE_X", "padrao", paProducao), "geral");
    EXPECT_EQ(params.GetString(" nfe_x ", "padrao", paProducao, " sp "), "simples sp");
    // A read for all environments skips rows of production, even when regime and UF match.
    EXPECT_EQ(params.GetString("NFE_X", "padrao", paTodos, "SP"), "geral");
    EXPECT_TRUE(params.GetBool("NFE_FLAG"));
    // The kind is right but the text is no boolean, so the caller's default comes back.
    EXPECT_TRUE(params.GetBool("TALVEZ", true));
    EXPECT_FALSE(params.GetBool("INTEIRO", false)) << "of another kind";
    EXPECT_EQ(params.GetInt("INTEIRO", 0), 7);
    // A fraction is not cut down to 12: a row of kind N does not answer GetInt, and the default is
    // returned.
    EXPECT_EQ(params.GetInt("FRACAO", -1), -1);
    // GetString accepts rows of the other known kinds and gives their text. The unknown kind X
    // below is refused even here.
    EXPECT_EQ(params.GetString("INTEIRO"), "7");
    EXPECT_EQ(params.GetString("ESTRANHO", "padrao"), "padrao");
    // In turn: switched off, ended yesterday, starting tomorrow, without an environment, and not
    // in the table. Each gives the default, and none counts as a failure, so the state stays peOk.
    for (const char* unseen : {"INATIVO", "VENCIDO", "FUTURO", "SEM_AMBIENTE", "NAO_HA"})
        EXPECT_EQ(params.GetString(unseen, "padrao"), "padrao") << unseen;
    EXPECT_EQ(params.Estado(), peOk);
    EXPECT_TRUE(params.Disponivel());
    EXPECT_EQ(dbLog(), "");
}

TEST_F(ParametrosDinamicosTest, WritersValidateInsertUpdateAndRemove) {
    TParametrosDinamicos params(&util);
    // The key is trimmed, the blank environment is stored as T and the omitted UF as *.
    EXPECT_TRUE(params.SetInt(" LIMITE ", 10, "0", "", "limite", "ana"));
    EXPECT_EQ(db.scalar("SELECT CHAVE || '|' || TIPO || '|' || VALOR || '|' || AMBIENTE || '|' || UF || '|' || MODULO "
                        "|| '|' || OPERADOR FROM TPARAM_DINAMICO"),
              "LIMITE|I|10|T|*|PARAM|ana");
    EXPECT_EQ(params.GetInt("LIMITE", 0), 10);
    // The same key, group, environment and UF meet the existing row, which is updated, so the
    // count stays at 1.
    EXPECT_TRUE(params.SetInt("LIMITE", 20, "0", "T", "", "bia"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TPARAM_DINAMICO"), 1);
    EXPECT_EQ(params.GetInt("LIMITE", 0), 20) << "a write clears the cache";
    // The specific row may have another kind than the general one. It is a second row, for group
    // 3, which regime 4 reads, and removing it below uncovers the general 20 again.
    EXPECT_TRUE(params.SetBool("LIMITE", true, "3", "P", "", "", "sp"));
    params.CRT = 4;
    EXPECT_TRUE(params.GetBool("LIMITE", false, paProducao, "SP"));
    EXPECT_TRUE(params.RestaurarPadrao("LIMITE", "3", "P", "", "SP"));
    EXPECT_EQ(params.GetInt("LIMITE", 0, paProducao, "SP"), 20) << "falls back to the general row";
    EXPECT_TRUE(params.SetValor("VAZIO", "D", "", "0", "T"));

    struct Case {
        QString chave, tipo, valor, crt, ambiente, uf, erro;
    };
    // Each case has one bad part among valid ones, so the message shows which check refused it.
    for (const auto& [chave, tipo, valor, crt, ambiente, uf, erro] : {
             Case{" ", "S", "", "0", "T", "", "chave invalida"},
             Case{"K", "Z", "", "0", "T", "", "tipo invalido (use B/I/N/D/S ou vazio)"},
             Case{"K", "S", "", "2", "T", "", "CRT invalido (use 0/1/3)"},
             Case{"K", "S", "", "0", "X", "", "ambiente invalido (use T/P/H)"},
             Case{"K", "S", "", "0", "T", "XX", "UF invalida (use * para todas ou sigla UF)"},
             Case{"K", "S", "", "0", "T", "S|P", "UF invalida (use * para todas ou sigla UF)"},
             Case{"K", "I", "1.5", "0", "T", "", "valor incompativel com o tipo I"},
         }) {
        EXPECT_FALSE(params.SetValor(chave, tipo, valor, crt, ambiente, 1, "", "", uf));
        EXPECT_EQ(params.UltimoErro(), erro);
    }
    EXPECT_FALSE(params.RestaurarPadrao("K", "2"));
    EXPECT_EQ(params.UltimoErro(), "CRT invalido (use 0/1/3)");

    // The input is valid here, so the write passes the checks and fails at the database. Without a
    // TDbUtil it fails with another message, and reads still give the caller's default.
    TDbUtil unconnected;
    TParametrosDinamicos offline(&unconnected);
    EXPECT_FALSE(offline.SetString("K", "v"));
    EXPECT_EQ(offline.UltimoErro(), "falha ao inserir TPARAM_DINAMICO");
    TParametrosDinamicos withoutUtil(nullptr);
    EXPECT_FALSE(withoutUtil.SetString("K", "v"));
    EXPECT_EQ(withoutUtil.UltimoErro(), "TDbUtil nao informado");
    EXPECT_EQ(withoutUtil.GetString("K", "padrao"), "padrao");
    EXPECT_EQ(withoutUtil.Estado(), peFalhaAcesso);
}

TEST_F(ParametrosDinamicosTest, TheCacheLastsAMinute) {
    FakeClock clock;
    // Made on a closed connection, the parameters hear no event, and only time renews them.
    connection.close();
    TParametrosDinamicos params(&util);
    // This read fills the cache, even though the table is empty, and the minute counts from here.
    // After 59 seconds the new row is still unseen, and at 60 the table is read again.
    EXPECT_EQ(params.GetString("K", "padrao"), "padrao");
    insertRow("K", "S", "novo");
    clock.set(clock.now().addSeconds(59));
    EXPECT_EQ(params.GetString("K", "padrao"), "padrao");
    clock.set(clock.now().addSeconds(1));
    EXPECT_EQ(params.GetString("K", "padrao"), "novo");
    // The cache is cleared before the update. That is enough, because the table is read again at
    // the next read and not at the moment of clearing.
    params.InvalidarCache();
    db.execute("UPDATE TPARAM_DINAMICO SET VALOR = 'outro'");
    EXPECT_EQ(params.GetString("K", "padrao"), "outro");
}

TEST_F(ParametrosDinamicosTest, AnEventFromAnotherConnectionInvalidatesTheCache) {
    TParametrosDinamicos params(&util);
    EXPECT_EQ(params.GetString("K", "padrao"), "padrao");
    ASSERT_TRUE(params.Disponivel()) << "the cache holds the table, and would for a minute";
    insertRow("K", "S", "de outra conexao");
    // Each poll is a full read. With the cache still fresh, the new value can show up early only
    // if the event has cleared it.
    EXPECT_TRUE(waitUntil([&] { return params.GetString("K", "padrao") == "de outra conexao"; }));
}

TEST(ParametrosDinamicosWithoutTable, AMissingTableIsLoggedOncePerState) {
    ProgramFolder folder;
    TestDatabase db;
    Connection connection(db.parameters());
    TDbUtil util(&connection);
    TParametrosDinamicos params(&util);
    params.CRT = 1;
    EXPECT_EQ(params.GetInt("K", 3), 3);
    EXPECT_EQ(params.GetInt("K", 4), 4);
    EXPECT_EQ(params.Estado(), peTabelaAusente);
    EXPECT_EQ(params.UltimoErro(), "tabela TPARAM_DINAMICO nao existe nesta base");
    const QString log = folder.log(GetNomeLogDB());
    EXPECT_EQ(log.count("TPARAM_DINAMICO (tabela ausente): tabela TPARAM_DINAMICO nao existe nesta base | CRT 1"), 1);
    // Both reads tried the table and failed, so a missing table is not cached. The message about
    // the state is written once, when the state is first met.
    EXPECT_EQ(log.count("Erro ao abrir query: "), 2);
}

}  // namespace
}  // namespace novaprox
