#include <QFile>

#include "core/Installation.h"
#include "platform/text/IniFile.h"
#include "platform/text/Json.h"
#include "support/HttpServer.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"
#include "support/Testing.h"
#include "updater/run/DmCentralDatabase.h"
#include "updater/run/DmDbKAVRIN.h"
#include "updater/run/DmDbSistema.h"
#include "updater/run/LogNovaprox.h"
#include "updater/run/VersaoApp.h"

namespace novaprox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(VersaoAppTest, ListsTheOtherCompaniesUpToTheFifth) {
    std::vector<TEmpresaGrupo> empresas;
    EXPECT_EQ(FormataOutrasEmpresas(empresas), "");
    for (int i = 1; i <= 7; ++i)
        empresas.push_back({QString("%1").arg(i, 14, 10, QChar('0')), QString("Empresa %1").arg(i)});
    EXPECT_EQ(FormataOutrasEmpresas({empresas.begin(), empresas.begin() + 1}), "");
    EXPECT_EQ(FormataOutrasEmpresas({empresas.begin(), empresas.begin() + 5}),
              "00.000.000/0000-02, 00.000.000/0000-03, 00.000.000/0000-04, 00.000.000/0000-05");
    EXPECT_EQ(FormataOutrasEmpresas(empresas),
              "00.000.000/0000-02, 00.000.000/0000-03, 00.000.000/0000-04, 00.000.000/0000-05 ... (+2 bases)");
}

TEST(VersaoAppTest, TheWarningNamesTheFailedFilesWithoutTheirEndings) {
    EXPECT_EQ(FormataAvisos(""), "");
    EXPECT_EQ(FormataAvisos("ZRV.exe.zip, Relatorios\\NFe\\DANFE.fr3, midas.DLL.ZIP, "),
              "(Aviso: Falha ao atualizar: ZRV, Relatorios\\NFe\\DANFE.fr3, midas)");
}

struct RecordingLog : ILogAtualizacao {
    QStringList lines;
    void AdicionaLog(const QString& texto, TTipoLog tipoLog) override {
        lines.append(QString::number(tipoLog) + ' ' + texto);
    }
};

/// A server's last pass: its database, the central one, the webhook and the address lookup, all on loopback.
struct RegistrationFixture : testing::Test {
    TestSistema sistema;
    TestDatabase database;
    CentralDatabase central;
    HttpServer webhook{HttpServer::Security::Tls};
    HttpServer lookup;
    TDmDbSistema dbSistema;
    TDmDbKAVRIN dbCentral;
    RecordingLog log;
    QStringList statusBD;

    RegistrationFixture() {
        ProgramFolder& folder = sistema.folder;
        database.execute(
            "CREATE TABLE TVERSAO_APP (APLICATIVO VARCHAR(60) NOT NULL PRIMARY KEY, VERSAO_APP VARCHAR(30), "
            "DT_HR_ATUALIZACAO TIMESTAMP)");
        database.execute(
            "CREATE TABLE TEMPRESAS_GRUPO_EMPRESARIAL (ID INTEGER NOT NULL PRIMARY KEY, NOME_RAZAO VARCHAR(120), "
            "CNPJ VARCHAR(20))");
        for (const QString& name : GetListaArquivosSuporte())
            folder.write(name, "MZ");
        // The client library must be a real one, since the module loads the one in the program folder.
        QFile::remove(folder.path("fbclient.dll"));
        QFile::copy("/usr/lib/x86_64-linux-gnu/libfbclient.so.2", folder.path("fbclient.dll"));
        database.writeServerIni(folder.path("SERVIDOR.ini"));
        QFile::copy(QString(NOVAPROX_TESTS_DIR) + "/data/versioned64.exe", folder.path("ZRV.exe"));
        folder.write("AutoBackup.exe", "#!/bin/sh\n");
        central.configure(folder);
        folder.set(deployment::EnderecoWebhook, webhook.url("/api/webhooks/1/token"));
        folder.set(deployment::EnderecoIPPublico, lookup.url());
        webhook.on("/api/webhooks/1/token", Reply{{}, "text/plain", 204});
        lookup.on("/json", Reply::json(R"({"ip":"200.1.2.3"})"));
    }

    void registra(const QString& falhas) {
        RegistraVersoesERelata({dbSistema,
                                dbCentral,
                                log,
                                [this](const QString& t) { statusBD.append(t); },
                                {"", "[ Nova Prox | Ver. 1 -  ] Modo Servidor"}},
                               falhas);
    }

    QString report() const {
        const QList<ReceivedRequest> requests = webhook.requests();
        if (requests.size() != 1)
            return QString("%1 reports").arg(requests.size());
        return jsonString(jsonMember(*parseJson(requests[0].body), "content"));
    }
};

TEST_F(RegistrationFixture, RecordsTheVersionsWritesTheHistoryAndReports) {
    for (int id = 1; id <= 7; ++id) {
        database.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL VALUES (?, ?, ?)",
                         {id, id == 1 ? "Mercado Exemplo Comercio de Alimentos" : "Filial",
                          QString("%1").arg(id, 14, 10, QChar('0'))});
    }
    registra("ZRV.exe.zip, Relatorios\\NFe\\DANFE.fr3, ");

    const ResultSet versions = database.execute("SELECT APLICATIVO, VERSAO_APP FROM TVERSAO_APP");
    ASSERT_EQ(versions.rows.size(), 1u) << "AutoBackup.exe has no version";
    EXPECT_EQ(versions.rows[0][0].toString(), "ZRV.exe");
    EXPECT_EQ(versions.rows[0][1].toString(), "2026.12.17.40001");

    const ResultSet history = central.historico();
    ASSERT_EQ(history.rows.size(), 1u);
    EXPECT_EQ(history.rows[0][0].toString(), "00000000000001");
    EXPECT_EQ(history.rows[0][5].toString(), "200.1.2.3");

    EXPECT_EQ(report(),
              "*Aviso: Update*\r\n"
              "_Emp: Mercado Exemplo Comercio  | CNPJ: 00000000000001 | IP: 200.1.2.3_\r\n"
              "_+Coligadas: 00.000.000/0000-02, 00.000.000/0000-03, 00.000.000/0000-04, 00.000.000/0000-05 ... (+2 "
              "bases)_\r\n"
              "_(Aviso: Falha ao atualizar: ZRV, Relatorios\\NFe\\DANFE.fr3)_\r\n"
              "`[ Nova Prox | Ver. 1 -  ] Modo Servidor`\r\n");
    EXPECT_THAT(log.lines,
                ElementsAre("0 Registrando versão dos aplicativos.", "0 Registrando App.: ZRV.exe", "0 Obtendo IP...",
                            "0 Enviando informações de sistema para o servidor de atualização.",
                            "0 Notificacao Discord enviada com sucesso (HTTP 204)."));
    EXPECT_THAT(statusBD, IsEmpty());
}

TEST_F(RegistrationFixture, ADatabaseThatDoesNotAnswerSendsTheFailureReportAlone) {
    IniFile(sistema.folder.path("SERVIDOR.ini")).writeString("SGBD", "PWD", "errada");
    registra("ZRV.exe.zip, ");

    EXPECT_THAT(statusBD, ElementsAre("BD: Erro / Desconectado"));
    ASSERT_GE(log.lines.size(), 3);
    EXPECT_EQ(log.lines[0],
              "2 ERRO: Falha ao validar conexão com o Banco de Dados ao registrar versões dos aplicativos!");
    EXPECT_THAT(log.lines[1], HasText("2 Motivo do erro: "));
    EXPECT_EQ(log.lines[2], "0 Obtendo IP para notificação Discord de falha...");
    EXPECT_EQ(report(),
              "*Aviso: Update*\r\n_Falha BD: Login/Senha Invalidos | IP: 200.1.2.3_\r\n"
              "`[ Nova Prox | Ver. 1 -  ] Modo Servidor`\r\n");
    EXPECT_EQ(central.historico().rows.size(), 0u);
    EXPECT_EQ(database.scalar("SELECT COUNT(*) FROM TVERSAO_APP").toInt(), 0);
}

TEST_F(RegistrationFixture, AMissingSupportFileReportsTheServerAsOffline) {
    QFile::remove(sistema.folder.path("midas.dll"));
    registra("");
    EXPECT_EQ(report(),
              "*Aviso: Update*\r\n_Falha BD: Servidor FB Offline ou servidor.ini | IP: 200.1.2.3_\r\n"
              "`[ Nova Prox | Ver. 1 -  ] Modo Servidor`\r\n");
}

}  // namespace
}  // namespace novaprox
