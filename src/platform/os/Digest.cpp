/*
 * Computes MD5 or SHA-256 through OpenSSL's EVP interface; ofBytes and ofFile run the whole
 * sequence of construction, add and finish.
 */
#include "platform/os/Digest.h"

#include <openssl/evp.h>

#include <QFile>

#include <array>

#include "platform/Exception.h"

namespace novaprox {

Digest::Digest(Algorithm algorithm) : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context_ ||
        !EVP_DigestInit_ex(context_.get(), algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha256(), nullptr))
        throw Exception("O algoritmo de resumo não está disponível no OpenSSL.");
}

void Digest::add(QByteArrayView bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

QString Digest::finish() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), hash.data(), &size);
    // Only the first size bytes are the hash: 16 for MD5 and 32 for SHA-256, giving 32 or 64
    // digits.
    return QString::fromLatin1(QByteArrayView(hash.data(), size).toByteArray().toHex().toUpper());
}

QString Digest::ofBytes(Algorithm algorithm, QByteArrayView bytes) {
    Digest digest(algorithm);
    digest.add(bytes);
    return digest.finish();
}

QString Digest::ofFile(Algorithm algorithm, const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly | QFile::Unbuffered))
        return {};

    Digest digest(algorithm);
    std::array<char, 64 * 1024> buffer;
    qint64 size = 0;
    // read gives 0 at the end of the file and -1 on an error.
    while ((size = file.read(buffer.data(), buffer.size())) > 0)
        digest.add({buffer.data(), size});
    // After a read error the hash covers only part of the file, so it is dropped for an empty
    // result.
    return size < 0 ? QString() : digest.finish();
}

}  // namespace novaprox
