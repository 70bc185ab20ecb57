#pragma once

#include <QString>

#include "core/UConst.h"

namespace novaprox {

/// The database steps of an update run: the installation database and the central history, as the run calls them.
/// Called on the run's thread only.
class RunDatabase {
public:
    virtual ~RunDatabase() = default;

    /// Creates the installation and the central data modules when they do not exist yet.
    virtual void CreateDm() = 0;
    /// Frees both data modules; the next CreateDm makes them afresh.
    virtual void FreeDm() = 0;

    /// Whether the installation database answers; `reabrir` closes and opens its connection first.
    virtual bool ValidaConexaoDB(TTipoAplicativo app, bool reabrir) = 0;
    /// The last connection failure's text, empty when there was none.
    virtual QString FErroConexao() = 0;
    /// Whether TVERSAO_DB holds the script of that name (without its extension).
    virtual bool VersaoDBRegistrada(const QString& versaoDb) = 0;
    /// Closes the installation database connection when it is open, before the database updaters run.
    virtual void FechaConexao() = 0;

    /// Installer mode: records the company typed in the installer dialog.
    virtual void GravaEmpresaInstalador() = 0;
    /// The last pass on a server: program versions, the central history row and the chat report. `falhas` holds the
    /// relative path of every staged file that failed, each followed by ", ".
    virtual void RegistraVersoesERelatorio(const QString& falhas) = 0;
};

}  // namespace novaprox
