/*
 * Runs SEFAZ queries against a local HTTPS server that demands a client certificate. The fixture
 * puts two certificate files in a folder; TDFeSSL lists those its password opens and loads one,
 * and SefazQueries uses it to post a SOAP request and parse the answer. A certificate has to be
 * loaded before the first query. The tests check both ends: the parsed answer, and the request as
 * the server received it.
 */
#include <QTemporaryDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/SefazServices.h"
#include "platform/os/Files.h"
#include "support/HttpServer.h"
#include "support/TestCertificates.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

// This envelope uses a prefix and namespaces while the replies of the other tests have none, so
// both shapes must parse.
const QByteArray kStatusAnswer =
    R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope">)"
    R"(<soap:Body><nfeResultMsg xmlns="http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4">)"
    R"(<retConsStatServ versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe"><tpAmb>2</tpAmb>)"
    R"(<verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat><xMotivo>Serviço em Operação</xMotivo><cUF>35</cUF>)"
    R"(<dhRecbto>2026-12-28T10:15:30-03:00</dhRecbto><tMed>1</tMed></retConsStatServ></nfeResultMsg>)"
    R"(</soap:Body></soap:Envelope>)";

class SefazServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // The subject name has the form "company:CNPJ" and is later split at the colon into
        // RazaoSocial and CNPJ. The second file has a different password, so it must be left out
        // of the list without making the listing fail.
        writeFileAtomically(folder.filePath("empresa.pfx"),
                            makeClientCertificate("EMPRESA TESTE LTDA:12345678000195", "s3nh@"));
        writeFileAtomically(folder.filePath("outra.pfx"), makeClientCertificate("OUTRA:98765432000198", "outra"));
        ssl.PastaCertificados = folder.path();
        ssl.Senha = "s3nh@";
        webServices.UF = "SP";
        webServices.TimeOut = 5000;
    }

    QTemporaryDir folder;
    TDFeSSL ssl;
    DFeWebServices webServices;
    HttpServer server{HttpServer::Security::MutualTls};
};

TEST_F(SefazServicesTest, AsksForTheStatusWithTheCompanysCertificate) {
    server.on("/ws/NFeStatusServico4.asmx", Reply{kStatusAnswer, "application/soap+xml"});
    ssl.LerCertificadosStore();
    // ASSERT rather than EXPECT, since the next line takes the first element.
    ASSERT_EQ(ssl.ListaCertificados.size(), 1) << "the other file opens with another password";
    // The serial number is set in lower case to show that the lookup ignores case.
    ssl.NumeroSerie = ssl.ListaCertificados[0].NumeroSerie.toLower();
    ssl.CarregarCertificado();
    SefazQueries queries(ssl, webServices);

    const RetConsStatServ answer = queries.StatusServico(server.url("/ws/NFeStatusServico4.asmx"));

    EXPECT_EQ(answer.cStat, 107);
    EXPECT_EQ(answer.xMotivo, "Serviço em Operação");
    EXPECT_EQ(answer.verAplic, "SP_NFE_PL009_V4");
    EXPECT_EQ(answer.cUF, 35);
    EXPECT_EQ(answer.tpAmb, taHomologacao);
    // 10:15:30 at -03:00 is 13:15:30 UTC. Converting that to local time lets the check pass in
    // whatever time zone the tests run.
    EXPECT_EQ(answer.dhRecbto, DateTime(QDateTime::fromString("2026-12-28T13:15:30Z", Qt::ISODate).toLocalTime()));
    EXPECT_EQ(queries.Msg, "107 - Serviço em Operação");
    const ReceivedRequest request = server.requests().value(0);
    EXPECT_EQ(request.clientName, "EMPRESA TESTE LTDA:12345678000195");
    // The request is built from settings: UF "SP" becomes code 35, and the environment is 2
    // although the fixture never sets it.
    EXPECT_THAT(QString::fromUtf8(request.body), HasText("<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>"));
    // The SOAP action travels inside the content type header.
    EXPECT_THAT(request.headers.value("content-type"), HasText("NFeStatusServico4/nfeStatusServicoNF"));
    const CertificateInfo& certificate = ssl.Certificado();
    EXPECT_EQ(certificate.RazaoSocial, "EMPRESA TESTE LTDA");
    EXPECT_EQ(certificate.CNPJ, "12345678000195");
    EXPECT_FALSE(certificate.EhA3);
    EXPECT_GT(certificate.DataVenc, DateTime(QDateTime::currentDateTime().addDays(360)));
}

TEST_F(SefazServicesTest, AFailedQueryNeverKeepsTheEarlierAnswer) {
    server.on("/status", Reply{kStatusAnswer, "application/soap+xml"});
    server.on("/fault", Reply{R"(<Envelope><Body><Fault><Reason><Text>Erro interno</Text></Reason></Fault></Body>)"
                              R"(</Envelope>)",
                              "application/soap+xml", 500});
    // No certificate has this serial number, so the load fails and the first query below is
    // refused for lack of a certificate.
    ssl.NumeroSerie = "00";
    EXPECT_THAT(errorOf([&] { ssl.CarregarCertificado(); }), HasText("Certificado 00 não encontrado na pasta"));
    // The queries object sees later changes to both arguments: the certificate chosen below and
    // the changed UF take effect without building it again.
    SefazQueries queries(ssl, webServices);
    EXPECT_EQ(errorOf([&] { queries.StatusServico(server.url("/status")); }), "Nenhum certificado carregado.");
    // The function returns the position of the chosen certificate in the list. Choosing also loads
    // it, as the next query works without a call to CarregarCertificado.
    ssl.SelecionarCertificado([](const QList<CertificateInfo>&) { return 0; });
    // A good answer comes first, so that there is an old Msg which the failures must replace.
    queries.StatusServico(server.url("/status"));

    // The text after the HTTP status is taken from the fault inside the body.
    EXPECT_EQ(errorOf([&] { queries.StatusServico(server.url("/fault")); }),
              "O web service respondeu HTTP 500: Erro interno");
    EXPECT_EQ(queries.Msg, "O web service respondeu HTTP 500: Erro interno");
    EXPECT_THAT(errorOf([&] { queries.StatusServico(HttpServer::unreachableUrl()); }), HasText("127.0.0.1"));
    EXPECT_NE(queries.Msg, "107 - Serviço em Operação");
    webServices.UF = "XX";
    EXPECT_EQ(errorOf([&] { queries.StatusServico(server.url("/status")); }), "UF inválida: XX");
}

TEST_F(SefazServicesTest, ACancelledChoiceKeepsTheCertificate) {
    ssl.LerCertificadosStore();
    const QString serial = ssl.ListaCertificados.value(0).NumeroSerie;
    ssl.NumeroSerie = serial;
    ssl.CarregarCertificado();

    // A negative position means the operator cancelled; the call returns false, and both the
    // serial number and the loaded certificate stay.
    EXPECT_FALSE(ssl.SelecionarCertificado([](const QList<CertificateInfo>&) { return -1; }));

    EXPECT_EQ(ssl.NumeroSerie, serial);
    EXPECT_TRUE(ssl.CertificadoCarregado());
}

TEST_F(SefazServicesTest, LooksUpAGtin) {
    server.on("/gtin",
              Reply{R"(<Envelope><Body><ccgConsGTINResult><retConsGTIN versao="1.00"><verAplic>1</verAplic>)"
                    R"(<cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo>)"
                    R"(<dhResp>2026-12-28T10:00:00-03:00</dhResp><GTIN>7891000315507</GTIN><tpGTIN>13</tpGTIN>)"
                    R"(<xProd>CAFE TORRADO</xProd><NCM>09012100</NCM><CEST>1709600</CEST><CEST>1709700</CEST>)"
                    R"(</retConsGTIN></ccgConsGTINResult></Body></Envelope>)",
                    "application/soap+xml"});
    ssl.LerCertificadosStore();
    ssl.NumeroSerie = ssl.ListaCertificados.value(0).NumeroSerie;
    ssl.CarregarCertificado();
    SefazQueries queries(ssl, webServices);

    const RetConsGTIN answer = queries.ConsultarGTIN(server.url("/gtin"), "7891000315507");

    EXPECT_EQ(answer.cStat, 9490);
    EXPECT_EQ(answer.xProd, "CAFE TORRADO");
    EXPECT_EQ(answer.NCM, "09012100");
    EXPECT_EQ(answer.tpGTIN, 13);
    // CEST may occur more than once, so it is read as a list. NCM is kept as text, which preserves
    // the leading zero of "09012100".
    EXPECT_EQ(answer.CEST, QStringList({"1709600", "1709700"}));
    EXPECT_THAT(QString::fromUtf8(server.requests().value(0).body), HasText("<GTIN>7891000315507</GTIN>"));
    // A code containing markup would alter the XML of the request. It is refused before anything
    // is sent, which is why the server still counts one request.
    EXPECT_EQ(errorOf([&] { queries.ConsultarGTIN(server.url("/gtin"), "789</GTIN>"); }), "GTIN inválido: 789</GTIN>");
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
}  // namespace novaprox
