#pragma once

#include <QString>

#include "platform/Exception.h"

namespace novaprox {

/// A credential or service address of the deployment: one key of section [IMPLANTACAO] in Implantacao.ini, in the
/// program folder. None has a built-in value. docs/Implantacao.ini.example describes each.
struct DeploymentSetting {
    const char* name;

    /// Empty when unset.
    QString value() const;
    /// Raises MissingSetting when unset.
    QString required() const;
    /// The file or folder that it names, from the program folder when relative. Raises MissingSetting when unset.
    QString requiredPath() const;
    /// Says that this setting is unset, and where to set it.
    QString missingMessage() const;
};

class MissingSetting : public Exception {
public:
    explicit MissingSetting(const DeploymentSetting& setting) : Exception(setting.missingMessage()) {}
};

namespace deployment {

inline constexpr const char* kFileName = "Implantacao.ini";
inline constexpr const char* kSection = "IMPLANTACAO";
/// The customer rules: one key per rule, its value the tax numbers of the companies that it holds for.
inline constexpr const char* kSectionRegrasCliente = "REGRAS_CLIENTE";

// Updating
inline constexpr DeploymentSetting EnderecoAtualizacao{"EnderecoAtualizacao"};
inline constexpr DeploymentSetting Executaveis{"Executaveis"};

// Installing
inline constexpr DeploymentSetting SenhaPadraoSGBD{"SenhaPadraoSGBD"};
inline constexpr DeploymentSetting SenhaInstalador{"SenhaInstalador"};
inline constexpr DeploymentSetting SHA256Instalador{"SHA256Instalador"};
inline constexpr DeploymentSetting EnderecoReceitaWS{"EnderecoReceitaWS"};
inline constexpr DeploymentSetting TokenReceitaWS{"TokenReceitaWS"};

// Reporting a run
inline constexpr DeploymentSetting ServidorCentral{"ServidorCentral"};
inline constexpr DeploymentSetting SenhaCentral{"SenhaCentral"};
inline constexpr DeploymentSetting EnderecoWebhook{"EnderecoWebhook"};
inline constexpr DeploymentSetting EnderecoIPPublico{"EnderecoIPPublico"};

// Diagnostics
inline constexpr DeploymentSetting CodigoDebug{"CodigoDebug"};

// Users and companies
inline constexpr DeploymentSetting MarketplaceAppId{"MarketplaceAppId"};
inline constexpr DeploymentSetting MarketplaceClientSecret{"MarketplaceClientSecret"};
// The four alphabets of the password encoding, 64 characters each: the typed characters, then three substitutions.
inline constexpr DeploymentSetting AlfabetoSenha{"AlfabetoSenha"};
inline constexpr DeploymentSetting SubstituicaoSenha1{"SubstituicaoSenha1"};
inline constexpr DeploymentSetting SubstituicaoSenha2{"SubstituicaoSenha2"};
inline constexpr DeploymentSetting SubstituicaoSenha3{"SubstituicaoSenha3"};

// Payment service
inline constexpr DeploymentSetting EnderecoPixapayProducao{"EnderecoPixapayProducao"};
inline constexpr DeploymentSetting EnderecoPixapayHomologacao{"EnderecoPixapayHomologacao"};

// Fiscal documents
inline constexpr DeploymentSetting ArquivoChavePublica{"ArquivoChavePublica"};
inline constexpr DeploymentSetting ArquivoChavePrivada{"ArquivoChavePrivada"};
// The tax authority's NF-e status service and the national GTIN registry, for each environment
inline constexpr DeploymentSetting EnderecoStatusNFeProducao{"EnderecoStatusNFeProducao"};
inline constexpr DeploymentSetting EnderecoStatusNFeHomologacao{"EnderecoStatusNFeHomologacao"};
inline constexpr DeploymentSetting EnderecoGTINProducao{"EnderecoGTINProducao"};
inline constexpr DeploymentSetting EnderecoGTINHomologacao{"EnderecoGTINHomologacao"};
// The software house that made the point-of-sale program, as the fiscal components declare it.
inline constexpr DeploymentSetting NomeSoftwareHouse{"NomeSoftwareHouse"};
inline constexpr DeploymentSetting CNPJSoftwareHouse{"CNPJSoftwareHouse"};
inline constexpr DeploymentSetting IESoftwareHouse{"IESoftwareHouse"};
inline constexpr DeploymentSetting IMSoftwareHouse{"IMSoftwareHouse"};
inline constexpr DeploymentSetting UFSoftwareHouse{"UFSoftwareHouse"};
inline constexpr DeploymentSetting NomeAplicacao{"NomeAplicacao"};
inline constexpr DeploymentSetting VersaoAplicacao{"VersaoAplicacao"};
inline constexpr DeploymentSetting LaudoPAF{"LaudoPAF"};
inline constexpr DeploymentSetting LinhaSistema{"LinhaSistema"};
inline constexpr DeploymentSetting LinhaSistemaSAT{"LinhaSistemaSAT"};
inline constexpr DeploymentSetting LinhaSiteSAT{"LinhaSiteSAT"};
inline constexpr DeploymentSetting CNPJSoftwareHouseSAT{"CNPJSoftwareHouseSAT"};
// The host of the national NF-e portal, whose consultation address the QR code of a DANFE carries.
inline constexpr DeploymentSetting HostPortalNFe{"HostPortalNFe"};

}  // namespace deployment
}  // namespace novaprox
