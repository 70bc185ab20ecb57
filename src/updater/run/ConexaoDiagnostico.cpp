#include "updater/run/ConexaoDiagnostico.h"

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/db/UCfgDB.h"
#include "platform/db/Connection.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/text/DateFormat.h"
#include "platform/text/IniFile.h"
#include "platform/text/Strings.h"

namespace novaprox {

namespace {

constexpr const char* kSgbd = "SGBD";
constexpr const char* kDatabaseKey = "BANCO";
constexpr const char* kDefaultClientLibrary = "fbclient.dll";
constexpr const char* kFirebird5ClientLibrary = "fbclient_FB5.dll";

QString libraryName(const QString& edit) {
    const QString nome = edit.trimmed();
    return nome.isEmpty() ? QString(kDefaultClientLibrary) : nome;
}

/// Opens a connection as the editor does: only the parameters that it names, nothing of the standard set-up.
void configureConnection(Connection& conexao, const TAlvoConexao& alvo, const QString& biblioteca) {
    conexao.name = "CfgConexaoDB";
    ConnectionParameters& p = conexao.parameters;
    p.set("DriverID", "FB");
    p.set("Protocol", "TCPIP");
    p.set("User_Name", alvo.Usuario);
    p.set("Password", alvo.Senha);
    p.set("Port", alvo.Port);
    p.set("Server", alvo.Server);
    p.set("Database", alvo.Database);
    p.set("VendorLib", BibliotecaCliente(biblioteca));
    conexao.options.autoReconnect = false;
}

}  // namespace

namespace padrao_conexao {
QString Servidor() {
    return "localhost";
}
QString Porta() {
    return "3050";
}
QString Usuario() {
    return "SYSDBA";
}
QString Senha() {
    return deployment::SenhaPadraoSGBD.value();
}
QString PathRet() {
    return GetPastaApp() + "DADOS/ZRV.FDB";
}
QString PathGED() {
    return GetPastaApp() + "DADOS/GED.FDB";
}
QString PathAuditoria() {
    return GetPastaApp() + "DADOS/AUDITORIA.FDB";
}
QString PathVidudIde() {
    return GetPastaApp() + "DADOS/VIDUDIDE.FDB";
}
QString PathCFG() {
    return GetPastaApp() + "DADOS/CFG.FDB";
}
}  // namespace padrao_conexao

TConfigConexao TConfigConexao::CarregarConfig() {
    const IniFile ini(serverIniPath());
    TConfigConexao c;
    c.Server = ini.readString(kSgbd, "SERVIDOR", "localhost");
    c.Porta = ini.readString(kSgbd, "PORTA", "3050");
    c.ServidorSec = ini.readString(kSgbd, "SERVIDOR_SEC", "localhost");
    c.PortaSec = ini.readString(kSgbd, "PORTA_SEC", "3050");
    c.PathRet = ini.readString("RETAGUARDA", kDatabaseKey);
    c.PathGED = ini.readString("GED", kDatabaseKey);
    c.PathVidudIde = ini.readString("VIDUD_IDE", kDatabaseKey);
    c.PathCFG = ini.readString("CFG_APP", kDatabaseKey);
    c.Usuario = ini.readString(kSgbd, "USER", "SYSDBA");
    c.Senha = ini.readString(kSgbd, "PWD", padrao_conexao::Senha());
    c.ClientDLL = ini.readString(kSgbd, "CLIENT_DLL", kDefaultClientLibrary);
    c.Auditoria = ini.readString("AUDITORIA", kDatabaseKey);
    c.Servidor = ini.readBool("CFG_TERM", "EHSERVIDOR", true);
    return c;
}

void TConfigConexao::SalvarConfig() const {
    // The password is the installation's: the file is kept from other accounts.
    IniFile ini = writableServerIni();
    ini.writeString(kSgbd, "USER", Usuario);
    ini.writeString(kSgbd, "PWD", Senha);
    ini.writeString(kSgbd, "CLIENT_DLL", libraryName(ClientDLL));
    ini.writeString("RETAGUARDA", kDatabaseKey, PathRet);
    ini.writeString("GED", kDatabaseKey, PathGED);
    ini.writeString("VIDUD_IDE", kDatabaseKey, PathVidudIde);
    ini.writeString("CFG_APP", kDatabaseKey, PathCFG);
    ini.writeString("AUDITORIA", kDatabaseKey, Auditoria);
    ini.writeBool("CFG_TERM", "EHSERVIDOR", Servidor);
    ini.writeString(kSgbd, "SERVIDOR", Server);
    ini.writeString(kSgbd, "PORTA", Porta);
    ini.writeString(kSgbd, "SERVIDOR_SEC", ServidorSec);
    ini.writeString(kSgbd, "PORTA_SEC", PortaSec);
}

QString BibliotecaCliente(const QString& nome) {
    const QString arquivo = libraryName(nome);
    const QString local = GetPastaApp() + arquivo;
    return fileExists(local) ? local : arquivo;
}

bool TDiagnosticoConexao::ArquivoLocalAusente(const QString& server, const QString& database) {
    const bool local =
        server.isEmpty() || server.compare("localhost", Qt::CaseInsensitive) == 0 || server == "127.0.0.1";
    return local && !isBlank(database) && !fileExists(database);
}

QString TDiagnosticoConexao::DicaErro(const QString& mensagem, const QString& porta, const QString& biblioteca) {
    const QString texto = mensagem.toUpper();
    const auto contem = [&](std::initializer_list<const char*> partes) {
        for (const char* parte : partes)
            if (texto.contains(QLatin1String(parte)))
                return true;
        return false;
    };
    if (contem({"UNSUPPORTED ON-DISK STRUCTURE"}))
        return "DICA: O arquivo de banco possui ODS incompativel com o motor Firebird ativo na porta " + porta + ". " +
               "Verifique as portas (3050 para FB 2.5 ou 3053 para FB 5.0).";
    // A file that another server instance holds open is refused on this system with the last text.
    if (contem({"USADO POR OUTRO PROCESSO", "SHARING VIOLATION", "ALREADY OPENED WITH ENGINE INSTANCE"}))
        return "DICA: O arquivo de banco esta em uso exclusivo por outro processo.";
    // A server of version 3 or later refuses a wrong login with the second text; older ones with the first.
    if (contem({"CONNECTION REJECTED BY REMOTE INTERFACE", "USER NAME AND PASSWORD ARE NOT DEFINED"}))
        return "DICA: Conexao rejeitada pelo servidor. Verifique usuario, senha ou plugins de autenticacao na porta " +
               porta + ".";
    if (contem({"CANNOT LOAD VENDOR LIBRARY", "NAO PODE ENCONTRAR O MODULO"}))
        return "DICA: A biblioteca client DLL (" + biblioteca + ") nao foi encontrada na pasta da aplicacao.";
    return {};
}

QString TDiagnosticoConexao::DicaODS(int major, const QString& biblioteca) {
    const bool fb5 = biblioteca.toUpper().contains("FB5");
    if (major < 13 && fb5)
        return "DICA: O banco possui ODS 11 (Firebird 2.5), mas esta usando fbclient_FB5.dll. Para melhor "
               "estabilidade, use fbclient.dll.";
    if (major >= 13 && !fb5)
        return "DICA: O banco possui ODS 13+ (Firebird 5.0). Recomenda-se utilizar fbclient_FB5.dll.";
    return {};
}

TDiagnosticoConexao::Resultado TDiagnosticoConexao::TestarConexao(const TAlvoConexao& alvo) {
    stamp_ = formatDateTime("[hh:nn:ss] ", now());
    const QString T = stamp_;
    line("");
    line(T + "=== TESTE DE CONEXAO ===");
    line("Servidor: " + alvo.Server + ":" + alvo.Port);
    line("Banco: " + alvo.Database);
    line("Usuario: " + alvo.Usuario);

    if (ArquivoLocalAusente(alvo.Server, alvo.Database)) {
        line(T + "[ERRO] Arquivo de banco de dados nao encontrado no caminho local: " + alvo.Database);
        line("Verifique se o caminho ou letra da unidade estao corretos antes de testar.");
        return Resultado::ArquivoLocalAusente;
    }

    const QString biblioteca = libraryName(alvo.ClientDLL);
    bibliotecaUsada = biblioteca;
    line("Client DLL em uso: " + biblioteca);

    QString versao = "Desconhecido";
    QString erro;
    Connection conexao;
    configureConnection(conexao, alvo, biblioteca);
    try {
        conexao.open();
        versao = conexao.serverVersion();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
        line(T + "Resultado conexao (" + biblioteca + "): " + erro);
    }

    if (!conexao.isConnected()) {
        line("");
        line(T + "=== DETECTADO ERRO DE CONEXAO ===");
        if (const QString dica = DicaErro(erro, alvo.Port, biblioteca); !dica.isEmpty())
            line(dica);
        return Resultado::Falhou;
    }

    line(T + "Conexao estabelecida com sucesso!");
    line("Versao do Servidor Firebird: " + versao);
    try {
        const ResultSet ods = conexao.execute("SELECT mon$ods_major, mon$ods_minor FROM mon$database");
        if (!ods.rows.empty()) {
            const int major = ods.rows[0][0].toInt();
            const int minor = ods.rows[0][1].toInt();
            line(QString::asprintf("ODS do Banco: %d.%d", major, minor));
            if (const QString dica = DicaODS(major, biblioteca); !dica.isEmpty())
                line(dica);
        }
    } catch (const std::exception& e) {
        line("Erro ao ler ODS do banco: " + QString::fromUtf8(e.what()));
    }
    conexao.close();
    return Resultado::Conectado;
}

TDiagnosticoConexao::ResultadoDeteccao TDiagnosticoConexao::DetectarODS(TAlvoConexao alvo, ODS& ods) {
    alvo.Server = alvo.Server.trimmed();
    alvo.Database = alvo.Database.trimmed();
    alvo.Port = alvo.Port.trimmed();
    if (alvo.Database.isEmpty())
        return ResultadoDeteccao::BancoNaoInformado;

    stamp_ = formatDateTime("[hh:nn:ss] ", now());
    const QString T = stamp_;
    line("");
    line(T + "=== DETECCAO DE DLL POR ODS (SOB DEMANDA) ===");
    line("Servidor: " + alvo.Server + ":" + alvo.Port + " | Banco: " + alvo.Database);
    if (ArquivoLocalAusente(alvo.Server, alvo.Database)) {
        line(T + "ERRO: Arquivo do banco de dados nao encontrado localmente: " + alvo.Database);
        return ResultadoDeteccao::ArquivoLocalAusente;
    }

    QString biblioteca = libraryName(alvo.ClientDLL);
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        bibliotecaUsada = biblioteca;
        Connection conexao;
        configureConnection(conexao, alvo, biblioteca);
        try {
            conexao.open();
        } catch (const std::exception& e) {
            line("Tentativa com " + biblioteca + " falhou: " + QString::fromUtf8(e.what()));
            biblioteca = biblioteca.compare(kDefaultClientLibrary, Qt::CaseInsensitive) == 0
                             ? QString(kFirebird5ClientLibrary)
                             : QString(kDefaultClientLibrary);
            continue;
        }
        // An error here goes to the caller; the connection closes on the way out.
        const ResultSet resultado = conexao.execute("SELECT mon$ods_major, mon$ods_minor FROM mon$database");
        conexao.close();
        if (resultado.rows.empty())
            return ResultadoDeteccao::Falhou;
        ods.major = resultado.rows[0][0].toInt();
        ods.minor = resultado.rows[0][1].toInt();
        line(QString::asprintf("ODS Identificada na base: %d.%d", ods.major, ods.minor));
        if (ods.major > 12) {
            ods.recomendada = kFirebird5ClientLibrary;
            line(">> Banco com ODS 13.x (Firebird 5.0). DLL recomendada: " + ods.recomendada);
        } else {
            ods.recomendada = kDefaultClientLibrary;
            line(">> Banco com ODS 11.x (Firebird 2.5). DLL recomendada: " + ods.recomendada);
        }
        return ResultadoDeteccao::Detectado;
    }
    line(T + "Falha: Nao foi possivel conectar ao banco com nenhuma das DLLs para ler a ODS.");
    return ResultadoDeteccao::Falhou;
}

}  // namespace novaprox
