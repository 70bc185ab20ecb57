// The versions list from the update server, taken line by line as an update run takes it. Whatever a line says, the
// file that it names must stay inside the program folder.

#include <QDir>

#include "FuzzSupport.h"
#include "platform/os/ConfinedFolder.h"
#include "platform/text/Strings.h"
#include "updater/run/VersionsList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    static const QString program = [] {
        const QString folder = fuzz::scratchFolder() + "/program";
        QDir().mkpath(folder + "/Sistema");
        return folder;
    }();
    const QStringList lines = splitLines(QString::fromLatin1(fuzz::bytesOf(data, size)));
    std::ignore = CabecalhoValido(lines);
    const LocalVersions local(lines);
    ConfinedFolder folder(program);
    UpdateSettings settings;
    settings.ServidorAtualizacao = "https://atualizacao.example/";
    const auto unknownScript = [](const QString&) -> std::optional<bool> { return false; };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<VersionLine> version = VersionLine::parse(lines[i]);
        if (!version)
            continue;
        if (const std::optional<QString> inPlace = folder.locate(version->caminho.mid(1)))
            if (!inPlace->startsWith(program + "/"))
                abort();
        // The list indexes each of its own lines under the path that the line gives.
        const int known = local.indexOf(version->caminho);
        if (known < 0 || known > i)
            abort();
        for (const TTipoTerminalAtualizacao mode : {ttaServidor, ttaTerminal}) {
            settings.Servidor = mode;
            std::ignore = FiltraArquivo(version->caminho, mode, unknownScript);
            std::ignore = EntradaDownload(settings, *version, lines[i], static_cast<int>(i)).relativePath();
        }
    }
    return 0;
}
