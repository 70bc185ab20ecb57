#include "platform/text/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "support/widgets/Windows.h"
#include "updater/forms/UFrmCfgConexao.h"
#include "updater/forms/UFrmCfgInstalador.h"

namespace novaprox {
namespace {

struct CfgConexaoTest : testing::Test {
    ProgramFolder folder;
    TestDatabase database;

    CfgConexaoTest() { folder.set(deployment::SenhaPadraoSGBD, FirebirdServer::kPassword); }
    IniFile ini() const { return IniFile(folder.path("SERVIDOR.ini")); }
};

TEST_F(CfgConexaoTest, AUserFillsTheDefaultsTestsTheDatabaseAndSaves) {
    folder.write("SERVIDOR.ini", "[SGBD]\nPROVIDER=FB\nCLIENT_DLL=\n");
    ModalUser user;
    user.then([&](QWidget& window) {
            auto& form = static_cast<TFrmCfgConexaoDB&>(window);
            EXPECT_EQ(form.windowTitle().left(17), "Configura SGDB - ");
            EXPECT_EQ(form.EdtServer->text(), "localhost");
            EXPECT_EQ(form.EdtClientDLL->text(), "");
            form.EdtServer->setFocus();
            form.EdtServer->selectAll();
            typeText("127.0.0.1\t");
            EXPECT_EQ(focusedName(), "EdtPorta");
            form.EdtPorta->selectAll();
            typeText(QString::number(database.port()));
            form.EdtSenha->button->trigger();
            EXPECT_EQ(form.EdtSenha->text(), FirebirdServer::kPassword);
            form.EdtPathRet->setText(database.path());
            form.EdtPathRet->setFocus();
            typeText("\n");
            EXPECT_NE(focusedName(), "EdtPathRet") << "Enter moves on";
            click(*form.BtnTestRet1);

            const QString report = form.MemDiagnostics->toPlainText();
            EXPECT_THAT(report, HasText("=== TESTE DE CONEXAO ==="));
            EXPECT_THAT(report, HasText("ODS do Banco: 12.0"));
            click(*form.BtnFB5);
            EXPECT_EQ(form.EdtClientDLL->text(), "fbclient_FB5.dll");
            click(*form.BtnDetectarODS);

            EXPECT_EQ(form.EdtClientDLL->text(), "fbclient.dll");
            EXPECT_FALSE(ini().hasKey("SGBD", "SERVIDOR")) << "nothing is saved before Salvar";
            saveScreenshot(window, "connection-editor");
            pressKey(Qt::ALT | Qt::Key_S);
        })
        .thenMessage("Banco de Dados Valido!\r\nConectado com sucesso via: fbclient.dll")
        .thenMessage("ODS detectada: 12.0\r\nClient DLL configurada: fbclient.dll");
    TFrmCfgConexaoDB form;
    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    const IniFile saved = ini();
    EXPECT_EQ(saved.readString("SGBD", "SERVIDOR"), "127.0.0.1");
    EXPECT_EQ(saved.readString("SGBD", "PORTA"), QString::number(database.port()));
    EXPECT_EQ(saved.readString("SGBD", "PWD"), FirebirdServer::kPassword);
    EXPECT_EQ(saved.readString("SGBD", "CLIENT_DLL"), "fbclient.dll");
    EXPECT_EQ(saved.readString("SGBD", "PROVIDER"), "FB");
    EXPECT_EQ(saved.readString("RETAGUARDA", "BANCO"), database.path());
    EXPECT_EQ(saved.readString("CFG_TERM", "EHSERVIDOR"), "1");
}

TEST_F(CfgConexaoTest, AFailedTestShowsItsHintAndAMissingLocalFileIsNotTried) {
    ModalUser user;
    user.then([&](QWidget& window) {
            auto& form = static_cast<TFrmCfgConexaoDB&>(window);
            form.EdtServer->setText("127.0.0.1");
            form.EdtPorta->setText(QString::number(database.port()));
            form.EdtSenha->setText("errada");
            form.EdtPathGED->setText(database.path());
            click(*form.BtnTestGED);

            EXPECT_THAT(form.MemDiagnostics->toPlainText(), HasText("DICA: Conexao rejeitada pelo servidor."));
            form.EdtServer->setText("LocalHost");
            form.EdtAuditoria->setText(folder.path("DADOS/AUDITORIA.FDB"));
            click(*form.BtnTestAuditoria);

            form.MemDiagnostics->onDoubleClick();
            EXPECT_THAT(form.MemDiagnostics->toPlainText(), HasText("=== DIAGNOSTICO LIMPO ==="));
            pressKey(Qt::Key_Escape);
        })
        .thenMessage("Base de Dados nao e valida! Verifique as informacoes de diagnostico no painel.")
        .thenMessage("Arquivo de banco de dados nao encontrado:\r\n" + folder.path("DADOS/AUDITORIA.FDB"));
    TFrmCfgConexaoDB form;
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_FALSE(folder.exists("SERVIDOR.ini")) << "cancelled";
}

TEST_F(CfgConexaoTest, TheSecondButtonOfTheMainDatabaseTriesTheSecondaryServer) {
    ModalUser user;
    user.then([&](QWidget& window) {
            auto& form = static_cast<TFrmCfgConexaoDB&>(window);
            form.EdtServer->setText("192.0.2.1");  // the primary server is never asked
            form.EdtPorta->setText("1");
            form.EdtServidorSec->setText("127.0.0.1");
            form.EdtPortaSec->setText(QString::number(database.port()));
            form.EdtSenha->setText(FirebirdServer::kPassword);
            form.EdtPathRet->setText(database.path());
            click(*form.BtnTestRet2);
            EXPECT_THAT(form.MemDiagnostics->toPlainText(),
                        HasText("Servidor: 127.0.0.1:" + QString::number(database.port())));
            pressKey(Qt::Key_Escape);
        })
        .thenMessage("Banco de Dados Valido!\r\nConectado com sucesso via: fbclient.dll");
    TFrmCfgConexaoDB form;
    form.showModal();
}

TEST_F(CfgConexaoTest, TheInstallerWritesThirteenKeysForAFreshServer) {
    SetConfigDB(nullptr);
    const IniFile saved = ini();
    const QString dados = folder.path("DADOS/");
    const std::vector<std::array<QString, 3>> expected = {
        {"SGBD", "USER", "SYSDBA"},
        {"SGBD", "PWD", FirebirdServer::kPassword},
        {"SGBD", "CLIENT_DLL", "fbclient.dll"},
        {"RETAGUARDA", "BANCO", dados + "ZRV.FDB"},
        {"GED", "BANCO", dados + "GED.FDB"},
        {"VIDUD_IDE", "BANCO", dados + "VIDUDIDE.FDB"},
        {"CFG_APP", "BANCO", ""},
        {"AUDITORIA", "BANCO", dados + "AUDITORIA.FDB"},
        {"CFG_TERM", "EHSERVIDOR", "1"},
        {"SGBD", "SERVIDOR", "localhost"},
        {"SGBD", "PORTA", ""},
        {"SGBD", "SERVIDOR_SEC", ""},
        {"SGBD", "PORTA_SEC", ""},
    };
    int keys = 0;
    for (const QString& section : saved.sections())
        keys += saved.keys(section).size();
    EXPECT_EQ(keys, 13);
    for (const auto& [section, key, value] : expected)
        EXPECT_EQ(saved.readString(section, key, "absent"), value) << section << "/" << key;
}

TEST_F(CfgConexaoTest, SilenceFillsTheDefaultsTestsQuietlySavesAndEnds) {
    EXPECT_TRUE(TFrmCfgConexaoDB::EhModoSilencioso({"Novaprox", "silence"}));
    EXPECT_FALSE(TFrmCfgConexaoDB::EhModoSilencioso({"Novaprox", "Silence"}));
    EXPECT_FALSE(TFrmCfgConexaoDB::EhModoSilencioso({"Novaprox"}));

    ModalUser user;  // with no step: a message box would fail the test
    TFrmCfgConexaoDB form;
    int ended = 0;
    // No message box may appear: the database of the defaults does not exist, and the test says so only in the report.
    form.ModoSilencioso([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(form.MemDiagnostics->toPlainText(), HasText("[ERRO] Arquivo de banco de dados nao encontrado"));
    const IniFile saved = ini();
    EXPECT_EQ(saved.readString("SGBD", "SERVIDOR"), "localhost");
    EXPECT_EQ(saved.readString("SGBD", "USER"), "SYSDBA");
    EXPECT_EQ(saved.readString("SGBD", "PWD"), FirebirdServer::kPassword);
    EXPECT_EQ(saved.readString("RETAGUARDA", "BANCO"), folder.path("DADOS/ZRV.FDB"));
    EXPECT_EQ(saved.readString("VIDUD_IDE", "BANCO"), folder.path("DADOS/VIDUDIDE.FDB"));
    EXPECT_EQ(saved.readString("CFG_APP", "BANCO"), "");
    EXPECT_EQ(saved.readString("CFG_TERM", "EHSERVIDOR"), "1");
}

}  // namespace
}  // namespace novaprox
