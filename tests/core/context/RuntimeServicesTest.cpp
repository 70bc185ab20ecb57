/*
 * Tests the runtime services one by one: the semaphore list, the observer list, the message lines,
 * the uptime, the standby monitor and the locale formats. FakeClock and IdleUser stand in for the
 * time and the user's idle seconds, so a limit is reached by setting a number instead of waiting.
 * The observers count their calls and can run a hook inside a notification, which is how changes
 * to the list during a pass are tried. The objects under test are local to their tests, but the
 * locale formats belong to the process and stay as the last SetLocale left them.
 */
#include <QTimer>

#include "core/UserInterface.h"
#include "core/context/Pattern.Observer.h"
#include "core/context/USistema.Globalization.h"
#include "core/context/USistema.SemaforoHelper.h"
#include "core/context/USistemaNotify.h"
#include "core/context/USistemaRuntime.h"
#include "core/context/UStandbyMonitor.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "support/FakeClock.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(Semaforos, KeepOneFlagPerClassNameInTheCaseItWasWritten) {
    TSistemaSemaforoHelper semaforos;
    // The result is the index of the new flag, or -1 when the name is already there. Names are
    // compared with regard to case, so the upper-case spelling becomes a second flag at index 1.
    EXPECT_EQ(semaforos.AdicionaClasseSemaforo("TFrmConsCliente"), 0);
    EXPECT_EQ(semaforos.AdicionaClasseSemaforo("TFrmConsCliente"), -1);
    EXPECT_EQ(semaforos.AdicionaClasseSemaforo("TFRMCONSCLIENTE"), 1);
    EXPECT_EQ(semaforos.Lista().size(), 2U);

    EXPECT_EQ(semaforos.GetSituacaoSemaforo("TFrmConsCliente"), tsAberto);
    EXPECT_TRUE(semaforos.FechaSemaforo("TFrmConsCliente"));
    EXPECT_EQ(semaforos.GetSituacaoSemaforo("TFrmConsCliente"), tsFechado);
    // Closing one spelling leaves the other open, as each has a flag of its own, and a new flag
    // starts open.
    EXPECT_EQ(semaforos.GetSituacaoSemaforo("TFRMCONSCLIENTE"), tsAberto);
    EXPECT_TRUE(semaforos.AbreSemaforo("TFrmConsCliente"));
    EXPECT_EQ(semaforos.GetSemaforo(0)->Situacao, tsAberto);
    EXPECT_EQ(semaforos.GetSemaforo("TFRMCONSCLIENTE"), semaforos.GetSemaforo(1));
}

// An unknown name reads as closed, just like a flag that was closed. Only the false from
// FechaSemaforo or AbreSemaforo, or the null from GetSemaforo, tells the two apart.
TEST(Semaforos, ANameNeverAddedIsClosedAndIsNotAddedByClosingIt) {
    TSistemaSemaforoHelper semaforos;
    EXPECT_EQ(semaforos.GetSituacaoSemaforo("TFrmConsProduto"), tsFechado);
    EXPECT_FALSE(semaforos.FechaSemaforo("TFrmConsProduto"));
    EXPECT_FALSE(semaforos.AbreSemaforo("TFrmConsProduto"));
    EXPECT_EQ(semaforos.GetSemaforo("TFrmConsProduto"), nullptr);
    EXPECT_TRUE(semaforos.Lista().empty());
    // The lookup by index raises where the lookup by name gives null; index 0 of an empty list is
    // out of range just as -1 is.
    EXPECT_NE(errorOf([&] { semaforos.GetSemaforo(0); }), "(nothing raised)");
    EXPECT_NE(errorOf([&] { semaforos.GetSemaforo(-1); }), "(nothing raised)");
}

TEST(Semaforos, RemovingANameRemovesItsFlagAndAlwaysSucceeds) {
    TSistemaSemaforoHelper semaforos;
    semaforos.AdicionaClasseSemaforo("TFrmA");
    semaforos.AdicionaClasseSemaforo("TFrmB");
    // The name may come from the very flag that goes.
    EXPECT_TRUE(semaforos.RemoveSemaforo(semaforos.GetSemaforo(0)->ClassName));
    // Removing a name that is not there also gives true, so the result does not tell whether a
    // flag went.
    EXPECT_TRUE(semaforos.RemoveSemaforo("TFrmNenhum"));
    ASSERT_EQ(semaforos.Lista().size(), 1U);
    // TFrmB moved from index 1 to 0, so an index must not be kept across a removal.
    EXPECT_EQ(semaforos.GetSemaforo(0)->ClassName, "TFrmB");
    EXPECT_EQ(semaforos.AdicionaClasseSemaforo("TFrmA"), 1);
}

/// Counts its notifications, and may do something to the list meanwhile.
class CountingObserver : public Pattern::IObserver {
public:
    void ReceberAtualizacao() override {
        // Counted before the hook runs, so that a hook can ask which call it is in; a test below
        // relies on seeing 1 during the first.
        ++calls;
        if (duringCall)
            duringCall();
    }

    int calls = 0;
    // Empty unless a test sets it; calling an empty std::function would throw
    // std::bad_function_call, hence the check above.
    std::function<void()> duringCall;
};

TEST(Observers, AreCalledInTheOrderOfTheirRegistration) {
    Pattern::ObserverList observers;
    QStringList calls;
    CountingObserver first;
    CountingObserver second;
    first.duringCall = [&] { calls << "first"; };
    second.duringCall = [&] { calls << "second"; };
    // Registered in the reverse of the order of declaration, so that the two orders cannot be
    // confused in the result.
    observers.add(&second);
    observers.add(&first);

    observers.notify();
    EXPECT_EQ(calls, QStringList({"second", "first"}));
    EXPECT_TRUE(observers.remove(&second));
    EXPECT_FALSE(observers.remove(&second));
    observers.notify();
    EXPECT_EQ(calls, QStringList({"second", "first", "first"}));
}

TEST(Observers, OneRemovedOrDestroyedDuringANotificationIsNotCalledAfterwards) {
    Pattern::ObserverList observers;
    CountingObserver remover;
    CountingObserver removed;
    // Held by pointer so that it can die in the middle of a pass. No one calls remove for it: its
    // destruction alone must keep the list from calling it.
    auto destroyed = std::make_unique<CountingObserver>();
    CountingObserver last;
    remover.duringCall = [&] {
        observers.remove(&removed);
        destroyed.reset();
    };
    observers.add(&remover);
    observers.add(&removed);
    observers.add(destroyed.get());
    observers.add(&last);

    observers.notify();
    EXPECT_EQ(remover.calls, 1);
    // It stands right behind the remover and is skipped in the same pass, while the last observer
    // is still reached exactly once.
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(last.calls, 1);
    observers.notify();
    EXPECT_EQ(last.calls, 2);
}

TEST(Observers, OneAddedDuringANotificationWaitsForTheNext) {
    Pattern::ObserverList observers;
    CountingObserver adder;
    CountingObserver added;
    adder.duringCall = [&] {
        // Without this condition the second notification would register the same observer again.
        if (adder.calls == 1)
            observers.add(&added);
    };
    observers.add(&adder);

    observers.notify();
    EXPECT_EQ(added.calls, 0);
    observers.notify();
    EXPECT_EQ(added.calls, 1);
}

TEST(SistemaNotify, NotifiesOfEveryWriteEvenOfTheSameText) {
    TSistemaNotify notify;
    CountingObserver observer;
    notify.Observers.add(&observer);

    // Four writes give four notifications although the second repeats the first; the setters of
    // TSistema, by contrast, stay silent when the text is unchanged.
    notify.SetMsgLog("linha");
    notify.SetMsgLog("linha");
    notify.SetMsgOperador("operador");
    notify.SetMsgCliente("cliente");
    EXPECT_EQ(observer.calls, 4);
    EXPECT_EQ(notify.MsgLog(), "linha");
    EXPECT_EQ(notify.MsgOperador(), "operador");
    EXPECT_EQ(notify.MsgCliente(), "cliente");
}

TEST(SistemaRuntime, CountsTheWholeMinutesSinceItsStart) {
    // The clock must be faked before the runtime is built, since construction takes InitTime from
    // it.
    FakeClock clock(DateTime(2026, 3, 5, 10, 0, 0));
    TSistemaRuntime runtime;
    EXPECT_EQ(runtime.InitTime, DateTime(2026, 3, 5, 10, 0, 0));
    EXPECT_EQ(runtime.TempoDeEspera, 0);
    EXPECT_FALSE(runtime.LogDeltaDS_Ativado);
    EXPECT_FALSE(runtime.EstaEmStandby());
    EXPECT_EQ(runtime.MonitorStandby(), nullptr);

    clock.set(DateTime(2026, 3, 5, 11, 1, 59));
    // 1 h 1 min 59 s are 61 whole minutes: the 59 seconds are cut off, not rounded up to 62.
    EXPECT_EQ(runtime.MinutosOfUpTime(), 61);
    EXPECT_EQ(runtime.GetUpTime(), DateTime(2026, 3, 5, 11, 1, 59) - DateTime(2026, 3, 5, 10, 0, 0));
    runtime.ResetUpTime();
    EXPECT_EQ(runtime.MinutosOfUpTime(), 0);
}

/// Idle for as long as the test says.
class IdleUser : public UserInterface {
public:
    // Installed for just its own lifetime. The tests declare it before the monitor or runtime, so
    // it is destroyed after them.
    IdleUser() { install(this); }
    ~IdleUser() override { install(nullptr); }

    int idleSeconds() const override { return idle; }

    int idle = 0;
};

TEST(StandbyMonitor, CallsBackOnceWhenTheLimitIsReachedAndAgainOnlyAfterSomeInput) {
    IdleUser user;
    int standbys = 0;
    TStandbyMonitor monitor(30, [&] { ++standbys; });
    // Runs the check by hand, so no timer has to fire for the result.
    const auto tickAt = [&](int idle) {
        user.idle = idle;
        monitor.check();
        return monitor.IsInStandby();
    };

    EXPECT_FALSE(tickAt(29));
    EXPECT_EQ(standbys, 0);
    EXPECT_TRUE(tickAt(30));
    EXPECT_TRUE(tickAt(31));
    EXPECT_TRUE(tickAt(32));
    // Idle times of 30, 31 and 32 all count as standby but call back once. Only the drop to 0 ends
    // the standby and lets the next 30 call back again.
    EXPECT_EQ(standbys, 1);
    EXPECT_FALSE(tickAt(0));
    EXPECT_TRUE(tickAt(30));
    EXPECT_EQ(standbys, 2);
}

TEST(StandbyMonitor, TicksEverySecondFromItsConstructionUntilStopped) {
    IdleUser user;
    user.idle = 5;
    int standbys = 0;
    TSistemaRuntime runtime;
    runtime.ConfigurarStandby(5, [&] { ++standbys; });
    ASSERT_NE(runtime.MonitorStandby(), nullptr);
    EXPECT_EQ(runtime.TempoDeEspera, 5);
    EXPECT_TRUE(runtime.MonitorStandby()->isMonitoring());

    // The idle time of 5 already equals the limit, so the monitor's own tick, which nobody
    // triggers here, is enough to enter standby.
    ASSERT_TRUE(waitUntil([&] { return runtime.EstaEmStandby(); }));
    EXPECT_EQ(standbys, 1);
    runtime.PararStandby();
    // Stopping keeps the monitor object, which is why it can still be asked here and started again
    // below.
    EXPECT_FALSE(runtime.MonitorStandby()->isMonitoring());
    runtime.IniciarStandby();
    EXPECT_TRUE(runtime.MonitorStandby()->isMonitoring());

    // A new monitor replaces the old one, which calls back no more.
    runtime.ConfigurarStandby(60, [&] { standbys += 100; });
    // Standby is a state of the monitor, so the new one starts outside it; the idle time of 5 is
    // also far below its limit of 60.
    EXPECT_FALSE(runtime.EstaEmStandby());
}

TEST(StandbyMonitor, TheCallbackMayReplaceTheMonitor) {
    IdleUser user;
    user.idle = 10;
    TSistemaRuntime runtime;
    int calls = 0;
    // The callback replaces the very monitor whose check() is still running, so check() has to
    // cope with that. The new limit of 100 is not reached by an idle time of 10.
    runtime.ConfigurarStandby(1, [&] {
        ++calls;
        runtime.ConfigurarStandby(100, {});
    });
    runtime.MonitorStandby()->check();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runtime.TempoDeEspera, 100);
}

TEST(SistemaGlobalization, SetsTheBrazilianOrTheAmericanFormats) {
    TSistemaGlobalization::SetLocale(slEnUS);
    EXPECT_EQ(formatFloat(",0.00", 1234.5), "1,234.50");
    EXPECT_EQ(TSistemaGlobalization::GetFormat().shortDateFormat, "MM/dd/yyyy");

    TSistemaGlobalization::SetLocale(slPtBR);
    EXPECT_EQ(formatFloat(",0.00", 1234.5), "1.234,50");
    // A negative amount has its sign in front and the symbol behind, a positive one the symbol in
    // front.
    EXPECT_EQ(formatCurrency(-10), "-10,00 R$");
    EXPECT_EQ(formatCurrency(10), "R$ 10,00");
    EXPECT_EQ(TSistemaGlobalization::GetFormat().shortDateFormat, "dd/MM/yyyy");
    // The names are written without accents. The lists count from zero: month 2 is March, and day
    // 6 is Saturday because the week starts on Sunday.
    EXPECT_EQ(formatDateTime("dddd, d 'de' mmmm", DateTime(2026, 3, 5)), "Quinta, 5 de Marco");
    EXPECT_EQ(TSistemaGlobalization::GetFormat().longMonthNames.at(2), "Marco");
    EXPECT_EQ(TSistemaGlobalization::GetFormat().shortDayNames.at(6), "Sab");

    // A locale's formats, leaving the process's as they are.
    EXPECT_EQ(TSistemaGlobalization::CreateLocal(slEnUS).decimalSeparator, u'.');
    EXPECT_EQ(FormatSettings::current().decimalSeparator, u',');
}

}  // namespace
}  // namespace novaprox
