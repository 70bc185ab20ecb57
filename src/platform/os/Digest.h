#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct evp_md_ctx_st;

namespace novaprox {

/// A running hash. Results are in upper-case hexadecimal.
class Digest {
public:
    enum class Algorithm { Md5, Sha256 };

    explicit Digest(Algorithm algorithm);

    void add(QByteArrayView bytes);
    /// Ends the hash; nothing may be added afterwards.
    QString finish();

    static QString ofBytes(Algorithm algorithm, QByteArrayView bytes);
    /// Empty when the file cannot be read.
    static QString ofFile(Algorithm algorithm, const QString& path);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace novaprox
