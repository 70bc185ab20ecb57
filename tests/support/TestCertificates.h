#pragma once

#include <QByteArray>
#include <QString>

namespace novaprox {

/// A certificate with its private key, both as PEM text.
struct TestCertificate {
    QByteArray certificate;
    QByteArray key;
};

/// The certificate of an authority that is made afresh in each test process, as PEM text.
QByteArray testAuthority();

/// Makes HttpClient trust the test authority, in this process and in the programs that it starts.
void trustTestAuthority();

/// A certificate for localhost and 127.0.0.1, signed by the test authority or, if not `trusted`, by itself.
TestCertificate makeServerCertificate(bool trusted = true);

/// The contents of a PKCS#12 file with an RSA certificate for `commonName`, signed by the test authority.
QByteArray makeClientCertificate(const QString& commonName, const QString& password, int validDays = 365);

/// A signing key pair of the size that PAF files use, as PEM text: PKCS#1 for the private key, X.509 for the public.
struct TestKeyPair {
    QByteArray privateKey;
    QByteArray publicKey;
};
TestKeyPair makeSigningKeyPair();

}  // namespace novaprox
