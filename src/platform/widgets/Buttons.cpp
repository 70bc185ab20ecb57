#include "platform/widgets/Buttons.h"

#include <QKeyEvent>
#include <QStyle>

#include "platform/widgets/Theme.h"

namespace novaprox {

Button::Button(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    setText(caption);
    connect(this, &QPushButton::clicked, this, [this] {
        // The handler may destroy the button.
        const QPointer<Form> form = dynamic_cast<Form*>(window());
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

CheckBox::CheckBox(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    setText(caption);
    connect(this, &QCheckBox::stateChanged, this, [this] { fire(onChange); });
}

QSize CheckBox::minimumSizeHint() const {
    const QSize oneLine = QCheckBox::minimumSizeHint();
    return wordWrap ? oneLine.boundedTo({120, oneLine.height()}) : oneLine;
}

int CheckBox::heightForWidth(int width) const {
    const int indent =
        style()->pixelMetric(QStyle::PM_IndicatorWidth) + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const QRect lines =
        fontMetrics().boundingRect(0, 0, width - indent, 0, Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    return std::max(sizeHint().height(), lines.height());
}

}  // namespace novaprox
