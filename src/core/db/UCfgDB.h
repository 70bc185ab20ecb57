#pragma once

#include <QString>

namespace novaprox {

class Connection;
class IniFile;

enum TOrigemServidor : int { TOSPrimario, TOSSecundario };

/// The full path of SERVIDOR.ini.
QString serverIniPath();

/// Opens SERVIDOR.ini for writing. It holds a password, so when it does not exist yet it is
/// created readable by its owner and group only.
IniFile writableServerIni();

/// The settings of one logical database, as SERVIDOR.ini gives them.
class TCfgDB {
public:
    QString ProviderName;
    QString Server;
    /// Anything but a positive number means the driver's default port.
    QString Port;
    QString Database;
    QString Username;
    QString Password;
    int EhServidor = 0;
    /// The client library's file name, without folder.
    QString ClientDLL;

    /// These two give a blank database its default path and write that back to the file.
    bool CarregarConfigByINIRetaguarda(TOrigemServidor origemServidor = TOSPrimario);
    bool CarregarConfigByINICfgApp(TOrigemServidor origemServidor = TOSPrimario);

    bool CarregarConfigByIniGED(TOrigemServidor origemServidor = TOSPrimario);
    bool CarregarConfigByIniAuditoria(TOrigemServidor origemServidor = TOSPrimario);
    bool CarregarConfigByIniVidudIde(TOrigemServidor origemServidor = TOSPrimario);

    /// Closes the connection and gives it these settings and the standard options; a driver that
    /// it already names is kept. False when there is no connection.
    bool ConfiguraConexao(Connection* connection);
    /// Takes the settings from a connection's parameters.
    void CarregarConfigConexao(const Connection* connection);
    void SalvarClientDLL(const QString& fileName);
    bool EhValido() const;

private:
    struct LogicalDatabase;

    bool load(const LogicalDatabase& database, TOrigemServidor origemServidor);
    void AplicaPadroes();
};

}  // namespace novaprox
