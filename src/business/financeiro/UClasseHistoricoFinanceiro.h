#pragma once

#include <memory>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A financial history (table THISTORICO_FINANCEIRO): the accounting description of a movement, revenue or expense,
/// whether it generates financial entries or commission, and how it counts in the income statement.
class TClasseHistoricoFinanceiro : public TClassePadrao {
public:
    TClasseHistoricoFinanceiro() : TClassePadrao(Info()) {}
    explicit TClasseHistoricoFinanceiro(int id);
    /// The first history of exactly that description; a blank one loads nothing.
    explicit TClasseHistoricoFinanceiro(const QString& descricao);
    static std::unique_ptr<TClasseHistoricoFinanceiro> CreateFromDescricao(const QString& descricao);
    /// The first history of exactly that code; a blank one loads nothing.
    static std::unique_ptr<TClasseHistoricoFinanceiro> CreateFromCodigo(const QString& codigo);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int Id = 0;
    int IdEmpresa = 0;
    QString Codigo;
    QString Descricao;
    int Tipo = 0;
    bool GeraFinanceiro = false;
    bool GeraComissao = false;
    /// The parent history.
    int IdHistoricoRaiz = 0;
    TApuracacaoDRE ApurarDRE = ApDRE_NaoApura;
    TLogico MultiEmpresa = tlNao;
};

class TClasseHistoricoFinanceiroDAO : public TClassePadraoDAO {
public:
    TClasseHistoricoFinanceiroDAO()
        : TClassePadraoDAO(TClasseHistoricoFinanceiro::Info(), "THISTORICO_FINANCEIRO", "ID",
                           "GEN_HISTORICO_FINANCEIRO") {}
};

}  // namespace novaprox
