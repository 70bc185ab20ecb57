#pragma once

#include "business/parametros/UClasseParametro.h"

namespace novaprox {

/// The cash drawer of one terminal (table TPARAM_GAVETA).
class TClasseParamGaveta : public TClasseParametro {
public:
    TClasseParamGaveta() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamGaveta(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int GAV_NUM = 0;
    int GAV_ON = 0;
    int GAV_OFF = 0;
    bool GAV_INVERTIDO = false;
};

class TDAOClasseParamGaveta : public TClassePadraoDAO {
public:
    TDAOClasseParamGaveta() : TClassePadraoDAO(TClasseParamGaveta::Info(), "TPARAM_GAVETA", "ID_TERMINAL") {}
};

}  // namespace novaprox
