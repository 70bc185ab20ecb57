/*
 * Runs the real updater against a loopback web server and a temporary program folder, and records
 * what it tells its window and its database. A test fills the Distribution with put(), then calls
 * publish() to write the lists from what was put, then run(), and reads the recorders afterwards.
 * The view locks every access because server threads may read it while a run writes to it; the
 * database recorder has no lock.
 */
#include "RunFixture.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/Installation.h"
#include "platform/Exception.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "platform/text/Strings.h"
#include "support/ZipBuilder.h"
#include "updater/run/Downloader.h"
#include "updater/run/UpdateRun.h"
#include "updater/run/VersionsList.h"

namespace novaprox {

QStringList RecordingRunView::log() const {
    const std::scoped_lock lock(mutex_);
    return log_;
}

QStringList RecordingRunView::lines(TTipoLog tipo) const {
    // Indexed by the numeric value of the kind, so the order must follow TTipoLog and match the
    // table in AdicionaLog, or the filter picks the wrong lines.
    static const char* const prefixes[] = {"Info: ", "Alerta: ", "Erro: "};
    QStringList found = log();
    found.removeIf([&](const QString& line) { return !line.startsWith(prefixes[tipo]); });
    return found;
}

QString RecordingRunView::status() const {
    const std::scoped_lock lock(mutex_);
    return status_;
}

QString RecordingRunView::statusBD() const {
    const std::scoped_lock lock(mutex_);
    return statusBD_;
}

void RecordingRunView::AdicionaLog(const QString& texto, TTipoLog tipo) {
    static const char* const prefixes[] = {"Info: ", "Alerta: ", "Erro: "};
    const std::scoped_lock lock(mutex_);
    log_ << prefixes[tipo] + texto;
}

void RecordingRunView::SafeSetStatus(const QString& texto) {
    const std::scoped_lock lock(mutex_);
    status_ = texto;
}

void RecordingRunView::SafeSetStatusBD(const QString& texto) {
    const std::scoped_lock lock(mutex_);
    statusBD_ = texto;
}

void RecordingRunView::ShowDownloadProgress(qint64 length, qint64 received) {
    const std::scoped_lock lock(mutex_);
    progress_ << QString("%1/%2").arg(received).arg(length);
}

void RecordingRunView::SafeSetProgressComplete(RunProgressBar barra, int completo) {
    const std::scoped_lock lock(mutex_);
    // Updates for other bars are dropped, so filesComplete() counts files alone.
    if (barra == RunProgressBar::Arquivos)
        filesComplete_ = completo;
}

void RecordingRunView::SafeIncProgress(RunProgressBar barra) {
    const std::scoped_lock lock(mutex_);
    if (barra == RunProgressBar::Arquivos)
        ++filesComplete_;
}

int RecordingRunView::filesComplete() const {
    const std::scoped_lock lock(mutex_);
    return filesComplete_;
}

QStringList RecordingRunView::progress() const {
    const std::scoped_lock lock(mutex_);
    return progress_;
}

bool RecordingRunDatabase::ValidaConexaoDB(TTipoAplicativo, bool reabrir) {
    calls << QString("ValidaConexaoDB(%1)").arg(reabrir ? "reabrir" : "");
    return answers;
}

bool RecordingRunDatabase::VersaoDBRegistrada(const QString& versaoDb) {
    calls << "VersaoDBRegistrada(" + versaoDb + ")";
    return scriptsRegistrados.contains(versaoDb);
}

void RecordingRunDatabase::RegistraVersoesERelatorio(const QString& falhas) {
    // Recorded before the hook runs, so the call still shows when onReport throws.
    calls << "RegistraVersoesERelatorio(" + falhas + ")";
    if (onReport)
        onReport();
}

void requireOwnProcessNamespace() {
    // The first process of a PID namespace has number 1, which is how a namespace of the test's
    // own is recognised.
    if (::getpid() != 1)
        throw Exception(
            "Estes testes encerram programas pelo nome: rode-os pelo ctest, num espaço de processos próprio.");
}

QString diskPath(const QString& listedPath) {
    // The leading slash goes too: "/Relatorios\NFe\a.fr3" gives "Relatorios/NFe/a.fr3", which can
    // be appended to a folder.
    return QString(listedPath).replace('\\', '/').mid(1);
}

Distribution::Distribution(const QString& root, Layout layout, TTipoVersaoApp versao)
    : root_(root), layout_(layout), versao_(versao) {}

QString Distribution::lineFor(const QString& revisao, const QByteArray& content, const QString& listedPath) {
    // Revision, MD5 and path are separated by one space. A revision shorter than four characters
    // is padded, so "2" takes the same columns as "0002"; a longer one is not cut.
    return revisao.leftJustified(4) + ' ' + Digest::ofBytes(Digest::Algorithm::Md5, content) + ' ' + listedPath;
}

void Distribution::put(const QString& listedPath, const QByteArray& content, const QString& revisao) {
    // A path put again keeps its first position, so changing a file's content does not reorder the
    // published list.
    if (!order_.contains(listedPath))
        order_ << listedPath;
    content_[listedPath] = content;
    lines_[listedPath] = lineFor(revisao, content, listedPath);

    QString file = root_ + '/';
    QByteArray stored = content;
    if (layout_ == Layout::MakerServer) {
        file += GetPathSistema(versao_) + '/';
        if (EhArquivoBinario(extensionOf(listedPath))) {
            // The archive entry is the bare file name, without folders; the folders are carried by
            // the path of the zip itself.
            stored = zipOf({{fileNameOf(QString(listedPath).replace('\\', '/')), content}});
            file += diskPath(listedPath) + ".zip";
        } else {
            file += diskPath(listedPath);
        }
    } else {
        file += diskPath(listedPath);
    }
    QDir().mkpath(folderOf(file));
    QFile out(file);
    if (!out.open(QFile::WriteOnly) || out.write(stored) != stored.size())
        throw FileError(out.errorString());
}

QStringList Distribution::lines() const {
    QStringList all;
    for (const QString& path : order_)
        all << lines_[path];
    return all;
}

QString Distribution::lineOf(const QString& listedPath) const {
    return lines_.value(listedPath);
}

void Distribution::publish(std::optional<QStringList> baseline) {
    const QString name = root_ + '/' + NomeArquivoVersaoDe(versao_);
    GravaListaVersoes(name, lines());
    // Without a baseline both lists are identical. A test passes older lines to make files look
    // changed since the last version.
    GravaListaVersoes(name + ".base", baseline.value_or(lines()));
}

RunHarness::RunHarness(TTipoTerminalAtualizacao mode, TTipoVersaoApp versao) {
    requireOwnProcessNamespace();
    const bool maker = mode == ttaServidor;
    const QString base = maker ? "/update3/" : "/update/";
    server.serveFolder(served.path());
    settings.ServidorAtualizacao = server.url(base);
    settings.Servidor = mode;
    settings.Versao = versao;
    settings.NomeArquivoVersao = NomeArquivoVersaoDe(versao);
    settings.EnderecoInstalador = settings.ServidorAtualizacao;
    // The base loses its final slash because put() and publish() add their own: "/update3/" is
    // served from "<served>/update3".
    distribution = std::make_unique<Distribution>(
        served.path() + base.chopped(1),
        maker ? Distribution::Layout::MakerServer : Distribution::Layout::InstallationServer, versao);
}

void RunHarness::installSupportFiles() const {
    for (const QString& name : GetListaArquivosSuporte().mid(1))
        folder.write(name, "MZ support " + name.toUtf8());
}

bool RunHarness::run() {
    // Each run gets a new view, so the log starts empty, while state, settings and database calls
    // carry over from one run to the next.
    view = std::make_unique<RecordingRunView>();
    UpdateRun update(settings, state, *view, database);
    // Both response limits are shortened together so that a stalled transfer costs a test 300 ms
    // unless it sets another value.
    update.downloader().timeouts.strictResponse = update.downloader().timeouts.otherResponse = responseTimeout;
    update.Executa();
    return update.FAtualizacaoComSucesso;
}

QStringList RunHarness::localList() const {
    return LeListaVersoes(folder.path(settings.NomeArquivoVersao));
}

}  // namespace novaprox
