/*
 * Follows the cash period of a terminal from its rows in TCAIXA to the context object Sistema.
 * GetCaixaTerm chooses an open period, closes duplicates or prepares a new one;
 * CarregaDadosTerminal puts the result in Sistema, and a database event renews it there. The
 * fixture fills Sistema by hand with a company, a user and terminal settings, because the lookup
 * reads them wherever its arguments are zero. The cases then insert rows with aberto(), alter one
 * part of that shared state and look again.
 */
#include <QFile>

#include <algorithm>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseCaixa.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/db/UObservableDataDB.h"
#include "platform/text/IniFile.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

/// What the context held at each notification: the operator line and the cash period.
class RecordingObserver : public Pattern::IObserver {
public:
    // Keeping the shared_ptr, not just an id, holds each period alive, so a later comparison by
    // address cannot match a new object that reuses freed memory.
    void ReceberAtualizacao() override { seen.emplace_back(Sistema->MsgOperador(), Sistema->Caixa); }
    /// The notifications that told of this period while it was being refreshed.
    int refreshesTo(const std::shared_ptr<TClasseCaixa>& caixa) const {
        // The pair compares the period by pointer: another object with the same field values does
        // not count.
        return static_cast<int>(
            std::count(seen.begin(), seen.end(), std::pair{QString("Atualizando Dados de Caixa"), caixa}));
    }
    std::vector<std::pair<QString, std::shared_ptr<TClasseCaixa>>> seen;
};

/// A logged-in user of company 1 on terminal 5, whose daily cash account is 3.
class SistemaCaixaTest : public DataObjectFixture {
protected:
    SistemaCaixaTest() : DataObjectFixture({"caixa", "param_terminal"}) {
        Sistema->_LoginUsuarioLogado = "MARIA";
        empresa = std::make_shared<TEmpresa>();
        empresa->id = 1;
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        empresa->UsuarioLogado->ID = 4;
        empresa->UsuarioLogado->Login = "MARIA";
        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramFinanceiro = std::make_unique<TClassePARAM_FINANCEIRO>();
        // Both this switch and the daily account below are needed for a search; without either one
        // GetCaixaTerm answers ecSemControle and reads no period.
        empresa->Parametros->paramFinanceiro->controlaCaixa = tlSim;
        Sistema->SetEmpresa(empresa);
        Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
        Sistema->ParamTerm->ID_EMPRESA = 1;
        Sistema->ParamTerm->ID_TERMINAL = 5;
        Sistema->ParamTerm->ID_CONTA_DIARIA = 3;
    }
    // Undoes what the constructor and the tests put in Sistema. This body runs before the base
    // fixture's destructor, and the listeners go first, ahead of the period, terminal settings and
    // company.
    ~SistemaCaixaTest() override {
        Sistema->DBEventListener.clear();
        Sistema->Caixa.reset();
        Sistema->ParamTerm.reset();
        Sistema->SetEmpresa(nullptr);
    }

    // Inserts an open period (SITUACAO 0) of company 1. An idTerminal of 0 is stored as NULL,
    // while a terminal of 0 is stored as 0, so a row can name its terminal in just one of the two
    // columns.
    void aberto(int id, int terminal, int idTerminal, int conta, DateTime abertura) {
        db.execute(
            "INSERT INTO TCAIXA (ID, ID_EMPRESA, TERMINAL, ID_TERMINAL, ID_CONTA, DTHR_ABERTURA, SITUACAO) "
            "VALUES (?, 1, ?, ?, ?, ?, 0)",
            {id, terminal, idTerminal ? QVariant(idTerminal) : QVariant(), conta, QVariant::fromValue(abertura)});
    }
    int abertosDoTerminal5() {
        return db.execute("SELECT COUNT(*) FROM TCAIXA WHERE SITUACAO = 0 AND (TERMINAL = 5 OR ID_TERMINAL = 5)")
            .rows[0][0]
            .toInt();
    }
    // A log that does not exist yet reads as an empty string, so counting entries in it gives 0
    // instead of failing.
    QString logDoBanco() {
        QFile log(GetPastaLog() + GetNomeLogDB());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The time stands still, which lets the opening time of a prepared period be compared exactly.
    FakeClock clock{DateTime(2026, 3, 5, 14, 5, 9)};
    std::shared_ptr<TEmpresa> empresa;
};

TEST_F(SistemaCaixaTest, TheTerminalsPeriodIsTheNewestOpenOneOfItsAccountEitherColumnCounting) {
    aberto(1, 0, 5, 3, DateTime(2026, 3, 4, 8, 0, 0));
    aberto(2, 5, 0, 3, DateTime(2026, 3, 5, 8, 0, 0));  // only in TERMINAL, and the newest
    aberto(3, 5, 5, 4, DateTime(2026, 3, 4, 9, 0, 0));  // another account
    aberto(4, 6, 6, 3, DateTime(2026, 3, 5, 9, 0, 0));  // another terminal
    // The zeros stand for the context's company 1, terminal 5 and account 3. Periods 1 and 2 both
    // fit, one through ID_TERMINAL and the other through TERMINAL; 2 was opened a day later and
    // wins.
    const auto caixa = TClasseCaixa::GetCaixaTerm(0, 0, 0);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->ID, 2);
    EXPECT_EQ(caixa->SITUACAO, ecAberto);
    // The older one of the account and the one of the other account are superseded.
    EXPECT_EQ(TClasseCaixa(1).OPERADOR, "AUTO_CORRECAO_DUPLICADO");
    EXPECT_EQ(TClasseCaixa(3).OPERADOR, "AUTO_CORRECAO_DUPLICADO");
    // Period 4 shares account 3 and is newer than the one chosen, but it belongs to terminal 6, so
    // the closing of duplicates must not reach it.
    EXPECT_EQ(TClasseCaixa(4).SITUACAO, ecAberto);
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(1, 6, 3)->ID, 4);
}

TEST_F(SistemaCaixaTest, WithoutAnOpenPeriodANewOneIsPreparedForTheLoggedInUserAndOpened) {
    aberto(1, 6, 6, 3, DateTime(2026, 3, 5, 9, 0, 0));
    auto caixa = TClasseCaixa::GetCaixaTerm(0, 0, 0);
    ASSERT_NE(caixa, nullptr);
    // ID 0 with ecFechado marks a period that exists only in memory. The row count checked below
    // is still 1, the row of terminal 6, so preparing writes nothing.
    EXPECT_EQ(caixa->ID, 0);
    EXPECT_EQ(caixa->SITUACAO, ecFechado);
    EXPECT_EQ(caixa->TERMINAL, 5);
    EXPECT_EQ(caixa->ID_TERMINAL, 5);
    EXPECT_EQ(caixa->ID_EMPRESA, 1);
    EXPECT_EQ(caixa->ID_CONTA, 3);
    EXPECT_EQ(caixa->DTHR_ABERTURA, clock.now());
    EXPECT_EQ(caixa->ID_USU_ABERTURA, 4);
    EXPECT_EQ(caixa->LOGIN_USU_ABERTURA, "MARIA");
    EXPECT_TRUE(caixa->DTHR_FECHAMENTO.isEmpty());
    EXPECT_EQ(db.execute("SELECT COUNT(*) FROM TCAIXA").rows[0][0].toInt(), 1);

    // Row 1 was inserted with an explicit id, so the generator is moved beyond it before AbreCaixa
    // stores a new row.
    db.execute("SET GENERATOR GEN_CAIXA TO 10");
    caixa->SALDO_INICIAL = 150;
    ASSERT_TRUE(caixa->AbreCaixa());
    // Equal ids alone would also hold if both were still 0; the count of one open row shows that
    // the period was really stored.
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(0, 0, 0)->ID, caixa->ID);
    EXPECT_EQ(abertosDoTerminal5(), 1);
}

TEST_F(SistemaCaixaTest, WithoutCashControlOrSetUpNoPeriodIsLookedFor) {
    aberto(1, 5, 5, 3, DateTime(2026, 3, 4, 8, 0, 0));
    // Two open periods on one account would normally leave one of them closed as a duplicate.
    // Finding both still open shows that the answer came before any search or correction.
    aberto(2, 5, 5, 3, DateTime(2026, 3, 5, 8, 0, 0));
    empresa->Parametros->paramFinanceiro->controlaCaixa = tlNao;
    const auto semControle = TClasseCaixa::GetCaixaTerm(0, 0, 0);
    ASSERT_NE(semControle, nullptr);
    EXPECT_EQ(semControle->ID, 0);
    EXPECT_EQ(semControle->SITUACAO, ecSemControle);
    EXPECT_EQ(abertosDoTerminal5(), 2) << "no row is touched";

    empresa->Parametros->paramFinanceiro->controlaCaixa = tlSim;
    // With no account in the context, a zero argument leaves nothing to search by. Passing account
    // 3 explicitly makes up for it and finds period 2, the newer one.
    Sistema->ParamTerm->ID_CONTA_DIARIA = 0;
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(0, 0, 0)->SITUACAO, ecSemControle);
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(0, 0, 3)->ID, 2);

    // The kind of gap decides the answer: a missing finance section still gives an object in state
    // ecSemControle, while missing parameters, company or terminal settings give nullptr, even
    // when the arguments are filled in. Callers must handle both.
    empresa->Parametros->paramFinanceiro.reset();
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(0, 0, 3)->SITUACAO, ecSemControle);
    empresa->Parametros.reset();
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(0, 0, 3), nullptr);
    Sistema->SetEmpresa(nullptr);
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(0, 0, 3), nullptr);
    Sistema->SetEmpresa(empresa);
    Sistema->ParamTerm.reset();
    EXPECT_EQ(TClasseCaixa::GetCaixaTerm(1, 5, 3), nullptr);
}

TEST_F(SistemaCaixaTest, TheContextTellsThePeriodsIdAccountAndState) {
    // No period has been assigned yet, so these getters must cope with a null Caixa and answer 0
    // or an empty text.
    EXPECT_EQ(Sistema->IdCaixa(), 0);
    EXPECT_EQ(Sistema->IdContaDiaria(), 0);
    EXPECT_EQ(Sistema->GetStrEstadoCaixa(), "");
    struct Caso {
        TEstadoCaixa situacao;
        const char* texto;
    };
    for (const Caso& caso :
         {Caso{ecAberto, "CAIXA ABERTO"}, Caso{ecFechado, "CAIXA FECHADO"}, Caso{ecSemControle, ""}}) {
        Sistema->Caixa = std::make_shared<TClasseCaixa>();
        Sistema->Caixa->ID = 8;
        Sistema->Caixa->ID_CONTA = 3;
        Sistema->Caixa->SITUACAO = caso.situacao;
        EXPECT_EQ(Sistema->GetStrEstadoCaixa(), caso.texto);
    }
    // The last pass of the loop leaves its period in the context, in state ecSemControle; the id
    // and account are told whatever the state.
    EXPECT_EQ(Sistema->IdCaixa(), 8);
    EXPECT_EQ(Sistema->IdContaDiaria(), 3);
}

TEST_F(SistemaCaixaTest, LoadingTheTerminalReadsItsParametersAndPeriodAndOnRequestItsDevicesAndEvent) {
    IniFile(sistema.folder.path("SERVIDOR.ini")).writeString("CFG_TERM", "ID_TERMINAL", "5");
    db.execute("INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, ID_CONTA_DIARIA) VALUES (5, 1, 3)");
    aberto(1, 5, 5, 3, DateTime(2026, 3, 5, 8, 0, 0));
    // With the fixture's settings gone, account 3 can only come back from the TPARAM_TERMINAL row
    // just inserted.
    Sistema->ParamTerm.reset();
    int configurados = 0;
    Sistema->ConfiguradorPerifericos = [&] { ++configurados; };

    Sistema->CarregaDadosTerminal(false);
    ASSERT_NE(Sistema->ParamTerm, nullptr);
    EXPECT_EQ(Sistema->ParamTerm->ID_CONTA_DIARIA, 3);
    EXPECT_EQ(Sistema->IdCaixa(), 1);
    EXPECT_EQ(configurados, 0);
    EXPECT_TRUE(Sistema->DBEventListener.empty());
    EXPECT_TRUE(Sistema->MsgOperador().isEmpty());

    // Holding the old settings keeps their address in use, so the inequality after the reload
    // proves a new object.
    const std::shared_ptr<TClasseParamTerminal> anterior = Sistema->ParamTerm;
    Sistema->CarregaDadosTerminal(true);
    EXPECT_NE(Sistema->ParamTerm, anterior);
    EXPECT_EQ(configurados, 1);
    ASSERT_EQ(Sistema->DBEventListener.size(), 1u);
    EXPECT_EQ(Sistema->DBEventListener[0]->EventName(), "OnDadosCaixaChange");
    // CarregaDadosTerminal(true) has already registered this event; a second listener would make
    // one change be handled twice.
    Sistema->ConfigEventosDB();
    EXPECT_EQ(Sistema->DBEventListener.size(), 1u) << "one listener per event";

    // Without a device layer nothing is configured, and the log says so.
    Sistema->ConfiguradorPerifericos = nullptr;
    Sistema->CarregaConfigPerifericos();
    QFile log(GetPastaLog() + GetNomeLogExcecao());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_THAT(QString::fromUtf8(log.readAll()).toStdString(), testing::HasSubstr("Nenhum configurador"));
}

TEST_F(SistemaCaixaTest, ADatabaseEventRefreshesThePeriodAndTellsTheObservers) {
    // The installation announces changes of its cash periods from the database itself.
    db.execute(
        "CREATE TRIGGER TCAIXA_AVISA FOR TCAIXA AFTER INSERT OR UPDATE AS "
        "BEGIN POST_EVENT 'OnDadosCaixaChange'; END");
    Sistema->ConfigEventosDB();
    RecordingObserver observador;
    Sistema->Observers.add(&observador);

    aberto(1, 5, 5, 3, DateTime(2026, 3, 5, 8, 0, 0));
    // Firebird delivers a posted event once the transaction commits, and it arrives some time
    // after execute returns, so the test has to wait for its effect.
    ASSERT_TRUE(waitUntil([&] { return Sistema->IdCaixa() == 1; }));
    const std::shared_ptr<TClasseCaixa> primeiro = Sistema->Caixa;
    // The observer saw the refresh message together with the new period: Sistema->Caixa is
    // replaced before that notification, and the message is cleared only afterwards.
    EXPECT_EQ(observador.refreshesTo(primeiro), 1);
    EXPECT_TRUE(Sistema->MsgOperador().isEmpty());
    EXPECT_THAT(logDoBanco().toStdString(), testing::HasSubstr("OnDadosCaixaChange"));

    // Another program closes it: the context now holds a period prepared for opening, in a new object.
    db.execute("UPDATE TCAIXA SET SITUACAO = 1 WHERE ID = 1");
    ASSERT_TRUE(waitUntil([&] { return Sistema->Caixa && Sistema->Caixa->ID == 0; }));
    EXPECT_NE(Sistema->Caixa, primeiro);
    EXPECT_EQ(observador.refreshesTo(Sistema->Caixa), 1);
    EXPECT_EQ(primeiro->ID, 1) << "a holder of the old period keeps it";

    // Without cash control the event is only logged.
    empresa->Parametros->paramFinanceiro->controlaCaixa = tlNao;
    const std::shared_ptr<TClasseCaixa> mantido = Sistema->Caixa;
    const std::size_t notificacoes = observador.seen.size();
    // With cash control off, a new log entry is the only sign that the event has arrived.
    // Comparing the period without waiting for it would pass before anything had happened.
    const qsizetype linhas = logDoBanco().count("OnDadosCaixaChange");
    aberto(2, 5, 5, 3, DateTime(2026, 3, 5, 9, 0, 0));
    ASSERT_TRUE(waitUntil([&] { return logDoBanco().count("OnDadosCaixaChange") > linhas; }));
    EXPECT_EQ(Sistema->Caixa, mantido);
    EXPECT_EQ(observador.seen.size(), notificacoes);
    Sistema->Observers.remove(&observador);
}

}  // namespace
}  // namespace novaprox
