#pragma once

#include <QString>

#include <memory>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

class TClasseGrupoProduto;

/// Whether a promotion item names a product or a product group.
enum TTipoBasePromocao : int { tbProduto, tbGrupo };
/// A plain promotion, or one that needs a minimum quantity.
enum TTipoPromocao : int { tpNormal, tpQuantidade };
/// A fixed promotional price, or a percentage off.
enum TTipoDescontoPromocao : int { tdValor, tdPercentual };

/// An item of a promotion table (TTAB_PROMOCAOI): the product or group that it prices, how, and for which quantities.
class TClasseTabelaPromocaoItem : public TClassePadrao {
public:
    TClasseTabelaPromocaoItem();
    ~TClasseTabelaPromocaoItem() override;
    /// Loads the item of that id; stays empty when there is none.
    explicit TClasseTabelaPromocaoItem(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The item that prices the product or the group (an id of 0 or less is not looked for) at this moment, for that
    /// price table and quantity: the item of the logged-in company's newest table in force. Null when none applies,
    /// when the quantity is below an item's minimum, or, with `validaLimite`, above its limit.
    static std::unique_ptr<TClasseTabelaPromocaoItem> GetPrecoVendaPromocionalEmpresa(int idTabela, int idGrupo,
                                                                                      int idProduto, double qtd,
                                                                                      bool validaLimite);

    /// The group of ID_GRUPO, loaded when first asked for and again when ID_GRUPO changes; null while it is 0 or less.
    TClasseGrupoProduto* GetGrupo();
    /// The text that marks a promotional sale line, such as "Item Promocional (Bebidas) - 10% (até 5 un.)".
    QString GetStrTipoPromocao();

    int ID = 0;
    int ID_TAB_PROMOCAO = 0;
    TTipoBasePromocao TIPO = tbProduto;
    int ID_PRODUTO = 0;
    int ID_GRUPO = 0;
    TTipoPromocao TIPO_PROMOCAO = tpNormal;
    /// The minimum quantity of a tpQuantidade item.
    double QTD_APLIC = 0;
    /// The most that is sold at the promotional price; 0 for no limit.
    double QTD_LIMITE = 0;
    TTipoDescontoPromocao TIPO_DESCONTO = tdValor;
    /// The unit price of a tdValor item.
    double VALOR_APLIC = 0;
    /// The percentage off of a tdPercentual item.
    double PERC_APLIC = 0;
    int IDX_SYNC = 0;

private:
    std::unique_ptr<TClasseGrupoProduto> grupo_;
};

class TDAOClasseTabelaPromocaoItem : public TClassePadraoDAO {
public:
    TDAOClasseTabelaPromocaoItem()
        : TClassePadraoDAO(TClasseTabelaPromocaoItem::Info(), "TTAB_PROMOCAOI", "ID", "GEN_TTAB_PROMOCAOI") {}
};

}  // namespace novaprox
