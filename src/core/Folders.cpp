#include "core/Folders.h"

#include <QDir>

#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/PathResolver.h"
#include "platform/os/Program.h"
#include "platform/text/DateFormat.h"

namespace novaprox {
namespace {

/// A folder that cannot be created is not reported here: the caller finds out when it writes there.
QString createdFolder(const QString& relativePath) {
    const QString path = programFile(relativePath);
    if (!folderExists(path))
        QDir().mkpath(path);
    return path + u'/';
}

}  // namespace

QString GetPastaApp() {
    return folderOf(programPath());
}

QString GetPastaTemp() {
    return createdFolder("Temp");
}

QString GetDiretorioTemp() {
    return GetPastaTemp();
}

QString GetPastaLog() {
    return createdFolder(formatDateTime("'LOG'/yyyy/mm/dd", today(), FormatSettings::american()));
}

QString GetPastaBackupUpdate() {
    return createdFolder("BackupUpdate");
}

QString GetPastaRecebimentoDFe() {
    return createdFolder("RecebimentoDFe");
}

QString GetPastaGTIN() {
    return createdFolder("GTIN");
}

QString GetPastaGNRe() {
    return createdFolder("GNRe");
}

QString GetPastaANe() {
    return createdFolder("ANe");
}

QString GetPastaIniCidades() {
    return createdFolder("ArqINI");
}

QString GetPastaIniProvedor() {
    return createdFolder("ArqINI");
}

QString GetPastaNFe() {
    return createdFolder("NFe");
}

QString GetPastaCFe() {
    return createdFolder("CFe");
}

QString GetPastaCFeCanc() {
    return createdFolder("CFe/Canc");
}

QString GetPastaCFeEnvio() {
    return createdFolder("CFe/Envio");
}

QString GetPastaCFeVenda() {
    return createdFolder("CFe/Venda");
}

QString GetPastaNFCe() {
    return createdFolder("NFCe");
}

QString GetPastaTEF() {
    return createdFolder("TEF");
}

QString GetPastaDados() {
    return createdFolder("DADOS");
}

QString GetPastaUtil() {
    return createdFolder("Util");
}

QString GetPastaRelatorios() {
    return createdFolder("Relatorios");
}

QString GetPastaPAF() {
    return createdFolder("PAF");
}

QString GetPastaPAFTXT() {
    return createdFolder("PAF/TXT");
}

QString GetPastaNFSe() {
    return createdFolder("NFSe");
}

QString GetPastaTempWindows() {
    return QDir::tempPath() + u'/';
}

QString programFile(const QString& relativePath) {
    return resolvePath(GetPastaApp() + relativePath);
}

QString GetArquivoRelatorio(const QString& subPasta, const QString& arquivo) {
    const QString reports = GetPastaRelatorios();
    const QStringList folders{reports + subPasta + u'/', reports, reports + "bkp_fr3_acbr_antigo/"};
    PathResolver resolver;
    for (const QString& folder : folders) {
        if (QString path = resolver.resolve(folder + arquivo); fileExists(path))
            return path;
    }
    return resolver.resolve(folders.first() + arquivo);
}

}  // namespace novaprox
