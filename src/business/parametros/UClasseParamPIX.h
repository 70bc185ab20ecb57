#pragma once

#include "business/parametros/UClasseParametro.h"

namespace novaprox {

/// The company's PIX settings (table TPARAM_PIX).
class TClasseParamPIX : public TClasseParametro {
public:
    TClasseParamPIX() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    static std::unique_ptr<TClasseParamPIX> CreateByEmpresa(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the company's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    QString EMAIL;
    QString SENHA;
    int FINANCEIRO_CONTA_IDPK = 0;
    int SISTEMA_IDPK = 0;
    int EMPRESA_IDPK = 0;
    int FILIAL_IDPK = 0;
    QString CALLBACKFILEPATH;
};

class TDAOClasseParamPIX : public TClassePadraoDAO {
public:
    TDAOClasseParamPIX() : TClassePadraoDAO(TClasseParamPIX::Info(), "TPARAM_PIX", "ID_EMPRESA") {}
};

}  // namespace novaprox
