#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// An entity's balance of credit, in money and in minutes (the view VIEW_CREDITO_ENTIDADE, read only in practice).
class TClasseViewCreditoEntidade : public TClassePadrao {
public:
    TClasseViewCreditoEntidade() : TClassePadrao(Info()) {}
    explicit TClasseViewCreditoEntidade(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID = 0;
    QString NOME_ENTIDADE;
    QString CNPJ_CPF;
    QString DESC_CLASS_ENTIDADE;
    DateTime REF_ULT_CRED;
    DateTime REF_ULT_DEB;
    double VLR_CREDITO = 0;
    double VLR_DEBITO = 0;
    double SALDO = 0;
    int MINUTOS_CREDITADO = 0;
    double MINUTOS_DEBITADO = 0;
    double SALDO_MINUTOS = 0;
    DateTime DATA_VALIDADE;
};

class TDAOClasseViewCreditoEntidade : public TClassePadraoDAO {
public:
    TDAOClasseViewCreditoEntidade() : TClassePadraoDAO(TClasseViewCreditoEntidade::Info(), "VIEW_CREDITO_ENTIDADE") {}
};

}  // namespace novaprox
