/*
 * Checks the data module that writes to the central database, using a MariaDB server on a loopback
 * address of its own. The fixture points the settings at that server before a test calls the
 * module; tests of failures then change the host or drop a table. Trouble in connecting goes to
 * the exception log, while a failed statement is shown to the user. Writing history closes the
 * connection again, whereas a lookup leaves it open.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistemaInfo.h"
#include "support/TestSistema.h"
#include "support/Testing.h"
#include "updater/run/DmCentralDatabase.h"
#include "updater/run/DmDbKAVRIN.h"

namespace novaprox {
namespace {

using testing::IsEmpty;
using testing::Not;

struct CentralFixture : testing::Test {
    TestSistema sistema;
    CentralDatabase central;
    TDmDbKAVRIN dm;

    CentralFixture() {
        // Has to come before the first call on dm, which takes the server and the password from
        // these settings.
        central.configure(sistema.folder);
        // The terminal is no argument of GravaHistorico; it is taken from here and ends up in the
        // TERMINAL column.
        Sistema->NomeTerminal = "CAIXA01";
    }

    QString exceptionLog() const { return sistema.folder.log(GetNomeLogExcecao()); }
};

TEST_F(CentralFixture, WritesOneHistoryRowPerCallAndClosesTheConnection) {
    dm.GravaHistorico("12.345.678/0001-95", "Mercado Exemplo", "Atualizacao de Sistema.", "200.1.2.3");
    EXPECT_FALSE(dm.ConServer.isConnected());
    // Same company and same description again: both rows must be kept, as repeated updates are
    // separate events.
    dm.GravaHistorico("12.345.678/0001-95", "Mercado Exemplo", "Atualizacao de Sistema.", "0.0.0.0");

    const ResultSet rows = central.historico();
    ASSERT_EQ(rows.rows.size(), 2u) << "no key on the updater's side";
    const Row& row = rows.rows[0];
    EXPECT_EQ(row[0].toString(), "12.345.678/0001-95");
    EXPECT_EQ(row[1].toString(), "Mercado Exemplo");
    EXPECT_EQ(row[2].toString(), "Atualizacao de Sistema.");
    // The version is also filled in by the module and not by the caller.
    EXPECT_EQ(row[3].toString(), TSistemaInfo::StrVersao());
    EXPECT_EQ(row[4].toString(), "CAIXA01");
    EXPECT_EQ(row[5].toString(), "200.1.2.3");
    EXPECT_FALSE(row[6].isNull()) << "the server's time";
    // The parameters can still be read after the connection has been closed.
    EXPECT_EQ(dm.parametros().value("User_Name"), "qbel");
    EXPECT_EQ(dm.parametros().value("Database"), "qbel_liberacoes");
    EXPECT_EQ(dm.parametros().value("Port"), "3306");
    EXPECT_THAT(sistema.ui.shown(), IsEmpty());
}

TEST_F(CentralFixture, AHostThatDoesNotAnswerCostsOnlyAnExceptionLogLine) {
    // A name that cannot be resolved, no name, and a loopback address where the central server is
    // not: its own address has a second number of 3 or more.
    for (const QString host : {"nao-existe.invalid", "", "127.0.0.1"}) {
        sistema.folder.set(deployment::ServidorCentral, host);
        // The log is removed for each host, so that exactly one line can be expected every time.
        QFile::remove(GetPastaLog() + GetNomeLogExcecao());
        dm.GravaHistorico("1", "Loja", "Atualizacao de Sistema.", "0.0.0.0");
        EXPECT_FALSE(dm.ConServer.isConnected());
        EXPECT_EQ(exceptionLog().count('\n'), 1) << host << exceptionLog();
        EXPECT_THAT(exceptionLog(), Not(HasText(CentralDatabase::kPassword)));
        if (host.isEmpty()) {
            EXPECT_THAT(exceptionLog(), HasText("ServidorCentral")) << "an unset host is named as unset";
        }
    }
    // None of the three hosts may have led to the real server by way of older settings.
    EXPECT_EQ(central.historico().rows.size(), 0u);
    EXPECT_THAT(sistema.ui.shown(), IsEmpty());
    // No value means that the lookup could not be made, which an empty set of rows would not tell.
    EXPECT_EQ(dm.ObterNCM(), std::nullopt);
}

/// Takes connections on port 3306 of a loopback address of its own, and never says a word.
class SilentServer {
public:
    SilentServer() : host_(CentralDatabase::freeLoopbackAddress()) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(3306);
        ::inet_pton(AF_INET, host_.toLatin1().constData(), &address.sin_addr);
        // The probe that found the address has already let go of the port, so another process
        // could hold it by now; hence the check. Listening is enough: the system completes
        // connections by itself without accept, and the client then waits for a greeting that does
        // not come.
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket_, 8) != 0)
            throw std::runtime_error("cannot listen on " + host_.toStdString());
    }
    ~SilentServer() { ::close(socket_); }

    const QString& host() const { return host_; }

private:
    QString host_;
    int socket_ = -1;
};

TEST_F(CentralFixture, AServerThatNeverAnswersIsGivenUpInTime) {
    SilentServer silent;
    sistema.folder.set(deployment::ServidorCentral, silent.host());
    // One second is the module's own limit; the bound of 5000 ms below leaves room for a slow
    // machine but still catches a wait without end.
    dm.limiteSegundos = 1;
    QElapsedTimer timer;
    timer.start();
    dm.GravaHistorico("1", "Loja", "Atualizacao de Sistema.", "0.0.0.0");
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(dm.ConServer.isConnected());
    EXPECT_EQ(exceptionLog().count('\n'), 1) << exceptionLog();
    EXPECT_THAT(sistema.ui.shown(), IsEmpty());
}

TEST_F(CentralFixture, AFailedInsertIsShownAndTheConnectionStillCloses) {
    // The connection itself still works, so only the insert can fail.
    central.connection().execute("DROP TABLE TCLIENTES_HISTORICO");
    dm.GravaHistorico("1", "Loja", "Atualizacao de Sistema.", "0.0.0.0");
    // Unlike a host that does not answer, this failure reaches the user, with the table's name in
    // the message.
    ASSERT_EQ(sistema.ui.shown().size(), 1);
    EXPECT_THAT(sistema.ui.shown()[0], HasText("error: "));
    EXPECT_THAT(sistema.ui.shown()[0], HasText("TCLIENTES_HISTORICO"));
    EXPECT_FALSE(dm.ConServer.isConnected());
}

TEST_F(CentralFixture, TheOperationsThatTheUpdaterDoesNotCallWorkToo) {
    dm.GravaAceiteLGPD("123.456.789-09", "MARIA", "S");
    EXPECT_EQ(central.connection().execute("SELECT ACEITE FROM taceite_lgpd").scalar().toString(), "S");
    // The row comes from the set-up of the central database, so a set value with one row proves a
    // real query.
    const std::optional<ResultSet> ncm = dm.ObterNCM();
    ASSERT_TRUE(ncm);
    ASSERT_EQ(ncm->rows.size(), 1u);
    EXPECT_EQ(ncm->rows[0][0].toString(), "22021000");
    EXPECT_TRUE(dm.ConServer.isConnected()) << "a lookup keeps the connection";
    // The result is false although the connection does close, so it is no sign of failure here.
    EXPECT_FALSE(dm.DesconectaServer());
    EXPECT_FALSE(dm.ConServer.isConnected());
}

}  // namespace
}  // namespace novaprox
