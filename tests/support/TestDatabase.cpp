#include "support/TestDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <atomic>

#include "platform/text/IniFile.h"

namespace novaprox {
namespace {

QString schemaText(const QString& name) {
    const QString path = QString(NOVAPROX_TESTS_DIR) + "/schema/" + name + ".sql";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("No schema " + path);
    return QString::fromUtf8(file.readAll());
}

QString uniqueName(const QString& prefix) {
    static std::atomic<int> counter{0};
    return QString("%1%2_%3").arg(prefix).arg(getpid()).arg(++counter);
}

/// Holds an exclusive lock on a file for as long as it lives.
class FileLock {
public:
    explicit FileLock(const QString& path)
        : descriptor_(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0)
            throw FileError("Cannot lock " + path);
    }
    ~FileLock() {
        flock(descriptor_, LOCK_UN);
        close(descriptor_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_;
};

/// The closed template database for a list of schemas, built on first demand by whichever test comes first. Its name
/// holds a digest of the schemas' text, so that a server that outlives a change of a schema file never hands out a
/// template of the old text. A long list is named by its start, which the digest of the names tells apart, since a
/// file name holds at most 255 bytes.
QString templateFor(FirebirdServer& server, const QStringList& schemas) {
    const QString folder = server.folder() + "templates/";
    QDir().mkpath(folder);
    const QString names = schemas.isEmpty() ? QString("empty") : schemas.join('+');
    QCryptographicHash digest(QCryptographicHash::Md5);
    digest.addData(names.toUtf8());
    for (const QString& schema : schemas)
        digest.addData(schemaText(schema).toUtf8());
    const QString key = names.left(120) + "_" + QString::fromLatin1(digest.result().toHex().left(12));
    const QString path = folder + key + ".fdb";
    const FileLock lock(folder + key + ".lock");
    if (QFile::exists(path))
        return path;
    const QString building = folder + key + ".building.fdb";
    QFile::remove(building);
    server.createDatabase(building);
    {
        Connection connection(server.parameters(building));
        for (const QString& schema : schemas)
            connection.executeScript(schemaText(schema));
    }
    if (!QFile::rename(building, path))
        throw FileError("Cannot keep the template " + path);
    return path;
}

}  // namespace

TestDatabase::TestDatabase(const QStringList& schemas, FirebirdServer& server) : server_(server) {
    const QString source = templateFor(server, schemas);
    QDir().mkpath(server.folder() + "databases");
    path_ = server.folder() + "databases/" + uniqueName("test_") + ".fdb";
    if (!QFile::copy(source, path_))
        throw FileError("Cannot copy the template " + source);
    connection_.parameters = parameters();
    connection_.name = "test";
}

TestDatabase::~TestDatabase() {
    connection_.close();
    QFile::remove(path_);
}

ResultSet TestDatabase::execute(const QString& sql, const QVariantList& values) {
    return connection_.execute(sql, values);
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& values) {
    return connection_.execute(sql, values).scalar();
}

void TestDatabase::writeServerIni(const QString& iniPath, const QString& section) const {
    IniFile ini(iniPath);
    ini.writeString("SGBD", "SERVIDOR", server_.host());
    ini.writeString("SGBD", "PORTA", QString::number(server_.port()));
    ini.writeString("SGBD", "USER", FirebirdServer::kUser);
    ini.writeString("SGBD", "PWD", FirebirdServer::kPassword);
    ini.writeString("SGBD", "PROVIDER", "FB");
    ini.writeString(section, "BANCO", path_);
}

TestMariaDatabase::TestMariaDatabase(const QStringList& schemas, MariaDbServer& server, const QString& name)
    : server_(server), name_(name.isEmpty() ? uniqueName("test_") : name) {
    {
        Connection administrator(server.parameters({}));
        administrator.execute(QString("DROP DATABASE IF EXISTS `%1`").arg(name_));
        administrator.execute(QString("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(name_));
    }
    connection_.parameters = parameters();
    connection_.name = "test";
    for (const QString& schema : schemas)
        connection_.executeScript(schemaText(schema));
}

TestMariaDatabase::~TestMariaDatabase() {
    connection_.close();
    try {
        Connection administrator(server_.parameters({}));
        administrator.execute(QString("DROP DATABASE IF EXISTS `%1`").arg(name_));
    } catch (const std::exception&) {
        // A server that a test killed takes its databases with it.
    }
}

}  // namespace novaprox
