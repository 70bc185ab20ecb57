/*
 * Configures a checkout's devices from database rows and checks what reaches each device. The ini
 * file names the terminal, CarregaConfigTermLocal loads its parameters, and
 * CarregaConfigPerifericos then creates DmACBr and works through the devices, so the two calls
 * have to run in that order. A device that fails to start is reported, and the later ones still
 * get their turn.
 */
#include "business/parametros/UClasseParamTerminal.h"
#include "core/USistema.h"
#include "core/db/UCfgDB.h"
#include "fiscal/TerminalFixture.h"
#include "fiscal/UDmACBr.h"
#include "platform/text/IniFile.h"
#include "support/DataObjectFixture.h"
#include "support/FakeSerialDevice.h"
#include "support/ScriptedTef.h"

namespace novaprox {
namespace {

/// A checkout whose terminal 3 of company 1 is described by its rows, as SERVIDOR.ini names it.
class TerminalDevicesTest : public DataObjectFixture {
protected:
    TerminalDevicesTest() : DataObjectFixture({"sequencial", "param_pdv", "param_terminal"}) {
        // Written before CarregaConfigTermLocal, which learns from these entries which terminal to
        // load.
        IniFile ini(serverIniPath());
        ini.writeInteger("CFG_TERM", "ID_TERMINAL", 3);
        ini.writeInteger("CFG_TERM", "ID_EMPRESA", 1);
        Sistema->Aplicativo = RorIzazu;
        // Lets CarregaConfigPerifericos create the fiscal object; the test never calls CreateDM
        // itself.
        TDmACBr::InstalarConfigurador(*Sistema);
    }
    // DmACBr is a global, so it is released here, before the base fixture goes.
    ~TerminalDevicesTest() override { DmACBr.reset(); }
};

TEST_F(TerminalDevicesTest, ATerminalIsConfiguredFromItsRowsAndASATWithoutADriverStopsNoLaterDevice) {
    FakeSerialDevice balanca;
    const QString impressora = sistema.folder.path("impressora.txt");
    db.execute(
        "INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, NOME_TERMINAL, POSSUI_BALANCA, POSSUI_GAVETA, "
        "POSSUI_PIX, POSSUI_TEF, TIPO_EMISSOR) VALUES (3, 1, 'Caixa 3', 1, 1, 1, 2, 2)");
    db.execute(QString("INSERT INTO TPARAM_BALANCA (ID_TERMINAL, MODELO, VELOCIDADE, PORTA, DATA_BITS, TIMEOUT) "
                       "VALUES (3, %1, 9600, '%2', 8, 500)")
                   .arg(balGenerica)
                   .arg(balanca.port()));
    db.execute(QString("INSERT INTO TPARAM_POSPRINTER (ID_TERMINAL, MODELO, PORTA, COLUNAS) VALUES (3, 0, '%1', 40)")
                   .arg(impressora));
    db.execute(
        "INSERT INTO TPARAM_GAVETA (ID_TERMINAL, GAV_NUM, GAV_ON, GAV_OFF, GAV_INVERTIDO) "
        "VALUES (3, 1, 60, 240, 1)");
    // No driver exists for this model on the test machine. The SAT comes third of six devices, so
    // the failure falls in the middle of the sequence.
    db.execute(QString("INSERT INTO TPARAM_SAT (ID_TERMINAL, SAT_MODELO, COD_ATIVACAO) VALUES (3, %1, 'ativa-123')")
                   .arg(mfe_Integrador_XML));
    // QRCODE 4 must come out as qrapiExibirAplicacao.
    db.execute(QString("INSERT INTO TPARAM_TEF_API (ID_TERMINAL, GP, QRCODE) VALUES (3, %1, 4)").arg(tefApiPayGoWeb));
    auto tef = std::make_shared<TefScript>();
    tef->response.Sucesso = true;
    const ScriptedTefApi biblioteca(tefApiPayGoWeb, tef);

    Sistema->CarregaConfigTermLocal();
    ASSERT_EQ(Sistema->ParamTerm->ID_TERMINAL, 3);
    // Starts watching after the terminal is loaded and before the devices are, so the texts of the
    // whole device sequence are recorded.
    const OperatorLine operador;
    Sistema->CarregaConfigPerifericos();

    // Stops the test if no object was made, since the next line dereferences it.
    ASSERT_TRUE(DmACBr);
    TDmACBr& dm = *DmACBr;
    EXPECT_TRUE(dm.ACBrBAL->Ativo());
    EXPECT_EQ(dm.ACBrBAL->Modelo, balGenerica);
    EXPECT_EQ(dm.ACBrBAL->Device.Baud, 9600);
    EXPECT_EQ(dm.ACBrPosPrinter->Porta, impressora);
    EXPECT_EQ(dm.ACBrPosPrinter->ColunasFonteNormal, 40);
    EXPECT_EQ(dm.ACBrPosPrinter->ConfigGaveta.TempoON, 60);
    EXPECT_EQ(dm.ACBrPosPrinter->ConfigGaveta.TempoOFF, 240);
    EXPECT_TRUE(dm.ACBrPosPrinter->ConfigGaveta.SinalInvertido);
    EXPECT_FALSE(dm.ACBrSAT->Inicializado());
    EXPECT_EQ(dm.ACBrSAT->Modelo, mfe_Integrador_XML);
    // After the SAT the drawer, both TEF flavours and PIX still had their turn.
    EXPECT_TRUE(dm.ACBrTEFAPI->Inicializado());
    EXPECT_EQ(dm.ACBrTEFAPI->ExibicaoQRCode, qrapiExibirAplicacao);
    EXPECT_EQ(tef->calls.first(), "initialize");

    const QStringList satSemDriver{
        "error: SAT não inicializado - valide suas configurações! | Não há driver para o SAT "
        "mfe_Integrador_XML neste computador."};
    EXPECT_EQ(shownErrors(), satSemDriver);
    const QStringList esperadas{"Carregando parâmetros da Balança.", "Carregando parâmetros da Impressora.",
                                "Carregando parâmetros do SAT.",     "Carregando parâmetros da Gaveta.",
                                "Carregando parâmetros do TEF.",     "Carregando parâmetros do PIX."};
    // The operator line shows other texts too; only the loading messages are compared, and their
    // order is the order of configuration.
    QStringList vistas;
    for (const QString& linha : operador.shown) {
        if (linha.startsWith("Carregando"))
            vistas.append(linha);
    }
    EXPECT_EQ(vistas, esperadas);

    // Configuring again replaces the object: the old one released its devices first, so the ports open again.
    Sistema->CarregaConfigPerifericos();
    ASSERT_TRUE(DmACBr);
    EXPECT_TRUE(DmACBr->ACBrBAL->Ativo());
    // One finalize for two configurations: the replaced object released the library, and the new
    // one still holds it.
    EXPECT_EQ(tef->calls.count("finalize"), 1);
    // The second run reports the SAT once more; the first report was already taken by the earlier
    // shownErrors call.
    EXPECT_EQ(shownErrors(), satSemDriver);
}

}  // namespace
}  // namespace novaprox
