/*
 * Obtains a supervisor's consent through a modal login dialog, in two ways: ShowFrm hands the
 * typed texts to its caller to check, while AutorizaSupervisor first tries the logged-in user and
 * then checks the typed texts itself. The buttons record the outcome in FrmOk, which both methods
 * read once showModal returns. Each dialog lives for one call and is reachable meanwhile through
 * the global pointer. AutorizaSupervisor returns an object even on refusal, so a caller must test
 * TemPermissao and not the pointer.
 */
#include "ui/acesso/UFrmAcessoSupervisor.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLocale>
#include <QScopeGuard>

#include "business/acesso/UClasseUsuario.h"
#include "business/acesso/UFuncoes.Criptografia.h"
#include "business/cadastros/UClassePessoa.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/Indicators.h"
#include "ui/dialogs/UFrmMensagem.h"

namespace novaprox {

TFrmAcessoSupervisor* FrmAcessoSupervisor = nullptr;

namespace {

const QString kDefaultPrompt = "Digite a senha de supervisor:";

/// The answer given by the logged-in user, who needs no dialog: permission only for a person of positive code.
std::unique_ptr<TAutorizaSupervisor> fromLoggedInUser(const TClasseUsuario& usuario, int codigo) {
    auto resposta = std::make_unique<TAutorizaSupervisor>();
    // A code such as -1 passes the caller's test for non-zero but fails here, so the answer keeps
    // its defaults, without permission.
    if (codigo > 0) {
        resposta->Login = usuario.Login;
        resposta->idSupervidor = codigo;
        resposta->TemPermissao = true;
    }
    return resposta;
}

}  // namespace

TFrmAcessoSupervisor::TFrmAcessoSupervisor()
    : Form("FrmAcessoSupervisor", "Autorização de acesso...", Border::Dialog),
      LabelSenha(new Label("LabelSenha", kDefaultPrompt, this)),
      lbl1(new Label("lbl1", "Usuário:", this)),
      EdtUsuario(new Edit("EdtUsuario", this)),
      lbl2(new Label("lbl2", "Senha:", this)),
      EdtSenha(new Edit("EdtSenha", this)),
      BtnOk(new Button("BtnOk", "&OK", this)),
      BtnCancelar(new Button("BtnCancelar", "&Cancelar", this)),
      img1(new Picture("img1", glyphIcon(Glyph::Lock), QSize(48, 48), this)) {
    position = Position::MainFormCenter;
    LabelSenha->setAlignment(Qt::AlignCenter);
    setTextColor(LabelSenha, QColor(128, 0, 0));
    EdtUsuario->setUpperCase(true);
    EdtUsuario->tabOnEnter = true;
    EdtSenha->setPassword(true);
    EdtSenha->tabOnEnter = true;
    BtnOk->setGlyph(Glyph::Confirm);
    BtnOk->makePrimary();
    BtnCancelar->setGlyph(Glyph::Close);
    for (Button* button : {BtnOk, BtnCancelar})
        button->setMinimumSize(100, 32);
    BtnOk->onClick = [this] { BtnOkClick(); };
    BtnCancelar->onClick = [this] { BtnCancelarClick(); };
    cancelButton = BtnCancelar;

    auto* campos = new QGridLayout;
    campos->addWidget(lbl1, 0, 0);
    campos->addWidget(EdtUsuario, 0, 1);
    campos->addWidget(lbl2, 1, 0);
    campos->addWidget(EdtSenha, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancelar);
    auto* direita = new QVBoxLayout;
    direita->addWidget(LabelSenha);
    direita->addLayout(campos);
    direita->addLayout(botoes);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(12, 12, 12, 12);
    linha->setSpacing(12);
    linha->addWidget(img1, 0, Qt::AlignTop);
    linha->addLayout(direita, 1);
    setFixedWidth(400);
    setTabOrder(EdtUsuario, EdtSenha);
    setTabOrder(EdtSenha, BtnOk);
    setTabOrder(BtnOk, BtnCancelar);

    // Runs on showing, so the login field gets the focus even when AutorizaSupervisor has already
    // filled it in.
    onShow = [this] { EdtUsuario->setFocus(); };
}

void TFrmAcessoSupervisor::BtnOkClick() {
    // Trimming serves only this test: a login of blanks is refused and the dialog stays open, but
    // spaces around an accepted text are passed on unchanged.
    if (EdtUsuario->text().trimmed().isEmpty()) {
        EdtUsuario->setFocus();
        TFrmMensagem::CreateAlertMessage("Usuário não informado.");
        return;
    }
    if (EdtSenha->text().trimmed().isEmpty()) {
        EdtSenha->setFocus();
        TFrmMensagem::CreateAlertMessage("Senha não informada.");
        return;
    }
    // Callers read this flag and ignore the result of showModal, so it has to be set before the
    // dialog ends.
    FrmOk = true;
    finish(ModalResult::Ok);
}

void TFrmAcessoSupervisor::BtnCancelarClick() {
    FrmOk = false;
    finish(ModalResult::Cancel);
}

bool TFrmAcessoSupervisor::ShowFrm(QString& usuario, QString& senha) {
    const std::unique_ptr<TFrmAcessoSupervisor> form(new TFrmAcessoSupervisor);
    FrmAcessoSupervisor = form.get();
    // Declared after the form, so on every return it runs before the form is destroyed and the
    // global is not left pointing to a deleted dialog.
    const auto limpar = qScopeGuard([] { FrmAcessoSupervisor = nullptr; });
    form->showModal();
    if (!form->FrmOk)
        return false;
    usuario = form->EdtUsuario->text();
    senha = form->EdtSenha->text();
    return true;
}

std::unique_ptr<TAutorizaSupervisor> TFrmAcessoSupervisor::AutorizaSupervisor(TClasseUsuario* UsuarioLogado,
                                                                              TTipo_autorizacaoERP vTipo_autorizacaoERP,
                                                                              const QString& vLabel) {
    // Stays 0 without a user; 0 counts as no linked person and leads to the dialog.
    const int codigo = UsuarioLogado ? UsuarioLogado->funcionario()->Codigo : 0;
    const bool temPessoa = codigo != 0;
    if (UsuarioLogado && temPessoa) {
        // TAut_Etiqueta is kept out of both shortcuts, so it goes to the dialog even when a
        // supervisor is logged in.
        if (UsuarioLogado->nivel == nuSupervisor && vTipo_autorizacaoERP != TAut_Etiqueta)
            return fromLoggedInUser(*UsuarioLogado, codigo);
        if (vTipo_autorizacaoERP == tAut_Libera_PedidoCompra && UsuarioLogado->LIBERA_PEDIDO_COMPRA)
            return fromLoggedInUser(*UsuarioLogado, codigo);
    }

    auto resposta = std::make_unique<TAutorizaSupervisor>();
    const std::unique_ptr<TFrmAcessoSupervisor> form(new TFrmAcessoSupervisor);
    FrmAcessoSupervisor = form.get();
    const auto limpar = qScopeGuard([] { FrmAcessoSupervisor = nullptr; });
    if (vTipo_autorizacaoERP == TAut_Etiqueta && UsuarioLogado)
        form->EdtUsuario->setText(UsuarioLogado->Login);
    form->LabelSenha->setText(vLabel.isEmpty() ? kDefaultPrompt : vLabel);
    form->showModal();
    if (!form->FrmOk || !Sistema->DBUtil)
        return resposta;
    std::unique_ptr<Query> query;
    if (!Sistema->DBUtil->SetQuery(query, true))
        return resposta;
    // COALESCE falls back on ID_ENTIDADE only when ID_FUNCIONARIO is NULL: NULL and 7 give 7, but
    // 0 and 7 give 0, which counts as no person further down.
    query->setSql(
        "SELECT ID, LOGIN, SENHA, STATUS, COALESCE(ID_FUNCIONARIO,ID_ENTIDADE) AS ID_FUNCIONARIO, NIVEL FROM "
        "TUSUARIOS WHERE UPPER(LOGIN) = :LOGIN");
    // Both sides are upper-cased, so the letter case of the stored login does not matter.
    query->setParam("LOGIN", QLocale::system().toUpper(form->EdtUsuario->text()));
    query->open();
    // A password that encodes to nothing would match a row whose stored password is empty.
    const QString senha = CodificaSenha(form->EdtSenha->text());
    // The row test comes first because the fields need a row to be read from. The password is
    // compared here and not in SQL, so the match is exact, letter case included, whatever the
    // database's collation.
    if (!query->isEmpty() && query->field("STATUS").asInt() == stAtivo && !senha.isEmpty() &&
        senha == query->field("SENHA").asString()) {
        // For TAut_Etiqueta the password of any active user is enough; the other kinds need a
        // supervisor's level.
        if (query->field("NIVEL").asInt() == nuSupervisor || vTipo_autorizacaoERP == TAut_Etiqueta) {
            resposta->TemPermissao = true;
            // Permission stands even when this is skipped; the id then stays 0 and the login
            // empty.
            if (const int funcionario = query->field("ID_FUNCIONARIO").asInt(); funcionario > 0) {
                resposta->idSupervidor = funcionario;
                resposta->Login = query->field("LOGIN").asString();
            }
        }
    }
    query->close();
    return resposta;
}

}  // namespace novaprox
