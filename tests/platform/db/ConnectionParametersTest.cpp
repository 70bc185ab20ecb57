/*
 * Checks the list of parameters that a connection is built from, then the errors that connections
 * and statements give when they cannot work. No server is needed, since the cases use SQLite in
 * memory or fail before they reach a database.
 */
#include "platform/db/Connection.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Statement.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(ConnectionParameters, KeepsOrderIgnoresCaseAndDropsEmptyValues) {
    ConnectionParameters parameters{{"DriverID", "FB"}, {"Server", "host"}, {"Password", "x"}};
    // Replaces the value where it stands and keeps the first spelling, Server. Setting Password to
    // an empty text below removes its line.
    parameters.set("server", "other");
    parameters.set("Port", "3050");
    parameters.set("Password", "");
    EXPECT_EQ(parameters.lines(), (QStringList{"DriverID=FB", "Server=other", "Port=3050"}));
    EXPECT_EQ(parameters.value("SERVER"), "other");
    EXPECT_EQ(parameters.value("Database"), "");
    parameters.set("CreateDatabase", "yes");
    parameters.set("SharedCache", "True");
    // Unlike yes and True, the text 1 does not switch a parameter on.
    parameters.set("Pooled", "1");
    EXPECT_TRUE(parameters.isOn("CreateDatabase"));
    EXPECT_TRUE(parameters.isOn("SharedCache"));
    EXPECT_FALSE(parameters.isOn("Pooled"));
}

TEST(Connection, RefusesUnknownDriversAndClosedConnectionsClearly) {
    Connection unknown({{"DriverID", "DBF"}});
    EXPECT_THAT(errorOf([&] { unknown.open(); }), HasText("Unknown database driver \"DBF\""));

    Connection closed({{"DriverID", "SQLite"}, {"Database", ":memory:"}});
    // With automatic connection off, execute must refuse instead of opening the connection itself.
    closed.options.autoConnect = false;
    EXPECT_THAT(errorOf([&] { closed.execute("SELECT 1"); }), HasText("closed"));

    // Declared outside the block so that it outlives its connection; using it afterwards must
    // raise an error, not reach into a destroyed object.
    std::unique_ptr<Statement> statement;
    bool notified = false;
    {
        Connection memory({{"DriverID", "SQLite"}, {"Database", ":memory:"}});
        memory.addDestructionObserver(&notified, [&] { notified = true; });
        statement = memory.prepare("SELECT 1");
        EXPECT_EQ(statement->execute().scalar(), QVariant(1));
    }
    EXPECT_TRUE(notified);
    EXPECT_THAT(errorOf([&] { statement->execute(); }), HasText("no longer exists"));
}

}  // namespace
}  // namespace novaprox
