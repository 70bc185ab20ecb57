#pragma once

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/widgets/Form.h"
#include "updater/run/ConfNovaprox.h"
#include "updater/run/LogNovaprox.h"
#include "updater/run/Report.h"
#include "updater/run/RunView.h"
#include "updater/run/UpdateSettings.h"

namespace novaprox {

class Button;
class CaptionBar;
class CheckBox;
class Label;
class Memo;
class ProgressBar;

/// What one update run is given: the settings taken when it starts, the state that outlives it, the window's
/// operations, and what its report says of the window.
struct TExecucaoAtualizacao {
    UpdateSettings settings;
    RunState& state;
    RunView& view;
    TOrigemRelatorio origem;
    /// The company that installer mode records; empty outside installer mode.
    QString cnpjEmpresa;
};

/// The updater's window: one button starts an update run on a worker thread of its own, and the run's progress,
/// status and log lines reach the window as closures queued to the main thread.
class TFrmNovaprox : public Form, private RunView {
public:
    /// Performs a whole run on the worker thread; true when it succeeded.
    using Executor = std::function<bool(const TExecucaoAtualizacao&)>;
    /// Ends the program; `forcado` when a run is still going.
    using Encerramento = std::function<void(bool forcado)>;

    TFrmNovaprox(Executor executor, Encerramento encerramento);
    ~TFrmNovaprox() override;

    CaptionBar* const PnlCaption;
    Button* const btnConectar;
    Button* const btnConfigurar;
    CheckBox* const ChkModoInstalador;
    ProgressBar* const PrgArquivos;
    Label* const lblMensagem;
    ProgressBar* const PrgDownload;
    Memo* const mmoLog;
    Label* const lblDownload;
    Label* const lblStatusBD;

    /// The settings dialog; without one the settings button is disabled. The settings are read again after it.
    std::function<void(TFrmNovaprox&)> onConfigurar;
    /// The installer dialog: true when confirmed, with the company's tax number.
    std::function<bool(QString& cnpj)> onModoInstalador;
    /// Writes the installer's connection settings, on the main thread, while the run waits.
    std::function<void()> onSetConfigDB;

    TConfNovaprox Config;
    TTipoAplicativo _App = SisRetaguarda;
    QString _CNPJ_EMPRESA;
    RunState Estado;
    bool FAtualizando = false;
    int FTentativasFechar = 0;
    bool FModoInstalador = false;
    bool FAtualizacaoComSucesso = false;

    static const QString kCaptionOcioso;

    /// Reads the settings, shows the settings dialog when there is no update source, and sets the caption.
    void ConfNovaprox();
    /// Ends the window's start once its dialogs are set: a machine without an update source is asked for one, and
    /// installer mode and the database status then follow the role chosen there.
    void ConfiguraInicio();
    void btnConectarClick();
    /// Waits for the worker to end, handling events meanwhile; for tests and orderly shutdown.
    void aguardaFimDaExecucao();

    /// The run's log, for the window's own lines.
    TLogNovaprox& log() { return log_; }

private:
    // RunView: every operation is queued to the main thread, except SetConfigDB, which waits for it.
    void AdicionaLog(const QString& texto, TTipoLog tipo) override;
    void SafeSetStatus(const QString& texto) override;
    void SafeSetStatusBD(const QString& texto) override;
    void SafeSetProgressTotal(RunProgressBar barra, int total) override;
    void SafeSetProgressComplete(RunProgressBar barra, int completo) override;
    void SafeIncProgress(RunProgressBar barra) override;
    void ShowDownloadProgress(qint64 length, qint64 received) override;
    void SetConfigDB() override;

    void StartUpdate();
    void FimExecucao(bool sucesso);
    bool FormCloseQuery();
    void queue(std::function<void()> closure);
    ProgressBar* bar(RunProgressBar barra) const;
    void setStatusBD(const QString& texto);
    /// Installer mode is offered on a fresh server only.
    void offerInstallerMode();
    void showDatabaseRole();
    void enableButtons(bool enabled);

    Executor executor_;
    Encerramento shutdown_;
    TLogNovaprox log_;
    std::thread worker_;
    bool destroying_ = false;
    std::atomic<bool> workerDone_ = true;
    std::atomic<qint64> downloadLength_ = 0;
    std::atomic<qint64> downloadReceived_ = 0;
    std::atomic<bool> downloadPosted_ = false;
};

/// The window of the process, while it exists.
extern QPointer<TFrmNovaprox> FrmNovaprox;

}  // namespace novaprox
