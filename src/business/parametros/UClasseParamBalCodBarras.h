#pragma once

#include <QStringList>

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// Where the product code and the weight, count or price lie in the bar code of a scale label (table
/// TPARAM_BALANCA_COD_BARRAS, one row per company). Positions are 1-based; the numeric field holds digits only.
class TClasseParamBalCodBarras : public TClasseParametro {
public:
    TClasseParamBalCodBarras() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClasseParamBalCodBarras(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the company's row again.
    void AtualizarDados();

    int ID_EMPRESA = 0;
    int INI_CODIGO = 0;
    int TAM_CODIGO = 0;
    int INI_PRECO = 0;
    int TAM_PRECO = 0;
    TTipoVendaUnit TIPO = tvuPeso;
    QString PREFIXO_VALIDO;

    /// The product code, or "#???#" when the code lacks the required prefix.
    QString DecodificaCodProd(const QString& codigo_barras) const;
    /// The label's value in currency (the numeric field in hundredths); 0 when the code lacks the prefix.
    double DecodificaValorEtiqueta(const QString& codigo_barras) const;
    /// The quantity to sell, by TIPO. The prefix is not tested here.
    double DecodificaQtd(const QString& codigo_barras, const QString& unidade, double preco) const;
    /// The label's total price over the unit price, to three decimals. Raises for a unit price of 0.
    double DecodificaPorPreco(const QString& codigo_barras, double preco) const;
    /// The weight or count by the unit of measure ("KG", "GR", "UN"); any other unit divides the price by the unit
    /// price, and raises for a unit price of 0.
    double DecodificaPorPeso(const QString& codigo_barras, const QString& unidade, double preco) const;
    /// Cuts the code into the product code and the raw numeric field, and writes to `aLog` how the till reads the
    /// label under TIPO. Raises, after writing why, when the code lacks the required prefix.
    bool Decodifica(const QString& codigo_barras, QString& codigo_produto, QString& qtd_preco, QStringList& aLog) const;

private:
    bool hasValidPrefix(const QString& codigo_barras) const;
    QString codeField(const QString& codigo_barras) const;
    double numericField(const QString& codigo_barras) const;
};

class TDAOClasseParamBalCodBarras : public TClassePadraoDAO {
public:
    TDAOClasseParamBalCodBarras()
        : TClassePadraoDAO(TClasseParamBalCodBarras::Info(), "TPARAM_BALANCA_COD_BARRAS", "ID_EMPRESA") {}
};

}  // namespace novaprox
