/*
 * Tests who may authorise an action as a supervisor: through the dialog alone, through
 * AutorizaSupervisor() and through Sistema->ValidaAcessoSupervisor(). The fixture stores five
 * users that differ in level, status, person and password, and the tests type their logins into
 * the modal dialog while the call under test waits for it. The last two ways treat the case of a
 * stored login differently, so both are tried with the user "Chefe". The final test leaves the
 * dialog and checks how a combo box is filled with companies.
 */
#include <QLabel>
#include <QLineEdit>

#include "business/acesso/UClasseUsuEmp.h"
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/USistema.h"
#include "platform/widgets/Lists.h"
#include "support/DataObjectFixture.h"
#include "support/widgets/Windows.h"
#include "ui/acesso/EmpresasCombo.h"
#include "ui/acesso/UFrmAcessoSupervisor.h"

namespace novaprox {
namespace {

class SupervisorDialogTest : public DataObjectFixture {
protected:
    SupervisorDialogTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "param_empresa", "empresas", "usuarios"}) {
        // SENHA below holds encoded passwords, while the tests type the plain ones; the alphabets
        // must be in place before the two are compared.
        sistema.folder.setPasswordAlphabets();
        // Person 70 exists for the tests that skip the dialog; the 0 and 99 used further down get
        // no row here.
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (70, 'Ana')");
        const char* usuarios[] = {
            "(1, 70, NULL, 'SUPER', 'Vhqkd4', 1, 1)",    // a supervisor with a person
            "(2, NULL, 80, 'Chefe', 'Vhqkd4', 1, 1)",    // a supervisor stored in mixed case, by employee id
            "(3, 70, NULL, 'CAIXA', 'PlqkdA', 0, 1)",    // a clerk
            "(4, NULL, NULL, 'VELHO', 'Vhqkd4', 1, 0)",  // an inactive supervisor
            "(5, NULL, NULL, 'VAZIO', '', 1, 1)",        // a supervisor without a password
        };
        for (const char* usuario : usuarios)
            db.execute(QString("INSERT INTO TUSUARIOS (ID, ID_ENTIDADE, ID_FUNCIONARIO, LOGIN, SENHA, NIVEL, STATUS) "
                               "VALUES ") +
                       usuario);
    }

    // Makes a user in memory only. LOGADO is not among the stored logins, so an answer with that
    // login must come from this object and not from the table.
    static std::unique_ptr<TClasseUsuario> usuario(int idEntidade, TNivelUsuario nivel, bool liberaCompra = false) {
        auto logado = std::make_unique<TClasseUsuario>();
        logado->Login = "LOGADO";
        logado->IdEntidade = idEntidade;
        logado->nivel = nivel;
        logado->LIBERA_PEDIDO_COMPRA = liberaCompra;
        return logado;
    }

    /// The logged-in company, with the user of that login.
    static std::shared_ptr<TEmpresa> empresaDe(const QString& login) {
        auto empresa = std::make_shared<TEmpresa>();
        // The user comes from the table, so the level and status stored there decide the outcome,
        // unlike with usuario().
        empresa->UsuarioLogado = TClasseUsuario::CreateFromLogin(login);
        return empresa;
    }
};

QLineEdit& edit(const QWidget& window, const QString& name) {
    return child<QLineEdit>(window, name);
}

TEST_F(SupervisorDialogTest, TheDialogIsWorkedByKeyboard) {
    ModalUser user;
    // The step runs inside ShowFrm(), which returns once the dialog has closed. Checks on the
    // dialog therefore belong in here, and checks on the result after the call.
    user.then([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Autorização de acesso...");
        EXPECT_EQ(child<QLabel>(window, "LabelSenha").text(), "Digite a senha de supervisor:");
        EXPECT_EQ(focusedName(), "EdtUsuario");
        // The edit turns the login into capitals, which matters to the later tests: "chefe"
        // reaches the check as "CHEFE", while the table holds "Chefe".
        typeText("chefe\n");
        EXPECT_EQ(edit(window, "EdtUsuario").text(), "CHEFE");
        EXPECT_EQ(focusedName(), "EdtSenha");
        typeText("Senha1");
        EXPECT_EQ(edit(window, "EdtSenha").echoMode(), QLineEdit::Password);
        saveScreenshot(window, "supervisor access");
        typeText("\n");
        EXPECT_EQ(focusedName(), "BtnOk");
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), "BtnCancelar");
        // Shift+Tab goes back from BtnCancelar to BtnOk, which Enter then presses.
        pressKey(Qt::SHIFT | Qt::Key_Tab);
        pressKey(Qt::Key_Return);
    });
    // Starting from a text that is not empty shows whether ShowFrm() wrote to its arguments: it
    // does after OK, and leaves both alone after Escape.
    QString login = "antes";
    QString senha = "antes";
    EXPECT_TRUE(TFrmAcessoSupervisor::ShowFrm(login, senha));
    EXPECT_EQ(login, "CHEFE");
    EXPECT_EQ(senha, "Senha1");
    EXPECT_EQ(FrmAcessoSupervisor, nullptr);
}

TEST_F(SupervisorDialogTest, ABlankFieldIsAskedForAndEscapeCancels) {
    ModalUser user;
    // This step is still running when the two messages open, so they take the next two steps in
    // nested calls, and the typing goes on after each is answered.
    user.then([](QWidget& window) {
            EXPECT_EQ(FrmAcessoSupervisor, &window);
            // Spaces alone count as blank. The first Enter leaves the login, the second leaves the
            // password, and the third presses BtnOk, which brings the message and then puts the
            // focus back on the login.
            typeText("   \n\n\n");
            EXPECT_EQ(focusedName(), "EdtUsuario");
            // Now the login is filled in and the password is two spaces, so the second message
            // follows and the focus returns to the password.
            typeText("chefe\n  \n\n");
            EXPECT_EQ(focusedName(), "EdtSenha");
            pressKey(Qt::Key_Escape);
        })
        .thenMessage("Usuário não informado.")
        .thenMessage("Senha não informada.");
    QString login = "antes";
    QString senha = "antes";
    EXPECT_FALSE(TFrmAcessoSupervisor::ShowFrm(login, senha));
    EXPECT_EQ(login, "antes");
    EXPECT_EQ(senha, "antes");

    // After the password, two Tabs pass BtnOk and reach BtnCancelar, so Enter cancels although
    // both fields are filled in.
    user.then([](QWidget&) { typeText("chefe\tSenha1\t\t\n"); });
    EXPECT_FALSE(TFrmAcessoSupervisor::ShowFrm(login, senha));
}

TEST_F(SupervisorDialogTest, ALoggedInSupervisorWithAPersonNeedsNoDialog) {
    const auto supervisor = usuario(70, nuSupervisor);
    // No step is waiting to answer a dialog in this test, so the call has to return by itself.
    auto resposta = TFrmAcessoSupervisor::AutorizaSupervisor(supervisor.get(), tAut_geral, {});
    EXPECT_TRUE(resposta->TemPermissao);
    EXPECT_EQ(resposta->idSupervidor, 70);
    EXPECT_EQ(resposta->Login, "LOGADO");

    // A user of normal level gets through as well, on the strength of LIBERA_PEDIDO_COMPRA, for
    // this kind of authorisation.
    const auto comprador = usuario(70, nuNormal, true);
    resposta = TFrmAcessoSupervisor::AutorizaSupervisor(comprador.get(), tAut_Libera_PedidoCompra, {});
    EXPECT_TRUE(resposta->TemPermissao);
    EXPECT_EQ(resposta->idSupervidor, 70);
}

TEST_F(SupervisorDialogTest, TheTypedLoginAndPasswordAreCheckedAgainstTheUsers) {
    // `digitado` is one whole run through the dialog: login, Tab, password, Enter to reach BtnOk
    // and Enter to press it. A refusal is expected to give 0 and an empty login.
    struct Caso {
        const char* digitado;
        TTipo_autorizacaoERP tipo;
        bool permitido;
        int idSupervidor;
        const char* login;
    };
    // The logged-in user is a clerk, or a supervisor whose person the table lacks: either way the dialog shows.
    const Caso casos[] = {
        {"super\tSenha1\n\n", tAut_geral, true, 70, "SUPER"},
        {"chefe\tSenha1\n\n", tAut_Libera_PedidoVenda, true, 80, "Chefe"},
        {"super\tsenha1\n\n", tAut_geral, false, 0, ""},
        {"ninguem\tSenha1\n\n", tAut_geral, false, 0, ""},
        {"caixa\tMinha9\n\n", tAut_geral, false, 0, ""},
        {"velho\tSenha1\n\n", tAut_geral, false, 0, ""},
        // Only characters outside the alphabet encode to nothing, which an empty stored password must not match.
        {"vazio\t!!\n\n", tAut_geral, false, 0, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        ModalUser user;
        user.then([&](QWidget& window) {
            EXPECT_EQ(child<QLabel>(window, "LabelSenha").text(), "Liberar o pedido?");
            typeText(caso.digitado);
        });
        // The level is that of a supervisor in each case, but neither 0 nor 99 is a person that
        // the fixture stores, so the dialog is not skipped.
        const auto logado = usuario(caso.tipo == tAut_geral ? 0 : 99, nuSupervisor);
        const auto resposta = TFrmAcessoSupervisor::AutorizaSupervisor(logado.get(), caso.tipo, "Liberar o pedido?");
        EXPECT_EQ(resposta->TemPermissao, caso.permitido);
        // User 2 has no person, so the id is that of the employee, 80. The login comes back as
        // stored, "Chefe", and not in the capitals that were typed.
        EXPECT_EQ(resposta->idSupervidor, caso.idSupervidor);
        EXPECT_EQ(resposta->Login, caso.login);
    }
}

TEST_F(SupervisorDialogTest, LabelsAskForTheLoggedInUsersOwnPassword) {
    // A supervisor with an existing person would skip the dialog for tAut_geral; for TAut_Etiqueta
    // it still opens, with the user's own login filled in.
    const auto caixa = usuario(70, nuSupervisor);
    caixa->Login = "CAIXA";
    ModalUser user;
    user.then([](QWidget& window) {
        EXPECT_EQ(edit(window, "EdtUsuario").text(), "CAIXA");
        EXPECT_EQ(child<QLabel>(window, "LabelSenha").text(), "Digite a senha de supervisor:");
        // The login is already there, so Tab goes straight on to the password.
        pressKey(Qt::Key_Tab);
        typeText("Minha9\n\n");
    });
    const auto resposta = TFrmAcessoSupervisor::AutorizaSupervisor(caixa.get(), TAut_Etiqueta, {});
    EXPECT_TRUE(resposta->TemPermissao);
    EXPECT_EQ(resposta->idSupervidor, 70);
    EXPECT_EQ(resposta->Login, "CAIXA");

    // One ModalUser serves the three calls, since each step is queued just before the call that
    // uses it up.
    user.then([](QWidget&) { pressKey(Qt::Key_Escape); });
    EXPECT_FALSE(TFrmAcessoSupervisor::AutorizaSupervisor(caixa.get(), TAut_Etiqueta, {})->TemPermissao);
    // Without a logged-in user, any active user's own password allows a label.
    user.then([](QWidget& window) {
        EXPECT_EQ(edit(window, "EdtUsuario").text(), "");
        typeText("caixa\tMinha9\n\n");
    });
    EXPECT_TRUE(TFrmAcessoSupervisor::AutorizaSupervisor(nullptr, TAut_Etiqueta, {})->TemPermissao);
}

TEST_F(SupervisorDialogTest, ALoggedInSupervisorIsLetThroughWithoutTheDialog) {
    // The stored SUPER has NIVEL 1, and with no step queued the call must succeed without opening
    // the dialog.
    Sistema->SetEmpresa(empresaDe("SUPER"));
    EXPECT_TRUE(Sistema->ValidaAcessoSupervisor());
    Sistema->SetEmpresa(nullptr);
}

TEST_F(SupervisorDialogTest, ASupervisorsLoginIsAskedForThreeTimesAtMost) {
    Sistema->SetEmpresa(empresaDe("CAIXA"));
    // Makes a step that types one whole attempt. The lambda keeps just the pointer, which is
    // enough for string literals because they last as long as the program.
    const auto digitar = [](const char* texto) { return [texto](QWidget&) { typeText(texto); }; };
    {
        // Each block has its own ModalUser, whose destructor checks at the closing brace that the
        // call used up its steps before the next block starts.
        ModalUser user;
        user.then(digitar("super\tSenha1\n\n"));
        EXPECT_TRUE(Sistema->ValidaAcessoSupervisor());
    }
    {
        // The stored login is "Chefe": the upper-cased one typed does not find it. An inactive supervisor and a
        // password of nothing but characters outside the alphabet fail too.
        ModalUser user;
        // The questions are answered with Enter, the default, which means yes and brings the
        // dialog back. The third failure ends in a notice instead of a question, so three attempts
        // take six steps.
        user.then(digitar("chefe\tSenha1\n\n"))
            .thenMessage("Autenticação inválida. Deseja tentar novamente?")
            .then(digitar("velho\tSenha1\n\n"))
            .thenMessage("Autenticação inválida. Deseja tentar novamente?")
            .then(digitar("vazio\t!!\n\n"))
            .thenMessage("Número máximo de tentativas atingido.");
        EXPECT_FALSE(Sistema->ValidaAcessoSupervisor());
    }
    {
        ModalUser user;
        // The user is active and the password fits, but NIVEL is 0, so the attempt fails. Escape
        // answers no, which ends the check after one attempt.
        user.then(digitar("caixa\tMinha9\n\n")).thenMessage("Deseja tentar novamente?", Qt::Key_Escape);
        EXPECT_FALSE(Sistema->ValidaAcessoSupervisor());
    }
    {
        ModalUser user;
        // Escape in the dialog itself ends the check at once, without the question about trying
        // again.
        user.then([](QWidget&) { pressKey(Qt::Key_Escape); });
        EXPECT_FALSE(Sistema->ValidaAcessoSupervisor());
    }
    Sistema->SetEmpresa(nullptr);
}

TEST_F(SupervisorDialogTest, TheCompanyListSelectsTheOnlyCompany) {
    db.execute(
        "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, SITUACAO) VALUES (4, 'Loja "
        "Ltda', 'Loja', '44.444.444/0001-44', 1)");
    // With SITUACAO 0 this company stays out of the first list.
    db.execute(
        "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, SITUACAO) VALUES (5, 'Velha "
        "Ltda', 'Velha', '55', 0)");
    ComboBox combo("CbxEmpresa");
    // A leftover entry shows that SetEmpresas() empties the list first: the count below is 1 and
    // not 2.
    combo.addItem("antiga", "9");
    TClasseUsuEmp uma;
    SetEmpresas(uma, combo);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), "44.444.444/0001-44   // Loja");
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.value(), "4");

    // With two active companies there is no single choice to make for the user, so nothing is
    // selected: the index is -1 and the value is empty.
    db.execute("UPDATE TEMPRESAS_GRUPO_EMPRESARIAL SET SITUACAO = 1 WHERE ID = 5");
    TClasseUsuEmp duas;
    SetEmpresas(duas, combo);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.value(), "");
}

}  // namespace
}  // namespace novaprox
