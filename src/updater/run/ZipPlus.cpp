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

/// Closes the progress window however the work ends.
struct ProgressWindow {
    ProgressWindow(const QString& text, int total) { userInterface().showProgress(text, total); }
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
        const ProgressWindow window("Descompactando arquivos's...", 1);
        state.BytesAProcessar = ObterTamanhoArquivo(pathZip);
        const ZipArchive archive(pathZip);
        const auto wanted = [&](const ZipEntry& entry) {
            return somente.isEmpty() || entry.name.compare(somente, Qt::CaseInsensitive) == 0;
        };
        archive.extractTo(pathDestino, wanted, [&](const ZipEntry& entry, qint64 position) {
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
        const ProgressWindow window("Compactando arquivos's...", 1);
        QFile::remove(pathZip);
        QStringList files;
        for (const QString& file : listaArquivos) {
            if (!fileExists(file))
                continue;
            userInterface().setProgressStatus("Verificando arquivo: " + file);
            state.BytesAProcessar += ObterTamanhoArquivo(file);
            files << file;
        }
        // The library packs the entries in order while it closes the archive; a new name is the next entry.
        const ZipEntry* packing = nullptr;
        ZipArchive::create(pathZip, files, [&](const ZipEntry& entry, qint64 position) {
            if (packing == nullptr || packing->name != entry.name) {
                if (packing != nullptr)
                    state.BytesProcessados += packing->size;
                packing = &entry;
                userInterface().setProgressStatus("Adicionando arquivo: " + entry.name);
            }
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

void TZipPlus::AtualizaProgresso(const QString& entryName, qint64 entrySize, qint64 position) const {
    // The window is on the main thread: tell it only when a figure that it shows has changed.
    const int entryPercent = percentOf(position, entrySize);
    const int overallPercent = percentOf(position + BytesProcessados, BytesAProcessar);
    if (entryPercent == lastEntryPercent_ && overallPercent == lastOverallPercent_)
        return;
    lastEntryPercent_ = entryPercent;
    lastOverallPercent_ = overallPercent;
    userInterface().setProgress(entryName, qMin(entryPercent, 100), 100);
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
