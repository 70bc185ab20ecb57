/*
 * Gives a receipt line its own value, its seller and a way to be duplicated. The value is computed
 * on each request from quantity, price and discount, so it cannot go stale, and the receipt's
 * totals are built on it. The description of the fields extends that of the sale line it derives
 * from. Cloning copies member by member, so a member added to the line or its base has to be
 * considered there too.
 */
#include "business/vendas/UClasseCupomFiscalItem.h"

#include "business/cadastros/UClassePessoa.h"
#include "core/ValueRoutines.h"

namespace novaprox {

TCupomItem::TCupomItem() = default;

TCupomItem::~TCupomItem() = default;

const ClassInfo& TCupomItem::Info() {
    using C = TCupomItem;
    // Passing the base class's table chains the inherited fields to the ones listed here.
    static const ClassInfo info = describe<C>("TCupomItem", &TItemVenda::Info())
                                      .field("seqItem", &C::seqItem)
                                      .field("CFOP", &C::CFOP)
                                      .field("Cancelado", &C::Cancelado)
                                      .object("Vendedor", &C::vendedor_)
                                      .list("Composicao", &C::Composicao)
                                      .getter("VlrTotal", &C::VlrTotal);
    return info;
}

// A line starts with no seller, unlike the receipt, so the first call creates one and later calls
// return the same person.
TPessoa& TCupomItem::Vendedor() {
    if (!vendedor_)
        vendedor_ = std::make_shared<TPessoa>();
    return *vendedor_;
}

double TCupomItem::VlrTotal() const {
    // VlrDesconto is an amount for the whole line, not per unit, and PerDesconto plays no part
    // here: 3 at 9.99 less 2.00 gives 27.97. The subtraction comes before the rounding, so the
    // value is rounded once.
    return ArredondaABNT(Qtdade * Preco - VlrDesconto, DecimaisValor);
}

// The caller owns the result, which belongs to no receipt yet. It carries the same id and seqItem,
// so adding it to the same receipt unchanged would give two lines with one number.
std::unique_ptr<TCupomItem> TCupomItem::Clone() const {
    auto clone = std::make_unique<TCupomItem>();
    clone->id = id;
    clone->seqItem = seqItem;
    clone->IDCadProduto = IDCadProduto;
    clone->ID_Grupo = ID_Grupo;
    clone->IdProduto = IdProduto;
    clone->CODIGO_BARRAS = CODIGO_BARRAS;
    clone->DESCRICAO = DESCRICAO;
    clone->Unidade = Unidade;
    clone->CFOP = CFOP;
    clone->CST = CST;
    clone->CSTOrigem = CSTOrigem;
    clone->codNCM = codNCM;
    clone->CSTPis = CSTPis;
    clone->CSTCofins = CSTCofins;
    clone->AliqPis = AliqPis;
    clone->AliqCofins = AliqCofins;
    clone->aliqNacFederal = aliqNacFederal;
    clone->aliqImpFederal = aliqImpFederal;
    clone->aliqEstadual = aliqEstadual;
    clone->aliqMunicipal = aliqMunicipal;
    clone->CodAnp = CodAnp;
    clone->Tipo_Producao = Tipo_Producao;
    clone->Qtdade = Qtdade;
    clone->Preco = Preco;
    clone->PrecoOriginal = PrecoOriginal;
    clone->PrecoPromocional = PrecoPromocional;
    clone->PrecoMinimo = PrecoMinimo;
    clone->custo = custo;
    clone->Cancelado = Cancelado;
    clone->AliquotaICMS = AliquotaICMS;
    clone->status = status;
    clone->Complemento = Complemento;
    clone->TipoPromocao = TipoPromocao;
    clone->FlagPromocional = FlagPromocional;
    clone->AtuaEstoque = AtuaEstoque;
    clone->PerDesconto = PerDesconto;
    clone->VlrDesconto = VlrDesconto;
    clone->PerComissao = PerComissao;
    clone->CUE = CUE;
    clone->DecimaisValor = DecimaisValor;
    // The totals tell a service from goods by this kind; a clone without it would count a service as ICMS.
    clone->TipoItem = TipoItem;
    // The clone gets a person of its own instead of sharing the pointer, so editing one line's
    // seller leaves the other alone. It has one even when the source has none.
    auto vendedor = std::make_shared<TPessoa>();
    if (vendedor_) {
        vendedor->Codigo = vendedor_->Codigo;
        vendedor->Nome = vendedor_->Nome;
        vendedor->NomeFant = vendedor_->NomeFant;
    }
    clone->vendedor_ = std::move(vendedor);
    return clone;
}

}  // namespace novaprox
