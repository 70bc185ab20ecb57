#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The company's ConvCard settings (table TPARAM_CONVCARD).
class TClasseParamTEF_ConvCard : public TClasseParametro {
public:
    TClasseParamTEF_ConvCard() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    static std::unique_ptr<TClasseParamTEF_ConvCard> CreateByEmpresa(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the company's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    QString TOKEN_KAVRIN;
    QString TOKEN_LOJA;
    DateTime VALIDADE;
    TConvCardAmbiente AMBIENTE = ccProducao;
};

class TDAOClasseParamTEF_ConvCard : public TClassePadraoDAO {
public:
    TDAOClasseParamTEF_ConvCard()
        : TClassePadraoDAO(TClasseParamTEF_ConvCard::Info(), "TPARAM_CONVCARD", "ID_EMPRESA") {}
};

}  // namespace novaprox
