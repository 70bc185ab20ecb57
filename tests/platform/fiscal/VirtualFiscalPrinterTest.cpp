/*
 * Exercises a virtual fiscal printer that keeps its state in one file and prints through a POS
 * printer to another. TACBrECF passes its work to the virtual printer, which in turn holds a
 * pointer to the POS printer. The state depends on the documents issued, on the saved file and on
 * the date, so the tests move a fake clock and switch the device off and on.
 */
#include <QDir>
#include <QTemporaryDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/PosPrinter.h"
#include "platform/fiscal/Signing.h"
#include "platform/fiscal/VirtualFiscalPrinter.h"
#include "platform/os/Files.h"
#include "support/FakeClock.h"
#include "support/TestCertificates.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class VirtualFiscalPrinterTest : public testing::Test {
protected:
    void SetUp() override {
        printer.Porta = QDir(folder.path()).filePath("POSPRINTER.TXT");
        virtualPrinter.PosPrinter = &printer;
        virtualPrinter.Cabecalho = {"MERCADO EXEMPLO LTDA", "Campinas/SP"};
        virtualPrinter.NumSerie = "001";
        ecf.ECFVirtual = &virtualPrinter;
        ecf.Modelo = ecfECFVirtual;
        ecf.Porta = QDir(folder.path()).filePath("VIRTUAL_ECF.TXT");
    }
    // Latin-1 maps every byte to a character, so decoding cannot fail, but accented letters may
    // come out wrong. Keep the expected texts to plain ASCII.
    QString printed() const { return QString::fromLatin1(readFile(printer.Porta)); }

    FakeClock clock{DateTime(2026, 12, 28, 9, 0)};
    QTemporaryDir folder;
    TACBrPosPrinter printer;
    TACBrECFVirtualNFCe virtualPrinter;
    // Declared last and so destroyed first, while the objects it points to are still alive.
    TACBrECF ecf;
};

TEST_F(VirtualFiscalPrinterTest, KeepsItsStatesAcrossActivationsAndDays) {
    EXPECT_EQ(ecf.Estado(), estNaoInicializada);
    ecf.Ativar();
    EXPECT_EQ(ecf.Estado(), estRequerX);
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    ecf.AbreRelatorioGerencial();
    ecf.LinhaRelatorioGerencial("Sangria 10,00");

    // Switched off with a report open: the new activation must restore that state from the file.
    ecf.Desativar();
    ecf.Ativar();
    EXPECT_EQ(ecf.Estado(), estRelatorio);
    EXPECT_THAT(errorOf([&] { ecf.ReducaoZ(); }), HasText("estRelatorio"));
    ecf.FechaRelatorio();
    EXPECT_EQ(ecf.Estado(), estLivre);

    // Moving the clock to the next day is enough to require a Z reduction, without any call to the
    // device.
    clock.set(DateTime(2026, 12, 29, 8, 0));
    EXPECT_EQ(ecf.Estado(), estRequerZ);
    EXPECT_THAT(errorOf([&] { ecf.AbreRelatorioGerencial(); }), HasText("ECF não está livre: estRequerZ"));
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estRequerX);
    EXPECT_EQ(ecf.CRZ(), 1);
    // Three documents were issued: the X reading, the report and the Z reduction. Activations do
    // not count.
    EXPECT_EQ(ecf.COO(), 3);

    const QString output = printed();
    EXPECT_THAT(output, HasText("LEITURA X"));
    EXPECT_THAT(output, HasText("Sangria 10,00"));
    // The movement keeps the date of the day it belongs to, although the reduction is printed on
    // the 29th.
    EXPECT_THAT(output, HasText("Movimento: 28/12/2026\nCRZ: 0001"));
    EXPECT_THAT(output, HasText("MERCADO EXEMPLO LTDA"));
}

TEST_F(VirtualFiscalPrinterTest, RefusesWhatItCannotDrive) {
    ecf.Modelo = ecfNenhum;
    EXPECT_EQ(errorOf([&] { ecf.Ativar(); }), "Modelo de ECF não definido.");
    ecf.Modelo = ecfECFVirtual;
    virtualPrinter.PosPrinter = nullptr;
    EXPECT_EQ(errorOf([&] { ecf.Ativar(); }), "ECF virtual sem impressora.");
    // A failed activation leaves the device off, so this call is refused too.
    EXPECT_EQ(errorOf([&] { ecf.LeituraX(); }), "ECF não está ativo.");
}

TEST_F(VirtualFiscalPrinterTest, RefusesAStateFileChangedBehindItsBack) {
    const TestKeyPair keys = makeSigningKeyPair();
    TACBrEAD signer;
    signer.OnGetChavePrivada = [&](QByteArray& key) { key = keys.privateKey; };
    signer.OnGetChavePublica = [&](QByteArray& key) { key = keys.publicKey; };
    ecf.EAD = &signer;
    ecf.Ativar();
    ecf.LeituraX();
    // Opens a report so that the saved file contains the flag edited below.
    ecf.AbreRelatorioGerencial();
    ecf.Desativar();
    // The file left by Desativar must carry a valid signature, otherwise the refusal below would
    // prove nothing.
    EXPECT_TRUE(signer.VerificarEADArquivo(ecf.Porta));

    // Changes one character and leaves the old signature in place. If the flag were not found, the
    // file would stay valid and the next check would fail.
    writeFileAtomically(ecf.Porta, readFile(ecf.Porta).replace("RELATORIO_ABERTO=1", "RELATORIO_ABERTO=0"));

    EXPECT_THAT(errorOf([&] { ecf.Ativar(); }), HasText("Arquivo do ECF virtual com assinatura inválida"));
    EXPECT_FALSE(ecf.Ativo());
}

}  // namespace
}  // namespace novaprox
