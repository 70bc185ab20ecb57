#pragma once

#include <QApplication>

#include <deque>
#include <exception>
#include <functional>
#include <memory>

namespace novaprox {

/// The application object of every program of the family. Each event passes the context's message filter, and an
/// exception that leaves an event handler or a queued closure goes to the context's handler while the program goes on.
///
///     int main(int argc, char** argv) {
///         Application application(argc, argv);
///         return application.run("Title", [] { return std::make_unique<MainWindow>(); });
///     }
class Application : public QApplication {
public:
    /// Also makes itself the reporter of what the controls' handlers raise.
    Application(int& argc, char** argv);
    ~Application() override;

    /// Starts the process-wide objects, shows the main window and handles events until the program quits. Gives the
    /// exit code, which is a failure when the window could not be made.
    int run(const QString& title, const std::function<std::unique_ptr<QWidget>()>& createMainWindow);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Hands an error that no handler caught to the context's exception handler, on the main thread, once the
    /// event loop runs. Any thread may call it.
    void report(const std::exception_ptr& error);

private:
    void showFailures();
    static void handle(const std::exception& error);

    /// The one on the screen, then those that wait for it.
    std::deque<std::exception_ptr> failures_;
    bool showingFailures_ = false;
};

}  // namespace novaprox
