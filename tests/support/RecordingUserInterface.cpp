/*
 * Turns user interface calls into text lines that a test can read back. The show methods go
 * through record(), and one mutex guards the lines, the stack traces and the closing count, so
 * calls may come from several threads.
 */
#include "support/RecordingUserInterface.h"

#include "platform/Exception.h"

namespace novaprox {

// The copy is made while the lock is held, so the caller's list no longer changes.
QStringList RecordingUserInterface::shown() const {
    const std::scoped_lock lock(mutex_);
    return shown_;
}

QStringList RecordingUserInterface::stackTraces() const {
    const std::scoped_lock lock(mutex_);
    return stackTraces_;
}

int RecordingUserInterface::closings() const {
    const std::scoped_lock lock(mutex_);
    return closings_;
}

void RecordingUserInterface::showException(const QString& text, const std::exception& error) {
    {
        // The inner block frees the mutex before the base version runs. std::mutex is not
        // recursive, so a show method called from there would otherwise block for good.
        const std::scoped_lock lock(mutex_);
        stackTraces_ << stackTraceOf(error);
    }
    UserInterface::showException(text, error);
}

void RecordingUserInterface::closeProgress() {
    const std::scoped_lock lock(mutex_);
    ++closings_;
}

void RecordingUserInterface::closeLoading() {
    const std::scoped_lock lock(mutex_);
    ++closings_;
}

void RecordingUserInterface::showError(const QString& text, const QString& detail) {
    record("error", text, detail);
}

void RecordingUserInterface::showAlert(const QString& text, const QString& detail) {
    record("alert", text, detail);
}

void RecordingUserInterface::showInformation(const QString& text) {
    record("information", text);
}

bool RecordingUserInterface::askQuestion(const QString& text, const QString& detail) {
    record("question", text, detail);
    return answer;
}

void RecordingUserInterface::showProgress(const QString& text, int, int) {
    record("progress", text);
}

std::unique_ptr<UserInterface::Notice> RecordingUserInterface::showWait(const QString& text) {
    record("wait", text);
    // With no notice to destroy, the end of a wait leaves no line, unlike showBusy().
    return nullptr;
}

std::unique_ptr<UserInterface::Notice> RecordingUserInterface::showBusy() {
    class Busy : public Notice {
    public:
        explicit Busy(RecordingUserInterface& owner) : owner_(owner) { owner_.record("busy", "on"); }
        ~Busy() override { owner_.record("busy", "off"); }

    private:
        // The destructor still records through this reference, so the notice must go before its
        // owner.
        RecordingUserInterface& owner_;
    };
    return std::make_unique<Busy>(*this);
}

void RecordingUserInterface::record(const QString& kind, const QString& text, const QString& detail) {
    const std::scoped_lock lock(mutex_);
    // Text "A" with detail "B" gives "error: A | B"; an empty detail drops the separator too.
    shown_ << kind + ": " + text + (detail.isEmpty() ? "" : " | " + detail);
}

}  // namespace novaprox
