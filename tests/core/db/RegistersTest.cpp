/*
 * Checks two kinds of record that TDbUtil keeps in the database: the versions whose scripts were
 * applied, and the state of a table, reduced to a hash of its row count. The first guards a script
 * against running twice, the second tells whether a table has gained or lost rows since it was
 * last recorded.
 */
#include "DbFixture.h"
#include "core/SystemRoutines.h"
#include "platform/os/Clock.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

class RegistersTest : public DbFixture {
protected:
    RegistersTest() : DbFixture({"versao_db"}) { db.execute("CREATE TABLE ITENS (ID INTEGER)"); }
};

TEST_F(RegistersTest, AVersionIsAppliedOnceAndRecordedWithItsScript) {
    EXPECT_TRUE(util.GerarValidarTabelaVersaoBD());
    EXPECT_FALSE(util.ExisteVersaoBD("1.0.1"));
    EXPECT_TRUE(util.RegVersaoBD("1.0.1", {"INSERT INTO ITENS (ID)", "VALUES (1)"}));
    EXPECT_TRUE(util.ExisteVersaoBD("1.0.1"));
    EXPECT_FALSE(util.RegVersaoBD("1.0.1", {"INSERT INTO ITENS (ID) VALUES (2)"})) << "applied before";
    // A script of blank lines is refused and not recorded. The failing script below raises its
    // error and leaves no record either, so the version can be tried again.
    EXPECT_FALSE(util.RegVersaoBD("1.0.2", {"  ", ""}));
    EXPECT_THAT(errorOf([&] { util.RegVersaoBD("1.0.3", {"INSERT INTO NAO_HA VALUES (1)"}); }), HasText("NAO_HA"));
    // One row in ITENS shows that the second script for 1.0.1 never ran.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ITENS"), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TVERSAO_DB"), 1);
    // The script is stored line by line, each ended by CR LF, the last one too.
    EXPECT_EQ(db.scalar("SELECT SQL FROM TVERSAO_DB").toByteArray(), "INSERT INTO ITENS (ID)\r\nVALUES (1)\r\n");
    EXPECT_LE(secondsBetween(variantToDateTime(db.scalar("SELECT DT_HR_ATUALIZACAO FROM TVERSAO_DB")), now()), 5);
}

TEST_F(RegistersTest, TheVersionTableIsCreatedWhenMissing) {
    TestDatabase bare;
    Connection bareConnection(bare.parameters());
    TDbUtil other(&bareConnection);
    EXPECT_TRUE(other.GerarValidarTabelaVersaoBD());
    EXPECT_TRUE(other.ExisteTabela("TVERSAO_DB"));
    EXPECT_TRUE(other.RegistraVersaoBD("2", "X"));
}

TEST_F(RegistersTest, TableStateFollowsTheRowCount) {
    // The first name is that of the record, the second that of the table whose rows are counted.
    const QStringList entry{"ITENS_CACHE", "ITENS"};
    EXPECT_EQ(util.GetMD5Tabelas("ITENS_CACHE"), MD5Texto("0"));
    EXPECT_TRUE(util.ValidaMD5Tabela(entry)) << "never recorded";
    EXPECT_LE(secondsBetween(util.GetDataAtualizacao(entry), now()), 1);

    db.execute("INSERT INTO ITENS VALUES (1)");
    db.execute("INSERT INTO ITENS VALUES (2)");
    const DateTime moment(2024, 1, 2, 3, 4, 5);
    // Two rows are present, so the record now holds the hash of "2". Changing an ID keeps that
    // count and passes, while a third row makes the hashes differ.
    util.AtualizaTabela(entry, moment);
    EXPECT_EQ(util.GetMD5Tabelas("ITENS_CACHE"), MD5Texto("2"));
    EXPECT_EQ(util.GetDataAtualizacao(entry), moment);
    EXPECT_TRUE(util.ValidaMD5Tabela(entry));
    db.execute("UPDATE ITENS SET ID = 5");
    EXPECT_TRUE(util.ValidaMD5Tabela(entry)) << "the count is the same";
    db.execute("INSERT INTO ITENS VALUES (3)");
    EXPECT_FALSE(util.ValidaMD5Tabela(entry));

    // A null moment is recorded as the current time, and the existing record is updated, not
    // joined by a second one.
    util.AtualizaTabela(entry, DateTime());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTABELAS"), 1);
    EXPECT_LE(secondsBetween(util.GetDataAtualizacao(entry), now()), 5);
    EXPECT_TRUE(util.ValidaMD5Tabela(entry));
}

}  // namespace
}  // namespace novaprox
