#include <QCoreApplication>
#include <QProcess>

#include "LayoutFixture.h"
#include "support/DatabaseServer.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// Two programs, each with its own program and data folder, as two machines would be.
QProcess* startPeer(const QStringList& arguments, QObject* parent) {
    auto* peer = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "America/Sao_Paulo");
    // Under the address sanitizer the leak check at the end of a short-lived peer trips over the database client's
    // own threads; the same code is leak-checked in this process.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    peer->setProcessEnvironment(environment);
    peer->setProgram(QCoreApplication::applicationFilePath());
    peer->setArguments(QStringList{"--layout-peer"} + arguments);
    peer->start();
    return peer;
}

TEST(LayoutBetweenProcesses, ALayoutSavedByOneProgramReachesAnotherThatIsRunning) {
    // Only the database is shared; this fixture makes it, and no store of this process runs.
    const QString cfgPath = newCfgPath();
    {
        LayoutFixture creator("VENDAS.exe", cfgPath);
        ASSERT_TRUE(creator.store().Conectado());
        TDmCfgLayout::Destroy();
    }
    const QStringList server = {FirebirdServer::shared().host(), QString::number(FirebirdServer::shared().port())};
    QObject owner;
    QProcess* reader = startPeer(QStringList{"read"} + server +
                                     QStringList{cfgPath, "frmClientes", "grdClientes_Largura", "Código=120\nNome=300"},
                                 &owner);
    ASSERT_TRUE(waitUntil([&] { return reader->readAllStandardOutput().contains("READY"); }))
        << reader->readAllStandardError().toStdString();
    QProcess* writer =
        startPeer(QStringList{"write"} + server +
                      QStringList{cfgPath, "VENDAS_frmClientes", "grdClientes_Largura", "Código=120\nNome=300"},
                  &owner);

    ASSERT_TRUE(writer->waitForFinished(60000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    ASSERT_TRUE(reader->waitForFinished(60000));
    EXPECT_EQ(reader->exitCode(), 0) << reader->readAllStandardError().toStdString();
    QFile::remove(cfgPath);
}

TEST(LayoutBetweenProcesses, AProgramThatNeverEndsItsStoreStillEndsCleanly) {
    const QString cfgPath = newCfgPath();
    QObject owner;
    QProcess* peer = startPeer({"leave", FirebirdServer::shared().host(),
                                QString::number(FirebirdServer::shared().port()), cfgPath, "FRM", "K", "V"},
                               &owner);
    ASSERT_TRUE(peer->waitForFinished(60000));
    EXPECT_EQ(peer->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer->exitCode(), 0) << peer->readAllStandardError().toStdString();
    QFile::remove(cfgPath);
}

}  // namespace
}  // namespace novaprox
