#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The PIN pad of one terminal (table TPARAM_PINPAD). Its serial settings are plain integers.
class TClasseParamPinPad : public TClasseParametro {
public:
    TClasseParamPinPad() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamPinPad(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
    QString PORTA;
    int BAUD_RATE = 0;
    int DATA_BITS = 0;
    int PARITY = 0;
    int STOP_BITS = 0;
    int HANDSHAKING = 0;
    int HARD_FLOW = 0;
    int SOFT_FLOW = 0;
    int USAR = 0;
};

class TDAOClasseParamPinPad : public TClassePadraoDAO {
public:
    TDAOClasseParamPinPad() : TClassePadraoDAO(TClasseParamPinPad::Info(), "TPARAM_PINPAD", "ID_TERMINAL") {}
};

}  // namespace novaprox
