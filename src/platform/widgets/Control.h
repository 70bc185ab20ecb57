#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class QFocusEvent;
class QKeyEvent;

namespace novaprox {

/// How the frame of an input control answers the mouse and the focus.
struct InputFrame {
    bool visible = true;
    bool hotTrack = false;
    bool hotBold = false;
    QColor hotColor;
};

/// The backgrounds of an input control; an invalid colour leaves the theme's.
struct InputColors {
    QColor normal;
    QColor disabled;
    QColor readOnly;
};

/// What every control kind has besides its Qt base: a tag, the focus and key events, and a look.
class Control {
public:
    virtual ~Control() = default;

    /// A number for the form's own use; the standard look reads it for its exceptions.
    int tag = 0;
    /// Enter moves the focus to the next control.
    bool tabOnEnter = false;
    /// The children are controls of the form, not parts of this control.
    bool container = false;
    InputFrame frame;

    /// The focus came from, or went to, another control; a change of window raises neither.
    std::function<void()> onEnter;
    std::function<void()> onExit;
    /// Sees each typed character first (Enter is '\r', unless it moves on; Backspace '\b'). It may replace the
    /// character, or drop it by making it null.
    std::function<void(QChar& key)> onKeyPress;

    /// Whether resting the mouse on the control, or on an item of a list, shows its hint.
    bool hintsShown() const { return hintsShown_; }
    void setHintsShown(bool shown);

    const InputColors& colors() const { return colors_; }
    void setColors(const InputColors& colors);
    /// Sets the normal background alone.
    void setColor(const QColor& color);

protected:
    explicit Control(QWidget* widget) : widget_(widget) {}

    void trackFocus(const QFocusEvent& event);
    /// Runs `tabOnEnter` and then `onKeyPress`, handing what is left of the key to `deliver`.
    void routeKey(QKeyEvent& event, const std::function<void(QKeyEvent&)>& deliver);
    void refreshColors();
    virtual void focusNextControl() = 0;

private:
    QWidget* widget_;
    InputColors colors_;
    bool entered_ = false;
    bool hintsShown_ = true;
};

/// Joins a Qt widget class and `Control`. Every kind is built from its object name and its parent.
template <class Widget>
class ControlOf : public Widget, public Control {
public:
    explicit ControlOf(const QString& name = {}, QWidget* parent = nullptr) : Widget(parent), Control(this) {
        this->setObjectName(name);
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        Widget::focusInEvent(event);
        trackFocus(*event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        Widget::focusOutEvent(event);
        trackFocus(*event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        routeKey(*event, [this](QKeyEvent& key) { Widget::keyPressEvent(&key); });
    }
    void changeEvent(QEvent* event) override {
        Widget::changeEvent(event);
        if (event->type() == QEvent::ReadOnlyChange)
            refreshColors();
    }
    void focusNextControl() override { this->focusNextChild(); }
};

/// Where an exception that leaves a handler of a control or a form goes, so that it never unwinds through the
/// toolkit's own code, which does not expect one. The application object sets it; without one the exception goes on.
void setHandlerErrorReporter(std::function<void(std::exception_ptr)> reporter);
/// Runs the body of a handler; false when it raised, and the reporter took the exception.
bool runHandler(const std::function<void()>& body);

/// Calls a handler when it is set; false when it raised.
template <class Handler, class... Arguments>
bool fire(const Handler& handler, Arguments&&... arguments) {
    return !handler || runHandler([&] { handler(std::forward<Arguments>(arguments)...); });
}

/// Asks a handler that answers; `fallback` when it is not set or raised.
template <class Result, class Handler, class... Arguments>
Result ask(Result fallback, const Handler& handler, Arguments&&... arguments) {
    Result answer = fallback;
    if (handler)
        runHandler([&] { answer = handler(std::forward<Arguments>(arguments)...); });
    return answer;
}

/// Whether the key is Enter, on the main block or on the keypad.
bool isEnterKey(const QKeyEvent& event);

/// Sets the colour of a widget's text.
void setTextColor(QWidget* widget, const QColor& color);
QColor textColor(const QWidget* widget);

/// Sets the size (in pixels at 96 dpi) and the weight of a widget's font.
void setFontPixels(QWidget* widget, int pixels, QFont::Weight weight = QFont::Normal);
/// The same for a size in points.
void setFontPoints(QWidget* widget, int points, QFont::Weight weight = QFont::Normal);

}  // namespace novaprox
