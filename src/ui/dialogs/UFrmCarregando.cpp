/*
 * Shows progress texts in a single window while the main thread is busy loading. ShowForm creates
 * the window on first use, the Msg methods all go through showLine to change one label, and
 * CloseForm removes it, after which ShowForm may start afresh. The shared pointer decides whether
 * there is a window at all.
 */
#include "ui/dialogs/UFrmCarregando.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>

#include <memory>

#include "platform/widgets/Containers.h"
#include "platform/widgets/Indicators.h"
#include "ui/Logo.h"
#include "ui/dialogs/OverlayPanel.h"

namespace novaprox {
namespace {

std::unique_ptr<TFrmCarregando> instance;

}  // namespace

TFrmCarregando::TFrmCarregando()
    : Form("FrmCarregando", "Aguarde,... Carregando", Border::Transparent),
      LblMsg1(new Label("LblMsg1", {})),
      LblMsg2(new Label("LblMsg2", {})),
      LblMsg3(new Label("LblMsg3", {})),
      LblMsg4(new Label("LblMsg4", {})) {
    Panel* RtContainer = makeOverlayPanel(*this, 0.9);

    auto* imgLogo = new Picture("imgLogo", logoWithName(), {256, 96}, RtContainer);
    auto* fade = new QGraphicsOpacityEffect(imgLogo);
    fade->setOpacity(0.9);
    imgLogo->setGraphicsEffect(fade);

    auto* RtText = new Panel("RtText", RtContainer);
    RtText->cornerRadius = 8;
    RtText->setFixedHeight(98);
    auto* lines = new QVBoxLayout(RtText);
    lines->setContentsMargins({});
    lines->setSpacing(0);
    const auto add = [lines, RtText](Label* label, QMargins margins, Qt::Alignment alignment, int stretch) {
        // The labels were created without a parent, because the panel did not exist yet when the
        // members were initialised.
        label->setParent(RtText);
        setTextColor(label, Qt::white);
        label->setAlignment(alignment | Qt::AlignVCenter);
        // Ignoring the text's width keeps a long message from widening the window. The stretched
        // line ignores its height too and takes what the others leave.
        label->setSizePolicy(QSizePolicy::Ignored, stretch ? QSizePolicy::Ignored : QSizePolicy::Preferred);
        auto* box = new QVBoxLayout;
        box->setContentsMargins(margins);
        box->addWidget(label);
        lines->addLayout(box, stretch);
    };
    setFontPixels(LblMsg1, 14, QFont::Bold);
    add(LblMsg1, {4, 4, 4, 4}, Qt::AlignHCenter, 1);
    add(LblMsg2, {4, 2, 4, 2}, Qt::AlignHCenter, 0);
    add(LblMsg3, {4, 2, 4, 2}, Qt::AlignHCenter, 0);
    add(LblMsg4, {4, 4, 4, 4}, Qt::AlignRight, 0);

    auto* column = new QVBoxLayout(RtContainer);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(imgLogo, 1);
    column->addWidget(RtText);

    LblMsg1->setText("Aguarde, Carregando...");
    resize(600, 240);
}

void TFrmCarregando::ShowForm() {
    if (!instance)
        instance.reset(new TFrmCarregando);
    instance->showInFront();
}

// The member pointer selects the label, so the four public methods share the test for a window and
// the refresh.
void TFrmCarregando::showLine(Label* const TFrmCarregando::*line, const QString& msg) {
    if (!instance)
        return;
    (instance.get()->*line)->setText(msg);
    instance->raise();
    // The caller is usually still working on this thread, so without this the new text would wait
    // for the event loop to be painted.
    processPendingEvents();
}

void TFrmCarregando::Msg1(const QString& msg) {
    showLine(&TFrmCarregando::LblMsg1, msg);
}

void TFrmCarregando::Msg2(const QString& msg) {
    showLine(&TFrmCarregando::LblMsg2, msg);
}

void TFrmCarregando::Msg3(const QString& msg) {
    showLine(&TFrmCarregando::LblMsg3, msg);
}

void TFrmCarregando::Msg4(const QString& msg) {
    showLine(&TFrmCarregando::LblMsg4, msg);
}

void TFrmCarregando::CloseForm() {
    // Emptied before closing, so a call made during the close finds no window; the local pointer
    // deletes it on return.
    std::unique_ptr<TFrmCarregando> form = std::move(instance);
    if (form)
        form->close();
}

}  // namespace novaprox
