#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "core/UConst.h"
#include "updater/run/Report.h"

namespace novaprox {

class ILogAtualizacao;
class TDmDbKAVRIN;
class TDmDbSistema;
struct TEmpresaGrupo;

/// What the end of a server's run needs to record the installed versions and report the run.
struct TRegistroVersao {
    TDmDbSistema& dbSistema;
    TDmDbKAVRIN& dbCentral;
    ILogAtualizacao& log;
    /// Shows the database's status in the window.
    std::function<void(const QString&)> SafeSetStatusBD;
    TOrigemRelatorio origem;
    TTipoAplicativo app = SisRetaguarda;
};

/// Records the version of every family program in the program folder, writes the central history row and posts the
/// report; when the installation database does not answer, posts the failure report alone. `falhas` are the paths
/// that failed in the last pass, each followed by ", ". Raises what writing a version raises.
void RegistraVersoesERelata(const TRegistroVersao& registro, const QString& falhas);

/// The punctuated tax numbers of the companies after the first, up to the fifth, and a count of the rest.
QString FormataOutrasEmpresas(const std::vector<TEmpresaGrupo>& empresas);
/// The report's warning about the files that failed; empty when none did.
QString FormataAvisos(const QString& falhas);

}  // namespace novaprox
