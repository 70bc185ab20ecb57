#include "app/Application.h"

#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <optional>

#include "app/Startup.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "platform/CrossThread.h"
#include "platform/Exception.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/StandardDialogs.h"

namespace novaprox {
namespace {

/// What the handler is given for something thrown that is no standard exception.
class UnknownError : public Exception {
public:
    UnknownError() : Exception("Erro desconhecido.") {}
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setHandlerErrorReporter([this](const std::exception_ptr& error) { report(error); });
}

Application::~Application() {
    setHandlerErrorReporter({});
}

int Application::run(const QString& title, const std::function<std::unique_ptr<QWidget>()>& createMainWindow) {
    std::optional<Startup> startup;
    try {
        startup.emplace();
    } catch (const std::exception& error) {
        // Without the context there is no handler either; the platform's own box says why.
        showMessageBox(messageOf(error), MessageBoxKind::Error, title);
        return EXIT_FAILURE;
    }
    SistemaInfo->SetTituloApp(title);
    Sistema->SetTituloApp(title);
    std::unique_ptr<QWidget> mainWindow;
    try {
        mainWindow = createMainWindow();
    } catch (...) {
        report(std::current_exception());
    }
    if (!mainWindow) {
        showFailures();
        return EXIT_FAILURE;
    }
    mainWindow->show();
    return exec();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        // The context belongs to the main thread; other threads' events pass unseen.
        if (Sistema && QThread::currentThread() == thread() && Sistema->OnMessageApp(receiver, event))
            return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(std::current_exception());
        return true;
    }
}

void Application::report(const std::exception_ptr& error) {
    if (QThread::currentThread() != thread()) {
        invokeAcrossThreads(
            this, [this, error] { report(error); }, Qt::QueuedConnection);
        return;
    }
    failures_.push_back(error);
    // Shown from the event loop, not from inside the handler that failed (a paint, say).
    if (failures_.size() == 1)
        QTimer::singleShot(0, this, [this] { showFailures(); });
}

void Application::showFailures() {
    // The dialog's own event loop may come here again; the failures that come meanwhile wait behind the one shown.
    if (std::exchange(showingFailures_, true))
        return;
    const auto done = qScopeGuard([this] { showingFailures_ = false; });
    while (!failures_.empty()) {
        try {
            try {
                std::rethrow_exception(failures_.front());
            } catch (const std::exception& error) {
                handle(error);
            } catch (...) {
                handle(UnknownError());
            }
        } catch (...) {
            // The handler itself failed: nothing is left that could show it.
        }
        failures_.pop_front();
    }
}

void Application::handle(const std::exception& error) {
    if (Sistema)
        return Sistema->OnExceptionApp(error);
    // Before the start-up or after the shut-down there is no one to show it to.
    logException(messageOf(error), stackTraceOf(error));
}

}  // namespace novaprox
