/*
 * Checks the path from a database event to a changed value: a TFirebirdEventListener hears an
 * event, calls back, runs its query and hands the columns to its observable fields, which fire
 * when their value changes. TSistemaDBEvents owns listeners and keeps one for each event name.
 * Events arrive asynchronously, so the tests post one and wait for a visible effect before they
 * check anything else.
 */
#include "DbFixture.h"
#include "core/db/USistemaDBEvents.h"

namespace novaprox {
namespace {

TEST(ObservableField, FiresOnlyOnARealChange) {
    TObservableField field;
    int changes = 0;
    field.OnChange = [&](TObservableField& sender) {
        EXPECT_EQ(&sender, &field);
        ++changes;
    };
    // Each pair holds a value to set and the total of changes expected after it. The field starts
    // without a value, so the first 0 counts. 5 and 5.0 are equal, as are 7 and "7", but a null
    // QVariant and no value at all are different states, which takes the count from 3 to 4.
    const std::vector<std::pair<std::optional<QVariant>, int>> steps{
        {QVariant(0), 1},
        {QVariant(0), 1},
        {QVariant(5), 2},
        {QVariant(5.0), 2},
        {QVariant(), 3},
        {QVariant(), 3},
        {std::nullopt, 4},
        {std::nullopt, 4},
        {QVariant("a"), 5},
        {QVariant("b"), 6},
        // A text and a number cannot be compared, and so differ.
        {QVariant(7), 7},
        {QVariant("7"), 7},
    };
    for (const auto& [value, expected] : steps) {
        field.SetValue(value);
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(field.Value(), value);
    }
}

class EventListenerTest : public DbFixture {
protected:
    EventListenerTest() {
        db.execute("CREATE TABLE CAIXA (ID INTEGER, SALDO NUMERIC(18,2), SITUACAO VARCHAR(10))");
        db.execute("INSERT INTO CAIXA VALUES (1, 10, 'ABERTO')");
        connection.open();
    }

    // Firebird delivers an event once the transaction that posted it commits. The post goes
    // through `db`, not through the connection on which the tests listen.
    void post(const QString& event) { db.execute("EXECUTE BLOCK AS BEGIN POST_EVENT '" + event + "'; END"); }
};

TEST_F(EventListenerTest, AnAlertCallsBackAndRefreshesTheFields) {
    QStringList alerts;
    // Column names pair with fields in the order in which the fields are added: SALDO feeds the
    // first, NADA the second. The last callback fills the query's parameter.
    TFirebirdEventListener listener(
        &connection, "OnDadosCaixaChange", "SELECT SALDO, SITUACAO FROM CAIXA WHERE ID = :ID", {"SALDO", "NADA"},
        [&](const QString& name, const QVariant&) { alerts << name; }, [](Query& query) { query.setParam("ID", 1); });
    auto saldo = std::make_unique<TObservableField>();
    auto missing = std::make_unique<TObservableField>();
    // The listener takes ownership of the fields below, so plain pointers are kept to look at them
    // while it lives.
    TObservableField* saldoField = saldo.get();
    TObservableField* missingField = missing.get();
    int saldoChanges = 0;
    saldo->OnChange = [&](TObservableField&) { ++saldoChanges; };
    listener.AddObservableField(std::move(saldo));
    listener.AddObservableField(std::move(missing));
    listener.AddObservableField(nullptr);

    post("OnDadosCaixaChange");
    ASSERT_TRUE(waitUntil([&] { return saldoChanges == 1; }));
    EXPECT_EQ(saldoField->Value(), QVariant(10.0));
    EXPECT_EQ(missingField->Value(), std::nullopt) << "no such column";
    EXPECT_EQ(alerts, QStringList{"OnDadosCaixaChange"});

    post("OnDadosCaixaChange");
    // Here the wait is on the alerts, because an unchanged balance leaves saldoChanges where it
    // was.
    ASSERT_TRUE(waitUntil([&] { return alerts.size() == 2; }));
    EXPECT_EQ(saldoChanges, 1) << "the same value fires nothing";
    db.execute("UPDATE CAIXA SET SALDO = 25");
    post("OnDadosCaixaChange");
    ASSERT_TRUE(waitUntil([&] { return saldoChanges == 2; }));
    EXPECT_EQ(saldoField->Value(), QVariant(25.0));

    db.execute("DELETE FROM CAIXA");
    post("OnDadosCaixaChange");
    // This is the fourth post. The alert still comes, but an empty result leaves the fields with
    // their last values.
    ASSERT_TRUE(waitUntil([&] { return alerts.size() == 4; }));
    EXPECT_EQ(saldoChanges, 2) << "no row changes nothing";
}

TEST_F(EventListenerTest, TheRegistryKeepsOneListenerPerEvent) {
    EXPECT_THAT(errorOf([] { TFirebirdEventListener(nullptr, "X"); }), testing::Ne("(nothing raised)"));
    int calls = 0;
    TSistemaDBEvents registry;
    registry.AddListener(std::make_unique<TFirebirdEventListener>(&connection, "EVENTO_A", "", QStringList{},
                                                                  [&](const QString&, const QVariant&) { ++calls; }));
    auto second = std::make_unique<TFirebirdEventListener>(&connection, "evento_a");
    // std::move alone moves nothing. The registry takes the pointer when it accepts the listener,
    // and for a name already present it leaves the pointer filled.
    registry.AddListener(std::move(second));
    ASSERT_NE(second, nullptr) << "left to its caller";
    EXPECT_EQ(registry.Listeners().size(), 1u);
    EXPECT_TRUE(registry.ListenerExists("Evento_A"));
    EXPECT_FALSE(registry.ListenerExists(""));
    EXPECT_TRUE(second->IsSameEvent("EVENTO_A"));
    EXPECT_FALSE(second->IsSameEvent(""));
    // Only ASCII letters are compared without regard to case.
    const TFirebirdEventListener accented(&connection, "AÇÃO");
    EXPECT_TRUE(accented.IsSameEvent("aÇÃo"));
    EXPECT_FALSE(accented.IsSameEvent("ação"));

    post("EVENTO_A");
    ASSERT_TRUE(waitUntil([&] { return calls == 1; }));
    registry.RemoveListener("EVENTO_A");
    EXPECT_FALSE(registry.ListenerExists("EVENTO_A"));
    post("EVENTO_A");
    post("EVENTO_A");
    // The second listener hears it; the removed one no longer does.
    int heard = 0;
    // Silence cannot be waited for. Once this listener has heard the event, a count still at 1
    // shows that the removed listener was not called.
    TFirebirdEventListener witness(&connection, "EVENTO_A", "", {}, [&](const QString&, const QVariant&) { ++heard; });
    post("EVENTO_A");
    ASSERT_TRUE(waitUntil([&] { return heard >= 1; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace novaprox
