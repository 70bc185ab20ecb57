#include "updater/run/LogNovaprox.h"

#include <QFile>
#include <QObject>
#include <QThread>

#include "core/Folders.h"
#include "platform/CrossThread.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/text/DateFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

const QString kLogFileName = "Novaprox.log";

QString prefixo(TTipoLog tipoLog) {
    switch (tipoLog) {
        case logInfo: return "Info: ";
        case logAlerta: return "Alerta: ";
        case logErro: return "Erro: ";
    }
    return "Info: ";
}

/// The file is in the system's ANSI code page, every line ended by CR LF.
void appendLines(const QStringList& linhas) noexcept {
    try {
        appendToFile(TLogNovaprox::ArquivoDoDia(), toWindows1252(joinLines(linhas)));
    } catch (...) {
        // A line that cannot be written is lost, and the run goes on without it.
    }
}

}  // namespace

TLogNovaprox::TLogNovaprox() : context_(std::make_unique<QObject>()) {}

TLogNovaprox::~TLogNovaprox() = default;

QString TLogNovaprox::FormaLinha(TTipoLog tipoLog, const QString& texto, DateTime momento) {
    return prefixo(tipoLog) + formatDateTime("dd/MM/yyyy - HH:nn", momento) + " : " + texto;
}

QString TLogNovaprox::ArquivoDoDia() {
    return GetPastaLog() + kLogFileName;
}

void TLogNovaprox::ApagaArquivoDoDia() {
    QFile::remove(ArquivoDoDia());
}

void TLogNovaprox::GravaLogDisk(const QString& Linha) noexcept {
    appendLines({Linha});
}

void TLogNovaprox::GravaResumoLog(const QStringList& linhasMemo) {
    const QString arquivo = ArquivoDoDia();
    const QString momento = formatDateTime("dd/MM/yyyy hh:nn:ss", now());
    if (fileExists(arquivo)) {
        GravaLogDisk("--- Fim do Processo de Atualizacao em " + momento + " ---");
        return;
    }
    writeFileAtomically(
        arquivo,
        toWindows1252(joinLines(QStringList{"--- Atualizacao Executada em " + momento + " ---"} + linhasMemo)));
}

void TLogNovaprox::AdicionaLog(const QString& texto, TTipoLog tipoLog) {
    if (onOwnThread()) {
        if (fechado_)
            return;
        flush();
        const QString linha = FormaLinha(tipoLog, texto, now());
        appendLines({linha});
        show({linha});
        return;
    }
    std::lock_guard lock(mutex_);
    if (fechado_)
        return;
    pending_.push_back({texto, tipoLog});
    if (flushPosted_)
        return;
    flushPosted_ = true;
    // Queued with the context, so that a log that is gone drops the call.
    invokeAcrossThreads(
        context_.get(), [this] { flush(); }, Qt::QueuedConnection);
}

void TLogNovaprox::AdicionaLinha(const QString& linhaMemo, const QString& linhaArquivo) {
    if (fechado_)
        return;
    flush();
    appendLines({linhaArquivo.isEmpty() ? linhaMemo : linhaArquivo});
    show({linhaMemo});
}

void TLogNovaprox::fecha() {
    std::lock_guard lock(mutex_);
    fechado_ = true;
    pending_.clear();
}

void TLogNovaprox::flush() {
    std::vector<Pendente> lote;
    {
        std::lock_guard lock(mutex_);
        if (fechado_)
            return;
        lote.swap(pending_);
        flushPosted_ = false;
    }
    if (lote.empty())
        return;
    // One stamp and one write for all the lines that queued up meanwhile: the worker never waits for the disk or the
    // window, however many lines it logs.
    const DateTime momento = now();
    QStringList linhas;
    linhas.reserve(static_cast<qsizetype>(lote.size()));
    for (const Pendente& pendente : lote)
        linhas.append(FormaLinha(pendente.tipoLog, pendente.texto, momento));
    appendLines(linhas);
    show(linhas);
}

bool TLogNovaprox::onOwnThread() const {
    return QThread::currentThread() == context_->thread();
}

void TLogNovaprox::show(const QStringList& linhas) {
    if (onLinhas)
        onLinhas(linhas);
}

}  // namespace novaprox
