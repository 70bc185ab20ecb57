/*
 * Drives the layout store against two databases, a local cache table and a central Firebird one,
 * and reads both with plain SQL to see what was really left there. Calling the fixture's store()
 * again starts a new store over the same databases, which is how rows planted by hand get loaded.
 * The scope of company, CNPJ and login is static, as is the thread's start delay, so both outlive
 * a single store. SYNC_STATUS ties the tests together: 0 is a row in step with the server, 1 a
 * write waiting to be sent, 2 a deletion waiting to be sent.
 */
#include <QFile>
#include <QTest>
#include <QUuid>

#include "LayoutFixture.h"
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "platform/db/EventAlerter.h"
#include "platform/text/IniFile.h"
#include "support/DatabaseServer.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "ui/layout/UThreadSyncCfgLayout.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

/// The store alone: its thread never gets past its start-up pause.
class LayoutStore : public testing::Test {
protected:
    // The delay is static, so it must be in place before the test body makes a store and its
    // thread. One hour outlasts any test here, which keeps SYNC_STATUS values from changing behind
    // the checks.
    void SetUp() override { TSyncCfgLayoutThread::startDelay = 1h; }
    void TearDown() override { TSyncCfgLayoutThread::startDelay = 3s; }

    // A member is built before SetUp and destroyed after TearDown, and each test gets its own, so
    // no rows pass from one test to another.
    LayoutFixture fixture;
};

TEST_F(LayoutStore, CreatesTheConfigurationDatabaseInCharacterSetNoneAndRecordsItsPath) {
    TDmCfgLayout& store = fixture.store();
    ASSERT_TRUE(store.Conectado());
    Connection& central = fixture.central();
    EXPECT_EQ(central.execute("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").scalar().toString(), "NONE");
    // The inner select does the sorting, because LIST joins rows in whatever order it receives
    // them.
    EXPECT_EQ(central.execute("SELECT LIST(VERSAO_DB, ',') FROM (SELECT VERSAO_DB FROM TVERSAO_DB ORDER BY 1)")
                  .scalar()
                  .toString(),
              "1.0.1,1.0.2,1.0.3");
    const QStringList objects = {"TVERSAO_APP", "CFG_LAYOUT"};
    // Firebird pads its system names with blanks, hence the TRIM before comparing with the
    // parameter.
    for (const QString& table : objects)
        EXPECT_EQ(central.execute("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = ?", {table})
                      .scalar()
                      .toInt(),
                  1)
            << table;
    EXPECT_EQ(central
                  .execute("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE TRIM(RDB$TRIGGER_NAME) IN ('TRG_CFG_LAYOUT_BI', "
                           "'TRG_CFG_LAYOUT_EVENT')")
                  .scalar()
                  .toInt(),
              2);
    EXPECT_EQ(central
                  .execute("SELECT COUNT(*) FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) IN "
                           "('IDX_CFG_LAY_EMP_CNPJ_LOG_APP', 'IDX_CFG_LAY_SESSAO_FULL', 'IDX_CFG_LAY_SESSAO')")
                  .scalar()
                  .toInt(),
              3);
    EXPECT_EQ(IniFile(fixture.folder.path("SERVIDOR.ini")).readString("CFG_APP", "BANCO"), fixture.cfgPath);

    // The id comes from the generator, and a second start finds the database as it left it.
    central.execute(
        "INSERT INTO CFG_LAYOUT (ID_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE) VALUES (1, 'A', 'B', 'C', 'D')");
    fixture.store();
    EXPECT_EQ(central.execute("SELECT ID FROM CFG_LAYOUT").scalar().toInt(), 1);
}

TEST_F(LayoutStore, NeverOverwritesAFileThatIsNoDatabaseAndStaysInert) {
    // The file must lie at the central path before the first store() call, which would otherwise
    // create a database there.
    QFile file(fixture.cfgPath);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("not a database");
    // Closing flushes the buffered bytes to disk before the store looks at the file, and lets the
    // same object be opened again for reading below.
    file.close();

    TDmCfgLayout& store = fixture.store();
    EXPECT_FALSE(store.Conectado());
    // Without a central connection a write is dropped silently: the read that follows gets its own
    // default back, and the local table stays empty.
    EXPECT_NO_THROW(store.GravarPropriedade("FRM", "K", "V"));
    EXPECT_EQ(store.LerPropriedade("FRM", "K", "padrao"), "padrao");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(file.readAll(), "not a database");
    // The local cache is still there, and holds nothing.
    EXPECT_EQ(fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT").scalar().toInt(), 0);
}

TEST_F(LayoutStore, NormalizesSectionsAndKeysAndStoresValuesUnchanged) {
    // The blanks around the login show two treatments of one value: LOGIN is stored as MARIA,
    // while OPERADOR keeps " maria " as given.
    TDmCfgLayout& store = fixture.store(LayoutFixture::scope(" maria "));
    EXPECT_TRUE(TDmCfgLayout::CreateDM());
    EXPECT_EQ(TDmCfgLayout::Instance(), &store);
    // The section loses the program's prefix and is put in upper case, so vendas_frmClientes
    // becomes FRMCLIENTES; the key is trimmed to EDTNOME. Reads normalize in the same way, so
    // every spelling below finds this one entry. The value keeps its blanks.
    store.GravarPropriedade("vendas_frmClientes", " edtNome ", " Valor  Livre ");
    EXPECT_EQ(store.LerPropriedade("FRMCLIENTES", "EDTNOME"), " Valor  Livre ");
    EXPECT_EQ(store.LerPropriedade(" frmclientes ", "edtnome"), " Valor  Livre ");
    EXPECT_EQ(store.LerPropriedade("VENDAS_FRMCLIENTES", "edtNome"), " Valor  Livre ");
    EXPECT_EQ(store.LerPropriedade("FRMCLIENTES", "outra", "d"), "d");

    const ResultSet rows = fixture.local().execute(
        "SELECT ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, OPERADOR, SYNC_STATUS FROM "
        "LOCAL_CFG_LAYOUT");
    // An assertion that stops the test, since the loop below indexes the first row.
    ASSERT_EQ(rows.rows.size(), 1u);
    const QStringList expected = {"1",       "12345678000199", "MARIA",   "VENDAS", "FRMCLIENTES",
                                  "EDTNOME", " Valor  Livre ", " maria ", "1"};
    // Expected values stand in the order of the SELECT list, numbers included as text; the column
    // index is printed on a mismatch.
    for (int column = 0; column < expected.size(); ++column)
        EXPECT_EQ(rows.rows[0][column].toString(), expected[column]) << column;
}

TEST_F(LayoutStore, WritesWithoutUserAsSysAndRefusesAnIncompleteScope) {
    // A null login is accepted as "no user": LOGIN is stored empty and OPERADOR as SYS. A login of
    // nothing but blanks is a different case, refused further down.
    TDmCfgLayout& store = fixture.store(LayoutFixture::scope(QString()));
    store.GravarPropriedade("FRM", "K", "V");
    const ResultSet rows = fixture.local().execute("SELECT LOGIN, OPERADOR FROM LOCAL_CFG_LAYOUT");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].toString(), "");
    EXPECT_EQ(rows.rows[0][1].toString(), "SYS");

    struct Case {
        TEscopoLayout scope;
        const char* message;
    };
    // Two blanks count as an empty CNPJ, so the value is trimmed before it is judged.
    TEscopoLayout noCnpj = LayoutFixture::scope();
    noCnpj.CNPJEmpresa = "  ";
    const Case cases[] = {
        {LayoutFixture::scope("maria", 0),
         "Falha de Integridade (Layout): A propriedade ID_EMPRESA não pode ser nula ou zerada na sessão atual."},
        {noCnpj, "Falha de Integridade (Layout): A propriedade CNPJ_EMPRESA não pode estar vazia na sessão atual."},
        {LayoutFixture::scope("   "),
         "Falha de Integridade (Layout): O LOGIN do usuário logado não pode ser nulo ou vazio."},
    };
    // The store stays open while the static scope changes under it, and each write is judged by
    // the scope of that moment. The count after the loop is still 1, so a refused write leaves no
    // row behind.
    for (const Case& check : cases) {
        TDmCfgLayout::SetEscopo(check.scope);
        EXPECT_EQ(errorOf([&] { store.GravarPropriedade("FRM", "X", "1"); }), check.message);
    }
    EXPECT_EQ(fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT").scalar().toInt(), 1);

    // Without a company nothing is written and nothing is raised.
    TDmCfgLayout::SetEscopo({});
    EXPECT_NO_THROW(store.GravarPropriedade("FRM", "Y", "1"));
    EXPECT_EQ(fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT").scalar().toInt(), 1);
}

TEST_F(LayoutStore, LoadsTheMostSpecificRowOfEachKey) {
    // Started once just so that the local table exists; the rows planted below are picked up by
    // the second start.
    fixture.store();
    Connection& local = fixture.local();
    struct Row {
        int empresa;
        const char* login;
        const char* app;
        const char* key;
        const char* value;
        const char* updated;
        int status;
    };
    // Company outranks login, login outranks program, and time decides between equals. PROPRIO
    // takes company 1 from 2024 over company 0 from 2025; EMPRESA takes company 1 without a login
    // over company 0 with one; LOGIN takes the row without a program over the newer one without a
    // login. Both NOVO rows are equally specific, so 11:00 beats 10:00. OUTRO belongs to another
    // login and APAGADO has status 2, so neither is loaded.
    const Row rows[] = {
        {0, "", "", "GERAL", "global", "2024-01-01", 0},
        {1, "MARIA", "VENDAS", "PROPRIO", "meu", "2024-01-01", 0},
        {0, "MARIA", "VENDAS", "PROPRIO", "empresa zero", "2025-01-01", 0},
        {1, "", "VENDAS", "EMPRESA", "sem login", "2024-01-01", 0},
        {0, "MARIA", "VENDAS", "EMPRESA", "empresa zero", "2025-01-01", 0},
        {1, "MARIA", "", "LOGIN", "sem programa", "2024-01-01", 0},
        {1, "", "VENDAS", "LOGIN", "sem login", "2025-01-01", 0},
        {1, "MARIA", "VENDAS", "NOVO", "antigo", "2024-01-01 10:00:00", 0},
        {1, "MARIA", "VENDAS", "NOVO", "recente", "2024-01-01 11:00:00", 0},
        {1, "JOAO", "VENDAS", "OUTRO", "de outro", "2024-01-01", 0},
        {1, "MARIA", "VENDAS", "APAGADO", "apagado", "2024-01-01", 2},
    };
    // The older NOVO row gets the CNPJ "X", which sets the two apart in the table while both still
    // compete for the key. Wrapping the literal in a QString makes this a comparison of text, not
    // of pointers.
    for (const Row& row : rows)
        local.execute(
            "INSERT INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
            "DT_HR_ATUALIZACAO, SYNC_STATUS) VALUES (?, ?, ?, ?, 'FRM', ?, ?, ?, ?)",
            {row.empresa, row.value == QString("antigo") ? "X" : "12345678000199", row.login, row.app, row.key,
             row.value, row.updated, row.status});

    TDmCfgLayout& store = fixture.store();
    const std::pair<const char*, const char*> expected[] = {
        {"GERAL", "global"}, {"PROPRIO", "meu"}, {"EMPRESA", "sem login"}, {"LOGIN", "sem programa"},
        {"NOVO", "recente"}, {"OUTRO", "-"},     {"APAGADO", "-"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(store.LerPropriedade("FRM", key, "-"), value) << key;
}

TEST_F(LayoutStore, DeletedKeysAreNoLongerReadAndWaitToBeSent) {
    TDmCfgLayout& store = fixture.store();
    store.GravarPropriedade("FRMA", "K1", "1");
    store.GravarPropriedade("FRMA", "K2", "2");
    store.GravarPropriedade("FRMB", "K1", "3");
    // A deletion keeps the local row and turns its status to 2, so that the server can still be
    // told of it. K2 in the same section stays at 1.
    store.DeletarPropriedade("vendas_frma", "k1");
    EXPECT_EQ(store.LerPropriedade("FRMA", "K1", "-"), "-");
    EXPECT_EQ(store.LerPropriedade("FRMA", "K2", "-"), "2");
    store.DeletarSessao("frmb");
    EXPECT_EQ(store.LerPropriedade("FRMB", "K1", "-"), "-");
    // Sorted in the inner select so that the joined text comes out in a fixed order, each entry
    // reading section.key=status.
    EXPECT_EQ(fixture.local()
                  .execute("SELECT GROUP_CONCAT(SESSAO || '.' || CHAVE || '=' || SYNC_STATUS, ' ') FROM (SELECT * FROM "
                           "LOCAL_CFG_LAYOUT ORDER BY SESSAO, CHAVE)")
                  .scalar()
                  .toString(),
              "FRMA.K1=2 FRMA.K2=1 FRMB.K1=2");
    // A new store does not bring them back.
    EXPECT_EQ(fixture.store().LerPropriedade("FRMA", "K1", "-"), "-");
}

TEST_F(LayoutStore, ASessionWithoutACompanyIdNeitherReadsNorDeletesOtherCompaniesRows) {
    fixture.store();
    // The keys are built from company and program: K1VENDAS, K2PDV and K1VENDAS again, the last
    // for a row without a login. The deletion by key below therefore aims at two of the three
    // rows.
    const std::tuple<int, const char*, const char*> rows[] = {
        {1, "MARIA", "VENDAS"}, {2, "MARIA", "PDV"}, {1, "", "VENDAS"}};
    for (const auto& [empresa, login, app] : rows)
        fixture.local().execute(
            "INSERT INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
            "SYNC_STATUS) VALUES (?, '12345678000199', ?, ?, 'FRM', ?, 'de uma empresa', 0)",
            {empresa, login, app, QString("K%1%2").arg(empresa).arg(app)});

    // A company is present here, but neither its id nor a login is set. The other scopes are a
    // login with company id 0, and no company at all.
    TEscopoLayout noUser;
    noUser.TemEmpresa = true;
    noUser.CNPJEmpresa = "12345678000199";
    const TEscopoLayout scopes[] = {LayoutFixture::scope("maria", 0), noUser, TEscopoLayout{}};
    for (const TEscopoLayout& scope : scopes) {
        TDmCfgLayout& store = fixture.store(scope);
        EXPECT_TRUE(store.Valores().empty()) << scope.Login.toStdString();
        store.DeletarSessao("FRM");
        store.DeletarPropriedade("FRM", "K1VENDAS");
        // A change elsewhere reloads the cache in the background, held back the same way.
        store.reloadQuietPeriod = std::chrono::milliseconds(0);
        // The row belongs to company 9, outside each scope tried; it is inserted for the change
        // event it raises. A random key keeps the passes from colliding.
        fixture.central().execute(
            "INSERT INTO CFG_LAYOUT (ID_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE) VALUES (9, 'X', 'Y', 'Z', ?)",
            {QUuid::createUuid().toString()});
        // qWait keeps the event loop running, so the event and the reload can be delivered, which
        // a plain sleep would prevent. The wait is a fixed one because the cache is expected to
        // stay empty, which leaves no change to poll for.
        QTest::qWait(1000);
        EXPECT_TRUE(store.Valores().empty()) << scope.Login.toStdString();
    }
    // A deletion that had slipped through would have turned a row's status to 2, so three rows at
    // 0 means none was touched.
    EXPECT_EQ(fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT WHERE SYNC_STATUS = 0").scalar().toInt(),
              3);
}

TEST_F(LayoutStore, ReadsIntegersAndBooleansWithTheirFallBacks) {
    TDmCfgLayout& store = fixture.store();
    const std::pair<const char*, const char*> values[] = {
        {"T", "true"}, {"Y", "yes"}, {"UM", "1"}, {"ZERO", "0"}, {"N", "42"}, {"X", "4x"},
    };
    for (const auto& [key, value] : values)
        store.WriteString("FRM", key, value);
    EXPECT_TRUE(store.ReadBool("FRM", "T", false));
    // The default serves a missing key. A value that is present but is neither "true" nor "1"
    // reads as false, even with a default of true.
    EXPECT_FALSE(store.ReadBool("FRM", "Y", true));
    EXPECT_TRUE(store.ReadBool("FRM", "UM", false));
    EXPECT_FALSE(store.ReadBool("FRM", "ZERO", true));
    EXPECT_TRUE(store.ReadBool("FRM", "AUSENTE", true));
    EXPECT_EQ(store.ReadInteger("FRM", "N", 7), 42);
    // Integers differ from booleans here: text that is not wholly a number, such as "4x", gives
    // the default and not 4.
    EXPECT_EQ(store.ReadInteger("FRM", "X", 7), 7);
    EXPECT_EQ(store.ReadInteger("FRM", "AUSENTE", 7), 7);
    store.WriteBool("FRM", "B", true);
    store.WriteInteger("FRM", "I", -3);
    EXPECT_EQ(store.ReadString("FRM", "B", {}), "1");
    EXPECT_EQ(store.ReadString("FRM", "I", {}), "-3");
}

TEST_F(LayoutStore, GivesTheCacheAsIniText) {
    TDmCfgLayout& store = fixture.store();
    // Written out of order on purpose: the output is sorted by section and then by key, whatever
    // the order of writing.
    store.GravarPropriedade("FRMB", "Y", "2");
    store.GravarPropriedade("FRMA", "X", "1");
    store.GravarPropriedade("FRMB", "X", "3");
    QStringList lines;
    store.LerTudo(lines);
    EXPECT_EQ(lines, QStringList({"[FRMA]", "X=1", "[FRMB]", "X=3", "Y=2"}));
    // The list still holds the five lines of LerTudo; the expected two show that it is replaced,
    // not appended to.
    store.LerSessao("vendas_frmb", lines);
    EXPECT_EQ(lines, QStringList({"X=3", "Y=2"}));
}

TEST_F(LayoutStore, UndoneTransactionLeavesNoRow) {
    TDmCfgLayout& store = fixture.store();
    store.StartLocalTransaction();
    store.GravarPropriedade("FRM", "K", "1");
    store.RollbackLocalTransaction();
    // Starting again right after the rollback shows that the store is ready for a new transaction,
    // and that K is not carried into its commit.
    store.StartLocalTransaction();
    store.GravarPropriedade("FRM", "K2", "2");
    store.CommitLocalTransaction();
    EXPECT_EQ(fixture.local().execute("SELECT GROUP_CONCAT(CHAVE) FROM LOCAL_CFG_LAYOUT").scalar().toString(), "K2");
}

TEST_F(LayoutStore, TheContextOpensTheStoreAfreshForTheUserWhoLoggedIn) {
    // Both users write the same section and key, so the value read later tells whose scope was
    // loaded.
    fixture.store(LayoutFixture::scope("maria")).GravarPropriedade("FRM", "K", "de maria");
    fixture.store(LayoutFixture::scope("joao")).GravarPropriedade("FRM", "K", "de joao");
    // As at a program's start, no thread of the store runs while the context is made.
    TDmCfgLayout::Destroy();
    SistemaInfo = std::make_unique<TSistemaInfo>();
    Sistema = std::make_unique<TSistema>();
    auto empresa = std::make_shared<TEmpresa>();
    empresa->id = 1;
    empresa->CNPJ = "12345678000199";
    empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
    empresa->UsuarioLogado->Login = "maria";
    Sistema->SetEmpresa(empresa);
    // Left pointing at the wrong user, so "de maria" can come back only if CarregarCfgUsuario
    // takes the scope from the company and its logged-in user.
    TDmCfgLayout::SetEscopo(LayoutFixture::scope("joao"));
    Sistema->CarregarCfgUsuario();
    ASSERT_NE(TDmCfgLayout::Instance(), nullptr);
    EXPECT_TRUE(TDmCfgLayout::Instance()->CacheCarregado());
    EXPECT_EQ(TDmCfgLayout::Instance()->LerPropriedade("FRM", "K"), "de maria");
    EXPECT_EQ(TDmCfgLayout::Escopo().Login, "maria");
    EXPECT_EQ(TDmCfgLayout::Escopo().CNPJEmpresa, "12345678000199");
    EXPECT_EQ(Sistema->MsgOperador(), "");

    // Before a login the store holds no company's layouts.
    Sistema->SetEmpresa(nullptr);
    Sistema->CarregarCfgUsuario();
    EXPECT_FALSE(TDmCfgLayout::Escopo().TemEmpresa);
    EXPECT_EQ(TDmCfgLayout::Instance()->LerPropriedade("FRM", "K"), "");
    // These are globals, which the test framework does not reset, so the test takes them down
    // itself for whichever test runs next.
    TDmCfgLayout::Destroy();
    Sistema.reset();
    SistemaInfo.reset();
}

TEST(LayoutStoreMigration, RepairsAnOlderDatabaseAndRetriesAFailedStep) {
    // This test stands outside the LayoutStore class because its fixture needs arguments, so it
    // sets the delay here and restores it at the end.
    TSyncCfgLayoutThread::startDelay = 1h;
    // Declared before the fixture and thus destroyed after it, so the database outlives the store
    // that works on it.
    TestDatabase database({"cfg_layout_old"});
    LayoutFixture fixture("PDV.exe", database.path());
    TDmCfgLayout& store = fixture.store();
    ASSERT_TRUE(store.Conectado());
    EXPECT_EQ(database.execute("SELECT LIST(SESSAO, ',') FROM (SELECT SESSAO FROM CFG_LAYOUT ORDER BY SESSAO)")
                  .scalar()
                  .toString(),
              "CAIXA,PDVCLIENTES");
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TVERSAO_DB WHERE VERSAO_DB = '1.0.2'").toInt(), 1);
    // In Firebird's catalogue a null flag of 1 marks a NOT NULL column, so this counts the columns
    // that the migration leaves mandatory.
    EXPECT_EQ(database
                  .scalar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CFG_LAYOUT' AND "
                          "RDB$NULL_FLAG = 1")
                  .toInt(),
              6);
    EXPECT_EQ(database
                  .scalar("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = "
                          "'UNQ_CFG_LAYOUT'")
                  .toInt(),
              1);
    EXPECT_EQ(
        database.scalar("SELECT COUNT(*) FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = 'IDX_CFG_LAY_SESSAO'").toInt(),
        1);
    // The first start of the layout cache imported the user's rows.
    EXPECT_EQ(store.LerPropriedade("CAIXA", "K", "-"), "caixa");
    // The generator made beside rows that have ids starts past them.
    database.execute(
        "INSERT INTO CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE) VALUES (1, "
        "'12345678000199', 'MARIA', 'PDV', 'NOVA', 'K')");
    EXPECT_GT(database.scalar("SELECT ID FROM CFG_LAYOUT WHERE SESSAO = 'NOVA'").toInt(), 2);
    TSyncCfgLayoutThread::startDelay = 3s;
}

TEST_F(LayoutStore, AServerChangeReloadsTheCacheUnlessThisProcessWroteLately) {
    fixture.store();
    Connection& local = fixture.local();
    // A default of every user, which the reload must rank as the first load does.
    local.execute(
        "INSERT INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
        "SYNC_STATUS) VALUES (0, '', '', '', 'FRM', 'GERAL', 'de todos', 0)");
    TDmCfgLayout& store = fixture.store();
    // Besides storing the key, this write starts the quiet period, during which a server event
    // does not reload the cache.
    store.GravarPropriedade("FRM", "MEU", "1");
    // The local row goes in first, so that a reload set off by the server's event already finds
    // it. The central row belongs to company 9 and serves to raise that event.
    const auto elsewhere = [&](const QString& key) {
        // As the synchronization would leave it, and the server's trigger then announces it.
        local.execute(
            "INSERT INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
            "SYNC_STATUS) VALUES (1, '12345678000199', 'MARIA', 'VENDAS', 'FRM', ?, 'de fora', 0)",
            {key});
        fixture.central().execute(
            "INSERT INTO CFG_LAYOUT (ID_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE) VALUES (9, 'X', "
            "'Y', 'Z', ?)",
            {key});
    };
    // An alerter of the test's own tells when the event has reached listeners.
    std::atomic<int> alerts{0};
    fixture.central().open();
    EventAlerter alerter(fixture.central(), {"EVENT_CFG_LAYOUT_CHANGED"},
                         [&](const QString&, const QVariant&) { ++alerts; });
    QTest::qWait(300);
    elsewhere("QUIETO");
    // Without this wait the check below could pass merely because the event had not arrived yet.
    ASSERT_TRUE(waitUntil([&] { return alerts > 0; }));
    QTest::qWait(500);
    // The row is in the local table already; the default comes back because reads are answered
    // from the cache in memory, which was not reloaded.
    EXPECT_EQ(store.LerPropriedade("FRM", "QUIETO", "-"), "-");

    // With no quiet period left, the next event reloads although this process has written before.
    store.reloadQuietPeriod = 0ms;
    elsewhere("ACORDADO");
    // Written while the reload runs: what the reload read must not take its place.
    ASSERT_TRUE(waitUntil([&] { return store.CarregandoCache(); }));
    store.GravarPropriedade("FRM", "DURANTE", "2");
    store.DeletarPropriedade("FRM", "MEU");
    // A batch rolled back while the reload runs is not read, and the reload does not bring it back.
    store.StartLocalTransaction();
    store.GravarPropriedade("FRM", "DESFEITA", "3");
    // DURANTE was already set to "2" outside the batch, so the rollback has to restore that value
    // and not merely drop the key. It is read back at once, before waiting for the reload to end.
    store.GravarPropriedade("FRM", "DURANTE", "desfeito");
    store.RollbackLocalTransaction();
    EXPECT_EQ(store.LerPropriedade("FRM", "DURANTE", "-"), "2");
    ASSERT_TRUE(waitUntil([&] { return !store.CarregandoCache(); }));
    EXPECT_EQ(store.LerPropriedade("FRM", "DESFEITA", "-"), "-");
    EXPECT_EQ(store.LerPropriedade("FRM", "ACORDADO", "-"), "de fora");
    // The reload reads the whole scope and not just the key that was announced, so the row held
    // back earlier arrives now.
    EXPECT_EQ(store.LerPropriedade("FRM", "QUIETO", "-"), "de fora");
    EXPECT_EQ(store.LerPropriedade("FRM", "GERAL", "-"), "de todos");
    EXPECT_EQ(store.LerPropriedade("FRM", "DURANTE", "-"), "2");
    EXPECT_EQ(store.LerPropriedade("FRM", "MEU", "-"), "-");
}

}  // namespace
}  // namespace novaprox
