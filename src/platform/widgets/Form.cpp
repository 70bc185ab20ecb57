#include "platform/widgets/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

#include "platform/widgets/Control.h"
#include "platform/widgets/Theme.h"

namespace novaprox {
namespace {

Form* theMainForm = nullptr;

bool canPress(const QAbstractButton* button) {
    return button && button->isVisible() && button->isEnabled();
}

bool hasSystemFrame(Form::Border border) {
    return border == Form::Border::Sizeable || border == Form::Border::Dialog;
}

}  // namespace

Form::Form(const QString& name, const QString& caption, Border border) : QWidget(nullptr, Qt::Dialog), border_(border) {
    applyTheme();
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::FramelessWindowHint, !hasSystemFrame(border));
    setAttribute(Qt::WA_TranslucentBackground, border == Border::Transparent);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

Form::~Form() {
    hide();
    if (theMainForm == this)
        theMainForm = nullptr;
}

ModalResult Form::showModal() {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    const auto restore = qScopeGuard([&] {
        hide();
        modalLoop_ = nullptr;
        setWindowModality(Qt::NonModal);
        if (previous && previous->isVisible())
            previous->activateWindow();
    });

    hide();
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible()) {
        activateWindow();
        loop.exec(QEventLoop::DialogExec);
    }
    return modalResult_ == ModalResult::None ? ModalResult::Cancel : modalResult_;
}

void Form::finish(ModalResult result) {
    modalResult_ = result;
    close();
}

void Form::showInFront() {
    show();
    raise();
    processPendingEvents();
}

void Form::setColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

QRect Form::workArea() const {
    const QWidget* active = QApplication::activeWindow();
    return (active && !isVisible() ? active : this)->screen()->availableGeometry();
}

Form* Form::mainForm() {
    return theMainForm;
}

void Form::makeMainForm() {
    theMainForm = this;
    closesOnEscape = false;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    if (!hasSystemFrame(border_))
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(hasSystemFrame(border_) ? Qt::Window : flags);
    setAttribute(Qt::WA_QuitOnClose);
}

void Form::setVisible(bool visible) {
    if (visible && !isVisible()) {
        prepareToShow();
        if (modalResult_ != ModalResult::None)
            return;
        qApp->installEventFilter(this);
    }
    QWidget::setVisible(visible);
    if (visible)
        return;
    qApp->removeEventFilter(this);
    if (modalLoop_)
        modalLoop_->exit();
}

void Form::prepareToShow() {
    modalResult_ = ModalResult::None;
    ensurePolished();
    if (layout())
        layout()->activate();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    fire(onShow);
    if (border_ == Border::Dialog)
        setFixedSize(size());
    place();
}

void Form::place() {
    if (position == Position::AsPlaced)
        return;
    const bool onMainForm =
        position == Position::MainFormCenter && theMainForm && theMainForm != this && theMainForm->isVisible();
    const QRect area = onMainForm ? theMainForm->workArea() : workArea();
    const QRect around = onMainForm ? theMainForm->geometry() : area;
    const auto centred = [](int start, int free, int first, int last) {
        return std::max(first, std::min(start + free / 2, last));
    };
    move(centred(around.x(), around.width() - width(), area.x(), area.right() + 1 - width()),
         centred(around.y(), around.height() - height(), area.y(), area.bottom() + 1 - height()));
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !onKeyDown)
        return false;
    const auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this)
        return false;
    // A key that a control ignores comes by again for each parent, no longer spontaneous.
    const bool firstSight = event->spontaneous() || target == focusWidget();
    return firstSight && ask(false, onKeyDown, *static_cast<QKeyEvent*>(event));
}

QAbstractButton* Form::buttonFor(const QKeyEvent& event) const {
    if (isEnterKey(event))
        return defaultButton;
    if (event.key() == Qt::Key_Escape)
        return cancelButton;
    // While the focus is on a button, a mnemonic needs no Alt.
    const bool plain = !(event.modifiers() & ~Qt::ShiftModifier);
    if (!plain || !qobject_cast<QAbstractButton*>(focusWidget()))
        return nullptr;
    const QKeySequence mnemonic(Qt::ALT | Qt::Key(event.key()));
    for (auto* button : findChildren<QAbstractButton*>()) {
        if (button->shortcut() == mnemonic && canPress(button))
            return button;
    }
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (QAbstractButton* button = buttonFor(*event); canPress(button)) {
        button->click();
    } else if (event->key() == Qt::Key_Escape && closesOnEscape) {
        close();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    if (modalResult_ == ModalResult::None)
        modalResult_ = ModalResult::Cancel;
    // A check that fails keeps the form open.
    bool allowed = true;
    if (onCloseQuery && !runHandler([&] { allowed = onCloseQuery(); }))
        allowed = false;
    if (!allowed) {
        modalResult_ = ModalResult::None;
        event->ignore();
        return;
    }
    fire(onClose);
}

void processPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace novaprox
