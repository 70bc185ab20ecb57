#include "ui/dialogs/OverlayPanel.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>

#include "platform/widgets/Containers.h"
#include "platform/widgets/Form.h"

namespace novaprox {

Panel* makeOverlayPanel(Form& form, qreal opacity) {
    form.position = Form::Position::ScreenCenter;
    form.setWindowFlag(Qt::WindowStaysOnTopHint);
    form.closesOnEscape = false;

    auto* LytContainer = new QVBoxLayout(&form);
    LytContainer->setContentsMargins({});
    auto* RtContainer = new Panel("RtContainer", &form);
    RtContainer->setColor(Qt::black);
    RtContainer->cornerRadius = 8;
    // The effect is on the whole rectangle, so that everything in it lets the desktop show through alike.
    auto* fade = new QGraphicsOpacityEffect(RtContainer);
    fade->setOpacity(opacity);
    RtContainer->setGraphicsEffect(fade);
    LytContainer->addWidget(RtContainer);
    return RtContainer;
}

}  // namespace novaprox
