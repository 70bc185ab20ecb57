/*
 * Maps one company's NFC-e settings to their columns, loads them, and derives the display masks
 * for quantities and values. Info() describes three kinds of property: members tied to a column,
 * members that live only in memory, and masks computed by a getter. The constructor with a company
 * number loads the row and then records the issue kind it found, so that a later change to the
 * working value can be told apart from the stored one. The masks are worked out from the decimal
 * counts at the time of each call.
 */
#include "business/parametros/UClassePARAM_NFCE.h"

#include "core/TextRoutines.h"

namespace novaprox {

// Entries with a TAtributo name their column, and the spelling often differs from the member:
// idTipoOp maps to ID_TIPO_OPERACAO and idHIstoricoAV to ID_HISTORICO_AVISTA. TipoEmissaoOriginal,
// CodModeloPadrao and descNatOp have no TAtributo, so they name no column and their values come
// from the code alone. The two masks are registered as getters, without a member behind them,
// which leaves nothing to assign.
const ClassInfo& TClassePARAM_NFCE::Info() {
    using C = TClassePARAM_NFCE;
    // Built once, on the first call, and shared by all instances and by the DAO.
    static const ClassInfo info =
        describe<C>("TClassePARAM_NFCE", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("idTipoOp", &C::idTipoOp, TAtributo("ID_TIPO_OPERACAO"))
            .field("MODELO", &C::MODELO, TAtributo("MODELO"))
            .field("Serie", &C::Serie, TAtributo("SERIE"))
            .field("TipoAmbiente", &C::TipoAmbiente, TAtributo("TIPO_AMBIENTE"))
            .field("tipoEmissao", &C::tipoEmissao, TAtributo("TIPO_EMISSAO"))
            .field("Token", &C::Token, TAtributo("TOKEN"))
            .field("IdToken", &C::IdToken, TAtributo("ID_TOKEN"))
            .field("TIPO_IMPRESSAO", &C::TIPO_IMPRESSAO, TAtributo("TIPO_IMPRESSAO"))
            .field("PORTA", &C::PORTA, TAtributo("PORTA"))
            .field("MODO_SINCRONO", &C::MODO_SINCRONO, TAtributo("MODO_SINCRONO"))
            .field("MARGEM_ESQUERDA", &C::MARGEM_ESQUERDA, TAtributo("MARGEM_ESQUERDA"))
            .field("COLUNAS", &C::COLUNAS, TAtributo("COLUNAS"))
            .field("MARGEM_DIREITA", &C::MARGEM_DIREITA, TAtributo("MARGEM_DIREITA"))
            .field("ID_HISTORICO", &C::ID_HISTORICO, TAtributo("ID_HISTORICO"))
            .field("idHIstoricoAV", &C::idHIstoricoAV, TAtributo("ID_HISTORICO_AVISTA"))
            .field("IdHistoricoAP", &C::IdHistoricoAP, TAtributo("ID_HISTORICO_APRAZO"))
            .field("IdConta", &C::IdConta, TAtributo("ID_CONTA"))
            .field("IdTipoPagto", &C::IdTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("IdCondPagto", &C::IdCondPagto, TAtributo("ID_COND_PAGTO"))
            .field("IdClassPedido", &C::IdClassPedido, TAtributo("ID_CLASS_PEDIDO"))
            .field("HABILITAR_VENDA_RAPIDA", &C::HABILITAR_VENDA_RAPIDA, TAtributo("HABILITAR_VENDA_RAPIDA"))
            .field("IdTabPreco", &C::IdTabPreco, TAtributo("ID_TAB_PRECO"))
            .field("IMPRIMEDESCACRESCITEM", &C::IMPRIMEDESCACRESCITEM, TAtributo("IMPRIMEDESCACRESCITEM"))
            .field("TIPO_DANFE", &C::TIPO_DANFE, TAtributo("TIPO_DANFE"))
            .field("TIPO_COMPONENTE", &C::TIPO_COMPONENTE, TAtributo("TIPO_COMPONENTE"))
            .field("PAG_CODIGO", &C::PAG_CODIGO, TAtributo("PAG_CODIGO"))
            .field("ESPACOS_LINHAS", &C::ESPACOS_LINHAS, TAtributo("ESPACOS_LINHAS"))
            .field("LINHAS_PULAR", &C::LINHAS_PULAR, TAtributo("LINHAS_PULAR"))
            .field("TOKEN_HOM", &C::TOKEN_HOM, TAtributo("TOKEN_HOM"))
            .field("ID_TOKEN_HOM", &C::ID_TOKEN_HOM, TAtributo("ID_TOKEN_HOM"))
            .field("TOKEN_PROD", &C::TOKEN_PROD, TAtributo("TOKEN_PROD"))
            .field("ID_TOKEN_PROD", &C::ID_TOKEN_PROD, TAtributo("ID_TOKEN_PROD"))
            .field("Capacidade_comandas", &C::Capacidade_comandas, TAtributo("CAPACIDADE_COMANDAS"))
            .field("Usa_comandas", &C::Usa_comandas, TAtributo("USA_COMANDAS"))
            .field("AUTO_INICIAR_VENDA_ADD_PRODUTO", &C::AUTO_INICIAR_VENDA_ADD_PRODUTO,
                   TAtributo("AUTO_INICIAR_VENDA_ADD_PRODUTO"))
            .field("MANTER_DADOS_ULTIMA_VENDA", &C::MANTER_DADOS_ULTIMA_VENDA, TAtributo("MANTER_DADOS_ULTIMA_VENDA"))
            .field("APOS_ENVIO", &C::APOS_ENVIO, TAtributo("APOS_ENVIO"))
            .field("APOS_ENVIO_DOC", &C::APOS_ENVIO_DOC, TAtributo("APOS_ENVIO_DOC"))
            .field("CENARIO_IMP_POS_FECHAMENTO", &C::CENARIO_IMP_POS_FECHAMENTO,
                   TAtributo("CENARIO_IMP_POS_FECHAMENTO"))
            .field("MONITORA_MODO_EMISSAO", &C::MONITORA_MODO_EMISSAO, TAtributo("MONITORA_MODO_EMISSAO"))
            .field("InformarVendedor", &C::InformarVendedor, TAtributo("INFORMAR_VENDEDOR"))
            .field("decimaisQtdade", &C::decimaisQtdade, TAtributo("DECIMAIS_QTDADE"))
            .field("decimaisValor", &C::decimaisValor, TAtributo("DECIMAIS_VALOR"))
            .field("ImprimirDanfe", &C::ImprimirDanfe, TAtributo("IMPRIMIR_DANFE"))
            .field("USAR_DESC_LOTE_PDV", &C::USAR_DESC_LOTE_PDV, TAtributo("USAR_DESC_LOTE_PDV"))
            .field("PERMITE_PESO_MANUAL_PDV", &C::PERMITE_PESO_MANUAL_PDV, TAtributo("PERMITE_PESO_MANUAL_PDV"))
            .field("TipoEmissaoOriginal", &C::TipoEmissaoOriginal)
            .field("CodModeloPadrao", &C::CodModeloPadrao)
            .field("descNatOp", &C::descNatOp)
            .getter("maskQtdade", &C::maskQtdade)
            .getter("maskValor", &C::maskValor);
    return info;
}

// The default constructor runs first, so Serie 1, three quantity decimals and the other defaults
// are in place before the lookup.
TClassePARAM_NFCE::TClassePARAM_NFCE(int idEmpresa) : TClassePARAM_NFCE() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
    // Must follow the lookup; placed before it, the copy would hold the default teNormal instead
    // of the stored kind. Afterwards the two members are independent: if the code switches
    // tipoEmissao to another kind, this one still shows what was loaded. Nothing in this class
    // refreshes it after a later lookup.
    TipoEmissaoOriginal = tipoEmissao;
}

std::shared_ptr<TClassePadraoDAO> TClassePARAM_NFCE::GetInstanceDAO() {
    return std::make_shared<TDAOClassePARAM_NFCE>();
}

// Computed on each call and not cached, so a change to decimaisQtdade shows at once. With the
// default the mask is built for 3 decimals.
QString TClassePARAM_NFCE::maskQtdade() const {
    return GetMascaraDecimais(decimaisQtdade);
}

// Works like maskQtdade() but from its own count, 2 by default, so quantities and values can have
// different precision.
QString TClassePARAM_NFCE::maskValor() const {
    return GetMascaraDecimais(decimaisValor);
}

}  // namespace novaprox
