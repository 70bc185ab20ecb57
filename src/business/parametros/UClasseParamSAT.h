#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The SAT fiscal equipment of one terminal (table TPARAM_SAT).
class TClasseParamSAT : public TClasseParametro {
public:
    TClasseParamSAT() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamSAT(int id);
    static std::unique_ptr<TClasseParamSAT> CreatebyTerm(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    bool MODO_SINCRONO = false;
    QString VERSAO_DADOS_ENT;
    TACBrSATModelo SAT_MODELO = satNenhum;
    QString NOME_DLL;
    QString COD_ATIVACAO;
};

class TDAOClasseParamSAT : public TClassePadraoDAO {
public:
    TDAOClasseParamSAT() : TClassePadraoDAO(TClasseParamSAT::Info(), "TPARAM_SAT", "ID_TERMINAL") {}
};

}  // namespace novaprox
