#pragma once

#include <QObject>

#include <atomic>
#include <mutex>

#include "core/UserInterface.h"

namespace novaprox {

/// The user interface of a program with windows: the message dialog, the progress and loading
/// windows and the wait message. A call from another thread waits while the main thread shows it.
/// Needs the application object, and is made on the main thread.
class DialogUserInterface : public QObject, public UserInterface {
public:
    DialogUserInterface();
    ~DialogUserInterface() override;

    void showError(const QString& text, const QString& detail) override;
    void showException(const QString& text, const std::exception& error) override;
    void showAlert(const QString& text, const QString& detail) override;
    void showInformation(const QString& text) override;
    void showNotice(const QString& caption, const QString& text, int milliseconds) override;
    bool askQuestion(const QString& text, const QString& detail) override;
    ReconcileAction reconcile(DataSet& dataSet, UpdateKind kind, ReconcileError& error) override;

    void showProgress(const QString& text, int total, int totalDetail = 0) override;
    void setProgress(const QString& status, int position, int total) override;
    void setProgressDetail(int position, int total) override;
    void closeProgress() override;
    void setProgressMessage(const QString& text) override;
    void setProgressStatus(const QString& text) override;
    void closeLoading() override;
    std::unique_ptr<Notice> showWait(const QString& text) override;
    std::unique_ptr<Notice> showBusy() override;

    void beep(Sound sound) override;
    Focus focus() const override;
    int idleSeconds() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    mutable std::mutex focusMutex_;
    Focus focus_;
    std::atomic<qint64> lastInput_;
};

/// Runs the action on the main thread and waits for it; at once when already there.
void runOnMainThread(const std::function<void()>& action);

}  // namespace novaprox
