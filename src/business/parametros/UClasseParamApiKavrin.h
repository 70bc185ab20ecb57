#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The company's REST server for the central system (table TPARAM_API_KAVRIN).
class TClasseParamApiKavrin : public TClasseParametro {
public:
    TClasseParamApiKavrin() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClasseParamApiKavrin(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// The stored host, which becomes "0.0.0.0" while it is empty.
    QString GetHOST();
    /// Stores the host as GetHOST gives it.
    void BeforeSalvar() override;

    int ID_EMPRESA = 0;
    int AMBIENTE = 0;
    int PORTA = 9000;
    QString HOST;
    int TIME_OUT = 1000;
    int QTD_REGISTROS_MAX = 0;
    int CACHE_CONTROL_MAX = 0;
    QString TOKEN;
    QString USUARIO;
    QString SENHA;
    TModoAuthRestServer TIPO_AUTH = tMARS_NI;
    int HABILITADO = 0;
    int EXPIRATION_TOKEN = 24;
};

class TDAOClasseParamApiKavrin : public TClassePadraoDAO {
public:
    TDAOClasseParamApiKavrin() : TClassePadraoDAO(TClasseParamApiKavrin::Info(), "TPARAM_API_KAVRIN", "ID_EMPRESA") {}
};

}  // namespace novaprox
