#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace novaprox {

/// Who made the point-of-sale program, as the fiscal components must be told. Every value is a deployment setting
/// (Implantacao.ini); only the application's name and version have defaults.
struct TDadosSoftwareHouse {
    QString NomeSoftwareHouse;
    /// 14 digits.
    QString CNPJSoftwareHouse;
    QString IESoftwareHouse;
    QString IMSoftwareHouse;
    QString UFSoftwareHouse;
    QString NomeAplicacao = "Kolmera - PDV";
    QString VersaoAplicacao = "3.0";
    QString LaudoPAF;
    /// Printed at the foot of DANFE, DACTE and DAMDFE.
    QString LinhaSistema;
    /// The system line and the site-and-phone line of the SAT receipt.
    QString LinhaSistemaSAT;
    QString LinhaSiteSAT;
    /// Pairs of (company CNPJ, software-house CNPJ) that take the place of CNPJSoftwareHouse in the SAT's set-up.
    QList<QPair<QString, QString>> CNPJSoftwareHouseSAT;

    /// The values of the deployment settings, with the defaults above where one is unset. The SAT list is written
    /// "company=software house" with pairs separated by ";".
    static TDadosSoftwareHouse Ler();

    /// The software house's CNPJ that the SAT declares for the company of `cnpjEmpresa`; the numbers are compared by
    /// their digits.
    QString CNPJParaSAT(const QString& cnpjEmpresa) const;
};

}  // namespace novaprox
