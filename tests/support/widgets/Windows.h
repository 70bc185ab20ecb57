#pragma once

#include <QKeySequence>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>

#include "support/Testing.h"

namespace novaprox {

/// Plays the user for the modal windows that the code under test opens, one step per window, in
/// the order they appear (a step may open a further window, which takes the next step). A window
/// without a step, a step that leaves its window open and a step never used each fail the test.
///
///     ModalUser user;
///     user.then([](QWidget& dialog) { pressKey(Qt::Key_Escape); });
///     EXPECT_FALSE(TFrmMensagem::CreateQuestionMessage("Apagar?"));
class ModalUser {
public:
    using Step = std::function<void(QWidget& window)>;

    ModalUser();
    ~ModalUser();

    ModalUser& then(Step step);
    /// A step that expects a message dialog or box showing `text`, and answers it with a key.
    ModalUser& thenMessage(const QString& text, QKeyCombination answer = Qt::Key_Return);

private:
    void poll();

    std::deque<Step> steps_;
    QList<QWidget*> attended_;
    QTimer timer_;
};

/// Shows a window that is not modal and waits until it has the keyboard.
void showActive(QWidget& window);

/// Presses a key, such as `Qt::Key_Tab` or `Qt::ALT | Qt::Key_S`, wherever the focus is.
void pressKey(QKeyCombination key);
/// Types the text key by key wherever the focus is; "\t" is Tab and "\n" is Enter.
void typeText(const QString& text);
/// Clicks a control with the left mouse button.
void click(QWidget& control);

/// The visible window with this object name, or null.
QWidget* findWindow(const QString& name);
/// The object name of the control that has the focus.
QString focusedName();
/// The texts of a window's visible labels and memos, one to a line.
QString visibleText(const QWidget& window);

/// The control with this object name and class; throws when the window has none.
template <class T = QWidget>
T& child(const QWidget& window, const QString& name) {
    for (QObject* object : window.findChildren<QObject*>(name)) {
        if (auto* found = dynamic_cast<T*>(object))
            return *found;
    }
    throw std::runtime_error("no such control: " + name.toStdString());
}

/// Saves the window as `<name>.png` in the folder that NOVAPROX_SCREENSHOTS names, if it is set.
void saveScreenshot(QWidget& window, const QString& name);

}  // namespace novaprox
