/*
 * Checks the transactions, record locks and maintenance calls of TDbUtil against a real database.
 * Statements run through `util` or `connection` take part in the open transaction, while `db`
 * looks from outside and sees what was committed. RunInTransaction works at two levels: alone it
 * commits or rolls back, inside another transaction it undoes its own part and leaves the commit
 * to the owner.
 */
#include "DbFixture.h"
#include "platform/Exception.h"

namespace novaprox {
namespace {

class TransactionsTest : public DbFixture {
protected:
    TransactionsTest() {
        db.execute("CREATE TABLE CLIENTE (ID INTEGER NOT NULL, BLOQUEADO_POR VARCHAR(30), DATA_BLOQUEIO TIMESTAMP)");
        db.execute("CREATE TABLE PASSOS (PASSO VARCHAR(40))");
        for (const char* procedure : {"REINDEXA_GENERATOR", "REINDEXA_GENERATOR_V2", "MAINTENANCE_SELECTIVITY"}) {
            db.connection().executeScript(
                QString(
                    "SET TERM ^ ;\nCREATE PROCEDURE %1 AS BEGIN INSERT INTO PASSOS VALUES ('%1'); END^\nSET TERM ; ^")
                    .arg(procedure));
        }
        // The three rows cover a lock with a name, a lock field of blanks and one that is null.
        db.execute("INSERT INTO CLIENTE (ID, BLOQUEADO_POR, DATA_BLOQUEIO) VALUES (1, 'ANA', CURRENT_TIMESTAMP)");
        db.execute("INSERT INTO CLIENTE (ID, BLOQUEADO_POR) VALUES (2, '   ')");
        db.execute("INSERT INTO CLIENTE (ID) VALUES (3)");
    }
};

TEST_F(TransactionsTest, AnExplicitTransactionGroupsStatements) {
    EXPECT_FALSE(util.StartTransaction()) << "the connection is closed";
    ASSERT_TRUE(util.Connect());
    ASSERT_TRUE(util.StartTransaction());
    // A second start is refused while a transaction is open. It does not nest.
    EXPECT_FALSE(util.StartTransaction());
    util.ExecSQL("INSERT INTO PASSOS VALUES ('a')");
    EXPECT_TRUE(util.Rollback());
    EXPECT_FALSE(util.Rollback());
    // The argument is the number of attempts. With no transaction open there is nothing to commit,
    // however many are allowed.
    EXPECT_FALSE(util.Commit(3));
    ASSERT_TRUE(util.StartTransaction());
    util.ExecSQL("INSERT INTO PASSOS VALUES ('b')");
    // Zero attempts leave the transaction open, which is why the next call can still commit it.
    EXPECT_FALSE(util.Commit(0)) << "nothing is tried";
    EXPECT_TRUE(util.Commit(1));
    EXPECT_EQ(db.scalar("SELECT LIST(PASSO) FROM PASSOS"), "b");
    EXPECT_EQ(dbLog(), "");
}

TEST_F(TransactionsTest, WorkInATransactionIsStoredAllOrNoneOnItsOwnOrInsideAnother) {
    EXPECT_THAT(errorOf([] { TDbUtil().RunInTransaction([] {}); }), HasText("conexão"));
    ASSERT_TRUE(util.Connect());
    const auto passo = [&](const char* nome) { connection.execute("INSERT INTO PASSOS VALUES (?)", {nome}); };
    const auto falha = [] { throw Exception("recusado"); };
    // The steps are read through `db`, so uncommitted ones do not appear. They are sorted and
    // joined without a separator, which gives strings such as "acdgi".
    const auto passos = [&] {
        return db.scalar("SELECT LIST(PASSO, '') FROM (SELECT PASSO FROM PASSOS ORDER BY PASSO)").toString();
    };

    // On its own: committed when the work returns, rolled back when it raises, and the error reaches the caller.
    util.RunInTransaction([&] { passo("a"); });
    EXPECT_THAT(errorOf([&] {
                    util.RunInTransaction([&] {
                        passo("b");
                        falha();
                    });
                }),
                HasText("recusado"));
    // The failed work must not leave its transaction open, or the StartTransaction below would be
    // refused.
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(passos(), "a");

    // Inside a transaction that the caller opened: the work commits nothing, and a work that raises takes back its
    // own statements only, however deep, so that what the owner commits has none of them.
    ASSERT_TRUE(util.StartTransaction());
    passo("c");
    util.RunInTransaction([&] { passo("d"); });
    EXPECT_THAT(errorOf([&] {
                    util.RunInTransaction([&] {
                        passo("e");
                        // The inner work ends well, yet f is lost with e, because the work around
                        // it raises afterwards.
                        util.RunInTransaction([&] { passo("f"); });
                        falha();
                    });
                }),
                HasText("recusado"));
    util.RunInTransaction([&] {
        passo("g");
        // The error of h is caught inside the outer work, which then goes on: h is taken back,
        // while g and i stay.
        EXPECT_THAT(errorOf([&] {
                        util.RunInTransaction([&] {
                            passo("h");
                            falha();
                        });
                    }),
                    HasText("recusado"));
        passo("i");
    });
    EXPECT_TRUE(connection.inTransaction());
    EXPECT_EQ(passos(), "a") << "nothing is committed before the owner commits";
    ASSERT_TRUE(util.Commit(1));
    // Of the steps c to i, those that raised took e, f and h with them. c, d, g and i remain,
    // after the a committed earlier.
    EXPECT_EQ(passos(), "acdgi");
}

TEST_F(TransactionsTest, RecordLocks) {
    struct Case {
        int id;
        bool unlocked;
    };
    // A lock needs a name: blanks and null count as unlocked, and so does ID 99, which has no row.
    for (const auto& [id, unlocked] : {Case{1, false}, Case{2, true}, Case{3, true}, Case{99, true}})
        EXPECT_EQ(util.RegistroDesbloqueado("CLIENTE", id), unlocked) << id;
    util.BloquearReguistro("CLIENTE", 3, "BIA");
    EXPECT_TRUE(util.RegistroDesbloqueado("CLIENTE", 3));
    util.DesbloquearRegistro("CLIENTE", 1);
    util.DesbloquearRegistro("CLIENTE", 99);
    EXPECT_TRUE(util.RegistroDesbloqueado("CLIENTE", 1));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM CLIENTE WHERE DATA_BLOQUEIO IS NOT NULL"), 0);
    EXPECT_THAT(errorOf([&] { util.RegistroDesbloqueado("NAO_HA", 1); }), HasText("NAO_HA"));
}

TEST_F(TransactionsTest, MaintenanceRealignsCountersAndRunsTheProceduresInOrder) {
    db.execute(
        "CREATE TABLE TSEQUENCIAL (TABELA VARCHAR(128) NOT NULL, TUPLA VARCHAR(128) NOT NULL, SEQUENCIA "
        "INTEGER NOT NULL)");
    // The counter starts at 0, below the highest client ID, so the 3 read afterwards shows that
    // maintenance realigned it.
    db.execute("INSERT INTO TSEQUENCIAL VALUES ('CLIENTE', 'ID', 0)");
    util.ExecManutencao();
    EXPECT_EQ(util.GetSequencialCorrente("CLIENTE", "ID"), 3);
    EXPECT_EQ(db.scalar("SELECT LIST(PASSO, ',') FROM PASSOS"),
              "REINDEXA_GENERATOR,REINDEXA_GENERATOR_V2,MAINTENANCE_SELECTIVITY");
    util.manutIndices();
    // Maintenance left three steps, and this call adds one more.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM PASSOS"), 4);
}

TEST_F(TransactionsTest, ForceRestartDBLeavesAWorkingConnection) {
    ASSERT_TRUE(util.Connect());
    // The restart must leave the same TDbUtil usable without another Connect, with the three
    // clients still in place.
    util.ForceRestartDB();
    EXPECT_TRUE(util.ConexaoValida());
    EXPECT_EQ(util.GetCount("CLIENTE"), 3);
}

}  // namespace
}  // namespace novaprox
