#include "updater/run/UpdateRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Installation.h"
#include "core/SystemRoutines.h"
#include "platform/Exception.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Clock.h"
#include "platform/os/ConfinedFolder.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "platform/text/Strings.h"
#include "updater/run/Backup.h"
#include "updater/run/ChildPrograms.h"
#include "updater/run/ConfNovaprox.h"
#include "updater/run/DownloadQueue.h"
#include "updater/run/Downloader.h"
#include "updater/run/ModoInstalador.h"
#include "updater/run/RunDatabase.h"
#include "updater/run/RunView.h"
#include "updater/run/VersionsList.h"
#include "updater/run/ZipPlus.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

constexpr auto kCloseProgramsPause = 1000ms;
constexpr qint64 kStatusInterval = 100;
constexpr int kLogEvery = 500;

/// The path that a file travels under, which names it in the log.
QString StagedPath(const DownloadEntry& entry) {
    return entry.relativePath() + (entry.compactado ? ".zip" : "");
}

/// Where a file is downloaded to. The path was confined to the program folder, and the staging folder made afresh.
QString StagedName(const QString& staging, const DownloadEntry& entry) {
    return staging + StagedPath(entry).replace('\\', '/');
}

/// The installation's connection file, the updater's settings and the deployment's settings belong to this machine: no
/// list replaces them.
bool ArquivoDeConfiguracao(const QString& caminhoCompleto) {
    const QString file = QDir::cleanPath(caminhoCompleto);
    for (const char* name : {"SERVIDOR.ini", TConfNovaprox::kArquivo, deployment::kFileName}) {
        if (file.compare(QDir::cleanPath(GetPastaApp() + name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace

/// Hashes files on every core while the caller goes on: files are added as they become ready, and their digests taken
/// in any order.
class UpdateRun::DigestPool {
public:
    DigestPool() {
        const unsigned count = qBound(1U, std::thread::hardware_concurrency(), 16U);
        for (unsigned i = 0; i < count; ++i)
            workers_.emplace_back([this] { work(); });
    }
    DigestPool(const DigestPool&) = delete;
    DigestPool& operator=(const DigestPool&) = delete;
    ~DigestPool() {
        {
            const std::scoped_lock lock(mutex_);
            closing_ = true;
        }
        added_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    /// Queues a file; gives the number by which its digest is asked for.
    size_t add(QString file) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(file), {}, false});
        added_.notify_one();
        return jobs_.size() - 1;
    }

    /// The MD5 of the file, empty when it cannot be read; waits for it.
    QString digest(size_t number) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return jobs_[number].done; });
        return jobs_[number].digest;
    }

    /// Whether the digest is there, without waiting.
    bool ready(size_t number) {
        const std::scoped_lock lock(mutex_);
        return jobs_[number].done;
    }

private:
    struct Job {
        QString file;
        QString digest;
        bool done;
    };

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            added_.wait(lock, [&] { return closing_ || next_ < jobs_.size(); });
            // Nobody asks for a digest once the pool closes: what is still queued is dropped.
            if (closing_ || next_ == jobs_.size())
                return;
            Job& job = jobs_[next_++];
            lock.unlock();
            QString digest = MD5Arquivo(job.file);
            lock.lock();
            job.digest = std::move(digest);
            job.done = true;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable added_;
    std::condition_variable finished_;
    std::deque<Job> jobs_;
    size_t next_ = 0;
    bool closing_ = false;
    std::vector<std::thread> workers_;
};

/// A file of the download list that was staged, and the number of its digest.
struct UpdateRun::StagedFile {
    size_t entry;
    QString staged;
    size_t digest = 0;
};

/// A line of the server's list that the pass may fetch.
struct UpdateRun::Candidate {
    DownloadEntry entry;
    /// The number of the digest of the file in place, when there is one.
    std::optional<size_t> hash;
    /// The local list has the listed revision and digest.
    bool current = false;
};

struct UpdateRun::Pass {
    QString enderecoVersoes;
    QString staging;
    /// Whether the versions list arrived, once it was asked for (ahead of its phase when a support file is missing).
    std::optional<bool> listaBaixada;
    std::vector<DownloadEntry> entries;
    /// For each entry, the MD5 of the file in place; empty when there is none.
    std::vector<QString> digestsInPlace;
    std::vector<StagedFile> staged;
    QString falhas;
    bool prosseguir = true;
};

UpdateRun::UpdateRun(UpdateSettings settings, RunState& state, RunView& view, RunDatabase& database)
    : settings_(std::move(settings)),
      state_(state),
      view_(view),
      database_(database),
      downloader_(std::make_unique<Downloader>(view, state._semaforo)) {}

UpdateRun::~UpdateRun() = default;

void UpdateRun::Executa() {
    try {
        ConectaServidor();
    } catch (const std::exception& error) {
        FAtualizacaoComSucesso = false;
        view_.AdicionaLog(messageOf(error), logErro);
    }
}

bool UpdateRun::stopRequested() const {
    return !state_._semaforo;
}

void UpdateRun::ConectaServidor() {
    // 1. Preparation.
    FAtualizacaoComSucesso = false;
    CriaPastas();
    database_.CreateDm();
    Pass pass;
    pass.enderecoVersoes = settings_.ServidorAtualizacao + settings_.NomeArquivoVersao;
    ArqVersaoLocal = programFile(settings_.NomeArquivoVersao);

    // 2. Closing the family's programs.
    if (!FechaAplicativos())
        return;

    // 3. Status.
    const bool server = settings_.Servidor == ttaServidor;
    view_.SafeSetStatus("Conectando ao servidor de atualizacao.");
    view_.SafeSetStatusBD(server ? "BD: Conectando..." : "BD: N/A (Terminal)");
    view_.AdicionaLog("Conectando ao servidor de atualizacao " + withoutUrlPassword(settings_.ServidorAtualizacao),
                      logInfo);
    view_.AdicionaLog("Validando arquivos de acesso principal do sistema.", logInfo);

    // 4 to 8.
    if (!BaixaArquivosSuporte(pass))
        return;
    if (settings_.FModoInstalador && server && state_.primeiraPassagem)
        ModoInstalador();
    VerificaBancoDados();
    if (!BaixaListaVersoes(pass) || !BaixaListaBase(pass))
        return;

    // 9 to 12.
    if (!Compara(pass))
        return;
    if (pass.entries.empty()) {
        FAtualizacaoComSucesso = true;
    } else {
        BaixaArquivos(pass);
        if (pass.prosseguir)
            Instala(pass);
        LimpaEstagio(pass);
    }
    // A file that failed, or a step of installer mode, leaves the installation short of what it needs.
    if (!pass.falhas.isEmpty() || installerFailed_)
        FAtualizacaoComSucesso = false;

    // 13. Pass end.
    if (state_.primeiraPassagem.exchange(false)) {
        ConectaServidor();
        return;
    }
    FimUltimaPassagem(pass);
}

bool UpdateRun::FechaAplicativos() {
    while (FinalizaAplicativos(view_)) {
        view_.AdicionaLog("Feche todos o executavel " + AplicativoNaoFinalizado + " antes de continuar. \r" +
                              "Feche tambem o sistema em todos os terminais.",
                          logInfo);
        sleepFor(kCloseProgramsPause);
        if (stopRequested())
            return false;
    }
    return true;
}

bool UpdateRun::BaixaArquivosSuporte(Pass& pass) {
    const QStringList names = GetListaArquivosSuporte();
    view_.SafeSetProgressTotal(RunProgressBar::Arquivos, static_cast<int>(names.size()));
    view_.SafeSetProgressComplete(RunProgressBar::Arquivos, 0);
    std::optional<LocalVersions> listed;
    for (const QString& name : names) {
        if (stopRequested())
            return false;
        const QString destination = programFile(name);
        if (name.toUpper() != "SERVIDOR.INI" && !fileExists(destination)) {
            // A library is loaded as it is: it is kept only when the versions list vouches for it.
            if (!listed) {
                const QString copy = GetPastaTemp() + settings_.NomeArquivoVersao;
                QFile::remove(copy);
                pass.listaBaixada =
                    downloader_->Download(pass.enderecoVersoes, copy, "/" + settings_.NomeArquivoVersao);
                ArquivoBaixado = LeListaVersoes(copy);
                listed.emplace(ArquivoBaixado);
            }
            const int line = listed->indexOf("/" + name);
            const std::optional<VersionLine> version =
                line >= 0 ? VersionLine::parse(ArquivoBaixado[line]) : std::nullopt;
            if (CabecalhoValido(ArquivoBaixado))
                BaixaArquivoSuporte(name, destination, version);
            else
                NaoBaixado(name);
        }
        view_.SafeIncProgress(RunProgressBar::Arquivos);
    }
    return true;
}

void UpdateRun::BaixaArquivoSuporte(const QString& name, const QString& destination,
                                    const std::optional<VersionLine>& version) {
    const QString address =
        settings_.Servidor == ttaServidor
            ? settings_.ServidorAtualizacao + GetPathSistema(settings_.Versao) + "/" + encodeUrlPath(name)
            : settings_.ServidorAtualizacao + encodeUrlPath(name);
    const QString fetched = GetPastaTemp() + "Suporte/" + name;
    downloader_->flush = true;
    const bool fetchedWell = downloader_->Download(address, fetched, name);
    downloader_->flush = false;
    bool placed = false;
    if (fetchedWell && version && downloader_->md5 != version->md5)
        view_.AdicionaLog("Arquivo com resumo MD5 diferente da lista de versoes: " + name, logErro);
    else if (fetchedWell)
        placed = InstalaArquivo(view_, fetched, destination, name);
    QFile::remove(fetched);
    // An optional file that arrived but was refused is on the server: the refusal's own line says what happened.
    if (placed)
        view_.AdicionaLog("Baixado arquivo: " + name, logInfo);
    else if (!fetchedWell || !ArquivoOpcional(name))
        NaoBaixado(name);
}

bool UpdateRun::ArquivoOpcional(const QString& name) {
    return sameText(name, "fbclient_FB5.dll") || sameText(name, "fbclient_FB25.dll");
}

void UpdateRun::NaoBaixado(const QString& name) {
    if (ArquivoOpcional(name))
        view_.AdicionaLog("Arquivo opcional nao disponivel no servidor: " + name, logInfo);
    else
        view_.AdicionaLog("Falha ao baixar o arquivo: " + name, logErro);
}

void UpdateRun::ModoInstalador() {
    if (!ExecutaModoInstalador(settings_, view_, *downloader_, database_))
        installerFailed_ = true;
}

void UpdateRun::VerificaBancoDados() {
    if (database_.ValidaConexaoDB(settings_._App, false)) {
        view_.SafeSetStatusBD("BD: Conectado OK");
        return;
    }
    if (settings_.Servidor != ttaServidor)
        return;
    view_.SafeSetStatusBD("BD: Erro / Desconectado");
    if (const QString error = database_.FErroConexao(); !error.isEmpty())
        view_.AdicionaLog("Falha de conexao com BD: " + error, logErro);
    view_.AdicionaLog(
        "AVISO: Banco de Dados desconectado ou indisponivel. O download do sistema e scripts continuara normalmente.",
        logInfo);
}

bool UpdateRun::BaixaListaVersoes(Pass& pass) {
    const QString copy = GetPastaTemp() + settings_.NomeArquivoVersao;
    if (!pass.listaBaixada) {
        // A copy that an earlier run left must not pass for this one's.
        QFile::remove(copy);
        pass.listaBaixada = downloader_->Download(pass.enderecoVersoes, copy, "/" + settings_.NomeArquivoVersao);
    }
    if (!*pass.listaBaixada)
        view_.AdicionaLog("Falha ao baixar o arquivo de versoes do servidor.", logErro);
    if (stopRequested())
        return false;
    ArquivoBaixado = LeListaVersoes(copy);
    if (CabecalhoValido(ArquivoBaixado))
        return true;

    view_.AdicionaLog("Falha ao baixar o arquivo de versoes do servidor (arquivo invalido ou indisponivel).", logErro);
    ArquivoBaixado.clear();
    const QString message = settings_.Versao == tvTeste
                                ? "A versao Beta configurada nao esta disponivel no servidor no momento."
                                : "A versao de producao nao esta disponivel no servidor no momento.";
    view_.AdicionaLog(message, logErro);
    view_.SafeSetStatus(message);
    return false;
}

bool UpdateRun::BaixaListaBase(Pass&) {
    ArquivoLocal = LeListaVersoes(ArqVersaoLocal);
    const QString flag = GetFlagVer(settings_.Versao);
    downloader_->flush = true;
    const bool fetched = downloader_->Download(settings_.ServidorAtualizacao + "versao" + flag + ".qbel.base",
                                               ArqVersaoLocal, "/" + settings_.NomeArquivoVersao);
    downloader_->flush = false;
    if (!fetched) {
        view_.AdicionaLog("Falha ao efetuar download. Arquivo inexistente ou conexão inválida.\r\n" +
                              withoutUrlPassword(settings_.ServidorAtualizacao) + "versao" + flag + ".qbel",
                          logErro);
        return false;
    }
    if (state_.primeiraPassagem)
        LimpaArquivosObsoletos();
    view_.AdicionaLog("Arquivo baixado: " + settings_.NomeArquivoVersao, logInfo);
    ArquivoLocal = LeListaVersoes(ArqVersaoLocal);
    return true;
}

bool UpdateRun::Compara(Pass& pass) {
    const int total = static_cast<int>(ArquivoBaixado.size());
    view_.SafeSetProgressTotal(RunProgressBar::Arquivos, total);
    view_.SafeSetProgressComplete(RunProgressBar::Arquivos, 0);
    view_.AdicionaLog("Passo 1: Verificando e comparando " + QString::number(total) + " arquivos com a central...",
                      logInfo);

    // First what each line asks for, which needs no disk; then the digests of the files that may be current, hashed
    // ahead on every core while the outdated files are picked in order, with their progress.
    DigestPool digests;
    std::vector<std::optional<Candidate>> candidates = ListCandidates(pass, digests);
    return CollectOutdated(pass, candidates, digests);
}

std::vector<std::optional<UpdateRun::Candidate>> UpdateRun::ListCandidates(Pass& pass, DigestPool& digests) {
    std::vector<std::optional<Candidate>> candidates(ArquivoBaixado.size());
    const LocalVersions local(ArquivoLocal);
    ConfinedFolder program(GetPastaApp());
    const auto scriptRegistrado = [this](const QString& name) -> std::optional<bool> {
        if (!database_.ValidaConexaoDB(settings_._App, false))
            return std::nullopt;
        return database_.VersaoDBRegistrada(name);
    };
    for (qsizetype i = 0; i < ArquivoBaixado.size(); ++i) {
        const QString& line = ArquivoBaixado[i];
        if (isBlank(line))
            continue;
        const std::optional<VersionLine> version = VersionLine::parse(line);
        if (!version) {
            view_.AdicionaLog("Linha invalida na lista de versoes (ignorada): " + line.trimmed(), logAlerta);
            continue;
        }
        if (!FiltraArquivo(version->caminho, settings_.Servidor, scriptRegistrado))
            continue;
        const std::optional<QString> inPlace = program.locate(version->caminho.mid(1));
        if (!inPlace) {
            view_.AdicionaLog("Caminho recusado, fora da pasta do programa: " + version->caminho, logErro);
            pass.falhas += version->caminho + ", ";
            continue;
        }
        if (ArquivoDeConfiguracao(*inPlace)) {
            view_.AdicionaLog(
                "Arquivo de configuracao da instalacao preservado (ignorado na lista de versoes): " + version->caminho,
                logAlerta);
            continue;
        }
        const int index = local.indexOf(version->caminho);
        Candidate candidate{EntradaDownload(settings_, *version, line, index)};
        candidate.entry.destino = *inPlace;
        // The digest also tells the swap whether the file in place needs a backup.
        if (const QFileInfo file(*inPlace); file.isFile() && file.size() > 0)
            candidate.hash = digests.add(*inPlace);
        if (index >= 0) {
            const std::optional<VersionLine> known = VersionLine::parse(ArquivoLocal[index]);
            candidate.current = known && known->md5 == version->md5 && known->revisao == version->revisao;
        }
        candidates[static_cast<size_t>(i)] = std::move(candidate);
    }
    return candidates;
}

bool UpdateRun::CollectOutdated(Pass& pass, std::vector<std::optional<Candidate>>& candidates, DigestPool& digests) {
    const int total = static_cast<int>(candidates.size());
    QElapsedTimer sinceStatus;
    sinceStatus.start();
    for (int i = 0; i < total; ++i) {
        if (stopRequested())
            return false;
        const bool last = i == total - 1;
        if (sinceStatus.elapsed() >= kStatusInterval || last) {
            sinceStatus.restart();
            view_.SafeSetStatus("Verificando arquivo " + QString::number(i + 1) + " de " + QString::number(total));
        }
        if ((i + 1) % kLogEvery == 0 || last)
            view_.AdicionaLog(
                "Verificando arquivos da central (" + QString::number(i + 1) + "/" + QString::number(total) + ")...",
                logInfo);
        if (std::optional<Candidate>& candidate = candidates[static_cast<size_t>(i)]) {
            QString inPlace;
            if (candidate->hash)
                inPlace = digests.digest(*candidate->hash);
            if (!candidate->current || inPlace.isEmpty() || inPlace != candidate->entry.versao.md5) {
                pass.entries.push_back(std::move(candidate->entry));
                pass.digestsInPlace.push_back(inPlace);
            }
        }
        view_.SafeIncProgress(RunProgressBar::Arquivos);
    }
    return true;
}

void UpdateRun::BaixaArquivos(Pass& pass) {
    const int total = static_cast<int>(pass.entries.size());
    view_.AdicionaLog("Passo 2: Iniciando download de " + QString::number(total) + " arquivos atualizados...", logInfo);
    view_.SafeSetProgressTotal(RunProgressBar::Arquivos, total);
    view_.SafeSetProgressComplete(RunProgressBar::Arquivos, 0);
    pass.staging = GetPastaTemp() + "Staging/";
    // What an earlier run left there was verified by nobody in this one.
    QDir(pass.staging).removeRecursively();
    QDir().mkpath(pass.staging);
    pass.prosseguir = true;

    // Each file is hashed on another core while the next one downloads. Verdicts are taken in the list's order, as
    // soon as they are there, so that the progress bar moves with the downloads; the swap waits for every one.
    DigestPool digests;
    std::vector<StagedFile> staged;
    size_t judged = 0;
    const auto judge = [&](bool wait) {
        for (; judged < staged.size() && (wait || digests.ready(staged[judged].digest)); ++judged) {
            StagedFile& file = staged[judged];
            const DownloadEntry& entry = pass.entries[file.entry];
            if (digests.digest(file.digest) == entry.versao.md5) {
                pass.staged.push_back(std::move(file));
                view_.SafeIncProgress(RunProgressBar::Arquivos);
                continue;
            }
            QFile::remove(file.staged);
            const QString path = StagedPath(entry);
            pass.falhas += path + ", ";
            view_.AdicionaLog("Falha ao baixar arquivo staged: " + path, logErro);
        }
    };
    // Several files are on the way at once; the run takes them in the list's order, and each shows then what its
    // download showed.
    std::vector<DownloadQueue::File> files;
    for (const DownloadEntry& entry : pass.entries)
        files.push_back({entry.endereco, StagedName(pass.staging, entry), fileNameOf(StagedPath(entry))});
    downloader_->hashing = false;
    {
        DownloadQueue queue(view_, state_._semaforo, *downloader_, std::move(files));
        for (size_t k = 0; k < pass.entries.size(); ++k) {
            if (stopRequested()) {
                pass.prosseguir = false;
                break;
            }
            if (std::optional<StagedFile> file = StageEntry(pass, k, queue)) {
                file->digest = digests.add(file->staged);
                staged.push_back(std::move(*file));
            }
            judge(false);
        }
    }
    downloader_->hashing = true;
    // A stopped run swaps nothing, so what is still being hashed is of no use.
    if (pass.prosseguir)
        judge(true);
}

std::optional<UpdateRun::StagedFile> UpdateRun::StageEntry(Pass& pass, size_t k, DownloadQueue& queue) {
    const DownloadEntry& entry = pass.entries[k];
    const QString path = StagedPath(entry);
    const QString staged = StagedName(pass.staging, entry);
    view_.AdicionaLog("Baixando (" + QString::number(k + 1) + "/" + QString::number(pass.entries.size()) + "): " + path,
                      logInfo);

    const auto fail = [&](const QString& text) -> std::optional<StagedFile> {
        pass.falhas += path + ", ";
        view_.AdicionaLog(text, logErro);
        return std::nullopt;
    };
    if (const DownloadQueue::Outcome download = queue.next(); !download.downloaded) {
        if (download.missing)
            return std::nullopt;
        return fail("Falha ao baixar arquivo staged: " + path);
    }
    if (!entry.compactado)
        return StagedFile{k, staged};

    const QString file = staged.chopped(4);
    try {
        view_.AdicionaLog("Descompactando arquivo: " + path, logInfo);
        QFile::remove(file);
        // Of a program's archive only that program is taken.
        Descompacta(view_, staged, folderOf(staged), fileNameOf(file));
        QFile::remove(staged);
        if (!fileExists(file))
            return fail("Falha ao extrair arquivo staged (arquivo extraido nao encontrado): " + path);
        return StagedFile{k, file};
    } catch (const std::exception& error) {
        QFile::remove(staged);
        QFile::remove(file);
        return fail("Erro ao descompactar staged " + path + ": " + messageOf(error));
    }
}

void UpdateRun::Instala(Pass& pass) {
    view_.AdicionaLog("Validando processos antes do swap atomico...", logInfo);
    while (FinalizaAplicativos(view_))
        sleepFor(kCloseProgramsPause);
    view_.AdicionaLog("Instalando atualizações...", logInfo);
    view_.SafeSetStatus("Instalando arquivos atualizados.");
    bool swapped = true;

    // Every backup is taken, and every staged file and backup flushed, before the first file is replaced.
    std::vector<const StagedFile*> toPlace;
    size_t next = 0;
    for (size_t k = 0; k < pass.entries.size(); ++k) {
        const DownloadEntry& entry = pass.entries[k];
        const bool verified = next < pass.staged.size() && pass.staged[next].entry == k;
        if (!verified) {
            view_.AdicionaLog(
                "Aviso: arquivo staged não encontrado, pulando swap: " + pass.staging + entry.relativePath(),
                logAlerta);
            continue;
        }
        const StagedFile& staged = pass.staged[next++];
        // A file that already has the listed content keeps the backup of the version before it.
        if (pass.digestsInPlace[k] != entry.versao.md5 && !BackupArquivo(view_, entry.relativePath(), entry.destino)) {
            view_.AdicionaLog("Falha ao fazer backup de: " + entry.relativePath(), logErro);
            swapped = false;
            break;
        }
        toPlace.push_back(&staged);
    }

    FlushFileSystem(GetPastaApp());
    for (const StagedFile* staged : toPlace) {
        const DownloadEntry& entry = pass.entries[staged->entry];
        if (!InstalaArquivo(view_, staged->staged, entry.destino, entry.relativePath())) {
            swapped = false;
            break;
        }
        if (entry.indice >= 0 && entry.indice < ArquivoLocal.size())
            ArquivoLocal[entry.indice] = entry.linha;
        else
            ArquivoLocal.append(entry.linha);
    }

    if (!swapped) {
        view_.AdicionaLog("Erro durante o swap atômico. Sistema pode estar inconsistente.", logErro);
        return;
    }
    GravaListaVersoes(ArqVersaoLocal, ArquivoLocal);
    FAtualizacaoComSucesso = true;
    view_.SafeSetProgressTotal(RunProgressBar::Download, 1);
    view_.SafeSetProgressComplete(RunProgressBar::Download, 1);
    view_.AdicionaLog("Atualização concluída.", logInfo);
}

void UpdateRun::LimpaEstagio(Pass& pass) {
    if (pass.staging.isEmpty() || !folderExists(pass.staging))
        return;
    if (const QString error = ApagaPasta(pass.staging); !error.isEmpty())
        view_.AdicionaLog("Aviso: Falha ao limpar pasta de estagio: " + error, logAlerta);
}

void UpdateRun::FimUltimaPassagem(Pass& pass) {
    GravaListaVersoes(ArqVersaoLocal, ArquivoLocal);
    ArquivoLocal.clear();
    ArquivoBaixado.clear();
    if (const QString midas = programFile("midas.dll"); fileExists(midas))
        RegistraDLL(view_, midas);

    if (settings_.Servidor == ttaServidor) {
        view_.AdicionaLog("Validando conexao com base de dados (pos-atualizacao de DLLs e arquivos)...", logInfo);
        view_.SafeSetStatusBD("BD: Validando...");
        if (database_.ValidaConexaoDB(settings_._App, true)) {
            view_.SafeSetStatusBD("BD: Conectado OK");
            view_.AdicionaLog("Conexão com Banco de Dados validada com sucesso!", logInfo);
            view_.AdicionaLog("Executando atualizacao da base e rotinas pendentes...", logInfo);
            ExecutaAtualizadoresBD(view_, database_);
        } else {
            view_.SafeSetStatusBD("BD: Erro / Desconectado");
            view_.AdicionaLog("AVISO: Falha ao conectar com o Banco de Dados para executar AtualizaDB.", logErro);
            if (const QString error = database_.FErroConexao(); !error.isEmpty())
                view_.AdicionaLog("Motivo da falha no BD: " + error, logErro);
            else
                view_.AdicionaLog("Verifique as configurações em servidor.ini e o serviço do Firebird.", logErro);
            view_.AdicionaLog(
                "AVISO: Execução de scripts na base ignorada devido à falta de conexão. Arquivos e scripts do sistema "
                "foram baixados e atualizados!",
                logInfo);
        }
        database_.RegistraVersoesERelatorio(pass.falhas);
    }
    database_.FreeDm();
}

}  // namespace novaprox
