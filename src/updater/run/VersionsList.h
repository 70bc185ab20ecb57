#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "updater/run/UpdateSettings.h"

namespace novaprox {

/// One line of a versions list: a 4-character revision, a blank, 32 hexadecimal digits, a blank and a path.
struct VersionLine {
    QString revisao;
    QString md5;
    /// As listed: "/" and then the folders and the name separated by "\".
    QString caminho;

    /// The fields by position, trimmed; nothing for a line too short to hold a path.
    static std::optional<VersionLine> parse(const QString& line);
};

/// The header test: whether the first line of a list looks like a versions line.
bool CabecalhoValido(const QStringList& lista);

/// Reads a list file, LF or CR LF; an absent file gives an empty list.
QStringList LeListaVersoes(const QString& arquivo);
/// Writes a list, CR LF after each line, flushed and then renamed over the old file. Raises FileError.
void GravaListaVersoes(const QString& arquivo, const QStringList& lista);

/// A local list indexed by path, letter case aside: the first line of each path counts.
class LocalVersions {
public:
    explicit LocalVersions(const QStringList& lines);
    /// The index of the path's first line; -1 when none.
    int indexOf(const QString& caminho) const;

private:
    QHash<QString, int> index_;
};

/// True when a file with this extension (with its full stop) is stored compressed on the maker's server.
/// Letter case counts.
bool EhArquivoBinario(const QString& extensao);
/// The server's whitelist of paths.
bool ArquivoPermitidoServidor(const QString& caminho);

/// The per-mode filter. On a server a script is taken only when the database does not know it: `scriptRegistrado`
/// answers that, or nothing when the database does not answer.
bool FiltraArquivo(const QString& caminho, TTipoTerminalAtualizacao servidor,
                   const std::function<std::optional<bool>(const QString& nome)>& scriptRegistrado);

/// A file selected for download: its address, the path that it travels under (the listed one, with ".zip" added when
/// it travels compressed), its index in the local list (-1 when new) and its whole versions line.
struct DownloadEntry {
    QString endereco;
    QString caminho;
    int indice = -1;
    QString linha;
    /// ".zip" was added for transport, so the download is an archive that holds the file.
    bool compactado = false;
    VersionLine versao;
    /// The full path of the file in the program folder.
    QString destino;

    /// The listed path without its leading separators; "\" stays between its folders.
    QString relativePath() const;
};

/// The entry for a listed file, with its address by mode and channel.
DownloadEntry EntradaDownload(const UpdateSettings& settings, const VersionLine& versao, const QString& linha,
                              int indice);

}  // namespace novaprox
