/*
 * Drives a POS printer object and compares the exact bytes that reach its port. That port is a
 * text file in a temporary folder, except in the last test, which prints to a fake serial device.
 * The fixture fixes the port and the layout numbers but leaves the model open, so a test sets
 * Modelo before it calls Ativar. Text then goes through Imprimir, which handles tags and character
 * codes, and what several calls print adds up in the same file.
 */
#include <QTemporaryDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/PosPrinter.h"
#include "platform/os/Files.h"
#include "support/FakeSerialDevice.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class PosPrinterTest : public testing::Test {
protected:
    void SetUp() override {
        printer.Porta = folder.filePath("PosPrinter.TXT");
        // Ten columns show up twice in the expected text: the ruler is ten "=" long, and "TEF" is
        // centred with (10 - 3) / 2 = 3 spaces before it.
        printer.ColunasFonteNormal = 10;
        printer.LinhasEntreCupons = 2;
    }
    // A port file that does not exist yet counts as empty output.
    QByteArray output() const { return fileExists(printer.Porta) ? readFile(printer.Porta) : QByteArray(); }

    QTemporaryDir folder;
    TACBrPosPrinter printer;
};

TEST_F(PosPrinterTest, PrintsTagsAsTextOnATextPrinter) {
    printer.Modelo = ppTexto;
    printer.Ativar();

    // The "\r\n" comes out as one "\n", and centring ends with its line, so "Fim" starts at the
    // left edge. LinhasEntreCupons = 2 puts two blank lines after "Fim", and the cut leaves no
    // trace in a text file.
    printer.Imprimir("</zera>Via\r\nCliente</linha_dupla></ce>TEF</lf>Fim</pular_linhas></corte_total>");
    // The bold tag stays in the output as typed, while the QR code is reduced to its data on a
    // line of its own. The accented letters become one byte each in code page 850: 0x87 for "ç"
    // and 0xC6 for "ã".
    printer.Imprimir("<b>Ação</b> <qrcode>x</qrcode>", true);

    EXPECT_EQ(output(),
              "Via\nCliente\n==========\n   TEF\nFim\n\n\n"
              "<b>A\x87\xc6o</b> \nx\n\n");
}

TEST_F(PosPrinterTest, TranslatesTagsToEscPosCommands) {
    printer.Modelo = ppEscPosEpson;
    printer.EspacoEntreLinhas = 40;
    printer.ConfigQRCode.ErrorLevel = 1;
    printer.Ativar();

    printer.Imprimir("</zera></ce><qrcode_largura>8</qrcode_largura><qrcode>ab</qrcode></lf>é</corte>");

    // Explicit lengths are needed because a plain C string would end at the first zero byte.
    // Literals are split where a hex digit follows an escape: "\x1ba" would be read as one escape,
    // not as ESC and "a". Settings can be traced in the bytes: line spacing 40 is 0x28, QR width 8
    // is the byte after "1C", and the stored data has length 5, which is "ab" plus three bytes of
    // header.
    const QByteArray expected = QByteArray("\x1b@\x1bt\x02\x1b\x33\x28", 8) +
                                "\x1b"
                                "a\x01" +
                                QByteArray(
                                    "\x1d(k\x04\x00"
                                    "1A2\x00",
                                    9) +
                                QByteArray(
                                    "\x1d(k\x03\x00"
                                    "1C\x08",
                                    8) +
                                QByteArray(
                                    "\x1d(k\x03\x00"
                                    "1E1",
                                    8) +
                                QByteArray(
                                    "\x1d(k\x05\x00"
                                    "1P0ab",
                                    10) +
                                QByteArray(
                                    "\x1d(k\x03\x00"
                                    "1Q0",
                                    8) +
                                "\x1b"
                                "a\x01"
                                "\n" +
                                QByteArray(
                                    "\x1b"
                                    "a\x00",
                                    3) +
                                "\x82\n" + QByteArray("\x1dV\x01", 3);
    EXPECT_EQ(output().toHex(' '), expected.toHex(' '));
}

TEST_F(PosPrinterTest, QrDataNeverActsAsTags) {
    printer.Modelo = ppEscPosEpson;
    printer.Ativar();

    // The data holds a closing QR tag, a cut tag and text that looks like an escape. All of it
    // must come back unchanged after the "1P0" that starts the stored data.
    printer.Imprimir(qrCodeTags("a</qrcode></corte_total>&lt;"));

    const QByteArray bytes = output();
    EXPECT_TRUE(bytes.contains("1P0a</qrcode></corte_total>&lt;")) << bytes.toHex(' ').toStdString();
    EXPECT_FALSE(bytes.contains("\x1dV")) << "no cut";

    // With tags ignored no QR command is sent, yet the escaping done by qrCodeTags must still be
    // undone.
    printer.IgnorarTags = true;
    printer.Imprimir(qrCodeTags("<a&b>"));
    EXPECT_TRUE(output().endsWith("<a&b>")) << "dropped tags leave the data as it was";
}

TEST_F(PosPrinterTest, OpensTheDrawerAndHonoursTheTagSwitches) {
    printer.Modelo = ppEscPosEpson;
    printer.ConfigGaveta = {.TempoON = 60, .TempoOFF = 120};
    printer.CortaPapel = false;
    printer.Ativar();

    // Drawers count from 1 here and from 0 in the command, so drawer 2 is sent as 1. The two times
    // follow as single bytes: 60 is 0x3c and 120 is 0x78.
    printer.AbrirGaveta(2);
    printer.Imprimir("</corte>A</lf>");
    // Ignoring drops the tags and keeps what is between them, so this call adds just "BC". Not
    // translating is different: it prints the tag itself.
    printer.IgnorarTags = true;
    printer.Imprimir("</lf>B<qrcode>C</qrcode>");
    printer.IgnorarTags = false;
    printer.TraduzirTags = false;
    printer.Imprimir("</lf>");
    printer.TraduzirTags = true;
    // The third argument turns translation off for one call while the property stays on, hence the
    // second literal tag in the output.
    printer.Imprimir("</lf>", false, false);

    EXPECT_EQ(output(), QByteArray("\x1bp\x01\x3c\x78", 5) + "A\nBC</lf></lf>");
    EXPECT_EQ(errorOf([&] { printer.AbrirGaveta(3); }), "Gaveta 3 inexistente.");
}

TEST_F(PosPrinterTest, ClearErrorsForAnOffPrinterABadPortAndAModelWithoutDriver) {
    EXPECT_EQ(errorOf([&] { printer.Imprimir("x"); }), "Impressora não está ativa.");
    printer.Modelo = ppEscBematech;
    EXPECT_EQ(errorOf([&] { printer.Ativar(); }), "Não há driver para a impressora ppEscBematech neste computador.");
    printer.Modelo = ppTexto;
    // The same call fails for two reasons in turn: the activation check comes before the check of
    // what the model can do.
    EXPECT_EQ(errorOf([&] { printer.AbrirGaveta(); }), "Impressora não está ativa.");
    printer.Ativar();
    EXPECT_EQ(errorOf([&] { printer.AbrirGaveta(); }), "Uma impressora de texto não abre gaveta.");
    printer.Desativar();
    // The folder "missing" is never created, so the file cannot be opened.
    printer.Porta = folder.filePath("missing/PosPrinter.TXT");
    EXPECT_THAT(errorOf([&] { printer.Ativar(); }), HasText("Erro ao abrir a porta"));
    // A blank port counts as an undefined one.
    printer.Porta = " ";
    EXPECT_EQ(errorOf([&] { printer.Ativar(); }), "Porta da impressora não definida.");
    printer.Porta = "COM1";
    EXPECT_THAT(errorOf([&] { printer.Ativar(); }), HasText("Porta da impressora inválida: COM1."));
    EXPECT_FALSE(printer.Ativo());
}

TEST_F(PosPrinterTest, PrintsOverASerialPortOpenedOnlyWhilePrinting) {
    FakeSerialDevice device;
    printer.Modelo = ppEscPosEpson;
    printer.Porta = device.port();
    printer.DeviceParams = "BAUD=115200,DATA=8,PARITY=N,STOP=1,HANDSHAKE=NENHUM";
    printer.ControlePorta = true;
    printer.LinhasBuffer = 1;
    printer.Ativar();

    // The last argument asks for two copies, which follow each other with nothing in between.
    printer.Imprimir("um\ndois\n", false, true, true, 2);

    ASSERT_TRUE(waitUntil([&] { return device.received().size() >= 14; }));
    EXPECT_EQ(device.received(), "um\ndois\num\ndois\n");
    printer.Desativar();
    // The parameters are parsed by Ativar; assigning a bad text raises nothing.
    printer.DeviceParams = "BAUD=rapido";
    EXPECT_EQ(errorOf([&] { printer.Ativar(); }), "Parâmetro de porta serial inválido: BAUD=rapido");
}

}  // namespace
}  // namespace novaprox
