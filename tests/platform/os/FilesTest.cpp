#include <sys/resource.h>

#include <QDir>

#include <csignal>

#include "platform/os/Files.h"
#include "platform/os/PathResolver.h"
#include "platform/os/PeVersion.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(PathResolver, FindsNamesInAnyCaseAndAgreesWithItselfOnNewOnes) {
    const ProgramFolder folder;
    folder.write("DADOS/Relatório.FDB");
    folder.write("Twin");
    folder.write("TWIN");
    PathResolver resolver;

    EXPECT_EQ(resolver.resolve(folder.path("Dados\\RELATÓRIO.fdb")), folder.path("DADOS/Relatório.FDB"));
    EXPECT_EQ(resolver.resolve(folder.path("TWIN")), folder.path("TWIN"));
    EXPECT_EQ(resolver.resolve(folder.path("dados\\New\\a.txt")), folder.path("DADOS/New/a.txt"));
    EXPECT_EQ(resolver.resolve(folder.path("dados\\NEW\\")), folder.path("DADOS/New/"));
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    const ProgramFolder folder;
    const QString path = folder.write("a.ini", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tenBytes{10, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tenBytes);
    const QString error = errorOf([&] { writeFileAtomically(path, QByteArray(100, 'x')); });
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(error, HasText("a.ini"));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.ini"});
}

TEST(PeVersion, ReadsBothImageWidthsAndSurvivesAnyDamage) {
    const std::array<quint16, 4> version{2026, 12, 17, 40001};
    for (const QString name : {"versioned32.exe", "versioned64.exe"}) {
        const QByteArray image = readFile(NOVAPROX_TESTS_DIR "/data/" + name);
        EXPECT_EQ(readPeFileVersion(image), version);

        for (qsizetype at = 0; at < image.size(); ++at) {
            const auto ofTruncated = readPeFileVersion(image.left(at));
            EXPECT_EQ(ofTruncated.value_or(version), version);
            readPeFileVersion(QByteArray(image).replace(at, 1, "\xFF"));
        }
    }
}

}  // namespace
}  // namespace novaprox
