/*
 * Answers which program is running and in which environment: names and folder come from the
 * executable's path, the environment from marker files. The constructor reads the markers once, so
 * a marker added later changes detectEnvironment() but not AmbienteStr().
 */
#include "core/USistemaInfo.h"

#include <QCoreApplication>

#include "core/Folders.h"
#include "platform/os/Files.h"
#include "platform/os/Program.h"

namespace novaprox {

std::unique_ptr<TSistemaInfo> SistemaInfo;

TSistemaInfo::TSistemaInfo() : ambiente_(detectEnvironment()) {}

QString TSistemaInfo::StrVersao() {
    return "2026.12.17 - A";
}

QString TSistemaInfo::ExeName() {
    return fileNameOf(programPath());
}

QString TSistemaInfo::NomeApp() {
    const QString name = ExeName();
    return name.chopped(extensionOf(name).size());
}

QString TSistemaInfo::ExePath() {
    return GetPastaApp();
}

TTipoAmbienteSistema TSistemaInfo::detectEnvironment() {
    // DEMO is looked for first, so it wins when both marker files exist.
    if (fileExists(programFile("DEMO")))
        return tambDemo;
    return fileExists(programFile("HOMOLOGA")) ? tambHomologacao : tambProducao;
}

QString TSistemaInfo::AmbienteStr() const {
    switch (ambiente_) {
        case tambHomologacao: return "HOMOLOGACAO";
        case tambDemo: return "DEMO";
        default: return "PRODUCAO";
    }
}

void TSistemaInfo::SetTituloApp(const QString& titulo) {
    tituloApp_ = titulo;
    // Before the application object exists, only this object keeps the title.
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationName(titulo);
}

}  // namespace novaprox
