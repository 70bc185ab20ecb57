#include "core/Installation.h"

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/UserInterface.h"
#include "platform/os/Files.h"
#include "platform/os/PathResolver.h"

namespace novaprox {

QStringList GetListaArquivosSuporte() {
    return {"SERVIDOR.ini",   "fbclient.dll", "fbclient_FB5.dll",  "libmysql.dll", "midas.dll",
            "DllInscE32.dll", "libxml2.dll",  "libxslt.dll",       "libexslt.dll", "libiconv.dll",
            "libeay32.dll",   "ssleay32.dll", "WebView2Loader.dll"};
}

QStringList GetListaExecutaveisBase() {
    return {"ZRV.exe", "UpdateBD.exe", "ConfiguraBD.exe", "AutoBackup.exe"};
}

QStringList GetListaExecutaveis() {
    QStringList programs = GetListaExecutaveisBase();
    for (const QString& item : deployment::Executaveis.value().split(u',')) {
        const QString name = item.trimmed();
        if (!name.isEmpty() && !programs.contains(name, Qt::CaseInsensitive))
            programs << name;
    }
    return programs;
}

bool VerificaArquivosSuporte(bool mostraMensagem) {
    PathResolver resolver;
    for (const QString& name : GetListaArquivosSuporte()) {
        if (fileExists(resolver.resolve(GetPastaApp() + name)))
            continue;
        if (mostraMensagem)
            userInterface().showInformation(QString("Arquivo: \"%1\", não foi encontrado.").arg(name));
        return false;
    }
    return true;
}

QString GetChavePublica() {
    return QString::fromLatin1(readFile(deployment::ArquivoChavePublica.requiredPath()));
}

QString GetChavePrivada() {
    return QString::fromLatin1(readFile(deployment::ArquivoChavePrivada.requiredPath()));
}

}  // namespace novaprox
