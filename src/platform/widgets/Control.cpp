/*
 * Carries the behaviour that the controls share: hints, colours, focus, keys and the calling of
 * handlers. The overrides in `ControlOf` pass focus changes to `trackFocus` and key presses to
 * `routeKey`, which hands what is left of a key back to the Qt base class. Handlers are called
 * with `fire`, which goes through `runHandler`, so an exception from one reaches the single
 * reporter kept here.
 */
#include "platform/widgets/Control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace novaprox {
namespace {

constexpr char16_t kDeleteCharacter = 0x7F;
constexpr char16_t kEscapeCharacter = 0x1B;

// A static inside the function exists from the first call on, whatever the order in which other
// static objects are built.
std::function<void(std::exception_ptr)>& handlerErrorReporter() {
    static std::function<void(std::exception_ptr)> reporter;
    return reporter;
}

bool isInput(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget);
}

/// Keeps the hints of a control, and of the viewport of a list, from showing.
class HintBlocker : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

QColor firstValid(const QColor& preferred, const QColor& fallback) {
    return preferred.isValid() ? preferred : fallback;
}

/// The character that a key types; null for keys that only move or command. Escape belongs to the form, which
/// cancels with it.
QChar typedCharacter(const QKeyEvent& event) {
    if (isEnterKey(event))
        return u'\r';
    // Keys such as the arrows have no text, and a text of two code units does not fit one QChar;
    // both bypass `onKeyPress` and are delivered unchanged. Only Alt by itself counts as a
    // mnemonic, so characters typed with further modifiers still reach the handler.
    const QString text = event.text();
    const bool mnemonic = event.modifiers() == Qt::AltModifier;
    if (text.size() != 1 || text[0] == kDeleteCharacter || text[0] == kEscapeCharacter || mnemonic)
        return {};
    return text[0];
}

}  // namespace

void setHandlerErrorReporter(std::function<void(std::exception_ptr)> reporter) {
    handlerErrorReporter() = std::move(reporter);
}

bool runHandler(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (...) {
        const auto& reporter = handlerErrorReporter();
        if (!reporter)
            throw;
        reporter(std::current_exception());
        return false;
    }
}

void Control::setHintsShown(bool shown) {
    // A repeated call ends here, so there is at most one blocker to find and delete later.
    if (std::exchange(hintsShown_, shown) == shown)
        return;
    QWidget* viewport = nullptr;
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget_))
        viewport = scrollArea->viewport();
    if (!shown) {
        // As a child of the widget the blocker dies with it, and the search below can find it
        // again. Item hints arrive at the viewport, which therefore gets the same filter.
        auto* blocker = new HintBlocker(widget_);
        widget_->installEventFilter(blocker);
        if (viewport)
            viewport->installEventFilter(blocker);
        return;
    }
    for (QObject* child : widget_->children()) {
        // Deleting the blocker removes it from both filter lists. It also changes the list of
        // children being walked, so the loop must be left at once.
        if (dynamic_cast<HintBlocker*>(child))
            return delete child;
    }
}

void Control::setColors(const InputColors& colors) {
    colors_ = colors;
    refreshColors();
}

void Control::setColor(const QColor& color) {
    colors_.normal = color;
    refreshColors();
}

void Control::refreshColors() {
    // Controls that paint `colors_` themselves need only this; the palette below is for inputs.
    widget_->update();
    if (!isInput(widget_))
        return;

    // Fallbacks come from the application's palette, not the widget's, which may still hold a
    // colour set earlier. An invalid colour thus brings the theme's back.
    const QPalette standard = QApplication::palette();
    const QColor normal = firstValid(colors_.normal, standard.color(QPalette::Base));
    const bool readOnly = widget_->property("readOnly").toBool();
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, readOnly ? firstValid(colors_.readOnly, normal) : normal);
    // Has to follow the call above, which sets Base for all colour groups, the disabled one
    // included.
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     firstValid(colors_.disabled, standard.color(QPalette::Disabled, QPalette::Base)));
    widget_->setPalette(palette);
}

void Control::trackFocus(const QFocusEvent& event) {
    if (event.gotFocus()) {
        // `entered_` stays true while the focus is lost to another window or a popup, so its
        // return does not raise `onEnter` again.
        if (!std::exchange(entered_, true))
            fire(onEnter);
        return;
    }
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // A window that is going away takes the focus too, when its handlers may be gone already.
    if (std::exchange(entered_, false) && widget_->window()->isVisible())
        fire(onExit);
}

void Control::routeKey(QKeyEvent& event, const std::function<void(QKeyEvent&)>& deliver) {
    // Where Enter moves on, it does so before the key handler sees it, so that a handler that takes only some
    // characters (a mask, digits) cannot keep the focus or act on the text.
    const bool plain = !(event.modifiers() & ~Qt::KeypadModifier);
    // The keypad's Enter carries KeypadModifier and still counts as plain. Shift+Enter does not:
    // it goes on to the handler as '\r'.
    if (tabOnEnter && isEnterKey(event) && plain)
        return focusNextControl();

    const QChar typed = typedCharacter(event);
    QChar key = typed;
    // A handler that fails drops the key.
    if (!typed.isNull() && !fire(onKeyPress, key))
        return;

    if (key != typed) {
        // A replaced character travels as text without its original key or modifiers, so the
        // widget cannot act on the old key: 'a' changed to 'A' arrives as the text "A". A null
        // character delivers nothing.
        QKeyEvent replaced(event.type(), Qt::Key_unknown, Qt::NoModifier, key);
        if (!key.isNull())
            deliver(replaced);
        return;
    }
    deliver(event);
}

bool isEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // The disabled group is left alone, so a disabled widget keeps its own text colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, isInput(widget) ? QPalette::Text : widget->foregroundRole(), color);
    }
    widget->setPalette(palette);
}

QColor textColor(const QWidget* widget) {
    return widget->palette().color(QPalette::Active, isInput(widget) ? QPalette::Text : widget->foregroundRole());
}

void setFontPixels(QWidget* widget, int pixels, QFont::Weight weight) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    widget->setFont(font);
}

void setFontPoints(QWidget* widget, int points, QFont::Weight weight) {
    // A point is 1/72 inch, so at 96 dpi 9 points become 12 pixels, and 10 points become 13.33,
    // rounded to 13.
    setFontPixels(widget, qRound(points * 96 / 72.0), weight);
}

}  // namespace novaprox
