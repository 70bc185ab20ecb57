#include <QDir>
#include <QtEndian>

#include "platform/Exception.h"
#include "platform/zip/ZipArchive.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "support/ZipBuilder.h"

namespace novaprox {
namespace {

TEST(ZipArchive, PacksAndUnpacksWithProgress) {
    const ProgramFolder folder;
    const QString big = folder.write("in/ZRV.exe", QByteArray(300'000, 'z'));
    const QString small = folder.write("in/ler.txt", "texto");
    qint64 packed = 0;
    ZipArchive::create(folder.path("a.zip"), {big, small},
                       [&](const ZipEntry&, qint64 position) { packed = position; });

    const ZipArchive archive(folder.path("a.zip"));
    ASSERT_EQ(archive.entries().size(), 2U);
    EXPECT_EQ(archive.entries()[0].name, "ZRV.exe");
    EXPECT_EQ(archive.entries()[0].size, 300'000);
    EXPECT_EQ(packed, 5);
    EXPECT_LT(QFileInfo(folder.path("a.zip")).size(), 10'000) << "deflated";

    QStringList progress;
    archive.extractTo(folder.path("out"), {}, [&](const ZipEntry& entry, qint64 position) {
        progress << QString("%1 %2").arg(entry.name).arg(position);
    });
    EXPECT_EQ(folder.read("out/ZRV.exe"), QByteArray(300'000, 'z'));
    EXPECT_EQ(folder.read("out/ler.txt"), "texto");
    EXPECT_EQ(progress.last(), "ler.txt 5");

    EXPECT_TRUE(ZipArchive::isArchive(folder.path("a.zip")));
    EXPECT_FALSE(ZipArchive::isArchive(small));
    EXPECT_THROW(ZipArchive{small}, FileError);
    ZipArchive::create(folder.path("empty.zip"), {});
    EXPECT_TRUE(ZipArchive(folder.path("empty.zip")).entries().empty());
}

TEST(ZipArchive, UnpacksIntoFoldersOfAnyCaseAndOnlyWhatIsWanted) {
    const ProgramFolder folder;
    folder.write("Dados/old.txt");
    folder.write("a.zip", zipOf({{"DADOS\\base.fdb", "base"}, {"util/Firebird.exe", "exe"}, {"Scripts/", ""}}));

    ZipArchive(folder.path("a.zip")).extractTo(folder.path(), [](const ZipEntry& entry) {
        return !entry.name.startsWith("util");
    });

    EXPECT_EQ(folder.read("Dados/base.fdb"), "base");
    EXPECT_FALSE(folder.exists("DADOS"));
    EXPECT_FALSE(folder.exists("util"));
    EXPECT_TRUE(QFileInfo(folder.path("Scripts")).isDir());
}

TEST(ZipArchive, RefusesAHostileArchiveBeforeWritingAnything) {
    const ProgramFolder outside;
    const ProgramFolder folder;
    QFile::link(outside.path(), folder.path("elsewhere"));
    const std::vector<std::vector<ZipItem>> hostile = {
        {{"first.txt", "a"}, {"../escaped.txt", "b"}},
        {{"first.txt", "a"}, {"/tmp/absolute.txt", "b"}},
        {{"first.txt", "a"}, {"C:\\Windows\\a.dll", "b"}},
        {{"first.txt", "a"}, {"elsewhere/through-a-link.txt", "b"}},
        {{"first.txt", "a"}, {"link", "/etc/passwd", true}},
    };
    for (const std::vector<ZipItem>& items : hostile) {
        folder.write("a.zip", zipOf(items));
        EXPECT_THAT(errorOf([&] { ZipArchive(folder.path("a.zip")).extractTo(folder.path()); }),
                    HasText("sai da pasta de destino"))
            << items.back().name;
        EXPECT_FALSE(folder.exists("first.txt")) << items.back().name;
    }
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(ZipArchive, RefusesAnEntryThatHoldsLessThanItsDirectorySays) {
    const ProgramFolder folder;
    // The last entry's uncompressed size stands 22 bytes into its own header and 24 into its record in the directory.
    const auto withDeclaredSize = [](QByteArray archive, quint32 size) {
        qToLittleEndian(size, archive.data() + archive.lastIndexOf("PK\3\4") + 22);
        qToLittleEndian(size, archive.data() + archive.lastIndexOf("PK\1\2") + 24);
        return archive;
    };
    const std::pair<QByteArray, quint32> cases[] = {{"", 8}, {"", 1'120'542'206}};
    for (const auto& [content, declared] : cases) {
        folder.write("a.zip", withDeclaredSize(zipOf({{"first.txt", "a"}, {"short.txt", content}}), declared));
        EXPECT_THAT(errorOf([&] { ZipArchive(folder.path("a.zip")).extractTo(folder.path("out")); }),
                    HasText(QString("short.txt: item danificado, com %1 dos %2 bytes declarados")
                                .arg(content.size())
                                .arg(declared)));
        EXPECT_FALSE(folder.exists("out/short.txt"));
    }
}

}  // namespace
}  // namespace novaprox
