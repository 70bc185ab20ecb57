#include "updater/run/ChildPrograms.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include "core/Folders.h"
#include "core/Installation.h"
#include "core/SystemRoutines.h"
#include "platform/os/Files.h"
#include "platform/os/Processes.h"
#include "platform/text/Strings.h"
#include "updater/run/RunDatabase.h"
#include "updater/run/RunView.h"

namespace novaprox {

QString AplicativoNaoFinalizado;

bool FinalizaAplicativos(RunView& view) {
    AplicativoNaoFinalizado.clear();
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& name : GetListaExecutaveis()) {
        for (const RunningProcess& process : runningProcesses()) {
            if (process.id == self ||
                (!sameText(fileNameOf(process.executable), name) && !sameText(process.executable, name)))
                continue;
            view.AdicionaLog("Finalizando aplicativo: " + name, logAlerta);
            if (killProcess(process.id))
                continue;
            // One of another user's, or one that has just ended, is not ours to act on.
            if (errno == EPERM || errno == ESRCH)
                continue;
            AplicativoNaoFinalizado = name;
            return true;
        }
    }
    return false;
}

void ExecutaAtualizadoresBD(RunView& view, RunDatabase& database) {
    database.FechaConexao();
    const QString updater = programFile("UpdateBD.exe");
    if (!fileExists(updater))
        return;
    ExecutaEAguarda(updater, {"silence", "ret"});

    const QString tables = programFile("AtualizadorTabelas/AtualizadorTabelas.exe");
    if (!fileExists(tables))
        return;
    view.AdicionaLog("Verificando tabelas fiscais (IBPT/cClassTrib)...", logInfo);
    view.SafeSetStatusBD("Tabelas fiscais: verificando...");
    if (ExecutaEAguarda(tables, {"--if-needed", "--ini", GetPastaApp() + "SERVIDOR.ini"}))
        view.AdicionaLog("Verificacao/atualizacao das tabelas fiscais concluida.", logInfo);
    else
        view.AdicionaLog("Falha ao executar o AtualizadorTabelas.", logErro);
}

bool RegistraDLL(RunView& view, const QString& arquivo) {
    if (!fileExists(arquivo))
        return false;
    // A Windows library registers itself with the Windows component registry, which this system does not have.
    if (QFile file(arquivo); file.open(QFile::ReadOnly) && file.read(2) == "MZ")
        return true;

    void* library = ::dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        view.AdicionaLog("Erro ao carregar DLL para registro: " + fileNameOf(arquivo), logErro);
        return false;
    }
    bool registered = true;
    if (void* entry = ::dlsym(library, "DllRegisterServer")) {
        using Register = long (*)();
        registered = reinterpret_cast<Register>(entry)() == 0;
        view.AdicionaLog(
            (registered ? "DLL registrada com sucesso: " : "Falha ao registrar DLL: ") + fileNameOf(arquivo),
            registered ? logInfo : logErro);
    }
    ::dlclose(library);
    return registered;
}

bool ExecInstallSGDB() {
    return ExecutaEAguarda(GetPastaUtil() + "FirebirdInstall.exe", {});
}

}  // namespace novaprox
