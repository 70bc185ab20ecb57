#pragma once

#include <sys/types.h>

#include <QStringList>

#include "platform/db/ConnectionParameters.h"

namespace novaprox {

/// A real database server that runs on loopback from a temporary folder.
///
/// A server that a test constructs is its own, to kill and start again, and ends with the object or with the thread
/// that started it. The shared Firebird and MariaDB servers start on first use; under ctest each serves every test of
/// the run and ends with ctest. No server outlives its owner, however that one ends.
class DatabaseServer {
public:
    virtual ~DatabaseServer();
    DatabaseServer(const DatabaseServer&) = delete;
    DatabaseServer& operator=(const DatabaseServer&) = delete;

    const QString& host() const { return host_; }
    int port() const { return port_; }
    /// A folder that the server may write to, with its trailing "/".
    const QString& folder() const { return folder_; }

    /// Ends the server at once, as a crash would.
    void kill();
    /// Starts a killed server again, with the same port and data, and waits until it listens.
    void start();

protected:
    struct Shared {};

    /// Port 0 picks a free one.
    DatabaseServer(QString host, int port);

    void startOwn();
    void startShared(const QString& kind);
    /// A server that greets each client first is only ready once it does so.
    bool greetsFirst_ = false;
    /// Asked once the port listens: a server may listen before it serves.
    virtual bool acceptsClients() const { return true; }

    /// Runs one of the server's tools to its end; raises with its output when it fails.
    void runTool(const QStringList& command, const QByteArray& input = {}) const;

private:
    /// Fills the empty folder with what the server needs.
    virtual void install() = 0;
    virtual QStringList command() const = 0;

    void startForRun(pid_t runner);
    bool isListening() const;
    void waitUntilListening();

    QString host_;
    int port_;
    QString folder_;
    pid_t creator_ = 0;
    pid_t process_ = 0;
};

class FirebirdServer : public DatabaseServer {
public:
    static constexpr const char* kUser = "SYSDBA";
    static constexpr const char* kPassword = "sotestes";

    explicit FirebirdServer(const QString& host = "127.0.0.1", int port = 0);
    static FirebirdServer& shared();

    /// What connects to the database file at `path` as the administrator.
    ConnectionParameters parameters(const QString& path) const;
    /// Creates an empty database that does not wait for the disk.
    void createDatabase(const QString& path) const;

private:
    explicit FirebirdServer(Shared);

    void install() override;
    QStringList command() const override;
    QStringList withEnvironment(const QStringList& command) const;
};

class MariaDbServer : public DatabaseServer {
public:
    static constexpr const char* kUser = "tester";
    static constexpr const char* kPassword = "sotestes";

    /// For a program that insists on port 3306, give the server a loopback address of its own, such as 127.3.2.1.
    explicit MariaDbServer(const QString& host = "127.0.0.1", int port = 0);
    static MariaDbServer& shared();

    /// What connects to the database with every privilege.
    ConnectionParameters parameters(const QString& database) const;

private:
    explicit MariaDbServer(Shared);

    void install() override;
    QStringList command() const override;
};

class PostgresServer : public DatabaseServer {
public:
    static constexpr const char* kUser = "tester";
    static constexpr const char* kPassword = "sotestes";

    explicit PostgresServer(const QString& host = "127.0.0.1", int port = 0);

    /// What connects to the database as its owner; "postgres" always exists.
    ConnectionParameters parameters(const QString& database = "postgres") const;

private:
    void install() override;
    QStringList command() const override;
    bool acceptsClients() const override;
    /// The server refuses to run as root, so root runs it as the system's postgres user.
    QStringList asServerUser(const QStringList& command) const;
};

}  // namespace novaprox
