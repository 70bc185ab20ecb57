/*
 * Ties an order's instalment to its database row: the field table pairs members with columns, and
 * the DAO made here adds the table, key and generator names. Both the object's constructor and the
 * DAO's take their description from Info(), so a column added there reaches both. The save hook
 * then overwrites the time and user stamps.
 */
#include "business/vendas/UClassePedidoVendaParcelas.h"

#include "core/USistema.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClassePedidoVendaParcelas::Info() {
    using C = TClassePedidoVendaParcelas;
    // Marks the columns that hold the id of a row elsewhere; COD_PAGTO counts among them, although
    // its name suggests a plain code.
    constexpr auto fk = tcrChaveEstrangeira;
    // Built on the first call and shared by every instalment afterwards. A member without an entry
    // is not stored, which is how RetornoPix stays out of the table.
    static const ClassInfo info =
        describe<C>("TClassePedidoVendaParcelas", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("ID_DAV_PRE_VENDA", &C::ID_DAV_PRE_VENDA, TAtributo("ID_DAV_PRE_VENDA", fk))
            .field("PARCELA", &C::PARCELA, TAtributo("PARCELA"))
            .field("VENCIMENTO", &C::VENCIMENTO, TAtributo("VENCIMENTO"))
            .field("VALOR", &C::VALOR, TAtributo("VALOR"))
            .field("STATUS", &C::STATUS, TAtributo("STATUS"))
            .field("ID_TIPO_PAGAMENTO", &C::ID_TIPO_PAGAMENTO, TAtributo("ID_TIPO_PAGAMENTO", fk))
            .field("COD_PAGTO", &C::COD_PAGTO, TAtributo("COD_PAGTO", fk))
            .field("DESC_TIPO_PAGTO", &C::DESC_TIPO_PAGTO, TAtributo("DESC_TIPO_PAGTO"))
            .field("ID_CONTA", &C::ID_CONTA, TAtributo("ID_CONTA", fk))
            .field("ID_HISTORICO", &C::ID_HISTORICO, TAtributo("ID_HISTORICO", fk))
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL", fk))
            .field("ID_CAIXA", &C::ID_CAIXA, TAtributo("ID_CAIXA", fk))
            .field("NSU", &C::NSU, TAtributo("NSU"))
            .field("REDE", &C::REDE, TAtributo("REDE"))
            .field("COD_AUTORIZACAO_TRANSACAO", &C::COD_AUTORIZACAO_TRANSACAO, TAtributo("COD_AUTORIZACAO_TRANSACAO"))
            .field("DESC_BAND", &C::DESC_BAND, TAtributo("DESC_BAND"))
            .field("COD_BAND", &C::COD_BAND, TAtributo("COD_BAND"))
            .field("CNPJ_CREDENCIADORA", &C::CNPJ_CREDENCIADORA, TAtributo("CNPJ_CREDENCIADORA"))
            .field("NOME_CREDENCIADORA", &C::NOME_CREDENCIADORA, TAtributo("NOME_CREDENCIADORA"))
            .field("ID_TRANSACAO_PGTO", &C::ID_TRANSACAO_PGTO, TAtributo("ID_TRANSACAO_PGTO"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"));
    return info;
}

std::shared_ptr<TClassePadraoDAO> TClassePedidoVendaParcelas::GetInstanceDAO() {
    return std::make_shared<TDAOClassePedidoVendaParcelas>();
}

void TClassePedidoVendaParcelas::BeforeSalvar() {
    // The base class's own preparation runs first; the stamps follow, replacing whatever the
    // caller had put in those two fields.
    TClassePadrao::BeforeSalvar();
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInLogin();
}

}  // namespace novaprox
