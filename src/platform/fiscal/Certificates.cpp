/*
 * Reads PKCS#12 files with OpenSSL and manages the certificate that a fiscal component uses.
 * readPkcs12 turns a file's bytes and password into a CertificateInfo; LerCertificadosStore
 * applies it to the folder and adds what the token driver lists. CarregarCertificado searches that
 * list for NumeroSerie and keeps the match in loaded_, which Certificado and clientCertificate
 * need before they can answer. The token driver is shared by the whole process.
 */
#include "platform/fiscal/Certificates.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QRegularExpression>

#include <mutex>

#include "platform/fiscal/DeviceError.h"
#include "platform/os/Files.h"

namespace novaprox {
namespace {

// Frees an OpenSSL object with its own function when the scope ends, also when an exception leaves
// it.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* value) { Free(value); })>;

// Built on first use, so a driver can be registered at any point of the program's start. Null
// until then.
std::shared_ptr<CertificateTokenDriver>& tokenDriver() {
    static std::shared_ptr<CertificateTokenDriver> driver;
    return driver;
}

void allowOldCipherFiles() {
    // Many certificate files still use the ciphers that OpenSSL keeps in its legacy provider.
    static std::once_flag loaded;
    // The last argument keeps OpenSSL's default provider available; loading another one explicitly
    // would otherwise switch off its automatic loading. A failed load is ignored, and files with
    // current ciphers still open.
    std::call_once(loaded,
                   [] { [[maybe_unused]] static auto* provider = OSSL_PROVIDER_try_load(nullptr, "legacy", 1); });
}

// Takes the oldest queued error and drops the rest, so a later failure does not report a leftover
// of this one.
QString openSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

QString commonName(X509* certificate) {
    X509_NAME* subject = X509_get_subject_name(certificate);
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return {};
    unsigned char* text = nullptr;
    const int length = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
    // A negative length means that the conversion failed and allocated nothing; otherwise the
    // buffer belongs to us and is freed below.
    if (length < 0)
        return {};
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(text), length);
    OPENSSL_free(text);
    return name;
}

/// The CNPJ of an e-CNPJ certificate, kept in its alternative name under the registry's own object identifier.
QString cnpjOfAlternativeName(X509* certificate) {
    const Owned<GENERAL_NAMES, GENERAL_NAMES_free> names(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)));
    if (!names)
        return {};
    const Owned<ASN1_OBJECT, ASN1_OBJECT_free> cnpjOid(OBJ_txt2obj("2.16.76.1.3.3", 1));
    for (int index = 0; index < sk_GENERAL_NAME_num(names.get()); ++index) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(names.get(), index);
        // The type is tested first because d is a union: otherName may be read only for
        // GEN_OTHERNAME.
        if (name->type != GEN_OTHERNAME || OBJ_cmp(name->d.otherName->type_id, cnpjOid.get()) != 0)
            continue;
        const ASN1_TYPE* value = name->d.otherName->value;
        // The value's string type varies between certificates. One of another type is passed over
        // and the search goes on.
        if (value->type == V_ASN1_OCTET_STRING || value->type == V_ASN1_UTF8STRING ||
            value->type == V_ASN1_PRINTABLESTRING || value->type == V_ASN1_IA5STRING)
            return QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value->value.asn1_string)),
                                       ASN1_STRING_length(value->value.asn1_string));
    }
    return {};
}

DateTime expiryOf(X509* certificate) {
    tm moment{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(certificate), &moment) != 1)
        return {};
    // tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026. Certificate
    // times are in UTC; the result is local time.
    const QDateTime utc(QDate(moment.tm_year + 1900, moment.tm_mon + 1, moment.tm_mday),
                        QTime(moment.tm_hour, moment.tm_min, moment.tm_sec), Qt::UTC);
    return DateTime(utc.toLocalTime());
}

QString serialOf(X509* certificate) {
    const Owned<BIGNUM, BN_free> number(ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificate), nullptr));
    // OpenSSL writes whole bytes, so serial number 10 becomes "0A". CarregarCertificado compares
    // text, and "A" would not find it.
    char* hex = BN_bn2hex(number.get());
    const QString serial = QString::fromLatin1(hex).toUpper();
    OPENSSL_free(hex);
    return serial;
}

// "12.345.678/0001-00" becomes "12345678000100"; text without digits gives an empty string.
QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar character : text)
        if (character.isDigit())
            digits += character;
    return digits;
}

}  // namespace

CertificateInfo readPkcs12(const QByteArray& contents, const QString& password) {
    allowOldCipherFiles();
    const Owned<BIO, BIO_free_all> input(BIO_new_mem_buf(contents.constData(), static_cast<int>(contents.size())));
    const Owned<PKCS12, PKCS12_free> file(d2i_PKCS12_bio(input.get(), nullptr));
    if (!file)
        throw DeviceError("Arquivo de certificado inválido: " + openSslError());
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    // On success the key, certificate and chain belong to the caller. They are wrapped or freed
    // before the next throw, so the check for a missing part leaks nothing.
    if (PKCS12_parse(file.get(), password.toUtf8().constData(), &key, &certificate, &chain) != 1)
        throw DeviceError("Senha do certificado incorreta ou arquivo danificado: " + openSslError());
    const Owned<EVP_PKEY, EVP_PKEY_free> ownedKey(key);
    const Owned<X509, X509_free> ownedCertificate(certificate);
    sk_X509_pop_free(chain, X509_free);
    if (!certificate || !key)
        throw DeviceError("O arquivo de certificado não contém certificado e chave.");

    CertificateInfo info;
    info.NumeroSerie = serialOf(certificate);
    // The holder's name of an ICP-Brasil certificate is "NAME:DOCUMENT".
    const QString name = commonName(certificate);
    // Splits at the last colon, so "A:B:123" gives the name "A:B" and the document "123".
    const auto colon = name.lastIndexOf(':');
    info.RazaoSocial = colon < 0 ? name : name.left(colon);
    info.CNPJ = digitsOf(cnpjOfAlternativeName(certificate));
    // The alternative name has priority; the document after the colon serves only when that gave
    // no digits.
    if (info.CNPJ.isEmpty() && colon >= 0)
        info.CNPJ = digitsOf(name.mid(colon + 1));
    info.DataVenc = expiryOf(certificate);
    return info;
}

// Replaces the previous driver for every component of the process; a null pointer removes it.
void TDFeSSL::registerTokenDriver(std::shared_ptr<CertificateTokenDriver> driver) {
    tokenDriver() = std::move(driver);
}

// Rebuilds the list from nothing, the folder's files by name first and the token's certificates
// after them.
void TDFeSSL::LerCertificadosStore() {
    ListaCertificados.clear();
    if (!PastaCertificados.isEmpty()) {
        const QDir folder(PastaCertificados);
        for (const QString& name : folder.entryList({"*.pfx", "*.p12", "*.PFX", "*.P12"}, QDir::Files, QDir::Name)) {
            try {
                CertificateInfo info = readPkcs12(readFile(folder.filePath(name)), Senha);
                info.Arquivo = folder.filePath(name);
                ListaCertificados.append(info);
            } catch (const Exception&) {
                // A file that this password does not open belongs to someone else: it is not listed.
            }
        }
    }
    if (tokenDriver()) {
        // Works on a copy to set EhA3 whatever the driver reported, since loading and
        // clientCertificate depend on it to know that there is no file.
        for (CertificateInfo info : tokenDriver()->certificates()) {
            info.EhA3 = true;
            ListaCertificados.append(info);
        }
    }
}

void TDFeSSL::CarregarCertificado() {
    // Unloading comes first, so each failure below leaves no certificate loaded.
    DescarregarCertificado();
    const QString wanted = NumeroSerie.trimmed().toUpper();
    if (wanted.isEmpty())
        throw DeviceError("Número de série do certificado não informado.");
    LerCertificadosStore();
    for (const CertificateInfo& info : ListaCertificados) {
        // Serial numbers are matched exactly in upper case, and the first match wins: a file comes
        // before a token's certificate with the same number.
        if (info.NumeroSerie != wanted)
            continue;
        auto loaded = std::make_unique<Loaded>(Loaded{info, {}});
        // The file's bytes are kept, so clientCertificate does not need the file again.
        if (!info.EhA3)
            loaded->pkcs12 = readFile(info.Arquivo);
        loaded_ = std::move(loaded);
        return;
    }
    throw DeviceError(QString("Certificado %1 não encontrado na pasta %2.").arg(wanted, PastaCertificados));
}

void TDFeSSL::DescarregarCertificado() {
    loaded_.reset();
}

// The reference lasts only until the next load or unload, which destroys the object behind it.
const CertificateInfo& TDFeSSL::Certificado() const {
    if (!loaded_)
        throw DeviceError("Nenhum certificado carregado.");
    return loaded_->info;
}

ClientCertificate TDFeSSL::clientCertificate() const {
    const CertificateInfo& info = Certificado();
    if (info.EhA3)
        throw MissingDriverError("as conexões com o certificado A3", info.NumeroSerie);
    // Senha is read now, not at loading, so it must still be the password that opened the file.
    return {loaded_->pkcs12, Senha};
}

bool TDFeSSL::SelecionarCertificado(const std::function<int(const QList<CertificateInfo>&)>& choose) {
    LerCertificadosStore();
    const int chosen = choose(ListaCertificados);
    if (chosen < 0 || chosen >= ListaCertificados.size())
        return false;
    const QString previous = NumeroSerie;
    // The number is copied out because CarregarCertificado rebuilds the list, after which the
    // index may point elsewhere. If loading fails, NumeroSerie goes back to its old value but no
    // certificate stays loaded.
    NumeroSerie = ListaCertificados.at(chosen).NumeroSerie;
    try {
        CarregarCertificado();
    } catch (...) {
        NumeroSerie = previous;
        throw;
    }
    return true;
}

}  // namespace novaprox
