/*
 * Maps one company's finance settings to TPARAM_FINANCEIRO and serves two related objects, a
 * payment type and an account, on demand. The settings are loaded by company id through Localizar,
 * as plain ids; the objects behind two of those ids are made only when first asked for.
 * objectForId decides whether the object held still fits the current id, so assigning another id
 * is enough to get another object at the next call. That replacement frees the earlier object, so
 * callers should not keep a reference across a change of id.
 */
#include "business/parametros/UClassePARAM_FINANCEIRO.h"

#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseTipoPagamento.h"

namespace novaprox {

// Lists the columns only. The two held objects are left out on purpose of the mapping: they follow
// from ID_TIPO_PGTO_CREDITO and ID_CONTA_PIXAPAY, which are listed, and have no column of their
// own.
const ClassInfo& TClassePARAM_FINANCEIRO::Info() {
    using C = TClassePARAM_FINANCEIRO;
    // Built at the first call and reused. The five idHist members ending in CaixaD pass
    // tcrChaveEstrangeira as a second argument to TAtributo, while the other entries leave it at
    // its default; keep that argument when editing those lines. Some names differ from their
    // columns, such as espelhaCrChq and ESPELHA_CHQ_CR.
    static const ClassInfo info =
        describe<C>("TClassePARAM_FINANCEIRO", &TClassePadrao::Info())
            .field("juros", &C::juros, TAtributo("JUROS"))
            .field("multa", &C::multa, TAtributo("MULTA"))
            .field("limiteDesconto", &C::limiteDesconto, TAtributo("LIMITE_DESCONTO"))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("idConta", &C::idConta, TAtributo("ID_CONTA"))
            .field("idHistorico", &C::idHistorico, TAtributo("ID_HISTORICO"))
            .field("idTipoPagto", &C::idTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("diasCarencia", &C::diasCarencia, TAtributo("DIAS_CARENCIA"))
            .field("diasInadimplencia", &C::diasInadimplencia, TAtributo("DIAS_INADIMPLENCIA"))
            .field("numCopiasDuplicata", &C::numCopiasDuplicata, TAtributo("NUM_COPIAS_DUPLICATA"))
            .field("idHistSupCaixaD", &C::idHistSupCaixaD, TAtributo("ID_HISTFIN_SUP_CAIXAD", tcrChaveEstrangeira))
            .field("idHistTransfSupCaixaD", &C::idHistTransfSupCaixaD,
                   TAtributo("ID_HISTFIN_TRANSF_SUP_CAIXAD", tcrChaveEstrangeira))
            .field("idHistSanCaixaD", &C::idHistSanCaixaD, TAtributo("ID_HISTFIN_SAN_CAIXAD", tcrChaveEstrangeira))
            .field("idHistTransfSanCaixaD", &C::idHistTransfSanCaixaD,
                   TAtributo("ID_HISTFIN_TRANSF_SAN_CAIXAD", tcrChaveEstrangeira))
            .field("idHistDifCaixaD", &C::idHistDifCaixaD, TAtributo("ID_HISTFIN_DIF_CAIXAD", tcrChaveEstrangeira))
            .field("controlaCaixa", &C::controlaCaixa, TAtributo("CONTROLA_CAIXA"))
            .field("bloqConsFinalVendaAPrazo", &C::bloqConsFinalVendaAPrazo, TAtributo("BLOQ_CONSFINAL_VENDA_APRAZO"))
            .field("arredCentavosPrimParcela", &C::arredCentavosPrimParcela, TAtributo("ARRED_CENTAVOS_PRIM_PARCELA"))
            .field("IMP_COMPROV_ENTREGA_BOLETO", &C::IMP_COMPROV_ENTREGA_BOLETO,
                   TAtributo("IMP_COMPROV_ENTREGA_BOLETO"))
            .field("habLimiteCredInad", &C::habLimiteCredInad, TAtributo("HAB_LIMITE_CRED_INAD"))
            .field("tipoImpRecibo", &C::tipoImpRecibo, TAtributo("TIPO_IMP_RECIBO"))
            .field("TamanhoImpressao", &C::TamanhoImpressao, TAtributo("TAMANHO_IMPRESSAO"))
            .field("tipoImpressao", &C::tipoImpressao, TAtributo("TIPO_IMPRESSAO"))
            .field("tipoCalcJuros", &C::tipoCalcJuros, TAtributo("TIPO_CALC_JUROS"))
            .field("diaVenctoPadrao", &C::diaVenctoPadrao, TAtributo("DIA_VENCTO_PADRAO"))
            .field("geraParcDiaUtil", &C::geraParcDiaUtil, TAtributo("GERA_PARC_DIA_UTIL"))
            .field("geraTrocoQuitacaoCR", &C::geraTrocoQuitacaoCR, TAtributo("GERA_TROCO_QUITACAO_CR"))
            .field("MSG_AVISO_PENDFIN", &C::MSG_AVISO_PENDFIN, TAtributo("MSG_AVISO_PENDFIN"))
            .field("tipoBloqueioInadimplencia", &C::tipoBloqueioInadimplencia, TAtributo("TIPO_BLOQUEIO_INADIMPLENCIA"))
            .field("ID_TIPO_PGTO_CREDITO", &C::ID_TIPO_PGTO_CREDITO, TAtributo("ID_TIPO_PGTO_CREDITO"))
            .field("PC_IR_COMISSAO", &C::PC_IR_COMISSAO, TAtributo("PC_IR_COMISSAO"))
            .field("TIPO_BAIXA_PORTADOR", &C::TIPO_BAIXA_PORTADOR, TAtributo("TIPO_BAIXA_PORTADOR"))
            .field("textoAvisoCobranca", &C::textoAvisoCobranca, TAtributo("TEXTO_AVISO_COB"))
            .field("idMotivoCobranca", &C::idMotivoCobranca, TAtributo("ID_MOTIVO_COBRANCA"))
            .field("idContaPortador", &C::idContaPortador, TAtributo("ID_CONTA_PORTADOR"))
            .field("idHistoricoPortador", &C::idHistoricoPortador, TAtributo("ID_HISTORICO_PORTADOR"))
            .field("idHistoricoTaxaPortador", &C::idHistoricoTaxaPortador, TAtributo("ID_HISTORICO_TAXA_PORTADOR"))
            .field("idTipoPagtoPortador", &C::idTipoPagtoPortador, TAtributo("ID_TIPO_PAGTO_PORTADOR"))
            .field("addBoletoRemessaAutomatico", &C::addBoletoRemessaAutomatico,
                   TAtributo("ADD_BOLETO_REMESSA_AUTOMATICO"))
            .field("tipoSaidaImpressaoBoleto", &C::tipoSaidaImpressaoBoleto, TAtributo("TIPO_IMP_BOLETO"))
            .field("limiteCreditoPV", &C::limiteCreditoPV, TAtributo("LIMITE_CREDITO_PV"))
            .field("limiteCreditoOV", &C::limiteCreditoOV, TAtributo("LIMITE_CREDITO_OV"))
            .field("limiteCreditoCC", &C::limiteCreditoCC, TAtributo("LIMITE_CREDITO_CC"))
            .field("tamanhoDuplicata", &C::tamanhoDuplicata, TAtributo("TAMANHO_DUPLICATA"))
            .field("idContaPrefBoleto", &C::idContaPrefBoleto, TAtributo("ID_CONTA_PREF_BOLETO"))
            .field("idContaPrefCheque", &C::idContaPrefCheque, TAtributo("ID_CONTA_PREF_CHEQUE"))
            .field("restringirPrazoCondPagto", &C::restringirPrazoCondPagto, TAtributo("RESTRINGIR_PRAZO_COND_PGTO"))
            .field("espelhaCrChq", &C::espelhaCrChq, TAtributo("ESPELHA_CHQ_CR"))
            .field("idHistoricoPrefCheque", &C::idHistoricoPrefCheque, TAtributo("ID_HISTORICO_PREF_CHEQUE"))
            .field("ControlaCentroCustos", &C::ControlaCentroCustos, TAtributo("CONTROLA_CENTRO_CUSTOS"))
            .field("ID_TABELA_PRECO", &C::ID_TABELA_PRECO, TAtributo("ID_TABELA_PRECO"))
            .field("destinoTaxaPortador", &C::destinoTaxaPortador, TAtributo("DESTINO_TAXA_PORTADOR"))
            .field("ID_CONTA_PIXAPAY", &C::ID_CONTA_PIXAPAY, TAtributo("ID_CONTA_PIXAPAY"))
            .field("ALTERAR_CR_COM_NF", &C::ALTERAR_CR_COM_NF, TAtributo("ALTERAR_CR_COM_NF"))
            .field("COMISSAO_POR_PV", &C::COMISSAO_POR_PV, TAtributo("COMISSAO_POR_PV"))
            .field("TIPO_CONTROLE_PORTADOR", &C::TIPO_CONTROLE_PORTADOR, TAtributo("TIPO_CONTROLE_PORTADOR"))
            .field("IMP_PAGTOS_CAIXA_CONSOL", &C::IMP_PAGTOS_CAIXA_CONSOL, TAtributo("IMP_PAGTOS_CAIXA_CONSOL"))
            .field("modoConciliacaoRecebimento", &C::modoConciliacaoRecebimento,
                   TAtributo("MODO_CONCILIACAO_RECEBIMENTO"));
    return info;
}

// Loads the settings row alone. Neither the payment type nor the account is fetched here, so
// opening the settings costs no lookup for objects that may never be asked for.
TClassePARAM_FINANCEIRO::TClassePARAM_FINANCEIRO(int idEmpresa) : TClassePARAM_FINANCEIRO() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

// Defined here and not in the header because a constructor must be able to destroy the members
// already made if a later step throws, and destroying a unique_ptr needs the complete types that
// this file includes.
TClassePARAM_FINANCEIRO::TClassePARAM_FINANCEIRO() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}

// Defaulted here for the same need: the header only forward-declares the two held types, and
// deleting them requires their full definitions.
TClassePARAM_FINANCEIRO::~TClassePARAM_FINANCEIRO() = default;

namespace {

// The held object while the id it was made for stays; otherwise a new one, loaded when there is an id to load. The id
// it was made for is compared, not the one it holds: an object whose row is missing holds 0, and making it again at
// every call would leave the callers of the previous call with a freed object.
template <typename Held>
auto& objectForId(Held& held, int id) {
    using Objeto = typename decltype(held.objeto)::element_type;
    // The null test covers the first call. With id 0 the stored id is 0 as well, so comparing ids
    // alone would find a match and go on to dereference an empty pointer.
    if (!held.objeto || held.id != id) {
        // Going from id 0 to 7 builds the object for 7 and then frees the empty one. An id of 0 or
        // below gets a default object and no lookup.
        held.objeto = id > 0 ? std::make_unique<Objeto>(id) : std::make_unique<Objeto>();
        // Recorded only after the object is in place. If its construction throws, the previous
        // object and id both stay, and the next call tries again.
        held.id = id;
    }
    // Never null at this point: the object was either kept by the test above or has just been
    // made.
    return *held.objeto;
}

}  // namespace

// Not const, since the call may create or replace the held object. The id is a public member that
// can be assigned at any time, which is why it is compared at each call and not just once after
// loading. An edit to the payment type's row under an unchanged id is not picked up, as the object
// is then reused.
TClasseTipoPagamento& TClassePARAM_FINANCEIRO::tipoPgtoCredito() {
    return objectForId(tipoPgtoCredito_, ID_TIPO_PGTO_CREDITO);
}

// Has its own holder, so a change of the account's id leaves the payment type, and references to
// it, alone.
TClasseConta& TClassePARAM_FINANCEIRO::ContaPixaPay() {
    return objectForId(contaPixaPay_, ID_CONTA_PIXAPAY);
}

// Each call gives a separate DAO, released with its last shared pointer.
std::shared_ptr<TClassePadraoDAO> TClassePARAM_FINANCEIRO::GetInstanceDAO() {
    return std::make_shared<TDAOClassePARAM_FINANCEIRO>();
}

}  // namespace novaprox
