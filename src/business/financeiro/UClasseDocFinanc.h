#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "core/UConst.h"
#include "platform/dataset/DataSet.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"
#include "platform/text/Json.h"

namespace novaprox {

class TClasseConta;
class TClasseHistoricoFinanceiro;
class TClassePARAM_FINANCEIRO;
class TClasseTipoPagamento;
class TCondPgto;
class TParcCondPgto;
class TPessoa;

/// One instalment of a financial document: its value, due date, payment type and, once paid by card, the data of
/// the card transaction.
class TDocumento : public Reflected {
public:
    TDocumento();
    ~TDocumento() override;
    static const ClassInfo& Info();

    int id = 0;
    int IdDocumento = 0;
    QString Documento;
    QString SERIE;
    QString MODELO;
    int Parcela = 1;
    int CodEntidade = 0;
    std::shared_ptr<TPessoa> Entidade;
    QString CodValeCompra;
    DateTime DataEmissao;
    DateTime DtHrOperacao;
    DateTime DataVencimento;
    bool Pagou = false;
    DateTime DataPgto;
    double ValorPago = 0;
    double valor = 0;
    double ValorJuros = 0;
    double ValorAmort = 0;
    double PercJuros = 0;
    std::shared_ptr<TClasseTipoPagamento> TipoPagto;
    int CodConta = 0;
    /// Written to JSON without its web-service credentials.
    std::shared_ptr<TClasseConta> Conta;
    int CodHistorico = 0;
    std::shared_ptr<TClasseHistoricoFinanceiro> Historico;
    int CodAdmCartao = 0;
    int CodParcelaContrato = 0;
    /// "A" open, "F" settled at issue.
    QString status;
    int CodStatus = 0;
    QString StrSituacao;
    int FlagPagto = 0;
    QString NossoNumero;
    QString ChqBandaMagnetica;
    QString ChqComp;
    QString ChqBanco;
    QString ChqAgencia;
    QString ChqConta;
    QString ChqSerie;
    QString ChqNumero;
    QString ChqCpfCnpj;
    QString ChqNomeCliente;
    QString ChqLocal;
    QString ChqSituacao;
    QString ChqCliDesde;
    QString ChqTipificacao;
    int ChqNominal = 0;
    DateTime ChqPreDatado;
    DateTime ChqDtCompens;
    TLogico EH_CREDITO_LOJA = tlNao;
    QString Rede;
    QString RedeCNPJ;
    QString NSU;
    QString CodigoAutorizacaoTransacao;
    QString Bandeira;
    int IdBandeira = 0;
    /// The card transaction that the instalments of one calculation share.
    int IdGrupoTEF = 0;
    QString IdTransacaoPgto;
    int CodCondPagto = 0;
    int idContaspagar = 0;

    /// Dates as UTC in ISO 8601; the account goes without its credentials.
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for JSON that is not an object.
    static std::unique_ptr<TDocumento> FromJsonString(const QString& json);
};

/// An advance payment of a document.
class TAdiantamentoPgto : public Reflected {
public:
    static const ClassInfo& Info();

    int CodTipoPgto = 0;
    double valor = 0;
    DateTime DataHora;
    QString Nome;
    QString OBS;
};

/// The payment of a document in instalments: its total, discount, surcharge, down payment, payment type and terms,
/// and the instalments that CalcDocs derives from them, mirrored in a dataset that the payment screens show and edit.
class TDocumentos : public Reflected {
public:
    /// New terms, customer and payment types; issue and operation time now; no dataset.
    TDocumentos();
    ~TDocumentos() override;
    TDocumentos(const TDocumentos&) = delete;
    TDocumentos& operator=(const TDocumentos&) = delete;
    static const ClassInfo& Info();

    /// A new dataset with the standard instalment fields, not open.
    static std::unique_ptr<DataSet> CriaDatasetParcelas();

    /// Raises RangeError outside the list.
    TDocumento& Items(int index) const;
    int Count() const { return static_cast<int>(Parcelas.size()); }
    int NrParcelas() const { return Count(); }
    /// Appends the instalment, which the list then owns, and writes it to the dataset.
    bool AddItem(std::unique_ptr<TDocumento> value);
    /// Removes and frees the instalment there; raises RangeError outside the list.
    bool Delete(int index);
    /// Drops the dataset and every instalment; never raises.
    void Clear();
    /// The highest instalment number plus 1; 1 for no instalments.
    int GetNovaParcela() const;
    /// The number of the last instalment of exactly that value; 0 when none. `flagPortador` is not used.
    int GetParcelaByValor(double valor, bool flagPortador = false) const;
    /// The index of the first instalment of that number; -1 when none.
    int GetIndexByParcela(int parcela) const;
    /// Whether some instalment falls due at another moment than its issue.
    bool EhAPrazo() const;

    /// Raises RangeError outside the list.
    TAdiantamentoPgto& GetAdiantamento(int index) const;
    /// Appends the advance payment, which the list then owns.
    bool AddAdiantamento(std::unique_ptr<TAdiantamentoPgto> value);
    /// Removes and frees it; raises RangeError outside the list.
    bool DeleteAdiantamento(int index);
    int CountAdiantamento() const { return static_cast<int>(Adiantamentos.size()); }
    void ClearAdiantamentos() { Adiantamentos.clear(); }

    /// Writes the instalment to the row of its number in an active dataset, appending one when there is none.
    void InsereDataSet(const TDocumento& doc);
    /// InsereDataSet for every instalment, in order.
    void SincronizaItensParaDataset();
    /// Reads the edited rows of an active dataset back into the instalments of the same number. The due date keeps
    /// the instalment's time of day.
    void SincronizaDatasetParcelas();

    /// Builds the instalments from the total, discount, surcharge, down payment and terms, and returns the sum of
    /// their values. Without parameters the company's are loaded, and simple interest without rounding or business
    /// days applies. Running it again gives the same instalments: what it adjusted in the document's values is taken
    /// back first, unless the caller set those values anew.
    double CalcDocs(TClassePARAM_FINANCEIRO* paramFinanceiro, int diaVenctoPadrao);

    /// Copies the card transaction data of that instalment into the blank fields of the other instalments of the same
    /// payment type and transaction group, and marks them paid when it is.
    void PropagarDadosTransacao(int indexOrigem);
    /// PropagarDadosTransacao from every instalment that carries transaction data.
    void SanearParcelasTransacaoCartao();

    /// Dates as UTC in ISO 8601; accounts go without their credentials.
    QString ToJsonString();
    /// The object that ToJsonString writes, for a document that holds the instalments as a member.
    Json toJson();
    /// Null for an empty text or JSON null; raises ConvertError for JSON that is not an object.
    static std::unique_ptr<TDocumentos> FromJsonString(const QString& json);

    std::shared_ptr<TCondPgto> CondPagto;
    /// Owned, unless the caller gave its own; CalcDocs makes the standard one when there is none.
    std::shared_ptr<DataSet> Dataset;
    std::vector<std::unique_ptr<TDocumento>> Parcelas;
    std::vector<std::unique_ptr<TAdiantamentoPgto>> Adiantamentos;
    std::shared_ptr<TClasseTipoPagamento> TipoPagto;
    std::shared_ptr<TClasseTipoPagamento> TipoPagtoEntrada;
    double VlrDocumento = 0;
    QString Documento;
    QString Serie;
    QString Modelo;
    int CodEntidade = 0;
    std::shared_ptr<TPessoa> Cliente;
    QString DocOrigem;
    TTipoDocumento TipoDocOrigem = docPV;
    QString DescDocOrigem;
    int CodAdmCartao = 0;
    int CodAdmCartaoEnt = 0;
    double VlrEntrada = 0;
    DateTime DataEmissao;
    DateTime DtHrOperacao;
    int CodConta = 0;
    int CodHistorico = 0;
    int CodEmissaoContrato = 0;
    double VlrDesconto = 0;
    double PerDesconto = 0;
    double VlrAcrescimo = 0;
    double PerAcrescimo = 0;
    double VlrTroco = 0;
    double VlrPago = 0;
    double VlrProdutos = 0;
    double VlrCredito = 0;
    double VlrAdiantamento = 0;
    double VlrDeducoes = 0;
    int Situacao = 0;
    QString StrSituacao;
    QString DescricaoLancamento;
    QString Descricao;
    QString Observacao;
    QString DocOriginal;
    TTipoDocumento TipoDocOriginal = docPV;
    QString DescDocOriginal;
    bool BoletoEnviadoRecebido = false;
    int IDRateioCentroCustos = 0;
    int ID_CAIXA = 0;
    int ID_TERMINAL = 0;
    int NrComanda = 0;
    int IdEntradaNf = 0;
    int IdEnreadaNfParcela = 0;
    double Vlr_IcmsST = 0;
    TLogico Cobrar_ST_Primeira_Parcela = tlNao;

private:
    /// What the last CalcDocs was given and what it left, so that the next one starts from what the caller set.
    struct InstalmentCalculation {
        double documentoDado = 0;
        double documentoDeixado = 0;
        double acrescimoDado = 0;
        double acrescimoDeixado = 0;
        double entradaDada = 0;
        double entradaDeixada = 0;
    };

    struct InstalmentSplit;

    /// The steps of CalcDocs.
    double computeInstalments(TClassePARAM_FINANCEIRO* paramFinanceiro, int diaVenctoPadrao);
    /// Empties the list, and the dataset of what the last run appended.
    void resetInstalments();
    /// Takes the discount, surcharge, down payment, simple interest and first-instalment tax into the document's
    /// values and sets out what the instalments share; false when they share nothing.
    bool prepareSplit(InstalmentSplit& divisao, const TParcCondPgto& primeira);
    /// An instalment of the plan with the document's data and no due date or value yet.
    std::unique_ptr<TDocumento> newInstalment(const InstalmentSplit& divisao, const TParcCondPgto& p) const;
    /// The due date of the instalment at that place of the plan, after those already in the list.
    DateTime dueDate(const InstalmentSplit& divisao, const TParcCondPgto& p, int posicao) const;
    /// The instalment's value, its payment type when it is the down payment, and its interest.
    void setInstalmentValue(InstalmentSplit& divisao, const TParcCondPgto& p, int posicao, TDocumento& d);
    /// Moves what rounding left over or short onto the instalments.
    void settleRoundingDifference(InstalmentSplit& divisao);
    /// Adds the tax collected with the first instalment to it.
    void chargeTaxOnFirst(InstalmentSplit& divisao);
    /// Writes the value of the instalment to its row, or more when `completa`.
    void updateRow(const TDocumento& doc, bool completa);
    /// Takes an excess at least as large as its target instalment from all of them, in proportion to their values.
    void spreadExcess(double excesso);

    std::optional<InstalmentCalculation> instalmentCalculation_;
};

}  // namespace novaprox
