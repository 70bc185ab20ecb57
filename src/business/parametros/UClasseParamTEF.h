#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The dial TEF of one terminal (table TPARAM_TEF).
class TClasseParamTEF : public TClasseParametro {
public:
    TClasseParamTEF() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamTEF(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_EMPRESA = 0;
    int ID_TERMINAL = 0;
    bool HAB_SAQUE = false;
    bool HAB_DESCONTO = false;
    bool HAB_REAJUSTE_VALOR = false;
    bool HAB_MULTIPLOS_CARTOES = false;
    bool CONFIRMA_ANTES_COMP = false;
    TACBrTEFDTipo GERENCIADOR_PADRAO = gpNenhum;
    bool IMP_VIA_REDUZIDA = false;
    int MODO_QRCODE = 0;
    double TROCO_MAXIMO = 0;
    int NR_CARTOES = 0;
    QString NUMERO_TERMINAL;
    QString CODIGO_LOJA;
    QString PORTA_PINPAD;
};

class TDAOClasseParamTEF : public TClassePadraoDAO {
public:
    TDAOClasseParamTEF() : TClassePadraoDAO(TClasseParamTEF::Info(), "TPARAM_TEF", "ID_TERMINAL") {}
};

}  // namespace novaprox
