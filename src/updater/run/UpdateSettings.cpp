#include "updater/run/UpdateSettings.h"

#include <QDir>

#include "core/Folders.h"

namespace novaprox {

QString GetFlagVer(TTipoVersaoApp versao) {
    return versao == tvTeste ? ".beta" : "";
}

QString GetPathSistema(TTipoVersaoApp versao) {
    return versao == tvTeste ? "SistemaBeta" : "Sistema";
}

QString GetDescVersao(TTipoVersaoApp versao) {
    return versao == tvTeste ? "Beta" : "";
}

QString NomeArquivoVersaoDe(TTipoVersaoApp versao) {
    return "versao" + GetFlagVer(versao) + ".qbel";
}

void CriaPastas() {
    static const char* const folders[] = {
        "Relatorios/NFe",
        "Relatorios/NFCe",
        "Relatorios/CTe",
        "Relatorios/MDFe",
        "Relatorios/bkp_fr3_acbr_antigo",
        "Schemas/CTe",
        "Schemas/MDFe",
        "Schemas/GTIN",
        "Schemas/GNRE",
        "Schemas/NFe",
        "Schemas/NFeABI",
        "Schemas/NFSe/Betha",
        "Schemas/NFSe/PadraoNacional/1.00/Homologacao",
        "Schemas/NFSe/PadraoNacional/1.00/Producao",
        "Schemas/NFSe/PadraoNacional/1.01/Homologacao",
        "Schemas/NFSe/PadraoNacional/1.01/Producao",
        "Update",
        "logo_boleto",
        "Tabelas",
        "ArqINI",
    };
    for (const char* folder : folders)
        QDir().mkpath(programFile(folder));
    GetPastaTemp();
    GetPastaLog();
    GetPastaBackupUpdate();
}

}  // namespace novaprox
