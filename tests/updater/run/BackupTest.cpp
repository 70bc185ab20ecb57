/*
 * Runs the updater's file steps against a program folder on disk: backing files up, installing new
 * ones, clearing leftovers and handling zip archives. The tests lay out files, make one call and
 * then read back the folder, the log lines and the messages shown to the user. Failures of single
 * file operations are provoked through a hook in the fault points, so the retry and roll-back
 * paths run without a file that is really locked. Pauses go to a fake clock, so their total can be
 * checked to the millisecond.
 */
#include <sys/stat.h>

#include <QDir>

#include "RunFixture.h"
#include "platform/os/Files.h"
#include "support/FakeClock.h"
#include "support/ProgramFolder.h"
#include "support/RecordingUserInterface.h"
#include "support/Testing.h"
#include "support/ZipBuilder.h"
#include "updater/run/Backup.h"
#include "updater/run/FaultPoints.h"
#include "updater/run/ZipPlus.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Makes these occurrences (counted from 1) of the operations of one name fail.
struct FailingOperations {
    // The counter moves only when the name matches, because && stops before ++*seen for other
    // operations. With "rename" and {1, 2, 3, 5}, copies in between do not shift the count, and
    // the fourth rename goes through. The count sits behind a shared pointer so that copies of the
    // lambda go on with one sequence.
    FailingOperations(const char* name, QList<int> occurrences) {
        faults::install([=, seen = std::make_shared<int>(0)](const char* operation) {
            return qstrcmp(operation, name) == 0 && occurrences.contains(++*seen);
        });
    }
    // The hook outlives the object that installed it unless it is cleared here, and would then
    // make operations fail in later tests. Clearing removes whatever hook is installed, so two of
    // these objects should not overlap.
    ~FailingOperations() { faults::install(nullptr); }
};

class BackupTest : public testing::Test {
protected:
    BackupTest() { requireOwnProcessNamespace(); }

    ProgramFolder folder;
    // The fixed time 09:30:15 is what makes the suffix _093015 of a file moved aside predictable.
    FakeClock clock{DateTime(2026, 3, 5, 9, 30, 15)};
    RecordingRunView view;
};

TEST_F(BackupTest, ABackupIsACopyInTheSameFolderBelowBackupUpdateAndTheFileStays) {
    folder.write("Relatorios/NFe/DANFE.fr3", "v1");

    // The path comes with backslashes, as the updater's callers write it, and has to be resolved
    // to the folder on disk.
    ASSERT_TRUE(BackupArquivo(view, "Relatorios\\NFe\\DANFE.fr3"));
    folder.write("Relatorios/NFe/DANFE.fr3", "v2");
    // Here the spelling differs from the disk in all three parts. The backup still gets the name
    // as it is on disk, DANFE.fr3.bkp, so this call replaces the first backup instead of adding a
    // second one.
    ASSERT_TRUE(BackupArquivo(view, "relatorios\\nfe\\danfe.FR3"));

    EXPECT_EQ(folder.read("BackupUpdate/Relatorios/NFe/DANFE.fr3.bkp"), "v2");
    EXPECT_EQ(folder.read("Relatorios/NFe/DANFE.fr3"), "v2");
    EXPECT_THAT(QDir(folder.path("BackupUpdate/Relatorios/NFe")).entryList(QDir::Files), ElementsAre("DANFE.fr3.bkp"));
    EXPECT_EQ(clock.slept(), 0ms);
    // A file that does not exist has nothing to save, so this counts as success, with no pause and
    // no log line. A new file can thus be installed without a special case.
    EXPECT_TRUE(BackupArquivo(view, "Ausente.exe"));
    EXPECT_EQ(clock.slept(), 0ms);
    EXPECT_THAT(view.log(), IsEmpty());
}

TEST_F(BackupTest, AProgramPausesBeforeItsBackupAndAFailedCopyKeepsTheOldBackup) {
    folder.write("ZRV.exe", "v2");
    folder.write("BackupUpdate/ZRV.exe.bkp", "v1");
    // Three failures use up all the attempts at copying; with only two the third would succeed.
    const FailingOperations copies("copy", {1, 2, 3});

    EXPECT_FALSE(BackupArquivo(view, "ZRV.exe"));

    // One pause of 350 ms comes before the backup of a program, then 300 ms after the first and
    // after the second failed copy: 950 ms in all. No pause follows the last attempt.
    EXPECT_EQ(clock.slept(), 350ms + 2 * 300ms);
    EXPECT_EQ(folder.read("BackupUpdate/ZRV.exe.bkp"), "v1");
    EXPECT_THAT(view.log(), ElementsAre(HasText("Erro: Falha ao criar backup de: ZRV.exe (Erro: ")));
}

TEST_F(BackupTest, ANewFileTakesTheOldOnesPlaceAndMode) {
    const QString old = folder.write("ZRV.exe", "v1");
    ::chmod(QFile::encodeName(old), 0750);
    // The staged file is left with the mode that writing gave it, so the mode checked below can
    // only come from the old file, 0750.
    const QString staged = folder.write("Temp/Staging/ZRV.exe", "v2");
    const QString fresh = folder.write("Temp/Staging/Novo.exe", "new");
    ::chmod(QFile::encodeName(fresh), 0755);

    ASSERT_TRUE(InstalaArquivo(view, staged, old, "ZRV.exe"));
    // Sub does not exist yet, so the installation has to create it. There is no old file either
    // whose mode could be taken over.
    ASSERT_TRUE(InstalaArquivo(view, fresh, folder.path("Sub/Novo.exe"), "Sub\\Novo.exe"));

    EXPECT_EQ(folder.read("ZRV.exe"), "v2");
    // The mask keeps the user, group and other bits and drops Qt's separate owner bits, which
    // repeat the user's. Mode 0750 then reads as all three rights for the user, and read and
    // execute for the group.
    EXPECT_EQ(QFileInfo(old).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_EQ(folder.read("Sub/Novo.exe"), "new");
    EXPECT_FALSE(folder.exists("Temp/Staging/ZRV.exe"));
}

TEST_F(BackupTest, ARefusedRenameMovesTheOldFileAsideOrPutsItBack) {
    const QString destination = folder.write("ZRV.exe", "v1");
    {
        // The three direct attempts are refused, the fourth rename moves the old file aside and
        // the fifth puts the new one in place. The inner block ends the faults before the second
        // half of the test installs its own.
        const FailingOperations renames("rename", {1, 2, 3});
        ASSERT_TRUE(InstalaArquivo(view, folder.write("Temp/ZRV.exe", "v2"), destination, "ZRV.exe"));
    }
    EXPECT_EQ(folder.read("ZRV.exe"), "v2");
    EXPECT_EQ(folder.read("ZRV.exe.locked_093015"), "v1");
    // Two pauses of 300 ms between the three direct attempts; moving the old file aside adds none.
    EXPECT_EQ(clock.slept(), 600ms);
    // Without this the listing at the end would find the file left by the first installation and
    // could not tell whether the second one cleaned up.
    QFile::remove(folder.path("ZRV.exe.locked_093015"));

    // The fourth rename moves the old file aside, the fifth fails, the sixth puts it back.
    const FailingOperations renames("rename", {1, 2, 3, 5});
    EXPECT_FALSE(InstalaArquivo(view, folder.write("Temp/ZRV.exe", "v3"), destination, "ZRV.exe"));
    // This is the content from the first installation, brought back by the sixth rename. A failed
    // installation must not leave the folder without the program.
    EXPECT_EQ(folder.read("ZRV.exe"), "v2");
    EXPECT_THAT(view.log(),
                ElementsAre(HasText("Erro: Erro fatal ao mover/copiar staged file para destino: ZRV.exe (Erro: ")));
    EXPECT_THAT(QDir(folder.path()).entryList({"*.locked_*"}, QDir::Files), IsEmpty());
}

TEST_F(BackupTest, AFileThatCannotBeMovedAsideStaysInPlace) {
    const QString destination = folder.write("ZRV.exe", "v1");
    // With the fourth rename refused too, the old file never leaves its place, so there is nothing
    // to put back.
    const FailingOperations renames("rename", {1, 2, 3, 4, 5});

    EXPECT_FALSE(InstalaArquivo(view, folder.write("Temp/ZRV.exe", "v2"), destination, "ZRV.exe"));

    EXPECT_EQ(folder.read("ZRV.exe"), "v1");
    // The reason comes first and the general failure second; in the test before, where moving
    // aside worked, only the general line is logged.
    EXPECT_THAT(view.log(),
                ElementsAre(HasText("Erro: Falha ao renomear arquivo travado: ZRV.exe (Erro: "),
                            HasText("Erro: Erro fatal ao mover/copiar staged file para destino: ZRV.exe (Erro: ")));
}

TEST_F(BackupTest, TheCleanUpTakesWhatEarlierRunsLeft) {
    // Logs and .MAP files go from subfolders too and in any letter case, whereas the .SQL file is
    // taken from Update.
    for (const char* file : {"a.log", "LOG/2026/03/05/Novaprox.log", "Sub/b.MAP", "c.dat", "d.elf", "e.drc",
                             "Update/V1.SQL", "ZRV.exe.locked_101010", "versao.qbel.1f2e.part"})
        folder.write(file);
    // Near misses that must survive: a locked copy below the top folder, a script outside Update,
    // the program itself, and a file in Update that is no script.
    for (const char* file : {"Sub/ZRV.exe.locked_101010", "Outro/V2.sql", "ZRV.exe", "Update/ler.txt"})
        folder.write(file);

    LimpaArquivosObsoletos();

    // Collecting the names first makes a failure list all the leftovers at once.
    QStringList left;
    for (const char* file : {"a.log", "LOG/2026/03/05/Novaprox.log", "Sub/b.MAP", "c.dat", "d.elf", "e.drc",
                             "Update/V1.SQL", "ZRV.exe.locked_101010", "versao.qbel.1f2e.part"})
        if (folder.exists(file))
            left << file;
    EXPECT_THAT(left, IsEmpty());
    for (const char* file : {"Sub/ZRV.exe.locked_101010", "Outro/V2.sql", "ZRV.exe", "Update/ler.txt"})
        EXPECT_TRUE(folder.exists(file)) << file;
}

TEST_F(BackupTest, UnpackingCreatesFoldersAndTakesOnlyWhatIsAsked) {
    const RecordingUserInterface ui;
    // An older copy is already in place, so unpacking has to overwrite and not skip it.
    folder.write("Temp/AtualizadorTabelas/AtualizadorTabelas.exe", "old");
    folder.write("Temp/pack.zip", zipOf({{"AtualizadorTabelas/AtualizadorTabelas.exe", "new"}, {"leia.txt", "x"}}));
    folder.write("Temp/ZRV.exe.zip", zipOf({{"ZRV.exe", "program"}, {"outro.dll", "other"}}));

    EXPECT_TRUE(TZipPlus::DesCompactar(folder.path("Temp/pack.zip"), folder.path("Temp")));
    // The last argument names the one entry wanted; outro.dll in the same archive must stay
    // packed.
    EXPECT_TRUE(Descompacta(view, folder.path("Temp/ZRV.exe.zip"), folder.path("Temp"), "ZRV.exe"));

    EXPECT_EQ(folder.read("Temp/AtualizadorTabelas/AtualizadorTabelas.exe"), "new");
    EXPECT_EQ(folder.read("Temp/leia.txt"), "x");
    EXPECT_EQ(folder.read("Temp/ZRV.exe"), "program");
    EXPECT_FALSE(folder.exists("Temp/outro.dll"));
    EXPECT_THAT(ui.shown(),
                ElementsAre("progress: Descompactando arquivos's...", "progress: Descompactando arquivos's..."));
}

TEST_F(BackupTest, APageOrAHostileArchiveUnpacksNothing) {
    const RecordingUserInterface ui;
    folder.write("Temp/page.zip", "<html>not found</html>");
    // From Temp/x the second entry climbs two levels and would land in the program folder itself
    // as fora.txt. The harmless entry comes first, so its absence afterwards shows that nothing is
    // left from the part before the bad name.
    folder.write("Temp/evil.zip", zipOf({{"ok.txt", "x"}, {"../../fora.txt", "y"}}));

    EXPECT_FALSE(Descompacta(view, folder.path("Temp/page.zip"), folder.path("Temp")));
    // A file that is no archive is turned down before any progress or error is shown; the second
    // archive gets as far as the user interface.
    EXPECT_THAT(ui.shown(), IsEmpty());
    EXPECT_FALSE(Descompacta(view, folder.path("Temp/evil.zip"), folder.path("Temp/x")));

    EXPECT_FALSE(folder.exists("Temp/x/ok.txt"));
    EXPECT_FALSE(folder.exists("fora.txt"));
    // value(1) gives an empty string if there is no second message, so the check fails without
    // reading past the end.
    EXPECT_THAT(ui.shown().value(1), HasText("error: Falha na descompactação do arquivo: "));
    EXPECT_THAT(view.log(), IsEmpty());
}

TEST_F(BackupTest, PackingTakesTheFilesThatExistUnderTheirNames) {
    const RecordingUserInterface ui;
    const QString a = folder.write("Sub/a.txt", "a");
    // A missing source is left out without failing the whole archive. The entry is stored by its
    // file name alone, so Sub/a.txt comes out as out/a.txt.
    ASSERT_TRUE(TZipPlus::Compactar(folder.path("pack.zip"), QStringList{a, folder.path("none.txt")}));
    EXPECT_TRUE(TZipPlus::DesCompactar(folder.path("pack.zip"), folder.path("out")));
    EXPECT_EQ(folder.read("out/a.txt"), "a");
    // The archive's own folder is not created, so here packing fails and says so.
    EXPECT_FALSE(TZipPlus::Compactar(folder.path("missing/pack.zip"), a));
    EXPECT_THAT(ui.shown().last(), HasText("error: Falha na compactação!"));
}

}  // namespace
}  // namespace novaprox
