/*
 * Checks a terminal's settings against a test database: which row the local machine resolves to,
 * what a save writes or refuses, and how the device and company objects follow the terminal's ids.
 * The tests insert rows by SQL, act through TClasseParamTerminal and read back with a second
 * object or a count. The terminal fetches its related objects on demand and keeps each one until
 * the id it depends on changes.
 */
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/USistema.h"
#include "core/db/UCfgDB.h"
#include "platform/text/IniFile.h"
#include "support/DataObjectFixture.h"
#include "support/LoggedInUser.h"

namespace novaprox {
namespace {

class ParamTerminalTest : public DataObjectFixture {
protected:
    ParamTerminalTest() : DataObjectFixture({"sequencial", "param_pdv", "param_terminal"}) {}
    // The session values that the tests write to Sistema are put back to nobody logged in. This
    // runs before the base fixture is torn down, since a derived destructor goes first.
    ~ParamTerminalTest() override {
        Sistema->SetEmpresa(nullptr);
        Sistema->_CodigoEmpresaLogada = 0;
        Sistema->_LoginUsuarioLogado.clear();
    }

    // Writes the pair that CreateByTermLocal looks up. Calling it again moves the machine to
    // another terminal.
    void escreveIni(int terminal, int empresa) {
        IniFile ini(serverIniPath());
        ini.writeInteger("CFG_TERM", "ID_TERMINAL", terminal);
        ini.writeInteger("CFG_TERM", "ID_EMPRESA", empresa);
    }

    int contar(const QString& sql) { return db.scalar(sql).toInt(); }
};

TEST_F(ParamTerminalTest, TheLocalTerminalIsTheRowOfTheIniFilesPair) {
    // Both rows are terminal 3, so only the company can tell them apart.
    db.execute("INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, NOME_TERMINAL) VALUES (3, 2, 'Caixa 3')");
    db.execute("INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, NOME_TERMINAL) VALUES (3, 5, 'Caixa 3 da 5')");

    // Without the file, or without the pair's row, no terminal is configured.
    auto semArquivo = TClasseParamTerminal::CreateByTermLocal();
    EXPECT_EQ(semArquivo->ID_TERMINAL, 0);
    EXPECT_EQ(semArquivo->ID_EMPRESA, 1);
    EXPECT_EQ(semArquivo->TIPO_EMISSOR, tepdvNFCe);
    EXPECT_EQ(semArquivo->TIPO_TOTEM_PDV, ttNI);

    escreveIni(3, 2);
    auto local = TClasseParamTerminal::CreateByTermLocal();
    EXPECT_FALSE(local->IsEmpty);
    EXPECT_EQ(local->NOME_TERMINAL, "Caixa 3");
    EXPECT_EQ(local->ID_EMPRESA, 2);

    // The logged-in company wins over the one in the file: the file still says terminal 3 of
    // company 2, but the row of company 5 is loaded.
    Sistema->_CodigoEmpresaLogada = 5;
    EXPECT_EQ(TClasseParamTerminal::CreateByTermLocal()->NOME_TERMINAL, "Caixa 3 da 5");
    Sistema->_CodigoEmpresaLogada = 0;

    escreveIni(4, 2);
    auto semLinha = TClasseParamTerminal::CreateByTermLocal();
    // The object shows the defaults 0 and 1, not the pair 4 and 2 it was looked up for. It must
    // still remember that pair, because the save below writes the row under it.
    EXPECT_TRUE(semLinha->IsEmpty);
    EXPECT_EQ(semLinha->ID_TERMINAL, 0);
    EXPECT_EQ(semLinha->ID_EMPRESA, 1);
    // Saved, it makes the row of the pair it was looked up for.
    semLinha->NOME_TERMINAL = "Caixa 4";
    ASSERT_TRUE(semLinha->Salvar());
    EXPECT_EQ(TClasseParamTerminal(4, 2).NOME_TERMINAL, "Caixa 4");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_TERMINAL"), 3);
    // The row is identified by its pair of ids, so saving it must not draw a number from the
    // sequence table.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TSEQUENCIAL WHERE TUPLA <> 'ID'"), 0);
}

TEST_F(ParamTerminalTest, ASaveStampsTheUserAndFillsAnEmptyCompanyWithTheLoggedInOne) {
    TClasseParamTerminal terminal;
    terminal.ID_TERMINAL = 9;
    terminal.ID_EMPRESA = 0;
    // Nobody logged in: no company to save under, so nothing is written.
    EXPECT_FALSE(terminal.Salvar());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_TERMINAL"), 0);

    Sistema->_CodigoEmpresaLogada = 7;
    Sistema->_LoginUsuarioLogado = "MARIA";
    logInUser("maria.silva");
    // The company is set to 0 again so that the row found under company 7 proves the save took it
    // from the session.
    terminal.ID_EMPRESA = 0;
    ASSERT_TRUE(terminal.Salvar());
    const TClasseParamTerminal salvo(9, 7);
    EXPECT_FALSE(salvo.IsEmpty);
    // The stamp comes from the user set by logInUser, not from the text "MARIA" in
    // _LoginUsuarioLogado.
    EXPECT_EQ(salvo.Operador, "maria.silva");
    EXPECT_FALSE(salvo.DtHrAtualizacao.isEmpty());

    // A company is logged in by now, so what stops this save is the terminal number that was not
    // given.
    TClasseParamTerminal semTerminal;
    EXPECT_FALSE(semTerminal.Salvar());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_TERMINAL"), 1);
}

TEST_F(ParamTerminalTest, DerivedTexts) {
    TClasseParamTerminal terminal;
    struct Caso {
        TTipoEmissorPDV emissor;
        int modelo;
        const char* aplicativo;
    };
    // The document model and the application name are separate choices: DAF shares model 65 with
    // NFC-e but has no name, while tepdvNFsical has a name but model 0.
    for (const Caso& caso : {Caso{tepdvNFsical, 0, "Pedidos"}, Caso{tepdvNFCe, 65, "NFC-e"}, Caso{tepdvSAT, 59, "SAT"},
                             Caso{tepdvNFe, 55, "NF-e"}, Caso{tepdvDAF, 65, ""}, Caso{tepdvPED_CI, 0, ""}}) {
        terminal.TIPO_EMISSOR = caso.emissor;
        EXPECT_EQ(terminal.CodModeloDocFiscal(), caso.modelo) << caso.emissor;
        EXPECT_EQ(terminal.StrAplicativo(), caso.aplicativo) << caso.emissor;
    }
    // The number is padded with zeros to three digits and never cut: 7 gives "007" and 1234 stays
    // "1234".
    for (const auto& [id, texto] : {std::pair{12, "012"}, {7, "007"}, {1234, "1234"}}) {
        terminal.ID_TERMINAL = id;
        EXPECT_EQ(terminal.StrIdTerminal(), texto);
    }
    for (const auto& [situacao, texto] :
         {std::pair{TermAtivo, "Ativo"}, {TermInativo, "Inativo"}, {TermBloqueado, "Bloqueado"}}) {
        terminal.SITUACAO = situacao;
        EXPECT_EQ(terminal.GetPropertyValue("STR_SITUACAO"), texto);
    }
}

TEST_F(ParamTerminalTest, ADeviceObjectIsKeptWhileItsIdStaysAlsoWithoutARow) {
    db.execute("INSERT INTO TPARAM_SAT (ID_TERMINAL, NOME_DLL) VALUES (3, 'sat3.so')");
    db.execute("INSERT INTO TPARAM_SAT (ID_TERMINAL, NOME_DLL) VALUES (4, 'sat4.so')");
    db.execute("INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA) VALUES (3, 2)");
    TClasseParamTerminal terminal(3, 2);
    // Equal pointers show that the second call returns the object already loaded instead of
    // reading the row again.
    TClasseParamSAT* sat = terminal.GetParamSAT();
    EXPECT_EQ(sat->NOME_DLL, "sat3.so");
    EXPECT_EQ(terminal.GetParamSAT(), sat);
    // The next call must notice the new number and load row 4. The pointer taken for terminal 3 is
    // not used after this.
    terminal.ID_TERMINAL = 4;
    EXPECT_EQ(terminal.GetParamSAT()->NOME_DLL, "sat4.so");

    // Terminal 5 has no drawer row: the object, and its edits, stay until the terminal changes.
    terminal.ID_TERMINAL = 5;
    TClasseParamGaveta* gaveta = terminal.GetParamGaveta();
    EXPECT_TRUE(gaveta->IsEmpty);
    gaveta->GAV_NUM = 2;
    EXPECT_EQ(terminal.GetParamGaveta(), gaveta);
    EXPECT_EQ(terminal.GetParamGaveta()->GAV_NUM, 2);

    // The scale and the label layout take the terminal's company.
    EXPECT_EQ(terminal.GetParamBalanca()->ID_EMPRESA, 2);
    EXPECT_EQ(terminal.GetParamBalCodBarras()->ID_EMPRESA, 2);
    // Pix depends on the company. The terminal number stays 5 here, so the company change alone
    // must bring a new object.
    TClasseParamPIX* pix = terminal.GetParamPix();
    terminal.ID_EMPRESA = 3;
    EXPECT_NE(terminal.GetParamPix(), pix);
    EXPECT_EQ(terminal.GetParamBalCodBarras()->ID_EMPRESA, 3);

    // The setter takes ownership, and the raw pointer is kept just to compare addresses. The
    // object carries terminal 5, the current number, and the getter must hand it back rather than
    // look up another.
    auto proprio = std::make_unique<TClasseParamTEF>();
    proprio->ID_TERMINAL = 5;
    TClasseParamTEF* dado = proprio.get();
    terminal.SetParamTEF_Dial(std::move(proprio));
    EXPECT_EQ(terminal.GetParamTEF_Dial(), dado);
}

TEST_F(ParamTerminalTest, SalvarDetalheSavesTheDevicesWhateverTheValidationSays) {
    logInUser("JOSE");
    db.execute("INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, NOME_TERMINAL) VALUES (6, 2, 'Caixa')");
    TClasseParamTerminal terminal(6, 2);
    terminal.NOME_TERMINAL.clear();
    terminal.SetEdicao();
    // The rule returns true when the value is acceptable. The name was cleared above, so it fails
    // until the name is filled in again further down.
    terminal.AdicionarValidacao("NOME_TERMINAL", "Informe o nome do terminal.",
                                [&terminal] { return !terminal.NOME_TERMINAL.isEmpty(); });
    terminal.GetParamGaveta()->GAV_NUM = 3;
    terminal.GetParamPosPrinter()->IMPRESSORA = "Balcão";
    // The message is raised once the devices are saved.
    EXPECT_THAT(errorOf([&] { terminal.SalvarDetalhe(); }), HasText("Informe o nome do terminal."));

    // Only the drawer and the printer were edited, yet each device table must get one row: these
    // eight by terminal, the next four by company.
    for (const char* tabela : {"TPARAM_BALANCA", "TPARAM_SAT", "TPARAM_PINPAD", "TPARAM_TEF", "TPARAM_TEF_API",
                               "TPARAM_GAVETA", "TPARAM_POSPRINTER", "TPARAM_TOTEM_PDV"})
        EXPECT_EQ(contar(QString("SELECT COUNT(*) FROM %1 WHERE ID_TERMINAL = 6").arg(tabela)), 1) << tabela;
    for (const char* tabela : {"TPARAM_BALANCA_COD_BARRAS", "TPARAM_CONVCARD", "TPARAM_NFCE", "TPARAM_PIX"})
        EXPECT_EQ(contar(QString("SELECT COUNT(*) FROM %1 WHERE ID_EMPRESA = 2").arg(tabela)), 1) << tabela;
    EXPECT_EQ(TClasseParamGaveta(6).GAV_NUM, 3);
    EXPECT_EQ(TClasseParamPosPrinter(6).IMPRESSORA, "Balcão");
    // The terminal row itself is written by Salvar only.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_TERMINAL WHERE NOME_TERMINAL = 'Caixa' AND OPERADOR IS NULL"), 1);
    // With a name the rule passes, so the same call now returns true and the object carries the
    // user's stamp.
    terminal.NOME_TERMINAL = "Caixa 6";
    EXPECT_TRUE(terminal.SalvarDetalhe());
    EXPECT_EQ(terminal.Operador, "JOSE");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TSEQUENCIAL WHERE TUPLA <> 'ID'"), 0);
}

// The terminal in this test is never saved or loaded, so the fixture prepares company tables and
// not those of the terminal.
class ParamTerminalEmpresaTest : public DataObjectFixture {
protected:
    ParamTerminalEmpresaTest() : DataObjectFixture({"paises", "cidades", "empresas"}) {}
};

TEST_F(ParamTerminalEmpresaTest, TheCompanyRowFollowsTheTerminalsCompany) {
    db.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_FANTASIA) VALUES (2, 'LOJA DOIS')");
    db.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_FANTASIA) VALUES (3, 'LOJA TRES')");
    TClasseParamTerminal terminal;
    terminal.ID_EMPRESA = 2;
    TClasseEmpresasGrupoEmpresarial* empresa = terminal.GetEmpresa();
    EXPECT_EQ(empresa->NomeFantasia, "LOJA DOIS");
    // The company object is kept like the devices: the same address while ID_EMPRESA stays 2,
    // another row once it becomes 3.
    EXPECT_EQ(terminal.GetEmpresa(), empresa);
    terminal.ID_EMPRESA = 3;
    EXPECT_EQ(terminal.GetEmpresa()->NomeFantasia, "LOJA TRES");
}

}  // namespace
}  // namespace novaprox
