#include "app/Application.h"

#include <QThread>
#include <QTimer>

#include "app/Startup.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "platform/Exception.h"

namespace novaprox {
namespace {

/// What the handler is given for something thrown that is no standard exception.
class UnknownError : public Exception {
public:
    UnknownError() : Exception("Erro desconhecido.") {}
};

}  // namespace

int Application::run(const QString& title, const std::function<std::unique_ptr<QWidget>()>& createMainWindow) {
    const Startup startup;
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
        QMetaObject::invokeMethod(
            this, [this, error] { report(error); }, Qt::QueuedConnection);
        return;
    }
    failures_.push_back(error);
    // Shown from the event loop, not from inside the handler that failed (a paint, say).
    if (failures_.size() == 1)
        QTimer::singleShot(0, this, [this] { showFailures(); });
}

void Application::showFailures() {
    // The one on the screen stays at the front, so that failures meanwhile only queue up behind it.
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
        Sistema->OnExceptionApp(error);
}

}  // namespace novaprox
