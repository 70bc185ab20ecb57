/*
 * Signs content with a private RSA key and checks it with the public one through OpenSSL. Assinar
 * completes the last line, signs everything so far and appends the marker with the signature;
 * VerificarEAD finds that last line again and verifies the bytes before it. Signing and checking
 * must therefore agree, to the byte, on where the content ends. Keys are fetched from the handlers
 * for each operation and decoded on the spot.
 */
#include "platform/fiscal/Signing.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/fiscal/DeviceError.h"
#include "platform/os/Files.h"

namespace novaprox {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

QByteArray keyFrom(const TACBrEAD::KeyHandler& handler, const char* which) {
    QByteArray key;
    // A handler that is not set and one that leaves the key blank end in the same error.
    if (handler)
        handler(key);
    if (key.trimmed().isEmpty())
        throw DeviceError(QString("Chave %1 de assinatura não configurada.").arg(which));
    return key;
}

/// Reads a PEM key of either the PKCS#1 or the PKCS#8 and X.509 forms; null when it is none.
Key tryDecodeKey(const QByteArray& pem, int selection) {
    // The decoder stores the key here through the pointer it was given; it stays null when nothing
    // matches.
    EVP_PKEY* key = nullptr;
    const std::unique_ptr<OSSL_DECODER_CTX, decltype(&OSSL_DECODER_CTX_free)> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", selection, nullptr, nullptr), OSSL_DECODER_CTX_free);
    const auto* data = reinterpret_cast<const unsigned char*>(pem.constData());
    size_t length = static_cast<size_t>(pem.size());
    // Failing is normal here, as decodeKey may try again with another selection, so OpenSSL's
    // error queue must not keep traces of it.
    if (!decoder || OSSL_DECODER_from_data(decoder.get(), &data, &length) != 1)
        ERR_clear_error();
    return Key(key, EVP_PKEY_free);
}

/// A public key may also come as the whole pair.
Key decodeKey(const QByteArray& pem, int selection, const char* which) {
    Key key = tryDecodeKey(pem, selection);
    if (!key && selection == EVP_PKEY_PUBLIC_KEY)
        key = tryDecodeKey(pem, EVP_PKEY_KEYPAIR);
    if (!key)
        throw DeviceError(QString("Chave %1 de assinatura inválida.").arg(which));
    return key;
}

constexpr QByteArrayView kMarker = "EAD";

}  // namespace

QString TACBrEAD::CalcularEAD(QByteArrayView content) const {
    QByteArray pem = keyFrom(OnGetChavePrivada, "privada");
    const Key key = decodeKey(pem, EVP_PKEY_KEYPAIR, "privada");
    // Only the decoded key is needed from here on, so the text is overwritten.
    pem.fill('\0');
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t size = 0;
    // The last call passes no buffer and only asks for the greatest size of the signature.
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_md5(), nullptr, key.get()) != 1 ||
        EVP_DigestSignUpdate(context.get(), content.data(), static_cast<size_t>(content.size())) != 1 ||
        EVP_DigestSignFinal(context.get(), nullptr, &size) != 1) {
        ERR_clear_error();
        throw DeviceError("Erro ao assinar o arquivo.");
    }
    QByteArray signature(static_cast<qsizetype>(size), '\0');
    if (EVP_DigestSignFinal(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size) != 1) {
        ERR_clear_error();
        throw DeviceError("Erro ao assinar o arquivo.");
    }
    // The second call sets size to the length really written. A 2048-bit key gives 256 bytes,
    // hence 512 hexadecimal digits.
    signature.resize(static_cast<qsizetype>(size));
    return QString::fromLatin1(signature.toHex()).toUpper();
}

QByteArray TACBrEAD::Assinar(QByteArrayView content) const {
    QByteArray text = content.toByteArray();
    // The marker must start a line of its own. The added line break is signed too, since checking
    // covers everything before the marker: "A" is signed as "A\r\n". Empty content gets no break
    // and yields the signature line alone.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += "\r\n";
    return text + kMarker.toByteArray() + CalcularEAD(text).toLatin1() + "\r\n";
}

void TACBrEAD::GravarArquivoAssinado(const QString& path, QByteArrayView content) const {
    writeFileAtomically(path, Assinar(content));
}

QByteArray TACBrEAD::semEAD(QByteArrayView signedContent) {
    QByteArray text = signedContent.toByteArray();
    // Line ends after the signature are dropped so that the search below finds its line and not an
    // empty one.
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    // With no line break lastIndexOf gives -1, so the line starts at 0. In "A\r\nEAD12" the last
    // break is at 2 and the line starts at 3, which leaves "A\r\n" as the content.
    const auto lineStart = text.lastIndexOf('\n') + 1;
    // Only the marker is looked at; the signature is not checked. Unsigned content comes back
    // whole, with the line ends dropped above.
    return QByteArrayView(text).sliced(lineStart).startsWith(kMarker) ? text.left(lineStart)
                                                                      : signedContent.toByteArray();
}

bool TACBrEAD::VerificarEAD(QByteArrayView signedContent) const {
    QByteArray text = signedContent.toByteArray();
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    const auto lineStart = text.lastIndexOf('\n') + 1;
    const QByteArrayView line = QByteArrayView(text).sliced(lineStart);
    // Decided before the key is asked for, so unsigned content gives false even when no public key
    // is configured.
    if (!line.startsWith(kMarker))
        return false;
    const QByteArray signature = QByteArray::fromHex(line.sliced(kMarker.size()).toByteArray());
    const Key key = decodeKey(keyFrom(OnGetChavePublica, "pública"), EVP_PKEY_PUBLIC_KEY, "pública");
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The signed bytes are the first lineStart ones, including the line break before the marker,
    // just as Assinar signed them.
    const bool valid =
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_md5(), nullptr, key.get()) == 1 &&
        EVP_DigestVerifyUpdate(context.get(), text.constData(), static_cast<size_t>(lineStart)) == 1 &&
        EVP_DigestVerifyFinal(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                              static_cast<size_t>(signature.size())) == 1;
    // A signature that does not match leaves entries in OpenSSL's error queue, which a later call
    // could take for its own.
    ERR_clear_error();
    return valid;
}

bool TACBrEAD::VerificarEADArquivo(const QString& path) const {
    return VerificarEAD(readFile(path));
}

}  // namespace novaprox
