/*
 * Tests what happens to Firebird connections when the link to the server breaks. The first test
 * feeds TEventosConexao its events by hand. The others run against a server of their own, which
 * they kill and start again, first with the connection's own recovery, then with TMonitorConexao
 * watching from outside. A broken link shows only when it is next used, so they kill the server
 * first and then run a statement or wait for the monitor. The outcome is read largely from the
 * database log in the test's program folder, whose order of messages shows the steps taken.
 */
#include <QElapsedTimer>

#include <atomic>
#include <thread>

#include "DbFixture.h"
#include "core/db/UEventosConexao.h"
#include "core/db/UThread.MonitorConexao.h"

namespace novaprox {
namespace {

TEST(EventosConexao, ThreeRetriesThenFailureUntilRestored) {
    ProgramFolder folder;
    const Connection connection({{"Server", "db1"}, {"Port", "3050"}, {"Database", "/d.fdb"}});
    TEventosConexao events(&connection, 3);
    const DatabaseError lost("link down", 0, DatabaseError::Kind::ConnectionLost);
    std::vector<RecoveryAction> actions;
    // One event more than the limit of 3: the first three are answered with Retry, the fourth with
    // Fail.
    for (int event = 0; event < 4; ++event) {
        // Reset each time, so that an answer left from the event before cannot pass for a new one.
        RecoveryAction action = RecoveryAction::Default;
        events.OnRecover(lost, action);
        actions.push_back(action);
    }
    EXPECT_THAT(actions, testing::ElementsAre(RecoveryAction::Retry, RecoveryAction::Retry, RecoveryAction::Retry,
                                              RecoveryAction::Fail));
    events.OnLost();
    // Once the connection is restored the count begins again, so the next event is logged as 1/3
    // and not as a further failure.
    events.OnRestored();
    RecoveryAction action = RecoveryAction::Default;
    events.OnRecover(lost, action);
    EXPECT_EQ(action, RecoveryAction::Retry);
    // Connecting leaves no line in the log; disconnecting leaves the last one expected below.
    events.AfterConnect();
    events.AfterDisconnect();

    QStringList messages;
    // The fields of a log line are separated by tabs. The message starts at the fifth, and
    // everything from there on is kept.
    for (const QString& line : folder.log(GetNomeLogDB()).split("\r\n", Qt::SkipEmptyParts))
        messages << line.section(u'\t', 4);
    const QString description = "Host=db1;Port=3050;Database=/d.fdb";
    EXPECT_THAT(messages,
                testing::ElementsAre(
                    "Tentando recuperar conexão (1/3): link down", "Tentando recuperar conexão (2/3): link down",
                    "Tentando recuperar conexão (3/3): link down", "Falha ao recuperar conexão: link down",
                    "Conexão perdida: " + description, "Conexão restaurada: " + description,
                    "Tentando recuperar conexão (1/3): link down", "Conexão desconectada: " + description));
    // Each recovery line carries the stack of the error in the stack log.
    EXPECT_THAT(folder.log(GetNomeLogPilha()), HasText("Tentando recuperar conexão (1/3): link down"));
}

/// A database on a server of the test's own, which it kills and starts again, and a further connection to it.
class RecoveryTest : public testing::Test {
protected:
    // The table is created through the first connection; the tests then work on the further one,
    // which util creates.
    RecoveryTest() : db({}, server), connection(db.parameters()) {
        ConfiguraOpcoesConexao(&connection);
        util.ExecSQL("CREATE TABLE T (ID INTEGER)");
        further = util.CreateConnection();
    }

    QStringList dbLogMessages() const {
        QStringList messages;
        for (const QString& line : folder.log(GetNomeLogDB()).split("\r\n", Qt::SkipEmptyParts))
            messages << line.section(u'\t', 4);
        return messages;
    }
    QString dbLog() const { return folder.log(GetNomeLogDB()); }
    // Built from the running server's port and the database's path, to match what the event
    // handler logs for this connection.
    QString description() const {
        return "Host=127.0.0.1;Port=" + QString::number(server.port()) + ";Database=" + db.path();
    }

    // The members are built in this order and destroyed in reverse: the database needs the server,
    // the connection takes its parameters from the database, and util points to the connection.
    // Changing the order would break this chain.
    ProgramFolder folder;
    FirebirdServer server;
    TestDatabase db;
    Connection connection;
    TDbUtil util{&connection};
    std::unique_ptr<Connection> further;
};

TEST_F(RecoveryTest, AServerRestartedUnderAConnectionIsRecoveredAndLogged) {
    further->execute("INSERT INTO T VALUES (1)");
    server.kill();
    // The server is back before the next statement, so the link is dead but a retry can succeed.
    server.start();
    // A read is safe to run again on a new link.
    EXPECT_EQ(further->execute("SELECT COUNT(*) FROM T").scalar(), 1);
    further->execute("INSERT INTO T VALUES (2)");
    const QStringList messages = dbLogMessages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_THAT(messages.first(), BeginsWith("Tentando recuperar conexão (1/3): "));
    // The number of attempts may vary, so only the first and the last message are fixed.
    EXPECT_EQ(messages.last(), "Conexão restaurada: " + description());
}

TEST_F(RecoveryTest, AServerThatStaysDownFailsAfterThreeAttempts) {
    // Shows that the link works before the server goes.
    further->execute("SELECT 1 FROM RDB$DATABASE");
    server.kill();
    EXPECT_NE(errorOf([&] { further->execute("SELECT COUNT(*) FROM T"); }), "(nothing raised)");
    const QStringList messages = dbLogMessages();
    // Three attempts, one failure and one loss make five lines; the loss is logged only after the
    // attempts are used up.
    ASSERT_EQ(messages.size(), 5) << messages.join('\n');
    EXPECT_THAT(messages[0], BeginsWith("Tentando recuperar conexão (1/3): "));
    EXPECT_THAT(messages[1], BeginsWith("Tentando recuperar conexão (2/3): "));
    EXPECT_THAT(messages[2], BeginsWith("Tentando recuperar conexão (3/3): "));
    EXPECT_THAT(messages[3], BeginsWith("Falha ao recuperar conexão: "));
    EXPECT_EQ(messages[4], "Conexão perdida: " + description());
    server.start();
}

TEST_F(RecoveryTest, ALossInsideATransactionFailsThatTransaction) {
    // Works on the same connection as the further one, so that both see the same link and
    // transaction.
    TDbUtil onFurther(further.get());
    ASSERT_TRUE(onFurther.StartTransaction());
    onFurther.ExecSQL("INSERT INTO T VALUES (1)");
    server.kill();
    server.start();
    // The statement is not run again outside the transaction that it belonged to.
    bool ran = true;
    // The loss may surface as a false result or as an exception; either way the statement has not
    // run.
    try {
        ran = onFurther.ExecSQL("INSERT INTO T VALUES (2)");
    } catch (const DatabaseError&) {
        ran = false;
    }
    EXPECT_FALSE(ran);
    // Linked again, the connection still holds the lost transaction, and ending it tells so.
    ASSERT_TRUE(onFurther.Connect());
    EXPECT_THAT(errorOf([&] { onFurther.ExecSQL("INSERT INTO T VALUES (2)"); }), HasText("invalid transaction handle"));
    // Commit gives false, but it also clears away the lost transaction, which is why the insert of
    // 3 below works again.
    EXPECT_FALSE(onFurther.Commit(1));
    EXPECT_THAT(dbLog(), HasText("Commit ignorado: transação perdida (invalid transaction handle"));
    // Nothing of the lost transaction remains: neither the row inserted before the loss nor the
    // one tried after it.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), 0);
    EXPECT_TRUE(onFurther.ExecSQL("INSERT INTO T VALUES (3)"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), 1);

    ASSERT_TRUE(onFurther.StartTransaction());
    onFurther.ExecSQL("INSERT INTO T VALUES (4)");
    server.kill();
    server.start();
    EXPECT_FALSE(onFurther.ExecSQL("INSERT INTO T VALUES (0)"));
    ASSERT_TRUE(onFurther.Connect());
    // Rollback behaves like Commit here: it reports the lost transaction in the log, gives false
    // and frees the connection.
    EXPECT_FALSE(onFurther.Rollback());
    EXPECT_THAT(dbLog(), HasText("Rollback ignorado: transação perdida (invalid transaction handle"));

    // Not connected, neither end reaches for the server: each gives false at once, logs nothing, and leaves a
    // connection on which the next transaction runs.
    struct End {
        const char* name;
        std::function<bool()> end;
    };
    const End ends[] = {{"Commit", [&] { return onFurther.Commit(3); }},
                        {"Rollback", [&] { return onFurther.Rollback(); }}};
    // Each pass uses two numbers, the first lost with the server and the second committed: 5 and 6
    // for Commit, 7 and 8 for Rollback.
    int id = 5;
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(onFurther.StartTransaction());
        onFurther.ExecSQL(QString("INSERT INTO T VALUES (%1)").arg(id++));
        server.kill();
        server.start();
        // The connection's check finds the link broken before the statement is sent.
        EXPECT_FALSE(onFurther.ExecSQL("INSERT INTO T VALUES (0)"));
        // Unlike the cases above, no Connect comes before the end of the transaction; that is the
        // situation under test.
        ASSERT_FALSE(further->isConnected());
        const QString logBefore = dbLog();
        EXPECT_FALSE(end());
        EXPECT_EQ(dbLog(), logBefore);
        ASSERT_TRUE(onFurther.Connect());
        ASSERT_TRUE(onFurther.StartTransaction());
        EXPECT_TRUE(onFurther.ExecSQL(QString("INSERT INTO T VALUES (%1)").arg(id++)));
        EXPECT_TRUE(onFurther.Commit(1));
    }
    // Only committed rows are left: 3 from the single insert, 6 and 8 from the loop. The rows 1,
    // 2, 4, 5 and 7 were lost or refused.
    EXPECT_EQ(onFurther.ValorCampoStr("T", "LIST(ID)", "1 = 1"), "3,6,8");
}

TEST_F(RecoveryTest, TheMonitorClosesWhatDoesNotAnswerAndReopensItLater) {
    Connection watched(db.parameters());
    watched.name = "Vigiada";
    // With its own recovery off, only the monitor can open this connection again.
    watched.options.autoReconnect = false;
    watched.open();
    qsizetype logBeforeKill = 0;
    {
        auto monitor = std::make_unique<TMonitorConexao>(std::chrono::milliseconds(300));
        monitor->AddConnection(&watched);
        // Neither the repeated connection nor the null one may add an entry; a second entry would
        // show as a second reopening message below.
        monitor->AddConnection(&watched);
        monitor->AddConnection(nullptr);
        {
            // Destroyed while still registered: nobody removes it, so its destruction must be
            // enough for the monitor to let go of it.
            Connection shortLived(db.parameters());
            monitor->AddConnection(&shortLived);
        }
        // The monitor's first pass may have opened the short-lived connection before it went; what counts starts
        // with the kill.
        logBeforeKill = dbLogMessages().size();
        server.kill();
        ASSERT_TRUE(waitUntil([&] { return !watched.isConnected(); }));
        // Waits for several failed attempts to reopen, to show that the monitor keeps trying while
        // the server is down.
        ASSERT_TRUE(waitUntil([&] { return dbLogMessages().filter("Erro na conexão: ").size() >= 3; }));
        server.start();
        ASSERT_TRUE(waitUntil([&] { return watched.isConnected(); }));
        ASSERT_TRUE(waitUntil([&] { return dbLogMessages().contains("Conexão reaberta com sucesso"); }));

        monitor->RemoveConnection(&watched);
        QElapsedTimer stopping;
        stopping.start();
        monitor.reset();
        EXPECT_LT(stopping.elapsed(), 1000) << "destroyed during its wait, the monitor ends at once";
    }
    // Drops the lines logged before the kill, which may concern the short-lived connection.
    const QStringList messages = dbLogMessages().mid(logBeforeKill);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_THAT(messages.first(), BeginsWith("Erro no Ping da conexão Vigiada: "));
    // The ping fails just once: it closes the connection, and later passes only try to reopen it.
    EXPECT_EQ(messages.filter("Erro no Ping").size(), 1);
    EXPECT_EQ(messages.filter("Conexão reaberta com sucesso").size(), 1)
        << "a connection registered twice is listed once";
}

TEST_F(RecoveryTest, TheMonitorNeverReopensAConnectionThatIsBeingDestroyed) {
    auto monitor = std::make_unique<TMonitorConexao>(std::chrono::milliseconds(20));
    // Declared before the connection whose callback uses it, and atomic because the monitor may
    // raise it from its own thread.
    std::atomic<int> reopened = 0;
    {
        Connection going(db.parameters());
        going.open();
        // Set after the open, so that this first connect is not counted.
        going.afterConnect = [&] { ++reopened; };
        // The closing of the connection that goes lasts several of the monitor's passes.
        going.afterDisconnect = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
        monitor->AddConnection(&going);
    }
    // Ended before the count is read, so that no pass can still raise it.
    monitor.reset();
    EXPECT_EQ(reopened, 0);
}

}  // namespace
}  // namespace novaprox
