/*
 * Maps an order line to its stored row and keeps its derived values in step at each save. The
 * constructors first set the decimal places and an empty composition list, then load a row if
 * asked to. Saving works out the totals, then takes a fingerprint that includes the net total, and
 * moves the change stamp only when that fingerprint differs from the stored one. A load discards
 * the composition held in memory, and a deletion removes the stored composition before the line.
 */
#include "business/vendas/UClassePedidoVendaItens.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "core/ValueRoutines.h"
#include "platform/os/Clock.h"
#include "platform/text/NumberFormat.h"

namespace novaprox {

namespace {

// Writes up to six decimals without trailing zeros, so 2.50 gives "2.5" and 3 gives "3". A
// difference beyond the sixth decimal therefore does not alter the fingerprint built from these
// texts.
QString numero(double valor) {
    return formatFloat("0.######", valor);
}

}  // namespace

const ClassInfo& TClassePedidoVendaItens::Info() {
    using C = TClassePedidoVendaItens;
    constexpr auto fk = tcrChaveEstrangeira;
    // Each property has the name of its column except Id, stored in ID, and AliQuota_IPI, stored
    // in PC_IPI. The composition list is not described here, so it is not part of the line's row.
    static const ClassInfo info =
        describe<C>("TClassePedidoVendaItens", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("ID_DAV_PRE_VENDA", &C::ID_DAV_PRE_VENDA, TAtributo("ID_DAV_PRE_VENDA", fk))
            .field("SEQUENCIAL", &C::SEQUENCIAL, TAtributo("SEQUENCIAL"))
            // Product
            .field("ID_PRODUTO", &C::ID_PRODUTO, TAtributo("ID_PRODUTO", fk))
            .field("ID_REFERENCIA", &C::ID_REFERENCIA, TAtributo("ID_REFERENCIA", fk))
            .field("ID_GRUPO", &C::ID_GRUPO, TAtributo("ID_GRUPO", fk))
            .field("ID_LOTE_PRODUTO", &C::ID_LOTE_PRODUTO, TAtributo("ID_LOTE_PRODUTO", fk))
            .field("CODIGO_BARRAS", &C::CODIGO_BARRAS, TAtributo("CODIGO_BARRAS"))
            .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
            .field("UNIMED", &C::UNIMED, TAtributo("UNIMED"))
            .field("NCM", &C::NCM, TAtributo("NCM"))
            .field("CST", &C::CST, TAtributo("CST"))
            .field("ST", &C::ST, TAtributo("ST"))
            .field("CUE", &C::CUE, TAtributo("CUE"))
            .field("CFOP", &C::CFOP, TAtributo("CFOP", fk))
            .field("COMPLEMENTO", &C::COMPLEMENTO, TAtributo("COMPLEMENTO"))
            // Quantities
            .field("QTDADE", &C::QTDADE, TAtributo("QTDADE"))
            .field("QTD_ORIGINAL", &C::QTD_ORIGINAL, TAtributo("QTD_ORIGINAL"))
            .field("QTD_ENTREGUE", &C::QTD_ENTREGUE, TAtributo("QTD_ENTREGUE"))
            .field("QTD_METROS", &C::QTD_METROS, TAtributo("QTD_METROS"))
            .field("QT_CAIXA", &C::QT_CAIXA, TAtributo("QT_CAIXA"))
            // Prices and totals
            .field("VLR_UNIT", &C::VLR_UNIT, TAtributo("VLR_UNIT"))
            .field("VLR_UNIT_ORIG", &C::VLR_UNIT_ORIG, TAtributo("VLR_UNIT_ORIG"))
            .field("VLR_UNIT_PROMO", &C::VLR_UNIT_PROMO, TAtributo("VLR_UNIT_PROMO"))
            .field("PER_DESCONTO", &C::PER_DESCONTO, TAtributo("PER_DESCONTO"))
            .field("VLR_DESCONTO", &C::VLR_DESCONTO, TAtributo("VLR_DESCONTO"))
            .field("TOTAL_BRUTO", &C::TOTAL_BRUTO, TAtributo("TOTAL_BRUTO"))
            .field("TOTAL_PARCIAL", &C::TOTAL_PARCIAL, TAtributo("TOTAL_PARCIAL"))
            .field("VLR_ADICIONAL", &C::VLR_ADICIONAL, TAtributo("VLR_ADICIONAL"))
            .field("VLR_ADICIONAL_MODELO", &C::VLR_ADICIONAL_MODELO, TAtributo("VLR_ADICIONAL_MODELO"))
            .field("VLR_ACESSORIOS", &C::VLR_ACESSORIOS, TAtributo("VLR_ACESSORIOS"))
            .field("VLR_RATEIO_DESCONTO", &C::VLR_RATEIO_DESCONTO, TAtributo("VLR_RATEIO_DESCONTO"))
            .field("VLR_RATEIO_ACRESCIMO", &C::VLR_RATEIO_ACRESCIMO, TAtributo("VLR_RATEIO_ACRESCIMO"))
            .field("VLR_RATEIO_FRETE", &C::VLR_RATEIO_FRETE, TAtributo("VLR_RATEIO_FRETE"))
            .field("FLAG_PROMOCIONAL", &C::FLAG_PROMOCIONAL, TAtributo("FLAG_PROMOCIONAL"))
            .field("TIPO_PROMOCAO", &C::TIPO_PROMOCAO, TAtributo("TIPO_PROMOCAO"))
            .field("BONIFICACAO", &C::BONIFICACAO, TAtributo("BONIFICACAO"))
            .field("CANCELADO", &C::CANCELADO, TAtributo("CANCELADO"))
            .field("ENTREGUE", &C::ENTREGUE, TAtributo("ENTREGUE"))
            // Cost, taxes and commission
            .field("CUSTO", &C::CUSTO, TAtributo("CUSTO"))
            .field("ALIQUOTA", &C::ALIQUOTA, TAtributo("ALIQUOTA"))
            .field("AliQuota_IPI", &C::AliQuota_IPI, TAtributo("PC_IPI"))
            .field("PC_COMISSAO", &C::PC_COMISSAO, TAtributo("PC_COMISSAO"))
            .field("ALIQ_NAC_FEDERAL", &C::ALIQ_NAC_FEDERAL, TAtributo("ALIQ_NAC_FEDERAL"))
            .field("ALIQ_IMP_FEDERAL", &C::ALIQ_IMP_FEDERAL, TAtributo("ALIQ_IMP_FEDERAL"))
            .field("ALIQ_ESTADUAL", &C::ALIQ_ESTADUAL, TAtributo("ALIQ_ESTADUAL"))
            .field("ALIQ_MUNICIPAL", &C::ALIQ_MUNICIPAL, TAtributo("ALIQ_MUNICIPAL"))
            // Weights and measures
            .field("PESO_BRUTO", &C::PESO_BRUTO, TAtributo("PESO_BRUTO"))
            .field("PESO_LIQUIDO", &C::PESO_LIQUIDO, TAtributo("PESO_LIQUIDO"))
            .field("PESO_CUBADO", &C::PESO_CUBADO, TAtributo("PESO_CUBADO"))
            .field("ALTURA", &C::ALTURA, TAtributo("ALTURA"))
            .field("LARGURA", &C::LARGURA, TAtributo("LARGURA"))
            // Lot and dates
            .field("NR_LOTE", &C::NR_LOTE, TAtributo("NR_LOTE"))
            .field("DT_FABRICACAO", &C::DT_FABRICACAO, TAtributo("DT_FABRICACAO"))
            .field("DT_VALIDADE", &C::DT_VALIDADE, TAtributo("DT_VALIDADE"))
            .field("DATA_ENTREGA", &C::DATA_ENTREGA, TAtributo("DATA_ENTREGA"))
            .field("DT_INCLUSAO", &C::DT_INCLUSAO, TAtributo("DT_INCLUSAO"))
            // Origins
            .field("NR_PEDIDO_COMPRA", &C::NR_PEDIDO_COMPRA, TAtributo("NR_PEDIDO_COMPRA"))
            .field("NR_ITEM_PEDIDO_COMPRA", &C::NR_ITEM_PEDIDO_COMPRA, TAtributo("NR_ITEM_PEDIDO_COMPRA"))
            .field("ID_CARRINHO_COMPRAS", &C::ID_CARRINHO_COMPRAS, TAtributo("ID_CARRINHO_COMPRAS", fk))
            .field("ID_OP", &C::ID_OP, TAtributo("ID_OP", fk))
            .field("ID_OP_ITENS", &C::ID_OP_ITENS, TAtributo("ID_OP_ITENS", fk))
            .field("ID_ORCAMENTO_VENDAI", &C::ID_ORCAMENTO_VENDAI, TAtributo("ID_ORCAMENTO_VENDAI", fk))
            .field("ID_DAVPV", &C::ID_DAVPV, TAtributo("ID_DAVPV", fk))
            .field("ID_DAVPV_ITEM", &C::ID_DAVPV_ITEM, TAtributo("ID_DAVPV_ITEM", fk))
            .field("ID_MODELO", &C::ID_MODELO, TAtributo("ID_MODELO", fk))
            .field("ID_ACABAMENTO_VIDROS", &C::ID_ACABAMENTO_VIDROS, TAtributo("ID_ACABAMENTO_VIDROS", fk))
            .field("ID_ACABAMENTO_PERFIL", &C::ID_ACABAMENTO_PERFIL, TAtributo("ID_ACABAMENTO_PERFIL", fk))
            .field("ID_ACABAMENTO_ACESSORIOS", &C::ID_ACABAMENTO_ACESSORIOS, TAtributo("ID_ACABAMENTO_ACESSORIOS", fk))
            // Display and stamps
            .field("DECIMAIS_VALOR", &C::DECIMAIS_VALOR, TAtributo("DECIMAIS_VALOR"))
            .field("DECIMAIS_QTD", &C::DECIMAIS_QTD, TAtributo("DECIMAIS_QTD"))
            .field("MD5", &C::MD5, TAtributo("MD5"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"));
    return info;
}

// The other constructors delegate here, so the list exists and the decimal places are set before
// they search. Both places are mapped columns, so a row that is loaded can replace them.
TClassePedidoVendaItens::TClassePedidoVendaItens()
    : TClassePadrao(Info()), composicao_(std::make_unique<TListaPadrao<TClasseITEM_COMPOSICAO>>()) {
    // Before the company's parameters are loaded, the places that they start with.
    const TParametros* parametros = loggedInCompanyParameters();
    // A borrowed pointer, read only within this constructor. It is null both without parameters
    // and when their general section is not set.
    const TParamGeral* geral = parametros ? parametros->paramGeral.get() : nullptr;
    const TParamGeral padrao;
    DECIMAIS_VALOR = (geral ? geral : &padrao)->decimaisValor;
    DECIMAIS_QTD = (geral ? geral : &padrao)->decimaisQtdade;
}

TClassePedidoVendaItens::TClassePedidoVendaItens(int id) : TClassePedidoVendaItens() {
    GetDAO().Buscar(id, *this);
}

// Values and column names pair up by position: (120, 3) looks for ID_DAV_PRE_VENDA 120 and
// SEQUENCIAL 3. Reordering one list means reordering the other.
TClassePedidoVendaItens::TClassePedidoVendaItens(int idPedido, int sequencial) : TClassePedidoVendaItens() {
    GetDAO().Buscar(QVariantList{idPedido, sequencial}, *this, QStringList{"ID_DAV_PRE_VENDA", "SEQUENCIAL"}, nullptr,
                    false);
}

std::shared_ptr<TClassePadraoDAO> TClassePedidoVendaItens::GetInstanceDAO() {
    return std::make_shared<TClassePedidoVendaItensDAO>();
}

void TClassePedidoVendaItens::BeforeSalvar() {
    TClassePadrao::BeforeSalvar();
    // Set at the first save only, so later saves keep the date on which the line was added.
    if (DT_INCLUSAO.isEmpty())
        DT_INCLUSAO = now();
    // The three additions count once for the line, not per unit, and VLR_DESCONTO is an amount for
    // the whole line. With 3 units at 3.333 and additions of 1.50, the sum 11.499 gives a
    // TOTAL_BRUTO of 11.50; a discount of 1.25 leaves a TOTAL_PARCIAL of 10.25. The apportioned
    // shares enter neither total.
    if (QTDADE > 0) {
        // Always to cents, whatever the decimal places that the line shows.
        TOTAL_BRUTO = ArredondaABNT(QTDADE * VLR_UNIT + VLR_ADICIONAL_MODELO + VLR_ADICIONAL + VLR_ACESSORIOS, 2);
        TOTAL_PARCIAL = TOTAL_BRUTO - VLR_DESCONTO;
    } else {
        // A quantity of zero or below clears the totals and the shares of the order's discount,
        // surcharge and freight. The unit price and VLR_DESCONTO keep their values.
        TOTAL_BRUTO = 0;
        VLR_RATEIO_DESCONTO = 0;
        VLR_RATEIO_ACRESCIMO = 0;
        VLR_RATEIO_FRETE = 0;
        TOTAL_PARCIAL = 0;
    }
    // Must come after the totals, because TOTAL_PARCIAL is part of the fingerprint; taken earlier,
    // it would describe the previous total. A save that changes only fields outside it, such as
    // DESCRICAO or CFOP, keeps the earlier time and user.
    const QString impressao = MD5ItemPedido();
    if (impressao != MD5) {
        MD5 = impressao;
        DT_HR_ATUALIZACAO = now();
        OPERADOR = loggedInLogin();
    }
}

void TClassePedidoVendaItens::AfterBuscar() {
    TClassePadrao::AfterBuscar();
    // When the same object loads another row, the components of the previous line must not stay
    // with it. The old list is destroyed here, so a reference to it taken before the load is no
    // longer valid.
    composicao_ = std::make_unique<TListaPadrao<TClasseITEM_COMPOSICAO>>();
}

bool TClassePedidoVendaItens::Excluir(DataSet* dataSet) {
    // The component rows are found through this line's Id, so they go first, while the line that
    // they belong to still exists. The value returned is that of the line's own deletion.
    TClasseITEM_COMPOSICAO::DeleteFromItemPreVenda(Id);
    return TClassePadrao::Excluir(dataSet);
}

// Product 15, 2 units at 10.5, discount 1, net total 20, no bonus and the complement "azul" give
// the text "15|2|10.5|1|20|False|azul". The order and format of the parts must stay fixed: after a
// change, stored fingerprints would no longer match and unchanged lines would be stamped again at
// their next save.
QString TClassePedidoVendaItens::MD5ItemPedido() const {
    const QStringList partes{
        QString::number(ID_PRODUTO),    numero(QTDADE), numero(VLR_UNIT), numero(VLR_DESCONTO), numero(TOTAL_PARCIAL),
        BONIFICACAO ? "True" : "False", COMPLEMENTO};
    // The separator keeps neighbouring values apart: product 1 with quantity 23 and product 12
    // with quantity 3 would otherwise both begin "123". The free text comes last, so a "|" typed
    // in it cannot shift the other parts.
    return MD5Texto(partes.join("|"));
}

}  // namespace novaprox
