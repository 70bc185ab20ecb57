/*
 * Tests the context object that the program reaches through the global Sistema. TestSistema sets
 * it up with a program folder and a recording user interface, and restart() builds the context
 * anew, which is when files and settings written in between take effect. Most checks then call a
 * setter and count what reaches an observer, or compare a value of Sistema with the one held in
 * its Runtime or Context. The listeners for database events are tried against a real Firebird
 * database.
 */
#include <QTest>

#include "core/DeploymentSettings.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "core/db/UObservableDataDB.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class CountingObserver : public Pattern::IObserver {
public:
    void ReceberAtualizacao() override { ++calls; }

    int calls = 0;
};

TEST(Sistema, StartsWithTheDefaultsOfABackOfficeProgram) {
    TestSistema sistema;
    EXPECT_TRUE(Sistema->_INIT);
    EXPECT_EQ(Sistema->Aplicativo, SisRetaguarda);
    EXPECT_TRUE(Sistema->LogDeltaDS_Ativado);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvNI);
    EXPECT_EQ(Sistema->EstadoCaixa, ecSemControle);
    EXPECT_EQ(Sistema->NomeTerminal, GetNomeComputador());
    EXPECT_EQ(Sistema->Context.Ambiente, tambProducao);
    EXPECT_EQ(Sistema->TipoAmbientePAF, tapProducao);
    ASSERT_NE(Sistema->DBUtil, nullptr);
    // DBUtil exists from the start, but has no connection until one is given to it.
    EXPECT_EQ(Sistema->DBUtil->Conexao, nullptr);
    EXPECT_TRUE(Sistema->MsgOperador().isEmpty());
    EXPECT_FALSE(Sistema->_TemPendenciaBlocoX());
}

TEST(Sistema, TakesTheEnvironmentFromTheMarkerFiles) {
    TestSistema sistema;
    // No content is given: the presence of the file decides.
    sistema.folder.write("HOMOLOGA");
    sistema.restart();
    EXPECT_EQ(Sistema->Context.Ambiente, tambHomologacao);
    EXPECT_EQ(Sistema->TipoAmbientePAF, tapHomologacao);

    // Construction looks at HOMOLOGA alone; a read looks at DEMO first, every time.
    sistema.folder.write("DEMO");
    sistema.restart();
    EXPECT_EQ(Sistema->Context.Ambiente, tambHomologacao);
    EXPECT_EQ(Sistema->Ambiente(), tambDemo);
    // Ambiente() also stores what it has read, so the field follows only after a call. Before it,
    // the field still held the value from construction.
    EXPECT_EQ(Sistema->Context.Ambiente, tambDemo);
    QFile::remove(sistema.folder.path("DEMO"));
    // With DEMO gone, the next read falls back to HOMOLOGA, with no restart needed.
    EXPECT_EQ(Sistema->Ambiente(), tambHomologacao);
}

// The marker's content must equal the code set for the deployment, compared with regard to case. A
// byte order mark, leading blanks and the final line break are ignored. A marker that does not
// match is deleted by the check itself.
TEST(Sistema, DebugModeNeedsTheDeploymentsCodeInTheMarkerFileAndDeletesAnyOtherMarker) {
    struct Case {
        QString code;
        QByteArray content;
        bool debug;
        bool kept;
    };
    const Case cases[] = {{"LIHXP_LRXN_RQ", "LIHXP_LRXN_RQ\r\n", true, true},
                          {"LIHXP_LRXN_RQ", "\xEF\xBB\xBF  LIHXP_LRXN_RQ", true, true},
                          {"LIHXP_LRXN_RQ", "lihxp_lrxn_rq", false, false},
                          {"LIHXP_LRXN_RQ", "", false, false},
                          {"", "LIHXP_LRXN_RQ", false, false},
                          {"", "", false, false}};
    for (const Case& each : cases) {
        // Built anew for each case, so that no marker or code is left over from the case before.
        TestSistema sistema;
        sistema.folder.set(deployment::CodigoDebug, each.code);
        sistema.folder.write("DEBUG", each.content);
        // The code and the marker are both in place before this, because the context reads them
        // only once.
        sistema.restart();
        EXPECT_EQ(Sistema->inDebug(), each.debug) << each.code << " / " << each.content.toStdString();
        EXPECT_EQ(sistema.folder.exists("DEBUG"), each.kept) << each.code << " / " << each.content.toStdString();
    }

    // The answer holds for the life of the context.
    TestSistema sistema;
    sistema.folder.set(deployment::CodigoDebug, "LIHXP_LRXN_RQ");
    sistema.restart();
    EXPECT_FALSE(Sistema->inDebug());
    sistema.folder.write("DEBUG", "LIHXP_LRXN_RQ");
    // A matching marker that arrives later changes nothing until the restart below builds a new
    // context.
    EXPECT_FALSE(Sistema->inDebug());
    sistema.restart();
    EXPECT_TRUE(Sistema->inDebug());
}

TEST(Sistema, AMessageLineNotifiesOnlyWhenItChanges) {
    TestSistema sistema;
    CountingObserver observer;
    Sistema->AdicionarObserver(&observer);
    // Registration itself notifies, so the count is 1 before any line is written.
    ASSERT_EQ(observer.calls, 1);

    Sistema->SetMsgOperador("Carregando");
    Sistema->SetMsgOperador("Carregando");
    // Only the first of the two equal writes notifies: 1 from the registration and 1 from the
    // change.
    EXPECT_EQ(observer.calls, 2);
    Sistema->SetMsgOperador("");
    EXPECT_EQ(observer.calls, 3);
    Sistema->SetMsgCliente("Bem-vindo");
    Sistema->SetMsgLog("linha");
    EXPECT_EQ(observer.calls, 5);
    EXPECT_EQ(Sistema->MsgCliente(), "Bem-vindo");
    Sistema->RemoverObserver(&observer);
}

TEST(Sistema, ANewObserverBringsAllUpToDateAndAnUnknownOneCannotBeRemoved) {
    TestSistema sistema;
    CountingObserver first;
    CountingObserver second;
    Sistema->AdicionarObserver(&first);
    Sistema->AdicionarObserver(&second);
    // Adding the second observer notifies the first one too: it has 2 calls, the newcomer 1.
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 1);

    Sistema->RemoverObserver(&first);
    // Here an unknown observer raises an error, whereas ObserverList::remove only returns false.
    EXPECT_NE(errorOf([&] { Sistema->RemoverObserver(&first); }), "(nothing raised)");
    Sistema->NotificarObservers();
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 2);
    Sistema->RemoverObserver(&second);
}

TEST(Sistema, ThePointOfSaleStateNotifiesWhenItChanges) {
    TestSistema sistema;
    CountingObserver observer;
    Sistema->AdicionarObserver(&observer);

    // This is already the state at the start, so the count stays at the 1 from the registration.
    Sistema->SetEstadoPDV(estPdvNI);
    EXPECT_EQ(observer.calls, 1);
    Sistema->SetEstadoPDV(estPdvVenda);
    EXPECT_EQ(observer.calls, 2);
    EXPECT_EQ(Sistema->EstadoPDVAnt, estPdvVenda);
    Sistema->SetEstadoPDV(estPdvVenda);
    EXPECT_EQ(observer.calls, 2);
    Sistema->RemoverObserver(&observer);
}

TEST(Sistema, IgnoresTheLinesAndTheStateWhileNoContextIsSet) {
    TestSistema sistema;
    // The setters look at the global context, not only at their own object. With the global empty,
    // the calls on a separate TSistema are dropped and it keeps its initial values.
    Sistema.reset();
    TSistema detached;
    detached.SetMsgOperador("texto");
    detached.SetEstadoPDV(estPdvVenda);
    EXPECT_TRUE(detached.MsgOperador().isEmpty());
    EXPECT_EQ(detached.EstadoPDV(), estPdvNI);
}

TEST(Sistema, NamesThePointOfSaleState) {
    TestSistema sistema;
    const std::pair<TEstadoVenda, QString> names[] = {
        {estPdvNI, ""},
        {estPdvLivre, "PDV LIVRE"},
        {estPdvVenda, "EM VENDA"},
        {estPdvPagamento, "AGUARDANDO PAGAMENTO"},
        {estPdvBloqueado, "BLOQUEADO"},
        {estPdvCancelada, "CANCELADO"},
        {estPdvFinalizada, "FINALIZADA"},
        {estPdvOperacaoTEF, "OPERACAO TEF"},
        {estPdvAguardandoTEF, "AGUARDANDO TEF"},
        {estPdvRelPedido, ""},
        {estPdvFinalizandoVenda, ""},
    };
    // EstadoCaixa still has its default ecSemControle during the loop, so only the state set here
    // varies.
    for (const auto& [estado, name] : names) {
        Sistema->SetEstadoPDV(estado);
        EXPECT_EQ(Sistema->GetStrEstadoPDV(), name) << estado;
    }
    Sistema->SetEstadoPDV(estPdvLivre);
    Sistema->EstadoCaixa = ecFechado;
    EXPECT_EQ(Sistema->GetStrEstadoPDV(), "");
}

TEST(Sistema, KeepsItsTimesInWholeSecondsAndTheMinutesOfTheHour) {
    // Set before the context is built, because the start time is taken then.
    FakeClock clock(DateTime(2026, 3, 5, 10, 0, 0));
    TestSistema sistema;
    clock.set(DateTime(2026, 3, 5, 11, 1, 30));
    // After 1 h 1 min 30 s the two methods of the same name differ: Sistema gives the minute
    // within the hour, 1, while its Runtime gives all whole minutes, 61.
    EXPECT_EQ(Sistema->MinutosOfUpTime(), 1);
    EXPECT_EQ(Sistema->Runtime.MinutosOfUpTime(), 61);
    Sistema->ResetUpTime();
    EXPECT_EQ(Sistema->InitTime, DateTime(2026, 3, 5, 11, 1, 30));

    // Sistema shows the waiting time as a DateTime, but Runtime stores it in seconds: a default
    // DateTime plus 90 seconds becomes 90 and is turned back on reading.
    Sistema->SetTempoDeEspera(DateTime().addSeconds(90));
    EXPECT_EQ(Sistema->Runtime.TempoDeEspera, 90);
    EXPECT_EQ(Sistema->TempoDeEspera(), DateTime().addSeconds(90));
}

TEST(Sistema, TheExceptionHandlerClosesTheWindowsAndShowsAllButBlankMessages) {
    TestSistema sistema;
    Sistema->OnExceptionApp(Exception("Falha ao gravar."));
    Sistema->OnExceptionApp(Exception(" \t "));
    // An exception from the standard library is handled like the platform's own.
    Sistema->OnExceptionApp(std::runtime_error("fora do sistema"));

    // Three exceptions with two closings each make 6, so the blank one closes windows as well; it
    // is only missing from the messages shown.
    EXPECT_EQ(sistema.ui.closings(), 6);
    EXPECT_EQ(sistema.ui.shown(),
              QStringList({"error: Falha ao gravar. | Falha ao gravar.", "error: fora do sistema | fora do sistema"}));
}

TEST(Sistema, RaisesAgainWhatABackgroundJobReports) {
    TestSistema sistema;
    const std::exception_ptr error = std::make_exception_ptr(Exception("no trabalho"));
    // The exception pointer carries the error over from another thread; ThreadException throws it
    // again in the thread that calls it.
    EXPECT_EQ(errorOf([&] { Sistema->ThreadException(error); }), "no trabalho");
}

TEST(Sistema, KeepsOneDatabaseListenerPerEventNameTheNewestAndFreesTheOthers) {
    TestSistema sistema;
    TestDatabase database;
    database.connection().open();
    QStringList heard;
    // The name is captured by value, because the callback outlives this call, and the list by
    // reference, so that all listeners write to the same one.
    const auto listener = [&](const QString& eventName) {
        return std::make_unique<TFirebirdEventListener>(
            &database.connection(), eventName, QString(), QStringList(),
            [&heard, eventName](const QString&, const QVariant&) { heard << eventName; });
    };
    Sistema->AdicionarDBEventlistener(listener("OnDadosCaixaChange"));
    Sistema->AdicionarDBEventlistener(listener("PARAM_DINAMICO_CHANGED"));
    // Differs from the first name only in case, which makes it the same name for the list.
    auto newest = listener("ONDADOSCAIXACHANGE");
    // Ownership moves to the list below; the raw pointer remains to recognise the listener by.
    const TFirebirdEventListener* kept = newest.get();
    Sistema->AdicionarDBEventlistener(std::move(newest));

    ASSERT_EQ(Sistema->DBEventListener.size(), 2U);
    // The old listener was taken out and the new one appended, so the one in between moved up to
    // index 0.
    EXPECT_EQ(Sistema->DBEventListener[0]->EventName(), "PARAM_DINAMICO_CHANGED");
    EXPECT_EQ(Sistema->DBEventListener[1].get(), kept);
    // The first is gone, so its event reaches nobody.
    database.execute("EXECUTE BLOCK AS BEGIN POST_EVENT 'OnDadosCaixaChange'; POST_EVENT 'ONDADOSCAIXACHANGE'; END");
    // Firebird tells event names apart by case and delivers them at the commit. Both spellings are
    // posted, so a listener left over for the first would be heard.
    ASSERT_TRUE(waitUntil([&] { return heard.contains("ONDADOSCAIXACHANGE"); }));
    // Leaves time for an unwanted second callback to arrive; without the wait, the comparison
    // could pass too early.
    QTest::qWait(200);
    EXPECT_EQ(heard, QStringList({"ONDADOSCAIXACHANGE"}));

    Sistema->RemoverDBEventlistener(kept);
    // The listener has already left the list. Removing it again does nothing and raises no error,
    // unlike RemoverObserver.
    Sistema->RemoverDBEventlistener(kept);
    ASSERT_EQ(Sistema->DBEventListener.size(), 1U);
    EXPECT_EQ(Sistema->DBEventListener[0]->EventName(), "PARAM_DINAMICO_CHANGED");
}

}  // namespace
}  // namespace novaprox
