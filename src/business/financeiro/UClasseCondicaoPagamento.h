#pragma once

#include <memory>
#include <vector>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// Who decides the instalments of a card payment: the system or the TEF.
enum TTipoUsoParcelaTEF : int { tupSistema, tupTEF };

/// One instalment of a payment plan: its number, its days after issue and its share of the total in percent.
class TParcCondPgto : public Reflected {
public:
    static const ClassInfo& Info();

    int Parcela = 1;
    int NrDias = 0;
    double PerParcela = 0;

    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for JSON that is not an object.
    static std::unique_ptr<TParcCondPgto> FromJsonString(const QString& json);
};

/// The in-memory plan of a payment term, which the financial documents turn into instalments.
class TCondPgto : public Reflected {
public:
    static const ClassInfo& Info();

    int CodCondicao = 0;
    QString DESCRICAO;
    int NrParcelas = 0;
    int DiasLiberacao = 0;
    /// Surcharge or interest rate, in percent.
    double PerAcrescimo = 0;
    double TaxaOperadora = 0;
    QString TipoFechamento;
    QString TipoDocumento;
    /// Owned.
    std::vector<std::unique_ptr<TParcCondPgto>> Parcelas;
    int QtdParcelasTEF = 0;
    TTipoUsoParcelaTEF TipoUsoParcelaTEF = tupSistema;

    /// A new default instalment, appended.
    TParcCondPgto* AddParcela();
    /// A new instalment with those values, not appended: the caller appends it.
    static std::unique_ptr<TParcCondPgto> AddParcela(int nrDias, double perParcela, int parcela);
    /// The instalment at the position; null for an empty plan. Raises RangeError outside a plan that is not empty.
    TParcCondPgto* GetParcela(int index) const;
    void ClearParcelas();
    /// Appends NrParcelas instalments numbered from 1, each `intervalo` days after issue (the same for all) and with
    /// an equal share of 100 percent.
    void GerarParcelas(int intervalo);
    /// The first instalment of that number, in the plan's order; null when there is none.
    TParcCondPgto* FindParcela(int numParcela) const;
    /// A deep copy.
    std::shared_ptr<TCondPgto> Clone();
    /// "<CodCondicao> - <DESCRICAO>".
    QString ToString() const;

    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for JSON that is not an object.
    static std::shared_ptr<TCondPgto> FromJsonString(const QString& json);
};

/// The terms of a payment (table TCONDICAO_PGTO): how many instalments, at how many days and with which share of the
/// total, the instalments being rows of TCONDICAO_PGTOI.
class TClasseCondicaoPagamento : public TClassePadrao {
public:
    TClasseCondicaoPagamento() : TClassePadrao(Info()) {}
    explicit TClasseCondicaoPagamento(int id);
    /// The terms of exactly that description; a blank one loads nothing.
    explicit TClasseCondicaoPagamento(const QString& descricao);
    /// The first terms of that number of instalments.
    static std::unique_ptr<TClasseCondicaoPagamento> CreatebyParcela(int parcelas);
    /// The online store's terms (CODIGO_ECOMMERCE "99") of that number of instalments.
    static std::unique_ptr<TClasseCondicaoPagamento> CreatebyParcelaLojaIntegrada(int parcelas);
    /// The internal terms "MULTI-PAGTO", "NI" and "SEM PAGAMENTO", created on first use.
    static std::unique_ptr<TClasseCondicaoPagamento> CreateMultiPagto();
    static std::unique_ptr<TClasseCondicaoPagamento> CreateNI();
    static std::unique_ptr<TClasseCondicaoPagamento> CreateSemPagamento();

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The plan of these terms with their instalments in instalment order; null while Id is below 1. Without a valid
    /// connection the plan has no instalments.
    std::shared_ptr<TCondPgto> ToCondPagto();

    int Id = 0;
    QString Descricao;
    int NumeroParcelas = 0;
    double PercentualAcrescimo = 0;
    double ValorDespesa = 0;
    DateTime DataHoraAtualizacao;
    TTipoUsoCondPgto TipoUso = tucpInativo;
    double TaxaOperadora = 0;
    int DiasLiberacao = 0;
    int IdxSync = 0;
    bool USO_INTERNO = false;
    int CodigoVudivuziz = 0;
    QString DescVudivuziz;
    int QTD_PARCELAS_TEF = 0;
    TTipoUsoParcelaTEF TIPO_USO_TEF = tupSistema;
};

class TClasseCondicaoPagamentoDAO : public TClassePadraoDAO {
public:
    TClasseCondicaoPagamentoDAO() : TClassePadraoDAO(TClasseCondicaoPagamento::Info(), "TCONDICAO_PGTO", "ID") {}
};

}  // namespace novaprox
