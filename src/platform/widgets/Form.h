#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QEventLoop;

namespace novaprox {

/// How a modal form was closed.
enum class ModalResult { None, Ok, Cancel, Retry };

/// The base of every window. Enter presses the default button and Escape the cancel button.
class Form : public QWidget {
public:
    enum class Border {
        Sizeable,
        /// A system frame around a size that the user cannot change.
        Dialog,
        None,
        /// No frame, and only what the children paint is seen (a rounded panel, say).
        Transparent,
    };
    enum class Position { ScreenCenter, MainFormCenter, AsPlaced };

    explicit Form(const QString& name, const QString& caption = {}, Border border = Border::Dialog);
    ~Form() override;

    /// A number for the form's own use; the standard look reads it.
    int tag = 0;
    /// Where the form goes each time it is shown, on the monitor of the active window.
    Position position = Position::ScreenCenter;
    QPointer<QAbstractButton> defaultButton;
    QPointer<QAbstractButton> cancelButton;
    /// Without a cancel button, Escape closes the form.
    bool closesOnEscape = true;

    /// Runs just before the form appears; it may set the focus, the size and the position.
    std::function<void()> onShow;
    /// Sees each key ahead of the focused control, and returns true to keep it from the control.
    std::function<bool(const QKeyEvent&)> onKeyDown;
    /// Returns false to keep the form open; `modalResult()` tells how it is being closed.
    std::function<bool()> onCloseQuery;
    /// Runs once closing is allowed, while the form is still showing.
    std::function<void()> onClose;

    /// Shows the form over all others until it is closed; a plain `close()` answers Cancel.
    ModalResult showModal();
    /// Closes the form with this answer, unless `onCloseQuery` refuses.
    void finish(ModalResult result);
    ModalResult modalResult() const { return modalResult_; }

    /// Shows the form without blocking, in front, and lets it paint.
    void showInFront();
    void setColor(const QColor& color);
    /// The part of the form's monitor that windows may cover.
    QRect workArea() const;

    /// The program's main window, or null. Closing it ends the program; closing another does not.
    static Form* mainForm();
    /// Makes this the main window, which has a task-bar button and ignores Escape.
    void makeMainForm();

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareToShow();
    void place();
    QAbstractButton* buttonFor(const QKeyEvent& event) const;

    Border border_;
    ModalResult modalResult_ = ModalResult::None;
    QEventLoop* modalLoop_ = nullptr;
};

/// Lets pending window events run, so that windows repaint while the main thread is busy.
void processPendingEvents();

}  // namespace novaprox
