#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace novaprox {

/// Signs files with the application's RSA key pair: the signature (PKCS#1 v1.5 over the MD5 of the content) goes, in
/// upper-case hexadecimal after "EAD", on a last line of its own. Keys are PEM texts handed over by the handlers, and
/// are never kept, logged or written.
class TACBrEAD {
public:
    using KeyHandler = std::function<void(QByteArray& chave)>;

    KeyHandler OnGetChavePrivada;
    KeyHandler OnGetChavePublica;

    /// The hexadecimal signature of the content. Raises DeviceError for a missing or invalid key.
    QString CalcularEAD(QByteArrayView content) const;
    /// The content with its signature line.
    QByteArray Assinar(QByteArrayView content) const;
    /// Signs the content first and then writes it whole, so that a key error leaves no file.
    void GravarArquivoAssinado(const QString& path, QByteArrayView content) const;
    /// Whether the content ends in a signature line that the public key verifies. Raises DeviceError for a missing or
    /// invalid key.
    bool VerificarEAD(QByteArrayView signedContent) const;
    bool VerificarEADArquivo(const QString& path) const;

    /// The content without its signature line.
    static QByteArray semEAD(QByteArrayView signedContent);
};

}  // namespace novaprox
