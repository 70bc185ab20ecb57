#include "updater/run/Backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "platform/Exception.h"
#include "platform/os/Clock.h"
#include "platform/os/FileDescriptor.h"
#include "platform/os/Files.h"
#include "platform/os/PathResolver.h"
#include "platform/text/DateFormat.h"
#include "platform/text/Strings.h"
#include "updater/run/FaultPoints.h"
#include "updater/run/RunView.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

constexpr int kTries = 3;
constexpr auto kRetryPause = 300ms;
constexpr auto kProgramPause = 350ms;

bool renameFile(const QString& from, const QString& to) {
    if (faults::fails("rename")) {
        errno = EBUSY;
        return false;
    }
    return ::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

/// Copies a file beside `to` and renames the copy over it, so that `to` is always whole. Keeps the mode.
bool copyWhole(const QString& from, const QString& to) {
    if (faults::fails("copy")) {
        errno = ENOSPC;
        return false;
    }
    const QString temporary = to + ".tmp";
    QFile::remove(temporary);
    if (QFile::copy(from, temporary) && renameFile(temporary, to))
        return true;
    const int error = errno;
    QFile::remove(temporary);
    errno = error;
    return false;
}

QString timeOfDay() {
    return formatDateTime("hhnnss", now());
}

}  // namespace

bool BackupArquivo(RunView& view, const QString& arquivo, const QString& caminhoCompleto) {
    try {
        const QString full = caminhoCompleto.isEmpty() ? programFile(arquivo) : caminhoCompleto;
        if (!fileExists(full))
            return true;
        const QString extension = extensionOf(arquivo);
        if (sameText(extension, ".exe"))
            FinalizaProcesso(fileNameOf(arquivo));
        if (sameText(extension, ".exe") || sameText(extension, ".dll") || sameText(extension, ".bpl"))
            sleepFor(kProgramPause);

        QString folder = folderOf(arquivo);
        if (folder.startsWith('/') || folder.startsWith('\\'))
            folder.remove(0, 1);
        const QString backupFolder = resolvePath(GetPastaBackupUpdate() + folder + '/');
        QDir().mkpath(backupFolder);
        const QString backup = resolvePath(backupFolder + fileNameOf(full) + ".bkp");
        for (int tried = 1;; ++tried) {
            if (copyWhole(full, backup))
                return true;
            if (tried == kTries)
                break;
            sleepFor(kRetryPause);
        }
        view.AdicionaLog("Falha ao criar backup de: " + arquivo + " (Erro: " + lastSystemError() + ")", logErro);
        return false;
    } catch (const Exception& error) {
        view.AdicionaLog("Excecao em BackupArquivo(" + arquivo + "): " + error.Message(), logErro);
        return false;
    }
}

bool InstalaArquivo(RunView& view, const QString& staged, const QString& destino, const QString& caminho) {
    QDir().mkpath(folderOf(destino));
    const QByteArray target = QFile::encodeName(destino);
    const QByteArray source = QFile::encodeName(staged);
    struct stat status {};
    if (::stat(target, &status) == 0)
        ::chmod(source, status.st_mode & ALLPERMS);
    else if (sameText(extensionOf(destino), ".exe") && ::stat(source, &status) == 0)
        // Whoever may read a new program may run it.
        ::chmod(source, (status.st_mode | (status.st_mode & 0444) >> 2) & ALLPERMS);

    for (int tried = 1; tried <= kTries; ++tried) {
        if (renameFile(staged, destino))
            return true;
        if (tried < kTries)
            sleepFor(kRetryPause);
    }
    QString aside;
    if (fileExists(destino)) {
        aside = destino + ".locked_" + timeOfDay();
        if (!renameFile(destino, aside)) {
            view.AdicionaLog("Falha ao renomear arquivo travado: " + caminho + " (Erro: " + lastSystemError() + ")",
                             logErro);
            aside.clear();
        }
    }
    if (renameFile(staged, destino))
        return true;
    const QString reason = lastSystemError();
    // The new file cannot be placed: the old one goes back, so that the program still runs.
    if (!aside.isEmpty())
        renameFile(aside, destino);
    view.AdicionaLog("Erro fatal ao mover/copiar staged file para destino: " + caminho + " (Erro: " + reason + ")",
                     logErro);
    return false;
}

void LimpaArquivosObsoletos() {
    const QString program = GetPastaApp();
    if (const QString update = programFile("Update"); folderExists(update))
        ApagaArquivosPorExtensao(update, ".sql");
    // Besides the files moved aside, a download that the process did not live to finish leaves its part behind.
    for (const QFileInfo& entry : QDir(program).entryInfoList({"*.locked_*", "*.part"}, QDir::Files | QDir::Hidden))
        QFile::remove(entry.filePath());
    for (const char* extension : {".elf", ".map", ".drc", ".log", ".dat"})
        ApagaArquivosPorExtensao(program, extension);
}

QString ApagaPasta(const QString& pasta) {
    if (faults::fails("remove")) {
        errno = EBUSY;
        return lastSystemError();
    }
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(pasta).toStdString()), error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

void FlushFileSystem(const QString& folder) {
    const FileDescriptor handle(::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle)
        ::syncfs(handle.get());
}

}  // namespace novaprox
