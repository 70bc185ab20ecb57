#include <QDir>

#include "platform/os/Files.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "updater/run/VersionsList.h"

namespace novaprox {
namespace {

const QString kDigest = "0123456789ABCDEF0123456789ABCDEF";

TEST(VersionsList, HeaderTestTakesOnlyAVersionsLine) {
    struct Case {
        QStringList list;
        bool valid;
    };
    const Case cases[] = {
        {{"0001 " + kDigest + " /ZRV.exe"}, true},
        {{"  0001 " + kDigest + " /ZRV.exe  ", "anything"}, true},
        {{"0001 " + kDigest + "  /ZRV.exe"}, false},
        {{"<!DOCTYPE html><html><body>Not found</body></html>"}, false},
        {{"0001 " + kDigest.left(20)}, false},
        {{}, false},
        {{""}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CabecalhoValido(test.list), test.valid) << test.list.value(0);
}

TEST(VersionsList, LinesAreReadByPositionAndMalformedOnesRefused) {
    const auto line = VersionLine::parse("01a  " + kDigest + " /Relatorios\\NFe\\DANFE.fr3 \r");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->revisao, "01a");
    EXPECT_EQ(line->md5, kDigest);
    EXPECT_EQ(line->caminho, "/Relatorios\\NFe\\DANFE.fr3");
    EXPECT_FALSE(VersionLine::parse("0001 " + kDigest + " ZRV.exe"));
    EXPECT_FALSE(VersionLine::parse("garbage"));
}

TEST(VersionsList, AListIsWrittenWithCrLfAndReadWithEitherLineEnd) {
    const ProgramFolder folder;
    const QString file = folder.path("versao.qbel");
    GravaListaVersoes(file, {"a", "b"});
    EXPECT_EQ(readFile(file), "a\r\nb\r\n");
    folder.write("lf.qbel", "a\nb\n");
    EXPECT_EQ(LeListaVersoes(folder.path("lf.qbel")), QStringList({"a", "b"}));
    EXPECT_EQ(LeListaVersoes(folder.path("none.qbel")), QStringList());
}

TEST(VersionsList, TheLocalListFindsThePathsFirstLineInAnyCase) {
    const LocalVersions local({"0001 " + kDigest + " /ZRV.exe", "0002 " + kDigest + " /zrv.EXE",
                               "0001 " + kDigest + " /ArqINI\\Cidades.ini"});
    EXPECT_EQ(local.indexOf("/Zrv.exe"), 0);
    EXPECT_EQ(local.indexOf("/ARQINI\\cidades.INI"), 2);
    EXPECT_EQ(local.indexOf("/Novo.exe"), -1);
}

TEST(VersionsList, EachModeTakesItsShare) {
    const ProgramFolder folder;
    folder.set(deployment::Executaveis, "PDV.exe");
    const auto none = [](const QString&) -> std::optional<bool> { return false; };
    struct Case {
        QString path;
        bool terminal;
        bool server;
    };
    const Case cases[] = {
        {"/AtualizadorTabelas\\AtualizadorTabelas.exe", false, true},
        {"/UpdateBD.exe", false, true},
        {"/ConfiguraBD.exe", true, true},
        {"/ZRV.exe", true, true},
        {"/PDV.exe", true, true},
        {"/Sub\\Outro.exe", true, false},
        {"/Outro.exe", true, false},
        {"/ArqINI\\Cidades.ini", true, true},
        {"/ACBrNFSeXServicos.ini", true, true},
        {"/Outro.ini", true, false},
        {"/fbclient.dll", true, true},
        {"/Pacote.bpl", true, true},
        {"/Relatorios\\NFe\\DANFE.fr3", true, true},
        {"/Som.wav", true, true},
        {"/Dados.zip", true, false},
        {"/midas.dll", true, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FiltraArquivo(test.path, ttaTerminal, none), test.terminal) << test.path;
        EXPECT_EQ(FiltraArquivo(test.path, ttaServidor, none), test.server) << test.path;
    }
}

TEST(VersionsList, AServerTakesAScriptThatTheDatabaseDoesNotKnowOrCannotTell) {
    QStringList asked;
    const auto recorded = [&](const QString& name) -> std::optional<bool> {
        asked << name;
        return name == "V0001";
    };
    const auto down = [](const QString&) -> std::optional<bool> { return std::nullopt; };
    EXPECT_FALSE(FiltraArquivo("/Update\\V0001.sql", ttaServidor, recorded));
    EXPECT_TRUE(FiltraArquivo("/Update\\V0002.SQL", ttaServidor, recorded));
    EXPECT_TRUE(FiltraArquivo("/Update\\V0001.sql", ttaServidor, down));
    EXPECT_FALSE(FiltraArquivo("/Update\\V0002.sql", ttaTerminal, down));
    EXPECT_EQ(asked, QStringList({"V0001", "V0002"}));
}

TEST(VersionsList, OnlyTheListedLetterCasesOfPlainKindsTravelUncompressed) {
    for (const char* plain : {".sql", ".SQL", ".ini", ".fr3", ".wav", ".rav", ".base", ".CHM", ".xsd"})
        EXPECT_FALSE(EhArquivoBinario(plain)) << plain;
    for (const char* binary : {".exe", ".dll", "", ".WAV", ".RAV", ".Sql", ".zip"})
        EXPECT_TRUE(EhArquivoBinario(binary)) << binary;
}

TEST(VersionsList, AddressesFollowTheModeAndArePercentEncoded) {
    UpdateSettings server;
    server.ServidorAtualizacao = "https://update.example/update3/";
    const VersionLine program{"0001", kDigest, "/UpdateBD.exe"};
    const VersionLine report{"0001", kDigest, "/Relatorios\\NFe\\Nota Fiscal#1.fr3"};

    const DownloadEntry compressed = EntradaDownload(server, program, "line", -1);
    EXPECT_EQ(compressed.endereco, "https://update.example/update3/Sistema/UpdateBD.exe.zip");
    EXPECT_EQ(compressed.caminho, "/UpdateBD.exe.zip");
    EXPECT_TRUE(compressed.compactado);
    EXPECT_EQ(compressed.relativePath(), "UpdateBD.exe");

    server.Versao = tvTeste;
    const DownloadEntry plain = EntradaDownload(server, report, "line", 3);
    EXPECT_EQ(plain.endereco, "https://update.example/update3/SistemaBeta/Relatorios/NFe/Nota%20Fiscal%231.fr3");
    EXPECT_FALSE(plain.compactado);
    EXPECT_EQ(plain.indice, 3);
    EXPECT_EQ(plain.relativePath(), "Relatorios\\NFe\\Nota Fiscal#1.fr3");

    UpdateSettings terminal;
    terminal.Servidor = ttaTerminal;
    terminal.ServidorAtualizacao = "http://servidor/update/";
    EXPECT_EQ(EntradaDownload(terminal, program, "line", -1).endereco, "http://servidor/update/UpdateBD.exe");
}

}  // namespace
}  // namespace novaprox
