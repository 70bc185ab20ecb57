/*
 * Holds the company in two shapes: a record mapped to its table, with the option lists for its
 * screen, and the working company of a session, which owns its parameters, user, city and
 * activity. The tax rules of the working company combine its regime, NF-e switches, the calendar
 * year and client rules read from the deployment file. Client rules are keyed by name and matched
 * on the digits of the CNPJ. Free functions reach the logged-in company through the global Sistema
 * and tolerate its absence.
 */
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/cadastros/UClassePontoComercial.h"
#include "business/cadastros/UClasseRamoAtividade.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParametros.h"
#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/IniFile.h"
#include "platform/text/Json.h"

namespace novaprox {

namespace {

// The column must be one that the statement selects: ID, NOME or CNPJ. NOME is an alias of
// NOME_FANTASIA. A company with a null SITUACAO counts as active, and without a query the list is
// empty.
QStringList activeCompaniesColumn(const QString& coluna) {
    QStringList valores;
    std::unique_ptr<Query> query = openSystemQuery(
        "SELECT ID, NOME_FANTASIA AS NOME, CNPJ FROM TEMPRESAS_GRUPO_EMPRESARIAL WHERE COALESCE(SITUACAO, 1) = 1");
    if (!query)
        return valores;
    for (query->first(); !query->eof(); query->next())
        valores << query->field(coluna).asString();
    return valores;
}

/// A list whose choices are not settled offers a single placeholder.
std::vector<TOpcaoComboBox> testOption() {
    return {{"Teste", "0"}};
}

/// The names in the order of their ordinals, each stored as its ordinal.
std::vector<TOpcaoComboBox> byOrdinal(const QStringList& nomes) {
    std::vector<TOpcaoComboBox> opcoes;
    // The position is the stored value: {"Matriz", "Filial"} gives "0" and "1". A name put in the
    // middle of a list would shift the meaning of the values already stored after it, so new names
    // belong at the end.
    for (qsizetype ordinal = 0; ordinal < nomes.size(); ++ordinal)
        opcoes.push_back({nomes[ordinal], QString::number(ordinal)});
    return opcoes;
}

}  // namespace

const ClassInfo& TClasseEmpresasGrupoEmpresarial::Info() {
    using C = TClasseEmpresasGrupoEmpresarial;
    // Created once, at the first call, and shared by the objects and their DAO. The first text is
    // the property's name and TAtributo holds the column's; the two often differ, as in IDd for ID
    // or TAF for TAF's neighbour NumeroRegimeEstadual for NRO_REG_ESTADUAL.
    static const ClassInfo info =
        describe<C>("TClasseEmpresasGrupoEmpresarial", &TClassePadrao::Info())
            .field("IDd", &C::IDd, TAtributo("ID", tcrChavePrimaria))
            .field("IdGrupoEmpresarial", &C::IdGrupoEmpresarial, TAtributo("ID_GRUPO_EMPRESARIAL"))
            .field("Sequencia", &C::Sequencia, TAtributo("SEQUENCIA"))
            .field("NomeRazao", &C::NomeRazao, TAtributo("NOME_RAZAO"), TValidacaoVazio())
            .field("NomeFantasia", &C::NomeFantasia, TAtributo("NOME_FANTASIA"), TValidacaoVazio())
            .field("CNPJ", &C::CNPJ, TAtributo("CNPJ"), TValidacaoVazio())
            .field("IE", &C::IE, TAtributo("IE"), TValidacaoVazio())
            .field("IM", &C::IM, TAtributo("IM"), TValidacaoVazio())
            .field("Endereco", &C::Endereco, TAtributo("ENDERECO"), TValidacaoVazio())
            .field("Bairro", &C::Bairro, TAtributo("BAIRRO"), TValidacaoVazio())
            .field("Complemento", &C::Complemento, TAtributo("COMPLEMENTO"))
            .field("Cidade", &C::Cidade, TAtributo("CIDADE"))
            .field("UF", &C::UF, TAtributo("UF"))
            .field("CEP", &C::CEP, TAtributo("CEP"), TValidacaoVazio())
            .field("Telefone", &C::Telefone, TAtributo("TELEFONE"))
            .field("Fax", &C::Fax, TAtributo("FAX"))
            .field("Celular", &C::Celular, TAtributo("CELULAR"))
            .field("Email", &C::Email, TAtributo("EMAIL"))
            .field("HomePage", &C::HomePage, TAtributo("HOME_PAGE"))
            .field("IdRamoAtividade", &C::IdRamoAtividade, TAtributo("ID_RAMO_ATIVIDADE"))
            .field("IndPerfil", &C::IndPerfil, TAtributo("IND_PERFIL"))
            .field("IndAtividade", &C::IndAtividade, TAtributo("IND_ATIVIDADE"))
            .field("IdCidade", &C::IdCidade, TAtributo("ID_CIDADE"))
            .field("CertificadoDigital", &C::CertificadoDigital, TAtributo("CERTIFICADO_DIGITAL"), TValidacaoVazio())
            .field("EmailContabilidade", &C::EmailContabilidade, TAtributo("EMAIL_CONTABILIDADE"))
            .field("Numero", &C::Numero, TAtributo("NUMERO"), TValidacaoVazio())
            .field("PercentualAproveitamentoICMS", &C::PercentualAproveitamentoICMS, TAtributo("PERC_APROV_ICMS"))
            .field("CNAE", &C::CNAE, TAtributo("CNAE"), TValidacaoVazio())
            .field("CRT", &C::CRT, TAtributo("CRT"))
            .field("PerfilSPED", &C::PerfilSPED, TAtributo("PERFIL_SPED"))
            .field("RntrcEmpresa", &C::RntrcEmpresa, TAtributo("RNTRC_EMPRESA"))
            .field("IndSubtipoAtividade", &C::IndSubtipoAtividade, TAtributo("IND_SUBTIPO_ATIVIDADE"))
            .field("PerfilNovaprox", &C::PerfilNovaprox, TAtributo("PERFIL_NOVA_PROX"))
            .field("EmailFinanceiro", &C::EmailFinanceiro, TAtributo("EMAIL_FINANCEIRO"))
            .field("EmailFaturamento", &C::EmailFaturamento, TAtributo("EMAIL_FATURAMENTO"))
            .field("NumeroAutorizacaoNotaFiscalConjugada", &C::NumeroAutorizacaoNotaFiscalConjugada,
                   TAtributo("NR_AUTORIZACAO_NF_CONJUGADA"))
            .field("DataCadastro", &C::DataCadastro, TAtributo("DATA_CADASTRO"))
            .field("ValorCapitalSocial", &C::ValorCapitalSocial, TAtributo("VLR_CAPITALSOCIAL"))
            .field("ValorUnitarioCotas", &C::ValorUnitarioCotas, TAtributo("VLR_UNITARIOCOTAS"))
            .field("DataAtualizacaoXmlPermissao", &C::DataAtualizacaoXmlPermissao,
                   TAtributo("DATA_ATUALIZACAO_XML_PERM"))
            .field("DiaVencimentoCobranca", &C::DiaVencimentoCobranca, TAtributo("DIA_VENCTO_COB"))
            .field("Situacao", &C::Situacao, TAtributo("SITUACAO"))
            .field("ValidadeCertificado", &C::ValidadeCertificado, TAtributo("VALIDADE_CERTIFICADO"))
            .field("TipoCertificado", &C::TipoCertificado, TAtributo("TIPO_CERTIFICADO"))
            .field("PercentualISSQN", &C::PercentualISSQN, TAtributo("PC_ISSQN"))
            .field("DataAvisoCertificado", &C::DataAvisoCertificado, TAtributo("DT_AVISO_CERTIFICADO"))
            .field("CodigoTabelaServico", &C::CodigoTabelaServico, TAtributo("COD_TABELA_SERVICO"))
            .field("RegimeTributacaoISS", &C::RegimeTributacaoISS, TAtributo("REGIME_TRIBUTACAO_ISS"))
            .field("Tipo", &C::Tipo, TAtributo("TIPO"))
            .field("NumeroRegimeEstadual", &C::NumeroRegimeEstadual, TAtributo("NRO_REG_ESTADUAL"))
            .field("TAF", &C::TAF, TAtributo("TAF"))
            .field("TipoLigacao", &C::TipoLigacao, TAtributo("TIPO_LIGACAO"))
            .field("GrupoTensao", &C::GrupoTensao, TAtributo("GRUPO_TENSAO"))
            .field("CorPDV", &C::CorPDV, TAtributo("COR_PDV"))
            .field("CertificadoSSLLIB", &C::CertificadoSSLLIB, TAtributo("CERT_SSLLIB"))
            .field("CertificadoCRYPTLIB", &C::CertificadoCRYPTLIB, TAtributo("CERT_CRYPTLIB"))
            .field("CertificadoHTTPLIB", &C::CertificadoHTTPLIB, TAtributo("CERT_HTTPLIB"))
            .field("CertificadoXMLSIGNLIB", &C::CertificadoXMLSIGNLIB, TAtributo("CERT_XMLSIGNLIB"))
            .field("CertificadoSSLTYPE", &C::CertificadoSSLTYPE, TAtributo("CERT_SSLTYPE"))
            .field("PercentualINSS", &C::PercentualINSS, TAtributo("PC_INSS"))
            .field("OPTANTE_SIMPLES_HIBRIDO", &C::OPTANTE_SIMPLES_HIBRIDO, TAtributo("IND_SIMPLES_HIBRIDO"))
            .field("TP_REGIME_IBSCBS_PENDENTE", &C::TP_REGIME_IBSCBS_PENDENTE, TAtributo("TP_REGIME_IBSCBS_PENDENTE"))
            .field("ALIQ_IBS_UF_SN", &C::ALIQ_IBS_UF_SN, TAtributo("ALIQ_IBS_UF_SN"))
            .field("ALIQ_IBS_MUN_SN", &C::ALIQ_IBS_MUN_SN, TAtributo("ALIQ_IBS_MUN_SN"))
            .field("ALIQ_CBS_SN", &C::ALIQ_CBS_SN, TAtributo("ALIQ_CBS_SN"))
            .field("CATIVSN_PADRAO", &C::CATIVSN_PADRAO, TAtributo("CATIVSN_PADRAO"))
            .field("IdPonto", &C::IdPonto, TAtributo("ID_PONTO"))
            .field("DataHoraAtualizacao", &C::DataHoraAtualizacao, TAtributo("DT_HR_ATUALIZACAO"))
            .field("TELEFONE_WHATSAPP", &C::TELEFONE_WHATSAPP, TAtributo("TELEFONE_WHATSAPP"))
            .field("SincronizadoNuvem", &C::SincronizadoNuvem, TAtributo("SINCRONIZADO_NUVEM"))
            .field("MatrizCNPJ", &C::MatrizCNPJ, TAtributo("CNPJ_MATRIZ"));
    return info;
}

// Starts from the default constructor, so the fields that the search does not fill keep their
// initial values.
TClasseEmpresasGrupoEmpresarial::TClasseEmpresasGrupoEmpresarial(int id) : TClasseEmpresasGrupoEmpresarial() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseEmpresasGrupoEmpresarial::GetInstanceDAO() {
    return std::make_shared<TClasseEmpresasGrupoEmpresarialDAO>();
}

// Reads the company of IDd again from the database, with the IBGE code of its city added to its
// own columns. The query comes back open and belongs to the caller; it is null when none could be
// created. The inner join gives no row for a company whose ID_CIDADE matches no city.
std::unique_ptr<Query> TClasseEmpresasGrupoEmpresarial::GetDataSet() {
    std::unique_ptr<Query> query = systemQuery(
        QStringList{"SELECT", "EGE.*,", "cid.COD_IBGE ", "FROM", "TEMPRESAS_GRUPO_EMPRESARIAL EGE",
                    "INNER JOIN TCIDADES CID ON (CID.ID = EGE.ID_CIDADE)", "WHERE", "EGE.id = :PE_ID_EMPRESA"}
            .join("\n"));
    if (!query)
        return nullptr;
    // The parameter has to be set before the query opens, as opening runs the statement with the
    // value that it has then.
    query->setParam("PE_ID_EMPRESA", IDd);
    query->open();
    return query;
}

QStringList TClasseEmpresasGrupoEmpresarial::getEmpCNPJs() {
    return activeCompaniesColumn("CNPJ");
}

QStringList TClasseEmpresasGrupoEmpresarial::getEmpNOMEs() {
    return activeCompaniesColumn("NOME");
}

// The flag changes the shape of the text as well as its content: false gives the bare id of the
// current company, such as "3", and true gives a parenthesised list, such as "(1,2,3)".
QString TClasseEmpresasGrupoEmpresarial::getIdsEmp(bool flag) {
    // Without a session or a current company the id is 0, so the text is "0".
    if (!flag)
        return QString::number(Sistema && Sistema->Empresa() ? Sistema->Empresa()->id : 0);
    QStringList ids;
    // Takes every company, the inactive ones included, unlike getEmpCNPJs and getEmpNOMEs.
    if (std::unique_ptr<Query> query = openSystemQuery("select ID from TEMPRESAS_GRUPO_EMPRESARIAL")) {
        for (query->first(); !query->eof(); query->next())
            ids << query->field("ID").asString();
    }
    return "(" + ids.join(",") + ")";
}

// Written out in pairs because byOrdinal would start at "0".
std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListCRT() {
    // The column counts the regimes from 1.
    return {{"Simples Nacional", "1"}, {"Simples Nacional - excesso de sublimite", "2"},
            {"Lucro Real", "3"},       {"Lucro Presumido", "4"},
            {"Não informado", "5"},    {"MEI", "6"}};
}

// The values come from the positions, so cryOpenSSL is stored as "1" and cryWinCrypt as "3".
std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListCryptLib() {
    return byOrdinal({"cryNone", "cryOpenSSL", "cryCapicom", "cryWinCrypt", "cryCNGCrypt"});
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListGrupoTensao() {
    return testOption();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListHttpLib() {
    return byOrdinal({"httpNone", "httpWinINet", "httpWinHttp", "httpOpenSSL", "httpIndy"});
}

// The numbers run from 0 to 4 and then jump to 9, so the list cannot be built by byOrdinal:
// "Outros" would become "5".
std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListIndicadorTipoAtividade() {
    return {{"Industrial ou equiparado", "0"},
            {"Prestador de serviços", "1"},
            {"Comércio", "2"},
            {"Financeira", "3"},
            {"Imobiliária", "4"},
            {"Outros", "9"}};
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListPerfil() {
    return {{"Perfil A", "A"}, {"Perfil B", "B"}, {"Perfil C", "C"}};
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListRegimeTributacao() {
    return testOption();
}

// The same values that activeCompaniesColumn tests: it takes the companies with 1 and leaves out
// those with 0.
std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSituacao() {
    return {{"Ativa", "1"}, {"Inativa", "0"}};
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSSLLib() {
    return byOrdinal({"libNone", "libOpenSSL", "libCapicom", "libCapicomSoap", "libWinCrypt", "libCustom"});
}

// The order decides what is stored: LT_all is "0" and LT_TLSv1_2 is "5".
std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSSLType() {
    return byOrdinal(
        {"LT_all", "LT_SSLv2", "LT_SSLv3", "LT_TLSv1", "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"});
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSubTipoAtividade() {
    return testOption();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListTipo() {
    return byOrdinal({"Matriz", "Filial"});
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListTipoLigacao() {
    return testOption();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListXmlSign() {
    return byOrdinal({"xsNone", "xsXmlSec", "xsMsXml", "xsMsXmlCapicom", "xsLibXml2"});
}

// Describes a state registration, the element type of the list InscricoesEstaduais that
// TEmpresa::Info() includes. It has no columns, as it is not mapped to a table here.
const ClassInfo& TEmpresaIE::Info() {
    using C = TEmpresaIE;
    static const ClassInfo info = describe<C>("TEmpresaIE").field("uf", &C::uf).field("IE", &C::IE);
    return info;
}

// Each key of the section is the name of a rule and its value a comma-separated list of CNPJs.
// Empty parts, as in "a,,b", are skipped. The file is read at each call, so a change in it reaches
// a company when its rules are built again.
TRegrasCliente TRegrasCliente::FromDeployment() {
    TRegrasCliente regras;
    const IniFile ini(programFile(deployment::kFileName));
    for (const QString& nome : ini.keys(deployment::kSectionRegrasCliente))
        regras.Definir(nome, ini.readString(deployment::kSectionRegrasCliente, nome).split(u',', Qt::SkipEmptyParts));
    return regras;
}

// Replaces the whole list of the rule and adds nothing to an earlier one. The numbers are kept as
// bare digits, the form that Satisfaz compares.
void TRegrasCliente::Definir(const QString& nome, const QStringList& cnpjs) {
    QStringList digitos;
    for (const QString& cnpj : cnpjs) {
        // Accepts any punctuation: "12.345/6" is kept as "123456", and a text without digits, such
        // as "--", is dropped.
        if (QString numero = SomenteNumeros(cnpj); !numero.isEmpty())
            digitos << numero;
    }
    // A rule left without numbers is removed, which also makes an empty list the way to switch a
    // rule off.
    if (digitos.isEmpty())
        rules_.remove(nome);
    else
        rules_.insert(nome, digitos);
}

// The whole number has to match, so a rule for one CNPJ does not reach another that shares its
// first digits. An unknown rule gives an empty list and so false, as does a CNPJ without digits.
bool TRegrasCliente::Satisfaz(const QString& nome, const QString& cnpj) const {
    const QString digitos = SomenteNumeros(cnpj);
    return !digitos.isEmpty() && rules_.value(nome).contains(digitos);
}

TEmpresa::TEmpresa() = default;

// Assigns member by member in the order of declaration; the release order that the destructor sets
// does not apply to what the target held before.
TEmpresa& TEmpresa::operator=(TEmpresa&&) noexcept = default;

// The owned objects go in the documented order: registrations, parameters, user, permissions, city, activity.
TEmpresa::~TEmpresa() {
    // Left to the language, the members would go after this body in the reverse of their
    // declaration. Emptying them here makes the order independent of how the class lists them; a
    // new owned object needs its place in this sequence.
    InscricoesEstaduais.clear();
    Parametros.reset();
    UsuarioLogado.reset();
    // A fresh value is assigned to let go of what the permissions held, since they are a plain
    // member and not a pointer.
    Permissoes = TPermissaoEmpresa();
    Municipio.reset();
    RamoAtividade.reset();
}

const ClassInfo& TEmpresa::Info() {
    using C = TEmpresa;
    // Names the properties without columns, as this class is not mapped to a table here. The
    // logged-in user, the parameters, the permissions and the client rules are not described, so
    // code that goes by this description does not meet them.
    static const ClassInfo info = describe<C>("TEmpresa")
                                      .field("id", &C::id)
                                      .field("Ambiente", &C::Ambiente)
                                      .field("NomeRazao", &C::NomeRazao)
                                      .field("nomeFantasia", &C::nomeFantasia)
                                      .field("CNPJ", &C::CNPJ)
                                      .field("IE", &C::IE)
                                      .field("IM", &C::IM)
                                      .field("cnae", &C::cnae)
                                      .field("indPerfil", &C::indPerfil)
                                      .field("indAtividade", &C::indAtividade)
                                      .field("indSuTipoAtividade", &C::indSuTipoAtividade)
                                      .field("perfilSped", &C::perfilSped)
                                      .field("RNTRC", &C::RNTRC)
                                      .field("TAF", &C::TAF)
                                      .field("NRE", &C::NRE)
                                      .field("crt", &C::crt)
                                      .field("pcAprovICMS", &C::pcAprovICMS)
                                      .field("tipoEmpresa", &C::tipoEmpresa)
                                      .field("Email", &C::Email)
                                      .field("emailContabilidade", &C::emailContabilidade)
                                      .field("emailFaturamento", &C::emailFaturamento)
                                      .field("emailFinanceiro", &C::emailFinanceiro)
                                      .field("site", &C::site)
                                      .field("ENDERECO", &C::ENDERECO)
                                      .field("numero", &C::numero)
                                      .field("CEP", &C::CEP)
                                      .field("BAIRRO", &C::BAIRRO)
                                      .field("COMPLEMENTO", &C::COMPLEMENTO)
                                      .field("Latitude", &C::Latitude)
                                      .field("Longitude", &C::Longitude)
                                      .field("telefone", &C::telefone)
                                      .field("fax", &C::fax)
                                      .field("celular", &C::celular)
                                      .field("certificado", &C::certificado)
                                      .field("caminhoCertificado", &C::caminhoCertificado)
                                      .field("tipoCertificado", &C::tipoCertificado)
                                      .field("dtAvisoCertificado", &C::dtAvisoCertificado)
                                      .field("validadeCertificado", &C::validadeCertificado)
                                      .field("CERT_SSLLIB", &C::CERT_SSLLIB)
                                      .field("CERT_CRYPTLIB", &C::CERT_CRYPTLIB)
                                      .field("CERT_HTTPLIB", &C::CERT_HTTPLIB)
                                      .field("CERT_XMLSIGNLIB", &C::CERT_XMLSIGNLIB)
                                      .field("CERT_SSLTYPE", &C::CERT_SSLTYPE)
                                      .field("COD_VINCULACAO_SAT", &C::COD_VINCULACAO_SAT)
                                      .field("perfilSistema", &C::perfilSistema)
                                      .field("DtHrAtualizacao", &C::DtHrAtualizacao)
                                      .field("DataInicioBlocoX", &C::DataInicioBlocoX)
                                      .field("vlCapitalSocial", &C::vlCapitalSocial)
                                      .field("vlUnitCotas", &C::vlUnitCotas)
                                      .field("idPontoComercial", &C::idPontoComercial)
                                      .object("pontoComercial", &C::pontoComercial)
                                      .field("nrAutorizacaoNfConjugada", &C::nrAutorizacaoNfConjugada)
                                      .field("codTabelaServico", &C::codTabelaServico)
                                      .field("pcISQN", &C::pcISQN)
                                      .field("pcINSS", &C::pcINSS)
                                      .field("pcCsll", &C::pcCsll)
                                      .field("pcIR", &C::pcIR)
                                      .field("regimeTributacaoIss", &C::regimeTributacaoIss)
                                      .field("tipoLigacaoEletrica", &C::tipoLigacaoEletrica)
                                      .field("grupoTensaoEletrica", &C::grupoTensaoEletrica)
                                      .field("pathImgLogo", &C::pathImgLogo)
                                      .field("pathImgLogoMono", &C::pathImgLogoMono)
                                      .field("pathImgPDV", &C::pathImgPDV)
                                      .field("corPDV", &C::corPDV)
                                      .field("OPTANTE_SIMPLES_HIBRIDO", &C::OPTANTE_SIMPLES_HIBRIDO)
                                      .field("TP_REGIME_IBSCBS_PENDENTE", &C::TP_REGIME_IBSCBS_PENDENTE)
                                      .field("CATIVSN_PADRAO", &C::CATIVSN_PADRAO)
                                      .field("ALIQ_IBS_UF_SN", &C::ALIQ_IBS_UF_SN)
                                      .field("ALIQ_IBS_MUN_SN", &C::ALIQ_IBS_MUN_SN)
                                      .field("ALIQ_CBS_SN", &C::ALIQ_CBS_SN)
                                      .object("Municipio", &C::Municipio)
                                      .object("RamoAtividade", &C::RamoAtividade)
                                      .list("InscricoesEstaduais", &C::InscricoesEstaduais)
                                      .getter("StrInfo", &C::StrInfo);
    return info;
}

// A regime outside the four that this test and IsRegimeNormal name makes both false, so neither is
// the negation of the other.
bool TEmpresa::IsSimplesNacional() const {
    return crt == CRT_Simples || crt == CRT_SimplesSubLimite;
}

bool TEmpresa::IsRegimeNormal() const {
    return crt == CRT_LucroReal || crt == CRT_LucroPresumido;
}

// Asks for exactly 1, and IsSimplesPuro for exactly 0. With another value, such as 2, a Simples
// company is neither hybrid nor pure.
bool TEmpresa::IsSimplesHibrido() const {
    return IsSimplesNacional() && OPTANTE_SIMPLES_HIBRIDO == 1;
}

bool TEmpresa::IsSimplesPuro() const {
    return IsSimplesNacional() && OPTANTE_SIMPLES_HIBRIDO == 0;
}

// The three tests exclude one another, so their order does not change the result. What remains is
// "OUTRO": a regime outside the four, or a Simples company whose option is neither 0 nor 1.
QString TEmpresa::GetPerfilReformaTributaria() const {
    if (IsRegimeNormal())
        return "NORMAL";
    if (IsSimplesHibrido())
        return "SIMPLES_HIBRIDO";
    if (IsSimplesPuro())
        return "SIMPLES_PURO";
    return "OUTRO";
}

namespace {

/// The NF-e parameter of these parameters; tlNao while they or their NF-e section are not loaded.
TLogico nfeSwitch(const TParametros* parametros, TLogico TClasseParamNFe::*campo) {
    // Taking the field as a pointer to member lets one null check serve every switch of the
    // section. Both levels are tested, since the parameters can exist before their NF-e section
    // does.
    return parametros && parametros->paramNFe ? (*parametros->paramNFe).*campo : tlNao;
}

}  // namespace

// The pointer is borrowed: the company keeps ownership, so it is valid while that company and its
// parameters live. It is null without a system, a company or loaded parameters.
TParametros* loggedInCompanyParameters() {
    // The conditional yields a shared pointer of its own, and binding it to the reference keeps
    // it, and so the company, alive to the end of the function.
    const std::shared_ptr<TEmpresa>& empresa = Sistema ? Sistema->Empresa() : nullptr;
    return empresa ? empresa->Parametros.get() : nullptr;
}

// Returns the text by value, so it stays valid after the company or its user is gone; it is empty
// when nobody is logged in.
QString loggedInUserLogin() {
    const std::shared_ptr<TEmpresa>& empresa = Sistema ? Sistema->Empresa() : nullptr;
    return empresa && empresa->UsuarioLogado ? empresa->UsuarioLogado->Login : QString();
}

bool TEmpresa::AtivarReformatributaria() const {
    // The switch is the logged-in company's, as the fiscal integration sets it for the whole process.
    if (nfeSwitch(loggedInCompanyParameters(), &TClasseParamNFe::ATIVAR_REFORMA_TRIBUTARIA) == tlSim)
        return true;
    // The answer can change at the turn of the year with no change of data. A normal regime gets
    // false in 2025 and true from 2026, a pure Simples company true from 2027, and a hybrid one
    // true in any year. The remaining companies get true through the switch alone.
    const int ano = now().date().year();
    return (IsRegimeNormal() && ano >= 2026) || IsSimplesHibrido() || (IsSimplesPuro() && ano >= 2027);
}

// Any one of four conditions is enough: the normal regime, the industrial activity, the NF-e
// switch or the client rule. The switch is read from this company's own parameters, whereas
// AtivarReformatributaria reads the logged-in company's. With no parameters loaded it counts as
// off and the client rule decides.
bool TEmpresa::TributarIPI() const {
    if (IsRegimeNormal() || indAtividade == TpAtiv_Industrialouequiparado)
        return true;
    return nfeSwitch(Parametros.get(), &TClasseParamNFe::habilitartagIPI) == tlSim ||
           TemRegraCliente(regra_cliente::IPI_SEM_TAG);
}

// The client rule comes first and overrides the activity: a company that it names gets false
// whatever its subtype.
bool TEmpresa::EhPrestadorServico() const {
    if (TemRegraCliente(regra_cliente::FINANCEIRO_NA_CONSULTA_PESSOA))
        return false;
    // Only the low byte of the subtype is compared: 9 is accepted, and so is 265, which is 256 +
    // 9. The values 3, 4, 5 and 8 fall to the default.
    switch (indSuTipoAtividade & 0xFF) {
        case 0:
        case 1:
        case 2:
        case 6:
        case 7:
        case 9:
        case 10: return true;
        default: return false;
    }
}

// The CNPJ may be formatted, as the comparison is made on its digits. With no rules loaded the
// answer is false.
bool TEmpresa::TemRegraCliente(const QString& Nome) const {
    return RegrasCliente.Satisfaz(Nome, CNPJ);
}

QString TEmpresa::GetCNPJ_Limpo() const {
    return SomenteNumeros(CNPJ);
}

// Takes the first registration of the state and compares the text exactly, so "sp" does not find
// "SP". An empty result means that there is no entry or that the entry has no digits, as with
// "ISENTO".
QString TEmpresa::GetIEUF(const QString& uf) const {
    for (const TEmpresaIE& inscricao : InscricoesEstaduais) {
        if (inscricao.uf == uf)
            return SomenteNumeros(inscricao.IE);
    }
    return {};
}

// Without a city the last two places stay empty but the separators remain, as in "Rua A, 10,
// 01000, Centro,  - ".
QString TEmpresa::GetEndereco() const {
    const QString cidade = Municipio ? Municipio->Nome : QString();
    const QString uf = Municipio ? Municipio->UF : QString();
    // One call with all the texts fills the places in a single pass, so a "%1" inside an address
    // is not taken for a place; chained calls would replace it.
    return QString("%1, %2, %3, %4, %5 - %6").arg(ENDERECO, numero, CEP, BAIRRO, cidade, uf);
}

QString TEmpresa::GetUser_Nome() const {
    return UsuarioLogado ? UsuarioLogado->Login + UsuarioLogado->funcionario()->Nome : QString();
}

QString TEmpresa::ToString() const {
    return "Nome: " + NomeRazao + ", CNPJ: " + CNPJ;
}

// Goes by Info(), so a new field has to be described there to reach the JSON.
QString TEmpresa::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

// Creates a separate company that the caller owns; it does not become the one of the session.
std::unique_ptr<TEmpresa> TEmpresa::FromJsonString(const QString& json) {
    return fromFieldJsonText<TEmpresa>(json);
}

}  // namespace novaprox
