#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"

#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"

namespace novaprox {

namespace {

/// The rows of a statement, open; null without a valid connection.
std::unique_ptr<Query> abrir(const QString& sql) {
    if (!Sistema || !Sistema->DBUtil)
        return nullptr;
    std::unique_ptr<Query> query;
    if (!Sistema->DBUtil->SetQuery(query, true))
        return nullptr;
    query->setSql(sql);
    query->open();
    return query;
}

QStringList colunaEmpresasAtivas(const QString& coluna) {
    QStringList valores;
    std::unique_ptr<Query> query = abrir(
        "SELECT ID, NOME_FANTASIA AS NOME, CNPJ FROM TEMPRESAS_GRUPO_EMPRESARIAL WHERE COALESCE(SITUACAO, 1) = 1");
    if (!query)
        return valores;
    for (query->first(); !query->eof(); query->next())
        valores << query->field(coluna).asString();
    return valores;
}

/// The screen's lists offer a single placeholder until their choices are settled.
std::vector<TOpcaoComboBox> opcaoTeste() {
    return {{"Teste", "0"}};
}

}  // namespace

const ClassInfo& TClasseEmpresasGrupoEmpresarial::Info() {
    using C = TClasseEmpresasGrupoEmpresarial;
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

TClasseEmpresasGrupoEmpresarial::TClasseEmpresasGrupoEmpresarial(int id) : TClasseEmpresasGrupoEmpresarial() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseEmpresasGrupoEmpresarial::GetInstanceDAO() {
    return std::make_shared<TClasseEmpresasGrupoEmpresarialDAO>();
}

std::unique_ptr<Query> TClasseEmpresasGrupoEmpresarial::GetDataSet() {
    if (!Sistema || !Sistema->DBUtil)
        return nullptr;
    std::unique_ptr<Query> query;
    if (!Sistema->DBUtil->SetQuery(query, true))
        return nullptr;
    query->setSql(QStringList{"SELECT", "EGE.*,", "cid.COD_IBGE ", "FROM", "TEMPRESAS_GRUPO_EMPRESARIAL EGE",
                              "INNER JOIN TCIDADES CID ON (CID.ID = EGE.ID_CIDADE)", "WHERE", "EGE.id = :PE_ID_EMPRESA"}
                      .join("\n"));
    query->setParam("PE_ID_EMPRESA", IDd);
    query->open();
    return query;
}

QStringList TClasseEmpresasGrupoEmpresarial::getEmpCNPJs() {
    return colunaEmpresasAtivas("CNPJ");
}

QStringList TClasseEmpresasGrupoEmpresarial::getEmpNOMEs() {
    return colunaEmpresasAtivas("NOME");
}

QString TClasseEmpresasGrupoEmpresarial::getIdsEmp(bool flag) {
    if (!flag)
        return QString::number(Sistema ? Sistema->_CodigoEmpresaLogada : 0);
    QStringList ids;
    if (std::unique_ptr<Query> query = abrir("select ID from TEMPRESAS_GRUPO_EMPRESARIAL")) {
        for (query->first(); !query->eof(); query->next())
            ids << query->field("ID").asString();
    }
    return "(" + ids.join(",") + ")";
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListCRT() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListCryptLib() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListGrupoTensao() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListHttpLib() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListIndicadorTipoAtividade() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListPerfil() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListRegimeTributacao() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSituacao() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSSLLib() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSSLType() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListSubTipoAtividade() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListTipo() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListTipoLigacao() {
    return opcaoTeste();
}

std::vector<TOpcaoComboBox> TClasseEmpresasGrupoEmpresarial::GetListXmlSign() {
    return opcaoTeste();
}

}  // namespace novaprox
