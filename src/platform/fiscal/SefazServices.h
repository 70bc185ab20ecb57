#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/fiscal/Certificates.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The web-service settings of a document component. Addresses are not among them: each query takes its own.
struct DFeWebServices {
    /// The state, in two letters.
    QString UF;
    TACBrTipoAmbiente Ambiente = taHomologacao;
    /// Milliseconds for the whole exchange.
    int TimeOut = 20000;
    int Tentativas = 5;
    int IntervaloTentativas = 3000;
    bool Visualizar = false;
    int AguardarConsultaRet = 1000;
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false;
};

/// The answer of the NF-e status service.
struct RetConsStatServ {
    TACBrTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    DateTime dhRecbto;
    int tMed = 0;
    DateTime dhRetorno;
    QString xObs;
};

/// The answer of the national GTIN registry.
struct RetConsGTIN {
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    DateTime dhResp;
    QString GTIN;
    int tpGTIN = 0;
    QString xProd;
    QString NCM;
    QStringList CEST;
};

/// Queries of the tax authorities' web services, over HTTPS with the certificate loaded in the SSL settings. Each
/// query returns its own answer and raises DeviceError when none came; Msg then says why, and never keeps the text of
/// an earlier query.
class SefazQueries {
public:
    SefazQueries(const TDFeSSL& ssl, const DFeWebServices& webServices) : ssl_(ssl), webServices_(webServices) {}

    /// The status service of NF-e at `address`.
    RetConsStatServ StatusServico(const QString& address);
    /// The registry's data of a GTIN (8, 12, 13 or 14 digits) at `address`.
    RetConsGTIN ConsultarGTIN(const QString& address, const QString& gtin);

    /// The answer's code and reason, or the failure.
    QString Msg;

private:
    QByteArray exchange(const QString& address, const QString& action, const QString& body);

    const TDFeSSL& ssl_;
    const DFeWebServices& webServices_;
};

/// The answers as the services send them, in a SOAP body. Each raises DeviceError for a body that is not XML or does
/// not hold its answer; an element that it lacks reads as empty or 0.
RetConsStatServ readRetConsStatServ(const QByteArray& body);
RetConsGTIN readRetConsGTIN(const QByteArray& body);
/// The reason of a SOAP fault; empty when the body holds none or is not XML.
QString readSoapFault(const QByteArray& body);

/// The IBGE code of a state ("SP" is 35); 0 for a text that is no state.
int stateCode(const QString& uf);

}  // namespace novaprox
