#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "updater/run/UpdateSettings.h"
#include "updater/run/VersionsList.h"

namespace novaprox {

class DownloadQueue;
class Downloader;
class RunDatabase;
class RunView;

/// One update run on the calling (worker) thread: the first run after start-up makes two passes, later runs one. It
/// talks to the window only through `view`, and to the databases only through `database`.
class UpdateRun {
public:
    UpdateRun(UpdateSettings settings, RunState& state, RunView& view, RunDatabase& database);
    ~UpdateRun();

    /// The whole run. An exception that escapes a pass is logged as an error and leaves the run failed.
    void Executa();

    /// One pass; the first pass starts the second itself.
    void ConectaServidor();

    /// Whether the last pass found nothing to do or swapped every file that it was to fetch.
    bool FAtualizacaoComSucesso = false;
    /// Full path of the local versions list.
    QString ArqVersaoLocal;
    /// The server's versions list and the local list of the current pass.
    QStringList ArquivoBaixado;
    QStringList ArquivoLocal;

    /// Lets a test shorten the downloader's time-outs and pauses.
    Downloader& downloader() { return *downloader_; }

private:
    struct Pass;
    struct StagedFile;
    struct Candidate;
    class DigestPool;

    bool FechaAplicativos();
    bool BaixaArquivosSuporte(Pass& pass);
    void BaixaArquivoSuporte(const QString& name, const QString& destination,
                             const std::optional<VersionLine>& version);
    /// The fbclient builds that only some installations use.
    static bool ArquivoOpcional(const QString& name);
    /// The line of a support file that the server did not give: information for an optional one, else an error.
    void NaoBaixado(const QString& name);
    void ModoInstalador();
    void VerificaBancoDados();
    bool BaixaListaVersoes(Pass& pass);
    bool BaixaListaBase(Pass& pass);
    bool Compara(Pass& pass);
    /// For each line of the server's list, what it asks for: nothing for a line that is blank, invalid, filtered
    /// out or refused. The files in place are queued for their digests.
    std::vector<std::optional<Candidate>> ListCandidates(Pass& pass, DigestPool& digests);
    /// Adds to the pass each candidate whose file in place is not the listed one; false when the run is stopped.
    bool CollectOutdated(Pass& pass, std::vector<std::optional<Candidate>>& candidates, DigestPool& digests);
    void BaixaArquivos(Pass& pass);
    std::optional<StagedFile> StageEntry(Pass& pass, size_t k, DownloadQueue& queue);
    void Instala(Pass& pass);
    void LimpaEstagio(Pass& pass);
    void FimUltimaPassagem(Pass& pass);
    bool stopRequested() const;

    UpdateSettings settings_;
    RunState& state_;
    RunView& view_;
    RunDatabase& database_;
    std::unique_ptr<Downloader> downloader_;
    /// Installer mode failed a step: the run cannot end as a success.
    bool installerFailed_ = false;
};

}  // namespace novaprox
