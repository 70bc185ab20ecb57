/*
 * Ties one company's purchasing settings to the columns of TPARAM_COMPRAS and derives two number
 * masks from them. Info() builds the description that the settings object and its DAO are both
 * constructed with, so the column list stands in one place, while the table name is given by the
 * DAO in the header. Construction with a company id runs the default constructor first and
 * Localizar second. The masks are worked out from the decimals held at the moment of the call, so
 * they reflect the company's choice only once those decimals are loaded or assigned.
 */
#include "business/parametros/UClassePARAM_COMPRAS.h"

#include "core/TextRoutines.h"

namespace novaprox {

// Each entry joins three things: the name a field is described under, the member reached through a
// pointer, and the column handed to TAtributo. The compiler checks the member pointer but neither
// string, so renaming a member still compiles with the old name in quotes, and a renamed column
// has to be changed here by hand.
const ClassInfo& TClassePARAM_COMPRAS::Info() {
    using C = TClassePARAM_COMPRAS;
    // Built on the first call and shared by later ones: a function-local static is initialised
    // once, even when first calls run concurrently, and does not depend on the order in which
    // source files set up their globals. Member and column names can differ: TipoCusto is bound to
    // GRAVAR_CUSTO_MEDIO_PRODUTO, agregDescontoCusto to AGRP_DESCONTO_CUSTO and
    // UsarVProdItemRecebimento to USAR_VPROD_ITEM, so look a column up in this list before
    // searching for its uses. The two getters at the end carry no TAtributo, because their text is
    // computed and has no column of its own.
    static const ClassInfo info =
        describe<C>("TClassePARAM_COMPRAS", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("idConta", &C::idConta, TAtributo("ID_CONTA"))
            .field("idHistorico", &C::idHistorico, TAtributo("ID_HISTORICO"))
            .field("idTipoPagto", &C::idTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("idCondPagto", &C::idCondPagto, TAtributo("ID_COND_PAGTO"))
            .field("idTipoOpPadrao", &C::idTipoOpPadrao, TAtributo("ID_TIPO_OP_PADRAO"))
            .field("idFornecedor", &C::idFornecedor, TAtributo("ID_FORNECEDOR"))
            .field("decimaisQtdade", &C::decimaisQtdade, TAtributo("DECIMAIS_QTDADE"))
            .field("decimaisValor", &C::decimaisValor, TAtributo("DECIMAIS_VALOR"))
            .field("agregFreteCusto", &C::agregFreteCusto, TAtributo("AGREG_FRETE_CUSTO"))
            .field("agregIPICusto", &C::agregIPICusto, TAtributo("AGREG_IPI_CUSTO"))
            .field("agregSubstTribCusto", &C::agregSubstTribCusto, TAtributo("AGREG_SUBST_TRIB_CUSTO"))
            .field("agregAcrescCusto", &C::agregAcrescCusto, TAtributo("AGREG_ACRESC_CUSTO"))
            .field("calcAutoPrecoVenda", &C::calcAutoPrecoVenda, TAtributo("CALC_AUTO_PRECO_VENDA"))
            .field("tipoCalcPrecoVenda", &C::tipoCalcPrecoVenda, TAtributo("TIPO_CALC_PRECO_VENDA"))
            .field("periodoExibicao", &C::periodoExibicao, TAtributo("PERIODO_EXIBICAO"))
            .field("BLOQ_EMISS_MANUAL_NFE", &C::BLOQ_EMISS_MANUAL_NFE, TAtributo("BLOQ_EMISS_MANUAL_NFE"))
            .field("agrupaDespTrib", &C::agrupaDespTrib, TAtributo("AGRP_DESP_TRIB"))
            .field("Usar_CST_010", &C::Usar_CST_010, TAtributo("USAR_CST_010"))
            .field("Lancar_IPI_Outras_SPED", &C::Lancar_IPI_Outras_SPED, TAtributo("LANC_IPI_OUTRAS_SPED"))
            .field("agregDescontoCusto", &C::agregDescontoCusto, TAtributo("AGRP_DESCONTO_CUSTO"))
            .field("apenasFornecedorInformado", &C::apenasFornecedorInformado, TAtributo("APENAS_FORNECEDOR_INFORMADO"))
            .field("tipoImpressao", &C::tipoImpressao, TAtributo("TIPO_IMPRESSAO"))
            .field("tamanhoImpressao", &C::tamanhoImpressao, TAtributo("TAMANHO_IMPRESSAO"))
            .field("agrupaProdutosImp", &C::agrupaProdutosImp, TAtributo("AGRUPAR_PRODUTOS_IMPRESSAO"))
            .field("forcarConversaoUnidade", &C::forcarConversaoUnidade, TAtributo("FORCAR_CONVERSAO_UNIDADE"))
            .field("vincularFornecedorProduto", &C::vincularFornecedorProduto, TAtributo("VINCULAR_FORNECEDOR_PRODUTO"))
            .field("USAR_PRECO_CUSTO_PC", &C::USAR_PRECO_CUSTO_PC, TAtributo("USAR_PRECO_CUSTO_PC"))
            .field("tipoImpressaoOrcCompra", &C::tipoImpressaoOrcCompra, TAtributo("TIPO_IMPRESSAO_OC"))
            .field("tamanhoImpressaoOrcCompra", &C::tamanhoImpressaoOrcCompra, TAtributo("TAMANHO_IMPRESSAO_OC"))
            .field("dirXMLFornecedor", &C::dirXMLFornecedor, TAtributo("DIRETORIO_XML_FORNECEDOR"))
            .field("ULTIMO_NSU_NF_DESTINADAS", &C::ULTIMO_NSU_NF_DESTINADAS, TAtributo("ULTIMO_NSU_NF_DESTINADAS"))
            .field("EXIGE_CONFIRMACAO_PED_COMPRA", &C::EXIGE_CONFIRMACAO_PED_COMPRA,
                   TAtributo("EXIGE_CONFIRMACAO_PED_COMPRA"))
            .field("ultimoNSUNfeDestinada", &C::ultimoNSUNfeDestinada, TAtributo("ULTIMO_NSU_CT_DESTINADAS"))
            .field("confirmacaoNFAutomatica", &C::confirmacaoNFAutomatica, TAtributo("CONFIRMACAO_NF_AUTOMATICA"))
            .field("serie", &C::serie, TAtributo("SERIE_PADRAO"))
            .field("Modelo", &C::Modelo, TAtributo("MODELO_PADRAO"))
            .field("idTipoPgtoPedCompra", &C::idTipoPgtoPedCompra, TAtributo("ID_TIPO_PGTO_PED_COMPRA"))
            .field("idCondPgtoPedCompra", &C::idCondPgtoPedCompra, TAtributo("ID_COND_PGTO_PED_COMPRA"))
            .field("idTabPrecoEtiquetas", &C::idTabPrecoEtiquetas, TAtributo("ID_TAB_PRECO_ETIQUETAS"))
            .field("dataEntradaConfirmacao", &C::dataEntradaConfirmacao, TAtributo("DATA_ENTRADA_CONFIRMACAO"))
            .field("fecharPedidoCompraApenasComNF", &C::fecharPedidoCompraApenasComNF,
                   TAtributo("FECHAR_PC_APENAS_COM_NF"))
            .field("naoUsarReferenciaImpressoes", &C::naoUsarReferenciaImpressoes,
                   TAtributo("NAO_USAR_REFERENCIA_IMPRESSOES"))
            .field("idOpEntradaIndustrializacao", &C::idOpEntradaIndustrializacao, TAtributo("ID_OP_ENT_INDUSTRIALIZA"))
            .field("idHistoricoEntIndustrializacao", &C::idHistoricoEntIndustrializacao,
                   TAtributo("ID_HIST_ENT_INDUSTRIALIZA"))
            .field("TipoCusto", &C::TipoCusto, TAtributo("GRAVAR_CUSTO_MEDIO_PRODUTO"))
            .field("tipoConsCompraProduto", &C::tipoConsCompraProduto, TAtributo("TIPO_CONS_PROD_COMPRA"))
            .field("ExibirMSGConfirmarSEFAZ", &C::ExibirMSGConfirmarSEFAZ, TAtributo("EXIBE_CONFIRMA_NF_SEFAZ"))
            .field("TIPO_CODIGO_INDUSTRIALIZACAO", &C::TIPO_CODIGO_INDUSTRIALIZACAO,
                   TAtributo("TIPO_CODIGO_INDUSTRIALIZACAO"))
            .field("NAO_CONVERTER_UNIDADE_SPED", &C::NAO_CONVERTER_UNIDADE_SPED,
                   TAtributo("NAO_CONVERTER_UNIDADE_SPED"))
            .field("IGNORAR_FRETE_TERCEIROS", &C::IGNORAR_FRETE_TERCEIROS, TAtributo("IGNORAR_FRETE_TERCEIROS"))
            .field("MANIFESTAR_CIENCIA", &C::MANIFESTAR_CIENCIA, TAtributo("MANIFESTAR_CIENCIA"))
            .field("DT_HR_ULTIMA_MANIFESTA_LOTE_NFE", &C::DT_HR_ULTIMA_MANIFESTA_LOTE_NFE,
                   TAtributo("DT_HR_ULTIMA_MANIFESTA_LOTE_NFE"))
            .field("DT_HR_ULTIMA_MANIFESTA_LOTE_CTE", &C::DT_HR_ULTIMA_MANIFESTA_LOTE_CTE,
                   TAtributo("DT_HR_ULTIMA_MANIFESTA_LOTE_CTE"))
            .field("TOTAL_ULTIMA_CONSULTA_DFE_NFE", &C::TOTAL_ULTIMA_CONSULTA_DFE_NFE,
                   TAtributo("TOTAL_ULTIMA_CONSULTA_DFE_NFE"))
            .field("TOTAL_ULTIMA_CONSULTA_DFE_CTE", &C::TOTAL_ULTIMA_CONSULTA_DFE_CTE,
                   TAtributo("TOTAL_ULTIMA_CONSULTA_DFE_CTE"))
            .field("DEDUZIR_ICMS_PIS_COFINS", &C::DEDUZIR_ICMS_PIS_COFINS, TAtributo("DEDUZIR_ICMS_PIS_COFINS"))
            .field("DIAS_GIRO_ESTOQUE", &C::DIAS_GIRO_ESTOQUE, TAtributo("DIAS_GIRO_ESTOQUE"))
            .field("UsarVProdItemRecebimento", &C::UsarVProdItemRecebimento, TAtributo("USAR_VPROD_ITEM"))
            .field("BAIXAR_FINANCEIRO_AUTOMATICO", &C::BAIXAR_FINANCEIRO_AUTOMATICO,
                   TAtributo("BAIXAR_FINANCEIRO_AUTOMATICO"))
            .field("EXIBE_INATIVOS_F10", &C::EXIBE_INATIVOS_F10, TAtributo("EXIBE_INATIVOS_F10"))
            .getter("maskQtdade", &C::maskQtdade)
            .getter("maskValor", &C::maskValor);
    // The description lives until the program's static objects are destroyed, so callers hold a
    // reference to it and never own or free it.
    return info;
}

// Delegates to the default constructor, so the defaults in the header are already in place when
// the body starts. From the body, virtual calls reach this class's own overrides, GetInstanceDAO
// among them; a lookup made inside a base constructor could not reach them.
TClassePARAM_COMPRAS::TClassePARAM_COMPRAS(int idEmpresa) : TClassePARAM_COMPRAS() {
    // The two lists run in parallel, one value for one name: with idEmpresa 3 the row sought is
    // the one whose ID_EMPRESA is 3.
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

// Makes a new DAO at each call and hands it over through the base type; the shared pointer frees
// it when its last holder lets go. The DAO class is declared after this one in the header, so its
// construction has to stand here, where both are complete.
std::shared_ptr<TClassePadraoDAO> TClassePARAM_COMPRAS::GetInstanceDAO() {
    return std::make_shared<TDAOClassePARAM_COMPRAS>();
}

// Nothing is cached: a change to decimaisQtdade shows in the next call. Before a row is loaded the
// member is 0, so the mask is then whatever GetMascaraDecimais gives for 0 decimals. The value is
// passed on without a range check.
QString TClassePARAM_COMPRAS::maskQtdade() const {
    return GetMascaraDecimais(decimaisQtdade);
}

// Uses its own count, so quantities with 3 decimals and values with 2 get separate masks from the
// same helper.
QString TClassePARAM_COMPRAS::maskValor() const {
    return GetMascaraDecimais(decimaisValor);
}

}  // namespace novaprox
