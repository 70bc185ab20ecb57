#include "ui/layout/UDmCfgLayout.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "core/db/ConnectionSetup.h"
#include "core/db/UCfgDB.h"
#include "platform/CrossThread.h"
#include "platform/db/EventAlerter.h"
#include "platform/db/Statement.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "ui/layout/LayoutDatabase.h"
#include "ui/layout/SyncSignals.h"
#include "ui/layout/UThreadSyncCfgLayout.h"

namespace novaprox {

namespace {

std::unique_ptr<TDmCfgLayout> store;
std::unique_ptr<TSyncCfgLayoutThread> syncThread;

std::mutex scopeMutex;
TEscopoLayout currentScope;

constexpr const char* kEventName = "EVENT_CFG_LAYOUT_CHANGED";
constexpr int kLockedAttempts = 150;
constexpr auto kLockedPause = std::chrono::milliseconds(200);

qint64 tickCount() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString appName() {
    return GetNomeAplicativo().trimmed().toUpper();
}

QString loginOf(const TEscopoLayout& scope) {
    return scope.TemUsuario ? scope.Login.trimmed().toUpper() : QString();
}

QString normalizedKey(const QString& key) {
    return key.trimmed().toUpper();
}

QString cacheKey(const QString& section, const QString& key) {
    return section + "||" + key;
}

/// The rows of the user's scope and of its fall-backs, the most specific first, then the newest.
constexpr const char* kScopedRows =
    "SELECT UPPER(TRIM(SESSAO)) AS SESSAO_UPPER, UPPER(TRIM(CHAVE)) AS CHAVE_UPPER, VALOR FROM LOCAL_CFG_LAYOUT "
    "WHERE SYNC_STATUS <> 2 AND (ID_EMPRESA = :PE_EMP OR ID_EMPRESA = 0) AND (LOGIN = :PE_LOGIN OR LOGIN = '') AND "
    "(APP_NAME = :PE_APP OR APP_NAME = '') ORDER BY UPPER(TRIM(SESSAO)), UPPER(TRIM(CHAVE)),          CASE WHEN "
    "ID_EMPRESA = :PE_EMP THEN 1 ELSE 0 END DESC,          CASE WHEN UPPER(TRIM(LOGIN)) = :PE_LOGIN THEN 1 ELSE 0 END "
    "DESC,          CASE WHEN UPPER(TRIM(APP_NAME)) = :PE_APP THEN 1 ELSE 0 END DESC, DT_HR_ATUALIZACAO DESC";
/// A scope without a company or a program would reach every company's and program's rows of the login: the store
/// neither reads nor deletes them for it, as it writes none.
bool isWholeScope(int idEmpresa, const QString& app) {
    return idEmpresa > 0 && !app.isEmpty();
}

/// Reads the cache of a scope from the local database: the first row of each key wins. A failure keeps what was read.
std::map<QString, QString> readCache(Connection& local, int idEmpresa, const QString& login, const QString& app,
                                     QString* failure, QString* stack = nullptr) {
    std::map<QString, QString> cache;
    if (!isWholeScope(idEmpresa, app))
        return cache;
    try {
        auto statement = local.prepare(kScopedRows);
        QVariantList values;
        for (const QString& name : statement->parameterNames())
            values << (name == "PE_EMP" ? QVariant(idEmpresa) : name == "PE_LOGIN" ? QVariant(login) : QVariant(app));
        const ResultSet result = statement->execute(values);
        for (const Row& row : result.rows)
            cache.try_emplace(cacheKey(row[0].toString(), row[1].toString()), row[2].isNull() ? "" : row[2].toString());
    } catch (const std::exception& error) {
        if (failure)
            *failure = messageOf(error);
        if (stack)
            *stack = stackTraceOf(error);
    }
    return cache;
}

bool endRegistered = false;

/// The store's connections rest on the database libraries' own globals, which die after main returns: the store ends
/// with the application object, before them, even in a program that never ends it itself.
void endWithTheApplication() {
    if (endRegistered)
        return;
    endRegistered = true;
    if (QCoreApplication::instance()) {
        qAddPostRoutine([] {
            endRegistered = false;
            TDmCfgLayout::Destroy();
        });
    } else {
        // Registered after the store opened its connections, so it runs before the globals that they made die.
        std::atexit([] { TDmCfgLayout::Destroy(); });
    }
}

bool isLockFailure(const std::exception& error) {
    const QString text = messageOf(error).toUpper();
    return text.contains("LOCKED") || text.contains("BUSY");
}

}  // namespace

void logLayout(const QString& mensagem, const QString& pilha) {
    if (Sistema && Sistema->inDebug())
        logLayoutAlways(mensagem, pilha);
}

void logLayoutAlways(const QString& mensagem, const QString& pilha) {
    GravaLogArquivo(GetPastaLog() + "Debug_Layout.log", mensagem, pilha);
}

// The process's store and its scope

bool TDmCfgLayout::CreateDM() {
    if (!store) {
        store = std::make_unique<TDmCfgLayout>();
        endWithTheApplication();
    }
    return store != nullptr;
}

TDmCfgLayout* TDmCfgLayout::Instance() {
    return store.get();
}

void TDmCfgLayout::Destroy() {
    std::unique_ptr<TDmCfgLayout> dying = std::move(store);
    dying.reset();
}

void TDmCfgLayout::SetEscopo(const TEscopoLayout& escopo) {
    const std::lock_guard guard(scopeMutex);
    currentScope = escopo;
}

TEscopoLayout TDmCfgLayout::Escopo() {
    const std::lock_guard guard(scopeMutex);
    return currentScope;
}

QString TDmCfgLayout::NormalizaSessao(const QString& sessao) {
    QString section = sessao.trimmed().toUpper();
    const QString app = appName();
    if (!app.isEmpty() && section.startsWith(app + '_'))
        section = section.mid(app.size() + 1);
    return section;
}

// Creation

TDmCfgLayout::TDmCfgLayout() : mainThreadContext_(std::make_unique<QObject>()) {
    central_.name = "CfgLayout";
    local_.name = "LocalCfgLayout";
    ConfiguraOpcoesConexao(&central_);
    connectCentral();
    if (centralConnected_) {
        try {
            eventAlerter_ = std::make_unique<EventAlerter>(
                central_, QStringList{kEventName}, [this](const QString&, const QVariant&) { OnLayoutChanged(); },
                EventAlerter::Delivery::OwnThread);
        } catch (const std::exception&) {
            // The store works without hearing of other machines' changes.
        }
    }
    openLocal();
    startSyncThread();
    importFirstTime();
    CarregarCacheGlobal();
}

void TDmCfgLayout::connectCentral() {
    TCfgDB cfgApp;
    TCfgDB retaguarda;
    cfgApp.CarregarConfigByINICfgApp(TOSPrimario);
    retaguarda.CarregarConfigByINIRetaguarda(TOSPrimario);

    QString path = cfgApp.Database.trimmed();
    if (path.isEmpty()) {
        const QString main = retaguarda.Database.trimmed();
        if (main.isEmpty())
            path = GetPastaDados() + "cfg.fdb";
        else if (fileNameOf(main).compare("cfg.fdb", Qt::CaseInsensitive) == 0)
            path = main;
        else
            path = folderOf(main) + "cfg.fdb";
    }

    ConnectionParameters& parameters = central_.parameters;
    parameters.clear();
    parameters.set("DriverID", "FB");
    parameters.set("Protocol", "TCPIP");
    parameters.set("Server", isBlank(retaguarda.Server) ? "127.0.0.1" : retaguarda.Server);
    parameters.set("User_Name", isBlank(retaguarda.Username) ? "SYSDBA" : retaguarda.Username);
    parameters.set("Password",
                   isBlank(retaguarda.Password) ? deployment::SenhaPadraoSGBD.value() : retaguarda.Password);
    parameters.set("CharacterSet", "NONE");
    if (const std::optional<int> port = parseInt(retaguarda.Port.trimmed()); port && *port > 0)
        parameters.set("Port", QString::number(*port));
    parameters.set("Database", path);
    parameters.set("VendorLib",
                   isBlank(retaguarda.ClientDLL) ? GetPastaApp() + "fbclient.dll" : programFile(retaguarda.ClientDLL));

    bool created = false;
    try {
        central_.open();
    } catch (const std::exception&) {
        try {
            // Creating never replaces a file that is there: it fails, and the store stays inert.
            central_.createDatabase();
            central_.open();
            created = true;
        } catch (const std::exception& error) {
            logLayout("[Conexao cfg.fdb ERRO] " + messageOf(error), stackTraceOf(error));
            central_.close();
            return;
        }
    }
    centralConnected_ = central_.isConnected();
    if (!centralConnected_)
        return;
    if (created) {
        try {
            createCentralSchema();
            writableServerIni().writeString("CFG_APP", "BANCO", path);
        } catch (const std::exception& error) {
            logLayout("[Criacao cfg.fdb ERRO] " + messageOf(error), stackTraceOf(error));
        }
    }
    migrate();
}

void TDmCfgLayout::createCentralSchema() {
    for (const char* statement : layoutdb::kNewDatabase)
        central_.execute(statement);
}

void TDmCfgLayout::migrate() {
    const auto tableExists = [this] {
        try {
            return central_.execute("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = 'TVERSAO_DB'")
                       .scalar()
                       .toInt() > 0;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto applied = [this](const QString& version) {
        try {
            return central_.execute("SELECT COUNT(*) FROM TVERSAO_DB WHERE VERSAO_DB = :PE_VER", {version})
                       .scalar()
                       .toInt() > 0;
        } catch (const std::exception&) {
            return false;
        }
    };
    // Up to date only when every step is recorded: a step that failed is tried again.
    if (tableExists()) {
        bool all = true;
        for (const layoutdb::Migration& step : layoutdb::kMigrations)
            all = all && applied(step.version);
        if (all)
            return;
    }
    for (const char* statement : layoutdb::kVersionTables) {
        try {
            central_.execute(statement);
        } catch (const std::exception&) {
        }
    }
    for (const char* statement : layoutdb::kRepair) {
        try {
            central_.execute(statement);
        } catch (const std::exception&) {
            // Expected on a database that already has what the statement adds.
        }
    }
    for (const layoutdb::Migration& step : layoutdb::kMigrations) {
        if (applied(step.version))
            continue;
        try {
            central_.startTransaction();
            if (!isBlank(QString(step.statement)))
                central_.execute(step.statement);
            central_.commit();
            central_.startTransaction();
            central_.execute("INSERT INTO TVERSAO_DB (VERSAO_DB, DT_HR_ATUALIZACAO) VALUES (" + quoted(step.version) +
                             ", CURRENT_TIMESTAMP)");
            central_.commit();
        } catch (const std::exception& error) {
            if (central_.inTransaction()) {
                try {
                    central_.rollback();
                } catch (const std::exception&) {
                }
            }
            logLayout(QString("[Migration ERRO %1] %2").arg(step.version, messageOf(error)), stackTraceOf(error));
        }
    }
}

void TDmCfgLayout::openLocal() {
    local_.parameters = layoutdb::localParameters();
    local_.options.waitForLocks = true;
    QString failure;
    for (int attempt = 1; attempt <= layoutdb::kLocalConnectAttempts; ++attempt) {
        try {
            local_.open();
            break;
        } catch (const std::exception& error) {
            failure = messageOf(error);
            if (attempt == layoutdb::kLocalConnectAttempts) {
                logLayout("[SQLite ERRO Inicializacao] " + failure, stackTraceOf(error));
                return;
            }
            std::this_thread::sleep_for(layoutdb::kLocalConnectPause);
        }
    }
    layoutdb::prepareLocal(local_);
}

void TDmCfgLayout::startSyncThread() {
    if (syncThread)
        return;
    const TEscopoLayout scope = Escopo();
    const ConnectionParameters& parameters = central_.parameters;
    syncThread = std::make_unique<TSyncCfgLayoutThread>(
        parameters.value("Database"), parameters.value("Server"), parameters.value("User_Name"),
        parameters.value("Password"), parameters.value("Port"), parameters.value("VendorLib"), loginOf(scope),
        appName(), scope.TemEmpresa ? scope.IdEmpresa : 0, [this] { requestReload(); });
}

void TDmCfgLayout::importFirstTime() {
    const TEscopoLayout scope = Escopo();
    const int idEmpresa = scope.TemEmpresa ? scope.IdEmpresa : 0;
    const QString login = loginOf(scope);
    const QString app = appName();
    try {
        const qint64 count =
            scope.TemEmpresa
                ? local_
                      .execute(
                          "SELECT COUNT(1) FROM LOCAL_CFG_LAYOUT WHERE ID_EMPRESA = ? AND APP_NAME = ? AND LOGIN = ?",
                          {idEmpresa, app, login})
                      .scalar()
                      .toLongLong()
                : local_.execute("SELECT COUNT(1) FROM LOCAL_CFG_LAYOUT").scalar().toLongLong();
        if (count != 0 || !centralConnected_)
            return;
        const ResultSet rows = central_.execute(
            "SELECT * FROM CFG_LAYOUT WHERE ID_EMPRESA = :PE_EMP AND APP_NAME = :PE_APP AND LOGIN = "
            ":PE_LOGIN",
            {idEmpresa, app, login});
        local_.startTransaction();
        try {
            layoutdb::storePulledRows(local_, rows, false);
            local_.commit();
        } catch (...) {
            local_.rollback();
            throw;
        }
    } catch (const std::exception& error) {
        logLayout("[Importacao inicial ERRO] " + messageOf(error), stackTraceOf(error));
    }
}

TDmCfgLayout::~TDmCfgLayout() {
    // The thread serves the whole process; the next store starts a new one.
    syncThread.reset();
    eventAlerter_.reset();
    if (loader_.joinable())
        loader_.join();
    mainThreadContext_.reset();
    try {
        central_.close();
        local_.close();
    } catch (const std::exception&) {
    }
}

// Loading

void TDmCfgLayout::SinalizarInicializacao() {
    if (!cacheLoaded_)
        CarregarCacheGlobal();
}

void TDmCfgLayout::CarregarCacheGlobal() {
    if (!centralConnected_)
        return;
    loadingCache_ = true;
    cache_.clear();
    const TEscopoLayout scope = Escopo();
    QString failure;
    QString stack;
    cache_ = readCache(local_, scope.TemEmpresa ? scope.IdEmpresa : 0, loginOf(scope), appName(), &failure, &stack);
    if (!failure.isEmpty())
        logLayout("[CarregarCacheGlobal ERRO] " + failure, stack);
    cacheLoaded_ = true;
    loadingCache_ = false;
}

void TDmCfgLayout::CarregarCacheGlobalAsync() {
    if (loadingCache_)
        return;
    loadingCache_ = true;
    const TEscopoLayout scope = Escopo();
    if (!scope.TemEmpresa) {
        loadingCache_ = false;
        return;
    }
    if (loader_.joinable())
        loader_.join();
    changesDuringLoad_.clear();
    const int idEmpresa = scope.IdEmpresa;
    const QString login = loginOf(scope);
    const QString app = appName();
    const ConnectionParameters parameters = local_.parameters;
    QObject* context = mainThreadContext_.get();
    loader_ = std::thread([this, context, idEmpresa, login, app, parameters] {
        auto loaded = std::make_shared<std::map<QString, QString>>();
        bool ok = false;
        try {
            Connection connection(parameters);
            connection.options.waitForLocks = true;
            connection.open();
            QString failure;
            QString stack;
            *loaded = readCache(connection, idEmpresa, login, app, &failure, &stack);
            ok = failure.isEmpty();
            if (!ok)
                logLayout("[CarregarCacheGlobalAsync ERRO] " + failure, stack);
        } catch (const std::exception& error) {
            logLayout("[CarregarCacheGlobalAsync ERRO] " + messageOf(error), stackTraceOf(error));
        }
        invokeAcrossThreads(
            context,
            [this, loaded, ok] {
                if (ok) {
                    cache_ = std::move(*loaded);
                    // Writes made while the load ran are newer than what it read.
                    for (const CacheChange& change : changesDuringLoad_)
                        applyToCache(change);
                    cacheLoaded_ = true;
                }
                changesDuringLoad_.clear();
                loadingCache_ = false;
                if (std::exchange(reloadAfterLoad_, false))
                    CarregarCacheGlobalAsync();
            },
            Qt::QueuedConnection);
    });
}

void TDmCfgLayout::OnLayoutChanged() {
    // Another machine's change reaches the local cache through a pull, which then asks for the reload.
    SinalizarSincroniaThread();
    const qint64 lastSave = lastLocalSave_.load();
    if (lastSave >= 0 && tickCount() - lastSave < reloadQuietPeriod.count())
        return;
    requestReload();
}

void TDmCfgLayout::requestReload() {
    if (reloadPending_.exchange(true))
        return;
    invokeAcrossThreads(
        mainThreadContext_.get(),
        [this] {
            reloadPending_ = false;
            if (loadingCache_)
                reloadAfterLoad_ = true;
            else
                CarregarCacheGlobalAsync();
        },
        Qt::QueuedConnection);
}

void TDmCfgLayout::applyToCache(const CacheChange& change) {
    if (!change.section) {
        if (change.removed)
            cache_.erase(change.key);
        else
            cache_[change.key] = change.value;
        return;
    }
    const QString prefix = change.key + "||";
    for (auto it = cache_.lower_bound(prefix); it != cache_.end() && it->first.startsWith(prefix);)
        it = cache_.erase(it);
}

void TDmCfgLayout::changeCache(CacheChange change) {
    change.uncommitted = local_.inTransaction();
    if (change.uncommitted) {
        const auto remember = [this](const QString& key) {
            const auto found = cache_.find(key);
            undo_.emplace_back(key, found == cache_.end() ? std::nullopt : std::optional<QString>(found->second));
        };
        if (change.section) {
            const QString prefix = change.key + "||";
            for (auto it = cache_.lower_bound(prefix); it != cache_.end() && it->first.startsWith(prefix); ++it)
                remember(it->first);
        } else {
            remember(change.key);
        }
    }
    applyToCache(change);
    if (loadingCache_)
        changesDuringLoad_.push_back(std::move(change));
}

// Writing and reading

bool TDmCfgLayout::gated() const {
    return !centralConnected_ || !Escopo().TemEmpresa;
}

void TDmCfgLayout::GravarPropriedade(const QString& sessao, const QString& propriedade, const QString& valor) {
    if (gated())
        return;
    const TEscopoLayout scope = Escopo();
    const QString app = appName();
    if (scope.IdEmpresa <= 0)
        throw Exception(
            "Falha de Integridade (Layout): A propriedade ID_EMPRESA não pode ser nula ou zerada na "
            "sessão atual.");
    if (isBlank(scope.CNPJEmpresa))
        throw Exception(
            "Falha de Integridade (Layout): A propriedade CNPJ_EMPRESA não pode estar vazia na sessão "
            "atual.");
    if (scope.TemUsuario && scope.Login.trimmed().isEmpty())
        throw Exception("Falha de Integridade (Layout): O LOGIN do usuário logado não pode ser nulo ou vazio.");
    if (app.isEmpty())
        throw Exception("Falha de Integridade (Layout): O APP_NAME do executável não foi identificado.");
    const QString login = loginOf(scope);
    const QString operador = scope.TemUsuario ? scope.Login : QString("SYS");
    const QString section = NormalizaSessao(sessao);
    const QString key = normalizedKey(propriedade);

    for (int attempt = 1;; ++attempt) {
        try {
            local_.execute(layoutdb::kLocalWrite,
                           {scope.IdEmpresa, scope.CNPJEmpresa, login, app, section, key, valor, operador});
            break;
        } catch (const std::exception& error) {
            if (!isLockFailure(error) || attempt >= kLockedAttempts)
                throw;
            std::this_thread::sleep_for(kLockedPause);
        }
    }
    try {
        lastLocalSave_ = tickCount();
        changeCache({cacheKey(section, key), false, false, valor});
        logLayout(
            QString("[GravarPropriedade OK] Login=%1 Sessao=%2 Chave=%3 Valor=%4").arg(login, section, key, valor));
    } catch (const std::exception& error) {
        logLayout(QString("[GravarPropriedade ERRO] Login=%1 Sessao=%2 Chave=%3 - Erro: %4")
                      .arg(login, section, key, messageOf(error)),
                  stackTraceOf(error));
    }
}

QString TDmCfgLayout::LerPropriedade(const QString& sessao, const QString& propriedade, const QString& padrao) const {
    if (!centralConnected_)
        return padrao;
    const QString section = NormalizaSessao(sessao);
    const QString key = normalizedKey(propriedade);
    const auto found = cache_.find(cacheKey(section, key));
    if (found == cache_.end())
        return padrao;
    logLayout(QString("[LerPropriedade CACHE] Sessao=%1 Chave=%2 Result=%3").arg(section, key, found->second));
    return found->second;
}

void TDmCfgLayout::DeletarPropriedade(const QString& sessao, const QString& propriedade) {
    deleteRows(sessao, propriedade, false);
}

void TDmCfgLayout::DeletarSessao(const QString& sessao) {
    deleteRows(sessao, {}, true);
}

void TDmCfgLayout::deleteRows(const QString& sessao, const QString& chave, bool wholeSection) {
    if (gated())
        return;
    const TEscopoLayout scope = Escopo();
    const QString app = appName();
    const QString login = loginOf(scope);
    const QString section = NormalizaSessao(sessao);
    const QString key = normalizedKey(chave);
    try {
        if (!isWholeScope(scope.IdEmpresa, app))
            throw Exception(
                "Falha de Integridade (Layout): A propriedade ID_EMPRESA e o APP_NAME são necessários para excluir.");
        QString sql =
            "UPDATE LOCAL_CFG_LAYOUT SET SYNC_STATUS = 2 WHERE ID_EMPRESA = :PE_EMP AND CNPJ_EMPRESA = :PE_CNPJ AND "
            "LOGIN = :PE_LOGIN AND APP_NAME = :PE_APP AND SESSAO = :PE_SESSAO";
        QVariantList values = {scope.IdEmpresa, scope.CNPJEmpresa, login, app, section};
        if (!wholeSection) {
            sql += " AND CHAVE = :PE_CHAVE";
            values << key;
        }
        local_.execute(sql, values);
        changeCache({wholeSection ? section : cacheKey(section, key), wholeSection, true, {}});
        lastLocalSave_ = tickCount();
    } catch (const std::exception& error) {
        if (wholeSection)
            logLayout(QString("[DeletarSessao ERRO] Sessao=%1 - Erro: %2").arg(section, messageOf(error)),
                      stackTraceOf(error));
        else
            logLayout(
                QString("[DeletarPropriedade ERRO] Sessao=%1 Chave=%2 - Erro: %3").arg(section, key, messageOf(error)),
                stackTraceOf(error));
    }
}

void TDmCfgLayout::LerTudo(QStringList& linhas) const {
    linhas.clear();
    if (!cacheLoaded_)
        return;
    QString previous;
    bool first = true;
    for (const auto& [name, value] : cache_) {
        const qsizetype bar = name.indexOf("||");
        if (bar < 0)
            continue;
        const QString section = name.left(bar);
        if (first || section != previous)
            linhas << "[" + section + "]";
        first = false;
        previous = section;
        linhas << name.mid(bar + 2) + "=" + value;
    }
}

void TDmCfgLayout::LerSessao(const QString& sessao, QStringList& linhas) const {
    linhas.clear();
    if (!cacheLoaded_)
        return;
    const QString prefix = NormalizaSessao(sessao) + "||";
    for (auto it = cache_.lower_bound(prefix); it != cache_.end() && it->first.startsWith(prefix); ++it)
        linhas << it->first.mid(prefix.size()) + "=" + it->second;
}

std::map<QString, QString> TDmCfgLayout::Valores() const {
    return cacheLoaded_ && centralConnected_ ? cache_ : std::map<QString, QString>();
}

void TDmCfgLayout::WriteInteger(const QString& sessao, const QString& chave, int valor) {
    GravarPropriedade(sessao, chave, QString::number(valor));
}

int TDmCfgLayout::ReadInteger(const QString& sessao, const QString& chave, int padrao) const {
    const std::optional<int> value = parseInt(LerPropriedade(sessao, chave, QString::number(padrao)).trimmed());
    return value ? *value : padrao;
}

void TDmCfgLayout::WriteBool(const QString& sessao, const QString& chave, bool valor) {
    GravarPropriedade(sessao, chave, valor ? "1" : "0");
}

bool TDmCfgLayout::ReadBool(const QString& sessao, const QString& chave, bool padrao) const {
    const QString value = LerPropriedade(sessao, chave, {});
    if (value.isEmpty())
        return padrao;
    return value == "1" || value.compare("TRUE", Qt::CaseInsensitive) == 0;
}

void TDmCfgLayout::StartLocalTransaction() {
    if (local_.isConnected() && !local_.inTransaction()) {
        local_.startTransaction();
        undo_.clear();
    }
}

void TDmCfgLayout::CommitLocalTransaction() {
    if (local_.isConnected() && local_.inTransaction()) {
        local_.commit();
        undo_.clear();
        for (CacheChange& change : changesDuringLoad_)
            change.uncommitted = false;
    }
}

void TDmCfgLayout::RollbackLocalTransaction() {
    if (local_.isConnected() && local_.inTransaction()) {
        local_.rollback();
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
            if (it->second)
                cache_[it->first] = *it->second;
            else
                cache_.erase(it->first);
        }
        undo_.clear();
        // A background load that is still running must not bring them back either.
        std::erase_if(changesDuringLoad_, [](const CacheChange& change) { return change.uncommitted; });
    }
}

void TDmCfgLayout::SinalizarSincroniaThread() {
    WakeUpEvent::set(layoutdb::wakeUpPath());
}

}  // namespace novaprox
