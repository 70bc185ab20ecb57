#pragma once

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "support/FakeClock.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/RecordingUserInterface.h"
#include "updater/run/RunDatabase.h"
#include "updater/run/RunView.h"
#include "updater/run/UpdateSettings.h"

namespace novaprox {

/// The window of a run as a test sees it: log lines as "Info: text", "Alerta: text" or "Erro: text", without their
/// time stamp, and the last status texts.
class RecordingRunView : public RunView {
public:
    QStringList log() const;
    /// The lines of one kind.
    QStringList lines(TTipoLog tipo) const;
    QString status() const;
    QString statusBD() const;
    int setConfigCalls = 0;

    void AdicionaLog(const QString& texto, TTipoLog tipo) override;
    void SafeSetStatus(const QString& texto) override;
    void SafeSetStatusBD(const QString& texto) override;
    void SafeSetProgressTotal(RunProgressBar, int) override {}
    void SafeSetProgressComplete(RunProgressBar barra, int completo) override;
    void SafeIncProgress(RunProgressBar barra) override;
    void ShowDownloadProgress(qint64 length, qint64 received) override;
    void SetConfigDB() override { ++setConfigCalls; }

    /// The progress updates, as "received/length".
    QStringList progress() const;
    /// The parts complete of the file-count bar.
    int filesComplete() const;

private:
    mutable std::mutex mutex_;
    QStringList log_;
    QStringList progress_;
    QString status_;
    QString statusBD_;
    int filesComplete_ = 0;
};

/// The database steps of a run, answered as the test sets them and recorded as "Step(argument)".
class RecordingRunDatabase : public RunDatabase {
public:
    bool answers = true;
    QString erro;
    QStringList scriptsRegistrados;
    std::function<void()> onReport;
    QStringList calls;

    void CreateDm() override { calls << "CreateDm"; }
    void FreeDm() override { calls << "FreeDm"; }
    bool ValidaConexaoDB(TTipoAplicativo, bool reabrir) override;
    QString FErroConexao() override { return erro; }
    bool VersaoDBRegistrada(const QString& versaoDb) override;
    void FechaConexao() override { calls << "FechaConexao"; }
    void GravaEmpresaInstalador() override { calls << "GravaEmpresaInstalador"; }
    void RegistraVersoesERelatorio(const QString& falhas) override;
};

/// A distribution below a folder, laid out as the maker's server (binaries zipped below the channel folder) or as an
/// installation's server (every file under its path), with its versions list and baseline list.
class Distribution {
public:
    enum class Layout { MakerServer, InstallationServer };

    Distribution(const QString& root, Layout layout, TTipoVersaoApp versao = tvProducao);

    /// Adds or changes a file, by its listed path ("/Relatorios\\NFe\\a.fr3").
    void put(const QString& listedPath, const QByteArray& content, const QString& revisao = "0001");
    /// Writes the versions list and the baseline list: the baseline holds the lines given, or the versions list.
    void publish(std::optional<QStringList> baseline = {});

    QStringList lines() const;
    QString lineOf(const QString& listedPath) const;
    const QMap<QString, QByteArray>& files() const { return content_; }
    static QString lineFor(const QString& revisao, const QByteArray& content, const QString& listedPath);

private:
    QString root_;
    Layout layout_;
    TTipoVersaoApp versao_;
    QMap<QString, QByteArray> content_;
    QMap<QString, QString> lines_;
    QStringList order_;
};

/// The update run ends programs by name: fails unless the test runs in a process namespace of its own, as ctest starts
/// it, where no other program can be hit.
void requireOwnProcessNamespace();

/// The relative path of a listed one, with "/" separators.
QString diskPath(const QString& listedPath);

/// An installation in a temporary program folder, updated from a distribution on a loopback web server, with the
/// window and the databases recorded. Time stands still and pauses take none.
class RunHarness {
public:
    explicit RunHarness(TTipoTerminalAtualizacao mode, TTipoVersaoApp versao = tvProducao);

    /// Puts every support file but SERVIDOR.ini in the program folder, so that the run fetches none.
    void installSupportFiles() const;
    /// One run, as a press of the run button: gives its outcome.
    bool run();
    /// The local versions list.
    QStringList localList() const;

    ProgramFolder folder;
    QTemporaryDir served;
    HttpServer server;
    FakeClock clock;
    RecordingUserInterface ui;
    RecordingRunDatabase database;
    RunState state;
    UpdateSettings settings;
    std::unique_ptr<Distribution> distribution;
    /// The view of the last run.
    std::unique_ptr<RecordingRunView> view;
    /// The longest silence of the server that the run's downloads wait out.
    std::chrono::milliseconds responseTimeout{300};
};

}  // namespace novaprox
