/*
 * Builds a borderless window with a text and a Spinner side by side, and hands it to the caller
 * already shown. No modal loop runs, so the caller carries on working, and the window disappears
 * when the returned pointer is destroyed.
 */
#include "ui/dialogs/UFrmMsg.h"

#include <QBoxLayout>

#include "platform/widgets/Containers.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Theme.h"

namespace novaprox {
namespace {

Panel* whitePanel(QWidget* parent) {
    auto* panel = new Panel("PnlFundo", parent);
    panel->setColor(Qt::white);
    panel->borderColor = theme::kLine;
    return panel;
}

}  // namespace

// Animate finds the panel from whitePanel through LblMsg->parentWidget(), so LblMsg must stay
// declared before it.
TFrmMsg::TFrmMsg()
    : Form("FrmMsg", {}, Border::None),
      LblMsg(new Label("LblMsg", {}, whitePanel(this))),
      Animate(new Spinner("Animate", LblMsg->parentWidget())) {
    resize(800, 260);
    position = Position::ScreenCenter;
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->addWidget(LblMsg->parentWidget());

    LblMsg->setWordWrap(true);
    LblMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long text wraps within the window instead of enlarging it.
    LblMsg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setFontPixels(LblMsg, 22);
    Animate->setFixedWidth(256);
    auto* row = new QHBoxLayout(LblMsg->parentWidget());
    row->setContentsMargins(32, 16, 16, 16);
    row->addWidget(LblMsg, 1);
    row->addWidget(Animate);
}

std::unique_ptr<TFrmMsg> ExibeMensagemAguarde(const QString& texto) {
    auto form = std::make_unique<TFrmMsg>();
    form->LblMsg->setText(texto);
    form->showInFront();
    return form;
}

}  // namespace novaprox
