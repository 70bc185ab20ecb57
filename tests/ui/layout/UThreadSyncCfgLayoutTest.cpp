#include <QElapsedTimer>

#include "LayoutFixture.h"
#include "support/DatabaseServer.h"
#include "support/Testing.h"
#include "ui/layout/LayoutDatabase.h"
#include "ui/layout/SyncSignals.h"
#include "ui/layout/UThreadSyncCfgLayout.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

/// The store with its thread, which starts at once and sleeps until woken.
class LayoutSync : public testing::Test {
protected:
    void SetUp() override { TSyncCfgLayoutThread::startDelay = 0ms; }
    void TearDown() override { TSyncCfgLayoutThread::startDelay = 3s; }

    int localCount(const QString& where, const QVariantList& values = {}) {
        return fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT WHERE " + where, values).scalar().toInt();
    }
    QVariant serverValue(const QString& key) {
        return fixture.central().execute("SELECT VALOR FROM CFG_LAYOUT WHERE CHAVE = ?", {key}).scalar();
    }
    /// A row that another machine pushed.
    void pushedElsewhere(const QString& key, const QString& value, const QString& login = "MARIA") {
        fixture.central().execute(
            "UPDATE OR INSERT INTO CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, "
            "CHAVE, VALOR, DT_HR_CADASTRO, DT_HR_ATUALIZACAO, OPERADOR) VALUES (1, "
            "'12345678000199', ?, 'VENDAS', 'FRM', ?, ?, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, "
            "'outro') MATCHING (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE)",
            {login, key, value});
    }

    LayoutFixture fixture;
};

TEST_F(LayoutSync, PushesWritesAndDeletionsWhenWoken) {
    TDmCfgLayout& store = fixture.store();
    store.GravarPropriedade("FRM", "LARGURA", "120");
    store.GravarPropriedade("FRM", "APAGAR", "x");
    store.GravarPropriedade("FRM", "VOLTA", "1");
    store.DeletarPropriedade("FRM", "VOLTA");
    store.GravarPropriedade("FRM", "VOLTA", "2");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return localCount("SYNC_STATUS <> 0") == 0; }));
    EXPECT_EQ(serverValue("LARGURA").toString(), "120");
    EXPECT_EQ(serverValue("VOLTA").toString(), "2");
    const ResultSet row = fixture.central().execute(
        "SELECT ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, OPERADOR FROM CFG_LAYOUT WHERE CHAVE = 'LARGURA'");
    ASSERT_EQ(row.rows.size(), 1u);
    EXPECT_EQ(row.rows[0][2].toString(), "MARIA");
    EXPECT_EQ(row.rows[0][5].toString(), "maria");

    // A key written and deleted before the next cycle reaches the server as a deletion.
    store.DeletarPropriedade("FRM", "APAGAR");
    store.GravarPropriedade("FRM", "BREVE", "y");
    store.DeletarPropriedade("FRM", "BREVE");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return serverValue("APAGAR").isNull() && localCount("SYNC_STATUS = 2") == 0; }));
    EXPECT_TRUE(serverValue("BREVE").isNull());
    EXPECT_EQ(localCount("CHAVE = 'APAGAR'"), 0);
}

TEST_F(LayoutSync, PullsOtherMachinesRowsButKeepsPendingLocalWrites) {
    // Kept from synchronizing until the scene is set.
    auto held = std::make_unique<FileLock>(layoutdb::lockPath());
    TDmCfgLayout& store = fixture.store();
    ASSERT_TRUE(store.Conectado());
    pushedElsewhere("DE_FORA", "fora");
    pushedElsewhere("DISPUTADA", "do servidor");
    pushedElsewhere("DE_OUTRO", "joao", "JOAO");
    // A synchronized row stamped by a local clock far ahead of the server's must not hide the server's rows.
    fixture.local().execute(
        "INSERT INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, "
        "VALOR, DT_HR_ATUALIZACAO, SYNC_STATUS) VALUES (1, '12345678000199', 'MARIA', 'VENDAS', "
        "'FRM', 'ADIANTADA', 'a', '2099-01-01 00:00:00.000', 0)");
    // Written at once: the pull finds it pending and leaves it; the push then puts it on the server.
    fixture.local().execute(
        "INSERT INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, "
        "VALOR, OPERADOR, SYNC_STATUS) VALUES (1, '12345678000199', 'MARIA', 'VENDAS', 'FRM', "
        "'DISPUTADA', 'local', 'maria', 1)");
    held.reset();
    // A cycle that met the lock sleeps until it is woken.
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "DE_FORA", "-") == "fora"; }));
    ASSERT_TRUE(waitUntil([&] { return serverValue("DISPUTADA").toString() == "local"; }));
    EXPECT_EQ(store.LerPropriedade("FRM", "DE_OUTRO", "-"), "-");

    // The next change elsewhere comes in the next cycle, though local rows carry later times.
    pushedElsewhere("DEPOIS", "novo");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "DEPOIS", "-") == "novo"; }));
    EXPECT_EQ(localCount("CHAVE = 'DISPUTADA' AND VALOR = 'local' AND SYNC_STATUS = 0"), 1);
}

TEST_F(LayoutSync, ARowCommittedAfterAPullPassedItsTimeIsStillPulled) {
    TDmCfgLayout& store = fixture.store();
    ASSERT_TRUE(store.Conectado());
    // Another machine's push: stamped now, committed only after this machine has pulled later rows.
    Connection late(fixture.central().parameters);
    late.open();
    late.startTransaction();
    late.execute(
        "UPDATE OR INSERT INTO CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
        "DT_HR_CADASTRO, DT_HR_ATUALIZACAO, OPERADOR) VALUES (1, '12345678000199', 'MARIA', 'VENDAS', 'FRM', "
        "'TARDIA', 'tardia', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'outro') MATCHING (ID_EMPRESA, CNPJ_EMPRESA, "
        "LOGIN, APP_NAME, SESSAO, CHAVE)");
    std::this_thread::sleep_for(50ms);
    pushedElsewhere("DEPOIS", "depois");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "DEPOIS", "-") == "depois"; }));
    late.commit();
    pushedElsewhere("ULTIMA", "ultima");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "ULTIMA", "-") == "ultima"; }));
    EXPECT_EQ(store.LerPropriedade("FRM", "TARDIA", "-"), "tardia");
    // A row that another machine changes comes again.
    pushedElsewhere("DEPOIS", "alterada");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "DEPOIS", "-") == "alterada"; }));

    // Pulled again, a row changes nothing.
    const QString before =
        fixture.local()
            .execute("SELECT GROUP_CONCAT(CHAVE || VALOR || DT_HR_ATUALIZACAO) FROM LOCAL_CFG_LAYOUT")
            .scalar()
            .toString();
    // Forgetting how far it pulled, the thread pulls the whole scope again.
    fixture.local().execute("DELETE FROM LOCAL_CFG_PULL");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil(
        [&] { return fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_PULL").scalar().toInt() == 1; }));
    EXPECT_EQ(fixture.local()
                  .execute("SELECT GROUP_CONCAT(CHAVE || VALOR || DT_HR_ATUALIZACAO) FROM LOCAL_CFG_LAYOUT")
                  .scalar()
                  .toString(),
              before);
}

TEST_F(LayoutSync, PullsTheWholeScopeAgainFromADatabaseThatItsMarkDoesNotFit) {
    TDmCfgLayout& store = fixture.store();
    ASSERT_TRUE(store.Conectado());
    const layoutdb::PullMark now = layoutdb::centralPullMark(fixture.central());
    struct Case {
        const char* key;
        QString database;
        qint64 aboveTheRow;
    };
    // A mark of another database, and one that this database has not reached, as after a restore.
    const Case cases[] = {{"OUTRO_BANCO", "2000-01-01 00:00:00.000", 1}, {"RESTAURADO", now.database, 1000000}};
    for (const Case& test : cases) {
        pushedElsewhere(test.key, "servidor");
        TDmCfgLayout::SinalizarSincroniaThread();
        ASSERT_TRUE(waitUntil([&] { return localCount("CHAVE = ?", {test.key}) == 1; })) << test.key;
        std::this_thread::sleep_for(300ms);
        // A machine that lacks the row and holds a mark past it.
        const qint64 version = fixture.central()
                                   .execute("SELECT RDB$RECORD_VERSION FROM CFG_LAYOUT WHERE CHAVE = ?", {test.key})
                                   .scalar()
                                   .toLongLong();
        fixture.local().execute("DELETE FROM LOCAL_CFG_LAYOUT WHERE CHAVE = ?", {test.key});
        fixture.local().execute("UPDATE LOCAL_CFG_PULL SET BANCO = ?, TRANSACAO = ?",
                                {test.database, version + test.aboveTheRow});
        TDmCfgLayout::SinalizarSincroniaThread();
        EXPECT_TRUE(waitUntil([&] { return localCount("CHAVE = ?", {test.key}) == 1; })) << test.key;
    }
}

TEST_F(LayoutSync, PullsTheWholeScopeFromAServerThatKeepsNoRecordVersions) {
    // A server older than record versions refuses them, as it does here for a view that joins two selects.
    FirebirdServer::shared().createDatabase(fixture.cfgPath);
    Connection& central = fixture.central();
    central.execute(layoutdb::kVersionTables[0]);
    for (const char* version : {"1.0.1", "1.0.2", "1.0.3"})
        central.execute("INSERT INTO TVERSAO_DB (VERSAO_DB) VALUES (?)", {version});
    central.execute(QString(layoutdb::kNewDatabase[2]).replace("CFG_LAYOUT", "CFG_LAYOUT_DADOS"));
    central.execute(
        "CREATE VIEW CFG_LAYOUT AS SELECT * FROM CFG_LAYOUT_DADOS UNION ALL SELECT * FROM CFG_LAYOUT_DADOS WHERE 1 = "
        "0");
    int id = 0;
    const auto writtenElsewhere = [&](const QString& key) {
        central.execute(
            "INSERT INTO CFG_LAYOUT_DADOS (ID, ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
            "DT_HR_ATUALIZACAO) VALUES (?, 1, '12345678000199', 'MARIA', 'VENDAS', 'FRM', ?, ?, CURRENT_TIMESTAMP)",
            {++id, key, key.toLower()});
    };
    writtenElsewhere("PRIMEIRA");
    TDmCfgLayout& store = fixture.store();
    ASSERT_TRUE(store.Conectado());
    ASSERT_TRUE(waitUntil(
        [&] { return fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_PULL").scalar().toInt() == 1; }));

    writtenElsewhere("SEGUNDA");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "SEGUNDA", "-") == "segunda"; }));
    EXPECT_EQ(store.LerPropriedade("FRM", "PRIMEIRA", "-"), "primeira");
    EXPECT_FALSE(fixture.folder.log("SyncForce.log").contains("ERRO"));
}

TEST_F(LayoutSync, AValueTheServerCannotHoldStaysWholeOnTheMachineThatWroteIt) {
    TDmCfgLayout& store = fixture.store();
    const QString value = QString::fromUtf8("Łódź ☃");
    store.GravarPropriedade("FRM", "CIDADE", value);
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return localCount("SYNC_STATUS <> 0") == 0; }));
    EXPECT_EQ(serverValue("CIDADE").toString(), QString::fromUtf8("?ód? ?"));
    EXPECT_THAT(fixture.folder.log("SyncForce.log"), HasText(" - AVISO PUSH: Sessao=FRM Chave=CIDADE "));

    // Later cycles pull the server's copy back, and keep the local value.
    pushedElsewhere("DEPOIS", "depois");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return store.LerPropriedade("FRM", "DEPOIS", "-") == "depois"; }));
    EXPECT_EQ(localCount("CHAVE = 'CIDADE' AND VALOR = ?", {value}), 1);
    EXPECT_EQ(fixture.store().LerPropriedade("FRM", "CIDADE", "-"), value);
}

TEST_F(LayoutSync, ARowRewrittenDuringAPushStaysPendingUntilSent) {
    TDmCfgLayout& store = fixture.store();
    // Writes come faster than the cycles, many within the same second as a push.
    for (int value = 1; value <= 200; ++value) {
        store.GravarPropriedade("FRM", "CONTADOR", QString::number(value));
        TDmCfgLayout::SinalizarSincroniaThread();
        std::this_thread::sleep_for(2ms);
    }
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return localCount("SYNC_STATUS <> 0") == 0; }));
    EXPECT_EQ(serverValue("CONTADOR").toString(), "200");
}

TEST_F(LayoutSync, ARowThatTheServerRefusesHoldsNoOtherBack) {
    TDmCfgLayout& store = fixture.store();
    // The local cache takes any length; the central columns hold 250 characters.
    const QString tooLong(300, 'X');
    store.GravarPropriedade("FRM", tooLong, "longa");
    store.GravarPropriedade("FRM", "CURTA", "1");
    store.GravarPropriedade("FRM", "APAGADA", "1");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return localCount("SYNC_STATUS = 0") == 2; }));
    EXPECT_EQ(serverValue("CURTA").toString(), "1");
    EXPECT_EQ(localCount("SYNC_STATUS = 1 AND CHAVE = ?", {tooLong}), 1);
    ASSERT_TRUE(waitUntil([&] { return fixture.folder.log("SyncForce.log").contains(" - ERRO PUSH: "); }));

    store.DeletarPropriedade("FRM", tooLong);
    store.DeletarPropriedade("FRM", "APAGADA");
    TDmCfgLayout::SinalizarSincroniaThread();
    ASSERT_TRUE(waitUntil([&] { return localCount("CHAVE = 'APAGADA'") == 0; }));
    EXPECT_TRUE(serverValue("APAGADA").isNull());
    EXPECT_EQ(localCount("SYNC_STATUS = 2 AND CHAVE = ?", {tooLong}), 1);
}

TEST_F(LayoutSync, DoesNothingWhileAnotherHoldsTheLockAndStopsWithoutWaitingOutASleep) {
    FileLock other(layoutdb::lockPath());
    ASSERT_TRUE(other.held());
    TSyncCfgLayoutThread thread("", "", "", "", "", "", "MARIA", "VENDAS", 1);
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(thread.Cycles(), 0);
    FileLock second(layoutdb::lockPath());
    EXPECT_FALSE(second.held());

    QElapsedTimer stopping;
    stopping.start();
    thread.Terminate();
    EXPECT_LT(stopping.elapsed(), 1000);
}

TEST_F(LayoutSync, WakesOnlyWhenSignalledAndStopsAtOnceFromItsLongWait) {
    auto thread = std::make_unique<TSyncCfgLayoutThread>("", "", "", "", "", "", "MARIA", "VENDAS", 1);
    // With no server the cycle fails and is logged; the thread goes on.
    ASSERT_TRUE(waitUntil([&] { return thread->Cycles() == 1; }));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(thread->Cycles(), 1);
    EXPECT_TRUE(WakeUpEvent::set(layoutdb::wakeUpPath()));
    ASSERT_TRUE(waitUntil([&] { return thread->Cycles() == 2; }));
    EXPECT_THAT(fixture.folder.log("SyncForce.log"), HasText(" - ERRO GERAL LOOP: "));

    QElapsedTimer stopping;
    stopping.start();
    thread.reset();
    EXPECT_LT(stopping.elapsed(), 1000);
    // Nobody waits any more: setting the event does nothing.
    EXPECT_FALSE(WakeUpEvent::set(layoutdb::wakeUpPath()));
}

}  // namespace
}  // namespace novaprox
