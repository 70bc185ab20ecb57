#include "updater/run/VersionsList.h"

#include <QFile>

#include "core/Installation.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Files.h"
#include "platform/text/Strings.h"

namespace novaprox {
namespace {

constexpr qsizetype kShortestLine = 40;

/// A revision, a blank, a digest, a blank and a path that begins with "/".
bool hasLineShape(QStringView text) {
    return text.size() >= kShortestLine && text[4] == ' ' && text[37] == ' ' && text[38] == '/';
}

QString upperSlashed(const QString& caminho) {
    return QString(caminho).replace('\\', '/').toUpper();
}

bool inList(const QString& name, const QStringList& list) {
    return list.contains(name, Qt::CaseInsensitive);
}

}  // namespace

std::optional<VersionLine> VersionLine::parse(const QString& line) {
    QStringView text(line);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (!hasLineShape(text))
        return std::nullopt;
    VersionLine version{text.mid(0, 4).trimmed().toString(), text.mid(4, 33).trimmed().toString(),
                        text.mid(38).trimmed().toString()};
    if (version.caminho.size() < 2)
        return std::nullopt;
    return version;
}

bool CabecalhoValido(const QStringList& lista) {
    return !lista.isEmpty() && hasLineShape(lista.first().trimmed());
}

QStringList LeListaVersoes(const QString& arquivo) {
    if (!fileExists(arquivo))
        return {};
    return splitLines(QString::fromLatin1(readFile(arquivo)));
}

void GravaListaVersoes(const QString& arquivo, const QStringList& lista) {
    writeFileAtomically(arquivo, joinLines(lista).toLatin1());
}

LocalVersions::LocalVersions(const QStringList& lines) {
    index_.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString path = lines[i].mid(38).trimmed();
        if (const QString key = path.toCaseFolded(); !path.isEmpty() && !index_.contains(key))
            index_.insert(key, static_cast<int>(i));
    }
}

int LocalVersions::indexOf(const QString& caminho) const {
    return index_.value(caminho.toCaseFolded(), -1);
}

bool EhArquivoBinario(const QString& extensao) {
    static const QStringList plain{".sql", ".SQL", ".ini", ".INI", ".bmp", ".BMP", ".fr3", ".FR3",  ".wav",
                                   ".rav", ".xsd", ".XSD", ".CHM", ".chm", ".rar", ".RAR", ".base", ".BASE"};
    return !plain.contains(extensao, Qt::CaseSensitive);
}

bool ArquivoPermitidoServidor(const QString& caminho) {
    static const QStringList upperCaseKinds{".CHM", ".SQL", ".FR3", ".RAV", ".XSD", ".BAT", ".BMP", ".WAV", ".BASE"};
    const QString upper = upperSlashed(caminho);
    const QString extension = extensionOf(caminho);
    const QString bare = QString(caminho).remove('/');
    return upper.contains("/ATUALIZADORTABELAS/") ||
           (extension.toUpper() == ".INI" &&
            (caminho.toUpper().contains("ARQINI") || sameText(fileNameOf(caminho), "ACBrNFSeXServicos.ini"))) ||
           upperCaseKinds.contains(extension.toUpper()) || sameText(extension, ".DLL") || sameText(extension, ".BPL") ||
           inList(bare, GetListaArquivosSuporte()) || inList(bare, GetListaExecutaveisBase()) ||
           inList(bare, GetListaExecutaveis());
}

bool FiltraArquivo(const QString& caminho, TTipoTerminalAtualizacao servidor,
                   const std::function<std::optional<bool>(const QString& nome)>& scriptRegistrado) {
    const bool script = extensionOf(caminho).toUpper() == ".SQL";
    if (servidor == ttaTerminal)
        return !upperSlashed(caminho).contains("/ATUALIZADORTABELAS/") && !script &&
               !sameText(fileNameOf(caminho), "UpdateBD.exe");
    if (!script)
        return ArquivoPermitidoServidor(caminho);
    const std::optional<bool> registered = scriptRegistrado(fileNameOf(caminho).chopped(4));
    return !registered || !*registered;
}

QString DownloadEntry::relativePath() const {
    QString path = versao.caminho;
    while (path.startsWith('/') || path.startsWith('\\'))
        path.remove(0, 1);
    return path;
}

DownloadEntry EntradaDownload(const UpdateSettings& settings, const VersionLine& versao, const QString& linha,
                              int indice) {
    DownloadEntry entry{{}, versao.caminho, indice, linha.trimmed(), false, versao};
    const QString path = encodeUrlPath(versao.caminho);
    if (settings.Servidor == ttaTerminal) {
        entry.endereco =
            settings.ServidorAtualizacao.chopped(qMin<qsizetype>(1, settings.ServidorAtualizacao.size())) + path;
        return entry;
    }
    entry.endereco = settings.ServidorAtualizacao + GetPathSistema(settings.Versao) + path;
    if (EhArquivoBinario(extensionOf(versao.caminho))) {
        entry.endereco += ".zip";
        entry.caminho += ".zip";
        entry.compactado = true;
    }
    return entry;
}

}  // namespace novaprox
