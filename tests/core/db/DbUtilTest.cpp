/*
 * Exercises TDbUtil against a real Firebird database: its results without a connection, the making
 * of queries and scripts, the running of statements, the end of transactions and the opening of
 * connections. Most tests act through the fixture's util and then look through db, a connection of
 * its own that sees only committed work. This is how they tell a commit from a rollback. Failures
 * come in two ways, which the tests keep apart: GetQuery logs and gives a null pointer, while
 * ExecSQL and CreateConnection raise.
 */
#include <QFileInfo>

#include "DbFixture.h"
#include "core/DeploymentSettings.h"
#include "core/db/UCfgDB.h"
#include "platform/db/Script.h"
#include "platform/os/Clock.h"

namespace novaprox {
namespace {

using DbUtilTest = DbFixture;

// Most results are plain false, 0, null or empty. The ones to watch are -2 from
// GetSequencialCorrente, -1 from GetSequencialancamento and 1 from GetID, which callers can tell
// from a real 0.
TEST(DbUtilWithoutConnection, EveryOperationGivesItsEmptyResultAndLogsNothing) {
    ProgramFolder folder;
    TDbUtil util;
    EXPECT_FALSE(util.ConexaoValida());
    EXPECT_FALSE(util.Connect());
    EXPECT_EQ(util.GetQuery("SELECT 1 FROM RDB$DATABASE", true), nullptr);
    std::unique_ptr<Script> script;
    EXPECT_FALSE(util.SetScript(script));
    EXPECT_FALSE(util.ExecSQL("DELETE FROM X"));
    EXPECT_FALSE(util.ExecSQLParam("DELETE FROM X WHERE ID = :ID", {1}));
    // Without a server the time comes from the local clock; one second is allowed for the gap
    // between the two readings.
    EXPECT_LE(secondsBetween(util.GetDataHoraAtual(), now()), 1);
    EXPECT_EQ(util.GetGenerator("GEN_X"), 0);
    EXPECT_EQ(util.GetSequence("SEQ_X"), 0);
    EXPECT_EQ(util.GetSequencialCorrente("T", "ID"), -2);
    EXPECT_FALSE(util.SetInsertSequencial("T", "ID", 1));
    EXPECT_FALSE(util.GerarValidarTabelaSequencial());
    EXPECT_EQ(util.GetSequencialancamento("T", "ID", 1), -1);
    EXPECT_EQ(util.GetMax("T", "ID"), 0);
    EXPECT_EQ(util.GetID("T", "ID"), 1);
    EXPECT_EQ(util.GetPrimeiraIdLivre("T", "ID", 1), 0);
    EXPECT_EQ(util.GetGeraCodigoT("T", "ID", "ID_PAI", "CODIGO", 0), "");
    EXPECT_FALSE(util.GerarValidarTabelaVersaoBD());
    EXPECT_FALSE(util.ExisteVersaoBD("1"));
    EXPECT_FALSE(util.RegistraVersaoBD("1", "SELECT 1 FROM RDB$DATABASE"));
    EXPECT_EQ(util.GetMD5Tabelas("X"), "");
    EXPECT_FALSE(util.StartTransaction());
    EXPECT_FALSE(util.Commit(3));
    EXPECT_FALSE(util.Rollback());
    EXPECT_FALSE(util.RegistroDesbloqueado("T", 1));
    EXPECT_TRUE(util.ValorCampo("T", "ID", "1=1").isNull());
    EXPECT_EQ(util.ValorCampoInt("T", "ID", "1=1"), 0);
    EXPECT_FALSE(util.ExisteTabela("T"));
    EXPECT_FALSE(util.ExisteTupla("T", "ID"));
    EXPECT_EQ(util.GetCount("T"), 0);
    EXPECT_EQ(util.GetVersaoFB(), "");
    EXPECT_EQ(util.GetFieldStream("SELECT B FROM T WHERE ID = :ID", "ID", "B", 1), std::nullopt);
    util.Disconnect();
    // Read last, so that it covers Disconnect() as well.
    EXPECT_EQ(folder.log(GetNomeLogDB()), "");
}

TEST_F(DbUtilTest, GetQueryBindsPreparesOpensAndLogsItsFailures) {
    // Blank text still gives a query, bound to the connection and without SQL, for the caller to
    // fill.
    const std::unique_ptr<Query> bound = util.GetQuery("   ");
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->connection, &connection);
    EXPECT_EQ(bound->sql(), "");

    const std::unique_ptr<Query> opened =
        util.GetQuery("SELECT 7 AS ID_CLIENTE, CAST(2.5 AS NUMERIC(18,4)) AS VALOR FROM RDB$DATABASE", true);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->field("ID_CLIENTE").asInt(), 7);
    // The fields that opening made are labelled on demand.
    EXPECT_EQ(opened->field("ID_CLIENTE").label, "ID_CLIENTE");
    util.DataSetFix(*opened);
    EXPECT_EQ(opened->field("ID_CLIENTE").label, "Cód.Cliente");
    // The column has a scale of 4 but is shown with two decimals, since a query's own field counts
    // as money.
    EXPECT_EQ(opened->field("VALOR").displayFormat, ",0.00;-,0.00");

    EXPECT_EQ(util.GetQuery("SELECT NADA FROM TABELA_QUE_NAO_HA", true), nullptr);
    // The third argument adds a prepare before the opening, so the same kind of mistake is met
    // earlier and logged under another message.
    EXPECT_EQ(util.GetQuery("SELECT NADA FROM OUTRA_QUE_NAO_HA", true, true), nullptr);
    const QStringList messages = dbLogMessages();
    // Has to stop the test on a wrong count, because the next lines index the list.
    ASSERT_EQ(messages.size(), 2) << dbLog();
    EXPECT_THAT(messages[0], HasText("Erro ao abrir query: "));
    EXPECT_THAT(messages[0], HasText("TABELA_QUE_NAO_HA"));
    EXPECT_THAT(messages[1], HasText("Erro ao preparar query: "));
}

TEST_F(DbUtilTest, QueriesAndScriptsBelongToTheCaller) {
    std::unique_ptr<Query> query;
    // The pointer is empty here: SetSqlQuery creates the query, gives it the text and leaves it
    // closed.
    util.SetSqlQuery(query, "SELECT 1 AS UM FROM RDB$DATABASE");
    ASSERT_NE(query, nullptr);
    EXPECT_FALSE(query->isActive());
    EXPECT_EQ(query->sql(), "SELECT 1 AS UM FROM RDB$DATABASE");
    query->open();
    EXPECT_TRUE(util.SetQuery(*query));
    EXPECT_FALSE(query->isActive()) << "binding closes it";

    std::unique_ptr<Script> script;
    ASSERT_TRUE(util.SetScript(script));
    // The script splits the text at the semicolons; a count of 2 shows that both inserts ran after
    // the table was created.
    script->text = "CREATE TABLE S (ID INTEGER);\nINSERT INTO S VALUES (1);\nINSERT INTO S VALUES (2);";
    script->execute();
    EXPECT_EQ(util.GetCount("S"), 2);

    // The standard options close an open connection.
    ASSERT_TRUE(connection.isConnected());
    // Hence options must be set before work begins on a connection, not in the middle of it.
    ConfiguraOpcoesConexao(&connection);
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(DbUtilTest, ExecSQLRunsStatementsAndBindsByPosition) {
    // Blank text is refused with false and does not raise, unlike a statement that the server
    // rejects.
    EXPECT_FALSE(util.ExecSQL("  "));
    EXPECT_TRUE(util.ExecSQL("CREATE TABLE T (ID INTEGER, NOME VARCHAR(20), OBS VARCHAR(20))"));
    EXPECT_TRUE(util.ExecSQLParam("INSERT INTO T (ID, NOME, OBS) VALUES (:ID, :NOME, :OBS)", {1, "um", "x"}));
    // Parameters without a value are bound as null: {2} fills only ID, so NOME and OBS are null in
    // this row.
    EXPECT_TRUE(util.ExecSQLParam("INSERT INTO T (ID, NOME, OBS) VALUES (:ID, :NOME, :OBS)", {2}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T WHERE NOME IS NULL AND OBS IS NULL"), 1);
    // Too few values are accepted, but too many raise. The count of 2 below shows that the row
    // with ID 1 was not deleted on the way.
    EXPECT_NE(errorOf([&] { util.ExecSQLParam("DELETE FROM T WHERE ID = :ID", {1, 2}); }), "(nothing raised)");
    EXPECT_THAT(errorOf([&] { util.ExecSQL("INSERT INTO NAO_HA VALUES (1)"); }), HasText("NAO_HA"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), 2);
}

TEST_F(DbUtilTest, WithoutAutomaticCommitExecSQLEndsTheTransaction) {
    util.ExecSQL("CREATE TABLE T (ID INTEGER NOT NULL)");
    // Switched off only after the table exists, so that the creation is committed automatically.
    connection.options.autoCommit = false;
    EXPECT_TRUE(util.ExecSQL("INSERT INTO T VALUES (1)"));
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), 1);
    // The null breaks the NOT NULL rule. The transaction must end on this path too, or it would
    // stay open on the connection after the exception.
    EXPECT_NE(errorOf([&] { util.ExecSQL("INSERT INTO T VALUES (NULL)"); }), "(nothing raised)");
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(DbUtilTest, DestroyingRollsBackAndCloses) {
    util.ExecSQL("CREATE TABLE T (ID INTEGER)");
    {
        TDbUtil shared(&connection);
        ASSERT_TRUE(shared.StartTransaction());
        shared.ExecSQL("INSERT INTO T VALUES (1)");
    }
    EXPECT_FALSE(connection.isConnected());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM T"), 0);
}

TEST_F(DbUtilTest, ServerTimeAndEngine) {
    EXPECT_LE(secondsBetween(util.GetDataHoraAtual(), now()), 5);
    // Ties the test to a database server of the 3 series.
    EXPECT_THAT(util.GetVersaoFB(), BeginsWith("3."));
    EXPECT_THAT(util.GetEngineFB(), BeginsWith("12."));
}

// Adds settings that take the same way as in the program, through the server's ini file, and a
// TDbUtil that has no connection yet.
class DbUtilSettingsTest : public DbUtilTest {
protected:
    DbUtilSettingsTest() {
        // The file must be written before the next line loads it.
        db.writeServerIni(serverIniPath());
        settings.CarregarConfigByINIRetaguarda();
    }

    TCfgDB settings;
    TDbUtil fresh;
};

TEST_F(DbUtilSettingsTest, SetCfgDBProvesOrOpensAndKeepsAValidConnection) {
    // With false the connection is tried and closed again, with true it stays open; both give true
    // when the database can be reached.
    EXPECT_TRUE(fresh.SetCfgDB(settings, false));
    ASSERT_NE(fresh.Conexao, nullptr);
    EXPECT_FALSE(fresh.Conexao->isConnected());
    EXPECT_TRUE(fresh.SetCfgDB(settings, true));
    EXPECT_TRUE(fresh.Conexao->isConnected());

    TCfgDB elsewhere = settings;
    elsewhere.Database = "/nao/ha/OUTRO.FDB";
    // A connection that is already valid wins over new settings: the call gives true, yet the
    // Database parameter remains the old path. Only a TDbUtil without one, as below, fails on
    // these settings.
    EXPECT_TRUE(fresh.SetCfgDB(elsewhere, true));
    EXPECT_EQ(fresh.Conexao->parameters.value("Database"), db.path());

    TDbUtil unreachable;
    EXPECT_FALSE(unreachable.SetCfgDB(elsewhere, true));
}

TEST_F(DbUtilSettingsTest, CreateDataBaseCreatesOnlyWhatIsMissing) {
    // The process number keeps test runs that go on at the same time from using one file.
    const QString path = QFileInfo(db.path()).absolutePath() + "/criada_" + QString::number(getpid()) + ".fdb";
    QFile::remove(path);
    settings.Database = path;
    EXPECT_TRUE(fresh.CreateDataBase(settings));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(fresh.ExecSQL("CREATE TABLE T (ID INTEGER)"));
    TDbUtil again;
    // The second call finds the database and only connects; table T is still there, so nothing was
    // created anew.
    EXPECT_TRUE(again.CreateDataBase(settings));
    EXPECT_TRUE(again.ExisteTabela("T"));
    // Both connections are closed first, so that neither holds the file when it is removed.
    fresh.Disconnect();
    again.Disconnect();
    QFile::remove(path);
}

TEST_F(DbUtilTest, CreateConnectionGivesAnOpenConnectionThatLogsItsEvents) {
    // Set to false on the source to show that the new connection takes over its parameters but
    // gets the standard options, with automatic commit on.
    connection.options.autoCommit = false;
    std::unique_ptr<Connection> further = util.CreateConnection();
    ASSERT_NE(further, nullptr);
    EXPECT_TRUE(further->isConnected());
    EXPECT_EQ(further->parameters.lines(), connection.parameters.lines());
    EXPECT_TRUE(further->options.autoCommit);
    // Left open on purpose, because closing with a transaction pending adds the warning to the
    // logged message.
    further->startTransaction();
    further->close();
    EXPECT_THAT(dbLogMessages(),
                testing::ElementsAre("Conexão desconectada: Host=" + db.parameters().value("Server") +
                                     ";Port=" + db.parameters().value("Port") + ";Database=" + db.path() +
                                     " (ATENÇÃO: havia transação aberta no momento da desconexão)"));

    EXPECT_THAT(errorOf([] { TDbUtil().CreateConnection(); }), HasText("Erro ao criar nova conexão: "));
    // Shares the fixture's connection, whose path is then made wrong; the new connection is built
    // from these parameters and so cannot open.
    TDbUtil broken(&connection);
    connection.parameters.set("Database", "/nao/ha.fdb");
    connection.close();
    EXPECT_THAT(errorOf([&] { broken.CreateConnection(); }), HasText("Erro ao criar nova conexão: "));
}

}  // namespace
}  // namespace novaprox
