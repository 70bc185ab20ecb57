/*
 * Checks how the data module sets up a SAT fiscal device for a checkout, reports its operating
 * status and prints its receipts, with a scripted driver in place of the device's library. The
 * fixture registers that driver and fills in terminal, company and printer parameters; a test
 * changes what it needs and then runs the configuration, which reads them. Driver and test share
 * one SatCalls record: the reply to give is set there before the call, and what the driver was
 * asked is read from it afterwards. Receipts go through the receipt printer into a file, from
 * which the tests read them back.
 */
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamGaveta.h"
#include "business/parametros/UClasseParamPDV.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamSAT.h"
#include "core/Folders.h"
#include "fiscal/TerminalFixture.h"
#include "platform/os/Files.h"

namespace novaprox {
namespace {

/// What the scripted SAT library was asked, shared with the test.
struct SatCalls {
    // Stays empty until a driver is loaded, so an empty value proves that no library was asked
    // for.
    QString library;
    // Gets one entry for each status query, so its length also tells how often the device was
    // queried.
    QStringList activationCodes;
    /// The operating state that the device reports, and the tax authority's message that comes with it.
    int state = 0;
    // With this code and an empty message the configuration shows no dialog; a test sets both to
    // provoke one.
    QString sefazCode = "0";
    QString sefazMessage;
};

/// A SAT library that answers the operating status as the test sets it.
class ScriptedSat : public SatDriver {
public:
    // Ownership of the record is shared, so it stays valid whether the driver or the fixture goes
    // first.
    explicit ScriptedSat(std::shared_ptr<SatCalls> calls) : calls_(std::move(calls)) {}

    // Only notes the path and opens nothing, so the library named in the parameters need not
    // exist.
    void load(const QString& library) override { calls_->library = library; }
    // Builds the reply as text fields separated by "|". Session 5 with the default state gives
    // "5|10000|Resposta com Sucesso|0||900004019|", then empty fields, and "0" at the end.
    QString consultarStatusOperacional(int sessao, const QString& codigoDeAtivacao) override {
        calls_->activationCodes.append(codigoDeAtivacao);
        // Creates 28 empty fields at once, so that the assignments by index are valid. Fields 6 to
        // 26 stay empty but keep their separators, which holds the state at index 27.
        QStringList fields(28);
        fields[0] = QString::number(sessao);
        fields[1] = "10000";
        fields[2] = "Resposta com Sucesso";
        fields[3] = calls_->sefazCode;
        fields[4] = calls_->sefazMessage;
        fields[5] = "900004019";
        fields[27] = QString::number(calls_->state);
        return fields.join('|');
    }

private:
    std::shared_ptr<SatCalls> calls_;
};

// The amounts agree with each other: 1.5000 x 7.000 is 10.50, and 20.00 paid less 10.50 leaves
// 9.50 change. The printing test looks for these values, so a change here needs the same change
// there.
const QString kCFe =
    R"(<?xml version="1.0"?><CFe><infCFe Id="CFe35261212345678000195590009000040190000012345" versao="0.08">)"
    R"(<ide><nCFe>000123</nCFe><dEmi>20261228</dEmi><hEmi>101530</hEmi><nserieSAT>900004019</nserieSAT>)"
    R"(<assinaturaQRCODE>QRASSINADO</assinaturaQRCODE></ide><emit><CNPJ>12345678000195</CNPJ>)"
    R"(<xNome>EMPRESA TESTE LTDA</xNome><enderEmit><xLgr>RUA A</xLgr><nro>10</nro><xBairro>CENTRO</xBairro>)"
    R"(<xMun>SAO PAULO</xMun></enderEmit><IE>123456789110</IE></emit><dest><CPF>12345678909</CPF></dest>)"
    R"(<det nItem="1"><prod><cProd>7891000315507</cProd><xProd>CAFE TORRADO</xProd><uCom>UN</uCom>)"
    R"(<qCom>1.5000</qCom><vUnCom>7.000</vUnCom><vProd>10.50</vProd></prod></det>)"
    R"(<total><vCFe>10.50</vCFe></total><pgto><MP><cMP>01</cMP><vMP>20.00</vMP></MP><vTroco>9.50</vTroco></pgto>)"
    R"(</infCFe></CFe>)";

// Its number, 000124, and the last digits of its key, 9999, differ from those of the sale, so the
// test can tell which of the two documents was printed.
const QString kCFeCanc =
    R"(<CFeCanc><infCFe Id="CFe35261212345678000195590009000040190000019999"><ide><nCFe>000124</nCFe>)"
    R"(<dEmi>20261228</dEmi><hEmi>102000</hEmi><nserieSAT>900004019</nserieSAT></ide></infCFe></CFeCanc>)";

// Leaves make() to each test, so that parameters can still be changed before the data module
// exists.
class Sat : public TerminalFixture {
protected:
    Sat() {
        // The lambda holds its own copy of the shared pointer, so each driver that the factory
        // makes writes into the same record. The member has its value by now, because member
        // initializers run before the constructor's body.
        TACBrSAT::registerDriver(satDinamico_cdecl, [calls = calls] { return std::make_unique<ScriptedSat>(calls); });
        terminal->TIPO_EMISSOR = tepdvSAT;
        // The SAT is configured for this application; with SisRetaguarda the configuration does
        // nothing, as a test below shows.
        Sistema->Aplicativo = RorIzazu;
        TClasseParamSAT& sat = parameters(&TClasseParamTerminal::SetParamSAT);
        sat.SAT_MODELO = satDinamico_cdecl;
        sat.NOME_DLL = "/opt/sat/libsat.so";
        sat.COD_ATIVACAO = "segredo-123";
        // Written with a decimal comma and expected as 0.08 in the configuration; another test
        // writes it with a point.
        sat.VERSAO_DADOS_ENT = "0,08";
        satParameters = &sat;
        auto pdv = std::make_unique<TClasseParamPDV>();
        pdv->ID_EMPRESA = terminal->ID_EMPRESA;
        pdv->TIPO_AMBIENTE = taHomologacao;
        terminal->SetParamPDV(std::move(pdv));
        TClasseParamPosPrinter& printer = parameters(&TClasseParamTerminal::SetParamPosPrinter);
        printer.PORTA = sistema.folder.path("extrato.txt");
        // The file is read back as Latin-1, which has the same codes as code page 1252 for the
        // accented Portuguese letters.
        printer.PAG_CODIGO = pc1252;
        printer.CORTAR_PAPEL = false;
        printer.TIPO_COMP_IMP = tciESCPOS;
        printerParameters = &printer;
        auto company = std::make_shared<TEmpresa>();
        // The punctuation in these three numbers is deliberate: the configuration must hold their
        // digits only.
        company->CNPJ = "12.345.678/0001-95";
        company->IE = "123.456.789.110";
        company->IM = "98.765";
        company->crt = CRT_MEI;
        company->COD_VINCULACAO_SAT = "assinatura-ac";
        Sistema->SetEmpresa(company);
        // The local shared pointer ends with the constructor, so this raw one is valid only while
        // Sistema holds the company. Changes made through it are seen by the next configuration.
        empresa = company.get();
        sistema.folder.set(deployment::CNPJSoftwareHouse, "11222333000181");
        sistema.folder.set(deployment::LinhaSistemaSAT, "Sistema de Teste");
    }
    // The data module goes first, so that its SAT object no longer exists when the driver is
    // unregistered. The registration is made on the class and not on an object, so without this
    // call it would outlast the test and keep its record alive.
    ~Sat() override {
        acbr.reset();
        TACBrSAT::unregisterDriver(satDinamico_cdecl);
    }

    std::shared_ptr<SatCalls> calls = std::make_shared<SatCalls>();
    // These pointers do not own their objects. They let a test change a setting after the object
    // was handed over.
    TClasseParamSAT* satParameters = nullptr;
    TClasseParamPosPrinter* printerParameters = nullptr;
    TEmpresa* empresa = nullptr;
};

TEST_F(Sat, ConfiguresAndStartsTheSatOfACashTerminal) {
    TDmACBr& dm = make();

    dm.CarregaCfgSAT_ByTerm();

    const TACBrSAT& sat = *dm.ACBrSAT;
    EXPECT_TRUE(sat.Inicializado());
    // The whole list is compared, so the order of the messages counts. The empty text at the end
    // shows that the operator line is cleared once the SAT is ready.
    EXPECT_EQ(operatorLine->shown, QStringList({"Carregando parâmetros do SAT.", "Inicializando SAT...",
                                                "Consultando situação operacional do equipamento SAT...", ""}));
    EXPECT_TRUE(sistema.ui.shown().isEmpty());
    EXPECT_EQ(calls->library, "/opt/sat/libsat.so");
    // A single entry means that starting the SAT queries its status exactly once.
    EXPECT_EQ(calls->activationCodes, QStringList{"segredo-123"});
    EXPECT_EQ(sat.Config.ide_numeroCaixa, 7);
    EXPECT_EQ(sat.Config.ide_tpAmb, taHomologacao);
    EXPECT_EQ(sat.Config.ide_CNPJ, "11222333000181");
    EXPECT_EQ(sat.Config.emit_CNPJ, "12345678000195");
    EXPECT_EQ(sat.Config.emit_IE, "123456789110");
    EXPECT_EQ(sat.Config.emit_IM, "98765");
    EXPECT_EQ(sat.Config.emit_cRegTrib, RTRegimeNormal) << "only Simples Nacional is declared as such";
    EXPECT_DOUBLE_EQ(sat.Config.infCFe_versaoDadosEnt, 0.08);
    EXPECT_EQ(sat.ConfigArquivos.PastaCFeVenda, GetPastaCFeVenda());
    EXPECT_TRUE(sat.ConfigArquivos.SalvarCFe && sat.ConfigArquivos.SepararPorCNPJ && sat.ConfigArquivos.SepararPorAno);
    EXPECT_EQ(sat.Log.ArqLOG, GetPastaLog() + "ACBrSAT.LOG");
    EXPECT_EQ(sat.Extrato, dm.ACBrSATExtratoESCPOS.get());
    EXPECT_EQ(dm.ACBrSATExtratoESCPOS->PosPrinter, dm.ACBrPosPrinter.get());
    EXPECT_EQ(dm.ACBrSATExtratoESCPOS->SoftwareHouse, "Sistema de Teste");
    QString signature;
    dm.ACBrSATGetsignAC(signature);
    EXPECT_EQ(signature, "assinatura-ac");
    // The driver receives the activation code as it is, but the log file must not repeat it.
    EXPECT_FALSE(sistema.folder.log("ACBrSAT.LOG").contains("segredo-123"));
}

TEST_F(Sat, ReadsTheSettingsThatVaryByCompanyAndTerminal) {
    // An empty version and one that is not a number both fall back to 0.07. Only CRT_Simples
    // becomes RTSimplesNacional; CRT_SimplesSubLimite counts as the normal regime.
    const struct {
        QString version;
        TipoTributacaoEmpresa regime;
        QString cnpj;
        double expectedVersion;
        TACBrSATRegTrib expectedRegime;
        QString softwareHouse;
    } cases[] = {
        {"0.08", CRT_Simples, "12.345.678/0001-95", 0.08, RTSimplesNacional, "99888777000166"},
        {"", CRT_LucroReal, "55.444.333/0001-22", 0.07, RTRegimeNormal, "11222333000181"},
        {"versão", CRT_SimplesSubLimite, "12345678000195", 0.07, RTRegimeNormal, "99888777000166"},
    };
    // Maps a company's CNPJ, digits only, to the software house to declare for it. The first and
    // third cases match with and without punctuation; the second has no entry and gets the general
    // 11222333000181.
    sistema.folder.set(deployment::CNPJSoftwareHouseSAT, "12345678000195=99888777000166");
    TDmACBr& dm = make();
    for (const auto& item : cases) {
        // The changes have to come before the call, which copies them into Config. All cases use
        // the same data module, so each call must also replace the values of the one before.
        satParameters->VERSAO_DADOS_ENT = item.version;
        empresa->crt = item.regime;
        empresa->CNPJ = item.cnpj;

        dm.CarregaCfgSAT_ByTerm();

        EXPECT_DOUBLE_EQ(dm.ACBrSAT->Config.infCFe_versaoDadosEnt, item.expectedVersion) << item.version;
        EXPECT_EQ(dm.ACBrSAT->Config.emit_cRegTrib, item.expectedRegime) << item.regime;
        EXPECT_EQ(dm.ACBrSAT->Config.ide_CNPJ, item.softwareHouse) << item.cnpj;
    }
}

TEST_F(Sat, ASatOutsideTheCashProgramIsLeftAlone) {
    Sistema->Aplicativo = SisRetaguarda;
    TDmACBr& dm = make();

    dm.CarregaCfgSAT_ByTerm();

    EXPECT_FALSE(dm.ACBrSAT->Inicializado());
    // The parameters name satDinamico_cdecl, so satNenhum shows that not even the model was taken
    // over.
    EXPECT_EQ(dm.ACBrSAT->Modelo, satNenhum);
    EXPECT_TRUE(operatorLine->shown.isEmpty());
    EXPECT_TRUE(calls->library.isEmpty());
}

TEST_F(Sat, WithoutADriverItSaysSoAndTheLaterDevicesAreStillConfigured) {
    // The fixture registers a driver for satDinamico_cdecl only, so this model has none and cannot
    // start.
    satParameters->SAT_MODELO = mfe_Integrador_XML;
    terminal->POSSUI_GAVETA = true;
    parameters(&TClasseParamTerminal::SetParamGaveta).GAV_ON = 80;
    TDmACBr& dm = make();

    // Configures the terminal's devices in one call. The failure of the SAT must end in a message
    // and not in an exception that escapes, or the cash drawer would keep its old settings.
    dm.CarregaCfg_ByTerm();

    EXPECT_FALSE(dm.ACBrSAT->Inicializado());
    // Stops the test on a mismatch, because the next lines read the first element.
    ASSERT_EQ(sistema.ui.shown().size(), 1);
    EXPECT_THAT(sistema.ui.shown()[0], HasText("error: SAT não inicializado - valide suas configurações! | "));
    EXPECT_THAT(sistema.ui.shown()[0], HasText("mfe_Integrador_XML"));
    EXPECT_TRUE(operatorLine->shown.contains("Carregando parâmetros da Gaveta."));
    EXPECT_EQ(dm.ACBrPosPrinter->ConfigGaveta.TempoON, 80);

    // Shutting down has to work with a SAT that never started.
    dm.DesativarComponentes();
    EXPECT_FALSE(dm.ACBrSAT->Inicializado());
}

TEST_F(Sat, ABlockedSatOrAMessageOfTheTaxAuthorityIsShown) {
    // The driver sends this as a number in the last field, and the error text must show it by
    // name.
    calls->state = opBLOQUEIO_SEFAZ;
    calls->sefazCode = "123";
    calls->sefazMessage = "Equipamento bloqueado pela SEFAZ";
    TDmACBr& dm = make();

    dm.CarregaCfgSAT_ByTerm();

    // Two dialogs are due, in this order: the authority's code and message, then the error. The
    // error is put together from the reply: return code, its text, the authority's message and the
    // state.
    EXPECT_EQ(sistema.ui.shown(),
              QStringList({"alert: 123 - Equipamento bloqueado pela SEFAZ",
                           "error: SAT fora de conformidade para efetuar transações. | Código de Retorno: 10000\r\n"
                           "Resposta com Sucesso\r\nEquipamento bloqueado pela SEFAZ\r\nStatus: opBLOQUEIO_SEFAZ"}));
    // The operator line is cleared on this path too, so no progress message stays behind.
    EXPECT_EQ(operatorLine->shown.last(), "");
}

TEST_F(Sat, PrintsTheReceiptsOfTheLastSaleOnTheReceiptPrinter) {
    TDmACBr& dm = make();
    dm.CarregaCfgPosPrinter_ByTerm();
    dm.CarregaCfgSAT_ByTerm();
    // The printer and the SAT are ready here, so the missing sale document is the only cause of
    // the error.
    EXPECT_THAT(errorOf([&] { dm.ImprimeExtratoSAT(false); }), HasText("Nenhum CF-e de venda para imprimir."));
    dm.ACBrSAT->CFe = kCFe;
    const QString output = printerParameters->PORTA;

    // Returns only what was added since its last call. The file grows with each receipt and size
    // remembers where the previous one ended: after a first receipt of 900 bytes, the next call
    // starts at byte 900. Call it once after each print, or two receipts come back together.
    auto printed = [&output, size = qsizetype(0)]() mutable {
        const QByteArray all = readFile(output);
        const QString text = QString::fromLatin1(all.mid(size));
        size = all.size();
        return text;
    };

    dm.ImprimeExtratoSAT(false);
    const QString detailed = printed();
    EXPECT_THAT(detailed, HasText("EMPRESA TESTE LTDA"));
    EXPECT_THAT(detailed, HasText("Extrato No. 000123"));
    // The quantity 1.5000 is printed with three decimals and the price 7.000 with two, both with a
    // comma.
    EXPECT_THAT(detailed, HasText("7891000315507 CAFE TORRADO 1,500 UN X 7,00 10,50"));
    EXPECT_THAT(detailed, HasText("TOTAL R$ 10,50"));
    EXPECT_THAT(detailed, HasText("Dinheiro 20,00"));
    EXPECT_THAT(detailed, HasText("Troco R$ 9,50"));
    EXPECT_THAT(detailed, HasText("3526 1212 3456"));
    // The QR code's text joins the key without its "CFe" prefix, the date and time as one number,
    // the total with a point, the customer's CPF and the signature.
    EXPECT_THAT(detailed, HasText("35261212345678000195590009000040190000012345|20261228101530|10.50|12345678909|"
                                  "QRASSINADO"));
    EXPECT_THAT(detailed, HasText("Sistema de Teste"));

    // Takes effect without configuring the SAT again, so the mode is read at each print.
    printerParameters->MODO_IMP = miResumido;
    dm.ImprimeExtratoSAT(false);
    const QString summary = printed();
    EXPECT_THAT(summary, HasText("TOTAL R$ 10,50"));
    EXPECT_FALSE(summary.contains("CAFE TORRADO"));

    // The sale document is still loaded, but a cancellation needs its own and must not fall back
    // to the sale.
    EXPECT_THAT(errorOf([&] { dm.ImprimeExtratoSAT(true); }), HasText("Nenhum CF-e de cancelamento"));
    dm.ACBrSAT->CFeCanc = kCFeCanc;
    dm.ImprimeExtratoSAT(true);
    const QString cancellation = printed();
    EXPECT_THAT(cancellation, HasText("CANCELAMENTO"));
    EXPECT_THAT(cancellation, HasText("Extrato No. 000124"));
    EXPECT_THAT(cancellation, HasText("9999"));

    // Unlike the print mode, this setting chooses the receipt component during the configuration,
    // which therefore has to run again.
    printerParameters->TIPO_COMP_IMP = tciFortesCupom;
    dm.CarregaCfgSAT_ByTerm();
    EXPECT_EQ(dm.ACBrSAT->Extrato, dm.ACBrSATExtratoFortes.get());
    EXPECT_THAT(errorOf([&] { dm.ImprimeExtratoSAT(false); }), HasText("Fortes"));
}

}  // namespace
}  // namespace novaprox
