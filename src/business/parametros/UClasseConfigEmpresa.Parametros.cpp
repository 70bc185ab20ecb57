/*
 * Loads a company's parameters from the database into a fresh TParametros and then moves them into
 * the one in use. Plain sections are described by column tables that ParameterRead::section
 * applies to the company's row; the other members are objects built from the company id.
 * readCompanyParameters does all the work that can fail and leaves the current aggregate
 * untouched, and adoptParameters follows with steps that cannot fail. CarregaParametrosEmpresa
 * runs the two in that order, so a failed load leaves the old parameters whole. A new section has
 * to be added both to the read and to the list in adoptParameters.
 */
#include "business/parametros/UClasseConfigEmpresa.Parametros.h"

#include <QScopeGuard>

#include <functional>
#include <type_traits>
#include <vector>

#include "business/parametros/UClasseConfigEmpresa.h"
#include "business/parametros/UClasseParametros.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

/// A column of a section's table and how its value lands in the section's field.
template <typename S>
struct SectionColumn {
    // Only the pointer is kept, so the name must live as long as the static table; string literals
    // do. It is read as Latin-1 when the field is looked up, so it should stay plain ASCII.
    const char* nome;
    // Writes one value into one field of the section it is given. An entry that needs more than a
    // plain copy supplies its own function, as BLOQ_ESC_MSG does.
    std::function<void(S&, const QVariant&)> copia;
};

/// The column copied as it is into the field; Null gives the field's empty value.
template <typename S, typename M>
SectionColumn<S> de(const char* nome, M S::*campo) {
    // The conversion follows from the type M of the field, so changing that type in the section
    // changes how the column is read with no edit here. The function holds only the pointer to the
    // member, never a section, and can therefore serve every load.
    return {nome, [campo](S& secao, const QVariant& valor) { secao.*campo = reflection::fromVariant<M>(valor); }};
}

// Built on the first call and then shared by later loads, as are the tables below. A field with no
// entry is not reset: section() starts from a copy of the current section, so such a field keeps
// its old value unless the caller sets it, as readGeneralSection does for the masks and two more
// fields.
const std::vector<SectionColumn<TParamGeral>>& generalColumns() {
    using S = TParamGeral;
    // One column may feed two fields, as NOME_INTEGRADOR does, by having an entry for each.
    // TIPO_CALCULO_LUCRATIVIDADE and TIPO_CALC_LUCRATIVIDADE are two separate columns with a field
    // each, so neither entry is a duplicate of the other.
    static const std::vector<SectionColumn<S>> colunas{
        de("HAB_REGISTRO_ESTATISTICO_ACESSO", &S::habRegistroEstatisticoAcesso),
        de("MODO_COMPOSICAO_ITEM_VENDA", &S::modoComposicaoItemVenda),
        de("UTILIZA_PRECO_POR_GRADE", &S::utilizaPrecoPorGrade),
        de("BLOQ_ESTOQUE_ZERO", &S::bloqEstoqueZero),
        de("BLOQ_ESTOQUE_ZERO_PROD_PROPRIA", &S::bloqEstoqueZeroProdPropria),
        de("HAB_PESQUISA_GTIN", &S::habPesquisaGTIN),
        de("HAB_ALTERAR_PRECO_VENDA", &S::habAlterarPrecoVenda),
        de("EXIBIR_ITENS_FORA_TABPRECO", &S::exibirItensForaTabPreco),
        de("HAB_BUSCA_PROD_SEM_REF", &S::habBuscaProdSemRef),
        de("HAB_BUSCA_TABPRECO_DISP_PROD", &S::habBuscaTabPrecoDispPorProd),
        de("VLR_FRETE_PAGO", &S::vlrFretePago),
        de("TIPO_FRETE", &S::tipoFrete),
        de("TIPO_ENTREGA", &S::tipoEntrega),
        de("SUFIXO_CFOP_SUBST", &S::sufixoCFOPSubst),
        de("UNI_MED_PADRAO", &S::unidMedPadrao),
        de("CST_PADRAO", &S::cstPadrao),
        de("ADD_ALL_PROD_EMPRESA", &S::addAllProdEMpresa),
        de("HAB_CAD_RAPID_PRODUTO", &S::habCadRapidProduto),
        de("HAB_CAD_RAPID_ENTIDADE", &S::habCadRapidEntidade),
        de("EXIBIR_CLIENTE_PADRAO_FAT", &S::exibirClientePadraoFaturamento),
        de("ID_LOCAL_ESTOQUE", &S::idLocalEstoque),
        de("ID_CLI_CONS_FINAL", &S::idConsFinal),
        de("ID_TAB_PRECO_QUIOSQUE", &S::idTabPrecoQuiosque),
        de("ID_PROD_APONT_HORAS", &S::idProdApontHoras),
        de("DECIMAIS_QTDADE", &S::decimaisQtdade),
        de("DECIMAIS_VALOR", &S::decimaisValor),
        // Only the value 1 blocks Esc; any other number does not.
        {"BLOQ_ESC_MSG", [](S& secao, const QVariant& valor) { secao.bloqEscMsg = variantToInt(valor) == 1; }},
        de("CONTROLA_RESERVA_ESTOQUE", &S::controlaReservaEstoque),
        de("ATUALIZA_CUSTO_PRO_SPRODUCAO", &S::atualizaCustoProdSobProducao),
        de("EXIBE_INFO_CLI_POS_INDICAR", &S::exibeInfoCliPosIndicar),
        de("ABRE_TAB_PRECO_PRODUTOS", &S::abreTabPrecoProdutos),
        de("TIPO_CONS_CLIENTE", &S::tipoConsCliente),
        de("TIPO_CONS_PRODUTO", &S::tipoConsProduto),
        de("TIPO_CONS_ENG", &S::tipoConsEngProduto),
        de("MODO_ACESSO_CONSULTA", &S::modoAcessoConsulta),
        de("MODO_ACESSO_CONSULTA_PRODUTOS", &S::modoAcessoConsultaProdutos),
        de("NR_REGISTROS_CONSULTA", &S::numeroRegistrosConsulta),
        de("FABRICA_PRODUTOS", &S::fabricaProdutos),
        de("OB_GER_INV_ESTOQUE", &S::obGerInvEstoque),
        de("TIPO_CUSTO_INVENT", &S::tipoCustoInventario),
        de("DESCONSID_REG_APOS_INVENT", &S::desconsidMov),
        de("HAB_SUGEST_PESQUISA", &S::habSugestCampoPesquisa),
        de("UTILIZA_ENT_INDICADORA_VENDA", &S::utilizaEntIndVenda),
        de("NOME_INTEGRADOR", &S::NomeArquivoIntegrador),
        de("NOME_INTEGRADOR", &S::nomeIntegrador),
        de("TIPO_CALC_PRECO", &S::tipoCalcPreco),
        de("TIPO_CALCULO_LUCRATIVIDADE", &S::tipoCalcLucratividade),
        de("TIPO_CTRL_DOC_UNICO_ENTIDADE", &S::tipoCtrlDocEntidade),
        de("TIPO_CONTROLE_CREDITO", &S::tipoControleCredito),
        de("DEDUZIR_IMPOSTOS_COMISSAO", &S::deduzirImpostosComissao),
        de("DEDUZIR_DEVOLUCOES_RELATORIOS", &S::deduzirDevolucoesRelatorios),
        de("CONCAT_NOME_SEC_CONSULTA", &S::concatNomeSecConsulta),
        de("ATUALIZA_CUSTO_MEDIO_MOV", &S::atualizaCustoMedioMovimento),
        de("SEMPRE_SOMAR_FRETE", &S::SempreSomarFrete),
        de("IMP_ETIQUETAS_APOS_LANC_ESTOQUE", &S::ImprimirEtqAposLancEstoque),
        de("LANC_MEDIDAS_EM_MM", &S::LANC_MEDIDAS_EM_MM),
        de("DATA_ENTREGA_OBRIGATORIO", &S::DATA_ENTREGA_OBRIGATORIO),
        de("SUBTRAIR_RESERVA_SALDO_EST", &S::DeduzirReservaSaldoEst),
        de("COMPACTAR_IMG_AUTO", &S::CompactarImgAuto),
        de("PERMITE_ALTERNAR_TAB_PRECO_PDV", &S::PERMITE_ALTERNAR_TAB_PRECO_PDV),
        de("AUDITORIA_HABILITADA", &S::AUDITORIA_HABILITADA),
        de("USAR_ARREDONDAMENTO_VIDROS", &S::ARREDONDA_VIDROS),
        de("BLOQUEIA_VENDEDOR", &S::Bloqueia_vendedor),
        de("MOSTRAR_ESTOQUE_EMPRESAS", &S::MOSTRA_ESTOQUE_EMPRESAS),
        de("TIPO_CALC_LUCRATIVIDADE", &S::TipoCalcLucrativadadeABC),
    };
    return colunas;
}

// Several column names here, such as ID_CONTA and ID_TAB_PRECO, return in other tables. Each
// section reads them from its own table, so a value set for one does not reach another.
const std::vector<SectionColumn<TParamOS>>& osColumns() {
    using S = TParamOS;
    static const std::vector<SectionColumn<S>> colunas{
        de("ID_CONTA", &S::idConta),
        de("ID_HISTORICO", &S::idHistorico),
        de("ID_TIPO_PAGTO", &S::idTipoPagto),
        de("ID_COND_PAGTO", &S::idCondPagto),
        de("ID_TAB_PRECO", &S::idTabPreco),
        de("ID_TIPO_SERVICO", &S::idTipoServico),
        de("TIPO_IMPRESSAO", &S::tipoImpressao),
        de("TAMANHO_IMPRESSAO", &S::tamanhoImpressao),
        de("OBS_FIXA", &S::obsFixa),
        de("HAB_FATURAMENTO", &S::permiteFaturamento),
    };
    return colunas;
}

// utilizaImpDepto has no entry because it does not come from the table: readCompanyParameters sets
// it after the columns are copied.
const std::vector<SectionColumn<TParamCC>>& ccColumns() {
    using S = TParamCC;
    static const std::vector<SectionColumn<S>> colunas{
        de("ID_HISTORICO", &S::idHistorico),
        de("ID_CONTA", &S::idConta),
        de("ID_TIPO_PAGTO", &S::idTipoPagto),
        de("ID_COND_PAGTO", &S::idCondPagto),
        de("ID_TAB_PRECO", &S::idTabPreco),
        de("ID_TIPO_SERVICO", &S::idTipoServico),
        de("TIPO_IMPRESSAO", &S::tipoImpressao),
        de("TAMANHO_IMPRESSAO", &S::tamanhoImpressao),
        de("UTILIZA_PRISMA", &S::utilizaPrisma),
        de("OBS_FIXA", &S::obsFixa),
        de("PERIODO_EXIBICAO", &S::periodoExibicao),
        de("IMPRIME_CANHOTO_CONJUNTO", &S::impCanhotoConjunto),
        de("IMPRIME_DEC_RECEBIMENTO", &S::ImprimeDecRecebimento),
        de("IMPRIME_CHECKLIST", &S::impChecklist),
        de("MODO_DISK_ENTREGA", &S::modoDiskEntrega),
        de("NR_VIAS_IMPRESSAO", &S::viasImpressao),
        de("UTILIZA_RESERVA", &S::utilizaCtrlReserva),
        de("IDENTIF_FUNC_ABRTCONTA", &S::identFuncAberturaConta),
        de("BLOQ_ESTOQUE_ZERO", &S::bloqEstoqueZero),
        de("TAXA_SERVICO", &S::taxaServico),
        de("TIPO_LAYOUT_IMP", &S::layoutImpressao),
        de("AGRUPAR_ITENS_VENDA", &S::agruparItensVenda),
        de("QTDADE_LINHAS_IMPRESSAO", &S::quantidadeLinhasEmBranco),
        de("BLOQ_ESTOQUE_ZERO_PROD_PROPRIA", &S::BLOQ_ESTOQUE_ZERO_PROD_PROPRIA),
        de("REQUER_DADOS_CLIENTE_DELIVERY", &S::REQUER_DADOS_CLIENTE_DELIVERY),
        de("IMPRIMIR_CC", &S::ImprimirCC),
        de("CMD_COMP_TODAS_EMPRESAS", &S::comandasCompartilhadas),
        de("COD_PROD_LIVRE", &S::CodProdLivre),
        de("COD_PROD_KG", &S::CodProdKG),
        de("DESCONTAR_EST_FATURAMENTO_GRM", &S::DESCONTAR_EST_FATURAMENTO_GRM),
    };
    return colunas;
}

// The two DECIMAIS columns also decide the section's display masks, which computeMasks derives
// after the copy. Some fields are named differently from their column, as VERSAO_SCHEMAS and
// VERSAO_CTE, so look for an entry by the column.
const std::vector<SectionColumn<TParamCTe>>& cteColumns() {
    using S = TParamCTe;
    static const std::vector<SectionColumn<S>> colunas{
        de("ID_CONTA", &S::idConta),
        de("ID_HISTORICO", &S::idHistorico),
        de("ID_TIPO_PAGTO", &S::idTipoPagto),
        de("ID_COND_PAGTO", &S::idCondPagto),
        de("ID_TAB_PRECO", &S::idTabPreco),
        de("DECIMAIS_QTDADE", &S::decimaisQtdade),
        de("DECIMAIS_VALOR", &S::decimaisValor),
        de("TIPO_IMPRESS", &S::tipoImpress),
        de("TAMANHO_IMPRESSAO", &S::tamanhoImpressao),
        de("MARGEM_SUP", &S::margemSup),
        de("TIPO_CALCULO", &S::tipoCalculo),
        de("TIPO_CT", &S::tipoCT),
        de("SERIE", &S::serie),
        de("TIPO_AMBIENTE", &S::tipoAmbiente),
        de("TIPO_EMISSAO", &S::tipoEmissao),
        de("TOMADOR_SERVICO", &S::tomadorServico),
        de("PROD_PREDOMINANTE", &S::prodPredominante),
        de("TIPO_COBRANCA", &S::tipoCobranca),
        de("PC_ICMS", &S::pcICMS),
        de("SOMA_PEDAGIO_BASE_ICMS", &S::somaPedagioBaseICMS),
        de("APOS_ENVIO", &S::aposEnvioCT),
        de("PERIODO_EXIBICAO", &S::periodoExibicao),
        de("CST", &S::cstPadrao),
        de("PC_TRIB_IBPT", &S::pcTribIBPT),
        de("PATH_XML_NFE", &S::pathXmlNFe),
        de("CFOP_INTRESTADUAL", &S::cfopInterestadual),
        de("CFOP_ESTADUAL", &S::cfopEstadual),
        de("RESP_SEGURO", &S::respSeguro),
        de("NOME_SEGURADORA", &S::nomeSeguradora),
        de("CNPJ_SEGURADORA", &S::cnpjSeguradora),
        de("NR_APOLICE_SEGURADORA", &S::nrApoliceSeguradora),
        de("TIPO_SERVICO", &S::tipoServico),
        de("PC_CALC_FRETE", &S::pcCalcFrete),
        de("LOTACAO", &S::lotacao),
        de("OUTRAS_CARACTERISTICAS", &S::outrasCaracteristicas),
        de("ID_PRODUTO", &S::ID_PRODUTO),
        de("ID_TIPO_OPERACAO", &S::ID_TIPO_OPERACAO),
        de("PATH_CTE_ENTRADA", &S::PATH_CTE_ENTRADA),
        de("VERSAO_SCHEMAS", &S::VERSAO_CTE),
        de("AMBIENTE_CIOT", &S::AMBIENTE_CIOT),
        de("TOKEN_CIOT", &S::TOKEN_CIOT),
        de("CIOT_AUTO", &S::CIOT_AUTO),
        de("ATIVAR_REFORMA_TRIBUTARIA", &S::ATIVAR_REFORMA_TRIBUTARIA),
        de("CCLASSTRIB_CBS_IBS", &S::CCLASSTRIB_CBS_IBS),
    };
    return colunas;
}

// This section has no columns for decimals, and its read is therefore not followed by
// computeMasks.
const std::vector<SectionColumn<TParamMDFe>>& mdfeColumns() {
    using S = TParamMDFe;
    static const std::vector<SectionColumn<S>> colunas{
        de("SERIE", &S::serie),
        de("TIPO_AMBIENTE", &S::tipoAmbiente),
        de("TIPO_EMISSAO", &S::tipoEmissao),
        de("TIPO_IMPRESS", &S::tipoImpress),
        de("TIPO_EMITENTE", &S::tipoEmitente),
        de("TIPO_UNID_TRANSP", &S::tipoUnidTransp),
        de("ID_UNID_TRANSP", &S::idUnidTransp),
        de("TIPO_UNID_CARGA", &S::tipoUnidCarga),
        de("ID_UNID_CARGA", &S::idUnidCarga),
        de("TIPO_DOC", &S::tipoDoc),
    };
    return colunas;
}

// The login, password and secret phrase are overwritten like the rest, with Null giving an empty
// value, so those of one company do not remain when another is loaded over it.
const std::vector<SectionColumn<TParamNFSe>>& nfseColumns() {
    using S = TParamNFSe;
    static const std::vector<SectionColumn<S>> colunas{
        de("TIPO_AMBIENTE", &S::tipoAmbiente),
        de("TIPO_EMISSAO", &S::tipoEmissao),
        de("ID_CONTA", &S::idConta),
        de("ID_HISTORICO", &S::idHistorico),
        de("ID_TIPO_PAGTO", &S::idTipoPagto),
        de("ID_COND_PAGTO", &S::idCondPagto),
        de("ID_TAB_PRECO", &S::idTabPreco),
        de("ID_VENDEDOR_PADRAO", &S::idVendedorPadrao),
        de("DECIMAIS_QTDADE", &S::decimaisQtdade),
        de("DECIMAIS_VALOR", &S::decimaisValor),
        de("PROVEDOR_ACESSO", &S::provedor_acesso),
        de("FRASE_SECRETA", &S::frase_secreta),
        de("LOGIN", &S::login),
        de("SENHA", &S::senha),
        de("URL", &S::url),
        de("SERIE", &S::serie),
        de("CNPJ_PREFEITURA", &S::cnpjPrefeitura),
        de("ID_TIPO_OPERACAO", &S::idTipoOperacao),
        de("ENVIO_SILENCIOSO", &S::envioSilencioso),
        de("ABRIR_DOC_APOS_ENVIO", &S::abrirDocAposEnvio),
        de("APOS_ENVIO_DOC", &S::aposEnvioDoc),
        de("ANEXAR_CC_EMAIL", &S::anexarCCEmail),
        de("ATIVAR_REFORMA_NFS", &S::ativarReformaTributariaNFs),
        de("ENVIAR_TAG_IM", &S::EnviarTagIMNfse),
    };
    return colunas;
}

// The BLOCOX columns lose their prefix in some fields: BLOCOX_TOKEN goes to token and
// BLOCOX_NR_CREDENCIAMENTO to nrCredenciamento. As elsewhere, the masks are worked out from the
// decimals after the copy.
const std::vector<SectionColumn<TParamCF>>& cfColumns() {
    using S = TParamCF;
    static const std::vector<SectionColumn<S>> colunas{
        de("ID_CONTA", &S::idConta),
        de("ID_HIST_AVISTA", &S::idHistAVista),
        de("ID_HIST_APRAZO", &S::idHistAPrazo),
        de("ID_TIPO_PAGTO", &S::idTipoPagto),
        de("ID_COND_PAGTO", &S::idCondPagto),
        de("ID_TAB_PRECO", &S::idTabPreco),
        de("ID_HISTORICO_RECLASS_ESTOQUE", &S::idHistoricoReclassEstoque),
        de("ID_TIPO_OP_DEVOLUCAO", &S::idTipoOPDevolucao),
        de("ID_TIPO_OP_FATURAMENTO", &S::idTipoOPFaturamento),
        de("ID_CFOP_INSUMO", &S::idCFOPInsumo),
        de("ID_TIPO_OP_INSUMO", &S::idTipoOPInsumo),
        de("ID_CFOP_RESULTANTE", &S::idCFOPResultante),
        de("ID_TIPO_OP_RESULTANTE", &S::idTipoOPResultante),
        de("ID_ENT_EMITENTE", &S::idEntEmitente),
        de("ID_LOCAL_ESTOQUE", &S::idLocalEstoque),
        de("DECIMAIS_QTDADE", &S::decimaisQtdade),
        de("DECIMAIS_VALOR", &S::decimaisValor),
        de("EMITE_PED", &S::emitePED),
        de("EMITE_NFE", &S::emiteNFe),
        de("RECOMPOE_GT", &S::recompoeGT),
        de("RECOMPOE_SERIAL", &S::recompoeSerial),
        de("HAB_TROCO_CARTAO", &S::habTrocoCartao),
        de("HAB_SAQUE", &S::habSaque),
        de("HAB_DESCONTO_TEF", &S::habDescontoTEF),
        de("HAB_REAJUSTE_VALOR_TEF", &S::habAjusteValorTEF),
        de("HAB_CONSULTA_PRECO", &S::habConsultaPreco),
        de("HAB_REC_NAOFISCAL", &S::habRecNaoFiscal),
        de("DECRETO_NR_1248", &S::decretoNr1248),
        de("REQUISITO_VIII_A", &S::requisitoVIII_A),
        de("APP_ESPECIAL", &S::appEspecial),
        de("IMP_DAV", &S::impDAV),
        de("VIAS_DECLAR_DIVIDA", &S::viasDeclarDivida),
        de("VIAS_DECLAR_PAGTO", &S::viasDeclarPagto),
        de("MD5_ANEXO_X", &S::md5AnexoX),
        de("PERIODO_EXIBICAO", &S::periodoExibicao),
        de("REQUISITO_XXVIII", &S::requisitoXXVIII),
        de("BLOCOX_AMBIENTE", &S::tipoAmbienteBlocoX),
        de("TIPO_GER_BLOCO_X", &S::tipoGerBlocoX),
        de("BLOCOX_UF", &S::ufBlocoX),
        de("BLOCOX_NR_CREDENCIAMENTO", &S::nrCredenciamento),
        de("BLOCOX_TOKEN", &S::token),
        de("FAT_APENAS_MERCADORIA", &S::fatApenasMercadoria),
        de("HAB_PESQ_CUSTOMIZADA_VENDA", &S::habPesquisaCatProdEmVendaAberta),
        de("POSSUI_TEF_INTEGRADO", &S::possuiTefIntegrado),
        de("HAB_MULTIPLOS_CARTOES_TEF", &S::habMultiplosCartoesTef),
        de("NUMERO_MAXIMO_CARTOES_TEF", &S::numeroMaximoCartoesTef),
        de("NUM_VIAS_TEF", &S::numViasTef),
        de("SUPORTA_NSU_ESTENDIDO_TEF", &S::suportaNsuEstendidoTef),
        de("POSSUI_CONVCARD_INTEGRADO", &S::possuiConvCardIntegrado),
        de("SYNC_AUTO_APOS_FECHAMENTO_CF", &S::autoSyncPDV),
    };
    return colunas;
}

// DECIMAIS_DIM gives a single mask, maskDim. The caller computes it directly, since computeMasks
// expects the quantity and value decimals that this section does not read.
const std::vector<SectionColumn<TParamProjeto>>& projectColumns() {
    using S = TParamProjeto;
    static const std::vector<SectionColumn<S>> colunas{
        de("ID_PROD_PROJETO_FTNF", &S::idProdProjetoPadrao),
        de("ATUALIZA_ESTQ_FINALIZAR_PROJETO", &S::atualizaEstoqueAoFinalizarProjeto),
        de("CTRL_PROJ_ENT_PROD_FAB_PROPRIA", &S::ctrlProjEntProdFabPropria),
        de("TIPO_PROJETO", &S::tipoProjeto),
        de("DECIMAIS_DIM", &S::decimaisDim),
        de("UNID_MED_SKT", &S::unidadeMedSKTPadrao),
    };
    return colunas;
}

// The entries are independent of one another, so their order has no effect on the result; a new
// column can go anywhere in the list.
const std::vector<SectionColumn<TParamOC>>& ocColumns() {
    using S = TParamOC;
    static const std::vector<SectionColumn<S>> colunas{
        de("ID_TIPO_PAGTO", &S::idTipoPagto),
        de("ID_COND_PAGTO", &S::idCondPagto),
        de("TIPO_IMPRESSAO", &S::tipoImpressao),
        de("TAMANHO_IMPRESSAO", &S::tamanhoImpressao),
    };
    return colunas;
}

// The account data are replaced on each load. A company without a row ends up with empty values
// here and not with the previous company's account.
const std::vector<SectionColumn<TParamEnvSMS>>& smsColumns() {
    using S = TParamEnvSMS;
    static const std::vector<SectionColumn<S>> colunas{
        de("USUARIO", &S::usuario),
        de("SENHA", &S::senha),
        de("CHAVE", &S::chave),
        de("GERENCIADOR", &S::gerenciador),
    };
    return colunas;
}

// The row of this table is found by the column ID, which the caller has to pass, as section()
// otherwise looks for ID_EMPRESA.
const std::vector<SectionColumn<TParamImpostoNF>>& nfTaxColumns() {
    using S = TParamImpostoNF;
    static const std::vector<SectionColumn<S>> colunas{
        de("FONTE", &S::fonte),          de("CHAVE", &S::chave),    de("VERSAO", &S::versao),
        de("VIG_INICIO", &S::vigInicio), de("VIG_FIM", &S::vigFim),
    };
    return colunas;
}

// The type of each field settles its conversion, so flags, codes and numbers are all listed in the
// same way.
const std::vector<SectionColumn<TParamSPED>>& spedColumns() {
    using S = TParamSPED;
    static const std::vector<SectionColumn<S>> colunas{
        de("PERIODICIDADE_INVENTARIO", &S::PeriodicidadeInventario),
        de("CST_ICMS_PROD_SEM_CREDITO", &S::CstIcmsProdSemCred),
        de("CST_ICMS_PROD_TRIB_SIMPLES", &S::CstIcmsProdTribSimpl),
        de("SELECIONAR_ORIGEM_ITEM_COMPRA", &S::SelecionarOrigemItemCompra),
        de("EMPRESA_SEM_CREDITO_ICMS", &S::EmpSemCreditoIcms),
        de("EMPRESA_SEM_CREDITO_IPI", &S::EmpSemCreditoIPI),
        de("USAR_DATA_EMISSAO_C100ENTRADA", &S::C100EntradaPorDataEmissao),
    };
    return colunas;
}

// CCLASSTRIB_CBS_IBS exists in the CT-e section as well. The two are separate settings in separate
// tables, and changing one leaves the other alone.
const std::vector<SectionColumn<TParamProdutos>>& productColumns() {
    using S = TParamProdutos;
    static const std::vector<SectionColumn<S>> colunas{
        de("HABCONSQUEBRAAGRUPAMENTO", &S::habConsQuebraAgrupamento),
        de("HABCADINFTENSAOELETRICA", &S::habCadInfTensaoEletrica),
        de("HABCADINFFARMA", &S::habCadInfFarma),
        de("HABCADINFDIMEN", &S::habCadInfDimen),
        de("HABCADINFBALANCA", &S::habCadInfBal),
        de("HABCADINFPCP", &S::habCadInfPCP),
        de("ADICIONAR_TABELAS_PRECO", &S::adicionaTabPreco),
        de("FAIXA_COD_INI_REVENDA", &S::faixaCodigoIniRevenda),
        de("FAIXA_COD_FIM_REVENDA", &S::faixaCodigoFimRevenda),
        de("CONTROLE_LOTE_AUTOMATICO", &S::CONTROLE_LOTE_AUTOMATICO),
        de("CUSTO_COMERCIAL_ZERADO", &S::CUSTO_COMERCIAL_ZERADO),
        de("REPLICAR_DADOS_FISCAIS", &S::REPLICAR_DADOS_FISCAIS),
        de("PERMITIR_USAR_ACABAMENTO", &S::PERMITIR_USAR_ACABAMENTO),
        de("CCLASSTRIB_CBS_IBS", &S::CCLASSTRIB_CBS_IBS),
        de("CCLASSTRIB_IS", &S::CCLASSTRIB_IS),
    };
    return colunas;
}

// TIPO_AMBIENTE and TIPO_EMISSAO are set here independently of the sections for the other
// documents.
const std::vector<SectionColumn<TParamGNRE>>& gnreColumns() {
    using S = TParamGNRE;
    static const std::vector<SectionColumn<S>> colunas{
        de("TIPO_AMBIENTE", &S::tipoAmbiente),
        de("TIPO_EMISSAO", &S::tipoEmissao),
        de("COD_RECEITA", &S::codReceita),
    };
    return colunas;
}

// User, password and code are read from the same row, so they always change together from one
// company to another.
const std::vector<SectionColumn<TParamANe>>& aneColumns() {
    using S = TParamANe;
    static const std::vector<SectionColumn<S>> colunas{
        de("USUARIO", &S::usuario),          de("SENHA", &S::senha),
        de("COD_ATM", &S::codATM),           de("TIPO_AMBIENTE", &S::tipoAmbiente),
        de("TIPO_EMISSAO", &S::tipoEmissao),
    };
    return colunas;
}

// Like the tax table, this one is keyed by ID. With the default key the query would ask for a
// column ID_EMPRESA instead.
const std::vector<SectionColumn<TParamAgenda>>& agendaColumns() {
    using S = TParamAgenda;
    static const std::vector<SectionColumn<S>> colunas{
        de("HAB_SYNC_EXT", &S::habSyncExt),
    };
    return colunas;
}

// Column and field names differ only in letter case for most entries, but SPEDIDOS, SPEDIDOS_PVEND
// and SPED are three distinct columns that are easily confused.
const std::vector<SectionColumn<TParamSendRelEmail>>& reportEmailColumns() {
    using S = TParamSendRelEmail;
    static const std::vector<SectionColumn<S>> colunas{
        de("EMAIL_REF", &S::email_ref),
        de("SPEDIDOS", &S::spedidos),
        de("SPEDIDOS_PVEND", &S::spedidos_pvend),
        de("SPED", &S::sped),
        de("SCF", &S::scf),
        de("SNF", &S::snf),
        de("SNFS", &S::snfs),
        de("SCP", &S::scp),
        de("SCR", &S::scr),
        de("SESTOQUE", &S::sestoque),
        de("SOV", &S::sov),
        de("SFC", &S::sfc),
        de("SORDEM_SERVICO", &S::sOrdemServico),
        de("SPCP", &S::sPCP),
    };
    return colunas;
}
/// The company's row of the table, found by the key column; the query is empty when there is none.
std::unique_ptr<Query> companyRow(const char* tabela, const char* chave, int idEmpresa) {
    // No query means no connection. Raising here keeps that case apart from a company without a
    // row, which is valid and gives the construction or empty values.
    std::unique_ptr<Query> query = systemQuery({});
    if (!query)
        throw Exception("Não há conexão com o banco de dados.");
    // SQL cannot take a table or column name as a parameter, so both are put into the text; they
    // come from literals in this file. The company id is a value and is bound.
    query->setSql(QString("SELECT * FROM %1 WHERE %2 = :PE_EMPRESA").arg(tabela, chave));
    query->setParam("PE_EMPRESA", idEmpresa);
    query->open();
    // Moves to the row, if there is one. The result is not tested, because section() reads the
    // fields of an empty query as well.
    query->first();
    return query;
}

/// The company's parameters being read aside from the aggregate that they are to refresh.
class ParameterRead {
public:
    // The origin is kept by reference and the current aggregate by pointer, so both must outlive
    // this object. A null atuais is allowed and means a first load.
    ParameterRead(const TParametros* atuais, const TOrigemParametros& origem)
        : atuais_(atuais), origem_(origem), lidos_(std::make_shared<TParametros>()) {}

    int idEmpresa() const { return origem_.idEmpresa; }
    const TOrigemParametros& origem() const { return origem_; }
    TParametros& lidos() { return *lidos_; }
    // Hands over the result and leaves lidos_ null, so it must be the last call: lidos() and
    // section() would then dereference null.
    std::shared_ptr<TParametros> take() { return std::move(lidos_); }

    /// The section as the company's row leaves the current one, or a new one with its construction defaults. Every
    /// column is copied, also from an empty query, so that a company without a row never keeps another company's
    /// values.
    template <typename S>
    S& section(std::unique_ptr<S> TParametros::*membro, const char* tabela,
               const std::vector<SectionColumn<S>>& colunas, const char* chave = "ID_EMPRESA") {
        // Each section costs one query for one row. A failure here or during the copy raises
        // before the section is stored.
        const std::unique_ptr<Query> query = companyRow(tabela, chave, origem_.idEmpresa);
        // Null on a first load, or when the current aggregate does not have this section yet.
        const S* atual = atuais_ ? (atuais_->*membro).get() : nullptr;
        // Works on a copy, so the section in use is not changed while columns are read. Fields
        // without a column start from the current value, or from the section's defaults if there
        // is none.
        auto secao = std::make_unique<S>(atual ? *atual : S());
        for (const SectionColumn<S>& coluna : colunas)
            coluna.copia(*secao, query->field(QString::fromLatin1(coluna.nome)).value());
        // get() is needed because shared_ptr has no operator for pointers to members. The
        // reference returned is to the stored section, so callers can set further fields through
        // it while the aggregate lives.
        return *(lidos_.get()->*membro = std::move(secao));
    }

    /// Whether the aggregate already holds the integration object of this company.
    bool keepsIntegration() const {
        // The company must match as well: with company 3 loaded, another load of 3 keeps the
        // object, while a load of 5 builds a new one. With no current aggregate the first test
        // stops before anything is dereferenced.
        return atuais_ && atuais_->paramIntegracao && atuais_->idEmpresa == origem_.idEmpresa;
    }

private:
    // Not owned and only read from; null when there is nothing to start from.
    const TParametros* atuais_;
    const TOrigemParametros& origem_;
    std::shared_ptr<TParametros> lidos_;
};

/// The display masks of the section's numbers of decimals.
template <typename S>
void computeMasks(S& secao) {
    // Must run after the columns are copied, as it uses the decimals just read. Called earlier, it
    // would give masks for the previous company's decimals.
    secao.maskQtdade = GetMascaraDecimais(secao.decimaisQtdade);
    secao.maskValor = GetMascaraDecimais(secao.decimaisValor);
}

void readGeneralSection(ParameterRead& leitura) {
    // A reference to the section already stored in the new aggregate, so the assignments below
    // complete it in place.
    TParamGeral& geral = leitura.section(&TParametros::paramGeral, "TPARAM_GERAL", generalColumns());
    computeMasks(geral);
    // This field and the next have no column. They must be set on every load, or the copy of the
    // current section would carry their old values along.
    geral.habConsRefProduto = TClasseConfigEmpresa::ExisteProdReferencia();
    geral.habValidacaoTagProduto = leitura.origem().validacaoTagProduto ? tlSim : tlNao;
}

/// The user's own e-mail settings take the company's place when they can send by themselves: a server, an account
/// and a password, or else a message-sender number.
std::unique_ptr<TClasseParamEmail> readEmail(const TOrigemParametros& origem) {
    // Built first because it is the answer in two cases: no user is given, or the user's settings
    // are not enough to send.
    auto daEmpresa = std::make_unique<TClasseParamEmail>(origem.idEmpresa);
    if (!origem.idUsuario)
        return daEmpresa;
    // The same company with the user added, so the object holds that user's settings and not the
    // company's.
    auto doUsuario = std::make_unique<TClasseParamEmail>(origem.idEmpresa, *origem.idUsuario);
    // All three are required. With a server and an account but no password, the company's settings
    // are used, unless the user has a sender number.
    const bool enviaPorSi = !doUsuario->smtp.isEmpty() && !doUsuario->conta.isEmpty() && !doUsuario->senha.isEmpty();
    // The condition groups as (enviaPorSi or a number is present) before the choice is made.
    // Settings are never mixed field by field: one object is returned whole and the other is
    // destroyed.
    return enviaPorSi || !doUsuario->NumeroOrigemVidudIDE.isEmpty() ? std::move(doUsuario) : std::move(daEmpresa);
}

/// A plain section that exists takes the values read in place; any other member, read anew, takes the new object's
/// place. A member that was not read stays.
template <typename S>
void takeOver(std::unique_ptr<S>& atual, std::unique_ptr<S>& lido) noexcept {
    // Null means that the member was not read. This is how the integration object of the same
    // company survives a reload.
    if (!lido)
        return;
    // Sections derived from TParametrosPadrao are assigned in place, so a pointer or reference
    // that other code holds to such a section stays valid and sees the new values. For the
    // remaining types the old object is destroyed, and a pointer kept to it must not be used after
    // a load.
    if constexpr (std::is_base_of_v<TParametrosPadrao, S>) {
        // The function is noexcept, so an exception in the assignment would end the program. A
        // section type whose move can throw is rejected at compile time instead.
        static_assert(std::is_nothrow_move_assignable_v<S>, "a section is taken over without a step that can fail");
        if (atual) {
            *atual = std::move(*lido);
            // Without this return the pointer move below would replace the section that has just
            // been updated in place.
            return;
        }
    }
    // Reached when there is no section to write into, or when the type is not a plain section.
    // Moving a unique_ptr only transfers ownership and destroys the previous object.
    atual = std::move(lido);
}

}  // namespace

// The current aggregate is const here and serves only as a source of starting values. Any
// exception discards the partly filled result, so a caller gets a complete set or none.
std::shared_ptr<TParametros> readCompanyParameters(const TParametros* atuais, const TOrigemParametros& origem) {
    Sistema->SetMsgOperador("Carregando parâmetros de sistema.");
    // Clears the operator's message however the function ends, by return or by exception, so a
    // failed load does not leave it on screen.
    const auto limpar = qScopeGuard([] { Sistema->SetMsgOperador({}); });
    ParameterRead leitura(atuais, origem);
    // Refers to the aggregate itself and not to the pointer that holds it. It is used for the
    // members that are built whole, while section() stores the rest in the same object.
    TParametros& lidos = leitura.lidos();
    const int id = leitura.idEmpresa();

    try {
        // A failure in this section gets a heading of its own in front of the original text;
        // errors from the later reads go up unchanged.
        readGeneralSection(leitura);
    } catch (const std::exception& error) {
        throw Exception("Erro ao carregar parametros gerais do sistema \r\n" + messageOf(error));
    }

    // These members are not described by column tables: each is constructed anew from the company
    // id and does not start from the current object, so changes made only in memory to the old one
    // are not carried over.
    lidos.ParamEntidade = std::make_unique<TClasseParamEntidades>(id);
    lidos.paramFinanceiro = std::make_unique<TClassePARAM_FINANCEIRO>(id);
    lidos.paramPED = std::make_unique<TClasseParamPED_Contrato>(id);
    lidos.paramCompras = std::make_unique<TClassePARAM_COMPRAS>(id);
    lidos.paramOV = std::make_unique<TClassePARAM_OV>(id);
    lidos.paramDAV = std::make_unique<TClassePARAM_DAV>(id);

    leitura.section(&TParametros::paramOS, "TPARAM_OS", osColumns());
    // Set after the columns are copied, on the section that was just stored. It is the same for
    // all companies.
    leitura.section(&TParametros::paramCC, "TPARAM_CC", ccColumns()).utilizaImpDepto = tlSim;
    // section() returns the stored section, so the masks are derived from the decimals of the row
    // just read. The same pattern serves the NFS-e and CF sections.
    computeMasks(leitura.section(&TParametros::paramCTe, "TPARAM_CTE", cteColumns()));
    leitura.section(&TParametros::paramMDFe, "TPARAM_MDFE", mdfeColumns());

    lidos.paramNFe = std::make_unique<TClasseParamNFe>(id);

    computeMasks(leitura.section(&TParametros::paramNFSe, "TPARAM_NFSE", nfseColumns()));
    computeMasks(leitura.section(&TParametros::paramCF, "TPARAM_CF", cfColumns()));

    // Takes the whole origin and not just the company id, because a user may be part of the
    // choice.
    lidos.paramEmail = readEmail(origem);

    TParamProjeto& projeto = leitura.section(&TParametros::paramProjeto, "TPARAM_PROJETO", projectColumns());
    // Derived here because it depends on the decimals for dimensions: if DECIMAIS_DIM changes, the
    // mask follows at the next load.
    projeto.maskDim = GetMascaraDecimais(projeto.decimaisDim);
    leitura.section(&TParametros::paramOC, "TPARAM_OC", ocColumns());

    lidos.paramCtrlSup = std::make_unique<TClasseParamCtrlSup>(id);
    lidos.paramPCP = std::make_unique<TClasseParamPCP>(id);
    lidos.paramAPI = std::make_unique<TClasseParamApiKavrin>(id);

    leitura.section(&TParametros::paramEnvSMS, "TPARAM_ENVSMS", smsColumns());
    // The last argument replaces the default key: the company id is compared with the column ID in
    // this table, as for TPARAM_AGENDA below.
    leitura.section(&TParametros::paramImpostoNF, "TPARAM_IMPOSTO_NF", nfTaxColumns(), "ID");
    leitura.section(&TParametros::paramSPED, "TPARAM_SPED", spedColumns());
    leitura.section(&TParametros::paramProdutos, "TPARAM_PRODUTOS", productColumns());

    lidos.paramNFCe = std::make_unique<TClassePARAM_NFCE>(id);

    leitura.section(&TParametros::paramGNRE, "TPARAM_GNRE", gnreColumns());
    leitura.section(&TParametros::paramANE, "TPARAM_ANE", aneColumns());
    leitura.section(&TParametros::paramAgenda, "TPARAM_AGENDA", agendaColumns(), "ID");
    leitura.section(&TParametros::paramSendRelMail, "TPARAM_SEND_REL_MAIL", reportEmailColumns());

    // The integration object is looked up once per company: a later load for the same company keeps it, with the
    // changes made to it since, while another company's would carry that company's credentials over.
    if (!leitura.keepsIntegration())
        lidos.paramIntegracao = std::make_unique<TClassePARAM_INTEGRACAO>(id);
    // The next load compares this id with its own to decide whether the integration object may
    // stay, so it must name the company that was actually read.
    lidos.idEmpresa = id;
    // The last use of leitura: its pointer is empty from here on.
    return leitura.take();
}

// Nothing in here can fail part of the way, which is why it is kept apart from the reading. The
// objects left in lidos are moved-from or replaced and should not be used afterwards.
void adoptParameters(TParametros& atuais, TParametros&& lidos) noexcept {
    // Applies takeOver to the listed members from left to right, pairing the same member of both
    // aggregates. A member that is read but absent from the list would be destroyed along with
    // lidos, and the old value would stay in use with no error.
    const auto each = [&](auto... membros) { (takeOver(atuais.*membros, lidos.*membros), ...); };
    // Every member that a read fills; paramTOY is the programs' own.
    each(&TParametros::paramAPI, &TParametros::paramGeral, &TParametros::paramOC, &TParametros::paramCC,
         &TParametros::paramOS, &TParametros::paramCTe, &TParametros::paramMDFe, &TParametros::paramGNRE,
         &TParametros::paramANE, &TParametros::paramNFe, &TParametros::paramNFSe, &TParametros::paramNFCe,
         &TParametros::paramCF, &TParametros::paramEmail, &TParametros::paramFinanceiro, &TParametros::paramPCP,
         &TParametros::paramEnvSMS, &TParametros::paramProjeto, &TParametros::paramImpostoNF, &TParametros::paramSPED,
         &TParametros::paramProdutos, &TParametros::paramCtrlSup, &TParametros::paramAgenda,
         &TParametros::paramSendRelMail, &TParametros::paramIntegracao, &TParametros::paramDAV, &TParametros::paramOV,
         &TParametros::paramPED, &TParametros::paramCompras, &TParametros::ParamEntidade);
    // Changed together with the members, so that the id always tells whose values the aggregate
    // holds.
    atuais.idEmpresa = lidos.idEmpresa;
}

// The same aggregate is both the source of starting values and the destination, so code that holds
// a reference to it needs no new one after a load. If the read raises, the second step never runs
// and parametros stays as it was.
void CarregaParametrosEmpresa(TParametros& parametros, const TOrigemParametros& origem) {
    const std::shared_ptr<TParametros> lidos = readCompanyParameters(&parametros, origem);
    // The pointer is const but the object behind it is not, so its members can be moved out. What
    // remains of it is released when this function returns.
    adoptParameters(parametros, std::move(*lidos));
}

}  // namespace novaprox
