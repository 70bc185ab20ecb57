#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/UConst.h"
#include "platform/text/DateTime.h"

class QObject;

namespace novaprox {

/// Where the lines of an update run go. Any thread may call it.
class ILogAtualizacao {
public:
    virtual ~ILogAtualizacao() = default;

    virtual void AdicionaLog(const QString& texto, TTipoLog tipoLog) = 0;
};

/// The updater's run log: each line goes to the window and to today's "Novaprox.log".
///
/// The lines of every thread are written by the thread that made the log (the main thread), in the order of the
/// calls, and each is stamped when it is written. Lines that are still queued when the log is destroyed are dropped.
class TLogNovaprox : public ILogAtualizacao {
public:
    TLogNovaprox();
    ~TLogNovaprox() override;
    TLogNovaprox(const TLogNovaprox&) = delete;
    TLogNovaprox& operator=(const TLogNovaprox&) = delete;

    /// Shows lines that were just written, in their order; runs on the log's thread.
    std::function<void(const QStringList& linhas)> onLinhas;

    /// "Info: ", "Alerta: " or "Erro: ", the moment as "dd/MM/yyyy - HH:nn", " : " and the text.
    static QString FormaLinha(TTipoLog tipoLog, const QString& texto, DateTime momento);
    /// Today's "Novaprox.log"; its folder is made when missing.
    static QString ArquivoDoDia();
    /// Deletes today's file, as a new run does.
    static void ApagaArquivoDoDia();
    /// Appends one line to today's file. A failure loses the line and nothing else.
    static void GravaLogDisk(const QString& Linha) noexcept;
    /// The closing line of a run. When today's file is missing, as after midnight, it writes a new one that also holds
    /// `linhasMemo`, the lines shown so far. Raises FileError when that file cannot be written.
    static void GravaResumoLog(const QStringList& linhasMemo);

    void AdicionaLog(const QString& texto, TTipoLog tipoLog) override;
    /// Log's thread only: shows `linhaMemo` and writes `linhaArquivo` (the same text when empty) to the file, after
    /// the lines still queued. For the run's own lines, which carry no kind.
    void AdicionaLinha(const QString& linhaMemo, const QString& linhaArquivo = {});
    /// Log's thread only: writes the lines still queued.
    void flush();
    /// Drops the lines still queued and every later one, as the window's end does.
    void fecha();

private:
    struct Pendente {
        QString texto;
        TTipoLog tipoLog;
    };

    bool onOwnThread() const;
    void show(const QStringList& linhas);

    std::unique_ptr<QObject> context_;
    std::mutex mutex_;
    std::vector<Pendente> pending_;
    bool flushPosted_ = false;
    bool fechado_ = false;
};

}  // namespace novaprox
