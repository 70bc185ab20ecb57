#pragma once

#include <QString>
#include <QVariant>

#include <memory>

#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class DataSet;
class Query;
class TDAOMovimentoEstoque;

/// One change of a product's stock (a row of TMOVIMENTO_ESTOQUE), with the document line that caused it. It reverses
/// movements back along their origin, keeps the reservations of pre-sales, delivery lists and production orders,
/// writes forecasts, and gives the queries by which stock travels to and from the e-commerce platform. Its
/// data-access object maps the columns itself; movements are never deleted.
class TClasseMovimentoEstoque : public TClassePadrao {
public:
    /// An exit of the logged-in company, by the logged-in user, tied to no document.
    TClasseMovimentoEstoque();
    /// Loads the movement of that id; stays empty when there is none.
    explicit TClasseMovimentoEstoque(const QVariant& id);
    /// The movement that the platform knows by that id; empty when there is none.
    static std::unique_ptr<TClasseMovimentoEstoque> CreateidMaga(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    TDAOMovimentoEstoque& DAO();

    int Id = 0;
    DateTime Data;
    int IdProduto = 0;
    /// The logged-in company takes its place at saving when it is below 1.
    int ID_EMPRESA = 0;
    /// Signed: exits are negative.
    double Quantidade = 0;
    double Custo = 0;
    double Preco = 0;
    QString Obs;
    int IdEntradaNotaI = 0;
    int IdPreVendaI = 0;
    int IdRomaneioI = 0;
    int IdOP_ItemProduzido = 0;
    int IdOP_ItemPedido = 0;
    int IdOrdemProducaoSimplesI = 0;
    int IdConsumoMateriaPrimaI = 0;
    int IdArquivoEstoque = 0;
    /// The movement that this one reverses or transfers.
    int IdMovimentoOrigem = 0;
    int IdFT_ProcessoMP = 0;
    int ID_OP = 0;
    /// The logged-in login takes its place at saving when it is empty.
    QString Operador;
    int ID_MAGA_ZORD = 0;
    /// 1 once the movement was sent to the platform.
    int SINC_MAGAZORD = 0;
    /// Not stored: no column holds it.
    int IdLocalEstoque = 0;
    /// The document line of TipoDocumento; set each time that kind is worked out.
    int IdDocumento = 0;
    /// Carried in memory only.
    QString UNIDADE;
    int ID_FORNECEDOR = 0;
    int TIPO_ESTOQUE = 0;
    /// Whether a reversal of this movement names it as origin and also reverses the movement it came from.
    bool ReferenciaOrigem = true;

    TTipoMovEstoque TipoMovimento() const { return tipoMovimento_; }
    int CodTipoMovimento() const { return codTipoMovimento_; }
    TOrigemEstoque Origem() const { return origem_; }
    int CodOrigem() const { return codOrigem_; }
    /// Each keeps the kind and its stored code in step. The transfer kinds and ME_ESTORNO_OP_SIMPL have no code of
    /// their own and leave it as it is; a code without a kind reads as ME_NULO.
    void SetTipoMovimento(TTipoMovEstoque tipo);
    void SetCodTipoMovimento(int codigo);
    void SetOrigem(TOrigemEstoque origem);
    void SetCodOrigem(int codigo);

    /// The kind of the document: the first document line that is set, else the origin. Sets IdDocumento.
    TTipoDocumento GetTipoDocumento();
    /// The number of the document, read from the database; empty for kinds without one.
    QString GetNrDocumento();
    /// The text that describes the movement by its kind and origin, followed by the document's number.
    QString MontaObservacao(const QString& nrDoc) const;

    /// Loads the movement of that id, or, for a document line, its latest movement (of that kind, unless ME_NULO).
    void Buscar(const QVariant& id, TTipoDocumento tipoDoc, int idDoc, TTipoMovEstoque tipoMov);
    /// By the key only: raises for another column or a dataset.
    TClassePadrao& Buscar(const QVariant& valor, const QString& keyField = {}, DataSet* dataSet = nullptr) override;
    /// False when there are validation messages, or when the database did not take the row; the error is not raised.
    bool Salvar(DataSet* dataSet = nullptr) override;
    /// Movements are never deleted: always false.
    bool Excluir(DataSet* dataSet = nullptr) override;

    /// Writes the opposite movement, of `qtdade` or, when that is 0 or the document line is being deleted
    /// (`exclusao`), of the whole quantity, and then undoes the movement this one came from. The id of the reversal;
    /// 0, with nothing else changed, when this movement is not stored or the reversal could not be saved.
    int Estornar(double qtdade, bool exclusao);

    /// Reserves the quantity for a document line: the line's reservation entry is updated in place, or a new one is
    /// written. False when it could not be saved.
    static bool GeraReserva(const QString& nrDoc, TTipoDocumento tipoDoc, int idDoc, int idProduto, double custo,
                            double preco, double qtdade, int idMovOrigem);
    /// GeraReserva for each row of an open dataset (fields ID, ID_PRODUTO or ID_MATERIAPRIMA, QTDADE or
    /// QTD_MP_USADA, and VLR_UNIT and CUSTO when it has them). True when every row was reserved, or it is not open.
    static bool GeraReservaLista(DataSet& dataSet, const QString& nrDoc, TTipoDocumento tipoDoc);
    /// Reverses in full that reservation movement, or else the latest movement of the document line when it is a
    /// reservation. The id of the reversal; 0 when there was nothing to reverse or it could not be saved.
    static int EstornaReserva(int idMovimento, const QString& nrDoc, TTipoDocumento tipoDoc, int idDoc, bool exclusao,
                              double qtdade);
    /// EstornaReserva, deleting the link, for the line of each row (field ID) of an open dataset. False when a
    /// reservation that was due to be reversed could not be.
    static bool EstornaReservaLista(DataSet& dataSet, const QString& nrDoc, TTipoDocumento tipoDoc);
    /// Moves a reserved quantity from one document line to another: the source's reservation entry is reversed by
    /// that quantity, and the destination reserves it with that reversal as origin. False, with the destination left
    /// alone, when the source's reversal could not be saved; false too when the destination's reservation could not.
    static bool TransfereReserva(const QString& nrDocOrigem, const QString& nrDocDestino, TTipoDocumento tipoDocOrigem,
                                 TTipoDocumento tipoDocDestino, int idDocOrigem, int idDocDestino, int idProduto,
                                 double custo, double preco, double qtdade);
    /// Writes a forecast for a document line: a production line gets a new forecast entry, another line updates its
    /// reservation or forecast entry in place or gets a new reservation entry, tied to the line as a reservation is.
    /// `tipo` does not decide the kind.
    static bool GeraPrevisao(const QString& nrDoc, TTipoDocumento tipoDoc, int idDoc, int idProduto, double custo,
                             double preco, double qtdade, TTipoMovEstoque tipo, int idMovOrigem);
    /// An entry (quantity of 0 or more) or exit of the marketplace, with the quantity as signed. The new movement's
    /// id; 0 when it could not be saved.
    static int MovimentarManual(int idProdutoEmpresa, double quantidade, const QString& uniMed,
                                const QString& descricao, double custo, DateTime data);

    /// The queries of the platform, not opened; the caller opens them. Null when the database cannot be reached.
    /// The movements not yet sent, of products whose line synchronises with the platform (0: every product).
    static std::unique_ptr<Query> GetMovimento_envioMagazord(int idProduto);
    /// The positive balances of the logged-in company's synchronised products (0: every product).
    static std::unique_ptr<Query> GetSaldoEstoque_EnvioMagazord(int idProdutoEmpresa);
    /// The company product rows to receive from the platform: every row, or only the synchronised ones.
    static std::unique_ptr<Query> ListaItensRecebimentoMagazord(bool ehRecebimento);
    /// Marks the logged-in company's movements of the product as sent. False without a connection; raises the
    /// database's error.
    static bool MarcaItensMovimentadosMagazord(int idProdutoEmpresa);

private:
    /// Estornar; `desfazOrigem` false keeps the movement this one came from as it is.
    int reverseMovement(double qtdade, bool exclusao, bool desfazOrigem);
    /// Whether a reservation movement of a document line had to be reversed, and whether that worked.
    enum class Reversal { NotDue, Done, Failed };
    static Reversal reverseReservation(int idMovimento, TTipoDocumento tipoDoc, int idDoc, bool exclusao, int* id);

    TTipoMovEstoque tipoMovimento_ = ME_SAIDA;
    int codTipoMovimento_ = 0;
    TOrigemEstoque origem_ = OE_NF;
    int codOrigem_ = 0;
};

}  // namespace novaprox
