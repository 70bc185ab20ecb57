#pragma once

#include <memory>
#include <vector>

#include "platform/dataset/ClientDataSet.h"

namespace novaprox {

class TClassePedidoVenda;
class TClassePedidoVendaItens;
class TClasseTabelaPromocaoItem;
class TClasseTipoPagamento;
class TContaCliente;
class TCupomFiscal;
class TCupomItem;
class TDocumentos;
class TPessoa;

/// The point-of-sale sale in progress: its fiscal receipt, the lines as the sale screen shows them and the flags of
/// the payment step. Every step is written through at once to a point-of-sale order, so that an interrupted sale can
/// be found again; the receipt's id is that order's id. A step that reads its order or a line back raises when it
/// cannot, because the database did not answer or the order is gone, and then writes nothing; only the two that
/// answer whether the order is stored, cancelling and asking for it, answer false instead. It reports its progress
/// through the application context.
class TVenda {
public:
    /// At rest: no receipt, no payment index, an empty lines dataset.
    TVenda();
    ~TVenda();
    TVenda(const TVenda&) = delete;
    TVenda& operator=(const TVenda&) = delete;

    // Life cycle

    /// Ends the sale in memory: clears the receipt's lines and instalments and lets it go.
    void ZeraVenda();
    /// Starts a sale: a new receipt for the final consumer with the terminal's, company's and cash period's data and
    /// the next tab number.
    void InicializaVenda();
    /// A receipt without lines that carries only a customer, a total and one instalment of that total.
    void InicializaTransacaoAvulsa(const std::shared_ptr<TPessoa>& pessoa, const TClasseTipoPagamento* tipoPagto,
                                   double valor);

    // Point-of-sale steps; database errors reach the caller

    /// Stores the sale's order and gives the receipt its id and number; starts a sale first when there is none.
    bool AbreDocumentoPDV();
    /// Stores a copy of the line in the order and the receipt; false, with the receipt unchanged, when the line could
    /// not be stored. Raises without a receipt; opens the document first when the receipt has no order yet.
    bool VendeItemPDV(TCupomItem& item);
    /// Writes the line's prices, quantity, discount and promotion to its stored line when any of them changed, and to
    /// the receipt and the dataset. False when the line is not stored.
    bool AtualizaItemPDV(const TCupomItem& item, bool atualizaTotalVenda);
    /// Marks the stored line cancelled, takes it off the receipt and prices the promotions again; false when the line
    /// is not stored, not on the screen or could not be written.
    bool CancelaItemPDV(int sequencial);
    /// Closes the order with the receipt's parties, payment and values, and deletes its cancelled lines. Raises
    /// without a receipt; opens the document first when the receipt has no order yet.
    bool FechaVendaPDV();
    /// Marks the stored order cancelled; false when it is not stored or cannot be read back.
    bool CancelaVendaPDV();
    /// Writes the receipt's parties, model and emission data to the order.
    bool AtualizarDadosVendaPDV();
    /// Recomputes and saves the stored order; false when it is not stored.
    bool AtualizarTotalizadoresVenda();
    /// Whether the receipt's order is stored and can be read back.
    bool ObterUltimaVendaPDV();
    /// Replaces the stored order's instalments with those of `documentos`, stored under `idDoc`, all or none, filling
    /// blank card data of an instalment from another of the same card transaction. Raises when they could not be
    /// replaced, and when there are instalments and `idDoc` is not an order's id.
    void SincronizaParcelas(TDocumentos* documentos, int idDoc);
    /// Prices the lines by the company's active promotion tables, spending each promotion's limit on the newest lines.
    void ProcessarEValidarItensPromocionais();

    // The sale screen

    void AdicionarItemDataSet(const TCupomItem* item);
    void AtualizaItemDataSet(const TCupomItem* item);
    /// Makes the person of that id the seller of the logged-in user and of the receipt; nothing for an id below 1.
    void CarregaVendedor(int id);
    /// The receipt's line of that sequence, or null.
    TCupomItem* GetItemBySeq(int sequencial) const;

    /// The current receipt; null between sales. Shared with the TEF integration, which may hold it a while longer.
    std::shared_ptr<TCupomFiscal> CupomFiscal;
    /// A customer tab that the sale settles; null when none.
    std::shared_ptr<TContaCliente> ContaCliente;
    /// The lines as shown on the sale screen.
    ClientDataSet& CDSItens() const { return *cdsItens_; }
    /// The instalment of the receipt being paid; -1 for all of them.
    int IndicePagto = -1;
    int LastItem = -1;
    bool Desconto = false;
    bool VendaRapida = false;
    bool MultiPagto = false;

private:
    /// Writes the operation's name to the system's log line.
    static void trace(const QString& operacao);
    void CriaDataSetItens();
    void AjustaFormatosItens();
    /// Writes the line's values to the dataset's current row.
    void writeItemLine(const TCupomItem& item);
    /// The receipt's stored order; null while the receipt has none, and when it cannot be read back, whether the
    /// database did not answer or the row is gone.
    std::unique_ptr<TClassePedidoVenda> storedOrder() const;
    /// The order of the current sale, or a new one while the receipt has none. Raises when the receipt's order
    /// cannot be read back.
    std::unique_ptr<TClassePedidoVenda> pedido() const;
    /// The stored order of the sale; opens it when the receipt has none yet. Raises without a receipt, and when the
    /// order can be neither stored nor read.
    std::unique_ptr<TClassePedidoVenda> openOrder(const char* operacao);
    /// The stored line of the receipt's order of that sequence, or one with id 0 when there is none. Raises when it
    /// cannot be read.
    std::unique_ptr<TClassePedidoVendaItens> storedLine(int sequencial) const;
    /// Deletes the order's instalments and writes those given; raises when one is not written.
    void replaceInstalments(TClassePedidoVenda& pedido, const TDocumentos* documentos, int idDoc);
    /// The seller, customer and emission data that closing and updating write alike.
    void writeParts(TClassePedidoVenda& pedido);
    /// Puts the promotional lines of the receipt back to their ordinary prices.
    void restoreNormalPrices();
    /// Gives the lines of one product or group the promotion's price, within its quantity limit.
    void applyPromotion(TClasseTabelaPromocaoItem& promocao, const std::vector<TCupomItem*>& linhas);

    std::unique_ptr<ClientDataSet> cdsItens_;
};

/// The sale of the process, made by the start-up; null before it and after the shut-down.
extern std::unique_ptr<TVenda> Venda;

}  // namespace novaprox
