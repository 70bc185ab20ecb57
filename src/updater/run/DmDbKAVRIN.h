#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/db/Connection.h"

namespace novaprox {

/// The updater's access to the maker's central MySQL database, whose host and password are deployment settings. An
/// unset host is never contacted. Every exchange has a time limit.
class TDmDbKAVRIN {
public:
    static const QString SqlSetHistorico;
    static const QString SqlSetAceiteLGPD;
    static const QString SqlGetScripts;
    static const QString SqlGetNCMs;
    static const QString SqlGetNBSs;

    TDmDbKAVRIN();
    ~TDmDbKAVRIN();
    TDmDbKAVRIN(const TDmDbKAVRIN&) = delete;
    TDmDbKAVRIN& operator=(const TDmDbKAVRIN&) = delete;

    /// Makes the global instance when there is none.
    static bool CreateDm();
    /// Destroys the global instance.
    static void FreeDm();

    ConnectionParameters parametros() const;

    /// Seconds that connecting, and then each read or write, may take: the run goes on after the history row.
    int limiteSegundos = 10;
    Connection ConServer;
    /// The rows of TSCRIPTS, after AtualizaScripts.
    ResultSet DSTGetScripts;

    /// True when the connection is open afterwards. A failure goes to the month's exception log and no further.
    bool ConectaServer();
    /// Closes the connection; always false.
    bool DesconectaServer();

    /// Writes one history row and closes the connection. The central database not answering writes nothing; a failed
    /// insert is shown to the user, and the caller waits until it is dismissed.
    void GravaHistorico(const QString& CNPJ, const QString& NOME, const QString& DESCRICAO, const QString& IP);
    /// Writes one consent record, in the same manner.
    void GravaAceiteLGPD(const QString& CNPJ_CPF, const QString& USUARIO, const QString& ACEITE);
    /// Reads TSCRIPTS again when connected.
    void AtualizaScripts();
    /// Every row of the reference table, or nothing when the central database does not answer. Keeps the connection
    /// open; raises what the query raises.
    std::optional<ResultSet> ObterNCM();
    std::optional<ResultSet> ObterNBS();

private:
    void executeAndReport(const QString& sql, const QVariantList& valores);
    std::optional<ResultSet> consulta(const QString& sql);
};

/// The one of the process; the run makes it and destroys it.
extern std::unique_ptr<TDmDbKAVRIN> DmDbKAVRIN;

}  // namespace novaprox
