/*
 * Runs real Firebird, MariaDB and PostgreSQL servers for tests, each in a folder of its own under
 * the temporary directory. A server takes one of two paths: startOwn() makes it a child of this
 * test, while startShared() lets the processes of one run find the same server through a lock file
 * and a port file. Both settle the folder and the port first, because install() and command()
 * build on them, then fill the folder, launch the program and wait until it can be reached.
 * creator_ stays 0 for a shared server, which keeps kill(), start() and the destructor away from
 * it.
 */
#include "support/DatabaseServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <thread>

#include "platform/Exception.h"
#include "platform/db/Connection.h"

namespace novaprox {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);
const char* const kFirebirdFiles = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

// Binding to port 0 makes the kernel choose a port, and getsockname() tells which one. The socket
// is closed before the return so that the server can bind the port itself.
int freePort(const QString& host) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (socket >= 0)
            ::close(socket);
        throw Exception("No free port on " + host);
    }
    ::close(socket);
    // The kernel gives the port in network byte order: 3050 is stored as the bytes 0B EA, which a
    // little-endian machine would read as 59915 without the conversion.
    return ntohs(address.sin_port);
}

/// What execve takes, built before fork: the child may only make system calls.
struct ProcessImage {
    // Owns the bytes that `arguments` points into, so it must stay alive and unchanged until
    // execv.
    std::vector<QByteArray> storage;
    std::vector<char*> arguments;

    explicit ProcessImage(const QStringList& command) {
        for (const QString& part : command)
            storage.push_back(QFile::encodeName(part));
        // The pointers are taken in a second pass, once `storage` has its final content.
        for (QByteArray& part : storage)
            arguments.push_back(part.data());
        // execv finds the end of the list by this null: a command of two parts gives three
        // entries.
        arguments.push_back(nullptr);
    }
};

/// The process that a shared server lives as long as: the run of scripts/test, ctest, or else this test program.
pid_t runnerProcess() {
    bool ok = false;
    const pid_t fromScript = qEnvironmentVariable("NOVAPROX_TEST_RUNNER").toInt(&ok);
    // Signal 0 delivers nothing and only tests that the process exists, so a number left over from
    // a finished run is passed over.
    if (ok && fromScript > 0 && ::kill(fromScript, 0) == 0)
        return fromScript;
    // Without the variable, the parent counts as the runner only if its command name is exactly
    // "ctest"; the kernel ends that name with a line break, hence the trimming.
    QFile command(QString("/proc/%1/comm").arg(getppid()));
    if (command.open(QIODevice::ReadOnly) && command.readAll().trimmed() == "ctest")
        return getppid();
    return getpid();
}

/// Names the runner uniquely on this machine: its number is reused, and other process namespaces have their own.
QString runnerKey(pid_t runner) {
    // The link reads like "pid:[4026531836]", of which only the digits stay, so the key has no "-"
    // besides its two separators.
    const QString space = QFileInfo("/proc/self/ns/pid").symLinkTarget().remove(QRegularExpression("[^0-9]"));
    QFile stat(QString("/proc/%1/stat").arg(runner));
    QString started;
    if (stat.open(QIODevice::ReadOnly)) {
        // The start time is the 22nd field, counted after the command, which may hold blanks.
        const QByteArray line = stat.readAll();
        // Skipping ") " makes fields[0] the state, which is the 3rd field of the line, so the 22nd
        // is fields[19].
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 19)
            started = QString::fromLatin1(fields[19]);
    }
    // Gives, for example, "4026531836-4321-98765". For a process that has ended the last part is
    // empty, so the result differs from the key made while it ran.
    return QString("%1-%2-%3").arg(space).arg(runner).arg(started);
}

/// Whether the process that a runner key names still runs.
bool runnerAlive(const QString& key) {
    const QStringList parts = key.split('-');
    if (parts.size() != 3 || parts[0] != runnerKey(getpid()).section('-', 0, 0))
        return true;  // another namespace's: not ours to judge
    // The key is built again from the process that has the number now. If the number went to a
    // newer process, the start time differs and the old runner counts as ended.
    return runnerKey(parts[1].toInt()) == key;
}

const char* const kSharedPrefix = "novaprox-servers-";

/// Folders of servers whose test ended without its destructors, such as one that crashed, and those of shared servers
/// whose run ended without their watcher, which dies with a namespace whose first process was the runner.
void removeAbandonedFolders() {
    const QDir temporary(QDir::tempPath());
    // The "-" after "server" keeps this pattern from matching the shared folders, whose names go
    // on with "servers-".
    for (const QString& name : temporary.entryList({"novaprox-server-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A folder without an owner file is left alone, since another test may have just created
        // it and not written the file yet. An empty file does not split into three parts, so that
        // folder stays too.
        QFile owner(temporary.filePath(name + "/owner"));
        if (owner.open(QIODevice::ReadOnly) && !runnerAlive(QString::fromLatin1(owner.readAll().trimmed())))
            QDir(temporary.filePath(name)).removeRecursively();
    }
    for (const QString& name : temporary.entryList({QString(kSharedPrefix) + '*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A shared folder needs no owner file: what follows the prefix in its name is the runner's
        // key.
        if (!runnerAlive(name.mid(QLatin1String(kSharedPrefix).size())))
            QDir(temporary.filePath(name)).removeRecursively();
    }
}

// Replaces what the file held. A write that takes fewer bytes than given counts as a failure, such
// as on a full disk.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw FileError("Cannot write " + path);
}

// Copies the tree by calling itself for each subfolder. QFile::copy does not overwrite, so a file
// that already exists at the target raises an error.
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Links are followed: a linked character set file would not load from the copy.
        const QString target = to + '/' + entry.fileName();
        if (entry.isDir()) {
            copyFolder(entry.absoluteFilePath(), target);
        } else if (!QFile::copy(entry.canonicalFilePath(), target)) {
            throw FileError("Cannot copy " + entry.absoluteFilePath());
        }
    }
}

}  // namespace

DatabaseServer::DatabaseServer(QString host, int port) : host_(std::move(host)), port_(port) {}

DatabaseServer::~DatabaseServer() {
    // Holds back for a shared server, which its watcher ends, and in a forked child, whose process
    // number differs from the creator's.
    if (creator_ != getpid())
        return;
    // The server goes first, so that it no longer writes into the folder while that is removed.
    // This also runs when install() or start() throws in a subclass constructor, because the base
    // object is complete by then.
    kill();
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
}

void DatabaseServer::kill() {
    if (creator_ != getpid())
        throw Exception("Only a server of the test's own can be killed");
    if (process_ > 0) {
        ::kill(process_, SIGKILL);
        // Waiting until the process is really gone releases its port and its file locks, so that
        // start() can follow at once on the same data. Clearing process_ makes a second call
        // harmless.
        waitpid(process_, nullptr, 0);
        process_ = 0;
    }
}

void DatabaseServer::start() {
    if (creator_ != getpid())
        throw Exception("Only a server of the test's own can be started again");
    // A server that was not killed before is left running, and nothing is waited for.
    if (process_ > 0)
        return;
    const ProcessImage image(command());
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0)
        throw Exception("Cannot start " + command().join(' '));
    if (child == 0) {
        // The server dies with the thread that started it, however that one ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended before prctl took effect, no death signal would come any more. A
        // changed parent number reveals that case.
        if (getppid() != parent)
            _exit(1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(image.arguments[0], image.arguments.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // test program, and waitUntilListening() sees the child's end and raises the error.
        _exit(127);
    }
    // This remains the server's own number even when the command begins with env or setpriv, since
    // those replace themselves with the program that they run.
    process_ = child;
    waitUntilListening();
}

void DatabaseServer::startOwn() {
    if (port_ == 0)
        port_ = freePort(host_);
    QTemporaryDir folder(QDir::tempPath() + "/novaprox-server-XXXXXX");
    // The folder must outlive this local object; the destructor of the server removes it instead.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        throw FileError("Cannot create a folder for a database server");
    // folder_ and creator_ are set before the steps that may throw, so that the destructor cleans
    // up after a failed start.
    folder_ = folder.path() + '/';
    creator_ = getpid();
    // This server's folder has no owner file at this point, so the sweep passes it over.
    removeAbandonedFolders();
    writeFile(folder_ + "owner", runnerKey(creator_).toLatin1());
    install();
    start();
}

void DatabaseServer::startShared(const QString& kind) {
    const pid_t runner = runnerProcess();
    removeAbandonedFolders();
    // The runner's key is part of the path, so two runs on one machine never share a server, while
    // all the tests of one run arrive at the same folder.
    const QString base = QString("%1/%2%3/").arg(QDir::tempPath(), kSharedPrefix, runnerKey(runner));
    QDir().mkpath(base);
    // Parallel tests take turns: the first one starts the server, the others read where it listens.
    const int lock = open(QFile::encodeName(base + kind + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Whoever comes second waits here until the first has finished its start or failed. The kernel
    // drops the lock of a process that dies, so a crash does not block the rest of the run.
    if (lock < 0 || flock(lock, LOCK_EX) != 0)
        throw FileError("Cannot lock " + base + kind + ".lock");
    const auto unlock = [lock] {
        flock(lock, LOCK_UN);
        ::close(lock);
    };
    try {
        folder_ = base + kind + '/';
        QFile state(base + kind + ".port");
        // The port file is written last, after the server was ready, so its presence means that a
        // start once succeeded. The server may have ended since, hence the connection test.
        if (state.open(QIODevice::ReadOnly)) {
            port_ = state.readAll().trimmed().toInt();
            state.close();
            if (isListening()) {
                unlock();
                return;
            }
        }
        // install() expects an empty folder, so what a failed start or an ended server left behind
        // goes first.
        QDir(folder_).removeRecursively();
        QDir().mkpath(folder_);
        // On the first start port_ is 0 and a free one is picked. If the file says 40123 and
        // nothing answers there, the new server takes 40123 again.
        if (port_ == 0 || isListening())
            port_ = freePort(host_);
        install();
        // process_ is not set on this path: the server is the watcher's child, and this test could
        // not wait for it.
        startForRun(runner);
        writeFile(base + kind + ".port", QByteArray::number(port_));
    } catch (...) {
        unlock();
        throw;
    }
    unlock();
}

// Forks three times. The first child exits as soon as it has forked the watcher, so this test can
// reap it at once, and the watcher then forks the server as its own child. Only the watcher can
// therefore wait for the server, and the death signal ties the server to the watcher instead of to
// this test.
void DatabaseServer::startForRun(pid_t runner) {
    const ProcessImage image(command());
    // Resolved before the fork, while folder_ exists. For ".../firebird/" this names the run's
    // folder above it, which also holds the lock and port files.
    const QByteArray base = QFile::encodeName(QFileInfo(folder_ + "..").canonicalFilePath());
    const pid_t go_between = fork();
    if (go_between < 0)
        throw Exception("Cannot start " + command().join(' '));
    if (go_between == 0) {
        // A watcher of its own session outlives this test and ends the server with the runner.
        setsid();
        const pid_t watcher = fork();
        if (watcher != 0)
            _exit(watcher < 0 ? 1 : 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // Inherited descriptors would stay open for the whole run, and whoever reads a pipe from
        // this test to its end would wait for the watcher too.
        for (int descriptor = 3; descriptor < 1024; ++descriptor)
            ::close(descriptor);
        // Taken before the fork, so that the server can tell whether its parent is still the
        // watcher.
        const pid_t watcherPid = getpid();
        const pid_t server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != watcherPid)
                _exit(1);
            execv(image.arguments[0], image.arguments.data());
            _exit(127);
        }
        const timespec pause{0, 200'000'000};
        // Looks five times a second whether the runner still exists and the server still runs;
        // waitpid returns 0 as long as it does. If the fork failed, the loop is skipped and only
        // the folder is removed.
        while (server > 0 && ::kill(runner, 0) == 0 && waitpid(server, nullptr, WNOHANG) == 0)
            nanosleep(&pause, nullptr);
        if (server > 0) {
            ::kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
        // The watcher turns into rm because it may only make system calls after the fork, which
        // rules out QDir. execv does not change the strings, so the casts only satisfy its
        // signature.
        char* const remove[] = {const_cast<char*>("/bin/rm"), const_cast<char*>("-rf"),
                                const_cast<char*>(base.constData()), nullptr};
        execv(remove[0], remove);
        _exit(0);
    }
    // Reaps the first child only. As process_ is 0, a shared server that fails to start is noticed
    // by the deadline and not by its end.
    waitpid(go_between, nullptr, 0);
    waitUntilListening();
}

bool DatabaseServer::isListening() const {
    // A shared server has port 0 until its port file is read or a free port is picked, and then
    // there is nothing to connect to.
    if (port_ <= 0)
        return false;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    inet_pton(AF_INET, host_.toLatin1().constData(), &address.sin_addr);
    bool ready = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (ready && greetsFirst_) {
        pollfd waiting{socket, POLLIN, 0};
        char byte = 0;
        ready = poll(&waiting, 1, 2000) == 1 && recv(socket, &byte, 1, 0) == 1;
    }
    ::close(socket);
    return ready;
}

void DatabaseServer::waitUntilListening() {
    // The steady clock keeps the limit at 30 seconds even if the system time is set meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // The order matters: acceptsClients() may start a program, so it is asked only once a
    // connection to the port succeeds.
    while (!isListening() || !acceptsClients()) {
        // Notices an early end, such as a failed execv, without using up the time limit. The call
        // reaps the child, so process_ is cleared lest kill() signal a number that may belong to
        // another process by then.
        if (process_ > 0 && waitpid(process_, nullptr, WNOHANG) == process_) {
            process_ = 0;
            throw Exception("The database server ended at its start: " + command().join(' '));
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw Exception("The database server does not listen: " + command().join(' '));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void DatabaseServer::runTool(const QStringList& command, const QByteArray& input) const {
    QProcess process;
    // Error output joins the normal output, so the exception shows both in the order they came.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted())
        throw Exception("Cannot run " + command.first());
    process.write(input);
    // Tells the tool that its input is complete; isql, which reads its statements from there,
    // would otherwise wait for more.
    process.closeWriteChannel();
    // -1 lifts the default limit of 30 seconds, as creating a data folder may take long on a busy
    // machine.
    process.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Exception(command.join(' ') + " failed: " + output);
}

// Firebird

FirebirdServer::FirebirdServer(const QString& host, int port) : DatabaseServer(host, port) {
    // Called here and not in the base constructor, because install() and command() reach this
    // class's versions only once the base is built.
    startOwn();
}

FirebirdServer::FirebirdServer(Shared) : DatabaseServer("127.0.0.1", 0) {
    // The name separates the kinds within a run's folder: it leads to "firebird/", "firebird.lock"
    // and "firebird.port".
    startShared("firebird");
}

FirebirdServer& FirebirdServer::shared() {
    // Constructed on the first call, once even if several threads ask together. If the constructor
    // throws, the next call tries again.
    static FirebirdServer server{Shared{}};
    return server;
}

void FirebirdServer::install() {
    const QString files = kFirebirdFiles;
    copyFolder(files + "/intl", folder() + "intl");
    copyFolder(files + "/plugins", folder() + "plugins");
    for (const char* name : {"firebird.msg", "plugins.conf"}) {
        if (!QFile::copy(QFileInfo(files + '/' + name).canonicalFilePath(), folder() + name))
            throw FileError(QString("Cannot copy %1").arg(name));
    }
    QDir().mkpath(folder() + "lock");
    QDir().mkpath(folder() + "tmp");
    QDir().mkpath(folder() + "databases");
    // Must exist before isql runs below, which finds the path of the security database here.
    writeFile(folder() + "firebird.conf", QString("RemoteBindAddress = %1\n"
                                                  "RemoteServicePort = %2\n"
                                                  "SecurityDatabase = %3security3.fdb\n"
                                                  "ServerMode = Super\n"
                                                  "DefaultDbCachePages = 512\n")
                                              .arg(host())
                                              .arg(port())
                                              .arg(folder())
                                              .toUtf8());
    // No server runs yet, so the path has no host and isql opens the file itself. The folder ends
    // with "/", so "%1security3.fdb" becomes a full path.
    runTool(withEnvironment({"/usr/bin/isql-fb", "-q", "-user", kUser}),
            QString("create database '%1security3.fdb'; create user %2 password '%3'; commit;")
                .arg(folder(), kUser, kPassword)
                .toUtf8());
}

QStringList FirebirdServer::withEnvironment(const QStringList& command) const {
    // Setting the variables through env leaves the test program's own environment as it is, so
    // servers with different folders can run side by side.
    return QStringList{"/usr/bin/env", "FIREBIRD=" + folder(), "FIREBIRD_LOCK=" + folder() + "lock",
                       "FIREBIRD_TMP=" + folder() + "tmp"} +
           command;
}

QStringList FirebirdServer::command() const {
    return withEnvironment({"/usr/sbin/firebird"});
}

ConnectionParameters FirebirdServer::parameters(const QString& path) const {
    return {{"DriverID", "FB"},  {"Server", host()},       {"Port", QString::number(port())},
            {"Database", path},  {"User_Name", kUser},     {"Password", kPassword},
            {"SQLDialect", "3"}, {"CharacterSet", "NONE"}, {"Protocol", "TCPIP"}};
}

void FirebirdServer::createDatabase(const QString& path) const {
    Connection connection(parameters(path));
    connection.createDatabase();
    runTool({"/usr/bin/gfix", "-user", kUser, "-password", kPassword, "-write", "async",
             QString("%1/%2:%3").arg(host()).arg(port()).arg(path)});
}

// MariaDB

MariaDbServer::MariaDbServer(const QString& host, int port) : DatabaseServer(host, port) {
    startOwn();
}

MariaDbServer::MariaDbServer(Shared) : DatabaseServer("127.0.0.1", 0) {
    startShared("mariadb");
}

MariaDbServer& MariaDbServer::shared() {
    static MariaDbServer server{Shared{}};
    return server;
}

void MariaDbServer::install() {
    // Each server has its own temporary folder: one that starts deletes the temporary files that it finds there.
    QStringList command = {"/usr/bin/mariadb-install-db",
                           "--no-defaults",
                           "--datadir=" + folder() + "data",
                           "--tmpdir=" + folder(),
                           "--auth-root-authentication-method=normal",
                           "--skip-test-db"};
    // MariaDB refuses to run as root unless told so explicitly; command() does the same for the
    // server.
    if (geteuid() == 0)
        command << "--user=root";
    runTool(command);
    // Runs at every server start through --init-file, so the user may already exist after a
    // restart. Each statement stays on one line, as that option requires. QString::arg leaves "%%"
    // unchanged, and as a host pattern it matches any address.
    writeFile(folder() + "init.sql", QString("CREATE USER IF NOT EXISTS '%1'@'%%' IDENTIFIED BY '%2';\n"
                                             "GRANT ALL PRIVILEGES ON *.* TO '%1'@'%%' WITH GRANT OPTION;\n")
                                         .arg(kUser, kPassword)
                                         .toUtf8());
}

QStringList MariaDbServer::command() const {
    // --no-defaults has to come first and keeps the machine's own settings out. With a log flush
    // setting of 2, a commit reaches the operating system but not yet the disk, so it survives
    // kill() though not a power failure.
    QStringList command = {"/usr/sbin/mariadbd",
                           "--no-defaults",
                           "--datadir=" + folder() + "data",
                           "--tmpdir=" + folder(),
                           "--socket=" + folder() + "mysqld.sock",
                           "--pid-file=" + folder() + "mysqld.pid",
                           "--log-error=" + folder() + "error.log",
                           "--port=" + QString::number(port()),
                           "--bind-address=" + host(),
                           "--init-file=" + folder() + "init.sql",
                           "--skip-name-resolve",
                           "--innodb-buffer-pool-size=32M",
                           "--innodb-flush-log-at-trx-commit=2",
                           "--max-connections=500"};
    if (geteuid() == 0)
        command << "--user=root";
    return command;
}

ConnectionParameters MariaDbServer::parameters(const QString& database) const {
    return {{"DriverID", "MySQL"},  {"Server", host()},   {"Port", QString::number(port())},
            {"Database", database}, {"User_Name", kUser}, {"Password", kPassword}};
}

// PostgreSQL

namespace {

// initdb and postgres must be of the same major version, so both come from this folder.
const char* const kPostgresPrograms = "/usr/lib/postgresql/15/bin/";

}  // namespace

PostgresServer::PostgresServer(const QString& host, int port) : DatabaseServer(host, port) {
    startOwn();
}

QStringList PostgresServer::asServerUser(const QStringList& command) const {
    if (geteuid() != 0)
        return command;
    // The death signal that the server inherits goes with its change of user; setpriv sets it again.
    return QStringList{"/usr/bin/setpriv", "--reuid=postgres", "--regid=postgres", "--init-groups",
                       "--pdeathsig=KILL"} +
           command;
}

void PostgresServer::install() {
    if (geteuid() == 0) {
        const passwd* user = getpwnam("postgres");
        if (!user)
            throw Exception("No postgres user to run the server as");
        // The server's user must reach its folder and own what is in it.
        for (QString path = folder(); path.startsWith(QDir::tempPath() + '/'); path = QFileInfo(path).path()) {
            // For "/tmp/novaprox-server-a/" the walk visits that path, then the same one without
            // its "/", and stops before "/tmp". A shared server's folder lies one level deeper, so
            // the run's folder is handed over as well.
            if (chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
                throw FileError("Cannot hand " + path + " to the postgres user");
            if (QFileInfo(path).path() == QDir::tempPath())
                break;
        }
        writeFile(folder() + "password", kPassword);
        // The file was just created by root, so handing over the folder before did not cover it.
        if (chown(QFile::encodeName(folder() + "password").constData(), user->pw_uid, user->pw_gid) != 0)
            throw FileError("Cannot hand the password file to the postgres user");
    } else {
        writeFile(folder() + "password", kPassword);
    }
    // Makes kUser the administrator, with the password from the file, since every login is checked
    // by password. Skipping the sync saves time on data that is thrown away.
    runTool(asServerUser({QString(kPostgresPrograms) + "initdb", "-D", folder() + "data", "-U", kUser,
                          "--pwfile=" + folder() + "password", "--auth=scram-sha-256", "-E", "UTF8", "--no-locale",
                          "--no-sync"}));
}

QStringList PostgresServer::command() const {
    // The Unix socket goes into the server's folder, away from those of other servers. Without
    // fsync, commits still reach the operating system, so they outlast kill() but not a crash of
    // the machine.
    return asServerUser({QString(kPostgresPrograms) + "postgres", "-D", folder() + "data", "-p",
                         QString::number(port()), "-h", host(), "-k", folder(), "-c", "fsync=off", "-c",
                         "full_page_writes=off", "-c", "max_connections=200"});
}

bool PostgresServer::acceptsClients() const {
    // Exit code 0 means that connections are accepted. After kill() the server may already listen
    // while it still recovers its data, and then the code is another one.
    return QProcess::execute(QString(kPostgresPrograms) + "pg_isready",
                             {"-q", "-h", host(), "-p", QString::number(port())}) == 0;
}

ConnectionParameters PostgresServer::parameters(const QString& database) const {
    return {{"DriverID", "PG"},     {"Server", host()},   {"Port", QString::number(port())},
            {"Database", database}, {"User_Name", kUser}, {"Password", kPassword}};
}

}  // namespace novaprox
