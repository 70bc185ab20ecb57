/*
 * Holds a company's invoice settings and derives a few values from them. Info() ties the stored
 * members to their columns and also exposes two computed values, maskQtdade and maskValor. The
 * constructor looks the row up by ID_EMPRESA when it gets a usable id. The masks and
 * getNumeroViasNFE work from the members as they stand at the time of the call, so their results
 * follow the loaded row and any later change to it.
 */
#include "business/parametros/UClasseParamNFe.h"

#include "core/TextRoutines.h"

namespace novaprox {

// The description is built once, on the first call, and every object shares it. Being a local
// static, it is set up when first needed, so it does not depend on the order in which globals of
// other source files are initialised.
const ClassInfo& TClasseParamNFe::Info() {
    using C = TClasseParamNFe;
    // Many columns are not named after their member: serieFP maps to SERIE_FAT_PEDIDO,
    // nrServicosNF to NR_ITENS_NF, imprimeValor to TIPO_IMP_VALOR_ITEM and EnviaBoletoNFe to
    // IMP_BOLETO_NFE. Look the pair up here before writing SQL or renaming a member; the compiler
    // checks the member pointers but not the strings. CodModeloPadrao and AdicionarItemBonificado
    // come without a TAtributo, so no column is named for them here. The two masks are registered
    // with getter instead of field because they are const methods with no stored member behind
    // them.
    static const ClassInfo info =
        describe<C>("TClasseParamNFe", &TClassePadrao::Info())
            .field("idConta", &C::idConta, TAtributo("ID_CONTA"))
            .field("idHistorico", &C::idHistorico, TAtributo("ID_HISTORICO"))
            .field("idTipoPagto", &C::idTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("idCondPagto", &C::idCondPagto, TAtributo("ID_COND_PAGTO"))
            .field("idTabPreco", &C::idTabPreco, TAtributo("ID_TAB_PRECO"))
            .field("idVendedorPadrao", &C::idVendedorPadrao, TAtributo("ID_VENDEDOR_PADRAO"))
            .field("decimaisQtdade", &C::decimaisQtdade, TAtributo("DECIMAIS_QTDADE"))
            .field("decimaisValor", &C::decimaisValor, TAtributo("DECIMAIS_VALOR"))
            .field("qtdItensDanfe", &C::qtdItensDanfe, TAtributo("QTD_ITENS_DANFE"))
            .field("tipoImpress", &C::tipoImpress, TAtributo("TIPO_IMPRESS"))
            .field("margemSup", &C::margemSup, TAtributo("MARGEM_SUP"))
            .field("serie", &C::serie, TAtributo("SERIE"))
            .field("serieFP", &C::serieFP, TAtributo("SERIE_FAT_PEDIDO"))
            .field("idTipoOpPadrao", &C::idTipoOpPadrao, TAtributo("ID_TIPO_OP_PADRAO"))
            .field("aposEnvioNF", &C::aposEnvioNF, TAtributo("APOS_ENVIO"))
            .field("aposEnvioDoc", &C::aposEnvioDoc, TAtributo("APOS_ENVIO_DOC"))
            .field("impInfoEquipamento", &C::impInfoEquipamento, TAtributo("IMP_INFO_EQUIPAMENTO"))
            .field("impEAN", &C::impEAN, TAtributo("IMP_EAN"))
            .field("enviaCopiaNFTransportadora", &C::enviaCopiaNFTransportadora,
                   TAtributo("ENVIA_COPIA_NF_TRANSPORTADORA"))
            .field("calcPesoNF", &C::calcPesoNF, TAtributo("CALC_PESO_NF"))
            .field("preencheQtdEspBaseUnidItem", &C::preencheQtdEspBaseUnidItem,
                   TAtributo("PREENCHE_QTD_ESP_BASE_UN_ITEM"))
            .field("calcCaixasNF", &C::calcCaixasNF, TAtributo("CALC_CAIXAS_NF"))
            .field("impVendedorNF", &C::impVendedorNF, TAtributo("IMP_VENDEDOR_NF"))
            .field("impEtiquetaAposEnvio", &C::impEtiquetaAposEnvio, TAtributo("IMP_ETIQUETA_APOS_ENVIO"))
            .field("portaImpEtiqueta", &C::portaImpEtiqueta, TAtributo("PORTA_IMP_ETIQUETA"))
            .field("modeloImpEtiqueta", &C::modeloImpEtiqueta, TAtributo("MODELO_IMP_ETIQUETA"))
            .field("tipoAmbiente", &C::tipoAmbiente, TAtributo("TIPO_AMBIENTE"))
            .field("tipoEmissao", &C::tipoEmissao, TAtributo("TIPO_EMISSAO"))
            .field("fatApenasMercadoria", &C::fatApenasMercadoria, TAtributo("FAT_APENAS_MERCADORIA"))
            .field("tamLinhaImpNF", &C::tamLinhaImpNF, TAtributo("TAMANHO_LINHA_IMPRESSAO_NF"))
            .field("arqImpNF", &C::arqImpNF, TAtributo("NM_ARQ_IMP_NF"))
            .field("nrServicosNF", &C::nrServicosNF, TAtributo("NR_ITENS_NF"))
            .field("layoutFaturaNF", &C::layoutFaturaNF, TAtributo("LAYOUT_FATURA_NF"))
            .field("nrColunasNF", &C::nrColunasNF, TAtributo("NR_COLUNAS_FATURA"))
            .field("emiteNfManual", &C::emiteNfManual, TAtributo("EMITE_NF_MANUAL"))
            .field("periodoExibicao", &C::periodoExibicao, TAtributo("PERIODO_EXIBICAO"))
            .field("agruparItems", &C::agruparItems, TAtributo("AGRUPAR_ITEMS"))
            .field("idTipoOpVenda", &C::idTipoOpVenda, TAtributo("ID_TIPO_OPERACAO_VENDA"))
            .field("habilitartagIPI", &C::habilitartagIPI, TAtributo("HABILITAR_TAG_IPI"))
            .field("ImpPalavraEntrada", &C::ImpPalavraEntrada, TAtributo("IMP_PALARAVRA_ENTRADA"))
            .field("habilitarvendarapida", &C::habilitarvendarapida, TAtributo("HABILITAR_VENDA_RAPIDA"))
            .field("ImpRomaneioNf", &C::ImpRomaneioNf, TAtributo("IMP_ROMANEIO_NF"))
            .field("ImpComplCobIndustrializacao", &C::ImpComplCobIndustrializacao,
                   TAtributo("IMP_COMPLEMENTO_COB_INDUST"))
            .field("parcelasApartirDataSaida", &C::parcelasApartirDataSaida, TAtributo("GERAR_PARCELAS_APARTIR_SAIDA"))
            .field("idTipoOpRetorno", &C::idTipoOpRetorno, TAtributo("ID_TIPO_OP_RETORNO"))
            .field("ImpNomeRazao", &C::ImpNomeRazao, TAtributo("IMP_NOME_RAZAO_NF"))
            .field("exibirDescontoItemComplemento", &C::exibirDescontoItemComplemento,
                   TAtributo("EXIBIR_DESC_ITEM_COMPLEMENTO"))
            .field("agruparTextoAdicionalNF", &C::agruparTextoAdicionalNF, TAtributo("AGRUPAR_TEXTO_ADICIONAL_NF"))
            .field("imprimeValor", &C::imprimeValor, TAtributo("TIPO_IMP_VALOR_ITEM"))
            .field("EnviarCopiaEmailNFE", &C::EnviarCopiaEmailNFE, TAtributo("RECEBER_COPIA_MAIL_EMITENTE"))
            .field("Vlr_Desc_Atribuido_Vlr_Unit", &C::Vlr_Desc_Atribuido_Vlr_Unit, TAtributo("VLR_UNT_SUB_DESC"))
            .field("Cobrar_ST_Primeira_Parcela", &C::Cobrar_ST_Primeira_Parcela,
                   TAtributo("COBRAR_ST_PRIMEIRA_PARCELA"))
            .field("Imp_cuidados_produto", &C::Imp_cuidados_produto, TAtributo("IMP_CUIDADOS_PRODUTO"))
            .field("Imp_obs_produto", &C::Imp_obs_produto, TAtributo("IMP_OBS_PRODUTO"))
            .field("EnviarModoSincrono", &C::EnviarModoSincrono, TAtributo("ENVIAR_MODO_SINCRONO"))
            .field("EnviaBoletoNFe", &C::EnviaBoletoNFe, TAtributo("IMP_BOLETO_NFE"))
            .field("UniMedida", &C::UniMedida, TAtributo("UNI_MED"))
            .field("NFE_Sem_DATA_SAIDA", &C::NFE_Sem_DATA_SAIDA, TAtributo("NFE_Sem_DATA_SAIDA"))
            .field("imprimirEnderecoEntrega", &C::imprimirEnderecoEntrega, TAtributo("IMPRIMIR_ENDERECO_ENTREGA"))
            .field("ENVIA_COPIA_PDF_CONTA_CLIENTE", &C::ENVIA_COPIA_PDF_CONTA_CLIENTE,
                   TAtributo("ENVIA_COPIA_PDF_CONTA_CLIENTE"))
            .field("RED_PIS_COFINS_ITENS_ICMS_ST", &C::RED_PIS_COFINS_ITENS_ICMS_ST,
                   TAtributo("RED_PIS_COFINS_ITENS_ICMS_ST"))
            .field("OBRIGATORIO_TEL_CLIENTE", &C::OBRIGATORIO_TEL_CLIENTE, TAtributo("OBRIGATORIO_TEL_CLIENTE"))
            .field("ID_STATUS_COLETA", &C::ID_STATUS_COLETA, TAtributo("ID_STATUS_COLETA"))
            .field("limiteNFMes", &C::limiteNFMes, TAtributo("LIMITE_NF_MES"))
            .field("pathXmlEntrada", &C::pathXmlEntrada, TAtributo("PATH_XML_ENTRADA"))
            .field("somenteVendedor", &C::somenteVendedor, TAtributo("SOMENTE_VENDEDORES"))
            .field("ATIVAR_REFORMA_TRIBUTARIA", &C::ATIVAR_REFORMA_TRIBUTARIA, TAtributo("ATIVAR_REFORMA_TRIBUTARIA"))
            .field("TRANSICAO_PIS_COFINS_2027", &C::TRANSICAO_PIS_COFINS_2027, TAtributo("TRANSICAO_PIS_COFINS_2027"))
            .field("IND_VINCULO_PAGAMENTO", &C::IND_VINCULO_PAGAMENTO, TAtributo("IND_VINCULO_PAGAMENTO"))
            .field("IND_EVENTO_VINCULO_AUTO", &C::IND_EVENTO_VINCULO_AUTO, TAtributo("IND_EVENTO_VINCULO_AUTO"))
            .field("IND_EVENTO_ECONF_AUTO", &C::IND_EVENTO_ECONF_AUTO, TAtributo("IND_EVENTO_ECONF_AUTO"))
            .field("IND_SPLIT_PAYMENT", &C::IND_SPLIT_PAYMENT, TAtributo("IND_SPLIT_PAYMENT"))
            .field("IND_SPLIT_EVENTO_AUTO", &C::IND_SPLIT_EVENTO_AUTO, TAtributo("IND_SPLIT_EVENTO_AUTO"))
            .field("CancelaContasPagarEntradaNFE", &C::CancelaContasPagarEntradaNFE,
                   TAtributo("CANCELAR_CONTAS_PAGAR_DEVOLUCAO"))
            .field("IdCFOPBonificacaoForaUF", &C::IdCFOPBonificacaoForaUF, TAtributo("ID_CFOP_BONIFICACAO_FORA_UF"))
            .field("IdCFOPBonificacaoUF", &C::IdCFOPBonificacaoUF, TAtributo("ID_CFOP_BONIFICACAO_UF"))
            .field("CSTICMSBonificacao", &C::CSTICMSBonificacao, TAtributo("CST_ICMS_BONIFICACAO"))
            .field("CSTCOFINSBonificacao", &C::CSTCOFINSBonificacao, TAtributo("CST_COFINS_BONIFICACAO"))
            .field("CSTPISBonificacao", &C::CSTPISBonificacao, TAtributo("CST_PIS_BONIFICACAO"))
            .field("CCLAsTribBonificacao", &C::CCLAsTribBonificacao, TAtributo("CCLASTRIB_BONIFICACAO"))
            .field("CSTIPIBonificacao", &C::CSTIPIBonificacao, TAtributo("CST_IPI_BONIFICACAO"))
            .field("idTipoOpNFCredEncargos", &C::idTipoOpNFCredEncargos, TAtributo("ID_TIPO_OP_NF_CRED_ENCARGOS"))
            .field("idProdNFCredEncargos", &C::idProdNFCredEncargos, TAtributo("ID_PROD_NF_CRED_ENCARGOS"))
            .field("enviaEmailNFCredEncargos", &C::enviaEmailNFCredEncargos, TAtributo("ENVIA_EMAIL_NF_CRED_ENCARGOS"))
            .field("ativarNFCredEncargos", &C::ativarNFCredEncargos, TAtributo("ATIVAR_NF_CRED_ENCARGOS"))
            .field("CodModeloPadrao", &C::CodModeloPadrao)
            .field("AdicionarItemBonificado", &C::AdicionarItemBonificado)
            .getter("maskQtdade", &C::maskQtdade)
            .getter("maskValor", &C::maskValor);
    return info;
}

// Calls the base constructor directly instead of delegating to a default constructor as the
// sibling classes do. Member initialisers still run before the body, so they cannot overwrite what
// the lookup loads.
TClasseParamNFe::TClasseParamNFe(int aIdEmpresa) : TClasseParametro(Info(), {"ID_EMPRESA"}) {
    // Zero or a negative id means no company: no search is made and the object keeps its initial
    // values. With id 3 the search is for ID_EMPRESA = 3. The sibling constructors make no such
    // test and search for whatever id they get.
    if (aIdEmpresa > 0)
        Localizar({aIdEmpresa}, {"ID_EMPRESA"});
}

// The returned pointer owns a DAO made for this call. Callers that need one DAO across several
// steps must hold on to the pointer, since a second call gives a different object.
std::shared_ptr<TClassePadraoDAO> TClasseParamNFe::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamNFe>();
}

// The quantity mask is worked out at each call and not cached, so a change to decimaisQtdade shows
// in the next result without any refresh.
QString TClasseParamNFe::maskQtdade() const {
    return GetMascaraDecimais(decimaisQtdade);
}

// Depends on decimaisValor alone. Quantities and values have separate settings, so with
// decimaisQtdade 3 and decimaisValor 2 the two masks are made for different numbers of decimals
// and must not be swapped.
QString TClasseParamNFe::maskValor() const {
    return GetMascaraDecimais(decimaisValor);
}

// Turns the choice in aposEnvioNF into a number of copies: taenImp2via gives 2 and taenImp3via
// gives 3. The similarly named aposEnvioDoc plays no part.
int TClasseParamNFe::getNumeroViasNFE() const {
    switch (aposEnvioNF) {
        case taenImp2via: return 2;
        case taenImp3via: return 3;
        // Every other choice counts as one copy, so the result is always 1, 2 or 3 and never 0. A
        // caller cannot tell from it whether printing was chosen at all; that needs aposEnvioNF
        // itself. A new choice with more copies needs its own case, or it falls in here and yields
        // 1.
        default: return 1;
    }
}

}  // namespace novaprox
