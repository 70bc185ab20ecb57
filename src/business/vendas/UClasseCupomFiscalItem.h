#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "business/cadastros/UClasseITEM_COMPOSICAO.h"
#include "business/vendas/UClasseItemVenda.h"

namespace novaprox {

/// A line of a fiscal receipt: a sale line with its position in the receipt, its fiscal operation, its seller and
/// the components of a composed product.
class TCupomItem : public TItemVenda {
public:
    TCupomItem();
    ~TCupomItem() override;

    static const ClassInfo& Info();

    /// A new line with the identity, fiscal, price, discount and promotion data of this one and a seller of the same
    /// code and names; the pre-sale links and the components stay behind.
    std::unique_ptr<TCupomItem> Clone() const;
    /// Quantity times price less the discount, rounded to the line's decimals.
    double VlrTotal() const;

    /// Made empty on first read.
    TPessoa& Vendedor();
    void SetVendedor(std::shared_ptr<TPessoa> vendedor) { vendedor_ = std::move(vendedor); }

    /// The key by which the sale finds the line in its receipt.
    int seqItem = 0;
    QString CFOP;
    /// 0 or 1.
    int Cancelado = 0;
    std::vector<std::unique_ptr<TClasseITEM_COMPOSICAO>> Composicao;

private:
    std::shared_ptr<TPessoa> vendedor_;
};

}  // namespace novaprox
