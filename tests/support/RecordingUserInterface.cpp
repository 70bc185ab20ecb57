#include "support/RecordingUserInterface.h"

namespace novaprox {

QStringList RecordingUserInterface::shown() const {
    const std::scoped_lock lock(mutex_);
    return shown_;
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

void RecordingUserInterface::showProgress(const QString& text, int) {
    record("progress", text);
}

std::unique_ptr<UserInterface::Notice> RecordingUserInterface::showWait(const QString& text) {
    record("wait", text);
    return nullptr;
}

void RecordingUserInterface::record(const QString& kind, const QString& text, const QString& detail) {
    const std::scoped_lock lock(mutex_);
    shown_ << kind + ": " + text + (detail.isEmpty() ? "" : " | " + detail);
}

}  // namespace novaprox
