#include "updater/forms/UFrmConsReceitaWS.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPointer>

#include "platform/widgets/Indicators.h"
#include "ui/StandardLook.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "updater/run/ConsultaReceita.h"

namespace novaprox {

TFrmConsReceitaWS::TFrmConsReceitaWS()
    : Form("FrmConsReceitaWS", "Receita WS - [versão beta]", Border::Dialog),
      LblAguarde(
          new Label("LblAguarde", "Aguarde... Consultando CNPJ! Obtendo dados da API " + TConsultaReceita::Host())),
      pb(new ProgressBar("pb")) {
    position = Position::ScreenCenter;
    setMinimumWidth(460);
    pb->setTotalParts(100);
    pb->setPartsComplete(10);
    pb->setTextVisible(false);
    LblAguarde->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(LblAguarde);
    column->addWidget(pb);
    PadronizaForm(this);
}

std::unique_ptr<TPessoaReceita> TFrmConsReceitaWS::consultar(const QString& cnpj) {
    TConsultaReceita::Falha falha = TConsultaReceita::Falha::Nenhuma;
    std::unique_ptr<TPessoaReceita> pessoa;
    // The wait window takes the keyboard while it shows; the control that had it gets it back.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        TFrmConsReceitaWS aguarde;
        aguarde.pb->setPartsComplete(10);
        aguarde.showInFront();
        aguarde.pb->setPartsComplete(30);
        aguarde.repaint();
        pessoa = TConsultaReceita().Consulta(cnpj, falha);
        aguarde.pb->setPartsComplete(60);
        aguarde.repaint();
        // The reason is told while the wait window still shows what was being waited for.
        if (falha == TConsultaReceita::Falha::Comunicacao)
            TFrmMensagem::CreateInfoMessage("Não foi possível comunicar com o site: " + TConsultaReceita::Host());
        else if (falha == TConsultaReceita::Falha::Leitura)
            TFrmMensagem::CreateInfoMessage("Falha ao obter dados da pessoa!");
        aguarde.pb->setPartsComplete(90);
        aguarde.repaint();
    }
    processPendingEvents();
    if (focused) {
        focused->activateWindow();
        focused->setFocus();
    }
    return pessoa;
}

}  // namespace novaprox
