#pragma once

#include <QObject>
#include <QString>

namespace novaprox {

enum class MessageBoxKind { Plain, Information, Warning, Error, Confirmation };

/// The platform's simple message box, with "Sim" and "Não" for a confirmation and "OK" otherwise.
/// Returns true for OK or yes. Without a title it takes the kind's, or the program's.
bool showMessageBox(const QString& text, MessageBoxKind kind = MessageBoxKind::Plain, const QString& title = {});

/// The settings of a file chooser, kept by the form that is its parent.
class FileDialog : public QObject {
public:
    QString title;
    /// Descriptions and patterns in turn: "Texto (*.txt)|*.txt|Todos|*.*". Case is ignored.
    QString filter;
    /// Added to a name typed without an extension; "csv", ".csv" and "*.csv" mean the same.
    QString defaultExtension;
    QString initialFolder;
    /// The name offered, and afterwards the path chosen.
    QString fileName;

    /// Lets the user choose; false when they gave up.
    bool execute();

protected:
    FileDialog(const QString& name, bool saving, QObject* parent);

private:
    bool saving_;
};

class OpenDialog : public FileDialog {
public:
    explicit OpenDialog(const QString& name = {}, QObject* parent = nullptr) : FileDialog(name, false, parent) {}
};

class SaveDialog : public FileDialog {
public:
    explicit SaveDialog(const QString& name = {}, QObject* parent = nullptr) : FileDialog(name, true, parent) {}
};

}  // namespace novaprox
