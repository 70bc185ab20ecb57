#include "ui/CaptionBar.h"

#include <QBoxLayout>

#include "platform/widgets/Form.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/Theme.h"
#include "ui/FormHelpers.h"
#include "ui/Logo.h"

namespace novaprox {

CaptionBar::CaptionBar(Form* form, int height)
    : Panel("PnlCaption", form),
      imgLogo(new Picture("imgLogo", logoMark(), QSize(height - 12, height - 12), this)),
      LblCaption(new Label("LblCaption", form->windowTitle(), this)),
      imgClose(new Picture("imgClose", glyphIcon(Glyph::Close, Qt::white), QSize(18, 18), this)) {
    setFixedHeight(height);
    setColor(theme::kCaptionBar);
    imgLogo->setFixedWidth(height);
    imgLogo->hide();

    setTextColor(LblCaption, Qt::white);
    setFontPixels(LblCaption, 16, QFont::Bold);
    LblCaption->setIndent(10);
    LblCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LblCaption->onMouseDown = [this, form](QPoint point) { ArrastaForm(LblCaption, point, form); };
    connect(form, &QWidget::windowTitleChanged, LblCaption, &QLabel::setText);

    imgClose->setFixedWidth(height);
    imgClose->setCursor(Qt::PointingHandCursor);
    imgClose->onClick = [form] { form->close(); };

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(imgLogo);
    row->addWidget(LblCaption, 1);
    row->addWidget(imgClose);
}

void CaptionBar::showLogo() {
    imgLogo->show();
    LblCaption->setAlignment(Qt::AlignCenter);
}

}  // namespace novaprox
