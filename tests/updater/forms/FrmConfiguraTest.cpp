#include <QDir>
#include <QFile>

#include "platform/text/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "support/widgets/Windows.h"
#include "updater/forms/UFrmConfigura.h"
#include "updater/forms/UFrmNovaprox.h"
#include "updater/run/LogNovaprox.h"

namespace novaprox {
namespace {

struct ConfiguraTest : testing::Test {
    ProgramFolder folder;
    HttpServer server;
    TLogNovaprox log;
    std::atomic<bool> goOn = true;
    TConfNovaprox conf;

    ConfiguraTest() {
        folder.write("Novaprox3.ini", "[NOVAPROX]\nSERVIDOR=https://a.example/update3/\nSERV_TERM=1\nVERSAO=0\n");
        conf = TConfNovaprox::ConfNovaprox();
    }
    QString ini(const char* key) const { return IniFile(folder.path("Novaprox3.ini")).readString("NOVAPROX", key); }
};

TEST_F(ConfiguraTest, TypingAndSavingWritesTheThreeKeysAndTheWindowsSettings) {
    ModalUser user;
    user.then([&](QWidget& window) {
        auto& form = static_cast<TFrmConfigura&>(window);
        EXPECT_EQ(form.EdtServidor->text(), "https://a.example/update3/");
        EXPECT_EQ(form.CbxTipoTerminal->currentIndex(), 1);
        EXPECT_EQ(form.GrpVersao->itemIndex(), 0);
        EXPECT_EQ(focusedName(), "EdtServidor");
        form.EdtServidor->selectAll();
        typeText("http://Servidor.Local/Update3/");
        form.CbxTipoTerminal->setFocus();
        pressKey(Qt::Key_Up);
        form.GrpVersao->item(1)->setFocus();
        pressKey(Qt::Key_Space);
        saveScreenshot(window, "updater-settings");
        pressKey(Qt::ALT | Qt::Key_S);
        if (window.isVisible())
            click(*form.btnSalvar);
    });
    TFrmConfigura form(conf, log, goOn);
    EXPECT_EQ(form.showModal(), ModalResult::Ok);
    EXPECT_EQ(ini("SERVIDOR"), "http://Servidor.Local/Update3/") << "letter case is kept";
    EXPECT_EQ(ini("SERV_TERM"), "0");
    EXPECT_EQ(ini("VERSAO"), "1");
    EXPECT_EQ(conf.ServidorAtualizacao, "http://Servidor.Local/Update3/");
    EXPECT_EQ(conf.Servidor, ttaTerminal);
    EXPECT_EQ(conf.Versao, tvTeste);
}

TEST_F(ConfiguraTest, CancelChangesNothing) {
    const QByteArray before = folder.read("Novaprox3.ini");
    ModalUser user;
    user.then([&](QWidget& window) {
        auto& form = static_cast<TFrmConfigura&>(window);
        typeText("x");
        form.CbxTipoTerminal->setCurrentIndex(0);
        form.GrpVersao->setItemIndex(1);
        pressKey(Qt::Key_Escape);
    });
    TFrmConfigura form(conf, log, goOn);
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_EQ(folder.read("Novaprox3.ini"), before);
    EXPECT_EQ(conf.ServidorAtualizacao, "https://a.example/update3/");
    EXPECT_EQ(conf.Servidor, ttaServidor);
}

TEST_F(ConfiguraTest, TheTestFetchesTheSavedChannelsListIntoAPrivateFolder) {
    server.on("/update3/versao.qbel", Reply{"[VERSAO]\n"});
    ModalUser user;
    user.then([&](QWidget& window) {
            auto& form = static_cast<TFrmConfigura&>(window);
            form.GrpVersao->setItemIndex(1);  // chosen, not saved: the production list is the one tested
            form.EdtServidor->setText(server.url("/update3/"));
            click(*form.RzBitBtn1);
            form.EdtServidor->setText(server.url("/update3"));  // no final "/": the name is glued on
            click(*form.RzBitBtn1);
            pressKey(Qt::Key_Escape);
        })
        .thenMessage("Servidor de atualização válido.")
        .thenMessage("Servidor de atualização inválido");
    TFrmConfigura form(conf, log, goOn);
    form.showModal();
    EXPECT_EQ(server.requests("/update3/versao.qbel").size(), 1);
    EXPECT_FALSE(server.requests("/update3versao.qbel").isEmpty());
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath("versao.qbel")));
    EXPECT_THAT(QDir::temp().entryList({"Novaprox-*"}, QDir::AllEntries | QDir::CaseSensitive), testing::IsEmpty())
        << "the private folder is gone";
    EXPECT_FALSE(folder.exists("Temp/versao.qbel"));
}

TEST_F(ConfiguraTest, ChoosingAnIntranetTerminalTurnsInstallerModeOffInTheWindow) {
    TFrmNovaprox window([](const TExecucaoAtualizacao&) { return true; }, [](bool) {});
    window.onConfigurar = [](TFrmNovaprox& principal) {
        TFrmConfigura dialog(principal.Config, principal.log(), principal.Estado._semaforo);
        dialog.showModal();
    };
    window.btnConfigurar->setEnabled(true);
    window.show();
    ASSERT_TRUE(window.ChkModoInstalador->isEnabled()) << "a fresh server";
    window.ChkModoInstalador->setChecked(true);
    ModalUser user;
    user.then([](QWidget& dialog) {
        auto& form = static_cast<TFrmConfigura&>(dialog);
        form.CbxTipoTerminal->setFocus();
        pressKey(Qt::Key_Up);
        click(*form.btnSalvar);
    });
    click(*window.btnConfigurar);
    EXPECT_EQ(window.Config.Servidor, ttaTerminal);
    EXPECT_FALSE(window.ChkModoInstalador->isEnabled());
    EXPECT_FALSE(window.ChkModoInstalador->isChecked());
    EXPECT_EQ(window.windowTitle().right(13), "Modo Terminal");
}

TEST_F(ConfiguraTest, AStartWithoutAnUpdateSourceAsksForOneAndFollowsTheRoleChosen) {
    folder.write("Novaprox3.ini", "[NOVAPROX]\nSERVIDOR=\nSERV_TERM=1\nVERSAO=0\n");
    TFrmNovaprox window([](const TExecucaoAtualizacao&) { return true; }, [](bool) {});
    ASSERT_TRUE(window.ChkModoInstalador->isEnabled()) << "a fresh server, before the dialog";
    window.onConfigurar = [](TFrmNovaprox& principal) {
        TFrmConfigura dialog(principal.Config, principal.log(), principal.Estado._semaforo);
        dialog.showModal();
    };
    ModalUser user;
    user.then([](QWidget& dialog) {
        auto& form = static_cast<TFrmConfigura&>(dialog);
        form.EdtServidor->setText("http://servidor.local/update/");
        form.CbxTipoTerminal->setCurrentIndex(0);
        click(*form.btnSalvar);
    });
    window.ConfiguraInicio();
    EXPECT_EQ(window.Config.ServidorAtualizacao, "http://servidor.local/update/");
    EXPECT_EQ(window.Config.Servidor, ttaTerminal);
    EXPECT_FALSE(window.ChkModoInstalador->isEnabled());
    EXPECT_EQ(window.lblStatusBD->text(), "BD: N/A (Terminal)");
    EXPECT_EQ(window.windowTitle().right(13), "Modo Terminal");
}

TEST_F(ConfiguraTest, TheChannelSavedAtTheFirstStartNamesTheListsOfEveryRun) {
    struct Case {
        const char* versaoNoArquivo;
        int escolhida;
        const char* lista;
        const char* legenda;
    };
    for (const Case& c : {Case{"0", tvTeste, "versao.beta.qbel", " - Beta ] Modo Servidor"},
                          Case{"1", tvProducao, "versao.qbel", " -  ] Modo Servidor"}}) {
        folder.write("Novaprox3.ini",
                     QString("[NOVAPROX]\nSERVIDOR=\nSERV_TERM=1\nVERSAO=%1\n").arg(c.versaoNoArquivo).toUtf8());
        QList<UpdateSettings> recebidas;
        TFrmNovaprox window(
            [&](const TExecucaoAtualizacao& e) {
                recebidas << e.settings;
                return true;
            },
            [](bool) {});
        window.onConfigurar = [](TFrmNovaprox& principal) {
            TFrmConfigura dialog(principal.Config, principal.log(), principal.Estado._semaforo);
            dialog.showModal();
        };
        ModalUser user;
        user.then([&](QWidget& dialog) {
            auto& form = static_cast<TFrmConfigura&>(dialog);
            form.EdtServidor->setText("https://b.example/update3/");
            form.GrpVersao->setItemIndex(c.escolhida);
            click(*form.btnSalvar);
        });
        window.ConfiguraInicio();
        window.show();
        for (int run = 0; run < 2; ++run) {
            click(*window.btnConectar);
            window.aguardaFimDaExecucao();
        }

        EXPECT_EQ(ini("VERSAO"), QString::number(c.escolhida));
        EXPECT_EQ(window.Config.NomeArquivoVersao, c.lista);
        ASSERT_EQ(recebidas.size(), 2);
        for (const UpdateSettings& settings : recebidas) {
            EXPECT_EQ(settings.Versao, c.escolhida);
            EXPECT_EQ(settings.NomeArquivoVersao, c.lista) << "every run fetches and keeps the saved channel's lists";
        }
        EXPECT_THAT(window.windowTitle().toStdString(), testing::HasSubstr(c.legenda));
    }
}

}  // namespace
}  // namespace novaprox
