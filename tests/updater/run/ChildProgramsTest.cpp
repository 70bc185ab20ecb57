/*
 * Starts real processes to check how the updater ends running programs, launches the database
 * updaters and registers libraries. Copies of the system's sleep command stand in for programs to
 * be ended, and small shell scripts record how they were launched. The recording view and database
 * then show what was logged and which database calls were made.
 */
#include <sys/stat.h>

#include <QProcess>

#include "RunFixture.h"
#include "platform/os/Files.h"
#include "platform/os/Processes.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "updater/run/ChildPrograms.h"

namespace novaprox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A shell script that writes its working folder and its arguments, one a line, to NAME.args beside itself.
QString writeRecorder(const ProgramFolder& folder, const QString& relativePath, unsigned mode = 0755) {
    // The working folder is the first line of the record, and printf repeats its format for each
    // argument. Since $0 is the path used for the start, the record appears beside the script and
    // not in the working folder.
    const QString path = folder.write(relativePath, "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > \"$0.args\"\n");
    ::chmod(QFile::encodeName(path), mode);
    return path;
}

TEST(ChildPrograms, EveryRunningProgramOfTheFamilyIsEndedInAnyLetterCase) {
    requireOwnProcessNamespace();
    const ProgramFolder folder;
    // This setting names the programs that belong to the family.
    folder.set(deployment::Executaveis, "SondaFamilia.exe");
    QFile::copy("/bin/sleep", folder.path("SondaFamilia.exe"));
    QDir().mkpath(folder.path("Outra"));
    // Another folder and another letter case, so matching by full path or by exact name would miss
    // this one.
    QFile::copy("/bin/sleep", folder.path("Outra/sondafamilia.EXE"));
    QProcess first;
    QProcess second;
    first.start(folder.path("SondaFamilia.exe"), {"60"});
    second.start(folder.path("Outra/sondafamilia.EXE"), {"60"});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());
    RecordingRunView view;

    // The result is false although both programs end; it goes together with an empty
    // AplicativoNaoFinalizado below.
    EXPECT_FALSE(FinalizaAplicativos(view));

    // waitForFinished gives up after 30 seconds by default, before the 60 seconds of sleep are
    // over, so it succeeds only if the processes were ended early.
    EXPECT_TRUE(first.waitForFinished() && second.waitForFinished());
    // Both lines carry the spelling of the setting, also for the copy named sondafamilia.EXE.
    EXPECT_THAT(view.log(), ElementsAre("Alerta: Finalizando aplicativo: SondaFamilia.exe",
                                        "Alerta: Finalizando aplicativo: SondaFamilia.exe"));
    EXPECT_TRUE(AplicativoNaoFinalizado.isEmpty());
}

TEST(ChildPrograms, TheDatabaseUpdatersRunInOrderWithTheirArguments) {
    const ProgramFolder folder;
    RecordingRunView view;
    RecordingRunDatabase database;
    writeRecorder(folder, "AtualizadorTabelas/AtualizadorTabelas.exe");

    // Without UpdateBD.exe the tables updater is not run either, though it is there. The database
    // connection is closed all the same.
    ExecutaAtualizadoresBD(view, database);
    EXPECT_FALSE(folder.exists("AtualizadorTabelas/AtualizadorTabelas.exe.args"));
    EXPECT_THAT(view.log(), IsEmpty());
    EXPECT_THAT(database.calls, ElementsAre("FechaConexao"));

    writeRecorder(folder, "UpdateBD.exe");
    ExecutaAtualizadoresBD(view, database);
    // The folder path ends in a slash that pwd does not print, hence chopped(1).
    EXPECT_EQ(folder.read("UpdateBD.exe.args"), folder.path().chopped(1).toUtf8() + "\nsilence\nret\n");
    // The tables updater runs in its own folder, so the settings file is handed over by its full
    // path.
    EXPECT_EQ(
        folder.read("AtualizadorTabelas/AtualizadorTabelas.exe.args"),
        (folder.path("AtualizadorTabelas") + "\n--if-needed\n--ini\n" + folder.path("SERVIDOR.ini") + "\n").toUtf8());
    EXPECT_THAT(view.log(), ElementsAre("Info: Verificando tabelas fiscais (IBPT/cClassTrib)...",
                                        "Info: Verificacao/atualizacao das tabelas fiscais concluida."));
    EXPECT_EQ(view.statusBD(), "Tabelas fiscais: verificando...");

    // Without the execute right the script exists but cannot be started, which leads to the error
    // line.
    writeRecorder(folder, "AtualizadorTabelas/AtualizadorTabelas.exe", 0644);
    ExecutaAtualizadoresBD(view, database);
    EXPECT_EQ(view.log().last(), "Erro: Falha ao executar o AtualizadorTabelas.");
}

TEST(ChildPrograms, ALibraryIsRegisteredOnlyWhenItCanBeLoaded) {
    const ProgramFolder folder;
    RecordingRunView view;
    // The MZ signature of a Windows library is enough for success on this platform, where it
    // cannot be loaded.
    folder.write("midas.dll", "MZ\x90\0windows library");
    folder.write("bad.dll", "not a library");

    // A missing library gives false but no log line, unlike the one below that exists and cannot
    // be loaded.
    EXPECT_FALSE(RegistraDLL(view, folder.path("none.dll")));
    EXPECT_TRUE(RegistraDLL(view, folder.path("midas.dll")));
    EXPECT_TRUE(RegistraDLL(view, "/lib/x86_64-linux-gnu/libz.so.1"));
    EXPECT_THAT(view.log(), IsEmpty());
    EXPECT_FALSE(RegistraDLL(view, folder.path("bad.dll")));
    EXPECT_THAT(view.log(), ElementsAre("Erro: Erro ao carregar DLL para registro: bad.dll"));
}

}  // namespace
}  // namespace novaprox
