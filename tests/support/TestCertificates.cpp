/*
 * Makes throwaway keys and certificates in memory with OpenSSL and gives them out as PEM or
 * PKCS#12 bytes. Certificates are built by issue(), signed either by their own key or by the one
 * authority that authority() keeps for the process. Only the authority's certificate is written to
 * disk, for OpenSSL to load by name.
 */
#include "support/TestCertificates.h"

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <QRandomGenerator>
#include <QTemporaryFile>

#include <memory>
#include <stdexcept>

namespace novaprox {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long kSecondsPerDay = 24L * 60 * 60;

// Key and certificate stay together because an issuer lends both: its subject name and its signing
// key.
struct Identity {
    Key key;
    Certificate certificate;
};

Key ellipticKey() {
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
}

Key rsaKey() {
    // The size travels through variadic arguments, where a plain int would not be converted to the
    // size_t that OpenSSL reads.
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}), EVP_PKEY_free};
}

struct Extension {
    int id;
    const char* value;
};

/// Without an issuer the certificate is signed by its own key.
Identity issue(Key key, const QString& commonName, Extension extension, const Identity* issuer, int validDays = 365) {
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // The shift keeps the number below 2^63, so it fits in eight bytes of DER without a leading
    // zero.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), QRandomGenerator::global()->generate64() >> 1);
    // Starting 400 days back leaves room for expired certificates: validDays of -1 ends yesterday,
    // still after the start. Values must stay above -400.
    X509_gmtime_adj(X509_getm_notBefore(x509), -400 * kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), validDays * kSecondsPerDay);
    X509_set_pubkey(x509, key.get());
    const QByteArray name = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(name.constData()), -1, -1, 0);
    // Has to follow the subject name, which a self-signed certificate takes as its issuer.
    X509_set_issuer_name(x509, X509_get_subject_name(issuer ? issuer->certificate.get() : x509));
    X509_EXTENSION* encoded = X509V3_EXT_conf_nid(nullptr, nullptr, extension.id, extension.value);
    X509_add_ext(x509, encoded, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(encoded);
    // Signing comes last, since the signature covers the fields set above.
    if (X509_sign(x509, issuer ? issuer->key.get() : key.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("cannot sign a test certificate");
    return {std::move(key), std::move(certificate)};
}

const Identity& authority() {
    // Made on first use and then shared, so the trusted certificate matches the one that signs.
    static const Identity identity =
        issue(ellipticKey(), "Novaprox test authority", {NID_basic_constraints, "critical,CA:TRUE"}, nullptr);
    return identity;
}

template <class Write>
QByteArray written(Write write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer; the returned array copies the bytes before the
    // BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &data);
    return {data, size};
}

QByteArray certificateText(const Identity& identity) {
    return written([&](BIO* out) { PEM_write_bio_X509(out, identity.certificate.get()); });
}

}  // namespace

QByteArray testAuthority() {
    return certificateText(authority());
}

void trustTestAuthority() {
    // Static, so that the file stays until the process ends. Later calls find it open and only set
    // the variable again.
    static QTemporaryFile file;
    if (!file.isOpen() && (!file.open() || file.write(testAuthority()) < 0 || !file.flush()))
        throw std::runtime_error("cannot write the test authority's certificate");
    qputenv("SSL_CERT_FILE", file.fileName().toUtf8());
}

TestCertificate makeServerCertificate(bool trusted) {
    const Identity server = issue(ellipticKey(), "localhost", {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                  trusted ? &authority() : nullptr);
    return {certificateText(server), written([&](BIO* out) {
                PEM_write_bio_PrivateKey(out, server.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

QByteArray makeClientCertificate(const QString& commonName, const QString& password, int validDays) {
    const Identity client = issue(rsaKey(), commonName, {NID_ext_key_usage, "clientAuth"}, &authority(), validDays);
    // The authority's certificate is not packed in; the zeros select OpenSSL's default algorithms
    // and iteration counts.
    const std::unique_ptr<PKCS12, decltype(&PKCS12_free)> file(
        PKCS12_create(password.toUtf8().constData(), nullptr, client.key.get(), client.certificate.get(), nullptr, 0, 0,
                      0, 0, 0),
        PKCS12_free);
    return written([&](BIO* out) { i2d_PKCS12_bio(out, file.get()); });
}

TestKeyPair makeSigningKeyPair() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{1024}), EVP_PKEY_free);
    return {written([&](BIO* out) {
                PEM_write_bio_PrivateKey_traditional(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            }),
            written([&](BIO* out) { PEM_write_bio_PUBKEY(out, key.get()); })};
}

}  // namespace novaprox
