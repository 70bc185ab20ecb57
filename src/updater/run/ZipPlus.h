#pragma once

#include <QString>
#include <QStringList>

namespace novaprox {

class RunView;
struct ZipEntry;

/// Packing and unpacking with the progress window.
class TZipPlus {
public:
    /// Unpacks the entries below `pathDestino`, keeping their folders; only the entry named `somente` when it is given.
    /// An archive with an entry that would leave the folder is refused whole. False, without a message, for a file
    /// that is no archive; false after showing the error for any other failure.
    static bool DesCompactar(const QString& pathZip, const QString& pathDestino, const QString& somente = {});
    /// Packs the files of the list that exist, under their bare names, into a new archive. False after showing the
    /// error.
    static bool Compactar(const QString& pathZip, const QStringList& listaArquivos);
    static bool Compactar(const QString& pathZip, const QString& arquivo);

    /// Size in bytes of a file; raises FileError when it cannot be opened.
    static qint64 ObterTamanhoArquivo(const QString& nomeArquivo);

private:
    /// Counts the entry before as done when `entry` is the next one; true then.
    bool Inicia(const ZipEntry& entry);
    void AtualizaProgresso(const QString& entryName, qint64 entrySize, qint64 position) const;

    /// The bytes of the entries to pack or to unpack, and of those done.
    qint64 BytesAProcessar = 0;
    qint64 BytesProcessados = 0;
    const ZipEntry* current_ = nullptr;
    mutable int lastEntryPercent_ = -1;
    mutable int lastOverallPercent_ = -1;
};

/// Unpacks a downloaded archive into a folder and logs an escaping failure. Gives DesCompactar's answer.
bool Descompacta(RunView& view, const QString& arquivo, const QString& destino, const QString& somente = {});

}  // namespace novaprox
