#include "business/parametros/UClasseParamPED_Contrato.h"

#include "core/TextRoutines.h"

namespace novaprox {

const ClassInfo& TClasseParamPED_Contrato::Info() {
    using C = TClasseParamPED_Contrato;
    static const ClassInfo info =
        describe<C>("TClasseParamPED_Contrato", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("idConta", &C::idConta, TAtributo("ID_CONTA"))
            .field("idHistorico", &C::idHistorico, TAtributo("ID_HISTORICO"))
            .field("idTipoPagto", &C::idTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("idCondPagto", &C::idCondPagto, TAtributo("ID_COND_PAGTO"))
            .field("idTabPreco", &C::idTabPreco, TAtributo("ID_TAB_PRECO"))
            .field("imprimeInfoCondPagto", &C::imprimeInfoCondPagto, TAtributo("IMPRIME_INFO_COND_PAGTO"))
            .field("confirmaFaturamento", &C::confirmaFaturamento, TAtributo("CONFIRMA_FATURAMENTO"))
            .field("decimaisQtdade", &C::decimaisQtdade, TAtributo("DECIMAIS_QTDADE"))
            .field("decimaisValor", &C::decimaisValor, TAtributo("DECIMAIS_VALOR"))
            .field("tipoImpressao", &C::tipoImpressao, TAtributo("TIPO_IMPRESSAO"))
            .field("tamanhoImpressao", &C::tamanhoImpressao, TAtributo("TAMANHO_IMPRESSAO"))
            .field("subSeriePadrao", &C::subSeriePadrao, TAtributo("SUB_SERIE_PADRAO"))
            .field("atribuiSeqAutomatico", &C::atribuiSeqAutomatico, TAtributo("ATRIBUI_SEQ_AUTOMATICO"))
            .field("aposSalvar", &C::aposSalvar, TAtributo("APOS_SALVAR"))
            .field("periodoExibicao", &C::periodoExibicao, TAtributo("PERIODO_EXIBICAO"))
            .field("informarObsCliente", &C::informarObsCliente, TAtributo("INFORMAR_OBS_CLI_DOC"))
            .field("agrupaProdutosImp", &C::agrupaProdutosImp, TAtributo("AGRUPAR_PRODUTOS_IMPRESSAO"))
            .field("avancoLinhaINF", &C::avancoLinhaINF, TAtributo("AVANCO_LINHA_INF"))
            .field("fechamentoSimplificado", &C::fechamentoSimplificado, TAtributo("ABREVIA_FECHAMNENTO_VENDA"))
            .field("obsFixaImp", &C::obsFixaImp, TAtributo("OBS_FIXA"))
            .field("habEstiloPedido", &C::habEstiloPedido, TAtributo("HAB_ESTILO_PEDIDO_FATURAMENTO"))
            .field("tipoCalcQtd", &C::tipoCalcQtd, TAtributo("TIPO_CALC_QTD"))
            .field("seriePadrao", &C::seriePadrao, TAtributo("SERIE_PADRAO"))
            .field("tipoLayoutContrato", &C::tipoLayoutContrato, TAtributo("LAYOUT_CONTRATO"))
            .field("campoOrdemImp", &C::campoOrdemImp, TAtributo("CAMPO_ORDEM_IMP"))
            .field("PATH_PEDIDOS_SYNCCLOUD", &C::PATH_PEDIDOS_SYNCCLOUD, TAtributo("PATH_PEDIDOS_SYNCCLOUD"))
            .field("idLocalEstoque", &C::idLocalEstoque, TAtributo("ID_LOCAL_ESTOQUE"))
            .field("idTipoOp", &C::idTipoOp, TAtributo("ID_TIPO_OP"))
            .field("tipoCenarioContrato", &C::tipoCenarioContrato, TAtributo("TIPO_CENARIO_CONTRATO"))
            .field("MODELO_CONTRATO_RTF", &C::MODELO_CONTRATO_RTF, TAtributo("MODELO_CONTRATO_RTF"))
            .field("tipoExportacaoContrato", &C::tipoExportacaoContrato, TAtributo("TIPO_EXPORTACAO"))
            .field("TEXTO_MODELO_CONTRATO_P1", &C::TEXTO_MODELO_CONTRATO_P1, TAtributo("TEXTO_MODELO_CONTRATO_P1"))
            .field("TEXTO_MODELO_CONTRATO_P2", &C::TEXTO_MODELO_CONTRATO_P2, TAtributo("TEXTO_MODELO_CONTRATO_P2"))
            .field("TEXTO_MODELO_CONTRATO_P3", &C::TEXTO_MODELO_CONTRATO_P3, TAtributo("TEXTO_MODELO_CONTRATO_P3"))
            .getter("maskQtdade", &C::maskQtdade)
            .getter("maskValor", &C::maskValor);
    return info;
}

TClasseParamPED_Contrato::TClasseParamPED_Contrato(int idEmpresa) : TClasseParamPED_Contrato() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamPED_Contrato::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamPED_Contrato>();
}

QString TClasseParamPED_Contrato::maskQtdade() const {
    return GetMascaraDecimais(decimaisQtdade);
}

QString TClasseParamPED_Contrato::maskValor() const {
    return GetMascaraDecimais(decimaisValor);
}

}  // namespace novaprox
