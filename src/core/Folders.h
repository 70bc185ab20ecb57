#pragma once

#include <QString>

/// The folders of an installation. Each path ends with "/". All but the program folder and the system's temporary
/// folder are created when missing; one that exists in another letter case is used as it is.
namespace novaprox {

/// The folder of the running executable, never the working folder.
QString GetPastaApp();
QString GetPastaTemp();
QString GetDiretorioTemp();
/// Today's folder: LOG/yyyy/mm/dd/.
QString GetPastaLog();
QString GetPastaBackupUpdate();
QString GetPastaRecebimentoDFe();
QString GetPastaGTIN();
QString GetPastaGNRe();
QString GetPastaANe();
QString GetPastaIniCidades();
QString GetPastaIniProvedor();
QString GetPastaNFe();
QString GetPastaCFe();
QString GetPastaCFeCanc();
QString GetPastaCFeEnvio();
QString GetPastaCFeVenda();
QString GetPastaNFCe();
QString GetPastaTEF();
QString GetPastaDados();
QString GetPastaUtil();
QString GetPastaRelatorios();
QString GetPastaPAF();
QString GetPastaPAFTXT();
QString GetPastaNFSe();
/// The system's temporary folder.
QString GetPastaTempWindows();

/// The full path of a file below the program folder, found without regard to letter case.
QString programFile(const QString& relativePath);

/// A report template: in its sub-folder, else directly in the report folder, else among the retired templates. When it
/// is in none, the first of the three paths.
QString GetArquivoRelatorio(const QString& subPasta, const QString& arquivo);

}  // namespace novaprox
