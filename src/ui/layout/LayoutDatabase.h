#pragma once

#include <QString>

#include <array>
#include <chrono>

#include "platform/db/Connection.h"
#include "platform/text/DateTime.h"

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

struct PulledRows {
    /// The newest server time among the rows.
    DateTime newest;
    /// How many keys got a value that the local table did not hold.
    int changed = 0;
};

/// Stores rows of CFG_LAYOUT in the local table as synchronized. With `keepPending`, a key with a local write or
/// deletion not yet sent is left alone. With `batchPause`, every 50 rows are committed and followed by that pause.
PulledRows storePulledRows(Connection& local, const ResultSet& rows, bool keepPending,
                           std::chrono::milliseconds batchPause = {});

/// The newest server time pulled for a scope; empty when none was.
DateTime pulledUpTo(Connection& local, int idEmpresa, const QString& login, const QString& app);
void setPulledUpTo(Connection& local, int idEmpresa, const QString& login, const QString& app, DateTime time);

/// A server time as the local table stores it.
QString localTimestamp(const QVariant& value);

}  // namespace novaprox::layoutdb
