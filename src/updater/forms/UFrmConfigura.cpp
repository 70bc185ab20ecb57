#include "updater/forms/UFrmConfigura.h"

#include <QBoxLayout>
#include <QFormLayout>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "ui/StandardLook.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "updater/run/ConfiguraAtualizador.h"
#include "updater/run/UpdateSettings.h"

namespace novaprox {

TFrmConfigura::TFrmConfigura(TConfNovaprox& conf, ILogAtualizacao& log, const std::atomic<bool>& goOn)
    : Form("FrmConfigura", "Configurações", Border::Dialog),
      EdtServidor(new Edit("EdtServidor")),
      RzBitBtn1(new Button("RzBitBtn1", "Validar Servidor!")),
      CbxTipoTerminal(new ComboBox("CbxTipoTerminal")),
      GrpVersao(new RadioGroup("GrpVersao", "Versão")),
      btnSalvar(new Button("btnSalvar", "Salvar")),
      btnCancelar(new Button("btnCancelar", "Cancelar")),
      conf_(conf),
      log_(log),
      goOn_(goOn) {
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    position = Position::ScreenCenter;
    setMinimumWidth(480);

    EdtServidor->tag = kTagKeepAsIs;
    RzBitBtn1->setToolTip("Testar servidor");
    RzBitBtn1->setFocusPolicy(Qt::ClickFocus);
    CbxTipoTerminal->addItems({"Local (Intranet)", "Externo (Central de Atualizações : Quorbel)"});
    GrpVersao->setItems({"Oficial - Em Produção", "Beta - Em Testes"});
    GrpVersao->setItemIndex(0);
    btnSalvar->makePrimary();
    defaultButton = btnSalvar;
    cancelButton = btnCancelar;

    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(EdtServidor, 1);
    serverRow->addWidget(RzBitBtn1);
    auto* fields = new QFormLayout;
    fields->addRow(new Label("LblServidor", "Servidor:"), serverRow);
    fields->addRow(new Label("LblTipo", "Tipo:"), CbxTipoTerminal);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSalvar);
    buttons->addWidget(btnCancelar);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->addLayout(fields);
    column->addWidget(GrpVersao);
    column->addLayout(buttons);

    btnSalvar->onClick = [this] { btnSalvarClick(); };
    btnCancelar->onClick = [this] { finish(ModalResult::Cancel); };
    RzBitBtn1->onClick = [this] { RzBitBtn1Click(); };
    onShow = [this] {
        EdtServidor->setText(conf_.ServidorAtualizacao);
        CbxTipoTerminal->setCurrentIndex(conf_.Servidor);
        GrpVersao->setItemIndex(conf_.Versao);
        EdtServidor->setFocus();
    };

    PadronizaForm(this);
}

void TFrmConfigura::btnSalvarClick() {
    TConfNovaprox novo = conf_;
    novo.ServidorAtualizacao = EdtServidor->text();
    novo.Servidor = static_cast<TTipoTerminalAtualizacao>(CbxTipoTerminal->currentIndex());
    novo.Versao = static_cast<TTipoVersaoApp>(GrpVersao->itemIndex());
    // A write that fails leaves the window's settings as they were, and the dialog open.
    SalvaConfNovaprox(novo);
    conf_.ServidorAtualizacao = novo.ServidorAtualizacao;
    conf_.Servidor = novo.Servidor;
    conf_.Versao = novo.Versao;
    // The lists are the saved channel's from now on, also for a run that starts before the settings are read again.
    conf_.NomeArquivoVersao = NomeArquivoVersaoDe(novo.Versao);
    finish(ModalResult::Ok);
}

void TFrmConfigura::RzBitBtn1Click() {
    LogRunView view(log_);
    // The list of the saved channel: the dialog's choice counts only once it is saved.
    if (ValidaServidorAtualizacao(view, goOn_, EdtServidor->text(), conf_.NomeArquivoVersao))
        TFrmMensagem::CreateInfoMessage("Servidor de atualização válido.");
    else
        TFrmMensagem::CreateAlertMessage("Servidor de atualização inválido");
}

}  // namespace novaprox
