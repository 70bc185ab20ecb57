#include "updater/forms/UFrmCfgInstalador.h"

#include <QBoxLayout>
#include <QFormLayout>

#include "core/TextRoutines.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "ui/StandardLook.h"
#include "updater/forms/UFrmCfgConexao.h"
#include "updater/forms/UFrmConsReceitaWS.h"
#include "updater/run/ModoInstalador.h"

namespace novaprox {

TFrmCfgInstalador::TFrmCfgInstalador()
    : Form("FrmCfgInstalador", "Config. (Modo Instalador)", Border::Dialog),
      EdtCNPJ(new Edit("EdtCNPJ")),
      EdtSenha(new Edit("EdtSenha")),
      LblNome(new Label("LblNome", "???")),
      BtnOk(new Button("BtnOk", "&Confirma")),
      BtnCancelar(new Button("BtnCancelar", "&Cancelar")) {
    position = Position::ScreenCenter;
    setMinimumWidth(420);
    EdtSenha->setPassword(true);
    EdtSenha->tag = kTagKeepAsIs;
    // Enter looks the number up, so it must not move on.
    EdtCNPJ->tag = kTagKeepEnter;
    LblNome->setAlignment(Qt::AlignCenter);
    LblNome->setWordWrap(true);
    BtnOk->makePrimary();
    cancelButton = BtnCancelar;

    auto* fields = new QFormLayout;
    fields->addRow(new Label("LblCNPJ", "CNPJ:"), EdtCNPJ);
    fields->addRow(new Label("LblSenha", "Senha de Acesso:"), EdtSenha);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancelar);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->addLayout(fields);
    column->addWidget(LblNome);
    column->addLayout(buttons);

    EdtCNPJ->onEnter = [this] { EdtCNPJ->setText(RemoveCaracteresEspeciais(EdtCNPJ->text())); };
    EdtCNPJ->onExit = [this] { EdtCNPJExit(); };
    EdtCNPJ->onKeyPress = [this](QChar& key) {
        if (key == u'\r') {
            key = QChar();
            consulta();
        }
    };
    BtnOk->onClick = [this] { BtnOkClick(); };
    BtnCancelar->onClick = [this] {
        FrmOk = false;
        finish(ModalResult::Cancel);
    };
    onShow = [this] {
        if (!EdtCNPJ->text().isEmpty())
            EdtCNPJExit();
        EdtCNPJ->setFocus();
    };

    PadronizaForm(this);
    FrmOk = false;
}

bool TFrmCfgInstalador::Confirma(QString& cnpj) {
    TFrmCfgInstalador dialog;
    dialog.showModal();
    if (dialog.FrmOk)
        cnpj = dialog.EdtCNPJ->text();
    return dialog.FrmOk;
}

void TFrmCfgInstalador::EdtCNPJExit() {
    EdtCNPJ->setText(FormataCNPJCPF(EdtCNPJ->text()));
    setTextColor(EdtCNPJ, DocumentoInstaladorValido(EdtCNPJ->text()) ? QColor(Qt::black) : QColor(Qt::red));
}

void TFrmCfgInstalador::BtnOkClick() {
    // The number is checked here too: the edit may never have been left.
    if (ConfirmaModoInstalador(EdtCNPJ->text(), EdtSenha->text())) {
        FrmOk = true;
        finish(ModalResult::Ok);
        return;
    }
    if (!DocumentoInstaladorValido(EdtCNPJ->text()))
        setTextColor(EdtCNPJ, Qt::red);
    FrmOk = false;
}

void TFrmCfgInstalador::consulta() {
    if (auto pessoa = TFrmConsReceitaWS::consultar(SomenteNumeros(EdtCNPJ->text())))
        LblNome->setText(pessoa->nome + "\n" + pessoa->fantasia);
}

void SetConfigDB(QWidget* owner) {
    TFrmCfgConexaoDB editor(owner);
    editor.EdtServer->button->trigger();
    editor.EdtUsuario->button->trigger();
    editor.EdtSenha->button->trigger();
    editor.ChkServidor->setChecked(true);
    editor.EdtPathRet->button->trigger();
    editor.EdtPathGED->button->trigger();
    editor.EdtAuditoria->button->trigger();
    editor.EdtPathVidudIde->button->trigger();
    editor.BtnOkClick();
}

}  // namespace novaprox
