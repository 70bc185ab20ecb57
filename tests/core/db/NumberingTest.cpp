/*
 * Checks how TDbUtil hands out numbers: counter rows kept in TSEQUENCIAL, per-parent counters,
 * Firebird generators, column maxima, free IDs and tree codes. The fixture's tests prepare rows
 * through `db` and then draw through `util`, so each expected number follows from the rows and
 * counters left by the lines before it. Failures are read back from the program's log, where the
 * order of entries follows the order of the failing calls. The last test starts copies of this
 * same executable against one database and compares the numbers they bring back.
 */
#include <QCoreApplication>
#include <QProcess>

#include <set>

#include "DbFixture.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/text/DateFormat.h"

namespace novaprox {
namespace {

class NumberingTest : public DbFixture {
protected:
    NumberingTest() : DbFixture({"sequencial"}) {
        db.execute("CREATE TABLE T (ID INTEGER NOT NULL, DT DATE)");
        db.execute("CREATE TABLE GRUPO (ID INTEGER NOT NULL, ID_PAI INTEGER, CODIGO VARCHAR(30))");
    }

    // Sets the ID column alone, so DT stays null in these rows. The counters are not touched: a
    // draw learns of these IDs when it has no counter row yet, or when it validates.
    void insertIds(const QList<int>& ids) {
        for (const int id : ids)
            db.execute("INSERT INTO T (ID) VALUES (?)", {id});
    }
};

TEST_F(NumberingTest, AFirstDrawStartsFromTheColumnMaximum) {
    EXPECT_EQ(util.GetGenSequencial("T", "ID", false), 1);
    // The first draw already left a counter row at 1, so the next one gives 2 although the column
    // now holds 7.
    insertIds({1, 2, 7});
    EXPECT_EQ(util.GetGenSequencial("T", "ID", false), 2) << "the counter goes on from where it stood";
    EXPECT_EQ(util.GetSequencialCorrente("T", "ID"), 2);

    // Without a counter row the current number reads as -1, and the next draw starts again from
    // the column: maximum 7, so 8, which is also what gets stored.
    db.execute("DELETE FROM TSEQUENCIAL");
    EXPECT_EQ(util.GetSequencialCorrente("T", "ID"), -1);
    EXPECT_EQ(util.GetGenSequencial("T", "ID", false), 8);
    EXPECT_EQ(db.scalar("SELECT SEQUENCIA FROM TSEQUENCIAL WHERE TABELA = 'T' AND TUPLA = 'ID'"), 8);
    EXPECT_EQ(dbLog(), "");
}

TEST_F(NumberingTest, ValidationDrawsPastNumbersThatTheTableHolds) {
    insertIds({1, 2, 3, 4});
    // The counter stands at 1, so the draws try 2, 3 and 4, find each in the table and log it with
    // the attempt's number, and stop at 5, the first that T does not hold.
    util.SetInsertSequencial("T", "ID", 1);
    EXPECT_EQ(util.GetGenSequencial("T", "ID", true), 5);
    EXPECT_THAT(
        dbLogMessages(),
        testing::ElementsAre("Erro ao validar a sequência da Tabela=T, Tupla=ID, Seq=2. Tentando novamente(1).",
                             "Erro ao validar a sequência da Tabela=T, Tupla=ID, Seq=3. Tentando novamente(2).",
                             "Erro ao validar a sequência da Tabela=T, Tupla=ID, Seq=4. Tentando novamente(3)."));
}

TEST(NumberingWithoutConnection, NoDrawGivesANumber) {
    ProgramFolder folder;
    TDbUtil util;
    for (const bool validar : {false, true})
        EXPECT_EQ(util.GetGenSequencial("T", "ID", validar), 0) << validar;
    // Without a connection the per-parent draw answers -1, while the other draws answer 0. Callers
    // must treat the two values alike as no number.
    EXPECT_EQ(util.GetSequencialancamento("T", "ID", 1), -1);
    EXPECT_EQ(util.GetGenerator("GEN_T"), 0);
    EXPECT_EQ(folder.log(GetNomeLogDB()), "") << "there is no number to validate";
}

TEST_F(NumberingTest, TheCounterOperationsLogTheirFailures) {
    EXPECT_TRUE(util.SetUpdateSequencial("T", "ID", 5)) << "no row matched, and nothing failed";
    EXPECT_TRUE(util.SetInsertSequencial("T", "ID", 5));
    // The pair of table and column may have one counter row. The second insert is refused, and its
    // error is the first of the four messages below.
    EXPECT_FALSE(util.SetInsertSequencial("T", "ID", 6));
    EXPECT_TRUE(util.ValidarSequencial("T", "ID", 5));
    insertIds({5});
    // A number that the table holds is an ordinary negative answer and leaves no message. The
    // missing table NAO_HA also answers false, but its error is logged.
    EXPECT_FALSE(util.ValidarSequencial("T", "ID", 5));
    EXPECT_FALSE(util.ValidarSequencial("NAO_HA", "ID", 5));
    // This database is made without the counter table, so a read fails with -2. That differs from
    // the -1 of a counter row that is merely absent.
    TestDatabase bare;
    Connection bareConnection(bare.parameters());
    TDbUtil withoutCounters(&bareConnection);
    EXPECT_EQ(withoutCounters.GetSequencialCorrente("T", "ID"), -2);
    EXPECT_FALSE(withoutCounters.SetUpdateSequencial("T", "ID", 1));
    const QStringList messages = dbLogMessages();
    // The size is asserted, not just expected, because the lines after it index the list and would
    // run past its end if a message were missing.
    ASSERT_EQ(messages.size(), 4) << dbLog();
    EXPECT_THAT(messages[0], BeginsWith("Erro ao Inserir Sequencial. "));
    EXPECT_THAT(messages[1], BeginsWith("Erro ao Atualizar Sequencial. "));
    EXPECT_THAT(messages[2], BeginsWith("Erro ao Resgatar Sequencial. "));
    EXPECT_THAT(messages[3], BeginsWith("Erro ao Atualizar Sequencial. "));
    EXPECT_THAT(folder.log(GetNomeLogPilha()), HasText("Erro ao Resgatar Sequencial. "));

    // The first call creates the missing table and the second finds it there. Both answer true, so
    // the call can be repeated at will.
    EXPECT_TRUE(withoutCounters.GerarValidarTabelaSequencial());
    EXPECT_TRUE(withoutCounters.ExisteTabela("TSEQUENCIAL"));
    EXPECT_TRUE(withoutCounters.GerarValidarTabelaSequencial());
    EXPECT_TRUE(withoutCounters.ExecSQL("CREATE TABLE T2 (ID INTEGER)"));
    EXPECT_EQ(withoutCounters.GetGenSequencial("T2", "ID", false), 1);
}

TEST_F(NumberingTest, ReindexarSetsEveryCounterToItsColumnMaximum) {
    insertIds({3, 9});
    db.execute("INSERT INTO GRUPO (ID) VALUES (4)");
    util.SetInsertSequencial("T", "ID", 1);
    // This counter starts above its column. Reindexing moves counters both ways: T rises from 1 to
    // 9, and GRUPO falls from 100 to 4.
    util.SetInsertSequencial("GRUPO", "ID", 100);
    util.Reindexar();
    EXPECT_EQ(util.GetSequencialCorrente("T", "ID"), 9);
    EXPECT_EQ(util.GetSequencialCorrente("GRUPO", "ID"), 4);
}

TEST_F(NumberingTest, SequencialancamentoCountsPerParent) {
    EXPECT_EQ(util.GetSequencialancamento("TITEM", "ITEM", 10), 1);
    EXPECT_EQ(util.GetSequencialancamento("TITEM", "ITEM", 10), 2);
    // A new parent starts again at 1 and leaves the count of parent 10 at 2.
    EXPECT_EQ(util.GetSequencialancamento("TITEM", "ITEM", 11), 1);
    EXPECT_EQ(db.scalar("SELECT SEQUENCIA FROM TSEQUENCIAL_LANCAMENTO WHERE ID_PAI = 10"), 2);
}

TEST_F(NumberingTest, GeneratorsAndSequences) {
    db.execute("CREATE GENERATOR GEN_T");
    db.execute("CREATE SEQUENCE SEQ_T");
    EXPECT_EQ(util.GetGenerator("GEN_T"), 1);
    EXPECT_EQ(util.GetGenerator("GEN_T"), 2);
    EXPECT_EQ(util.GetSequence("SEQ_T"), 1);
    // errorOf gives "(nothing raised)" when the call ends normally, so any other text means that
    // the unknown generator raised an error.
    EXPECT_NE(errorOf([&] { util.GetGenerator("GEN_NAO_HA"); }), "(nothing raised)");
}

TEST_F(NumberingTest, MaximaAndFreeValues) {
    // On an empty table the maximum is 0, the next ID is 1, and the latest date falls back to
    // today.
    EXPECT_EQ(util.GetMax("T", "ID"), 0);
    EXPECT_EQ(util.GetID("T", "ID"), 1);
    EXPECT_EQ(util.GetMaxDate("T", "DT", ""), today());
    db.execute("INSERT INTO T (ID, DT) VALUES (1, '2020-03-04')");
    db.execute("INSERT INTO T (ID, DT) VALUES (2, '2021-05-06')");
    insertIds({4});
    // The filter of GetMax is a bare condition, while the one GetMaxDate takes below brings its
    // own WHERE.
    EXPECT_EQ(util.GetMax("T", "ID", "ID < 4"), 2);
    EXPECT_EQ(util.GetMaxDate("T", "DT", "WHERE ID = 1"), DateTime(2020, 3, 4));
    EXPECT_EQ(util.GetMaxDate("T", "DT", ""), DateTime(2021, 5, 6));
    struct Case {
        int min;
        int expected;
    };
    // The table holds 1, 2 and 4. The search goes upward from the minimum, which is itself a
    // candidate: from 1 it passes 1 and 2 and gives 3, from 4 it gives 5, and from 0 or 10 it
    // gives the minimum back.
    for (const auto& [min, expected] : {Case{1, 3}, Case{0, 0}, Case{10, 10}, Case{4, 5}})
        EXPECT_EQ(util.GetPrimeiraIdLivre("T", "ID", min), expected) << "from " << min;
    // This fills the gap, so the search from 1 now passes 1 to 4 and gives 5.
    insertIds({3});
    EXPECT_EQ(util.GetPrimeiraIdLivre("T", "ID", 1), 5);
}

TEST_F(NumberingTest, TreeCodesStepPastCodesInUse) {
    EXPECT_EQ(util.GetGeraCodigoT("GRUPO", "ID", "ID_PAI", "CODIGO", 0), "01");
    db.execute("INSERT INTO GRUPO (ID, ID_PAI, CODIGO) VALUES (3, NULL, '03')");
    // Parent 0 means the root, whose rows have a null ID_PAI. The next code follows 03, and the
    // unused 01 and 02 are not given out.
    EXPECT_EQ(util.GetGeraCodigoT("GRUPO", "ID", "ID_PAI", "CODIGO", 0), "04");
    // A child's code is its parent's code, a dot and a two-digit number, starting at 01.
    EXPECT_EQ(util.GetGeraCodigoT("GRUPO", "ID", "ID_PAI", "CODIGO", 3), "03.01");
    db.execute("INSERT INTO GRUPO (ID, ID_PAI, CODIGO) VALUES (4, 3, '03.01')");
    db.execute("INSERT INTO GRUPO (ID, ID_PAI, CODIGO) VALUES (5, 3, '03.02')");
    db.execute("INSERT INTO GRUPO (ID, ID_PAI, CODIGO) VALUES (6, 3, '03.03')");
    db.execute("DELETE FROM GRUPO WHERE ID = 5");
    // Two children are left, but 03.03 is taken.
    EXPECT_EQ(util.GetGeraCodigoT("GRUPO", "ID", "ID_PAI", "CODIGO", 3), "03.04");
}

constexpr int kProcesses = 4;
constexpr int kDrawsEach = 40;

/// What each child process of the concurrency test does: draws numbers on the parent's database and writes them to
/// the file that the parent reads.
void drawAndWriteNumbers(const QString& parameterLines, const QString& output) {
    ProgramFolder folder;
    Connection connection;
    // Each line is a name, an equals sign and a value. The second section call takes all that
    // follows the first equals sign, so a value may contain more of them.
    for (const QString& line : parameterLines.split(u'\n'))
        connection.parameters.set(line.section(u'=', 0, 0), line.section(u'=', 1));
    ConfiguraOpcoesConexao(&connection);
    TDbUtil util(&connection);
    QStringList numbers;
    // Both kinds of counter are drawn in turn, so the processes compete for both. The letters S
    // and L keep the two series apart, since both count from 1.
    for (int draw = 0; draw < kDrawsEach; ++draw) {
        numbers << "S" + QString::number(util.GetGenSequencial("T", "ID", false));
        numbers << "L" + QString::number(util.GetSequencialancamento("TITEM", "ITEM", 1));
    }
    writeFileAtomically(output, numbers.join(u'\n').toUtf8());
    EXPECT_EQ(folder.log(GetNomeLogDB()), "");
}

TEST(NumberingAcrossProcesses, SeveralProcessesNeverReceiveTheSameNumber) {
    // Each child process runs this test again, and draws on the parent's database instead.
    if (qEnvironmentVariableIsSet("NOVAPROX_DRAW_OUTPUT")) {
        // A child must return before the code below, or it would make a database and start
        // children of its own.
        drawAndWriteNumbers(qEnvironmentVariable("NOVAPROX_DRAW_PARAMETERS"),
                            qEnvironmentVariable("NOVAPROX_DRAW_OUTPUT"));
        return;
    }
    const ProgramFolder folder;
    TestDatabase db({"sequencial"});
    db.execute("CREATE TABLE T (ID INTEGER NOT NULL, DT DATE)");
    std::vector<std::unique_ptr<QProcess>> children;
    for (int child = 0; child < kProcesses; ++child) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NOVAPROX_DRAW_PARAMETERS", db.parameters().lines().join(u'\n'));
        environment.insert("NOVAPROX_DRAW_OUTPUT", folder.path(QString("draws%1.txt").arg(child)));
        process->setProcessEnvironment(environment);
        // Standard error goes straight to the parent's. Standard output stays captured, so that
        // the exit code check can show what a failed child printed.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=NumberingAcrossProcesses.SeveralProcessesNeverReceiveTheSameNumber"});
        children.push_back(std::move(process));
    }
    // A multiset keeps repeated values, so a number drawn twice makes it larger than the set built
    // from it.
    std::multiset<QString> drawn;
    // The waiting starts after all children were started. Waiting inside the first loop would run
    // them one after another, and nothing would compete.
    for (int child = 0; child < kProcesses; ++child) {
        ASSERT_TRUE(children[child]->waitForFinished(120'000));
        ASSERT_EQ(children[child]->exitCode(), 0) << children[child]->readAllStandardOutput().toStdString();
        for (const QString& number : QString::fromUtf8(folder.read(QString("draws%1.txt").arg(child))).split(u'\n'))
            drawn.insert(number);
    }
    std::set<QString> distinct(drawn.begin(), drawn.end());
    // Two series of 4 times 40 draws make 320 entries.
    EXPECT_EQ(drawn.size(), std::size_t{2 * kProcesses * kDrawsEach});
    EXPECT_EQ(distinct.size(), drawn.size()) << "a number was handed out twice";
    // With 160 draws in each series, counting from 1 without gaps, both must have reached 160.
    EXPECT_TRUE(distinct.contains("S" + QString::number(kProcesses * kDrawsEach)));
    EXPECT_TRUE(distinct.contains("L" + QString::number(kProcesses * kDrawsEach)));
}

}  // namespace
}  // namespace novaprox
