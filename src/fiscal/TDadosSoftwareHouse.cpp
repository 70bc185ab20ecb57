/*
 * Reads the software house's data from the deployment settings and picks the CNPJ for a company's
 * SAT, from a list of exceptions first and the general number otherwise.
 */
#include "fiscal/TDadosSoftwareHouse.h"

#include "core/DeploymentSettings.h"
#include "core/TextRoutines.h"

namespace novaprox {

TDadosSoftwareHouse TDadosSoftwareHouse::Ler() {
    namespace d = deployment;
    TDadosSoftwareHouse dados;
    dados.NomeSoftwareHouse = d::NomeSoftwareHouse.value();
    dados.CNPJSoftwareHouse = d::CNPJSoftwareHouse.value();
    dados.IESoftwareHouse = d::IESoftwareHouse.value();
    dados.IMSoftwareHouse = d::IMSoftwareHouse.value();
    dados.UFSoftwareHouse = d::UFSoftwareHouse.value();
    // An empty setting must not overwrite the member's default.
    if (const QString nome = d::NomeAplicacao.value(); !nome.isEmpty())
        dados.NomeAplicacao = nome;
    if (const QString versao = d::VersaoAplicacao.value(); !versao.isEmpty())
        dados.VersaoAplicacao = versao;
    dados.LaudoPAF = d::LaudoPAF.value();
    dados.LinhaSistema = d::LinhaSistema.value();
    dados.LinhaSistemaSAT = d::LinhaSistemaSAT.value();
    dados.LinhaSiteSAT = d::LinhaSiteSAT.value();
    for (const QString& par : d::CNPJSoftwareHouseSAT.value().split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf(u'=');
        // A pair needs a company before the sign: of "A=B;=C;D" only A with B is kept, since the
        // sign is at 0 in the second part and absent, -1, in the third.
        if (igual > 0)
            dados.CNPJSoftwareHouseSAT.append({par.left(igual).trimmed(), par.mid(igual + 1).trimmed()});
    }
    return dados;
}

QString TDadosSoftwareHouse::CNPJParaSAT(const QString& cnpjEmpresa) const {
    const QString empresa = SomenteNumeros(cnpjEmpresa);
    for (const auto& [cnpj, softwareHouse] : CNPJSoftwareHouseSAT) {
        // Without the emptiness test, a company without digits would match a listed one without
        // digits. The first match wins.
        if (!empresa.isEmpty() && SomenteNumeros(cnpj) == empresa)
            return softwareHouse;
    }
    return CNPJSoftwareHouse;
}

}  // namespace novaprox
