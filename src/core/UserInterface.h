#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

#include "platform/dataset/Reconcile.h"

namespace novaprox {

class DataSet;

/// How code without widgets talks to the user. The start-up installs the real windows and a test a recorder. With none
/// installed, as in a background program, nothing is shown and every question is answered "no".
/// Any thread may call it; a call that shows something returns when the user has answered.
class UserInterface {
public:
    /// Something that stays on the screen until it is destroyed.
    class Notice {
    public:
        virtual ~Notice() = default;
    };

    /// The names of the window and the control that have the focus; empty when none has.
    struct Focus {
        QString form;
        QString control;
    };

    enum class Sound { Default, Alert, Error, Question };

    virtual ~UserInterface() = default;

    virtual void showError(const QString& text, const QString& detail = {});
    /// An error with the exception's message as its detail, and its stack trace on demand.
    virtual void showException(const QString& text, const std::exception& error);
    virtual void showAlert(const QString& text, const QString& detail = {});
    virtual void showInformation(const QString& text);
    /// Information under its own caption that closes itself after the given time; zero waits for the user. Without a
    /// window of its own it is plain information.
    virtual void showNotice(const QString& caption, const QString& text, int milliseconds);
    virtual bool askQuestion(const QString& text, const QString& detail = {});
    /// Asks what to do with a change of a dataset that the database refused.
    virtual ReconcileAction reconcile(DataSet&, UpdateKind, ReconcileError&) { return ReconcileAction::Abort; }

    /// The one progress window: opens or restarts it, moves its overall bar, closes it. The detail bar shows only when
    /// it is opened with a detail total.
    virtual void showProgress(const QString& text, int total, int totalDetail = 0);
    virtual void setProgress(const QString& status, int position, int total);
    virtual void closeProgress();
    /// Moves the progress window's detail bar, when it is open.
    virtual void setProgressDetail(int /*position*/, int /*total*/) {}
    /// Change one line of the progress window, when it is open.
    virtual void setProgressMessage(const QString&) {}
    virtual void setProgressStatus(const QString&) {}
    /// Closes the loading window, when it is open.
    virtual void closeLoading() {}
    /// A "please wait" window.
    virtual std::unique_ptr<Notice> showWait(const QString& text);
    /// The busy pointer over every window, while work that the user waits for runs.
    virtual std::unique_ptr<Notice> showBusy();

    virtual void beep(Sound sound);
    /// Never waits for the main thread.
    virtual Focus focus() const;
    /// Whole seconds since the user last touched the keyboard or the mouse; 0 when that cannot be told.
    virtual int idleSeconds() const { return 0; }

    /// Installs an implementation, which is not owned; null removes it.
    static void install(UserInterface* implementation);
};

/// The installed user interface.
UserInterface& userInterface();

}  // namespace novaprox
