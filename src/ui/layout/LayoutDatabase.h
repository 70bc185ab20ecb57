#pragma once

#include <QString>

#include <array>
#include <chrono>

#include "platform/db/Connection.h"

/// What the layout store and its synchronization thread share of the two databases.
namespace novaprox::layoutdb {

/// The statements that make a new cfg.fdb, in order.
extern const std::array<const char*, 9> kNewDatabase;
/// The version tables, made when missing.
extern const std::array<const char*, 2> kVersionTables;
/// Clean-up of databases made by older programs; each may fail.
extern const std::array<const char*, 11> kRepair;

struct Migration {
    const char* version;
    const char* description;
    const char* statement;
};
extern const std::array<Migration, 3> kMigrations;

/// A local write: parameters company, tax number, login, program, section, key, value, operator. It stamps the local
/// time to the millisecond, so that a row written again right after being read is told apart.
extern const char* const kLocalWrite;

inline constexpr int kLocalConnectAttempts = 500;
inline constexpr auto kLocalConnectPause = std::chrono::milliseconds(20);

/// LocalCfg.db in the data folder, with write-ahead logging and a 60 s busy timeout.
ConnectionParameters localParameters();
/// Sets the pragmas and makes the tables when missing; failures are ignored.
void prepareLocal(Connection& local);

/// The wake-up event and the lock file of the synchronization of this data folder.
QString wakeUpPath();
QString lockPath();

/// Stores rows of CFG_LAYOUT in the local table as synchronized, and tells how many keys got a value that the local
/// table did not hold. With `keepPending`, a key with a local write or deletion not yet sent is left alone. A row
/// that the local table holds already, or that holds only the server's Windows-1252 copy of the local value, changes
/// nothing. With `batchPause`, every 50 rows are committed and followed by that pause.
int storePulledRows(Connection& local, const ResultSet& rows, bool keepPending,
                    std::chrono::milliseconds batchPause = {});

/// How far the pulls of a scope reached on one central database: every change made by a transaction numbered below
/// `transaction` was pulled. A transaction's number is given when it starts, so a change that commits late is still
/// above the mark of any pull made before it committed.
struct PullMark {
    /// Tells one database from another, and from a restored copy, whose transactions are numbered afresh.
    QString database;
    qint64 transaction = -1;
    /// The number that the central database gives the next transaction.
    qint64 next = -1;
};

/// Read before the rows, so that no transaction below the mark can still commit.
PullMark centralPullMark(Connection& central);
/// Absent (transaction -1) when the scope was never pulled.
PullMark pulledUpTo(Connection& local, int idEmpresa, const QString& login, const QString& app);
void setPulledUpTo(Connection& local, int idEmpresa, const QString& login, const QString& app, const PullMark& mark);

/// A server time as the local table stores it.
QString localTimestamp(const QVariant& value);

/// The text as the central database keeps it: cfg.fdb stays in character set NONE, which is spoken as Windows-1252,
/// so a character outside it becomes "?".
QString asTheServerKeepsIt(const QString& text);

}  // namespace novaprox::layoutdb
