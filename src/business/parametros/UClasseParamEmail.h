#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// How the company, or one of its users, sends e-mail and messages (table TPARAM_EMAIL).
class TClasseParamEmail : public TClasseParametro {
public:
    TClasseParamEmail() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    /// The company's own row, never one of its users'.
    explicit TClasseParamEmail(int aIdEmpresa);
    TClasseParamEmail(int aIdEmpresa, int aIdUsuario);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Stamps the time and the user.
    void BeforeSalvar() override;

    int ID_EMPRESA = 0;
    int PORTA = 0;
    TTipoEnvioMail tipoEnvioMail = temAppNenhum;
    QString smtp;
    QString conta;
    QString senha;
    TLogico autentica = tlNao;
    TLogico authSSL = tlNao;
    TTipoTLS tipoTLS = tlsSemTSL;
    int idUsuario = 0;
    int TIMEOUT = 0;
    QString NumeroOrigemVidudIDE;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
    TLogico ENVIAR_NF_NUVEM = tlNao;

private:
    QString FiltroLinha(const QStringList& colunas) const override;
};

class TDAOClasseParamEmail : public TClassePadraoDAO {
public:
    TDAOClasseParamEmail() : TClassePadraoDAO(TClasseParamEmail::Info(), "TPARAM_EMAIL", "ID_EMPRESA") {}
};

}  // namespace novaprox
