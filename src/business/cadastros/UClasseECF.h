#pragma once

#include <QString>

#include "platform/fiscal/FiscalEnums.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The identity of a fiscal printer, kept by the application context beside the company.
class TECF : public Reflected {
public:
    static const ClassInfo& Info();

    QString NrSerie;
    QString Marca;
    QString Modelo;
    QString VersaoSB;
    QString Cliche;
    QString TipoECF;
    QString LetraInd;
    QString CodFab;
    QString UltiDocEmitido;
    int NrECF = 0;
    int NrLoja = 0;
    int NrCRO = 0;
    int DecimaisQtd = 0;
    int DecimaisPreco = 0;
    int NrReducoesPendente = 0;
    DateTime DataHoraSB;
    DateTime DataMovimento;
    DateTime DataHoraAT;
    DateTime DataHoraRZ;
    FiscalPrinterState EstadoECF = estNaoInicializada;

    /// The MD5 of the trimmed run of serial number, printer number, software version, make, model and manufacturer
    /// code, with no separators; kept in the object.
    QString MD5();

private:
    QString md5_;
};

}  // namespace novaprox
