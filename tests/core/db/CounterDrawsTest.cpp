/*
 * Draws numbers from the counters of TDbUtil over several connections at once and checks which
 * numbers come out, on Firebird, MariaDB and SQLite in turn. The fixture builds a fresh database
 * of the engine under test, keeps one connection for set-up statements and opens another for each
 * client, so that every client has its own transactions. drawKey and drawChild give the two kinds
 * of draw one signature, which lets the same case loops cover both counter tables. Each test ends
 * by checking that the database log stayed empty.
 */
#include <atomic>
#include <chrono>
#include <latch>
#include <optional>
#include <set>
#include <thread>

#include "DbFixture.h"

namespace novaprox {
namespace {

enum class Engine { Firebird, MariaDb, Sqlite };

// The result also becomes the suffix of the test names, so each text must be unique and hold only
// letters, digits or underscores. The return after the switch serves a value outside the
// enumeration.
const char* nameOf(Engine engine) {
    switch (engine) {
        case Engine::Firebird: return "Firebird";
        case Engine::MariaDb: return "MariaDb";
        case Engine::Sqlite: return "Sqlite";
    }
    return "";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Engine.
void PrintTo(Engine engine, std::ostream* out) {
    *out << nameOf(engine);
}

/// A fresh database of one engine with a table T to number and both counter tables, neither of them with the unique
/// key that their draws expect; and what connects further clients to it.
class CounterDrawsTest : public testing::TestWithParam<Engine> {
protected:
    // Fills exactly one of the three optionals, which admin() and parameters() then rely on; the
    // tables can be created only after that.
    CounterDrawsTest() {
        switch (GetParam()) {
            case Engine::Firebird: firebird.emplace(); break;
            case Engine::MariaDb: maria.emplace(); break;
            case Engine::Sqlite: sqlite.emplace(parameters()); break;
        }
        admin().execute("CREATE TABLE T (ID INTEGER NOT NULL)");
        admin().execute(
            "CREATE TABLE TSEQUENCIAL (TABELA VARCHAR(128) NOT NULL, TUPLA VARCHAR(128) NOT NULL, "
            "SEQUENCIA INTEGER NOT NULL)");
        admin().execute(
            "CREATE TABLE TSEQUENCIAL_LANCAMENTO (TABELA VARCHAR(128) NOT NULL, TUPLA VARCHAR(128) NOT NULL, "
            "ID_PAI INTEGER NOT NULL, SEQUENCIA INTEGER NOT NULL)");
    }

    // Once neither SQLite nor Firebird is there, MariaDB is taken for granted, so this may be
    // called only after the constructor has filled an optional.
    Connection& admin() {
        if (sqlite)
            return *sqlite;
        return firebird ? firebird->connection() : maria->connection();
    }
    // Asks the test parameter and not the sqlite member, because the constructor calls this to
    // build that very member while it is still empty.
    ConnectionParameters parameters() const {
        if (GetParam() == Engine::Sqlite)
            return {{"DriverID", "SQLite"}, {"Database", folder.path("counters.db")}};
        return firebird ? firebird->parameters() : maria->parameters();
    }

    /// A connection of a client of its own, with the standard options.
    std::unique_ptr<Connection> client() const {
        auto connection = std::make_unique<Connection>(parameters());
        ConfiguraOpcoesConexao(connection.get());
        return connection;
    }

    // Members are destroyed in reverse order, so the SQLite connection goes before the folder that
    // holds its file.
    ProgramFolder folder;
    std::optional<TestDatabase> firebird;
    std::optional<TestMariaDatabase> maria;
    std::optional<Connection> sqlite;
};

using Draw = std::function<int(TDbUtil&)>;

// Without a counter row the count goes on from the highest ID in T: a row with 3 makes the first
// draw 4, and an empty table makes it 1.
int drawKey(TDbUtil& util) {
    return util.GetGenSequencial("T", "ID", false);
}

// The parent is fixed at 7, so all these draws compete for one counter. No table TITEM is created;
// the first number without a counter row is 1.
int drawChild(TDbUtil& util) {
    return util.GetSequencialancamento("TITEM", "ITEM", 7);
}

TEST_P(CounterDrawsTest, ClientsDrawingAtOnceNeverShareANumberAndDuplicatedRowsKeepCounting) {
    admin().execute("INSERT INTO T (ID) VALUES (3)");
    struct Case {
        const char* what;
        QStringList rows;
        Draw draw;
        int first;
    };
    // Where a counter is held twice, the highest row counts: 5 and 9 lead to 10, and two equal
    // rows of 2 lead to 3.
    const Case cases[] = {
        {"the first draws of a key", {}, drawKey, 4},
        {"a key whose counter is held twice",
         {"INSERT INTO TSEQUENCIAL VALUES ('T', 'ID', 5)", "INSERT INTO TSEQUENCIAL VALUES ('T', 'ID', 9)"},
         drawKey,
         10},
        {"the first draws of a parent's children", {}, drawChild, 1},
        {"a parent whose counter is held twice",
         {"INSERT INTO TSEQUENCIAL_LANCAMENTO VALUES ('TITEM', 'ITEM', 7, 2)",
          "INSERT INTO TSEQUENCIAL_LANCAMENTO VALUES ('TITEM', 'ITEM', 7, 2)"},
         drawChild,
         3},
    };
    constexpr int kClients = 4;
    constexpr int kDrawsEach = 12;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases share one database, so the counters of the case before must go. The row in T
        // stays, which is why the first case starts at 4.
        admin().execute("DELETE FROM TSEQUENCIAL");
        admin().execute("DELETE FROM TSEQUENCIAL_LANCAMENTO");
        for (const QString& row : test.rows)
            admin().execute(row);

        // Sized before the threads start and not resized afterwards; each thread appends only to
        // its own element, so no lock is needed.
        std::vector<std::vector<int>> drawn(kClients);
        std::latch start(kClients);
        std::vector<std::thread> clients;
        for (int index = 0; index < kClients; ++index) {
            clients.emplace_back([&, index] {
                // Declared before the TDbUtil, so that it outlives it: the destructor of TDbUtil
                // still rolls back and closes the connection.
                const std::unique_ptr<Connection> connection = client();
                TDbUtil util(connection.get());
                // Connecting comes before the latch, so that differing connection times do not
                // spread out the draws that should collide.
                util.ConexaoValida();
                start.arrive_and_wait();
                // An exception that left the thread function would end the whole process, so it is
                // recorded as a failure instead.
                try {
                    for (int draw = 0; draw < kDrawsEach; ++draw)
                        drawn[index].push_back(test.draw(util));
                } catch (const std::exception& error) {
                    ADD_FAILURE() << messageOf(error).toStdString();
                }
            });
        }
        for (std::thread& thread : clients)
            thread.join();

        std::multiset<int> all;
        for (const std::vector<int>& numbers : drawn) {
            // is_sorted lets equal neighbours pass and adjacent_find rules them out, so together
            // they demand strictly rising numbers for each client.
            EXPECT_TRUE(std::ranges::is_sorted(numbers) && std::ranges::adjacent_find(numbers) == numbers.end())
                << testing::PrintToString(numbers);
            all.insert(numbers.begin(), numbers.end());
        }
        // Stops here if draws are lacking, since the lines below read the first and last element,
        // which an empty set does not have.
        ASSERT_EQ(all.size(), std::size_t{kClients * kDrawsEach});
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size())
            << "a number was handed out twice: " << testing::PrintToString(all);
        EXPECT_EQ(*all.begin(), test.first);
        // 48 different numbers whose lowest is 4 and highest 51 leave no room for a gap; a fresh
        // client must then get 52.
        EXPECT_EQ(*all.rbegin(), test.first + kClients * kDrawsEach - 1) << "no number is skipped";
        const std::unique_ptr<Connection> connection = client();
        TDbUtil later(connection.get());
        EXPECT_EQ(test.draw(later), *all.rbegin() + 1) << "the counter goes on after the highest number";
    }
    EXPECT_EQ(folder.log(GetNomeLogDB()), "");
}

TEST_P(CounterDrawsTest, AFirstDrawInsideATransactionHoldsTheCounterUntilItEnds) {
    const std::unique_ptr<Connection> connection = client();
    TDbUtil inside(connection.get());
    ASSERT_TRUE(inside.Connect());
    ASSERT_TRUE(inside.StartTransaction());
    EXPECT_EQ(inside.GetGenSequencial("T", "ID", false), 1);

    // Atomic because this thread reads it while the other may be writing; 0 means that nothing has
    // been drawn yet.
    std::atomic<int> other = 0;
    std::thread outside([&] {
        const std::unique_ptr<Connection> otherConnection = client();
        TDbUtil util(otherConnection.get());
        other = util.GetGenSequencial("T", "ID", false);
    });
    // Gives the other client time to connect and reach its draw; one that did not wait would have
    // stored its number by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(other, 0) << "the other client waits for the transaction";
    EXPECT_TRUE(inside.Commit(1));
    outside.join();
    // 2 shows that the waiting client went on from the committed 1 and did not start a counter of
    // its own.
    EXPECT_EQ(other, 2);
    EXPECT_EQ(folder.log(GetNomeLogDB()), "");
}

TEST_P(CounterDrawsTest, ADrawThatCannotWaitForACounterHeldByAnotherTransactionIsRefused) {
    const std::unique_ptr<Connection> holding = client();
    TDbUtil holder(holding.get());
    ASSERT_TRUE(holder.Connect());
    ASSERT_TRUE(holder.StartTransaction());
    struct Case {
        const char* what;
        Draw draw;
    };
    const Case cases[] = {{"a key", drawKey}, {"a parent's child", drawChild}};
    // Both draws run in the one open transaction, so the holder keeps both counters locked until
    // its commit.
    for (const Case& test : cases)
        ASSERT_EQ(test.draw(holder), 1) << test.what;

    // A client whose wait for a locked row runs out at once stands for one whose wait ran out.
    const std::unique_ptr<Connection> impatient = client();
    impatient->options.waitForLocks = false;
    TDbUtil other(impatient.get());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Stays empty when the draw raises before the assignment, which tells a refusal from any
        // number returned, 0 included.
        std::optional<int> number;
        EXPECT_NE(errorOf([&] { number = test.draw(other); }), "(nothing raised)");
        EXPECT_EQ(number, std::nullopt) << "a number while another client holds the counter";
    }
    EXPECT_TRUE(holder.Commit(1));
    // The refused draws used up nothing: the same connection now gets 2, right after the holder's
    // 1.
    for (const Case& test : cases)
        EXPECT_EQ(test.draw(other), 2) << test.what;
    EXPECT_EQ(admin().execute("SELECT COUNT(*) FROM TSEQUENCIAL").scalar().toInt(), 1) << "no second counter row";
    EXPECT_EQ(folder.log(GetNomeLogDB()), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, CounterDrawsTest, testing::Values(Engine::Firebird, Engine::MariaDb, Engine::Sqlite),
                         [](const testing::TestParamInfo<Engine>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace novaprox
