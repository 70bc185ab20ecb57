#include "updater/run/ConfNovaprox.h"

#include <QFileInfo>

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Installation.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "updater/run/UpdateSettings.h"

namespace novaprox {
namespace {

constexpr const char* kIniSection = "NOVAPROX";

}  // namespace

TConfNovaprox TConfNovaprox::ConfNovaprox() {
    IniFile ini(programFile(kArquivo));
    if (!fileExists(ini.path())) {
        ini.writeString(kIniSection, "SERVIDOR", deployment::EnderecoAtualizacao.value());
        ini.writeInteger(kIniSection, "SERV_TERM", EhServidor());
        ini.writeInteger(kIniSection, "VERSAO", 0);
    }
    TConfNovaprox conf;
    conf.ServidorAtualizacao = ini.readString(kIniSection, "SERVIDOR");
    conf.Servidor = static_cast<TTipoTerminalAtualizacao>(ini.readInteger(kIniSection, "SERV_TERM", EhServidor()));
    conf.Versao = static_cast<TTipoVersaoApp>(ini.readInteger(kIniSection, "VERSAO", 0));
    conf.NomeArquivoVersao = NomeArquivoVersaoDe(conf.Versao);
    return conf;
}

QString TConfNovaprox::Caption(const QString& tituloApp, const QString& versaoPrograma) const {
    if (Servidor != ttaTerminal && Servidor != ttaServidor)
        return {};
    return QString("[ %1 | Ver. %2 - %3 ] %4")
        .arg(tituloApp, versaoPrograma, GetDescVersao(Versao),
             Servidor == ttaTerminal ? "Modo Terminal" : "Modo Servidor");
}

int EhServidor() {
    if (!VerificaArquivosSuporte(false))
        return 1;
    return IniFile(programFile("SERVIDOR.ini")).readInteger("CFG_TERM", "EHSERVIDOR", 1);
}

bool ModoInstaladorDisponivel(TTipoTerminalAtualizacao servidor) {
    return servidor == ttaServidor && !QFileInfo::exists(programFile("SERVIDOR.ini")) &&
           !QFileInfo::exists(programFile("Dados"));
}

}  // namespace novaprox
