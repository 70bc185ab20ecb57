#pragma once

#include <unistd.h>

#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"

namespace novaprox {

/// The maker's central database, on a MariaDB of this test program's own. The data module always speaks to port
/// 3306, so the server gets a loopback address that no other test program uses.
class CentralDatabase {
public:
    static constexpr const char* kPassword = "central-secreta";

    static MariaDbServer& server() {
        static MariaDbServer instance(QString("127.3.%1.%2").arg((getpid() >> 8) & 0xFF).arg(qMax(1, getpid() & 0xFF)),
                                      3306);
        return instance;
    }

    CentralDatabase() {
        Connection& connection = database_.connection();
        connection.execute(
            "CREATE TABLE TCLIENTES_HISTORICO (HORARIO DATETIME, CLI_CNPJ VARCHAR(32), CLI_NOME VARCHAR(128), "
            "DESCRICAO VARCHAR(256), VERSAO VARCHAR(64), TERMINAL VARCHAR(64), IP VARCHAR(64))");
        connection.execute(
            "CREATE TABLE taceite_lgpd (HORARIO DATETIME, CNPJ_CPF VARCHAR(32), USUARIO VARCHAR(32), ACEITE CHAR(1))");
        connection.execute("CREATE TABLE ncm (CODIGO VARCHAR(8), DESCRICAO VARCHAR(100))");
        connection.execute("INSERT INTO ncm VALUES ('22021000', 'Aguas minerais')");
        connection.execute(QString("CREATE USER IF NOT EXISTS 'qbel'@'%' IDENTIFIED BY '%1'").arg(kPassword));
        connection.execute("GRANT ALL ON qbel_liberacoes.* TO 'qbel'@'%'");
    }

    /// Points the deployment settings of the program folder at this database.
    void configure(const ProgramFolder& folder) const {
        folder.set(deployment::ServidorCentral, server().host());
        folder.set(deployment::SenhaCentral, kPassword);
    }

    ResultSet historico() {
        return database_.connection().execute(
            "SELECT CLI_CNPJ, CLI_NOME, DESCRICAO, VERSAO, TERMINAL, IP, HORARIO FROM TCLIENTES_HISTORICO");
    }

    Connection& connection() { return database_.connection(); }

private:
    TestMariaDatabase database_{{}, server(), "qbel_liberacoes"};
};

}  // namespace novaprox
