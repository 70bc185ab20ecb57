#include "core/db/UCfgDB.h"

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/db/ConnectionSetup.h"
#include "platform/db/Connection.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"

namespace novaprox {

/// Where a logical database keeps its path, and what a loader does when that is blank.
struct TCfgDB::LogicalDatabase {
    const char* section;
    /// Below the program folder; empty when a blank path stays blank.
    const char* defaultPath;
    const char* defaultProvider;
};

namespace {

constexpr const char* kSgbd = "SGBD";

QString defaultPassword() {
    return deployment::SenhaPadraoSGBD.value();
}

/// Only a positive number names a port; anything else leaves the driver's own.
QString validPort(const QString& port) {
    const std::optional<int> number = parseInt(port.trimmed());
    return number && *number > 0 ? QString::number(*number) : QString();
}

}  // namespace

QString serverIniPath() {
    return programFile("SERVIDOR.ini");
}

IniFile writableServerIni() {
    return IniFile(serverIniPath(), IniFile::Access::OwnerAndGroup);
}

bool TCfgDB::CarregarConfigByINIRetaguarda(TOrigemServidor origemServidor) {
    return load({"RETAGUARDA", "DADOS/DADOS.FDB", "FB"}, origemServidor);
}

bool TCfgDB::CarregarConfigByINICfgApp(TOrigemServidor origemServidor) {
    return load({"CFG_APP", "DADOS/cfg.fdb", "SQLite"}, origemServidor);
}

bool TCfgDB::CarregarConfigByIniGED(TOrigemServidor origemServidor) {
    return load({"GED", "", "FB"}, origemServidor);
}

bool TCfgDB::CarregarConfigByIniAuditoria(TOrigemServidor origemServidor) {
    return load({"AUDITORIA", "", "FB"}, origemServidor);
}

bool TCfgDB::CarregarConfigByIniVidudIde(TOrigemServidor origemServidor) {
    return load({"VIDUD_IDE", "", "FB"}, origemServidor);
}

bool TCfgDB::load(const LogicalDatabase& database, TOrigemServidor origemServidor) {
    const IniFile ini(serverIniPath());
    Database = ini.readString(database.section, "BANCO");
    if (isBlank(Database) && *database.defaultPath) {
        // An existing file in another letter case is the one meant.
        Database = programFile(database.defaultPath);
        writableServerIni().writeString(database.section, "BANCO", Database);
    }
    Username = ini.readString(kSgbd, "USER", "SYSDBA");
    Password = ini.readString(kSgbd, "PWD", defaultPassword());
    EhServidor = ini.readInteger("CFG_TERM", "EHSERVIDOR", 0);
    const bool primario = origemServidor != TOSSecundario;
    Server = ini.readString(kSgbd, primario ? "SERVIDOR" : "SERVIDOR_SEC", "localhost");
    Port = ini.readString(kSgbd, primario ? "PORTA" : "PORTA_SEC", "3050");
    ProviderName = ini.readString(kSgbd, "PROVIDER", database.defaultProvider);
    ClientDLL = ini.readString(kSgbd, "CLIENT_DLL", "fbclient.dll");
    AplicaPadroes();
    return true;
}

void TCfgDB::AplicaPadroes() {
    const auto fill = [](QString& field, const QString& value) {
        if (isBlank(field))
            field = value;
    };
    fill(ProviderName, "FB");
    fill(Server, "localhost");
    fill(Username, "SYSDBA");
    fill(Password, defaultPassword());
}

bool TCfgDB::ConfiguraConexao(Connection* connection) {
    AplicaPadroes();
    if (!connection)
        return false;
    connection->close();
    if (const QString driver = connection->parameters.value("DriverID"); !isBlank(driver))
        ProviderName = driver;

    ConnectionParameters& parameters = connection->parameters;
    parameters.clear();
    parameters.set("DriverID", ProviderName);
    const QString provider = ProviderName.trimmed().toUpper();
    if (provider == "FB" || provider == "PG" || provider == "MYSQL") {
        parameters.set("Server", Server);
        parameters.set("Port", validPort(Port));
        parameters.set("Database", Database);
        parameters.set("User_Name", Username);
        parameters.set("Password", Password);
        if (provider == "FB") {
            parameters.set("SQLDialect", "3");
            if (!isBlank(ClientDLL))
                parameters.set("VendorLib", programFile(ClientDLL));
            parameters.set("CharacterSet", "NONE");
        }
    } else if (provider == "SQLITE") {
        parameters.set("Database", Database);
    } else {
        throw Exception(QString("Provider \"%1\" não suportado.").arg(ProviderName));
    }
    parameters.set("MonitorBy", "Remote");
    return ConfiguraOpcoesConexao(connection);
}

void TCfgDB::CarregarConfigConexao(const Connection* connection) {
    if (!connection)
        return;
    const ConnectionParameters& parameters = connection->parameters;
    ProviderName = parameters.value("DriverID");
    Server = parameters.value("Server");
    Port = parameters.value("Port");
    Database = parameters.value("Database");
    Username = parameters.value("User_Name");
    Password = parameters.value("Password");
    ClientDLL = fileNameOf(parameters.value("VendorLib"));
}

void TCfgDB::SalvarClientDLL(const QString& fileName) {
    ClientDLL = fileName;
    writableServerIni().writeString(kSgbd, "CLIENT_DLL", fileName);
}

bool TCfgDB::EhValido() const {
    return !isBlank(ProviderName) && !isBlank(Database);
}

}  // namespace novaprox
