#include <QCoreApplication>
#include <QThread>

#include "platform/db/EventAlerter.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A connection whose recovery events are written down, as the connection log does.
struct RecordedConnection {
    explicit RecordedConnection(Connection& watched, int attempts = 3) : connection(watched) {
        connection.options.autoReconnect = true;
        connection.onRecover = [this, attempts](const DatabaseError& error, RecoveryAction& action) {
            action = ++attempt <= attempts ? RecoveryAction::Retry : RecoveryAction::Fail;
            log << QString("recover %1: %2").arg(attempt).arg(error.kind() == DatabaseError::Kind::ConnectionLost);
        };
        connection.onRestored = [this] {
            attempt = 0;
            log << "restored";
        };
        connection.onLost = [this] { log << "lost"; };
    }

    Connection& connection;
    int attempt = 0;
    QStringList log;
};

TEST(Recovery, ReplacesTheLinkWhenTheServerIsKilledAndRestarted) {
    FirebirdServer server;
    TestDatabase database({"samples"}, server);
    RecordedConnection recorded(database.connection());
    const std::unique_ptr<Statement> insert = database.connection().prepare("INSERT INTO TAMOSTRA (ID) VALUES (:ID)");
    insert->execute({1});

    server.kill();
    server.start();
    insert->execute({2});
    EXPECT_EQ(recorded.log, (QStringList{"recover 1: 1", "restored"}));
    EXPECT_EQ(database.scalar("SELECT LIST(ID) FROM TAMOSTRA"), QVariant("1,2"));

    // A server that stays away: three attempts, then the operation fails.
    recorded.log.clear();
    server.kill();
    EXPECT_THAT(errorOf([&] { database.connection().ping(); }), HasText("Unable to complete network request"));
    EXPECT_EQ(recorded.log, (QStringList{"recover 1: 1", "recover 2: 0", "recover 3: 0", "recover 4: 0", "lost"}));
    EXPECT_FALSE(database.connection().isConnected());

    server.start();
    recorded.attempt = 0;
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(2))) << "it opens again on demand";
}

TEST(Recovery, FailsATransactionWhoseLinkBrokeAndRunsNothingOutsideIt) {
    FirebirdServer server;
    TestDatabase database({"samples"}, server);
    Connection& connection = database.connection();
    RecordedConnection recorded(connection);

    connection.startTransaction();
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (1)");
    server.kill();
    server.start();

    const QString first = errorOf([&] { database.execute("INSERT INTO TAMOSTRA (ID) VALUES (2)"); });
    EXPECT_THAT(first, testing::Not(HasText("nothing raised")));
    EXPECT_EQ(recorded.log, QStringList{"lost"}) << "no attempt to run the statement again";
    EXPECT_TRUE(connection.inTransaction());
    EXPECT_THAT(errorOf([&] { database.execute("INSERT INTO TAMOSTRA (ID) VALUES (3)"); }),
                HasText("invalid transaction handle"));
    EXPECT_THAT(errorOf([&] { connection.commit(); }), HasText("invalid transaction handle"));
    EXPECT_FALSE(connection.inTransaction());

    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(0)))
        << "neither the lost statements nor the later ones ran outside the transaction";

    // The same with rollback, and with the transaction that a statement opened by itself.
    connection.options.autoCommit = false;
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (4)");
    server.kill();
    server.start();
    EXPECT_THAT(errorOf([&] { database.execute("INSERT INTO TAMOSTRA (ID) VALUES (5)"); }),
                testing::Not(HasText("nothing raised")));
    EXPECT_THAT(errorOf([&] { connection.rollback(); }), HasText("invalid transaction handle"));
    connection.options.autoCommit = true;
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(0)));

    // A break that only the commit finds: the request never left, so the transaction is lost, not in doubt.
    connection.startTransaction();
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (6)");
    server.kill();
    server.start();
    EXPECT_THAT(errorOf([&] { connection.commit(); }), HasText("invalid transaction handle"));
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(0)));
}

TEST(Recovery, KeepsAlertingAcrossARestartOfTheServer) {
    FirebirdServer server;
    TestDatabase database({"samples"}, server);
    database.connection().open();
    int alerts = 0;
    const EventAlerter alerter(database.connection(), {"TAMOSTRA_CHANGED"},
                               [&](const QString&, const QVariant& count) { alerts += count.toInt(); });
    server.kill();
    server.start();

    // The listener finds the link gone and registers again; posts from then on reach it.
    Connection other(database.parameters());
    ASSERT_TRUE(waitUntil([&] {
        other.execute("INSERT INTO TAMOSTRA (ID) VALUES (GEN_ID(GEN_TAMOSTRA_ID, 1))");
        QThread::msleep(100);
        QCoreApplication::processEvents();
        return alerts > 0;
    }));
}

}  // namespace
}  // namespace novaprox
