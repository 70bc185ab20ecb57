#pragma once

#include <QStringList>

#include <mutex>

#include "core/UserInterface.h"

namespace novaprox {

/// The user interface of the process for as long as it lives. It shows nothing and keeps a line for each call, such as
/// "error: text | detail", "alert: ...", "information: ...", "question: ...", "progress: ..." or "wait: ...".
class RecordingUserInterface : public UserInterface {
public:
    RecordingUserInterface() { install(this); }
    ~RecordingUserInterface() override { install(nullptr); }

    /// What every question gets.
    bool answer = true;

    QStringList shown() const;
    /// The stack trace of each exception shown, in turn.
    QStringList stackTraces() const;
    /// How often the progress and the loading window were closed.
    int closings() const;

    void showError(const QString& text, const QString& detail) override;
    void showAlert(const QString& text, const QString& detail) override;
    void showInformation(const QString& text) override;
    bool askQuestion(const QString& text, const QString& detail) override;
    void showException(const QString& text, const std::exception& error) override;
    void showProgress(const QString& text, int total, int totalDetail = 0) override;
    void closeProgress() override;
    void closeLoading() override;
    std::unique_ptr<Notice> showWait(const QString& text) override;
    /// "busy: on", and "busy: off" when the notice goes.
    std::unique_ptr<Notice> showBusy() override;

private:
    void record(const QString& kind, const QString& text, const QString& detail = {});

    mutable std::mutex mutex_;
    QStringList shown_;
    QStringList stackTraces_;
    int closings_ = 0;
};

}  // namespace novaprox
