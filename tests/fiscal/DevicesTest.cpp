/*
 * Drives the scale, receipt printer, cash drawer and PIN pad of a terminal through TDmACBr, with a
 * fake serial device and plain files in place of the hardware. Most tests fill a parameter section
 * of the terminal, make the object, call the method that copies the section into the component,
 * and then use the device. Results are read from the operator line, the recorded dialogs, the logs
 * and the bytes that reached the port. One test goes through the ini file instead, writing with
 * one object and reading with another.
 */
#include <atomic>

#include "business/parametros/UClasseParamBalanca.h"
#include "business/parametros/UClasseParamGaveta.h"
#include "business/parametros/UClasseParamPinPad.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "core/Folders.h"
#include "fiscal/TerminalFixture.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "support/FakeSerialDevice.h"

namespace novaprox {
namespace {

const QString kWeightError =
    "error: Não foi possível efetuar a leitura da Balança. Retorno inválido! | Verifique se a "
    "balança se encontra ligada e em conformidade. \r\nObs: Lembrando que a quantidade (peso "
    "capturado da balança) deve ser maior que zero (0).";

/// A generic scale that gives each request, in turn, the next of `fields` in its frame, and the last one from then on.
FakeSerialDevice::Answer scaleGiving(QList<QByteArray> fields, std::shared_ptr<std::atomic<int>> requests) {
    // The counter is shared with the test, which can still read it after this function has been
    // handed to the device.
    return [fields, requests](const QByteArray& received) -> QByteArray {
        // A message without the byte 05 gets no answer and does not use up a field.
        if (!received.contains('\x05'))
            return {};
        // The first request takes field 0, and the minimum holds later ones at the last field:
        // with six fields, the sixth request and those after it use index 5. An empty list would
        // give index -1, for which value() returns an empty field.
        const int index = (*requests)++;
        return "\x02" + fields.value(std::min<int>(index, int(fields.size()) - 1)) + "\x03";
    };
}

class Devices : public TerminalFixture {
protected:
    // Returns the section so that a test can change it further before loading. The emitter chosen
    // here switches the scale on even under SisRetaguarda, as the table of the switching test
    // shows.
    TClasseParamBalanca& scaleOn(const QString& port) {
        terminal->POSSUI_BALANCA = true;
        terminal->TIPO_EMISSOR = tepdvNFsical;
        TClasseParamBalanca& scale = parameters(&TClasseParamTerminal::SetParamBalanca);
        scale.MODELO = balGenerica;
        scale.PORTA = port;
        scale.VELOCIDADE = 9600;
        scale.DATA_BITS = 8;
        scale.TIMEOUT = 300;
        return scale;
    }

    // The port is a file path in these tests, so the printed bytes can be read back. The default
    // text model cannot open a drawer; the drawer test passes another one.
    TClasseParamPosPrinter& printerTo(const QString& port, TACBrPosPrinterModelo model = ppTexto) {
        TClasseParamPosPrinter& printer = parameters(&TClasseParamTerminal::SetParamPosPrinter);
        printer.PORTA = port;
        printer.MODELO = model;
        printer.COLUNAS = 40;
        printer.CORTAR_PAPEL = false;
        printer.PAG_CODIGO = pc1252;
        return printer;
    }
};

TEST_F(Devices, ReadsAWeightOverAPseudoTerminal) {
    // An answer without a number is asked for again, up to six requests in all: in the second case
    // five are wasted and the sixth brings 001.250. A zero is a readable answer, so it ends after
    // one request although it is then refused. Comma and point both serve as the decimal sign.
    const struct {
        QList<QByteArray> fields;
        double weight;
        int requests;
    } cases[] = {
        {{"001,250"}, 1.25, 1},
        {{"IIIII", "IIIII", "IIIII", "IIIII", "IIIII", "001.250"}, 1.25, 6},
        {{"000,000"}, 0, 1},
        {{"SSSSS"}, 0, 6},
    };
    for (const auto& item : cases) {
        const auto requests = std::make_shared<std::atomic<int>>(0);
        FakeSerialDevice device(scaleGiving(item.fields, requests));
        scaleOn(device.port());
        TDmACBr& dm = make();
        // The recorded dialogs are compared from this position on, so that those of earlier cases
        // do not count.
        const qsizetype shownBefore = sistema.ui.shown().size();

        dm.CarregaCfgBal_ByTerm();

        ASSERT_TRUE(dm.ACBrBAL->Ativo()) << Sistema->MsgOperador().toStdString();
        EXPECT_EQ(operatorLine->shown, QStringList{"Carregando parâmetros da Balança."});
        if (item.weight > 0) {
            EXPECT_DOUBLE_EQ(dm.ObterPesoBalanca(), item.weight);
            EXPECT_EQ(sistema.ui.shown().size(), shownBefore);
        } else {
            // A weight that cannot be used is not returned as 0: the operator sees the dialog and
            // the exception stops the caller.
            EXPECT_THROW(dm.ObterPesoBalanca(), SilentAbort);
            EXPECT_EQ(sistema.ui.shown().mid(shownBefore), QStringList{kWeightError});
        }
        // Loading the settings sends no request of its own, or the cases with a single request
        // would count more.
        EXPECT_EQ(*requests, item.requests) << item.fields.first().toStdString();
        EXPECT_THAT(sistema.folder.log("AcbrBal.LOG"), HasText("TX: <05>"));
    }
}

TEST_F(Devices, TheScaleIsSwitchedOnOnlyForOrdersOrTheCashAndRestaurantPrograms) {
    // The first row is on because of its emitter, since the last shows that SisRetaguarda with
    // another emitter stays off. The two middle rows are on because of their program.
    const struct {
        TTipoEmissorPDV emitter;
        TTipoAplicativo program;
        bool on;
    } cases[] = {
        {tepdvNFsical, SisRetaguarda, true},
        {tepdvNFCe, RorIzazu, true},
        {tepdvSAT, ZivUrazivi, true},
        {tepdvNFCe, SisRetaguarda, false},
    };
    for (const auto& item : cases) {
        FakeSerialDevice device(scaleGiving({"002,000"}, std::make_shared<std::atomic<int>>(0)));
        scaleOn(device.port());
        // Replaces the emitter that scaleOn has just set, so it has to come after that call.
        terminal->TIPO_EMISSOR = item.emitter;
        Sistema->Aplicativo = item.program;
        TDmACBr& dm = make();

        dm.CarregaCfgBal_ByTerm();

        EXPECT_EQ(operatorLine->shown, QStringList{"Carregando parâmetros da Balança."});
        EXPECT_EQ(dm.ACBrBAL->Ativo(), item.on) << item.emitter << " " << item.program;
        // A scale that is switched off answers -1 without an exception, which a caller can tell
        // apart from a failed reading, where SilentAbort is thrown.
        EXPECT_DOUBLE_EQ(dm.ObterPesoBalanca(), item.on ? 2.0 : -1.0);
    }
}

TEST_F(Devices, AScaleThatCannotBeOpenedSaysSoOnTheOperatorLine) {
    scaleOn(sistema.folder.path("nenhuma-porta"));
    TDmACBr& dm = make();

    dm.CarregaCfgBal_ByTerm();

    // The failure to open does not leave the loading method as an exception; it shows in the
    // inactive component and on the operator line.
    EXPECT_FALSE(dm.ACBrBAL->Ativo());
    EXPECT_THAT(Sistema->MsgOperador(), HasText("Erro ao inicializar BalançaErro ao abrir a porta"));

    terminal->POSSUI_BALANCA = false;
    dm.CarregaCfgBal_ByTerm();
    EXPECT_EQ(operatorLine->shown.size(), 2) << "no loading message for a terminal without a scale";
}

TEST_F(Devices, KeepsTheScaleAndPrinterSettingsInTheTerminalFile) {
    TDmACBr& dm = make();
    dm.LerConfigBAL();
    EXPECT_EQ(dm.ACBrBAL->Modelo, balNenhum);
    EXPECT_EQ(dm.ACBrBAL->Device.Porta, "");
    EXPECT_EQ(dm.ACBrBAL->Device.Baud, 2400);
    EXPECT_FALSE(dm.ACBrBAL->MonitorarBalanca);
    // This route logs to BAL.LOG, while loading from the terminal's section logs to AcbrBal.LOG.
    EXPECT_EQ(dm.ACBrBAL->Log.ArqLOG, GetPastaLog() + "BAL.LOG");

    // The values differ from the defaults checked above, so a setting that was not stored would
    // show when read back.
    dm.ACBrBAL->Modelo = balToledo;
    dm.ACBrBAL->Device.Porta = "/dev/ttyS1";
    dm.ACBrBAL->Device.Baud = 4800;
    dm.ACBrBAL->MonitorarBalanca = true;
    dm.GravaConfigBAL();
    TACBrPosPrinter& printer = *dm.ACBrPosPrinter;
    printer.Modelo = ppEscPosEpson;
    printer.Porta = "/dev/usb/lp0";
    printer.DeviceParams = "BAUD=9600";
    printer.ColunasFonteNormal = 42;
    printer.LinhasEntreCupons = 7;
    printer.CortaPapel = true;
    printer.TraduzirTags = true;
    printer.PaginaDeCodigo = pc860;
    printer.ConfigBarras = {true, 3, 60};
    printer.ConfigQRCode = {2, 5, 1};
    dm.GravaConfigPosPrinter();

    const QString ini = QString::fromLatin1(sistema.folder.read("CFG_TERM.INI"));
    // The exact run of lines fixes the key names, their order and the CRLF endings. The model is
    // stored as a number, so renumbering the enumeration would change the meaning of files already
    // written. The speed appears twice, inside DeviceParams and under its own key.
    EXPECT_THAT(ini, HasText("[BAL]\r\nModelo=2\r\nPorta=/dev/ttyS1\r\nDeviceParams=BAUD=4800,DATA=8,PARITY=N,STOP=1,"
                             "HANDSHAKE=NENHUM\r\nBAUD=4800\r\nMonitorarBalanca=1"));
    EXPECT_THAT(ini, HasText("CortarPapel=1"));
    EXPECT_THAT(ini, HasText("[QRCode]\r\nTipo=2\r\nLarguraModulo=5\r\nErrorLevel=1"));

    // A second object has nothing in memory from the first, so what it holds after reading came
    // from the file.
    auto read = std::make_unique<TDmACBr>();
    read->LerConfigBAL();
    read->LerConfigPosPerinter();
    EXPECT_EQ(read->ACBrBAL->Modelo, balToledo);
    EXPECT_EQ(read->ACBrBAL->Device.Porta, "/dev/ttyS1");
    EXPECT_EQ(read->ACBrBAL->Device.Baud, 4800);
    EXPECT_TRUE(read->ACBrBAL->MonitorarBalanca);
    const TACBrPosPrinter& again = *read->ACBrPosPrinter;
    EXPECT_EQ(again.Modelo, ppEscPosEpson);
    EXPECT_EQ(again.Porta, "/dev/usb/lp0");
    EXPECT_EQ(again.DeviceParams, "BAUD=9600");
    EXPECT_EQ(again.ColunasFonteNormal, 42);
    EXPECT_EQ(again.LinhasEntreCupons, 7);
    EXPECT_TRUE(again.CortaPapel);
    EXPECT_FALSE(again.IgnorarTags);
    EXPECT_EQ(again.PaginaDeCodigo, pc860);
    EXPECT_TRUE(again.ConfigBarras.MostrarCodigo);
    EXPECT_EQ(again.ConfigBarras.Altura, 60);
    EXPECT_EQ(again.ConfigQRCode.LarguraModulo, 5);
    EXPECT_EQ(again.Log.ArqLOG, GetPastaLog() + "POSPRINTER.LOG");
}

TEST_F(Devices, PrintsTaggedTextOnThePrinterOfTheTerminal) {
    const QString output = sistema.folder.path("impressora.txt");
    printerTo(output).LINHAS_A_PULAR = 0;
    TDmACBr& dm = make();

    dm.CarregaCfgPosPrinter_ByTerm();
    dm.AdicionarLinhaImpressao("</zera></ce>CUPOM</lf>Café</lf>");

    // The empty second entry shows that loading the printer clears its own message when done.
    EXPECT_EQ(operatorLine->shown, QStringList({"Carregando parâmetros da Impressora.", ""}));
    EXPECT_EQ(dm.ACBrPosPrinter->ColunasFonteNormal, 40);
    EXPECT_EQ(dm.ACBrPosPrinter->ConfigLogo.KeyCode1, 1);
    EXPECT_EQ(dm.ACBrPosPrinter->ConfigLogo.KeyCode2, 0);
    EXPECT_EQ(dm.ACBrPosPrinter->Log.ArqLOG, GetPastaLog() + "ACBrPosPrinter.LOG");
    EXPECT_THAT(QString::fromLatin1(readFile(output)), HasText("CUPOM"));
    // Code page 1252 has é as the single byte E9; text sent as UTF-8 would have C3 A9 here.
    EXPECT_TRUE(readFile(output).contains("Caf\xE9"));
    EXPECT_TRUE(sistema.ui.shown().isEmpty());
}

TEST_F(Devices, APrinterWithoutAPortPrintsNothingAndSaysWhy) {
    // A port of blanks counts as no port: it reaches the component as an empty text. Loading still
    // succeeds, and the error appears when a line is printed, as a dialog and not as an exception.
    printerTo("  ");
    TDmACBr& dm = make();

    dm.CarregaCfgPosPrinter_ByTerm();
    dm.AdicionarLinhaImpressao("nada");

    EXPECT_EQ(operatorLine->shown, QStringList({"Carregando parâmetros da Impressora.", ""}));
    EXPECT_EQ(dm.ACBrPosPrinter->Porta, "");
    EXPECT_EQ(sistema.ui.shown(), QStringList{"error: Erro ao ativar a impressora. Revise as configurações. | "
                                              "PosPrinter não configurado!"});
    EXPECT_FALSE(dm.ACBrPosPrinter->Ativo());

    // Without the component itself the same call throws instead of showing a dialog.
    dm.ACBrPosPrinter.reset();
    EXPECT_EQ(errorOf([&] { dm.AdicionarLinhaImpressao("nada"); }), "Componente PosPrinter não configurado!");
}

TEST_F(Devices, OpensTheDrawerAndSwitchesThePrinterOffAfterwards) {
    const QString output = sistema.folder.path("gaveta.bin");
    printerTo(output, ppEscPosEpson);
    terminal->POSSUI_GAVETA = true;
    TClasseParamGaveta& drawer = parameters(&TClasseParamTerminal::SetParamGaveta);
    drawer.GAV_NUM = 2;
    drawer.GAV_ON = 60;
    drawer.GAV_OFF = 120;
    TDmACBr& dm = make();
    // The drawer is opened through the printer, so the printer's section is loaded as well and the
    // command ends up in the printer's file.
    dm.CarregaCfgPosPrinter_ByTerm();
    dm.CarregaCfgGAV_ByTerm();

    dm.AbreGavetaTerm_ImpNF();

    EXPECT_EQ(operatorLine->shown.last(), "Carregando parâmetros da Gaveta.");
    // The command is ESC p, then the drawer and the two pulse times: drawer 2 is sent as 01, 60 as
    // 3C and 120 as 78. The length is given so that the five bytes are compared as they stand.
    EXPECT_TRUE(readFile(output).endsWith(QByteArray("\x1Bp\x01\x3C\x78", 5)));
    EXPECT_FALSE(dm.ACBrPosPrinter->Ativo());

    // With a text printer the command fails without an exception: the operator gets the general
    // text and the log line the cause. The printer is switched off on this path too.
    dm.ACBrPosPrinter->Modelo = ppTexto;
    dm.AbreGavetaTerm_ImpNF();
    EXPECT_EQ(Sistema->MsgOperador(), "Erro ao abrir gaveta. Revise as configurações.");
    EXPECT_THAT(Sistema->MsgLog(), HasText(" | Erro ao abrir gaveta: DeviceError - Uma impressora de texto não abre "
                                           "gaveta."));
    EXPECT_FALSE(dm.ACBrPosPrinter->Ativo());
}

TEST_F(Devices, PreparesThePinPadOnlyWhenTheTerminalUsesOne) {
    TClasseParamPinPad& pinPad = parameters(&TClasseParamTerminal::SetParamPinPad);
    pinPad.PORTA = "/dev/ttyACM0";
    TDmACBr& dm = make();

    // A port alone is not enough: until USAR is set, the component is not even created.
    dm.CfgAbecsPinPad();
    EXPECT_EQ(dm.ACBrAbecsPinPad, nullptr);

    pinPad.USAR = 1;
    dm.CfgAbecsPinPad();
    ASSERT_NE(dm.ACBrAbecsPinPad, nullptr);
    EXPECT_EQ(dm.ACBrAbecsPinPad->Porta, "/dev/ttyACM0");
}

}  // namespace
}  // namespace novaprox
