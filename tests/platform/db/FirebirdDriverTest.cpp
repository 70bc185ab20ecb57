/*
 * Runs the Firebird driver against a real server, from binding and column types to transactions,
 * locks, scripts, client libraries and events. The cases start from a TestDatabase, often with the
 * samples schema and its TAMOSTRA table, and open a second connection where an effect must be
 * seen, or caused, by another client. Stored values are also read through casts and length
 * functions of the server where a matching error in writing and reading could cancel out. Failures
 * are recognised by a piece of the message, whether it comes from the server or the driver.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include "platform/db/EventAlerter.h"
#include "platform/db/Script.h"
#include "platform/db/Statement.h"
#include "platform/text/Windows1252.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(FirebirdDriver, BindsNamedAndRepeatedParameters) {
    TestDatabase database({"samples"});
    // Two values fill three places, because :NOME stands twice and is bound by name.
    database.execute("INSERT INTO TAMOSTRA (ID, NOME, CODIGO) VALUES (:ID, :NOME, :NOME)", {1, "Café"});
    const ResultSet result =
        database.execute("SELECT NOME, CODIGO FROM TAMOSTRA WHERE ID = :ID AND NOME = :NOME", {1, "Café"});
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0][0].toString(), "Café");
    EXPECT_EQ(result.rows[0][1].toString(), "Café") << "a CHAR column comes without its padding";

    // Parameters left over are null; values left over are an error.
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA WHERE ID = :ID OR NOME IS NOT DISTINCT FROM :NOME", {9}),
              QVariant(qlonglong(0)));
    // The driver counts the values before running: one parameter and two values is an error, so a
    // misplaced list does not pass unnoticed.
    EXPECT_THAT(errorOf([&] {
                    database.execute("SELECT 1 FROM RDB$DATABASE WHERE 1 = :A", {1, 2});
                }),
                HasText("2 values for the 1 parameters"));
}

TEST(FirebirdDriver, KeepsEveryColumnTypeThroughSaveAndLoad) {
    TestDatabase database({"samples"});
    // The length is given because the first byte is zero and would otherwise end the text: four
    // bytes and the seven of " binary" make 11.
    const QByteArray photo("\x00\x01\xFF\x80 binary", 11);
    // Eleven characters repeated 5000 times make 55,000, more than a Firebird VARCHAR can hold, so
    // the text has to travel as a blob.
    const QString memo = QString("Observação ").repeated(5000);
    const DateTime moment(2026, 12, 29, 13, 45, 10, 123);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through floating point
    // would give back a number ending in 992. The same moment goes into three columns, and DATA
    // and HORA must each keep their own half of it.
    database.execute(
        "INSERT INTO TAMOSTRA (ID, NOME, PRECO, QUANTIDADE, CONTADOR, NIVEL, DATA_HORA, DATA, HORA, ATIVO, OBS, FOTO) "
        "VALUES (:ID, :NOME, :PRECO, :QUANTIDADE, :CONTADOR, :NIVEL, :DATA_HORA, :DATA, :HORA, :ATIVO, :OBS, :FOTO)",
        {7, "Pão", 1234567890.1234, 0.1, qlonglong(9007199254740993LL), -3, moment, moment, moment, true, memo, photo});
    const ResultSet result = database.execute(
        "SELECT ID, NOME, PRECO, QUANTIDADE, CONTADOR, NIVEL, DATA_HORA, DATA, HORA, ATIVO, OBS, FOTO, "
        "PRECO * 2 AS DOBRO FROM TAMOSTRA");
    ASSERT_EQ(result.rows.size(), 1u);
    const Row& row = result.rows[0];

    // Listed in the order of the SELECT. PRECO is an exact decimal of scale 4 in the table and
    // still comes as Float, and so does the product computed from it.
    const std::vector<ColumnType> types = {
        ColumnType::Integer,  ColumnType::Text,      ColumnType::Float, ColumnType::Float, ColumnType::BigInt,
        ColumnType::SmallInt, ColumnType::Timestamp, ColumnType::Date,  ColumnType::Time,  ColumnType::Boolean,
        ColumnType::Memo,     ColumnType::Blob,      ColumnType::Float};
    for (std::size_t index = 0; index < types.size(); ++index)
        EXPECT_EQ(result.columns[index].type, types[index]) << result.columns[index].name.toStdString();
    EXPECT_EQ(result.columns[1].size, 60);
    EXPECT_EQ(result.columns[2].scale, 4);
    EXPECT_EQ(result.columns[1].table, "TAMOSTRA");
    EXPECT_EQ(result.columns[1].origin, "NOME");
    EXPECT_FALSE(result.columns[0].nullable);
    EXPECT_EQ(result.columns[12].name, "DOBRO");
    // A computed column has a name from its alias but no column of a table behind it, so its
    // origin is empty.
    EXPECT_TRUE(result.columns[12].origin.isEmpty());

    EXPECT_EQ(row[0], QVariant(7));
    EXPECT_EQ(row[1].toString(), "Pão");
    // The number has 14 significant digits, within the 15 that a double keeps, so exact equality
    // is a fair demand.
    EXPECT_EQ(row[2].toDouble(), 1234567890.1234);
    EXPECT_EQ(database.scalar("SELECT CAST(PRECO AS VARCHAR(30)) FROM TAMOSTRA").toString(), "1234567890.1234")
        << "an exact decimal is stored without rounding";
    EXPECT_EQ(row[3].toDouble(), 0.1);
    EXPECT_EQ(row[4], QVariant(qlonglong(9007199254740993LL)));
    EXPECT_EQ(row[5], QVariant(-3));
    EXPECT_EQ(row[6].value<DateTime>(), moment);
    EXPECT_EQ(row[7].value<DateTime>(), moment.dateOnly());
    EXPECT_EQ(row[8].value<DateTime>(), moment.timeOnly());
    EXPECT_EQ(row[9], QVariant(true));
    EXPECT_EQ(row[10].toString(), memo);
    EXPECT_EQ(row[11].toByteArray(), photo);
}

TEST(FirebirdDriver, KeepsWindows1252TextOfACharsetNoneDatabaseByteForByte) {
    TestDatabase database({"samples"});
    QByteArray everyByte;
    // The counter is an int because a byte would wrap after 0xFF and the loop would not end. It
    // yields 224 bytes: 60 fill NOME and the other 164 go to OBS. They include the codes to which
    // Windows-1252 assigns no character, which must survive too.
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        everyByte += static_cast<char>(byte);
    const QString text = fromWindows1252(everyByte.left(60));
    const QString rest = fromWindows1252(everyByte.mid(60));
    database.execute("INSERT INTO TAMOSTRA (ID, NOME, OBS) VALUES (1, :NOME, :OBS)", {text, rest});

    // OCTETS makes the server hand over the stored bytes unconverted, so a wrong conversion that
    // is merely undone on reading would show here.
    EXPECT_EQ(database.scalar("SELECT CAST(NOME AS VARCHAR(60) CHARACTER SET OCTETS) FROM TAMOSTRA").toByteArray(),
              everyByte.left(60));
    EXPECT_EQ(database.scalar("SELECT OCTET_LENGTH(OBS) FROM TAMOSTRA").toLongLong(), everyByte.mid(60).size());
    const ResultSet result = database.execute("SELECT NOME, OBS FROM TAMOSTRA");
    EXPECT_EQ(result.rows[0][0].toString(), text);
    EXPECT_EQ(result.rows[0][1].toString(), rest);
    EXPECT_EQ(database.scalar("SELECT ID FROM TAMOSTRA WHERE OBS LIKE :P", {QString("%") + QChar(0x20AC) + "%"}),
              QVariant(1))
        << "the euro sign is byte 0x80 of the code page";
}

TEST(FirebirdDriver, GivesReturningAndProcedureOutputsAsOneRow) {
    TestDatabase database({"samples"});
    const ResultSet inserted =
        database.execute("INSERT INTO TAMOSTRA (ID, NOME) VALUES (GEN_ID(GEN_TAMOSTRA_ID, 1), 'a') RETURNING ID, NOME");
    ASSERT_EQ(inserted.rows.size(), 1u);
    // The generator starts at 0 in the new database, so one step gives ID 1. The statement returns
    // a row and still reports one affected row.
    EXPECT_EQ(inserted.rows[0][0], QVariant(1));
    EXPECT_EQ(inserted.affectedRows, 1);
    EXPECT_EQ(database.scalar("EXECUTE PROCEDURE DOBRO(:V)", {21}), QVariant(42));
    EXPECT_EQ(database.execute("UPDATE TAMOSTRA SET NOME = 'b'").affectedRows, 1);
    // A delete that finds nothing is a result of 0, not an error.
    EXPECT_EQ(database.execute("DELETE FROM TAMOSTRA WHERE ID = 99").affectedRows, 0);
}

TEST(FirebirdDriver, ReportsTheServersTextAndCode) {
    TestDatabase database({"samples"});
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (1)");
    try {
        database.execute("INSERT INTO TAMOSTRA (ID) VALUES (1)");
        // Without this line an accepted duplicate would skip the handler and its checks, and the
        // test would pass.
        FAIL() << "a repeated key was accepted";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.code(), 335544665) << "unique key violation";
        EXPECT_EQ(error.kind(), DatabaseError::Kind::Refused);
        EXPECT_THAT(error.Message(), HasText("violation of PRIMARY or UNIQUE KEY constraint"));
        EXPECT_THAT(error.Message(), HasText("TAMOSTRA"));
    }
    EXPECT_THAT(errorOf([&] { database.execute("SELEC 1"); }), HasText("Token unknown"));
    EXPECT_TRUE(database.connection().isConnected()) << "a refusal leaves the connection working";
}

TEST(FirebirdDriver, RunsAPreparedStatementManyTimesAndFromSeveralThreads) {
    TestDatabase database({"samples"});
    Connection& connection = database.connection();
    const std::unique_ptr<Statement> insert = connection.prepare("INSERT INTO TAMOSTRA (ID, NOME) VALUES (:ID, :N)");
    EXPECT_EQ(insert->parameterNames(), (QStringList{"ID", "N"}));
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        // The thread number is captured by value because the loop changes it while the threads
        // run. The statement is shared by reference, which holds because the threads are joined
        // before it goes away.
        threads.emplace_back([&, thread] {
            for (int index = 0; index < 25; ++index)
                insert->execute({thread * 100 + index, QString::number(index)});
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // The IDs are 0 to 24, 100 to 124, 200 to 224 and 300 to 324. A hundred distinct ones show
    // that no run lost its values or took those of another thread.
    EXPECT_EQ(database.scalar("SELECT COUNT(DISTINCT ID) FROM TAMOSTRA"), QVariant(qlonglong(100)));
    // The unknown column is reported by prepare itself, before anything is executed.
    EXPECT_THAT(errorOf([&] { connection.prepare("SELECT NOPE FROM TAMOSTRA"); }), HasText("NOPE"));
}

TEST(FirebirdDriver, CommitsEachStatementOrLeavesThemToAnExplicitTransaction) {
    TestDatabase database({"samples"});
    Connection& connection = database.connection();
    // Serves as the outside observer: what it counts has been committed, whatever the first
    // connection sees of its own work.
    Connection other(database.parameters());

    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (1)");
    EXPECT_EQ(other.execute("SELECT COUNT(*) FROM TAMOSTRA").scalar(), QVariant(qlonglong(1)));

    connection.startTransaction();
    EXPECT_TRUE(connection.inTransaction());
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (2)");
    EXPECT_EQ(other.execute("SELECT COUNT(*) FROM TAMOSTRA").scalar(), QVariant(qlonglong(1)))
        << "others read committed data only";
    connection.rollback();
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(1)));

    connection.startTransaction();
    // The refused second start leaves the first transaction open, so ID 3 can still be inserted
    // and committed. With ID 1 that makes two rows, since ID 2 was rolled back.
    EXPECT_THAT(errorOf([&] { connection.startTransaction(); }), HasText("already open"));
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (3)");
    connection.commit();
    EXPECT_EQ(other.execute("SELECT COUNT(*) FROM TAMOSTRA").scalar(), QVariant(qlonglong(2)));
    EXPECT_THAT(errorOf([&] { connection.commit(); }), HasText("no transaction"));

    // Without automatic commit the first statement opens a transaction that the caller ends.
    connection.options.autoCommit = false;
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (4)");
    EXPECT_TRUE(connection.inTransaction());
    // The observer still counts 2 while ID 4 waits for the commit, and 3 after it.
    EXPECT_EQ(other.execute("SELECT COUNT(*) FROM TAMOSTRA").scalar(), QVariant(qlonglong(2)));
    connection.commit();
    EXPECT_EQ(other.execute("SELECT COUNT(*) FROM TAMOSTRA").scalar(), QVariant(qlonglong(3)));

    // Closing rolls an open transaction back, and afterDisconnect still sees it.
    bool hadTransaction = false;
    connection.afterDisconnect = [&] { hadTransaction = connection.inTransaction(); };
    database.execute("INSERT INTO TAMOSTRA (ID) VALUES (5)");
    connection.close();
    EXPECT_TRUE(hadTransaction);
    // ID 5 went with the rollback on closing, so the count stays at 3.
    EXPECT_EQ(other.execute("SELECT COUNT(*) FROM TAMOSTRA").scalar(), QVariant(qlonglong(3)));

    // Read committed: a transaction sees what others commit while it runs.
    connection.afterDisconnect = {};
    connection.open();
    connection.startTransaction();
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(3)));
    // A snapshot transaction would go on counting 3 after this insert; read committed counts 4.
    other.execute("INSERT INTO TAMOSTRA (ID) VALUES (6)");
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TAMOSTRA"), QVariant(qlonglong(4)));
    connection.rollback();
}

TEST(FirebirdDriver, FailsOrWaitsOnALockAsAsked) {
    TestDatabase database({"samples"});
    database.execute("INSERT INTO TAMOSTRA (ID, NOME) VALUES (1, 'a')");
    Connection holder(database.parameters());
    // The update below stays uncommitted, so the holder keeps the row locked until it rolls back.
    holder.startTransaction();
    holder.execute("UPDATE TAMOSTRA SET NOME = 'b' WHERE ID = 1");

    Connection& connection = database.connection();
    // The default is not to wait. Firebird words this plain lock conflict as a deadlock, although
    // no two transactions wait for each other.
    EXPECT_THAT(errorOf([&] { database.execute("UPDATE TAMOSTRA SET NOME = 'c' WHERE ID = 1"); }), HasText("deadlock"));

    connection.options.waitForLocks = true;
    // The holder must be released from another thread, because the main one is blocked inside its
    // update by then.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.rollback();
    });
    // The error is kept as text and checked after the join: an exception leaving here would
    // destroy a thread that is still joinable, which ends the program.
    const QString failure = errorOf([&] { database.execute("UPDATE TAMOSTRA SET NOME = 'c' WHERE ID = 1"); });
    releaser.join();
    EXPECT_EQ(failure, "(nothing raised)");
    // The holder's 'b' was rolled back and the waiting update then went through, so 'c' is what
    // remains.
    EXPECT_EQ(database.scalar("SELECT NOME FROM TAMOSTRA"), QVariant("c"));
}

TEST(FirebirdDriver, RunsScriptsUpToTheFirstFailure) {
    TestDatabase database;
    Script script(database.connection());
    // SET TERM changes the terminator to ^ so that the semicolons in the trigger's body do not cut
    // the statement short. The trigger multiplies by 10, which shows that it was created whole.
    script.text =
        "SET SQL DIALECT 3;\n"
        "CREATE TABLE T (A INTEGER);\n"
        "COMMIT WORK;\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T_BI FOR T BEFORE INSERT AS BEGIN NEW.A = NEW.A * 10; END^\n"
        "SET TERM ; ^\n"
        "INSERT INTO T VALUES (1);\n"
        "INSERT INTO NOWHERE VALUES (2);\n"
        "INSERT INTO T VALUES (3);\n";
    EXPECT_THAT(errorOf([&] { script.execute(); }), HasText("NOWHERE"));
    // The insert of 1 was stored as 10 and survives the later failure. Had the script gone on past
    // it, the list would also hold 30.
    EXPECT_EQ(database.scalar("SELECT LIST(A) FROM T"), QVariant("10"));
}

TEST(FirebirdDriver, CreatesADatabaseButNeverOverAnother) {
    TestDatabase existing;
    QTemporaryDir folder;
    // Placed beside the existing database, in a folder where the server has already been able to
    // create a file.
    const QString path = existing.path() + ".new.fdb";
    ConnectionParameters parameters = existing.parameters();
    parameters.set("Database", path);
    Connection connection(parameters);
    connection.createDatabase();
    EXPECT_EQ(connection.execute("SELECT MON$SQL_DIALECT FROM MON$DATABASE").scalar(), QVariant(3));
    EXPECT_FALSE(connection.serverVersion().isEmpty());
    // The expression has to match the whole text: numbers joined by dots, without a product name
    // or build text around them.
    EXPECT_THAT(connection.serverVersion().toStdString(), testing::MatchesRegex("[0-9]+(\\.[0-9]+)+"));
    connection.close();

    // The first connection is closed but its file remains, so the second attempt must be refused
    // and not overwrite it.
    Connection again(parameters);
    EXPECT_THAT(errorOf([&] { again.createDatabase(); }), HasText("exists"));

    // A script may create its database too, before any link exists.
    const QString scripted = existing.path() + ".script.fdb";
    ConnectionParameters scriptParameters = existing.parameters();
    scriptParameters.set("Database", scripted);
    Connection fromScript(scriptParameters);
    // The script runs on a connection that was not opened, and its CREATE DATABASE leaves that
    // connection linked to the new file, as the SELECT after it shows. Passing the five values in
    // one arg call keeps a percent sign in one of them from being taken as a placeholder.
    fromScript.executeScript(QString("CREATE DATABASE '%1/%2:%3' USER '%4' PASSWORD '%5';")
                                 .arg(parameters.value("Server"), parameters.value("Port"), scripted,
                                      FirebirdServer::kUser, FirebirdServer::kPassword));
    EXPECT_EQ(fromScript.execute("SELECT 1 FROM RDB$DATABASE").scalar(), QVariant(1));
    fromScript.close();
    // Both files were created beside the one that TestDatabase made, so the test removes them
    // itself, after closing their connections.
    QFile::remove(path);
    QFile::remove(scripted);
}

TEST(FirebirdDriver, CreatesAMissingDatabaseOnOpenWhenAskedAndSpeaksUtf8) {
    TestDatabase existing;
    const QString path = existing.path() + ".utf8.fdb";
    ConnectionParameters parameters = existing.parameters();
    parameters.set("Database", path);
    parameters.set("CharacterSet", "UTF8");
    // Without CreateDatabase a missing file is an error. The same parameters with that one added
    // then create the database on the first execute.
    EXPECT_THAT(errorOf([&] { Connection(parameters).open(); }), HasText("I/O error"));

    parameters.set("CreateDatabase", "Yes");
    Connection connection(parameters);
    connection.execute("CREATE TABLE T (NOME VARCHAR(10), OBS BLOB SUB_TYPE TEXT)");
    // The last character has no place in Windows-1252, so it arrives intact only if the connection
    // really speaks UTF-8. The text has 7 characters and 13 bytes: four of one byte... no wait
    const QString text = QString("Ação €") + QChar(0x4E2D);
    connection.execute("INSERT INTO T VALUES (:N, :N)", {text});
    const ResultSet result = connection.execute("SELECT NOME, OBS, OCTET_LENGTH(NOME) FROM T");
    EXPECT_EQ(result.rows[0][0].toString(), text);
    EXPECT_EQ(result.rows[0][1].toString(), text);
    EXPECT_EQ(result.rows[0][2].toLongLong(), text.toUtf8().size());
    // The size counts characters, not the up to four bytes that each may take in UTF-8, which
    // would make it 40.
    EXPECT_EQ(result.columns[0].size, 10);
    connection.close();
    QFile::remove(path);
}

TEST(FirebirdDriver, LoadsTheNamedClientLibraryOrTheSystemsForTheStandardNames) {
    TestDatabase database;
    QTemporaryDir folder;
    // The files exist but are no libraries, so loading them would fail. Connecting all the same
    // shows that these names, even with the _FB5 suffix, lead to the system's client.
    for (const char* name : {"fbclient.dll", "fbclient_FB5.dll"}) {
        QFile fake(folder.filePath(name));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write("MZ not a library here");
        fake.close();
        ConnectionParameters parameters = database.parameters();
        parameters.set("VendorLib", fake.fileName());
        Connection connection(parameters);
        EXPECT_EQ(connection.execute("SELECT 1 FROM RDB$DATABASE").scalar(), QVariant(1)) << name;
    }
    ConnectionParameters missing = database.parameters();
    missing.set("VendorLib", folder.filePath("absent/fbclient.dll"));
    EXPECT_EQ(Connection(missing).execute("SELECT 1 FROM RDB$DATABASE").scalar(), QVariant(1))
        << "a missing file of a standard name is no error";

    ConnectionParameters other = database.parameters();
    // This name does not count as a standard one, so a missing file is an error here and no other
    // library takes its place.
    other.set("VendorLib", folder.filePath("gds32.dll"));
    EXPECT_THAT(errorOf([&] { Connection(other).open(); }), HasText("Cannot load vendor library"));
}

TEST(FirebirdDriver, GivesUpOnAHostThatDoesNotAnswer) {
    TestDatabase database;
    ConnectionParameters parameters = database.parameters();
    // Nothing is expected to answer at this private address, so the attempt has to be ended by the
    // timeout of one second or by an error of the network.
    parameters.set("Server", "10.255.255.1");
    parameters.set("LoginTimeout", "1");
    QElapsedTimer timer;
    timer.start();
    // The wording depends on how the network fails, so the test accepts any error and rejects just
    // the text that errorOf gives when nothing was raised.
    EXPECT_THAT(errorOf([&] { Connection(parameters).open(); }), testing::Not(HasText("nothing raised")));
    // Five seconds leave a slow machine some room beyond the one asked for, and are still well
    // below the usual wait of the system for a connection.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(FirebirdDriver, RefusesAWrongPasswordWithTheServersText) {
    TestDatabase database;
    ConnectionParameters parameters = database.parameters();
    parameters.set("Password", "wrong");
    const QString message = errorOf([&] { Connection(parameters).open(); });
    EXPECT_THAT(message, HasText("Your user name and password are not defined"));
    // The password itself is the word wrong, so finding it in the message would mean that the
    // password had leaked into it.
    EXPECT_THAT(message, testing::Not(HasText("wrong")));
}

TEST(FirebirdDriver, AlertsEventsPostedByAnotherConnection) {
    TestDatabase database({"samples"});
    // An alerter needs an open connection and does not open one itself, as the refusal near the
    // end of this test shows.
    database.connection().open();
    std::vector<std::pair<QString, int>> alerts;
    // The list needs no lock, because by default the callback is queued for the main thread and
    // runs while that thread waits below.
    const EventAlerter alerter(
        database.connection(), {"TAMOSTRA_CHANGED", "OTHER"},
        [&](const QString& name, const QVariant& count) { alerts.emplace_back(name, count.toInt()); });
    Connection other(database.parameters());
    other.execute("INSERT INTO TAMOSTRA (ID) VALUES (1)");
    ASSERT_TRUE(waitUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts[0], std::make_pair(QString("TAMOSTRA_CHANGED"), 1));

    // Firebird delivers events on commit and adds up equal names, so the two inserts arrive as one
    // alert with a count of 2. The count starts again after each alert, and the first insert is
    // not in it.
    other.startTransaction();
    other.execute("INSERT INTO TAMOSTRA (ID) VALUES (2)");
    other.execute("INSERT INTO TAMOSTRA (ID) VALUES (3)");
    other.commit();
    ASSERT_TRUE(waitUntil([&] { return alerts.size() == 2; }));
    EXPECT_EQ(alerts[1], std::make_pair(QString("TAMOSTRA_CHANGED"), 2)) << "two posts in one transaction";

    EXPECT_THAT(errorOf([&] { EventAlerter(Connection(database.parameters()), {"X"}, {}); }), HasText("open"));
    // The name has 32 characters, one more than the 31 allowed.
    EXPECT_THAT(errorOf([&] { EventAlerter(database.connection(), {QString(32, 'X')}, {}); }), HasText("31"));
}

TEST(FirebirdDriver, DeliversNoAlertAfterTheAlerterIsGone) {
    TestDatabase database({"samples"});
    database.connection().open();
    int delivered = 0;
    // Atomic because the listener's thread writes it while the main thread reads it; delivered is
    // touched by the main thread alone.
    std::atomic<int> heard = 0;
    {
        const EventAlerter alerter(database.connection(), {"TAMOSTRA_CHANGED"},
                                   [&](const QString&, const QVariant&) { ++delivered; });
        const EventAlerter ownThread(
            database.connection(), {"TAMOSTRA_CHANGED"}, [&](const QString&, const QVariant&) { ++heard; },
            EventAlerter::Delivery::OwnThread);
        database.execute("INSERT INTO TAMOSTRA (ID) VALUES (1)");
        // Heard on the listener's own thread, while the main thread's copy still waits in the queue.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Sleeps instead of running the event loop, which would deliver the queued alert now and
        // spoil the test.
        while (heard == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(heard, 1);
        // The two alerters listen separately, so hearing one does not prove that the other has
        // queued its alert yet; the pause gives it time to.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Runs what is still queued after the alerter has gone. Its alert must be dropped, since the
    // callback it would call was destroyed with it.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace novaprox
