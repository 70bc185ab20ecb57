#pragma once

#include <QString>

#include <atomic>

#include "updater/run/ConfNovaprox.h"
#include "updater/run/RunView.h"

namespace novaprox {

class ILogAtualizacao;

/// Writes the update source, the machine's role and the channel into "Novaprox3.ini". Raises FileError when the file
/// cannot be written.
void SalvaConfNovaprox(const TConfNovaprox& conf);

/// Tests an update source: fetches `endereco` + `nomeArquivoVersao` into a temporary folder of this process alone,
/// which is removed afterwards. True when the list arrived. The downloader's lines go to `view`.
bool ValidaServidorAtualizacao(RunView& view, const std::atomic<bool>& goOn, const QString& endereco,
                               const QString& nomeArquivoVersao);

/// A view for work outside a run: its log lines go to the updater's log, and the rest is dropped.
class LogRunView : public RunView {
public:
    explicit LogRunView(ILogAtualizacao& log) : log_(log) {}
    void AdicionaLog(const QString& texto, TTipoLog tipo) override;
    void SafeSetStatus(const QString&) override {}
    void SafeSetStatusBD(const QString&) override {}
    void SafeSetProgressTotal(RunProgressBar, int) override {}
    void SafeSetProgressComplete(RunProgressBar, int) override {}
    void SafeIncProgress(RunProgressBar) override {}
    void ShowDownloadProgress(qint64, qint64) override {}
    void SetConfigDB() override {}

private:
    ILogAtualizacao& log_;
};

}  // namespace novaprox
