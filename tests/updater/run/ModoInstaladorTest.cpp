#include "RunFixture.h"
#include "core/DeploymentSettings.h"
#include "platform/os/Digest.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "support/ZipBuilder.h"
#include "updater/run/Downloader.h"
#include "updater/run/ModoInstalador.h"
#include "updater/run/UpdateSettings.h"

namespace novaprox {
namespace {

using testing::IsEmpty;

const QByteArray kInstaller = "#!/bin/sh\necho ran >> \"$0.ran\"\n";

/// Installer mode's steps against a loopback server that holds a base archive and an installer.
struct Installer {
    ProgramFolder folder;
    HttpServer server;
    RecordingRunView view;
    RecordingRunDatabase database;
    std::atomic<bool> goOn = true;
    Downloader downloader{view, goOn};
    UpdateSettings settings;

    Installer() {
        settings.EnderecoInstalador = server.url("/update3/");
        server.on("/update3/util/BASE.ZIP", Reply{zipOf({{"ZRV.FDB", "base zrv"}, {"GED.FDB", "base ged"}})});
        server.on("/update3/util/FirebirdInstall.exe", Reply{kInstaller});
    }

    bool run() { return ExecutaModoInstalador(settings, view, downloader, database); }
};

TEST(ModoInstalador, TheBaseGoesBesideTheDatabasesThatExistAndTheInstallerRunsOnce) {
    Installer i;
    auto& [folder, server, view, database, goOn, downloader, settings] = i;
    folder.write("DADOS/ZRV.FDB", "the shop's data");
    // The deployment names the installer's build; letter case does not count in the digest.
    folder.set(deployment::SHA256Instalador, Digest::ofBytes(Digest::Algorithm::Sha256, kInstaller).toUpper());
    EXPECT_TRUE(i.run()) << view.log().join('\n');
    EXPECT_EQ(folder.read("DADOS/ZRV.FDB"), "the shop's data") << "never overwritten";
    EXPECT_EQ(folder.read("DADOS/GED.FDB"), "base ged");
    EXPECT_THAT(view.lines(logAlerta).join('\n'), HasText("ZRV.FDB"));
    EXPECT_EQ(folder.read("Util/FirebirdInstall.exe.ran"), "ran\n");
    EXPECT_TRUE(view.log().contains("Info: Executado arquivo \"FirebirdInstall.exe\""));
    EXPECT_EQ(view.setConfigCalls, 1);
    EXPECT_EQ(database.calls.count("GravaEmpresaInstalador"), 1);
    EXPECT_THAT(view.lines(logErro), IsEmpty());
}

TEST(ModoInstalador, EachFailedStepIsAnErrorLineAndFailsTheMode) {
    struct Case {
        const char* name;
        std::function<void(Installer&)> arrange;
        QString error;
        bool installerRuns;
    };
    const std::vector<Case> cases = {
        {"an archive that does not unpack",
         [](Installer& i) { i.server.on("/update3/util/BASE.ZIP", Reply{"not a zip"}); },
         "Falha ao descompactar o arquivo: BASE.ZIP", true},
        {"no base on the server", [](Installer& i) { i.server.on("/update3/util/BASE.ZIP", Reply::error(404)); },
         "Falha ao baixar o arquivo: BASE.ZIP", true},
        {"an installer that cannot start",
         [](Installer& i) {
             i.server.on("/update3/util/FirebirdInstall.exe", Reply{QByteArray("\x7f"
                                                                               "ELF garbage")});
         },
         "Falha ao executar o arquivo: FirebirdInstall.exe", false},
        {"an installer that differs from the deployment's",
         [](Installer& i) { i.folder.set(deployment::SHA256Instalador, QString(64, 'a')); },
         "O instalador baixado nao confere com o resumo SHA-256 configurado: FirebirdInstall.exe", false},
        {"plain HTTP to another machine",
         [](Installer& i) { i.settings.EnderecoInstalador = "http://192.0.2.1/update3/"; },
         "Falha ao baixar o arquivo: BASE.ZIP (o endereco do instalador precisa ser HTTPS)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installer i;
        i.downloader.timeouts.retryPause = std::chrono::milliseconds(0);
        c.arrange(i);
        EXPECT_FALSE(i.run());
        EXPECT_TRUE(i.view.lines(logErro).contains("Erro: " + c.error)) << i.view.log().join('\n');
        EXPECT_EQ(i.folder.exists("Util/FirebirdInstall.exe.ran"), c.installerRuns);
        EXPECT_EQ(i.view.log().filter("Executado arquivo").isEmpty(), !c.installerRuns);
        EXPECT_EQ(i.view.setConfigCalls, 1) << "the settings are written all the same";
    }
    Installer i;
    i.settings.EnderecoInstalador = "http://192.0.2.1/update3/";
    i.run();
    EXPECT_THAT(i.server.requests(), IsEmpty());
}

}  // namespace
}  // namespace novaprox
