#include "platform/widgets/StandardDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/widgets/Theme.h"

namespace novaprox {
namespace {

struct BoxLook {
    QMessageBox::Icon icon;
    QString title;
};

BoxLook lookOf(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::Information: return {QMessageBox::Information, "Informação"};
        case MessageBoxKind::Warning: return {QMessageBox::Warning, "Aviso"};
        case MessageBoxKind::Error: return {QMessageBox::Critical, "Erro"};
        case MessageBoxKind::Confirmation: return {QMessageBox::Question, "Confirmação"};
        case MessageBoxKind::Plain: break;
    }
    return {QMessageBox::NoIcon, QApplication::applicationDisplayName()};
}

/// Runs a dialog that neither ends the program by closing nor leaves the keyboard nowhere.
int runOverActiveWindow(QDialog& dialog) {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    const int result = dialog.exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
    return result;
}

/// Qt takes the patterns from the last parentheses of each entry.
QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QStringList patterns = parts[index + 1].split(';');
        std::ranges::replace(patterns, QString("*.*"), QString("*"));
        const QString description = parts[index].section('(', 0, 0).section('*', 0, 0).trimmed();
        filters << description + " (" + patterns.join(' ') + ')';
    }
    return filters;
}

}  // namespace

bool showMessageBox(const QString& text, MessageBoxKind kind, const QString& title) {
    applyTheme();
    const BoxLook look = lookOf(kind);
    const bool asks = kind == MessageBoxKind::Confirmation;
    QMessageBox box(look.icon, title.isEmpty() ? look.title : title, text);
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    QPushButton* accept = box.addButton(asks ? "&Sim" : "&OK", QMessageBox::YesRole);
    box.setDefaultButton(accept);
    box.setEscapeButton(asks ? box.addButton("&Não", QMessageBox::NoRole) : accept);
    runOverActiveWindow(box);
    return box.clickedButton() == accept;
}

FileDialog::FileDialog(const QString& name, bool saving, QObject* parent) : QObject(parent), saving_(saving) {
    setObjectName(name);
}

bool FileDialog::execute() {
    applyTheme();
    QFileDialog dialog(nullptr, title, initialFolder);
    dialog.setObjectName(objectName());
    dialog.setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving_ ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!filter.isEmpty())
        dialog.setNameFilters(nameFilters(filter));
    dialog.setDefaultSuffix(defaultExtension.section('.', -1));
    dialog.selectFile(fileName);
    if (runOverActiveWindow(dialog) != QDialog::Accepted)
        return false;
    fileName = dialog.selectedFiles().value(0);
    return true;
}

}  // namespace novaprox
