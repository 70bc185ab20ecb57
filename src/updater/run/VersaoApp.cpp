#include "updater/run/VersaoApp.h"

#include "core/Folders.h"
#include "core/Installation.h"
#include "core/SystemRoutines.h"
#include "core/TextRoutines.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "updater/run/DmDbKAVRIN.h"
#include "updater/run/DmDbSistema.h"
#include "updater/run/LogNovaprox.h"

namespace novaprox {
namespace {

void recordVersions(TDmDbSistema& db, ILogAtualizacao& log) {
    log.AdicionaLog("Registrando versão dos aplicativos.", logInfo);
    for (const QString& nome : GetListaExecutaveis()) {
        const QString arquivo = programFile(nome);
        if (!fileExists(arquivo))
            continue;
        const QString versao = GetVersaoArquivo(arquivo);
        if (nome.isEmpty() || versao.isEmpty())
            continue;
        log.AdicionaLog("Registrando App.: " + nome, logInfo);
        db.DSTSetVersaoApp(versao, now(), nome);
    }
}

}  // namespace

QString FormataOutrasEmpresas(const std::vector<TEmpresaGrupo>& empresas) {
    QString texto;
    for (std::size_t numero = 2; numero <= 5 && numero <= empresas.size(); ++numero) {
        if (!texto.isEmpty())
            texto += ", ";
        texto += FormataCNPJCPF(empresas[numero - 1].CNPJ);
    }
    if (empresas.size() > 5)
        texto += QString(" ... (+%1 bases)").arg(empresas.size() - 5);
    return texto;
}

QString FormataAvisos(const QString& falhas) {
    if (falhas.isEmpty())
        return {};
    QString nomes = falhas.left(falhas.size() - 2);
    for (const char* extensao : {".exe.zip", ".dll.zip", ".zip", ".exe", ".dll"})
        nomes.remove(QLatin1String(extensao), Qt::CaseInsensitive);
    return "(Aviso: Falha ao atualizar: " + nomes + ")";
}

void RegistraVersoesERelata(const TRegistroVersao& registro, const QString& falhas) {
    TDmDbSistema& db = registro.dbSistema;
    ILogAtualizacao& log = registro.log;
    if (!db.ValidaConexaoDB(registro.app, false)) {
        if (registro.SafeSetStatusBD)
            registro.SafeSetStatusBD("BD: Erro / Desconectado");
        log.AdicionaLog("ERRO: Falha ao validar conexão com o Banco de Dados ao registrar versões dos aplicativos!",
                        logErro);
        if (!db.FErroConexao.isEmpty())
            log.AdicionaLog("Motivo do erro: " + db.FErroConexao, logErro);
        log.AdicionaLog("Obtendo IP para notificação Discord de falha...", logInfo);
        const QString ip = GetIPPublico();
        SendSlack(
            "ERR",
            db.FErroConexao.isEmpty() ? QString("Servidor FB Offline ou servidor.ini incorreto") : db.FErroConexao, ip,
            {}, {}, registro.origem, log);
        return;
    }

    const std::vector<TEmpresaGrupo> empresas = db.DSTGetEmpresa();
    recordVersions(db, log);

    log.AdicionaLog("Obtendo IP...", logInfo);
    const QString ip = GetIPPublico();

    const TEmpresaGrupo principal = empresas.empty() ? TEmpresaGrupo{} : empresas.front();
    log.AdicionaLog("Enviando informações de sistema para o servidor de atualização.", logInfo);
    registro.dbCentral.GravaHistorico(principal.CNPJ, principal.NOME_RAZAO, "Atualizacao de Sistema.", ip);

    SendSlack(principal.CNPJ, principal.NOME_RAZAO, ip, FormataOutrasEmpresas(empresas), FormataAvisos(falhas),
              registro.origem, log);
}

}  // namespace novaprox
