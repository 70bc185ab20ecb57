#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "core/UConst.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// A company of the installation's group.
struct TEmpresaGrupo {
    QString CNPJ;
    QString NOME_RAZAO;
};

/// The updater's access to the installation's Firebird database, configured from SERVIDOR.ini each time it connects.
/// It is used by one thread at a time.
class TDmDbSistema {
public:
    static const QString SqlSetVersaoApp;
    static const QString SqlSetEmpresa;
    static const QString SqlGetEmpresa;
    static const QString SqlVersaoDB;

    TDmDbSistema();
    ~TDmDbSistema();
    TDmDbSistema(const TDmDbSistema&) = delete;
    TDmDbSistema& operator=(const TDmDbSistema&) = delete;

    /// Makes the global instance when there is none.
    static bool CreateDm();
    /// Destroys the global instance.
    static void FreeDm();

    Connection Conexao;
    /// Why the last attempt to connect failed; empty after one that succeeded, and while none has failed.
    QString FErroConexao;

    /// True when the connection is open afterwards. Without `ReOpen` an open connection is kept, and an earlier
    /// failure is answered at once, without a new attempt. False without an attempt when a support file is missing.
    bool ValidaConexaoDB(TTipoAplicativo tipoApp, bool ReOpen);

    /// Records the version of one program, in place of its earlier record.
    void DSTSetVersaoApp(const QString& VERSAO_APP, DateTime DT_HR_ATUALIZACAO, const QString& APLICATIVO);
    /// Writes a company of the group, in place of the one with that id.
    void DSTSetEmpresa(int ID, const QString& NOME_RAZAO, const QString& CNPJ);
    /// The companies of the group, in the database's order; the first is the installation's own.
    std::vector<TEmpresaGrupo> DSTGetEmpresa();
    /// Whether the database has applied the script version, the name of a script without ".sql".
    bool QryVersaoDB(const QString& PE_VERSAO);

private:
    std::unique_ptr<Statement> databaseVersion_;
};

/// The one of the process; the run makes it and destroys it.
extern std::unique_ptr<TDmDbSistema> DmDbSistema;

}  // namespace novaprox
