#include "updater/run/ModoInstalador.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Validation.h"
#include "platform/os/Digest.h"
#include "updater/run/ChildPrograms.h"
#include "updater/run/ConsultaReceita.h"
#include "updater/run/Downloader.h"
#include "updater/run/RunDatabase.h"
#include "updater/run/RunView.h"
#include "updater/run/UpdateSettings.h"
#include "updater/run/ZipPlus.h"

namespace novaprox {

namespace {

/// Fetches one of the installer's files, only from an address whose answer can be trusted.
bool baixa(RunView& view, Downloader& downloader, const QString& endereco, const QString& destino,
           const QString& nome) {
    if (!isSecureAddress(endereco)) {
        view.AdicionaLog("Falha ao baixar o arquivo: " + nome + " (o endereco do instalador precisa ser HTTPS)",
                         logErro);
        return false;
    }
    if (downloader.Download(endereco, destino, nome))
        return true;
    view.AdicionaLog("Falha ao baixar o arquivo: " + nome, logErro);
    return false;
}

/// Unpacks the base database beside the installation's files: a database file that exists is kept as it is.
bool installBaseDatabase(RunView& view, const QString& arquivo) {
    const QString dados = GetPastaDados();
    QTemporaryDir pasta(QDir(GetPastaTemp()).filePath("BaseInstalador-XXXXXX"));
    if (!pasta.isValid() || !Descompacta(view, arquivo, pasta.path())) {
        view.AdicionaLog("Falha ao descompactar o arquivo: BASE.ZIP", logErro);
        return false;
    }
    bool ok = true;
    QDirIterator it(pasta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString relativo = QDir(pasta.path()).relativeFilePath(origem);
        const QString destino = dados + relativo;
        if (QFileInfo::exists(destino)) {
            view.AdicionaLog("Arquivo de banco existente preservado: " + relativo, logAlerta);
            continue;
        }
        QDir().mkpath(QFileInfo(destino).absolutePath());
        if (!QFile::rename(origem, destino) && !QFile::copy(origem, destino)) {
            view.AdicionaLog("Falha ao gravar o arquivo da base: " + relativo, logErro);
            ok = false;
        }
    }
    return ok;
}

/// Runs the installer when it is the build that the deployment names, if it names one.
bool runInstaller(RunView& view, const QString& instalador) {
    const QString esperado = deployment::SHA256Instalador.value().trimmed();
    if (!esperado.isEmpty() &&
        Digest::ofFile(Digest::Algorithm::Sha256, instalador).compare(esperado, Qt::CaseInsensitive) != 0) {
        QFile::remove(instalador);
        view.AdicionaLog("O instalador baixado nao confere com o resumo SHA-256 configurado: FirebirdInstall.exe",
                         logErro);
        return false;
    }
    QFile::setPermissions(instalador, QFile::permissions(instalador) | QFileDevice::ExeOwner);
    if (!ExecInstallSGDB()) {
        view.AdicionaLog("Falha ao executar o arquivo: FirebirdInstall.exe", logErro);
        return false;
    }
    view.AdicionaLog("Executado arquivo \"FirebirdInstall.exe\"", logInfo);
    return true;
}

}  // namespace

bool DocumentoInstaladorValido(const QString& documento) {
    return ValidaCPFCNPJ(documento, false);
}

bool ConfirmaModoInstalador(const QString& documento, const QString& senha) {
    const QString esperada = deployment::SenhaInstalador.value();
    return DocumentoInstaladorValido(documento) && !esperada.isEmpty() && senha == esperada;
}

bool ExecutaModoInstalador(const UpdateSettings& settings, RunView& view, Downloader& downloader,
                           RunDatabase& database) {
    view.AdicionaLog("(Modo Instalador) Baixando Base de Dados.", logInfo);
    view.SafeSetProgressTotal(RunProgressBar::Arquivos, 3);
    view.SafeSetProgressComplete(RunProgressBar::Arquivos, 0);
    view.SafeIncProgress(RunProgressBar::Arquivos);

    bool ok = true;
    const QString base = settings.EnderecoInstalador;
    const QString arquivo = GetPastaDados() + "BASE.ZIP";
    if (baixa(view, downloader, base + "util/BASE.ZIP", arquivo, "BASE.ZIP"))
        ok = installBaseDatabase(view, arquivo) && ok;
    else
        ok = false;
    view.SafeIncProgress(RunProgressBar::Arquivos);

    const QString instalador = GetPastaUtil() + "FirebirdInstall.exe";
    if (baixa(view, downloader, base + "util/FirebirdInstall.exe", instalador, "FirebirdInstall.exe"))
        ok = runInstaller(view, instalador) && ok;
    else
        ok = false;

    view.SetConfigDB();
    if (database.ValidaConexaoDB(settings._App, false))
        database.GravaEmpresaInstalador();
    view.SafeIncProgress(RunProgressBar::Arquivos);
    return ok;
}

}  // namespace novaprox
