#include "core/SystemRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <climits>

#include "core/Folders.h"
#include "core/UserInterface.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "platform/os/Machine.h"
#include "platform/os/NoCounterpart.h"
#include "platform/os/PathResolver.h"
#include "platform/os/PeVersion.h"
#include "platform/os/Processes.h"
#include "platform/os/Program.h"
#include "platform/text/IniFile.h"
#include "platform/text/Strings.h"

namespace novaprox {
namespace {

void listInto(QStringList& files, const QString& folder, const QStringList& patterns) {
    const auto kinds = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(patterns, kinds, QDir::Name)) {
        if (entry.isDir())
            listInto(files, entry.filePath(), patterns);
        else
            files << entry.filePath();
    }
}

int clampedToInt(qint64 value) {
    return static_cast<int>(qMin<qint64>(value, INT_MAX));
}

}  // namespace

QString MD5Texto(const QString& texto) {
    QByteArray ascii;
    for (const QChar character : texto)
        ascii += character.unicode() > 127 ? '?' : character.toLatin1();
    return Digest::ofBytes(Digest::Algorithm::Md5, ascii);
}

QString MD5Arquivo(const QString& arquivo) {
    return Digest::ofFile(Digest::Algorithm::Md5, arquivo);
}

QString MD5Executavel() {
    return MD5Arquivo(programPath());
}

void BeepAlerta() {
    userInterface().beep(UserInterface::Sound::Alert);
}

void BeepErro() {
    userInterface().beep(UserInterface::Sound::Error);
}

void BeepPadrao() {
    userInterface().beep(UserInterface::Sound::Default);
}

void BeepPergunta() {
    userInterface().beep(UserInterface::Sound::Question);
}

bool BloqueiaTecladoMouse(bool bloquear) {
    return isDebuggerAttached() ? bloquear : no_counterpart::blockInput(bloquear);
}

void LimpaCacheInternet() {
    no_counterpart::clearWebCache();
}

void LiberaMemoria() {
    trimMemory();
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && application->thread() == QThread::currentThread())
        QCoreApplication::processEvents();
}

QString GetUsuarioWindows() {
    return userName();
}

QString GetNomeComputador() {
    return hostName().left(15).toUpper();
}

QString GetNomeAplicativo() {
    QString name = fileNameOf(programPath()).trimmed();
    return name.remove(extensionOf(name)).toUpper();
}

QString GetIPLocal() {
    return localAddress();
}

QString GetVersaoWindows() {
    return operatingSystemName();
}

QVariant GetInfoDisco(int info) {
    constexpr int kSectorSize = 512;
    const Volume volume = volumeOf(GetPastaApp());
    switch (info) {
        case 0: return clampedToInt(volume.blockSize / kSectorSize);
        case 1: return volume.blockSize > 0 ? kSectorSize : 0;
        case 2: return clampedToInt(volume.freeBlocks);
        case 3: return clampedToInt(volume.totalBlocks);
        case 4: return volume.freeBlocks * volume.blockSize;
        case 5: return volume.totalBlocks * volume.blockSize;
        case 6: return volume.label;
        case 7: return QString::asprintf("%08X", volume.serialNumber);
        default: return {};
    }
}

QString LeValorIni(const QString& secao, const QString& chave, const QString& arquivo) {
    return IniFile(resolvePath(arquivo)).readString(secao, chave);
}

QString GetVersaoArquivo(const QString& arquivo) {
    QFile file(arquivo);
    const uchar* image = fileExists(arquivo) && file.open(QFile::ReadOnly) ? file.map(0, file.size()) : nullptr;
    const auto version = image ? readPeFileVersion({image, file.size()}) : std::nullopt;
    if (!version)
        return {};
    const auto [major, minor, release, build] = *version;
    return QString::asprintf("%d.%d.%d.%d", major, minor, release, build);
}

double GetTamanhoArquivoKB(const QString& arquivo) {
    // As in a listing, a hidden file counts as missing.
    const QFileInfo file(arquivo);
    return file.isFile() && !file.isHidden() ? static_cast<double>(file.size()) / 1024 : -1;
}

QStringList ListaArquivos(const QString& pasta, const QString& extensao) {
    QStringList files;
    // An empty name would be the working folder.
    if (!pasta.isEmpty())
        listInto(files, pasta, {extensao == "*" ? "*" : "*." + extensao});
    return files;
}

void ApagaArquivosPorExtensao(const QString& pasta, const QString& extensao) {
    for (const QString& file : ListaArquivos(pasta, "*")) {
        if (extensao.isEmpty() || sameText(extensionOf(file).trimmed(), extensao.trimmed()))
            QFile::remove(file);
    }
}

bool FinalizaProcesso(const QString& nomeExe) {
    bool ended = false;
    for (const RunningProcess& process : runningProcesses()) {
        const bool matches = sameText(fileNameOf(process.executable), nomeExe) || sameText(process.executable, nomeExe);
        if (matches && process.id != QCoreApplication::applicationPid())
            ended = killProcess(process.id);
    }
    return ended;
}

bool ExecutaEAguarda(const QString& arquivo, const QStringList& parametros) {
    return runProgram(arquivo, parametros, folderOf(arquivo)).has_value();
}

}  // namespace novaprox
