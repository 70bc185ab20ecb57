#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The API TEF of one terminal (table TPARAM_TEF_API).
class TClasseParamTefApi : public TClasseParametro {
public:
    TClasseParamTefApi() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamTefApi(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    TACBrTEFAPITipo GP = tefApiNenhum;
    int QRCODE = 0;
    QString ARQ_LOG;
    int IMPRESSAOVIACLIENTE = 0;
    TACBrTEFTratamentoTransacaoInicializacao TRANSACAOPENDENTEINICIALIZACAO = tefopiNenhum;
    TACBrTEFTratamentoTransacaoPendente TRANSACAOPENDENTE = tefpenConfirmar;
    bool AUTOATENDIMENTO = false;
    bool IMPRIMIRVIAREDUZIDA = false;
    bool CONFIRMARAUTOMATICAMENTE = false;
    bool SUPORTADESCONTO = false;
    bool SUPORTASAQUE = false;
};

class TDAOClasseParamTefApi : public TClassePadraoDAO {
public:
    TDAOClasseParamTefApi() : TClassePadraoDAO(TClasseParamTefApi::Info(), "TPARAM_TEF_API", "ID_TERMINAL") {}
};

}  // namespace novaprox
