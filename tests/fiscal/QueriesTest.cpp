/*
 * Checks the queries the data module sends to the tax authority, namely service status and GTIN
 * lookup, and the choice of the company's certificate. The fixture stores a generated certificate
 * file, gives the company its serial number and password, and points the service addresses at a
 * local server that asks for a client certificate. A test sets the server's reply, calls the
 * module, and then looks at the request received, the document log and the messages. Messages are
 * read either from sistema.ui.shown() or from real dialogs that a ModalUser answers.
 */
#include <QLabel>

#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "fiscal/TerminalFixture.h"
#include "platform/fiscal/Certificates.h"
#include "platform/text/DateFormat.h"
#include "support/HttpServer.h"
#include "support/TestCertificates.h"
#include "support/widgets/Windows.h"

namespace novaprox {
namespace {

// Builds the status reply around a code and a reason; environment, state and time of receipt are
// fixed. The reason goes into the XML unescaped, so it must not contain markup characters.
QByteArray statusAnswer(int code, const QString& reason) {
    return QString(R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope )"
                   R"(xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>)"
                   R"(<nfeResultMsg xmlns="http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4">)"
                   R"(<retConsStatServ versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe"><tpAmb>2</tpAmb>)"
                   R"(<verAplic>SP_NFE_PL009_V4</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF>)"
                   R"(<dhRecbto>2026-12-28T10:15:30-03:00</dhRecbto><tMed>1</tMed></retConsStatServ>)"
                   R"(</nfeResultMsg></soap:Body></soap:Envelope>)")
        .arg(code)
        .arg(reason)
        .toUtf8();
}

// The 10:15:30-03:00 of the reply is 13:15:30 in UTC. It is converted to the local zone here, so
// the expected text fits the machine the test runs on.
const QString kReceived =
    dateTimeToText(DateTime(QDateTime::fromString("2026-12-28T13:15:30Z", Qt::ISODate).toLocalTime()));

QString title(const QWidget& dialog) {
    return child<QLabel>(dialog, "LblTitle").text();
}

/// A token with one certificate, as a card vendor's middleware would list it.
class OneToken : public CertificateTokenDriver {
public:
    QList<CertificateInfo> certificates() override {
        CertificateInfo token;
        token.NumeroSerie = "A3A3A3";
        token.RazaoSocial = "LOJA DO TOKEN LTDA";
        token.CNPJ = "11222333000181";
        token.DataVenc = DateTime(QDate(2028, 3, 31));
        return {token};
    }
};

/// A company of São Paulo whose certificate file lies in the program folder's "Certificados", and a tax authority
/// that asks for it.
class Queries : public TerminalFixture {
protected:
    Queries() {
        // The name holds the company and its CNPJ, parted by a colon. A later test expects
        // 12.345.678/0001-95 to come from it.
        const QByteArray file = makeClientCertificate("EMPRESA TESTE LTDA:12345678000195", "s3nh@");
        sistema.folder.write("Certificados/empresa.pfx", file);
        auto company = std::make_shared<TEmpresa>();
        // The serial number is read back from the generated file, because the company refers to
        // its certificate by that number and not by a path.
        company->certificado = readPkcs12(file, "s3nh@").NumeroSerie;
        company->senhaCertificado = "s3nh@";
        company->NomeRazao = "EMPRESA TESTE LTDA";
        company->Municipio = std::make_shared<TClasseCidade>();
        company->Municipio->UF = "SP";
        company->Parametros = std::make_shared<TParametros>();
        company->Parametros->paramNFe = std::make_unique<TClasseParamNFe>(1);
        company->Parametros->paramNFe->tipoAmbiente = taHomologacao;
        Sistema->SetEmpresa(company);
        // Borrowed pointer: the company belongs to the shared pointers, and Sistema keeps it alive
        // after the constructor ends.
        empresa = company.get();
        sistema.folder.set(deployment::EnderecoStatusNFeHomologacao, server.url("/status"));
        // The lookup goes to the production address even though the company is set to
        // homologation.
        sistema.folder.set(deployment::EnderecoGTINProducao, server.url("/gtin"));
    }
    // The driver is registered on the class and not on one module, so it has to be removed or
    // later tests would still list its certificate.
    ~Queries() override { TDFeSSL::registerTokenDriver(nullptr); }

    QString documentLog() const { return sistema.folder.log(GetNomeLogDFe()); }

    // Initialised before the constructor's body runs, which already needs the server's address.
    HttpServer server{HttpServer::Security::MutualTls};
    TEmpresa* empresa = nullptr;
};

TEST_F(Queries, AsksForTheServiceStatusWithTheCompanysCertificate) {
    server.on("/status", Reply{statusAnswer(107, "Serviço em Operação"), "application/soap+xml"});
    TDmACBr& dm = make();

    EXPECT_TRUE(dm.ConsultaStatusServicoDFe());

    ASSERT_EQ(server.requests().size(), 1);
    // The server sees the name from the company's certificate, which proves that the file was
    // found and presented.
    EXPECT_EQ(server.requests()[0].clientName, "EMPRESA TESTE LTDA:12345678000195");
    // Environment 2 is homologation and 35 is the code of São Paulo, both taken from the company's
    // data.
    EXPECT_THAT(QString::fromUtf8(server.requests()[0].body), HasText("<tpAmb>2</tpAmb><cUF>35</cUF>"));
    EXPECT_THAT(documentLog(), HasText("ConsultaStatusServicoDFe >> - tpAmb: 2 - verAplic: SP_NFE_PL009_V4 - cStat: "
                                       "107 - xMotivo: Serviço em Operação - cUF: 35 - dhRecbto: " +
                                       kReceived + " - tMed: 1 - dhRetorno:  - xObs: "));

    // Compared in UTC, so the local zone has no influence. The argument true asks for the message
    // with both times.
    EXPECT_EQ(dm.GetDtHrSefaz(true).toQDateTime().toUTC(), QDateTime::fromString("2026-12-28T13:15:30Z", Qt::ISODate));
    EXPECT_THAT(sistema.ui.shown().value(0),
                HasText("alert: Data/Hora do SEFAZ é: " + kReceived + " a sua data/hora é: "));
    EXPECT_FALSE(dm.ConectaServidorSefazNFe(false).isEmpty());
    // The one message is the alert from GetDtHrSefaz(true) above.
    EXPECT_EQ(sistema.ui.shown().size(), 1) << "no dialog for a working service";
}

TEST_F(Queries, AnotherAnswerOrNoAnswerRaisesAndNeverGivesTheEarlierOne) {
    server.on("/status", Reply{statusAnswer(107, "Serviço em Operação"), "application/soap+xml"});
    TDmACBr& dm = make();
    // A good answer comes first, so that a module which kept it would wrongly return it in the
    // failures below.
    ASSERT_FALSE(dm.GetDtHrSefaz(false).isEmpty());

    server.on("/status", Reply{statusAnswer(108, "Serviço Paralisado Momentaneamente"), "application/soap+xml"});
    const QString stopped = errorOf([&] { dm.GetDtHrSefaz(false); });
    // The code and reason appear twice, once under the heading and once in the inner error.
    EXPECT_THAT(stopped, HasText("Erro ao conectar com o servidor do Sefaz. \r\n108 - Serviço Paralisado "
                                 "Momentaneamente\r\nSem conexão com o SEFAZ: 108 - Serviço Paralisado "
                                 "Momentaneamente\r\nVerifique se sua conexão"));
    EXPECT_THAT(documentLog(), HasText("cStat: 108"));
    EXPECT_THAT(documentLog(), HasText("ConsultaStatusServicoDFe >> Erro >> Sem conexão com o SEFAZ: 108"));

    server.on("/status", Reply::error(503, "fora do ar"));
    EXPECT_THAT(errorOf([&] { dm.ConsultaStatusServicoDFe(); }),
                HasText("Erro ao conectar com o servidor do Sefaz. \r\nO web service respondeu HTTP 503"));
    // One entry for the 108 and one for the HTTP 503. GetDtHrSefaz and the direct query both write
    // this line.
    EXPECT_EQ(documentLog().count("ConsultaStatusServicoDFe >> Erro >> "), 2);

    sistema.folder.set(deployment::EnderecoStatusNFeHomologacao, "");
    EXPECT_THAT(errorOf([&] { dm.ConsultaStatusServicoDFe(); }), HasText("EnderecoStatusNFeHomologacao"));
}

TEST_F(Queries, TheConnectionCheckReportsInDialogsAndNeverRaises) {
    ModalUser user;
    server.on("/status", Reply{statusAnswer(107, "Serviço em Operação"), "application/soap+xml"});
    TDmACBr& dm = make();
    user.then([](QWidget& dialog) {
        EXPECT_EQ(title(dialog), "ℹ️SEFAZ");
        EXPECT_THAT(visibleText(dialog), HasText("Data/Hora do SEFAZ é: " + kReceived));
        pressKey(Qt::Key_Return);
    });
    EXPECT_FALSE(dm.ConectaServidorSefazNFe(true).isEmpty());

    // The earlier answer was 107: a failure now is still reported.
    sistema.folder.set(deployment::EnderecoStatusNFeHomologacao, HttpServer::unreachableUrl());
    user.then([](QWidget& dialog) {
        EXPECT_EQ(title(dialog), "❌ NF-e");
        EXPECT_THAT(visibleText(dialog), HasText("Erro ao conectar com o servidor do Sefaz."));
        pressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(dm.ConectaServidorSefazNFe(true).isEmpty());

    sistema.folder.set(deployment::EnderecoStatusNFeHomologacao, server.url("/status"));
    server.on("/status", Reply{statusAnswer(109, "Serviço Paralisado sem Previsão"), "application/soap+xml"});
    user.then([](QWidget& dialog) {
        EXPECT_EQ(title(dialog), "⚠️ NF-e");
        EXPECT_THAT(visibleText(dialog), HasText("Sem conexão com o SEFAZ: 109 - Serviço Paralisado sem Previsão"));
        pressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(dm.ConectaServidorSefazNFe(true).isEmpty());

    // Without a certificate the check stops with its own message. That message is the only one in
    // shown(), since the three dialogs above were answered by the queued steps.
    empresa->certificado.clear();
    EXPECT_TRUE(dm.ConectaServidorSefazNFe(true).isEmpty());
    EXPECT_EQ(sistema.ui.shown(),
              QStringList{"error: Certificado Digital não configurado ou localizado neste computador."});
}

TEST_F(Queries, TheChosenCertificateGivesTheCompanyItsDataAndCancellingChangesNothing) {
    TDFeSSL::registerTokenDriver(std::make_shared<OneToken>());
    TDmACBr& dm = make();
    // Kept for comparison, as the choice of the token's certificate overwrites the company's
    // field.
    const QString fileSerial = empresa->certificado;
    ModalUser user;

    // Escape closes the selection without a choice, and serial number, name and type must remain
    // as they were.
    user.then([](QWidget&) { pressKey(Qt::Key_Escape); });
    dm.LerCertificado();
    EXPECT_EQ(empresa->certificado, fileSerial);
    EXPECT_EQ(empresa->NomeRazao, "EMPRESA TESTE LTDA");
    EXPECT_TRUE(empresa->tipoCertificado.isEmpty());

    user.then([](QWidget& dialog) {
        EXPECT_THAT(visibleText(dialog), HasText("Selecione o certificado da empresa:"));
        // The token's certificate is the second option; the file in the program folder is option
        // 0.
        click(child<QWidget>(dialog, "BtnOpcao1"));
    });
    dm.LerCertificado();
    EXPECT_EQ(empresa->certificado, "A3A3A3");
    // A certificate from a token is marked A3, and the one from the file, chosen below, A1.
    EXPECT_EQ(empresa->tipoCertificado, "A3");
    EXPECT_EQ(empresa->NomeRazao, "LOJA DO TOKEN LTDA");
    // The token gives 14 plain digits, and the company receives them with punctuation.
    EXPECT_EQ(empresa->CNPJ, "11.222.333/0001-81");
    EXPECT_EQ(empresa->validadeCertificado, DateTime(QDate(2028, 3, 31)));

    user.then([](QWidget& dialog) { click(child<QWidget>(dialog, "BtnOpcao0")); });
    dm.LerCertificado();
    // Choosing the file again brings back its serial number and CNPJ, so nothing of the token
    // remains in these fields.
    EXPECT_EQ(empresa->certificado, fileSerial);
    EXPECT_EQ(empresa->tipoCertificado, "A1");
    EXPECT_EQ(empresa->CNPJ, "12.345.678/0001-95");
}

TEST_F(Queries, LooksUpAProductInTheGtinRegistry) {
    server.on("/gtin",
              Reply{R"(<Envelope><Body><ccgConsGTINResult><retConsGTIN versao="1.00"><verAplic>1</verAplic>)"
                    R"(<cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo>)"
                    R"(<dhResp>2026-12-28T10:00:00-03:00</dhResp><GTIN>7891000315507</GTIN><tpGTIN>13</tpGTIN>)"
                    R"(<xProd>CAFE TORRADO</xProd><NCM>09012100</NCM><CEST>1709600</CEST>)"
                    R"(</retConsGTIN></ccgConsGTINResult></Body></Envelope>)",
                    "application/soap+xml"});
    TDmACBr& dm = make();

    const QStringList lines = dm.ConsultaGTIN("7891000315507").split("\r\n");

    EXPECT_EQ(lines.mid(0, 2), QStringList({"GTIN Consultado: 7891000315507", "--- Retorno ---"}));
    // The line at index 2 is left out here and checked below only up to its date, because it also
    // carries the time of the reply.
    EXPECT_EQ(lines.mid(3),
              QStringList({"Status...: 9490", "Motivo...: Consulta realizada com sucesso", "Tipo GTIN: 13",
                           "Produto..: CAFE TORRADO", "NCM......: 09012100", "CEST.....: 1709600"}));
    EXPECT_THAT(lines.value(2), HasText("Retorno..: 28/12/2026"));
    EXPECT_EQ(server.requests("/gtin").value(0).clientName, "EMPRESA TESTE LTDA:12345678000195");
    // The server would give its prepared reply again, which does not contain 123, so this error
    // comes from the module's own check of the number.
    EXPECT_THAT(errorOf([&] { dm.ConsultaGTIN("123"); }), HasText("GTIN inválido: 123"));
}

}  // namespace
}  // namespace novaprox
