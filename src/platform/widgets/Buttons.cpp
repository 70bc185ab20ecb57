/*
 * Gives buttons and check boxes their event hooks and look, and lets Enter press the buttons. A
 * click on a Button fires its handler and may then finish the form with the button's modal result.
 * ToolButton and CheckBox treat their contents margins as space outside the face: the size hints
 * add them, and painting leaves them out.
 */
#include "platform/widgets/Buttons.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/widgets/Theme.h"

namespace novaprox {

Button::Button(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    setText(caption);
    connect(this, &QPushButton::clicked, this, [this] {
        // The handler may destroy the button.
        const QPointer<Form> form = dynamic_cast<Form*>(window());
        // Copied before the handler runs, since afterwards only locals may be touched; a result
        // that the handler sets has no effect on this click.
        const ModalResult result = modalResult;
        // A handler that fails keeps the form open.
        if (fire(onClick) && result != ModalResult::None && form && form->isVisible())
            form->finish(result);
    });
}

void Button::setFace(const QColor& face, const QColor& caption, const QColor& frame) {
    QPalette colors = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Button, face);
        colors.setColor(group, QPalette::ButtonText, caption);
        colors.setColor(group, QPalette::Mid, frame.isValid() ? frame : face.darker(120));
    }
    setPalette(colors);
    // The icon was drawn in the old caption colour, so it is made anew, after setPalette because
    // setGlyph reads the palette.
    if (glyph_)
        setGlyph(*glyph_, iconSize().width());
}

void Button::makePrimary() {
    setFace(theme::kAccent);
}

void Button::setGlyph(Glyph glyph, int size) {
    glyph_ = glyph;
    setIcon(glyphIcon(glyph, palette().color(QPalette::Active, QPalette::ButtonText)));
    setIconSize({size, size});
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (!isEnterKey(*event))
        return ControlOf::keyPressEvent(event);
    if (menu())
        return showMenu();
    click();
}

GlyphButton::GlyphButton(const QString& name, const QString& caption, Glyph glyph, QWidget* parent)
    : Button(name, caption, parent) {
    setGlyph(glyph);
}

ToolButton::ToolButton(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    setText(caption);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { fire(onClick); });
}

QSize ToolButton::sizeHint() const {
    // The minimum size hint of a tool button is this one too.
    return QToolButton::sizeHint().grownBy(contentsMargins());
}

// The margins do not react to the mouse, in step with paintEvent, which draws the button only
// inside them.
bool ToolButton::hitButton(const QPoint& point) const {
    return contentsRect().contains(point) && QToolButton::hitButton(point);
}

void ToolButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnterKey(*event))
        return ControlOf::keyPressEvent(event);
    click();
}

void ToolButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Set after initStyleOption, which fills in the whole widget's rectangle.
    option.rect = contentsRect();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

CheckBox::CheckBox(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    setText(caption);
    // stateChanged also comes when code changes the state, so onChange fires for that too.
    connect(this, &QCheckBox::stateChanged, this, [this] { fire(onChange); });
}

QSize CheckBox::sizeHint() const {
    return QCheckBox::sizeHint().grownBy(contentsMargins());
}

QSize CheckBox::minimumSizeHint() const {
    // The base answers with the size hint, margins included.
    const QSize oneLine = QCheckBox::minimumSizeHint();
    // Wrapping caps the minimum width at 120: a hint of 300 by 20 becomes 120 by 20, while one 80
    // wide stays at 80.
    return wordWrap ? oneLine.boundedTo({120, oneLine.height()}) : oneLine;
}

int CheckBox::heightForWidth(int width) const {
    const int indent =
        style()->pixelMetric(QStyle::PM_IndicatorWidth) + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const QMargins margins = contentsMargins();
    // Only the width left beside the margins and the indicator holds text: of 200 with an indent
    // of 20 and no margins, 180. The height of 0 does not limit the result, and the "&" of a
    // mnemonic is not measured.
    const QRect lines = fontMetrics().boundingRect(0, 0, width - margins.left() - margins.right() - indent, 0,
                                                   Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    return std::max(sizeHint().height(), lines.height() + margins.top() + margins.bottom());
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = contentsRect();
    painter.drawControl(QStyle::CE_CheckBox, option);
}

}  // namespace novaprox
