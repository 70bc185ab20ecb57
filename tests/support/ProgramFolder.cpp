/*
 * Points the process's program path into a temporary folder and puts the former path back at the
 * end. Relative names become full paths through path(), while log() asks GetPastaLog() for its
 * folder.
 */
#include "support/ProgramFolder.h"

#include <QDir>

#include <algorithm>

#include "core/Folders.h"
#include "platform/os/Files.h"
#include "platform/os/Program.h"
#include "platform/text/IniFile.h"
#include "platform/text/Windows1252.h"

namespace novaprox {

// The old path is read before the body replaces it. If the folder is invalid the throw comes
// before setProgramPath, so nothing needs undoing.
ProgramFolder::ProgramFolder(const QString& executable) : previousProgram_(programPath()) {
    if (!folder_.isValid())
        throw FileError(folder_.errorString());
    setProgramPath(path(executable));
}

ProgramFolder::~ProgramFolder() {
    setProgramPath(previousProgram_);
}

QString ProgramFolder::path(const QString& relativePath) const {
    return folder_.path() + u'/' + relativePath;
}

QString ProgramFolder::write(const QString& relativePath, const QByteArray& content) const {
    QFile file(path(relativePath));
    // open() creates the file but not its folders, so they are made first.
    QDir().mkpath(folderOf(file.fileName()));
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size())
        throw FileError(file.errorString());
    return file.fileName();
}

// A missing file and an empty one give the same result; exists() tells them apart.
QByteArray ProgramFolder::read(const QString& relativePath) const {
    return fileExists(path(relativePath)) ? readFile(path(relativePath)) : QByteArray();
}

bool ProgramFolder::exists(const QString& relativePath) const {
    return QFileInfo::exists(path(relativePath));
}

void ProgramFolder::set(const DeploymentSetting& setting, const QString& value) const {
    IniFile(path(deployment::kFileName)).writeString(deployment::kSection, setting.name, value);
}

void ProgramFolder::setPasswordAlphabets() const {
    // Position decides the substitute: the third set is shifted by three, so "S" becomes "V" and
    // "9" wraps round to "A".
    const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._";
    QString reversed = alphabet;
    std::reverse(reversed.begin(), reversed.end());
    set(deployment::AlfabetoSenha, alphabet);
    set(deployment::SubstituicaoSenha1, reversed);
    set(deployment::SubstituicaoSenha2, alphabet.mid(10) + alphabet.left(10));
    set(deployment::SubstituicaoSenha3, alphabet.mid(3) + alphabet.left(3));
}

QString ProgramFolder::log(const QString& fileName) const {
    const QString file = GetPastaLog() + fileName;
    return fileExists(file) ? decodeText(readFile(file)) : QString();
}

}  // namespace novaprox
