#include "core/DeploymentSettings.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "support/widgets/Windows.h"
#include "updater/forms/UFrmCfgInstalador.h"
#include "updater/forms/UFrmConsReceitaWS.h"
#include "updater/forms/UFrmNovaprox.h"

namespace novaprox {
namespace {

constexpr const char* kCnpj = "11222333000181";

struct CfgInstaladorTest : testing::Test {
    ProgramFolder folder;
    HttpServer registry{HttpServer::Security::Tls};

    CfgInstaladorTest() {
        folder.set(deployment::SenhaInstalador, "instala");
        folder.set(deployment::EnderecoReceitaWS, registry.url());
        folder.set(deployment::TokenReceitaWS, "ab12");
    }

    /// Shows the dialog for the test's ModalUser; gives FrmOk and the CNPJ text.
    std::pair<bool, QString> show() {
        TFrmCfgInstalador dialog;
        dialog.showModal();
        return {dialog.FrmOk, dialog.EdtCNPJ->text()};
    }
};

TEST_F(CfgInstaladorTest, AValidNumberIsPunctuatedLookedUpAndConfirmedWithTheExactPassword) {
    registry.on(QString("/v1/cnpj/") + kCnpj, Reply::json(R"({"nome":"ZE COMERCIO LTDA","fantasia":"LOJA DO ZE"})"));
    ModalUser user;
    user.then([&](QWidget& window) {
        auto& form = static_cast<TFrmCfgInstalador&>(window);
        EXPECT_EQ(focusedName(), "EdtCNPJ");
        typeText(kCnpj);
        typeText("\n");
        EXPECT_EQ(form.LblNome->text(), "ZE COMERCIO LTDA\nLOJA DO ZE");
        EXPECT_EQ(focusedName(), "EdtCNPJ") << "Enter looks up and stays";
        typeText("\t");
        EXPECT_EQ(form.EdtCNPJ->text(), "11.222.333/0001-81");
        EXPECT_EQ(textColor(form.EdtCNPJ), QColor(Qt::black));
        form.EdtCNPJ->setFocus();
        EXPECT_EQ(form.EdtCNPJ->text(), kCnpj) << "bare digits while editing";
        typeText("\t");
        typeText("INSTALA");
        click(*form.BtnOk);
        EXPECT_TRUE(window.isVisible()) << "letter case counts";
        form.EdtSenha->clear();
        form.EdtSenha->setFocus();
        typeText("instala");
        saveScreenshot(window, "installer-access");
        pressKey(Qt::ALT | Qt::Key_C);
        if (window.isVisible())
            click(*form.BtnOk);
    });
    const auto [ok, cnpj] = show();
    EXPECT_TRUE(ok);
    EXPECT_EQ(cnpj, "11.222.333/0001-81");
    EXPECT_EQ(registry.requests(QString("/v1/cnpj/") + kCnpj).value(0).headers.value("authorization"), "Bearer ab12");
}

TEST_F(CfgInstaladorTest, AWrongNumberOrNoConfiguredPasswordKeepsTheDialogShut) {
    struct Case {
        const char* name;
        QString typed;
        QString configuredPassword;
        bool confirmed;
        bool red;
        QString stored;
    };
    const std::vector<Case> cases = {
        {"wrong check digit", "11222333000182", "instala", false, true, ""},
        {"empty number", "", "instala", false, true, ""},
        {"no password configured", kCnpj, "", false, false, ""},
        {"a valid CPF", "52998224725", "instala", true, false, "52998224725"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.set(deployment::SenhaInstalador, c.configuredPassword);
        ModalUser user;
        user.then([&](QWidget& window) {
            auto& form = static_cast<TFrmCfgInstalador&>(window);
            typeText(c.typed);
            // Straight to the password and the button: the number is checked although its edit was never left.
            form.EdtSenha->setText("instala");
            form.BtnOk->onClick();
            if (!window.isVisible())
                return;
            EXPECT_EQ(textColor(form.EdtCNPJ) == QColor(Qt::red), c.red);
            pressKey(Qt::Key_Escape);
        });
        const auto [ok, cnpj] = show();
        EXPECT_EQ(ok, c.confirmed);
        if (ok) {
            EXPECT_EQ(cnpj, c.stored);
        }
    }
}

TEST_F(CfgInstaladorTest, AnUnreachableRegistryLeavesTheNameAfterItsMessage) {
    folder.set(deployment::EnderecoReceitaWS, "https://127.0.0.1:1");
    ModalUser user;
    user.then([&](QWidget& window) {
            typeText(kCnpj);
            typeText("\n");
            EXPECT_EQ(static_cast<TFrmCfgInstalador&>(window).LblNome->text(), "???");
            EXPECT_EQ(findWindow("FrmConsReceitaWS"), nullptr) << "the wait window is gone";
            pressKey(Qt::Key_Escape);
        })
        .thenMessage("Não foi possível comunicar com o site: 127.0.0.1");
    EXPECT_FALSE(show().first);
}

TEST_F(CfgInstaladorTest, ALookupThatFailsSaysWhyWhileItsWaitWindowIsStillUp) {
    struct Case {
        QString address;
        Reply reply;
        QString message;
    };
    const std::vector<Case> cases{
        {"https://127.0.0.1:1", Reply{}, "Não foi possível comunicar com o site: 127.0.0.1"},
        {registry.url(), Reply::json("[1, 2]"), "Falha ao obter dados da pessoa!"},
    };
    for (const Case& c : cases) {
        folder.set(deployment::EnderecoReceitaWS, c.address);
        registry.on(QString("/v1/cnpj/") + kCnpj, c.reply);
        bool waitShown = false;
        std::unique_ptr<TPessoaReceita> pessoa;
        ModalUser user;
        user.then([&](QWidget& message) {
            EXPECT_THAT(visibleText(message), HasText(c.message));
            waitShown = findWindow("FrmConsReceitaWS") != nullptr;
            pressKey(Qt::Key_Return);
        });
        pessoa = TFrmConsReceitaWS::consultar(kCnpj);
        EXPECT_EQ(pessoa, nullptr);
        EXPECT_TRUE(waitShown) << c.message.toStdString();
        EXPECT_EQ(findWindow("FrmConsReceitaWS"), nullptr) << "and then it is gone";
    }
}

TEST_F(CfgInstaladorTest, TheRunButtonAsksForAccessAndACancelTurnsTheModeOffForTheRun) {
    struct Case {
        const char* name;
        std::function<void()> user;
        bool mode;
        QString cnpj;
    };
    const std::vector<Case> cases = {
        {"cancelled", [] { pressKey(Qt::Key_Escape); }, false, ""},
        {"confirmed",
         [] {
             EXPECT_EQ(focusedName(), "EdtCNPJ");
             typeText(kCnpj);
             typeText("\t");
             typeText("instala\t");
             // "&Confirma" and "&Cancelar" share their mnemonic, which therefore only moves the focus.
             pressKey(Qt::Key_Space);
         },
         true, "11.222.333/0001-81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool mode = !c.mode;
        QString cnpj = "?";
        TFrmNovaprox window(
            [&](const TExecucaoAtualizacao& e) {
                mode = e.settings.FModoInstalador;
                cnpj = e.cnpjEmpresa;
                return true;
            },
            [](bool) {});
        window.onModoInstalador = TFrmCfgInstalador::Confirma;
        window.show();
        ASSERT_TRUE(window.ChkModoInstalador->isEnabled()) << "a fresh server";
        window.ChkModoInstalador->setChecked(true);
        ModalUser user;
        user.then([&](QWidget&) { c.user(); });
        click(*window.btnConectar);
        window.aguardaFimDaExecucao();
        EXPECT_EQ(window.ChkModoInstalador->isChecked(), c.mode);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(cnpj, c.cnpj);
    }
}

}  // namespace
}  // namespace novaprox
