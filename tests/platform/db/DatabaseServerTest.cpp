#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "support/DatabaseServer.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(DatabaseServer, EndsWithItsObjectAndClearsWhatCrashedTestsLeft) {
    // A runner that no process is, in this namespace: a process number that none has.
    const QString deadRunner =
        QFileInfo("/proc/self/ns/pid").symLinkTarget().remove(QRegularExpression("[^0-9]")) + "-999999999-1";
    const QString abandoned = QDir::tempPath() + "/novaprox-server-abandoned";
    QDir().mkpath(abandoned);
    QFile owner(abandoned + "/owner");
    ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
    owner.write(deadRunner.toLatin1());
    owner.close();
    // The shared servers of a run whose watcher died with its namespace.
    const QString abandonedShared = QDir::tempPath() + "/novaprox-servers-" + deadRunner;
    QDir().mkpath(abandonedShared + "/firebird");
    // Another namespace's, which this one cannot judge.
    const QString foreign = QDir::tempPath() + "/novaprox-servers-1-999999999-1";
    QDir().mkpath(foreign);

    QString folder;
    {
        const FirebirdServer server;
        folder = server.folder();
        EXPECT_TRUE(QDir(folder).exists());
        EXPECT_FALSE(QDir(abandoned).exists());
        EXPECT_FALSE(QDir(abandonedShared).exists());
        EXPECT_TRUE(QDir(foreign).exists());
    }
    EXPECT_FALSE(QDir(folder).exists());
    QDir(foreign).removeRecursively();
}

}  // namespace
}  // namespace novaprox
