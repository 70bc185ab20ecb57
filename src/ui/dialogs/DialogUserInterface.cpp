/*
 * Puts the program's messages, progress windows and wait signs on screen for callers on any
 * thread. Nearly every request is wrapped in a lambda and passed to runOnMainThread, which blocks
 * until the window code has run, so results can come back through captured locals. Two facts are
 * kept ready instead and read without that detour: the focused control, under a mutex, and the
 * second of the last input, in an atomic. Wait and busy signs last as long as the notice object
 * the caller holds.
 */
#include "ui/dialogs/DialogUserInterface.h"

#include <QApplication>
#include <QThread>

#include <chrono>

#include "platform/CrossThread.h"
#include "ui/dialogs/UFrmCarregando.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/dialogs/UFrmMsg.h"
#include "ui/dialogs/UFrmProgresso.h"
#include "ui/dialogs/UFrmReconcileErro.h"

namespace novaprox {
namespace {

/// A clock that a change of the system's date or time leaves alone.
qint64 monotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The wait message, which goes when the notice is destroyed, on whatever thread that happens.
class WaitNotice : public UserInterface::Notice {
public:
    explicit WaitNotice(std::unique_ptr<TFrmMsg> form) : form_(std::move(form)) {}
    ~WaitNotice() override {
        // Widgets may be destroyed only on the main thread. The call blocks, so this object still
        // exists while the lambda runs, and the member's own destructor then finds an empty
        // pointer.
        runOnMainThread([this] { form_.reset(); });
    }

private:
    std::unique_ptr<TFrmMsg> form_;
};

/// The busy pointer, which gives way to the one before it when the notice is destroyed.
class BusyNotice : public UserInterface::Notice {
public:
    BusyNotice() {
        // Qt keeps override cursors on a stack, so each notice pushes one and pops one, and
        // notices may be nested.
        runOnMainThread([] { QApplication::setOverrideCursor(Qt::WaitCursor); });
    }
    ~BusyNotice() override {
        runOnMainThread([] { QApplication::restoreOverrideCursor(); });
    }
};

}  // namespace

void runOnMainThread(const std::function<void()>& action) {
    // A blocking queued call to the caller's own thread would deadlock, hence the direct call.
    // From another thread the wait ends only once the main thread processes events, so the caller
    // must hold no lock that the main thread needs.
    if (QThread::currentThread() == qApp->thread())
        return action();
    invokeAcrossThreads(qApp, action, Qt::BlockingQueuedConnection);
}

// Creation counts as input, so the idle time starts at zero.
DialogUserInterface::DialogUserInterface() : lastInput_(monotonicSeconds()) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const std::lock_guard lock(focusMutex_);
        // No widget has the focus when it leaves the application, and both names are then emptied.
        // The lock is needed because focus() may read them from another thread.
        focus_ = now ? Focus{now->window()->objectName(), now->objectName()} : Focus{};
    });
}

DialogUserInterface::~DialogUserInterface() {
    // The application object must still exist here, so it has to outlive this one.
    qApp->removeEventFilter(this);
}

bool DialogUserInterface::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel: lastInput_ = monotonicSeconds(); break;
        default: break;
    }
    // The filter only watches; returning true would keep the event from reaching its target.
    return false;
}

void DialogUserInterface::showError(const QString& text, const QString& detail) {
    runOnMainThread([&] { TFrmMensagem::CreateErrorMessage(text, detail); });
}

void DialogUserInterface::showException(const QString& text, const std::exception& error) {
    runOnMainThread([&] { TFrmMensagem::CreateExceptionMessage(text, &error); });
}

void DialogUserInterface::showAlert(const QString& text, const QString& detail) {
    runOnMainThread([&] { TFrmMensagem::CreateAlertMessage(text, detail); });
}

void DialogUserInterface::showInformation(const QString& text) {
    runOnMainThread([&] { TFrmMensagem::CreateInfoMessage(text); });
}

void DialogUserInterface::showNotice(const QString& caption, const QString& text, int milliseconds) {
    runOnMainThread([&] { TFrmMensagem::ExibeMensagem(caption, text, milliseconds); });
}

bool DialogUserInterface::askQuestion(const QString& text, const QString& detail) {
    bool answer = false;
    runOnMainThread([&] { answer = TFrmMensagem::CreateQuestionMessage(text, detail, true); });
    return answer;
}

ReconcileAction DialogUserInterface::reconcile(DataSet& dataSet, UpdateKind kind, ReconcileError& error) {
    ReconcileAction action = ReconcileAction::Abort;
    runOnMainThread([&] { action = TrataErroReconciliacao(dataSet, kind, error); });
    return action;
}

void DialogUserInterface::showProgress(const QString& text, int total, int totalDetail) {
    runOnMainThread([&] { TFrmProgresso::ShowProgress(text, total, totalDetail); });
}

void DialogUserInterface::setProgress(const QString& status, int position, int total) {
    runOnMainThread([&] {
        // Both updates travel in one action, so a worker thread waits once for the pair. The
        // window takes the total before the position, the reverse of this method's parameters.
        TFrmProgresso::ShowMessageStatus(status);
        TFrmProgresso::SetPosition(total, position);
    });
}

void DialogUserInterface::setProgressDetail(int position, int total) {
    runOnMainThread([&] { TFrmProgresso::SetPositionDetalhe(total, position); });
}

void DialogUserInterface::closeProgress() {
    runOnMainThread([] { TFrmProgresso::DestroyProgress(); });
}

void DialogUserInterface::setProgressMessage(const QString& text) {
    runOnMainThread([&] { TFrmProgresso::ShowMessage(text); });
}

void DialogUserInterface::setProgressStatus(const QString& text) {
    runOnMainThread([&] { TFrmProgresso::ShowMessageStatus(text); });
}

void DialogUserInterface::closeLoading() {
    runOnMainThread([] { TFrmCarregando::CloseForm(); });
}

std::unique_ptr<UserInterface::Notice> DialogUserInterface::showWait(const QString& text) {
    std::unique_ptr<TFrmMsg> form;
    // The window is built on the main thread, but its ownership passes to the notice, which the
    // caller may release on another.
    runOnMainThread([&] { form = ExibeMensagemAguarde(text); });
    return std::make_unique<WaitNotice>(std::move(form));
}

std::unique_ptr<UserInterface::Notice> DialogUserInterface::showBusy() {
    return std::make_unique<BusyNotice>();
}

void DialogUserInterface::beep(Sound) {
    // The desktop has one bell, which serves every kind of sound.
    runOnMainThread([] { QApplication::beep(); });
}

UserInterface::Focus DialogUserInterface::focus() const {
    const std::lock_guard lock(focusMutex_);
    return focus_;
}

int DialogUserInterface::idleSeconds() const {
    // Input at second 100 and a call at 160 give 60. Input arriving between the two reads can make
    // the difference -1, which becomes 0.
    return int(std::max<qint64>(monotonicSeconds() - lastInput_, 0));
}

}  // namespace novaprox
