#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/Paf.h"
#include "platform/os/Files.h"
#include "support/TestCertificates.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class PafTest : public testing::Test {
protected:
    void SetUp() override {
        signer.OnGetChavePrivada = [this](QByteArray& key) { key = keys.privateKey; };
        signer.OnGetChavePublica = [this](QByteArray& key) { key = keys.publicKey; };
        paf.EAD = &signer;
        paf.Path = folder.path();
        paf.PAF_N1 = {"SP", "12.345.678/0001-95", "111222333444", "98765", "SOFTWARE HOUSE LTDA"};
        paf.PAF_N2 = {"LAUDO123", "Kolmera - PDV", "30"};
        paf.PAF_N3 = {{"/opt/kolmera/Kolmera", "0123456789ABCDEF0123456789ABCDEF"}};
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    inline static const TestKeyPair keys = makeSigningKeyPair();
    QTemporaryDir folder;
    TACBrEAD signer;
    TACBrPAF paf;
};

TEST_F(PafTest, WritesASignedRegisterNFileThatVerifies) {
    ASSERT_TRUE(paf.SaveToFile_RegistrosN("ARQ_ANEXO_X.TXT"));

    const QByteArray contents = readFile(path("ARQ_ANEXO_X.TXT"));
    const QList<QByteArray> lines = contents.split('\n');
    ASSERT_EQ(lines.size(), 6) << contents.toStdString();
    EXPECT_EQ(lines[0],
              "N112345678000195111222333444  98765         SOFTWARE HOUSE LTDA" + QByteArray(31, ' ') + "SP\r");
    EXPECT_EQ(lines[1], "N2LAUDO123  Kolmera - PDV" + QByteArray(37, ' ') + "30        \r");
    EXPECT_TRUE(lines[2].startsWith("N3/opt/kolmera/Kolmera   "));
    EXPECT_TRUE(lines[2].endsWith(" 0123456789ABCDEF0123456789ABCDEF\r"));
    EXPECT_EQ(lines[3], "N912345678000195111222333444  000001\r");
    EXPECT_TRUE(lines[4].startsWith("EAD"));
    EXPECT_EQ(lines[4].size(), 3 + 256 + 1) << "1024 bits in hexadecimal";
    EXPECT_TRUE(signer.VerificarEADArquivo(path("ARQ_ANEXO_X.TXT")));

    QByteArray tampered = contents;
    tampered.replace("LAUDO123", "LAUDO124");
    EXPECT_FALSE(signer.VerificarEAD(tampered));
    EXPECT_FALSE(signer.VerificarEAD(TACBrEAD::semEAD(contents))) << "unsigned";
}

/// What the public key recovers from a signature: the DER DigestInfo that was signed.
QByteArray signedDigestInfo(const QByteArray& publicKey, const QByteArray& signature) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(
        BIO_new_mem_buf(publicKey.constData(), static_cast<int>(publicKey.size())), BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                              EVP_PKEY_CTX_free);
    QByteArray recovered(EVP_PKEY_get_size(key.get()), '\0');
    size_t size = static_cast<size_t>(recovered.size());
    if (EVP_PKEY_verify_recover_init(context.get()) != 1 ||
        EVP_PKEY_verify_recover(context.get(), reinterpret_cast<unsigned char*>(recovered.data()), &size,
                                reinterpret_cast<const unsigned char*>(signature.constData()),
                                static_cast<size_t>(signature.size())) != 1)
        return {};
    return recovered.left(static_cast<qsizetype>(size));
}

TEST_F(PafTest, TheSignatureIsRsaOverTheMd5OfTheLinesBeforeIt) {
    // Keys are kept with CR LF line ends.
    signer.OnGetChavePrivada = [](QByteArray& key) { key = QByteArray(keys.privateKey).replace("\n", "\r\n"); };
    ASSERT_TRUE(paf.SaveToFile_RegistrosN("ARQ_ANEXO_X.TXT"));

    const QByteArray contents = readFile(path("ARQ_ANEXO_X.TXT"));
    const auto signatureLine = contents.lastIndexOf("\r\nEAD") + 2;
    const QByteArray signed_ = contents.left(signatureLine);
    const QByteArray signature = QByteArray::fromHex(contents.mid(signatureLine + 3).trimmed());
    ASSERT_EQ(signature.size(), 128) << "RSA of 1024 bits";
    const QByteArray md5DigestInfo = QByteArray::fromHex("3020300c06082a864886f70d020505000410") +
                                     QCryptographicHash::hash(signed_, QCryptographicHash::Md5);
    EXPECT_EQ(signedDigestInfo(keys.publicKey, signature).toHex(), md5DigestInfo.toHex());
    EXPECT_EQ(contents.mid(signatureLine + 3).trimmed(), contents.mid(signatureLine + 3).trimmed().toUpper());
}

TEST_F(PafTest, AKeyErrorLeavesNoFileAndGoesToTheHandler) {
    QStringList errors;
    paf.OnPAFError = [&](const QString& message) { errors.append(message); };
    const struct {
        QByteArray key;
        QString error;
    } cases[] = {{"", "Chave privada de assinatura não configurada."},
                 {"-----BEGIN RSA PRIVATE KEY-----\nAAAA\n-----END RSA PRIVATE KEY-----\n",
                  "Chave privada de assinatura inválida."}};
    for (const auto& item : cases) {
        signer.OnGetChavePrivada = [&](QByteArray& key) { key = item.key; };
        EXPECT_FALSE(paf.SaveToFile_RegistrosN("ARQ_ANEXO_X.TXT"));
        EXPECT_EQ(errors.value(errors.size() - 1), item.error);
    }
    EXPECT_FALSE(fileExists(path("ARQ_ANEXO_X.TXT")));
    paf.OnPAFError = {};
    EXPECT_EQ(errorOf([&] { paf.SaveToFile_RegistrosN("ARQ_ANEXO_X.TXT"); }), "Chave privada de assinatura inválida.");

    // A file that cannot be written is raised even to a handler, and leaves nothing behind.
    paf.OnPAFError = [&](const QString& message) { errors.append(message); };
    signer.OnGetChavePrivada = [](QByteArray& key) { key = keys.privateKey; };
    paf.Path = path("missing");
    EXPECT_THROW(paf.SaveToFile_RegistrosN("ARQ_ANEXO_X.TXT"), FileError);
    EXPECT_EQ(errors.size(), 2);
    EXPECT_FALSE(fileExists(path("missing/ARQ_ANEXO_X.TXT")));
}

TEST_F(PafTest, TheAuxiliaryFileIsReadBackOnlyWithAValidSignature) {
    TACBrAAC aac;
    aac.OnGetChave = [](QByteArray& key) { key = keys.privateKey; };
    aac.OnAntesGravarArquivo = [&](bool& continua) {
        aac.NomeArquivoAux = path("ARQ_AUXILIAR_PAF.TXT");
        continua = true;
    };
    aac.IdentPAF.Empresa = {"SOFTWARE HOUSE LTDA", "12345678000195", "111", "222"};
    aac.IdentPAF.Paf = {"Kolmera - PDV", "3.0"};
    aac.IdentPAF.ECFsAutorizados = {"BE0123"};
    aac.SalvarArquivo();

    TACBrAAC reader;
    reader.OnGetChave = aac.OnGetChave;
    reader.NomeArquivoAux = aac.NomeArquivoAux;
    reader.AbrirArquivo();
    EXPECT_EQ(reader.IdentPAF.Empresa.RazaoSocial, "SOFTWARE HOUSE LTDA");
    EXPECT_EQ(reader.IdentPAF.Paf.Versao, "3.0");
    EXPECT_EQ(reader.IdentPAF.ECFsAutorizados, QStringList{"BE0123"});

    writeFileAtomically(reader.NomeArquivoAux, readFile(reader.NomeArquivoAux).replace("3.0", "9.9"));
    EXPECT_THAT(errorOf([&] { reader.AbrirArquivo(); }), HasText("Arquivo auxiliar com assinatura inválida"));
    EXPECT_EQ(reader.IdentPAF.Paf.Versao, "3.0");
}

}  // namespace
}  // namespace novaprox
