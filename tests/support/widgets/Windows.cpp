/*
 * Drives widgets as a user would, with simulated keys and clicks. A timer looks for a modal window
 * every 2 ms, and a window found takes the next queued step while the code that opened it is still
 * waiting for it to close. Keys go to whichever window has the keyboard at that moment, so pending
 * events are handled before it is looked up. Standard exceptions from a step become test failures
 * here instead of passing through Qt's event loop.
 */
#include "support/widgets/Windows.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "platform/Exception.h"

namespace novaprox {
namespace {

void activate(QWidget& window) {
    window.activateWindow();
    // A window that is hidden again before it became active also ends the wait and is no failure.
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window || !window.isVisible(); }))
        << window.objectName() << " did not get the keyboard";
}

/// The window that keys go to, once a change of window that is under way has finished.
QWindow* keyboardWindow() {
    QCoreApplication::processEvents();
    // A modal window comes first, since it blocks input to the others.
    const QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        throw std::runtime_error("no window has the keyboard");
    return window->windowHandle();
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // The press may close and destroy the window, as Escape can do to a dialog; the guarded
    // pointer is then null and the release is left out.
    const QPointer<QWindow> window = keyboardWindow();
    QTest::simulateEvent(window, true, key, modifiers, text, false);
    if (window)
        QTest::simulateEvent(window, false, key, modifiers, text, false);
}

// A simulated key carries just the text it is given, so that text is worked out here: Qt::Key_S
// (0x53) gives "s", with Shift "S", and with Ctrl 0x53 & 0x1F = 0x13.
QString textOfKey(QKeyCombination combination) {
    const Qt::Key key = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return "\r";
        case Qt::Key_Backspace: return "\b";
        case Qt::Key_Tab: return "\t";
        case Qt::Key_Escape: return "\x1b";
        default: break;
    }
    // Keys beyond Latin-1, such as arrows and function keys, have no text.
    if (key > Qt::Key_ydiaeresis)
        return {};
    const QChar character(static_cast<char16_t>(key));
    if (modifiers.testFlag(Qt::ControlModifier))
        return QChar(key & 0x1F);
    return modifiers.testFlag(Qt::ShiftModifier) ? character : character.toLower();
}

}  // namespace

ModalUser::ModalUser() {
    // A timer does not fire while its own handler runs, and a step may stay in there for a further window.
    QObject::connect(&timer_, &QTimer::timeout, &timer_,
                     [this] { QTimer::singleShot(0, &timer_, [this] { poll(); }); });
    timer_.start(2);
}

ModalUser::~ModalUser() {
    EXPECT_EQ(steps_.size(), 0U) << "an expected window never appeared";
}

ModalUser& ModalUser::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ModalUser& ModalUser::thenMessage(const QString& text, QKeyCombination answer) {
    return then([text, answer](QWidget& window) {
        EXPECT_THAT(visibleText(window), HasText(text));
        pressKey(answer);
    });
}

void ModalUser::poll() {
    QWidget* const shown = QApplication::activeModalWidget();
    // A window whose step is still running is passed over; otherwise the next tick would hand it
    // the step meant for a later window.
    if (!shown || attended_.contains(shown))
        return;
    const QPointer<QWidget> window = shown;
    if (steps_.empty()) {
        // Hiding a dialog ends its exec(), so the test goes on and fails instead of hanging.
        ADD_FAILURE() << "unexpected window " << window->objectName() << ": " << visibleText(*window);
        return window->hide();
    }
    // The step leaves the queue before it runs, because it may open a further window, whose nested
    // poll() takes the new front.
    const Step step = std::move(steps_.front());
    steps_.pop_front();

    attended_ << shown;
    try {
        activate(*window);
        step(*window);
    } catch (const std::exception& error) {
        ADD_FAILURE() << messageOf(error);
    }
    // A mnemonic presses its button after a short animation.
    if (!waitUntil([&] { return !window || !window->isVisible(); })) {
        ADD_FAILURE() << "the step left " << window->objectName() << " open";
        window->hide();
    }
    // The entry must go once the window is done: the same window may be shown again, or a new one
    // may get the same address.
    attended_.removeOne(shown);
}

void showActive(QWidget& window) {
    window.show();
    activate(window);
}

void pressKey(QKeyCombination key) {
    sendKey(key.key(), textOfKey(key), key.keyboardModifiers());
}

// The key code is that of the upper-case letter while the text keeps its own case: "a" is sent as
// Qt::Key_A with the text "a" and no Shift.
void typeText(const QString& text) {
    for (const QChar character : text) {
        if (character == '\t' || character == '\n')
            pressKey(character == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            sendKey(Qt::Key(character.toUpper().unicode()), character, Qt::NoModifier);
    }
}

void click(QWidget& control) {
    ASSERT_TRUE(control.isVisible()) << control.objectName() << " is not showing";
    // Check boxes and radio buttons answer on their indicator and caption only, at the left.
    const bool leftOnly = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(leftOnly ? 8 : control.width() / 2, control.height() / 2));
}

QWidget* findWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

QString focusedName() {
    QCoreApplication::processEvents();
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

QString visibleText(const QWidget& window) {
    QStringList texts;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts << label->text();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
            texts << memo->toPlainText();
    }
    // Empty captions are dropped so that they leave no blank lines.
    texts.removeAll(QString());
    return texts.join('\n');
}

void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("NOVAPROX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + '/' + name + ".png"));
}

}  // namespace novaprox
