/*
 * Checks how the program finds its surroundings from the folder it runs in: its subfolders, report
 * templates, support files, environment marker and logs. Each test sets up a program folder, with
 * a fake clock where dates matter, then writes files into it and watches the answers change.
 * Letter case and backslashes in names must not matter, since the lookups run against a file
 * system that tells them apart.
 */
#include "core/Folders.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/USistemaInfo.h"
#include "support/FakeClock.h"
#include "support/ProgramFolder.h"
#include "support/RecordingUserInterface.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(Folders, AreCreatedBelowTheProgramUnlessTheyExistInAnotherCase) {
    const ProgramFolder folder;
    FakeClock clock(DateTime(2026, 3, 5));
    folder.write("Dados/ZRV.FDB");

    EXPECT_EQ(GetPastaLog(), folder.path("LOG/2026/03/05/"));
    EXPECT_TRUE(folder.exists("LOG/2026/03/05"));
    // The folder already exists as Dados, so that spelling is returned and no second folder is
    // made.
    EXPECT_EQ(GetPastaDados(), folder.path("Dados/"));
    EXPECT_FALSE(folder.exists("DADOS"));
    EXPECT_EQ(GetPastaCFeCanc(), folder.path("CFe/Canc/"));
    EXPECT_EQ(GetPastaIniProvedor(), GetPastaIniCidades());

    // The dated folder is worked out on each call: one second past midnight already gives, and
    // creates, the next day's.
    clock.set(DateTime(2026, 3, 6, 0, 0, 1));
    EXPECT_EQ(GetPastaLog(), folder.path("LOG/2026/03/06/"));
    EXPECT_TRUE(folder.exists("LOG/2026/03/06"));
}

TEST(Folders, AReportTemplateIsLookedForInThreePlaces) {
    const ProgramFolder folder;
    // With no template anywhere, the answer is still the preferred path, so a returned path does
    // not prove that the file exists.
    EXPECT_EQ(GetArquivoRelatorio("NFe", "A.fr3"), folder.path("Relatorios/NFe/A.fr3"));
    // Ordered from the least to the most preferred place. Earlier files stay on disk, so each new
    // one must win over those before it.
    for (const char* better : {"bkp_fr3_acbr_antigo/A.fr3", "a.FR3", "NFe/A.fr3"}) {
        const QString path = folder.write(QString("Relatorios/") + better);
        EXPECT_EQ(GetArquivoRelatorio("NFe", "A.fr3"), path);
    }
}

TEST(Installation, TakesProgramsAndKeysFromTheDeploymentSettings) {
    const ProgramFolder folder;
    EXPECT_EQ(GetListaExecutaveis(), GetListaExecutaveisBase());
    EXPECT_THAT(errorOf(GetChavePrivada), HasText("ArquivoChavePrivada"));

    // Names are trimmed, and neither the blank entry nor zrv.exe adds anything to the base list.
    folder.set(deployment::Executaveis, "Caixa.exe, zrv.exe,, Etiquetas.exe");
    folder.set(deployment::ArquivoChavePrivada, "chaves\\privada.pem");
    folder.write("Chaves/privada.pem", "line\r\n");
    EXPECT_EQ(GetListaExecutaveis(), GetListaExecutaveisBase() + QStringList({"Caixa.exe", "Etiquetas.exe"}));
    EXPECT_EQ(GetChavePrivada(), "line\r\n");
}

TEST(Installation, ReportsTheFirstMissingSupportFile) {
    const ProgramFolder folder;
    const RecordingUserInterface ui;
    folder.write("servidor.ini");

    // The argument decides whether the operator is told: two failing calls leave one message. It
    // names only the first missing file.
    EXPECT_FALSE(VerificaArquivosSuporte(false));
    EXPECT_FALSE(VerificaArquivosSuporte(true));
    EXPECT_EQ(ui.shown(), QStringList{"information: Arquivo: \"fbclient.dll\", não foi encontrado."});
    for (const QString& name : GetListaArquivosSuporte())
        folder.write(name);
    EXPECT_TRUE(VerificaArquivosSuporte(true));
}

TEST(SistemaInfo, NamesTheProgramAndFixesItsEnvironmentWhenMade) {
    const ProgramFolder folder("Programa.Teste.exe");
    folder.write("DEMO/a folder is no marker");
    // Made before the marker file is written, so it keeps PRODUCAO while an object made afterwards
    // reads HOMOLOGACAO. The folder DEMO does not count as a marker.
    const TSistemaInfo before;
    folder.write("HOMOLOGA");

    EXPECT_EQ(before.AmbienteStr(), "PRODUCAO");
    EXPECT_EQ(TSistemaInfo().AmbienteStr(), "HOMOLOGACAO");
    EXPECT_EQ(TSistemaInfo::NomeApp(), "Programa.Teste");
    EXPECT_EQ(GetNomeAplicativo(), "PROGRAMA.TESTE");
}

TEST(Log, WritesOneAnsiLineAndFramesTheStack) {
    const ProgramFolder folder("ZRV.exe");
    const FakeClock clock(DateTime(2026, 12, 21, 14, 5, 9));
    // The line break inside the message becomes " - ", keeping the entry on one line, and the
    // accented letter is a single ANSI byte.
    const QByteArray line = "ZRV.exe\t21/12/2026 14:05:09\tDESCONHECIDO\tDESCONHECIDO\tn\xE3o - deu\r\n";
    // As long as the line without its two line-end characters.
    const QByteArray rule = QByteArray(line.size() - 2, '-') + "\r\n";

    logException("não\r\ndeu");
    logException("não\r\ndeu", "inner\r\nouter");
    // The folder does not exist, so the line is dropped and its stack with it. The exact
    // comparison of the stack file below would show it otherwise.
    GravaLogArquivo(folder.path("missing/a.log"), "lost", "and so is its stack");

    EXPECT_EQ(folder.read("LOG/2026/12/21/EXCEPTION_122026.LOG"), line + line);
    EXPECT_EQ(folder.read("LOG/2026/12/21/STACK_EXCEPTION_122026.LOG"),
              rule + line + rule + "inner\r\nouter\r\n" + QByteArray(line.size() - 2, '*') + "\r\n");

    // The line goes to the file named by the caller, but its stack still goes to the day's common
    // stack file.
    GravaLogArquivo(folder.write("elsewhere/a.log"), "kept", "its stack");
    EXPECT_THAT(QString(folder.read("elsewhere/a.log")), HasText("\tDESCONHECIDO\tkept\r\n"));
    EXPECT_THAT(folder.log("STACK_EXCEPTION_122026.LOG"), HasText("\tkept\r\n-"));
    EXPECT_THAT(folder.log("STACK_EXCEPTION_122026.LOG"), HasText("\r\nits stack\r\n***"));
}

}  // namespace
}  // namespace novaprox
