/*
 * Gives requests to the user a silent default and hands out the object that receives them. Callers
 * go through userInterface(), which falls back to a plain base object when nothing is installed,
 * so they never meet a null.
 */
#include "core/UserInterface.h"

#include <atomic>

#include "platform/Exception.h"

namespace novaprox {
namespace {

// Borrowed, so an implementation must be taken out with install(nullptr) before it is destroyed.
std::atomic<UserInterface*> installedInterface = nullptr;

}  // namespace

void UserInterface::showError(const QString&, const QString&) {}

void UserInterface::showException(const QString& text, const std::exception& error) {
    showError(text, messageOf(error));
}

void UserInterface::showAlert(const QString&, const QString&) {}

void UserInterface::showInformation(const QString&) {}

void UserInterface::showNotice(const QString&, const QString& text, int) {
    showInformation(text);
}

bool UserInterface::askQuestion(const QString&, const QString&) {
    return false;
}

void UserInterface::showProgress(const QString&, int, int) {}

void UserInterface::setProgress(const QString&, int, int) {}

void UserInterface::closeProgress() {}

std::unique_ptr<UserInterface::Notice> UserInterface::showWait(const QString&) {
    // A caller that merely holds the result for a scope needs no test, since destroying an empty
    // unique_ptr does nothing.
    return nullptr;
}

std::unique_ptr<UserInterface::Notice> UserInterface::showBusy() {
    return nullptr;
}

void UserInterface::beep(Sound) {}

UserInterface::Focus UserInterface::focus() const {
    return {};
}

void UserInterface::install(UserInterface* implementation) {
    installedInterface = implementation;
}

UserInterface& userInterface() {
    static UserInterface withoutWindows;
    // Read once into a local, so that the test and the dereference see the same pointer even if
    // another thread calls install() in between.
    UserInterface* installed = installedInterface;
    return installed ? *installed : withoutWindows;
}

}  // namespace novaprox
