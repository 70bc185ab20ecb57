#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/db/Connection.h"

namespace novaprox {

class EventAlerter;

/// Whose layouts the store holds: the logged-in company and user. The program's name is taken afresh at each call.
struct TEscopoLayout {
    /// False when there is no application context or no company.
    bool TemEmpresa = false;
    int IdEmpresa = 0;
    QString CNPJEmpresa;
    bool TemUsuario = false;
    /// As stored in the user's record; the store trims and upper-cases it.
    QString Login;
};

/// The per-user layout store of the process: small text values per (section, key) of one company, login and program.
///
/// They live in the central table CFG_LAYOUT of cfg.fdb, in the local cache LocalCfg.db of the data folder, and in a
/// dictionary that answers every read. Writes reach the local cache and the dictionary at once; the synchronization
/// thread carries them to the central table. Without a central connection the store is inert: reads give their
/// defaults and writes do nothing. It belongs to the main thread.
class TDmCfgLayout {
public:
    /// Makes the process's store, with the current scope, unless it exists; true when it exists. A store that nobody
    /// destroys ends with the application object.
    static bool CreateDM();
    /// Null until CreateDM; Destroy clears it before the store dies.
    static TDmCfgLayout* Instance();
    static void Destroy();

    /// The scope that the next calls use; the store's first load and its thread take it when it is made.
    static void SetEscopo(const TEscopoLayout& escopo);
    static TEscopoLayout Escopo();

    TDmCfgLayout();
    ~TDmCfgLayout();
    TDmCfgLayout(const TDmCfgLayout&) = delete;
    TDmCfgLayout& operator=(const TDmCfgLayout&) = delete;

    /// Loads the cache when it has never been loaded.
    void SinalizarInicializacao();

    /// Raises the integrity failures, and a write that stays locked after its retries.
    void GravarPropriedade(const QString& sessao, const QString& propriedade, const QString& valor);
    QString LerPropriedade(const QString& sessao, const QString& propriedade, const QString& padrao = {}) const;
    /// A deleted key is no longer read; the deletion reaches the central table at the next cycle.
    void DeletarPropriedade(const QString& sessao, const QString& propriedade);
    void DeletarSessao(const QString& sessao);
    /// The whole cache as ini text, sections sorted.
    void LerTudo(QStringList& linhas) const;
    /// The keys of one section as key=value lines.
    void LerSessao(const QString& sessao, QStringList& linhas) const;
    /// The whole cache, "SECTION||KEY" to value, sorted; empty until it is loaded.
    std::map<QString, QString> Valores() const;

    void WriteString(const QString& sessao, const QString& chave, const QString& valor) {
        GravarPropriedade(sessao, chave, valor);
    }
    QString ReadString(const QString& sessao, const QString& chave, const QString& padrao) const {
        return LerPropriedade(sessao, chave, padrao);
    }
    void WriteInteger(const QString& sessao, const QString& chave, int valor);
    int ReadInteger(const QString& sessao, const QString& chave, int padrao) const;
    void WriteBool(const QString& sessao, const QString& chave, bool valor);
    /// "1" and any casing of "TRUE" are true; an absent key gives the default.
    bool ReadBool(const QString& sessao, const QString& chave, bool padrao) const;

    void StartLocalTransaction();
    void CommitLocalTransaction();
    void RollbackLocalTransaction();

    /// Wakes the synchronization thread that serves this data folder, in this or another process; does nothing when
    /// none runs.
    static void SinalizarSincroniaThread();

    /// The section as stored: trimmed, upper case, without the program's name and "_" in front.
    static QString NormalizaSessao(const QString& sessao);

    bool Conectado() const { return centralConnected_; }
    bool CacheCarregado() const { return cacheLoaded_; }
    bool CarregandoCache() const { return loadingCache_; }

    /// A change on the server within this time of this process's last write causes no reload.
    std::chrono::milliseconds reloadQuietPeriod{60000};

private:
    struct CacheChange {
        QString key;
        /// Erasing a section removes every key under `key` + "||".
        bool section = false;
        bool removed = false;
        QString value;
        /// Made inside the open local transaction, and undone with it.
        bool uncommitted = false;
    };

    void connectCentral();
    void createCentralSchema();
    void migrate();
    void openLocal();
    void startSyncThread();
    void importFirstTime();
    void CarregarCacheGlobal();
    void CarregarCacheGlobalAsync();
    void OnLayoutChanged();
    /// Safe on any thread: queues a background load unless one is queued or running.
    void requestReload();
    void deleteRows(const QString& sessao, const QString& chave, bool wholeSection);
    void applyToCache(const CacheChange& change);
    /// Applies a change of this process's own, which a rollback of the local transaction undoes.
    void changeCache(CacheChange change);
    bool gated() const;

    Connection central_;
    Connection local_;
    bool centralConnected_ = false;
    std::unique_ptr<EventAlerter> eventAlerter_;
    std::map<QString, QString> cache_;
    bool loadingCache_ = false;
    std::atomic<bool> reloadPending_{false};
    /// A reload asked for while a load ran, which may have read the rows before the change: it runs when that ends.
    bool reloadAfterLoad_ = false;
    std::atomic<qint64> lastLocalSave_{-1};
    bool cacheLoaded_ = false;
    /// Changes made while a background load runs, applied again to what it brings.
    std::vector<CacheChange> changesDuringLoad_;
    /// What the open local transaction's changes replaced, in order: a rollback puts it back, so that the cache holds
    /// what is stored. Absent for a key that was not there.
    std::vector<std::pair<QString, std::optional<QString>>> undo_;
    std::thread loader_;
    /// Queued work dies with it, so nothing reaches a store that is gone.
    std::unique_ptr<QObject> mainThreadContext_;
};

/// Writes one line to the layout log, in debug mode only.
void logLayout(const QString& mensagem, const QString& pilha = {});
/// Writes one line to the layout log in every mode.
void logLayoutAlways(const QString& mensagem, const QString& pilha = {});

}  // namespace novaprox
