#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "platform/fiscal/FiscalEnums.h"
#include "platform/net/HttpClient.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// What a certificate says of its holder.
struct CertificateInfo {
    /// Upper-case hexadecimal, without separators.
    QString NumeroSerie;
    QString RazaoSocial;
    /// The holder's CNPJ or CPF, digits only; empty when the certificate names none.
    QString CNPJ;
    DateTime DataVenc;
    /// Kept on a token or smart card, whose key never leaves it.
    bool EhA3 = false;
    /// The PKCS#12 file that holds it; empty for a token's.
    QString Arquivo;
};

/// Reads the certificates of tokens and smart cards. It needs the card vendor's middleware, so nothing ships one.
class CertificateTokenDriver {
public:
    virtual ~CertificateTokenDriver() = default;
    virtual QList<CertificateInfo> certificates() = 0;
};

/// The TLS and signing settings of a document component, and its certificate. Certificates are PKCS#12 files (".pfx"
/// or ".p12") in the folder PastaCertificados, opened with the password Senha.
class TDFeSSL {
public:
    SslLibrary SSLLib = libNone;
    CryptLibrary SSLCryptLib = cryNone;
    HttpLibrary SSLHttpLib = httpNone;
    XmlSignLibrary SSLXmlSignLib = xsNone;
    TlsVersion SSLType = LT_all;
    QString PastaCertificados;
    QString NumeroSerie;
    /// A secret: never shown or logged.
    QString Senha;

    /// The certificates that the folder's files (those that Senha opens) and the token driver hold.
    QList<CertificateInfo> ListaCertificados;
    void LerCertificadosStore();

    /// Loads the certificate NumeroSerie from the folder, or from a token. Raises DeviceError when it is not found or
    /// cannot be opened, and leaves no certificate loaded.
    void CarregarCertificado();
    void DescarregarCertificado();
    bool CertificadoCarregado() const { return loaded_ != nullptr; }
    /// The loaded certificate; raises DeviceError when there is none.
    const CertificateInfo& Certificado() const;
    /// The loaded certificate for an HTTPS client. Raises DeviceError when there is none or it is on a token.
    ClientCertificate clientCertificate() const;

    /// Reads the store and lets `choose` pick from it (an index, or -1 to cancel). A choice becomes NumeroSerie and
    /// is loaded; cancelling changes nothing. Returns whether a certificate was chosen.
    bool SelecionarCertificado(const std::function<int(const QList<CertificateInfo>&)>& choose);

    /// The token driver of the process, if any.
    static void registerTokenDriver(std::shared_ptr<CertificateTokenDriver> driver);

private:
    struct Loaded {
        CertificateInfo info;
        QByteArray pkcs12;
    };
    std::unique_ptr<Loaded> loaded_;
};

/// The certificate of a PKCS#12 file; raises DeviceError when the password does not open it.
CertificateInfo readPkcs12(const QByteArray& contents, const QString& password);

}  // namespace novaprox
