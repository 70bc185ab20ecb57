#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "business/vendas/UClasseCupomFiscalItem.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TClasseTipoPagamento;
class TCondPgto;
class TDocumentos;
class TPessoa;

/// The fiscal receipt of a sale in progress: its lines, customer and seller, payment, instalments, totals and tax
/// estimates, and the data of its card transactions. It is shared by reference and has no table of its own.
class TCupomFiscal : public Reflected {
public:
    /// Values 0, texts empty, model "2D", dates now; empty lines, parties, payment and instalments.
    TCupomFiscal();
    ~TCupomFiscal() override;
    TCupomFiscal(const TCupomFiscal&) = delete;
    TCupomFiscal& operator=(const TCupomFiscal&) = delete;

    static const ClassInfo& Info();

    /// Appends the line, which the receipt then owns, makes it the last one and recomputes the totals.
    void AddItem(std::unique_ptr<TCupomItem> item);
    /// Copies the changeable data of the line into the receipt's line of the same seqItem and recomputes the totals;
    /// nothing for a null line or when no line matches.
    void AtualizaItem(const TCupomItem* item);
    /// Removes the first line of that seqItem and recomputes the totals; its index, or 0 when none matches.
    int DeleteItem(int seqItem);
    /// The first line of that seqItem, or null.
    TCupomItem* GetItemBySequencia(int seqItem) const;
    /// Raises RangeError on an empty receipt.
    TCupomItem& LastItem() const;
    int QtdItens() const { return static_cast<int>(Items.size()); }
    /// The lines whose status is not 2.
    int NrItens() const;
    /// The instalments that fall due on another day than their issue.
    int QtdParcelado() const;
    /// "CF" and the fiscal printer's number in two digits at least.
    QString GetSerieCF() const;
    double GetVlrProdutos() const;
    /// The estimated federal, state and municipal taxes of the lines.
    double GetVlrImpFederal() const;
    double GetVlrImpEstadual() const;
    double GetVlrImpMunicipal() const;
    /// Recomputes the ICMS and ISS totals, the products' value and the total.
    void AtualizaTotalizadores();
    /// Invoice number, series and model, each cut or filled with zeros on the right to 6, 3 and 2 characters.
    QString DocumentoVinculado() const;

    /// Made empty on first read.
    TPessoa& Vendedor();
    void SetVendedor(std::shared_ptr<TPessoa> vendedor) { vendedor_ = std::move(vendedor); }

    /// Dates as UTC in ISO 8601; the instalments' accounts go without their credentials.
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for JSON that is not an object.
    static std::unique_ptr<TCupomFiscal> FromJsonString(const QString& json);

    // Identity
    int id = 0;
    int NrCupom = 0;
    int NrCCF = 0;
    int NrECF = 0;
    int NrCroEcf = 0;
    int NrComanda = 0;
    int IdEvento = 0;
    int CodEmpresa = 0;
    int ID_TERMINAL = 0;
    int ID_CAIXA = 0;
    QString NrSerieECF;
    QString Modelo = "2D";
    TTipoEmissorPDV TipoEmissor = tepdvNFsical;
    TACBrTipoAmbiente TIPO_AMBIENTE = taProducao;
    TACBrTipoEmissao MODO_EMISSAO = teNormal;

    // Dates
    DateTime DataHora;
    DateTime DataMovimento;
    DateTime DATA_NF;

    // Parties
    std::shared_ptr<TPessoa> Cliente;
    int CodVendedor = 0;
    int CodOperador = 0;

    // Payment
    std::shared_ptr<TCondPgto> CondPagto;
    std::shared_ptr<TClasseTipoPagamento> MeioPagto;
    std::shared_ptr<TDocumentos> Parcelas;
    int CodCondPgto = 0;
    int CodTipoPgto = 0;
    int CodTabPreco = 0;
    int CodAdmCartao = 0;
    int CodHistorico = 0;
    int CodConta = 0;
    int IdxParcela = 0;

    // Values
    double PerDesconto = 0;
    double VlrDesconto = 0;
    double PerAcrescimos = 0;
    double VlrAcrescimos = 0;
    double VlrProdutos = 0;
    double VlrTotal = 0;
    double VlrEntrada = 0;
    double VlrPago = 0;
    double VlrTroco = 0;
    double VlrCredito = 0;
    double VlrTotalICMS = 0;
    double VlrTotalISS = 0;
    int DecimaisValor = 2;
    int DecimaisQtdade = 0;

    // Lines
    std::vector<std::unique_ptr<TCupomItem>> Items;
    /// The seqItem of the last line added; deleting a line does not lower it.
    int UltimoItem = 0;

    // TEF data
    QString NSU;
    QString RedeTEF;
    QString NomeAdmTEF;
    QString NomeOperadoraCelular;
    QString Instituicao;
    QString Autenticacao;
    QString EstabTEF;
    QString CodAutorizacaoTransacao;
    int QtdParcelasTEF = 0;
    double SaqueTEF = 0;
    double DescontoTEF = 0;
    double TaxaServicoTEF = 0;
    double VlrAcrescimoTEF = 0;
    double VlrDescontoTEF = 0;
    double VlrSaqueTEF = 0;
    double VlrReajusteTEF = 0;
    bool CreditoTEF = false;
    bool DebitoTEF = false;

    // Billed origin
    TOrigemFaturamento OrigemDocFaturado = ofNNN;
    int IDDocFaturado = 0;
    int NR_DAVPV = 0;
    int ID_DAVPV = 0;
    int ID_ContaCliente = 0;
    int ID_PROJETO = 0;
    int ID_EMISSAO_NF = 0;
    int ID_PED = 0;
    QString NR_CONTA;
    QString SETOR_CONTA;
    QString CONFCONTA;
    QString NR_PROJETO;
    QString NrTituloCapitalizacao;

    // Invoice
    int NR_NF = 0;
    int SUBSERIE = 0;
    int SUBSERIE_NF = 0;
    QString SERIE;
    QString SERIE_NF;

    // Other
    QString Observacao;
    QString status;
    QString Sincronizado;

private:
    std::shared_ptr<TPessoa> vendedor_;
};

}  // namespace novaprox
