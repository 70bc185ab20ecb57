#include "updater/forms/UFrmNovaprox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPalette>
#include <QScrollBar>
#include <QThread>

#include <cmath>

#include "core/DeploymentSettings.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "platform/CrossThread.h"
#include "platform/os/Clock.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Theme.h"
#include "ui/CaptionBar.h"
#include "ui/StandardLook.h"

namespace novaprox {

QPointer<TFrmNovaprox> FrmNovaprox;

const QString TFrmNovaprox::kCaptionOcioso = "<<< Clique Aqui >>>>\n\nExecutar atualização do Sistema!";

namespace {

QString nowText() {
    return formatDateTime("dd/mm/yyyy hh:nn:ss", now());
}

QString shortNowText() {
    return formatDateTime("dd/mm/yyyy - hh:nn", now());
}

/// Whole kilobytes with the locale's thousands separator: "1.234 Kb".
QString kilobytes(qint64 bytes) {
    // Whole kilobytes: the remainder is dropped before the picture rounds.
    const qint64 whole = bytes / 1024;
    return formatFloat("#,##0 Kb", static_cast<double>(whole));
}

ProgressBar* makeBar(const QString& name, QWidget* parent) {
    auto* bar = new ProgressBar(name, parent);
    bar->setTotalParts(2048);
    bar->setPartsComplete(0);
    bar->setTextVisible(true);
    bar->setFixedHeight(22);
    return bar;
}

}  // namespace

TFrmNovaprox::TFrmNovaprox(Executor executor, Encerramento encerramento)
    : Form("FrmNovaprox", "???", Border::Transparent),
      PnlCaption(new CaptionBar(this, 45)),
      btnConectar(new Button("btnConectar", kCaptionOcioso)),
      btnConfigurar(new Button("btnConfigurar")),
      ChkModoInstalador(new CheckBox("ChkModoInstalador", "Modo Instalador")),
      PrgArquivos(makeBar("PrgArquivos", nullptr)),
      lblMensagem(new Label("lblMensagem", "Status:")),
      PrgDownload(makeBar("PrgDownload", nullptr)),
      mmoLog(new Memo("mmoLog")),
      lblDownload(new Label("lblDownload")),
      lblStatusBD(new Label("lblStatusBD")),
      executor_(std::move(executor)),
      shutdown_(std::move(encerramento)) {
    FrmNovaprox = this;
    setFixedSize(617, 481);
    makeMainForm();

    // The rounded container is the window's visible shape.
    auto* container = new Panel("PnlFundo", this);
    container->setColor(theme::kWindow);
    container->cornerRadius = 10;
    container->borderColor = QColor(theme::kLine);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(container);

    PnlCaption->setParent(container);
    PnlCaption->showLogo();

    setFontPixels(btnConectar, 18, QFont::Bold);
    btnConectar->setFixedHeight(118);
    btnConectar->makePrimary();
    btnConectar->onClick = [this] { btnConectarClick(); };

    btnConfigurar->setGlyph(Glyph::Settings, 20);
    btnConfigurar->setFixedSize(36, 36);
    btnConfigurar->setToolTip("Configurações");
    btnConfigurar->onClick = [this] {
        if (!onConfigurar)
            return;
        // The settings are read again and installer mode offered anew, also when the dialog failed.
        const auto refresh = [this] {
            ConfNovaprox();
            offerInstallerMode();
        };
        try {
            onConfigurar(*this);
        } catch (...) {
            refresh();
            throw;
        }
        refresh();
    };

    mmoLog->setReadOnly(true);
    mmoLog->setColor(QColor(theme::kInfoBackground));
    mmoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmoLog->setWordWrap(true);

    auto* statusBar = new Panel("StatusBar");
    statusBar->setFixedHeight(24);
    statusBar->borderColor = QColor(theme::kLine);
    lblDownload->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblDownload->setIndent(6);
    lblStatusBD->setFixedWidth(180);
    lblStatusBD->setIndent(6);
    auto* statusRow = new QHBoxLayout(statusBar);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    statusRow->addWidget(lblDownload, 1);
    statusRow->addWidget(lblStatusBD);

    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(ChkModoInstalador);
    optionsRow->addStretch(1);
    optionsRow->addWidget(btnConfigurar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 6);
    body->setSpacing(6);
    body->addWidget(btnConectar);
    body->addLayout(optionsRow);
    body->addWidget(PrgArquivos);
    body->addWidget(lblMensagem);
    body->addWidget(PrgDownload);
    body->addWidget(mmoLog, 1);

    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(PnlCaption);
    column->addLayout(body, 1);
    column->addWidget(statusBar);

    log_.onLinhas = [this](const QStringList& linhas) {
        if (destroying_)
            return;
        mmoLog->appendPlainText(linhas.join(u'\n'));
        mmoLog->verticalScrollBar()->setValue(mmoLog->verticalScrollBar()->maximum());
    };
    onCloseQuery = [this] { return FormCloseQuery(); };

    // FormCreate
    CriaPastas();
    PadronizaForm(this);
    mmoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ConfNovaprox();
    Estado.primeiraPassagem = true;
    Estado._semaforo = true;
    if (Sistema)
        Sistema->_INIT = true;
    ChkModoInstalador->setChecked(false);
    offerInstallerMode();
    lblDownload->setText("Atualização: Sistema ZRV");
    _App = SisRetaguarda;
    showDatabaseRole();
    enableButtons(true);
}

TFrmNovaprox::~TFrmNovaprox() {
    destroying_ = true;
    Estado._semaforo = false;
    log_.onLinhas = {};
    log_.fecha();
    // The worker may be waiting for the main thread (SetConfigDB), so events go on until it has ended.
    while (worker_.joinable() && !workerDone_) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (worker_.joinable())
        worker_.join();
    if (FrmNovaprox == this)
        FrmNovaprox = nullptr;
    if (Sistema)
        Sistema->_INIT = false;
}

void TFrmNovaprox::ConfNovaprox() {
    Config = TConfNovaprox::ConfNovaprox();
    // The dialog's save sets the fields itself.
    if (Config.ServidorAtualizacao.isEmpty() && onConfigurar)
        onConfigurar(*this);
    const QString titulo = SistemaInfo ? SistemaInfo->TituloApp() : QString();
    const QString caption = Config.Caption(titulo, TSistemaInfo::StrVersao());
    if (!caption.isEmpty())
        queue([this, caption] { setWindowTitle(caption); });
}

void TFrmNovaprox::ConfiguraInicio() {
    if (!Config.ServidorAtualizacao.isEmpty())
        return;
    ConfNovaprox();
    // The dialog may have made this machine a terminal.
    offerInstallerMode();
    showDatabaseRole();
}

void TFrmNovaprox::offerInstallerMode() {
    ChkModoInstalador->setEnabled(ModoInstaladorDisponivel(Config.Servidor));
    if (!ChkModoInstalador->isEnabled())
        ChkModoInstalador->setChecked(false);
}

void TFrmNovaprox::showDatabaseRole() {
    setStatusBD(Config.Servidor == ttaServidor ? "BD: Não verificado" : "BD: N/A (Terminal)");
}

void TFrmNovaprox::btnConectarClick() {
    TLogNovaprox::ApagaArquivoDoDia();
    mmoLog->clear();
    log_.AdicionaLinha("Inicializado -> " + nowText(), "--- Inicializado em " + nowText() + " ---");
    _CNPJ_EMPRESA.clear();
    if (ChkModoInstalador->isChecked()) {
        log_.AdicionaLinha("Acesso modo instalador!");
        QString cnpj;
        const bool confirmado = onModoInstalador && onModoInstalador(cnpj);
        ChkModoInstalador->setChecked(confirmado);
        if (confirmado)
            _CNPJ_EMPRESA = cnpj;
    }
    if (Config.Versao == tvTeste)
        log_.AdicionaLinha("Autorização atualizador em modo=Testes!");
    StartUpdate();
}

void TFrmNovaprox::StartUpdate() {
    FAtualizando = true;
    FTentativasFechar = 0;
    Estado._semaforo = true;
    enableButtons(false);
    btnConectar->setText("<<< Aguarde, Atualizando... >>>");
    FModoInstalador = ChkModoInstalador->isChecked();
    LimpaCacheInternet();

    UpdateSettings settings;
    settings.ServidorAtualizacao = Config.ServidorAtualizacao;
    settings.NomeArquivoVersao = Config.NomeArquivoVersao;
    settings.Servidor = Config.Servidor;
    settings.Versao = Config.Versao;
    settings._App = _App;
    settings.FModoInstalador = FModoInstalador;
    settings.EnderecoInstalador = deployment::EnderecoAtualizacao.value();
    TExecucaoAtualizacao execucao{
        settings, Estado, *this, {GetDescVersao(Config.Versao), windowTitle()}, _CNPJ_EMPRESA};

    if (worker_.joinable())
        worker_.join();
    workerDone_ = false;
    worker_ = std::thread([this, execucao = std::move(execucao)] {
        bool sucesso = false;
        try {
            sucesso = executor_ && executor_(execucao);
        } catch (const std::exception& error) {
            log_.AdicionaLog(QString::fromUtf8(error.what()), logErro);
        } catch (...) {
            // Nothing to tell but the failure, which the end of the run reports.
        }
        queue([this, sucesso] { FimExecucao(sucesso); });
        workerDone_ = true;
    });
}

void TFrmNovaprox::FimExecucao(bool sucesso) {
    FAtualizacaoComSucesso = sucesso;
    log_.AdicionaLinha("Finalizado -> " + nowText());
    log_.AdicionaLinha("Finalizado!");
    if (sucesso) {
        log_.AdicionaLinha("Info: " + shortNowText() + " : Atualizacao concluida com sucesso!");
        lblDownload->setText("Processo de atualizacao finalizado com sucesso!");
    } else {
        log_.AdicionaLinha("Erro: " + shortNowText() +
                           " : Atualizacao nao concluida (nenhuma versao disponivel ou falha no download).");
        lblDownload->setText("Falha: Verifique a conexao e tente novamente mais tarde.");
    }
    FAtualizando = false;
    btnConectar->setText(kCaptionOcioso);
    enableButtons(true);
    TLogNovaprox::GravaResumoLog(mmoLog->toPlainText().split(u'\n'));
}

bool TFrmNovaprox::FormCloseQuery() {
    if (!FAtualizando) {
        Estado._semaforo = false;
        if (shutdown_)
            shutdown_(false);
        return true;
    }
    ++FTentativasFechar;
    if (FTentativasFechar == 1) {
        log_.AdicionaLinha("Aviso: Aguarde o termino (ou clique em Fechar mais 2 vezes para forcar e abortar).");
        lblDownload->setText("Aguarde o termino (ou clique em Fechar mais 2 vezes para abortar).");
        return false;
    }
    if (FTentativasFechar == 2) {
        log_.AdicionaLinha("Aviso: Clique em Fechar mais 1 VEZ para FORCAR E ABORTAR a atualizacao!");
        lblDownload->setText("Atencao: Clique em Fechar mais 1 VEZ para FORCAR E ABORTAR!");
        return false;
    }
    log_.AdicionaLinha("Aviso: Abortando e forcando encerramento a pedido do usuario!");
    TLogNovaprox::GravaResumoLog(mmoLog->toPlainText().split(u'\n'));
    Estado._semaforo = false;
    if (shutdown_)
        shutdown_(true);
    return false;
}

void TFrmNovaprox::aguardaFimDaExecucao() {
    while (FAtualizando) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TFrmNovaprox::queue(std::function<void()> closure) {
    if (QThread::currentThread() == thread()) {
        if (!destroying_)
            closure();
        return;
    }
    // With the window as context, a closure that arrives after the window is gone is dropped.
    invokeAcrossThreads(
        this,
        [this, closure = std::move(closure)] {
            if (!destroying_)
                closure();
        },
        Qt::QueuedConnection);
}

ProgressBar* TFrmNovaprox::bar(RunProgressBar barra) const {
    return barra == RunProgressBar::Arquivos ? PrgArquivos : PrgDownload;
}

void TFrmNovaprox::setStatusBD(const QString& texto) {
    lblStatusBD->setText(texto);
    if (texto.contains("Erro"))
        setTextColor(lblStatusBD, QColor(0xFF, 0x00, 0x00));
    else if (texto.contains("Conectado"))
        setTextColor(lblStatusBD, QColor(0x00, 0x80, 0x00));
    else
        setTextColor(lblStatusBD, palette().color(QPalette::WindowText));
}

void TFrmNovaprox::enableButtons(bool enabled) {
    btnConectar->setEnabled(enabled);
    btnConfigurar->setEnabled(enabled && static_cast<bool>(onConfigurar));
}

void TFrmNovaprox::AdicionaLog(const QString& texto, TTipoLog tipo) {
    log_.AdicionaLog(texto, tipo);
}

void TFrmNovaprox::SafeSetStatus(const QString& texto) {
    queue([this, texto] { lblDownload->setText(texto); });
}

void TFrmNovaprox::SafeSetStatusBD(const QString& texto) {
    queue([this, texto] { setStatusBD(texto); });
}

void TFrmNovaprox::SafeSetProgressTotal(RunProgressBar barra, int total) {
    queue([this, barra, total] { bar(barra)->setTotalParts(total); });
}

void TFrmNovaprox::SafeSetProgressComplete(RunProgressBar barra, int completo) {
    queue([this, barra, completo] { bar(barra)->setPartsComplete(completo); });
}

void TFrmNovaprox::SafeIncProgress(RunProgressBar barra) {
    queue([this, barra] { bar(barra)->incrementParts(); });
}

void TFrmNovaprox::ShowDownloadProgress(qint64 length, qint64 received) {
    downloadLength_ = length;
    downloadReceived_ = received;
    // Only the latest figures matter: one closure at a time, however often the downloader reports.
    if (downloadPosted_.exchange(true))
        return;
    queue([this] {
        downloadPosted_ = false;
        const qint64 length = downloadLength_;
        const qint64 received = downloadReceived_;
        PrgDownload->setTotalParts(100);
        if (length <= 0) {
            PrgDownload->setPartsComplete(0);
            lblDownload->setText("Baixando: " + kilobytes(received));
            return;
        }
        // Halves to even, as the default rounding mode does.
        PrgDownload->setPartsComplete(static_cast<int>(std::nearbyint(static_cast<double>(received) * 100 / length)));
        lblDownload->setText(QString("Baixando: %1 de %2 (%3%)")
                                 .arg(kilobytes(received), kilobytes(length))
                                 .arg(PrgDownload->partsComplete()));
    });
}

void TFrmNovaprox::SetConfigDB() {
    if (QThread::currentThread() == thread()) {
        if (onSetConfigDB)
            onSetConfigDB();
        return;
    }
    // An exception must reach the run, which waits here.
    std::exception_ptr failure;
    invokeAcrossThreads(
        this,
        [this, &failure] {
            try {
                if (onSetConfigDB)
                    onSetConfigDB();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace novaprox
