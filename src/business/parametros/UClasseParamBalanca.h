/*
 * Declares the settings object for a terminal's scale and the DAO that serves it. Both use
 * TClasseParamBalanca::Info() and both name ID_TERMINAL as the key, so a change of key has to be
 * made in each.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The scale of one terminal (table TPARAM_BALANCA).
class TClasseParamBalanca : public TClasseParametro {
public:
    TClasseParamBalanca() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamBalanca(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    // Until a row is loaded the object stands for no scale: model balNenhum, empty port and ATIVO
    // false.
    TACBrBALModelo MODELO = balNenhum;
    int VELOCIDADE = 0;
    QString PORTA;
    bool MONITORA_BAL = false;
    TACBrHandShake HAND_SHAKE = hsNenhum;
    TACBrSerialParity PARITY = pNone;
    int DATA_BITS = 0;
    TACBrSerialStop STOP_BITS = s1;
    int TIMEOUT = 0;
    bool ATIVO = false;
};

class TDAOClasseParamBalanca : public TClassePadraoDAO {
public:
    TDAOClasseParamBalanca() : TClassePadraoDAO(TClasseParamBalanca::Info(), "TPARAM_BALANCA", "ID_TERMINAL") {}
};

}  // namespace novaprox
