#include "platform/widgets/Indicators.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

#include "platform/widgets/Theme.h"

namespace novaprox {

Label::Label(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    setTextFormat(Qt::PlainText);
    setText(caption);
}

void Label::makeLink(const QColor& color) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setTextColor(this, color);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || (!onClick && !onMouseDown))
        return event->ignore();
    fire(onMouseDown, event->pos());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        fire(onClick);
}

void Label::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && onClick)
        return void(fire(onClick));
    ControlOf::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
    if (colors().normal.isValid())
        QPainter(this).fillRect(rect(), colors().normal);
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(textColor(this), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Picture::Picture(const QString& name, const QIcon& icon, QSize size, QWidget* parent)
    : Label(name, {}, parent), icon_(icon), size_(size) {
    setMinimumSize(size);
}

void Picture::paintEvent(QPaintEvent* event) {
    Label::paintEvent(event);
    QPainter painter(this);
    const QSize free = size() - size_;
    icon_.paint(&painter, QRect(QPoint(free.width() / 2, free.height() / 2), size_));
}

ProgressBar::ProgressBar(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    setValue(0);
}

void ProgressBar::setTotalParts(int total) {
    const int complete = partsComplete();
    totalParts_ = std::max(total, 0);
    // A range of no length would turn the bar into a busy indicator.
    setRange(0, std::max(totalParts_, 1));
    setPartsComplete(complete);
}

void ProgressBar::setPartsComplete(int parts) {
    setValue(std::clamp(parts, 0, totalParts_));
}

Spinner::Spinner(const QString& name, QWidget* parent) : ControlOf(name, parent), angle_(new QVariantAnimation(this)) {
    angle_->setStartValue(0);
    angle_->setEndValue(360);
    angle_->setDuration(1100);
    angle_->setLoopCount(-1);
    connect(angle_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool Spinner::isTurning() const {
    return angle_->state() == QAbstractAnimation::Running;
}

void Spinner::showEvent(QShowEvent*) {
    angle_->start();
}

void Spinner::hideEvent(QHideEvent*) {
    angle_->stop();
}

void Spinner::paintEvent(QPaintEvent*) {
    constexpr int kDegree = 16;
    const qreal radius = std::min(width(), height()) * 0.22;
    const QRectF ring(-radius, -radius, 2 * radius, 2 * radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.rotate(angle_->currentValue().toInt());
    painter.setPen(QPen(QColor(theme::kLine).lighter(112), radius / 5));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(theme::kAccent), radius / 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, 0, 110 * kDegree);
}

}  // namespace novaprox
