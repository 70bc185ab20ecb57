#include <QFile>

#include "business/cadastros/RoundTrip.h"
#include "business/terminal/UClasseSitPendenciaDFe.h"
#include "business/terminal/UClasseTerminal.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/TextRoutines.h"
#include "core/USistemaInfo.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"
#include "support/DataObjectFixture.h"
#include "support/LoggedInUser.h"

namespace novaprox {
namespace {

class TerminalTest : public DataObjectFixture {
protected:
    TerminalTest() : DataObjectFixture({"terminal"}) {}

    /// A row of TTERMINAL with the given identity, program, version number and edit mark.
    void insere(int id, const QString& terminal, const QString& app, qint64 versao = 0, const QString& subArea = {},
                int idAlteracao = 0, const QString& nome = "CAIXA") {
        db.execute(QString("INSERT INTO TTERMINAL (ID, TERMINAL, NOME_APP, NOME_TERM, COD_VERSAO_APP, "
                           "COD_VERSAO_APP_INT, SUBAREA_ATUAL, ID_ALTERACAO_ATUAL) VALUES (%1, '%2', '%3', '%4', "
                           "'v%5', %5, '%6', %7)")
                       .arg(id)
                       .arg(terminal, app, nome)
                       .arg(versao)
                       .arg(subArea)
                       .arg(idAlteracao));
    }

    QString esteTerminal = TClasseTerminal::IdentificacaoMaquina();
    QString esteApp = GetNomeAplicativo();
};

TEST_F(TerminalTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    expectRoundTrip<TClasseTerminal>(db);
    expectRoundTrip<TClasseSitPendenciaDFe>(db);
}

TEST_F(TerminalTest, RowsAreFoundByIdMachineProgramAndEditedRecordAndBlankKeysFindNothing) {
    insere(5, "AB", "VENDAS", 0, "Pedidos", 40);
    insere(3, "AB", "ESTOQUE", 0, "Produtos", 40);
    insere(8, "CD", "VENDAS");
    EXPECT_EQ(TClasseTerminal(5).NOME_APP, "VENDAS");
    EXPECT_EQ(TClasseTerminal(QString("AB")).Id, 5);
    EXPECT_EQ(TClasseTerminal::CreateByApp("AB", "VENDAS")->Id, 5);
    EXPECT_EQ(TClasseTerminal::CreateByApp("CD", "VENDAS")->Id, 8);
    EXPECT_EQ(TClasseTerminal::CreateByApp("CD", "ESTOQUE")->Id, 0);
    EXPECT_EQ(TClasseTerminal::CreateByAditoria("Pedidos", 40)->Id, 5);
    EXPECT_EQ(TClasseTerminal::CreateByAditoria("Pedidos", 41)->Id, 0);
    EXPECT_EQ(TClasseTerminal(QString(" ")).Id, 0);
    EXPECT_EQ(TClasseTerminal::CreateByApp("", "VENDAS")->Id, 0);
    EXPECT_EQ(TClasseTerminal::CreateByAditoria("", 0)->Id, 0);
    EXPECT_EQ(TClasseTerminal(99).Id, 0);
}

TEST_F(TerminalTest, ARunIsRecordedFromThisComputerAndClosed) {
    // The program's user is the one that the login found, not the text that was typed.
    Sistema->_LoginUsuarioLogado = "MARIA";
    logInUser("maria.silva");
    TClasseTerminal terminal;
    terminal.PopulaDadosTerm();
    Sistema->_LoginUsuarioLogado.clear();
    Sistema->SetEmpresa(nullptr);
    TClasseTerminal semUsuario;
    semUsuario.PopulaDadosTerm();
    EXPECT_EQ(semUsuario.USUARIO_SISTEMA, "");
    EXPECT_EQ(terminal.TERMINAL, MD5Texto(GetInfoDisco(7).toString()));
    EXPECT_EQ(terminal.TERMINAL.size(), 32);
    EXPECT_EQ(terminal.NOME_TERM, GetNomeComputador());
    EXPECT_EQ(terminal.VERSAO_APP, TSistemaInfo::StrVersao());
    EXPECT_EQ(terminal.COD_VERSAO_APP, TSistemaInfo::StrVersao());
    EXPECT_EQ(terminal.COD_VERSAO_APP_INT, SomenteNumeros(TSistemaInfo::StrVersao()).toLongLong());
    EXPECT_EQ(terminal.PLATAFORMA, "Windows");
    EXPECT_EQ(terminal.NOME_APP, esteApp);
    EXPECT_EQ(terminal.IP, GetIPLocal());
    EXPECT_EQ(terminal.SO, GetVersaoWindows());
    EXPECT_EQ(terminal.USUARIO_SISTEMA, "maria.silva");
    EXPECT_EQ(terminal.USUARIO_SO, GetUsuarioWindows());
    EXPECT_EQ(terminal.SERVIDOR, tlNao);
    EXPECT_EQ(terminal.SITUACAO, 1);
    EXPECT_EQ(terminal.LATITUDE, "0.0");
    EXPECT_EQ(terminal.LONGITUDE, "0.0");
    EXPECT_EQ(db.execute("SELECT * FROM TTERMINAL").rows.size(), 0u);

    // The key is required, yet the first save of the run draws it.
    terminal.SetInsercao();
    terminal.Validar();
    ASSERT_EQ(terminal.MensagensValidacao.size(), 1u);
    EXPECT_EQ(terminal.MensagensValidacao[0]->NomeProp, "Id");

    terminal.SUBAREA_ATUAL = "Pedidos";
    terminal.ID_ALTERACAO_ATUAL = 7;
    const DateTime antes = now().addSeconds(-1);
    terminal.IniciaTerminal();
    ASSERT_GT(terminal.Id, 0);
    TClasseTerminal iniciado(terminal.Id);
    EXPECT_GE(iniciado.HOR_ACESSO_INI, antes);
    EXPECT_TRUE(iniciado.HOR_ACESSO_FIM.isEmpty());
    EXPECT_EQ(iniciado.SUBAREA_ATUAL, "");
    EXPECT_EQ(iniciado.ID_ALTERACAO_ATUAL, 0);
    EXPECT_EQ(iniciado.SITUACAO, 1);

    const auto fim = TClasseTerminal::CreateByApp(esteTerminal, esteApp);
    fim->GravaAuditoriaTerminal("Produtos", 9);
    TClasseTerminal(fim->Id).FechaTerminal();
    TClasseTerminal fechado(terminal.Id);
    EXPECT_EQ(fechado.SITUACAO, 0);
    EXPECT_GE(fechado.HOR_ACESSO_FIM, antes);
    EXPECT_EQ(fechado.SUBAREA_ATUAL, "");
    EXPECT_EQ(fechado.ID_ALTERACAO_ATUAL, 0);

    fechado.IniciaTerminal();
    EXPECT_TRUE(TClasseTerminal(terminal.Id).HOR_ACESSO_FIM.isEmpty());
    EXPECT_EQ(db.execute("SELECT * FROM TTERMINAL").rows.size(), 1u);
}

TEST_F(TerminalTest, TheContextRegistersThisProgramOnceAndClosesOnlyItsOwnRow) {
    insere(4, esteTerminal, "OUTRO_PROGRAMA");
    Sistema->SetMsgOperador("");
    EXPECT_TRUE(Sistema->IniciaTerminal());
    EXPECT_EQ(Sistema->MsgOperador(), "terminal registrado!");
    const auto registrado = TClasseTerminal::CreateByApp(esteTerminal, esteApp);
    ASSERT_GT(registrado->Id, 0);
    EXPECT_EQ(registrado->SITUACAO, 1);
    EXPECT_TRUE(registrado->ATUALIZADO);

    EXPECT_TRUE(Sistema->FechaTerminal());
    EXPECT_EQ(TClasseTerminal(registrado->Id).SITUACAO, 0);
    EXPECT_TRUE(TClasseTerminal(4).HOR_ACESSO_FIM.isEmpty());

    Sistema->SetMsgOperador("");
    EXPECT_TRUE(Sistema->IniciaTerminal());
    EXPECT_EQ(Sistema->MsgOperador(), "");
    EXPECT_EQ(TClasseTerminal(registrado->Id).SITUACAO, 1);
    EXPECT_EQ(db.execute("SELECT * FROM TTERMINAL").rows.size(), 2u);
}

TEST_F(TerminalTest, ClosingARunThatWasNeverRecordedWritesNothing) {
    TClasseTerminal terminal;
    terminal.PopulaDadosTerm();
    terminal.FechaTerminal();
    EXPECT_EQ(terminal.Id, 0);
    EXPECT_EQ(db.execute("SELECT * FROM TTERMINAL").rows.size(), 0u);
}

TEST_F(TerminalTest, AFailedStartIsLoggedAndNotRaised) {
    const QString log = GetPastaLog() + GetNomeLogExcecao();
    const qint64 tamanho = QFile(log).size();
    TClasseTerminal terminal;
    terminal.PopulaDadosTerm();
    db.execute("DROP GENERATOR GEN_TTERMINAL_ID");
    EXPECT_NO_THROW(terminal.IniciaTerminal());
    EXPECT_EQ(db.execute("SELECT * FROM TTERMINAL").rows.size(), 0u);
    EXPECT_GT(QFile(log).size(), tamanho);
}

TEST_F(TerminalTest, TheVersionCheckComparesWithTheHighestVersionOfTheProgram) {
    TClasseTerminal terminal;
    terminal.NOME_APP = "VENDAS";
    terminal.COD_VERSAO_APP_INT = 20261217;
    terminal.ValidaVersao();
    EXPECT_TRUE(terminal.ATUALIZADO);
    EXPECT_EQ(terminal.COD_VERSAO_APP_IDENT, "");

    // Grouped by computer name, the first row is the oldest version.
    insere(1, "AA", "VENDAS", 20250101, {}, 0, "ALFA");
    insere(2, "BB", "VENDAS", 20270101, {}, 0, "OMEGA");
    insere(3, "CC", "ESTOQUE", 20990101, {}, 0, "ZULU");
    terminal.ValidaVersao();
    EXPECT_FALSE(terminal.ATUALIZADO);
    EXPECT_EQ(terminal.COD_VERSAO_APP_IDENT, "v20270101");
    EXPECT_EQ(terminal.NOME_TERM_IDENT, "OMEGA");
    terminal.COD_VERSAO_APP_INT = 20270101;
    terminal.ValidaVersao();
    EXPECT_TRUE(terminal.ATUALIZADO);

    Sistema->DBUtil.reset();
    terminal.COD_VERSAO_APP_INT = 1;
    terminal.ValidaVersao();
    EXPECT_TRUE(terminal.ATUALIZADO);
}

TEST_F(TerminalTest, EditMarksTouchOnlyThisProgramsRowOfThisComputer) {
    TClasseTerminal::GravaAuditoriaTerminal("Pedidos", 4);
    TClasseTerminal::LimpaAuditoriaTerminal();
    EXPECT_EQ(db.execute("SELECT * FROM TTERMINAL").rows.size(), 0u);

    insere(1, esteTerminal, "OUTRO", 0, "Produtos", 2);
    insere(2, esteTerminal, esteApp);
    insere(3, "CD", esteApp, 0, "Caixa", 6);
    TClasseTerminal::GravaAuditoriaTerminal("Pedidos", 4);
    EXPECT_EQ(TClasseTerminal::CreateByAditoria("Pedidos", 4)->Id, 2);
    EXPECT_EQ(TClasseTerminal::CreateByAditoria("Produtos", 2)->Id, 1);

    TClasseTerminal::LimpaAuditoriaTerminal("CD");
    EXPECT_EQ(TClasseTerminal(3).SUBAREA_ATUAL, "");
    EXPECT_EQ(TClasseTerminal(2).SUBAREA_ATUAL, "Pedidos");
    TClasseTerminal::LimpaAuditoriaTerminal();
    EXPECT_EQ(TClasseTerminal(2).SUBAREA_ATUAL, "");
    EXPECT_EQ(TClasseTerminal(2).ID_ALTERACAO_ATUAL, 0);
    EXPECT_EQ(TClasseTerminal(1).SUBAREA_ATUAL, "Produtos");
    EXPECT_EQ(TClasseTerminal(1).ID_ALTERACAO_ATUAL, 2);
}

TEST_F(TerminalTest, TheConnectionsAuditIsLeftForTheCallerToOpen) {
    insere(1, "AB", "VENDAS");
    db.execute("UPDATE TTERMINAL SET HOR_ACESSO_INI = '2026-05-10 08:00:00'");
    const std::unique_ptr<Query> query = TClasseTerminal::GetViewAuditoriaConexoes();
    ASSERT_TRUE(query);
    EXPECT_FALSE(query->isActive());
    query->setParam("PE_DT_HR_INI", DateTime(2026, 5, 10));
    query->setParam("PE_DT_HR_FIM", DateTime(2026, 5, 11));
    query->open();
    EXPECT_EQ(query->rowCount(), 1);
    Sistema->DBUtil.reset();
    EXPECT_FALSE(TClasseTerminal::GetViewAuditoriaConexoes());
}

TEST_F(TerminalTest, PendingDocumentsAreFoundByTerminalCompanyAndModel) {
    db.execute("INSERT INTO TSIT_PENDENCIA_DFE VALUES (1, 3, 55, 10, 4, 3, 1, 2, '2026-05-10 09:30:00')");
    const auto achado = TClasseSitPendenciaDFe::CreateByTerm(3, 1, 55);
    EXPECT_EQ(achado->NrDFesTotal, 10);
    EXPECT_EQ(achado->NrDFesHoje, 4);
    EXPECT_EQ(achado->NrDFesHojeFaturado, 3);
    EXPECT_EQ(achado->NrDFesHojeCancelado, 1);
    EXPECT_EQ(achado->NrDFesPendentes, 2);
    EXPECT_EQ(achado->UltimoHorarioTransmissao, DateTime(2026, 5, 10, 9, 30));
    for (const auto& [terminal, empresa, modelo] : {std::tuple{3, 1, 65}, {3, 2, 55}, {4, 1, 55}}) {
        const auto vazio = TClasseSitPendenciaDFe::CreateByTerm(terminal, empresa, modelo);
        EXPECT_EQ(vazio->NrDFesPendentes, 0);
        EXPECT_EQ(vazio->NrDFesTotal, 0);
        EXPECT_TRUE(vazio->UltimoHorarioTransmissao.isEmpty());
    }
}

}  // namespace
}  // namespace novaprox
