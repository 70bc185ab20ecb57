#include "updater/run/ZipPlus.h"

#include <QFile>

#include "core/UserInterface.h"
#include "platform/Exception.h"
#include "platform/os/Files.h"
#include "platform/zip/ZipArchive.h"
#include "updater/run/RunView.h"

namespace novaprox {
namespace {

int percentOf(qint64 part, qint64 whole) {
    return whole > 0 ? static_cast<int>(part * 100 / whole) : 0;
}

/// Opens the progress window with both bars in percent, and closes it however the work ends.
struct ProgressWindow {
    explicit ProgressWindow(const QString& text) { userInterface().showProgress(text, 100, 100); }
    ~ProgressWindow() { userInterface().closeProgress(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
};

}  // namespace

bool TZipPlus::DesCompactar(const QString& pathZip, const QString& pathDestino, const QString& somente) {
    if (!ZipArchive::isArchive(pathZip))
        return false;
    TZipPlus state;
    try {
        const ProgressWindow window("Descompactando arquivos's...");
        const ZipArchive archive(pathZip);
        const auto wanted = [&](const ZipEntry& entry) {
            return somente.isEmpty() || entry.name.compare(somente, Qt::CaseInsensitive) == 0;
        };
        // The whole is the bytes to be unpacked, not the compressed archive's, so that the overall figure ends at 100.
        for (const ZipEntry& entry : archive.entries()) {
            if (!entry.isFolder && wanted(entry))
                state.BytesAProcessar += entry.size;
        }
        archive.extractTo(pathDestino, wanted, [&](const ZipEntry& entry, qint64 position) {
            state.Inicia(entry);
            state.AtualizaProgresso(entry.name, entry.size, position);
        });
        return true;
    } catch (const Exception& error) {
        userInterface().showException("Falha na descompactação do arquivo: " + pathZip + "!", error);
        return false;
    }
}

bool TZipPlus::Compactar(const QString& pathZip, const QStringList& listaArquivos) {
    TZipPlus state;
    try {
        const ProgressWindow window("Compactando arquivos's...");
        QFile::remove(pathZip);
        QStringList files;
        for (const QString& file : listaArquivos) {
            if (!fileExists(file))
                continue;
            userInterface().setProgressStatus("Verificando arquivo: " + file);
            state.BytesAProcessar += ObterTamanhoArquivo(file);
            files << file;
        }
        // The library packs the entries in order while it closes the archive.
        ZipArchive::create(pathZip, files, [&](const ZipEntry& entry, qint64 position) {
            if (state.Inicia(entry))
                userInterface().setProgressStatus("Adicionando arquivo: " + entry.name);
            state.AtualizaProgresso(entry.name, entry.size, position);
        });
        return true;
    } catch (const Exception& error) {
        userInterface().showException("Falha na compactação!", error);
        return false;
    }
}

bool TZipPlus::Compactar(const QString& pathZip, const QString& arquivo) {
    return Compactar(pathZip, QStringList{arquivo});
}

qint64 TZipPlus::ObterTamanhoArquivo(const QString& nomeArquivo) {
    QFile file(nomeArquivo);
    if (!file.open(QFile::ReadOnly))
        throw FileError(QString("Não foi possível abrir o arquivo \"%1\": %2").arg(nomeArquivo, file.errorString()));
    return file.size();
}

bool TZipPlus::Inicia(const ZipEntry& entry) {
    if (current_ == &entry)
        return false;
    if (current_ != nullptr)
        BytesProcessados += current_->size;
    current_ = &entry;
    lastEntryPercent_ = lastOverallPercent_ = -1;
    return true;
}

void TZipPlus::AtualizaProgresso(const QString& entryName, qint64 entrySize, qint64 position) const {
    // The window is on the main thread: tell it only when a figure that it shows has changed.
    const int entryPercent = qMin(percentOf(position, entrySize), 100);
    const int overallPercent = qMin(percentOf(position + BytesProcessados, BytesAProcessar), 100);
    if (entryPercent == lastEntryPercent_ && overallPercent == lastOverallPercent_)
        return;
    lastEntryPercent_ = entryPercent;
    lastOverallPercent_ = overallPercent;
    // The overall bar shows how far the whole is, the detail bar how far the entry.
    userInterface().setProgress(entryName, overallPercent, 100);
    userInterface().setProgressDetail(entryPercent, 100);
}

bool Descompacta(RunView& view, const QString& arquivo, const QString& destino, const QString& somente) {
    try {
        return TZipPlus::DesCompactar(arquivo, destino, somente);
    } catch (const std::exception& error) {
        view.AdicionaLog("Falha ao descompactar o arquivo " + arquivo + ".", logErro);
        view.AdicionaLog(messageOf(error), logErro);
        return false;
    }
}

}  // namespace novaprox
