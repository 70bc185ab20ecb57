#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "support/DatabaseServer.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(DatabaseServer, EndsWithItsObjectAndClearsWhatCrashedTestsLeft) {
    const QString abandoned = QDir::tempPath() + "/novaprox-server-abandoned";
    QDir().mkpath(abandoned);
    QFile owner(abandoned + "/owner");
    ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
    // A process number that no process has, in this namespace.
    owner.write(QFileInfo("/proc/self/ns/pid").symLinkTarget().remove(QRegularExpression("[^0-9]")).toLatin1() +
                "-999999999-1");
    owner.close();

    QString folder;
    {
        const FirebirdServer server;
        folder = server.folder();
        EXPECT_TRUE(QDir(folder).exists());
        EXPECT_FALSE(QDir(abandoned).exists());
    }
    EXPECT_FALSE(QDir(folder).exists());
}

}  // namespace
}  // namespace novaprox
