#include <QTemporaryDir>

#include <thread>

#include "platform/db/Statement.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(SqliteDriver, StoresTypedValuesAndTellsTextFromBinary) {
    QTemporaryDir folder;
    Connection connection({{"DriverID", "SQLite"}, {"Database", folder.filePath("cache.db")}});
    connection.executeScript(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME TEXT, VALOR REAL, DADOS BLOB);"
        "INSERT INTO T (ID, NOME, VALOR, DADOS) VALUES (:ID, :NOME, :NOME_VALOR, :DADOS);");
    connection.execute("INSERT INTO T VALUES (:ID, :NOME, :VALOR, :DADOS)",
                       {2, "Ação", 1.5, QByteArray("\x00\xFF", 2)});
    const ResultSet result = connection.execute("SELECT ID, NOME, VALOR, DADOS FROM T WHERE ID = :ID", {2});
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0][1].toString(), "Ação");
    EXPECT_EQ(result.rows[0][2].toDouble(), 1.5);
    EXPECT_EQ(result.rows[0][3].toByteArray(), QByteArray("\x00\xFF", 2));
    EXPECT_EQ(result.columns[3].type, ColumnType::Blob);
    EXPECT_EQ(connection.execute("SELECT NOME FROM T WHERE ID = 1").scalar(), QVariant())
        << "unset parameters are null";
    EXPECT_EQ(connection.execute("DELETE FROM T").affectedRows, 2);
    EXPECT_THAT(connection.serverVersion().toStdString(), testing::MatchesRegex("3\\.[0-9.]+"));

    connection.startTransaction();
    connection.execute("INSERT INTO T (ID) VALUES (3)");
    connection.rollback();
    EXPECT_EQ(connection.execute("SELECT COUNT(*) FROM T").scalar().toInt(), 0);
    EXPECT_THAT(errorOf([&] { connection.execute("SELECT * FROM NOWHERE"); }), HasText("no such table"));
}

TEST(SqliteDriver, ServesSeveralThreadsInTurn) {
    QTemporaryDir folder;
    Connection connection({{"DriverID", "SQLite"}, {"Database", folder.filePath("cache.db")}});
    connection.execute("CREATE TABLE T (ID INTEGER)");
    const std::unique_ptr<Statement> insert = connection.prepare("INSERT INTO T VALUES (:ID)");
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&, thread] {
            for (int index = 0; index < 20; ++index) {
                insert->execute({thread * 100 + index});
                connection.execute("SELECT COUNT(*) FROM T");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(connection.execute("SELECT COUNT(DISTINCT ID) FROM T").scalar().toInt(), 80);
}

TEST(SqliteDriver, AppliesItsSettingsAndRefusesAnythingElseInThem) {
    QTemporaryDir folder;
    Connection connection({{"DriverID", "SQLite"},
                           {"Database", folder.filePath("cache.db")},
                           {"JournalMode", "WAL"},
                           {"SQLiteAdvanced", "cache_size=2000;foreign_keys=ON"}});
    EXPECT_EQ(connection.execute("PRAGMA journal_mode").scalar().toString().toUpper(), "WAL");
    EXPECT_EQ(connection.execute("PRAGMA foreign_keys").scalar().toInt(), 1);

    Connection unsafe({{"DriverID", "SQLite"},
                       {"Database", folder.filePath("other.db")},
                       {"SQLiteAdvanced", "cache_size=1; DROP TABLE X"}});
    EXPECT_THAT(errorOf([&] { unsafe.open(); }), HasText("Invalid SQLite setting"));
    EXPECT_FALSE(unsafe.isConnected());
}

TEST(MariaDbDriver, RunsParametersTransactionsAndScripts) {
    TestMariaDatabase database;
    Connection& connection = database.connection();
    connection.executeScript(
        "CREATE TABLE t (id INT PRIMARY KEY, nome VARCHAR(40), obs TEXT, dados BLOB, valor DECIMAL(18,4),"
        " quando DATETIME);\n"
        "DELIMITER $$\n"
        "CREATE PROCEDURE dobra(IN v INT) BEGIN SELECT v * 2; END$$\n"
        "DELIMITER ;\n");
    const DateTime moment(2026, 12, 29, 10, 30, 0);
    connection.execute("INSERT t VALUES (:ID, :NOME, :OBS, :DADOS, :VALOR, :QUANDO)",
                       {1, "São Paulo", QString("memo ").repeated(100), QByteArray("\x01\x00", 2), 1234.5678, moment});
    const ResultSet result =
        connection.execute("SELECT id, nome, obs, dados, valor, quando FROM t WHERE id = :ID", {1});
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0][1].toString(), "São Paulo");
    EXPECT_EQ(result.columns[1].type, ColumnType::Text);
    EXPECT_EQ(result.columns[2].type, ColumnType::Memo);
    EXPECT_EQ(result.columns[3].type, ColumnType::Blob);
    EXPECT_EQ(result.columns[4].type, ColumnType::Float);
    EXPECT_EQ(result.rows[0][3].toByteArray(), QByteArray("\x01\x00", 2));
    EXPECT_DOUBLE_EQ(result.rows[0][4].toDouble(), 1234.5678);
    EXPECT_EQ(result.rows[0][5].value<DateTime>(), moment);
    EXPECT_EQ(connection.execute("CALL dobra(21)").scalar().toInt(), 42);

    Connection other(database.parameters());
    connection.startTransaction();
    connection.execute("UPDATE t SET nome = 'x'");
    EXPECT_EQ(other.execute("SELECT nome FROM t").scalar().toString(), "São Paulo");
    connection.commit();
    EXPECT_EQ(other.execute("SELECT nome FROM t").scalar().toString(), "x");
    EXPECT_EQ(other.execute("SELECT @@tx_isolation").scalar().toString(), "READ-COMMITTED");

    try {
        connection.execute("INSERT t (id) VALUES (1)");
        FAIL() << "a repeated key was accepted";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.code(), 1062);
        EXPECT_THAT(error.Message(), HasText("Duplicate entry"));
    }
}

TEST(MariaDbDriver, ServesSeveralThreadsInTurn) {
    TestMariaDatabase database;
    Connection& connection = database.connection();
    connection.execute("CREATE TABLE t (id INT)");
    const std::unique_ptr<Statement> insert = connection.prepare("INSERT t VALUES (:ID)");
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&, thread] {
            for (int index = 0; index < 20; ++index) {
                insert->execute({thread * 100 + index});
                connection.ping();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(connection.execute("SELECT COUNT(DISTINCT id) FROM t").scalar().toInt(), 80);
}

TEST(MariaDbDriver, RecoversFromARestartButNeverRepeatsAStatementThatMayHaveRun) {
    MariaDbServer server;
    TestMariaDatabase database({}, server);
    Connection& connection = database.connection();
    connection.execute("CREATE TABLE t (id INT)");
    connection.options.autoReconnect = true;
    QStringList log;
    connection.onRecover = [&](const DatabaseError&, RecoveryAction&) { log << "recover"; };
    connection.onRestored = [&] { log << "restored"; };

    server.kill();
    server.start();
    EXPECT_EQ(connection.execute("SELECT COUNT(*) FROM t").scalar().toInt(), 0);
    EXPECT_EQ(log, (QStringList{"recover", "restored"}));

    connection.startTransaction();
    connection.execute("INSERT t VALUES (1)");
    server.kill();
    server.start();
    EXPECT_THAT(errorOf([&] { connection.execute("INSERT t VALUES (2)"); }), testing::Not(HasText("nothing raised")));
    EXPECT_THAT(errorOf([&] { connection.rollback(); }), HasText("invalid transaction handle"));
    EXPECT_EQ(connection.execute("SELECT COUNT(*) FROM t").scalar().toInt(), 0);

    connection.startTransaction();
    connection.execute("INSERT t VALUES (3)");
    server.kill();
    server.start();
    EXPECT_THAT(errorOf([&] { connection.commit(); }), HasText("invalid transaction handle"));
    EXPECT_EQ(connection.execute("SELECT COUNT(*) FROM t").scalar().toInt(), 0);
}

TEST(PostgresDriver, RunsParametersTransactionsAndRecoversFromARestart) {
    PostgresServer server;
    Connection connection(server.parameters());
    connection.executeScript(
        "CREATE TABLE t (id INTEGER PRIMARY KEY, nome VARCHAR(40), dados BYTEA, valor NUMERIC(18,4),"
        " quando TIMESTAMP);"
        "CREATE FUNCTION dobra(v INTEGER) RETURNS INTEGER AS $$ BEGIN RETURN v * 2; END; $$ LANGUAGE plpgsql;");
    const DateTime moment(2026, 12, 29, 10, 30, 0);
    connection.execute("INSERT INTO t VALUES (:ID, :NOME, :DADOS, :VALOR, :QUANDO)",
                       {1, "Ação", QByteArray("\x00\xFF", 2), 1234.5678, moment});
    const ResultSet result = connection.execute("SELECT id, nome, dados, valor, quando FROM t WHERE id = :ID", {1});
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0][1].toString(), "Ação");
    EXPECT_EQ(result.rows[0][2].toByteArray(), QByteArray("\x00\xFF", 2));
    EXPECT_EQ(result.columns[2].type, ColumnType::Blob);
    EXPECT_DOUBLE_EQ(result.rows[0][3].toDouble(), 1234.5678);
    EXPECT_EQ(result.rows[0][4].value<DateTime>(), moment);
    EXPECT_EQ(connection.execute("SELECT dobra(:V)", {21}).scalar().toInt(), 42);
    EXPECT_THAT(connection.serverVersion().toStdString(), testing::MatchesRegex("15\\.[0-9.]+"));
    EXPECT_THAT(errorOf([&] { connection.execute("INSERT INTO t (id) VALUES (1)"); }), HasText("23505"));

    connection.startTransaction();
    connection.execute("UPDATE t SET nome = 'x'");
    connection.rollback();
    EXPECT_EQ(connection.execute("SELECT nome FROM t").scalar().toString(), "Ação");

    connection.options.autoReconnect = true;
    int restored = 0;
    connection.onRestored = [&] { ++restored; };
    server.kill();
    server.start();
    EXPECT_EQ(connection.execute("SELECT COUNT(*) FROM t").scalar().toInt(), 1);
    EXPECT_EQ(restored, 1);
}

}  // namespace
}  // namespace novaprox
