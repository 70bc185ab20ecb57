#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"

namespace novaprox {

/// The maker's central database, on a MariaDB of this test program's own. The data module always speaks to port
/// 3306, so the server gets a loopback address that no other test program uses.
class CentralDatabase {
public:
    static constexpr const char* kPassword = "central-secreta";

    static MariaDbServer& server() {
        static MariaDbServer instance(freeLoopbackAddress(), 3306);
        return instance;
    }

    /// A loopback address, picked at random (process numbers repeat across namespaces), whose port 3306 is free.
    static QString freeLoopbackAddress() {
        std::random_device random;
        for (;;) {
            const QString address =
                QString("127.%1.%2.%3").arg(3 + random() % 250).arg(random() % 256).arg(1 + random() % 254);
            const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in socketAddress{};
            socketAddress.sin_family = AF_INET;
            socketAddress.sin_port = htons(3306);
            ::inet_pton(AF_INET, address.toLatin1().constData(), &socketAddress.sin_addr);
            const bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) == 0;
            ::close(probe);
            if (free)
                return address;
        }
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
