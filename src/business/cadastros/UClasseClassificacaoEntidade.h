#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A classification of customers and suppliers (table TCLASSIFICACAO_ENTIDADE).
class TClasseClassificacaoEntidade : public TClassePadrao {
public:
    TClasseClassificacaoEntidade() : TClassePadrao(Info()) {}
    explicit TClasseClassificacaoEntidade(int id);
    /// The first classification of exactly that description; a blank one loads nothing.
    explicit TClasseClassificacaoEntidade(const QString& descricao);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID = 0;
    QString DESCRICAO;
    int VISIVEL_MOBILE = 0;
};

class TDAOClasseClassificacaoEntidade : public TClassePadraoDAO {
public:
    TDAOClasseClassificacaoEntidade()
        : TClassePadraoDAO(TClasseClassificacaoEntidade::Info(), "TCLASSIFICACAO_ENTIDADE", "ID",
                           "GEN_TCLASSIFICACAO_ENTIDADE") {}
};

}  // namespace novaprox
