#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// Which operations of the company need a supervisor (table TPARAM_CTRL_SUP).
class TClasseParamCtrlSup : public TClasseParametro {
public:
    TClasseParamCtrlSup() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClasseParamCtrlSup(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Fills an empty company with the logged-in one and stamps the time and the user.
    void BeforeSalvar() override;
    /// A new row belongs to the logged-in company.
    void AfterInsercao() override;

    int ID_EMPRESA = 0;
    bool habCtrlSupAltTabPreco = false;
    bool habCtrlSupCancDoc = false;
    bool habCtrlSupQuitaDoc = false;
    bool habCtrlSupReabreDoc = false;
    bool habCtrlSupLiberaEntidade = false;
    bool habCtrlSupDescontoLimite = false;
    bool habCtrlSupCaixa = false;
    bool habCtrlSupCancItem = false;
    bool habCtrlSupDescontoItem = false;
    bool habCtrlSupDescontoDoc = false;
    bool habCtrlSupAcrescimoDoc = false;
    bool habCtrlSupFaturamento = false;
    bool habCtrlSupFinanceiro = false;
    bool habCtrlSupCadastro = false;
    bool habCtrlSupConsTransacoes = false;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
};

class TDAOClasseParamCtrlSup : public TClassePadraoDAO {
public:
    TDAOClasseParamCtrlSup() : TClassePadraoDAO(TClasseParamCtrlSup::Info(), "TPARAM_CTRL_SUP", "ID_EMPRESA") {}
};

}  // namespace novaprox
