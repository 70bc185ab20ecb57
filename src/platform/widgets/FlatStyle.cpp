#include "platform/widgets/FlatStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Theme.h"

namespace novaprox {
namespace {

constexpr qreal kRadius = 3;
constexpr int kInputHeight = 26;
constexpr int kButtonHeight = 30;
constexpr int kButtonPadding = 14;
constexpr QRgb kGroove = 0xFFE1E5EA;
constexpr QRgb kWarning = 0xFFE07B00;

void drawBox(QPainter* painter, const QRectF& rect, const QBrush& fill, const QPen& outline, qreal radius = kRadius) {
    const qreal inset = outline.style() == Qt::NoPen ? 0 : outline.widthF() / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(fill);
    painter->setPen(outline);
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

QPen inputOutline(const QStyleOption& option, const QWidget* widget) {
    const auto* control = dynamic_cast<const Control*>(widget);
    const InputFrame frame = control ? control->frame : InputFrame();
    if (!frame.visible)
        return Qt::NoPen;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool hovered = frame.hotTrack && (option.state & QStyle::State_MouseOver);
    if (!enabled || (!focused && !hovered))
        return QColor(theme::kLine);
    const bool ownColor = frame.hotTrack && frame.hotColor.isValid();
    return {ownColor ? frame.hotColor : QColor(theme::kAccent), frame.hotBold ? 2.0 : 1.0};
}

void drawButtonFace(const QStyleOption& option, QPainter* painter, const QWidget* widget) {
    const auto* button = dynamic_cast<const Button*>(widget);
    const QPalette palette = button && button->themed ? QApplication::palette() : option.palette;
    QColor face = palette.color(QPalette::Button);
    const bool dark = face.lightness() < 160;
    const bool hovered = (option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled) &&
                         (!button || button->hotTrack);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        face = face.darker(115);
    } else if (hovered) {
        face = dark ? face.lighter(115) : face.darker(106);
    }
    drawBox(painter, option.rect, face, palette.color(QPalette::Mid), kRadius + 1);
    if (!(option.state & QStyle::State_HasFocus))
        return;
    if (dark) {
        drawBox(painter, option.rect.adjusted(2, 2, -2, -2), Qt::NoBrush, QColor(Qt::white));
    } else {
        drawBox(painter, option.rect, Qt::NoBrush, {QColor(theme::kAccent), 2}, kRadius + 1);
    }
}

void drawGroupFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const auto* control = dynamic_cast<const Control*>(widget);
    const int top = box && box->title().isEmpty() ? 0 : option.fontMetrics.height() + 3;
    const bool filled = control && control->colors().normal.isValid();
    drawBox(painter, option.rect.adjusted(0, top, 0, 0), filled ? QBrush(control->colors().normal) : QBrush(),
            QColor(theme::kLine));
}

void drawProgress(const QStyleOptionProgressBar& bar, QPainter* painter) {
    const qreal range = qreal(bar.maximum) - bar.minimum;
    QRectF done = bar.rect;
    done.setWidth(range > 0 ? done.width() * std::max(bar.progress - bar.minimum, 0) / range : 0);
    const auto drawLayer = [&](const QBrush& fill, const QColor& ink) {
        drawBox(painter, bar.rect, fill, Qt::NoPen);
        painter->setPen(ink);
        if (bar.textVisible)
            painter->drawText(bar.rect, Qt::AlignCenter, bar.text);
    };
    painter->save();
    drawLayer(QColor(kGroove), theme::kInk);
    painter->setClipRect(done);
    if (!done.isEmpty())
        drawLayer(bar.palette.color(QPalette::Active, QPalette::Highlight), Qt::white);
    painter->restore();
}

void drawChevron(QPainter* painter, QPointF centre, const QColor& color) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(QPolygonF({{-4, -2}, {0, 2}, {4, -2}}).translated(centre));
    painter->restore();
}

bool isBoldTab(const QStyleOption& option, const QWidget* tabBar) {
    const auto* pages = tabBar ? dynamic_cast<const PageControl*>(tabBar->parent()) : nullptr;
    return pages && pages->boldCurrentTab && (option.state & QStyle::State_Selected);
}

}  // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractScrollArea*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0) {
        drawBox(painter, option->rect, option->palette.base(), inputOutline(*option, widget));
    } else if (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget)) {
        drawBox(painter, option->rect, Qt::NoBrush, inputOutline(*option, widget), 0);
    } else if (element == PE_PanelButtonCommand) {
        drawButtonFace(*option, painter, widget);
    } else if (element == PE_FrameGroupBox) {
        drawGroupFrame(*option, painter, widget);
    } else if (element != PE_FrameFocusRect || !qobject_cast<const QPushButton*>(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element == CE_ProgressBar && bar)
        return drawProgress(*bar, painter);

    const auto* box = dynamic_cast<const CheckBox*>(widget);
    if (element == CE_CheckBoxLabel && box && box->wordWrap) {
        return drawItemText(painter, option->rect, Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                            option->palette, box->isEnabled(), box->text(), QPalette::WindowText);
    }
    painter->save();
    if (element == CE_CheckBox && box && box->colors().normal.isValid()) {
        painter->fillRect(option->rect, box->colors().normal);
    } else if (element == CE_TabBarTabLabel && isBoldTab(*option, widget)) {
        QFont bold = painter->font();
        bold.setBold(true);
        painter->setFont(bold);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (control != CC_ComboBox) {
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    drawBox(painter, option->rect, option->palette.base(), inputOutline(*option, widget));
    const QRectF arrow = subControlRect(control, option, SC_ComboBoxArrow, widget);
    drawChevron(painter, arrow.center(), option->palette.color(QPalette::Text));
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type == CT_PushButton && button) {
        const int padded = button->text.isEmpty() ? 0 : contents.width() + 2 * kButtonPadding;
        return size.expandedTo({std::max(padded, kButtonHeight), kButtonHeight});
    }
    if (type == CT_LineEdit || type == CT_ComboBox)
        return size.expandedTo({0, kInputHeight});
    // Room for the caption of the current tab to turn bold.
    if (type == CT_TabBarTab)
        return size + QSize(contents.width() / 10, 0);
    return size;
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_LineEdit_PasswordCharacter: return '*';
        case SH_UnderlineShortcut: return true;
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText: return false;
        default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxCritical: return glyphIcon(Glyph::Error, theme::kDanger);
        case SP_MessageBoxWarning: return glyphIcon(Glyph::Warning, kWarning);
        case SP_MessageBoxQuestion: return glyphIcon(Glyph::Question, theme::kAccent);
        case SP_MessageBoxInformation: return glyphIcon(Glyph::Information, theme::kAccent);
        default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace novaprox
