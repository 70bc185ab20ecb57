/*
 * Maps one company's pre-sale document settings to TPARAM_DAV and answers one question that no
 * column holds. Loading follows a fixed path: the default constructor hands Info() to the base,
 * then Localizar looks the row up by company, with GetInstanceDAO supplying the DAO built on that
 * same description. TemResposavelVendas steps outside this path and reads the application context,
 * so its answer can change without any member of the object changing.
 */
#include "business/parametros/UClassePARAM_DAV.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/USistema.h"

namespace novaprox {

// The entries follow the order in which the header declares the members, which makes a forgotten
// one easy to spot when the two lists are compared. Name and column are unchecked strings; only
// the member pointer is verified by the compiler.
const ClassInfo& TClassePARAM_DAV::Info() {
    using C = TClassePARAM_DAV;
    // Initialised once, at the first call, which may come from a constructor or from the DAO.
    // Several columns cannot be guessed from the member: Permite_faturar_sem_estoque is bound to
    // FATURAR_DAV_SEM_ESTOQUE, Alterar_Digitar_volumes to ALTERAR_VOLUMES and
    // Permite_faturar_antecipado to PERMITE_FATURAMENTO_ANTECIPADO. The closing getter is
    // described by name alone, without a column.
    static const ClassInfo info =
        describe<C>("TClassePARAM_DAV", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("idTipoPagto", &C::idTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("idCondPagto", &C::idCondPagto, TAtributo("ID_COND_PAGTO"))
            .field("idTabPreco", &C::idTabPreco, TAtributo("ID_TAB_PRECO"))
            .field("idClassPedido", &C::idClassPedido, TAtributo("ID_CLASS_PEDIDO"))
            .field("tipoImpressao", &C::tipoImpressao, TAtributo("TIPO_IMPRESSAO"))
            .field("tamanhoImpressao", &C::tamanhoImpressao, TAtributo("TAMANHO_IMPRESSAO"))
            .field("aposSalvar", &C::aposSalvar, TAtributo("APOS_SALVAR"))
            .field("periodoExibicao", &C::periodoExibicao, TAtributo("PERIODO_EXIBICAO"))
            .field("agrupaProdutosImp", &C::agrupaProdutosImp, TAtributo("AGRUPAR_PRODUTOS_IMPRESSAO"))
            .field("imprimirComprovanteEntrega", &C::imprimirComprovanteEntrega,
                   TAtributo("IMPRIMIR_COMPROVANTE_ENTREGA"))
            .field("tipoBaixaEntrega", &C::tipoBaixaEntrega, TAtributo("TIPO_BAIXA_ENTREGA"))
            .field("controlaImpostos", &C::controlaImpostos, TAtributo("CONTROLA_IMPOSTOS"))
            .field("idTipoOperacaoPadrao", &C::idTipoOperacaoPadrao, TAtributo("ID_TIPO_OPERACAO_PADRAO"))
            .field("ordenacaoImpressao", &C::ordenacaoImpressao, TAtributo("ORDENACAO_IMPRESSAO"))
            .field("VlrBloqueioPedido", &C::VlrBloqueioPedido, TAtributo("VLR_BLOQUEIO_PEDIDO"))
            .field("utilizaBloqueioPedidoPorValor", &C::utilizaBloqueioPedidoPorValor,
                   TAtributo("UTILIZA_BLOQ_PED_POR_VALOR"))
            .field("tipoValBloqueioPedido", &C::tipoValBloqueioPedido, TAtributo("TIPO_VAL_BLOQUEIO_PEDIDO"))
            .field("confirmarPedidoDireto", &C::confirmarPedidoDireto, TAtributo("CONFIRMAR_PEDIDO_DIRETO"))
            .field("ordemPedidosCarga", &C::ordemPedidosCarga, TAtributo("ORDEM_PEDIDOS_CARGA"))
            .field("DATA_PREV_ENTREGA_OBRIGATORIO", &C::DATA_PREV_ENTREGA_OBRIGATORIO,
                   TAtributo("DATA_PREV_ENTREGA_OBRIGATORIO"))
            .field("HAB_BONIFICACAO", &C::HAB_BONIFICACAO, TAtributo("HAB_BONIFICACAO"))
            .field("modoFaturamentoCarga", &C::modoFaturamentoCarga, TAtributo("MODO_FATURAMENTO_CARGA"))
            .field("MODO_CARGA_FAT_AUTO_PED", &C::MODO_CARGA_FAT_AUTO_PED, TAtributo("MODO_CARGA_FAT_AUTO_PED"))
            .field("MODO_CARGA_FAT_AUTO_NF", &C::MODO_CARGA_FAT_AUTO_NF, TAtributo("MODO_CARGA_FAT_AUTO_NF"))
            .field("imprimeInfoCondPagto", &C::imprimeInfoCondPagto, TAtributo("IMPRIME_INFO_COND_PAGTO"))
            .field("VENDA_SOMENTE_ENTIDADE_ATIVA", &C::VENDA_SOMENTE_ENTIDADE_ATIVA,
                   TAtributo("VENDA_SOMENTE_ENTIDADE_ATIVA"))
            .field("LIMITE_DIAS_SYNC_VEND_PED", &C::LIMITE_DIAS_SYNC_VEND_PED, TAtributo("LIMITE_DIAS_SYNC_VEND_PED"))
            .field("ENVIAR_NF_FATURAR_DAV", &C::ENVIAR_NF_FATURAR_DAV, TAtributo("ENVIAR_NF_FATURAR_DAV"))
            .field("idVendedor", &C::idVendedor, TAtributo("ID_VENDEDOR"))
            .field("observacao", &C::observacao, TAtributo("OBSERVACAO"))
            .field("INFORMA_FORNECEDOR", &C::INFORMA_FORNECEDOR, TAtributo("INFORMA_FORNECEDOR"))
            .field("USAR_CONDICOES_COMERCIAIS", &C::USAR_CONDICOES_COMERCIAIS, TAtributo("USAR_CONDICOES_COMERCIAIS"))
            .field("BLOQ_ESTOQUE_ZERO", &C::BLOQ_ESTOQUE_ZERO, TAtributo("BLOQ_ESTOQUE_ZERO"))
            .field("BLOQ_ESTOQUE_ZERO_PROD_PROPRIA", &C::BLOQ_ESTOQUE_ZERO_PROD_PROPRIA,
                   TAtributo("BLOQ_ESTOQUE_ZERO_PROD_PROPRIA"))
            .field("SolicitaImpressaoNF", &C::SolicitaImpressaoNF, TAtributo("SOLICITA_IMPRESSAO_NF"))
            .field("OBSERVACAO_CLIENTE", &C::OBSERVACAO_CLIENTE, TAtributo("OBSERVACAO_CLIENTE"))
            .field("TIPO_LAYOUT_IMPRESSAO", &C::TIPO_LAYOUT_IMPRESSAO, TAtributo("TIPO_LAYOUT_IMPRESSAO"))
            .field("IMPRIME_ITEM_COMPOSICAO", &C::IMPRIME_ITEM_COMPOSICAO, TAtributo("IMPRIME_ITEM_COMPOSICAO"))
            .field("ID_MODELO", &C::ID_MODELO, TAtributo("ID_MODELO"))
            .field("STATUS_ABERTURA", &C::STATUS_ABERTURA, TAtributo("STATUS_ABERTURA"))
            .field("Permite_faturar_sem_estoque", &C::Permite_faturar_sem_estoque, TAtributo("FATURAR_DAV_SEM_ESTOQUE"))
            .field("Permite_faturar_antecipado", &C::Permite_faturar_antecipado,
                   TAtributo("PERMITE_FATURAMENTO_ANTECIPADO"))
            .field("Alterar_Digitar_volumes", &C::Alterar_Digitar_volumes, TAtributo("ALTERAR_VOLUMES"))
            .field("aposLiberar", &C::aposLiberar, TAtributo("APOS_LIBERAR"))
            .field("NAO_PROD_SEM_LOTE", &C::NAO_PROD_SEM_LOTE, TAtributo("NAO_PROD_SEM_LOTE"))
            .field("PERMITE_CONS_LOTE", &C::PERMITE_CONS_LOTE, TAtributo("PERMITE_CONS_LOTE"))
            .field("ALTERAR_ITEM_LOTE", &C::ALTERAR_ITEM_LOTE, TAtributo("ALTERAR_ITEM_LOTE"))
            .getter("TemResposavelVendas", &C::TemResposavelVendas);
    // Every call returns this same object, so settings objects and DAOs share one description
    // instead of each building a copy.
    return info;
}

// The default constructor has finished before the body runs, so the object counts as constructed:
// should Localizar throw, the destructor still runs and the exception reaches the caller, who gets
// no half-loaded object.
TClassePARAM_DAV::TClassePARAM_DAV(int idEmpresa) : TClassePARAM_DAV() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

// Returns a fresh DAO at each call, so two callers do not share one. The override is what links
// the settings object to TPARAM_DAV, as the object itself never names its table.
std::shared_ptr<TClassePadraoDAO> TClassePARAM_DAV::GetInstanceDAO() {
    return std::make_shared<TDAOClassePARAM_DAV>();
}

// Asks about the company that is logged in, not the one in ID_EMPRESA. If these settings were
// loaded for company 5 while company 2 is logged in, the answer is company 2's. Nothing is stored,
// so a change of the logged-in company shows at the next call.
bool TClassePARAM_DAV::TemResposavelVendas() const {
    // The order of the tests matters: && stops at the first false one, so Empresa() is not called
    // without a Sistema, and the rule is not asked of a missing company. Either gap gives false,
    // which a caller cannot tell from a company outside the rule.
    return Sistema && Sistema->Empresa() && Sistema->Empresa()->TemRegraCliente(regra_cliente::RESPONSAVEL_VENDAS);
}

}  // namespace novaprox
