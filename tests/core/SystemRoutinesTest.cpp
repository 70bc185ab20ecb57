/*
 * Runs the routines that deal with the operating system against real files, links and processes.
 * Program folders hold whatever a test writes, deletes or starts, and a second folder stands
 * outside the reach of the deletion test. Where a result depends on the machine, such as its name,
 * address or disk, only its form or its relation to other results is checked.
 */
#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include "core/SystemRoutines.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(SystemRoutines, DigestsSizesAndVersions) {
    const ProgramFolder folder;
    EXPECT_EQ(MD5Texto("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII is digested as one question mark, so these different texts
    // share a digest.
    EXPECT_EQ(MD5Texto("ação"), MD5Texto("a??o"));
    EXPECT_EQ(MD5Arquivo(folder.write("million", QByteArray(1'000'000, 'a'))), "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_EQ(MD5Arquivo(folder.write("empty")), "D41D8CD98F00B204E9800998ECF8427E");
    // 2560 bytes / 1024 = 2.5. A file whose name starts with a dot gives -1, just as a missing one
    // does.
    EXPECT_EQ(GetTamanhoArquivoKB(folder.write("small", QByteArray(2560, 'a'))), 2.5);
    EXPECT_EQ(GetTamanhoArquivoKB(folder.write(".hidden", QByteArray(2560, 'a'))), -1);
    EXPECT_EQ(GetVersaoArquivo(NOVAPROX_TESTS_DIR "/data/versioned32.exe"), "2026.12.17.40001");
    EXPECT_EQ(GetVersaoArquivo(folder.path("empty")), "");

    // The second path is the folder itself, which must be answered like a missing file.
    for (const QString& noFile : {folder.path("missing"), folder.path()}) {
        EXPECT_EQ(MD5Arquivo(noFile), "");
        EXPECT_EQ(GetTamanhoArquivoKB(noFile), -1);
        EXPECT_EQ(GetVersaoArquivo(noFile), "");
    }
}

TEST(SystemRoutines, NameTheMachineAndReadOneSetting) {
    const ProgramFolder folder("ZRV.exe");
    folder.write("ZRV.exe", "program");
    folder.write("Dados/Servidor.INI", "[CFG_TERM]\r\nID_TERMINAL=7\r\n");

    EXPECT_EQ(MD5Executavel(), MD5Arquivo(folder.path("ZRV.exe")));
    EXPECT_EQ(LeValorIni("cfg_term", "id_terminal", folder.path("DADOS\\servidor.ini")), "7");
    EXPECT_EQ(LeValorIni("CFG_TERM", "ID_EMPRESA", folder.path("DADOS\\servidor.ini")), "");
    EXPECT_FALSE(GetUsuarioWindows().isEmpty());
    EXPECT_FALSE(GetNomeComputador().isEmpty());
    EXPECT_LE(GetNomeComputador().size(), 15);
    EXPECT_THAT(GetIPLocal().toStdString(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(SystemRoutines, LiberaObjetoClearsTheReferenceFirstAndSwallowsTheFailure) {
    struct Failing {
        std::unique_ptr<Failing>* reference;
        bool* clearedFirst;
        // Destructors are noexcept by default. Without this specifier the throw would end the
        // process before LiberaObjeto could catch it.
        ~Failing() noexcept(false) {
            *clearedFirst = *reference == nullptr;
            throw std::runtime_error("destructor failed");
        }
    };
    bool clearedFirst = false;
    std::unique_ptr<Failing> object;
    // The object gets the address of its own owning pointer, so its destructor can see whether
    // that pointer was already cleared.
    object.reset(new Failing{&object, &clearedFirst});

    LiberaObjeto(object);
    EXPECT_FALSE(object);
    EXPECT_TRUE(clearedFirst);
    // The reference is empty by now, and a second release must do nothing.
    LiberaObjeto(object);
}

TEST(SystemRoutines, DiskInformationIsConsistent) {
    const auto info = [](int item) { return GetInfoDisco(item).toLongLong(); };
    EXPECT_GT(info(5), 0);
    EXPECT_EQ(info(5), info(0) * info(1) * info(3));
    EXPECT_THAT(GetInfoDisco(7).toString().toStdString(), testing::MatchesRegex("[0-9A-F]{8}"));
    EXPECT_FALSE(GetInfoDisco(8).isValid());
}

TEST(SystemRoutines, DeletingByExtensionNeverFollowsALink) {
    const ProgramFolder outside;
    const ProgramFolder folder;
    for (const char* name : {"a.LOG", "x/b.log", "c.log.bak", "x/plain"})
        folder.write(name);
    QFile::link(outside.write("kept.log"), folder.path("link.log"));
    QFile::link(outside.path(), folder.path("elsewhere"));

    // A name matches in any letter case, and only folders that match are searched.
    EXPECT_EQ(ListaArquivos(folder.path(), "log"), QStringList({folder.path("a.LOG")}));
    // Unlike the listing above, deletion does go into x and removes x/b.log. The extension may
    // come with its dot, and c.log.bak stays because only its last extension counts.
    ApagaArquivosPorExtensao(folder.path(), ".log");
    EXPECT_EQ(ListaArquivos(folder.path(), "*"), QStringList({folder.path("c.log.bak"), folder.path("x/plain")}));
    // An empty extension matches every file, with or without an extension of its own, so this call
    // empties the whole tree.
    ApagaArquivosPorExtensao(folder.path(), "");
    EXPECT_EQ(ListaArquivos(folder.path(), "*"), QStringList());
    EXPECT_TRUE(outside.exists("kept.log"));
}

TEST(SystemRoutines, EndsEveryInstanceOfAProgramByItsWholeName) {
    const ProgramFolder folder;
    // The process number keeps other runs of this test from matching. The name is also longer than
    // the 15 characters that Linux keeps as a process's short name, where all three processes look
    // alike, so only a comparison of whole names spares the namesake.
    const QString name = QString("OnlyThisTestRunsIt%1.EXE").arg(QCoreApplication::applicationPid());
    const auto start = [&](QProcess& process, const QString& fileName) {
        // The second copy under the same name fails because the file exists, which does no harm:
        // the first copy is started again.
        QFile::copy("/bin/sleep", folder.path(fileName));
        process.start(folder.path(fileName), {"300"});
        return process.waitForStarted();
    };
    QProcess first;
    QProcess second;
    QProcess namesake;
    ASSERT_TRUE(start(first, name) && start(second, name) && start(namesake, name + ".other"));
    // The processes run on without their file. Linux then marks the executable's path as deleted,
    // and the name must match all the same.
    QFile::remove(folder.path(name));

    EXPECT_TRUE(FinalizaProcesso(name.toLower()));
    EXPECT_FALSE(FinalizaProcesso(name)) << "ended processes are not yet reaped, and must not count";
    EXPECT_TRUE(first.waitForFinished() && second.waitForFinished());
    // A full path is passed here, and its file name alone identifies the program.
    EXPECT_TRUE(FinalizaProcesso(namesake.program())) << "it was still running";
    namesake.waitForFinished();
}

TEST(SystemRoutines, RunsAProgramInItsFolderWithoutAShell) {
    const ProgramFolder folder;
    // The script writes to a relative path, so finding the file in Util shows that the program's
    // own folder was its working folder.
    const QString program = folder.write("Util/a b.exe", "#!/bin/sh\nprintf '%s|' \"$@\" > arguments\nexit 3\n");
    EXPECT_FALSE(ExecutaEAguarda(program, {}));

    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    // True means that the program ran, not that it succeeded, since the script exits with 3. The
    // arguments must arrive unsplit and unexpanded.
    EXPECT_TRUE(ExecutaEAguarda(program, {"one two", "$(id); *"}));
    EXPECT_EQ(folder.read("Util/arguments"), "one two|$(id); *|");
}

}  // namespace
}  // namespace novaprox
