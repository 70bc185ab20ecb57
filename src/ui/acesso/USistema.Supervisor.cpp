/*
 * Lets a logged-in supervisor through at once; otherwise it asks for a login and password until
 * they match an active supervisor in the users table, the user gives up or the failures reach the
 * limit. The dialog only collects the texts; encoding and checking happen here.
 */
#include "core/USistema.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/acesso/UFuncoes.Criptografia.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"
#include "platform/widgets/StandardDialogs.h"
#include "ui/acesso/UFrmAcessoSupervisor.h"

namespace novaprox {

bool TSistema::ValidaAcessoSupervisor() {
    if (Empresa() && Empresa()->UsuarioLogado && Empresa()->UsuarioLogado->nivel == nuSupervisor)
        return true;
    constexpr int kSupervisorAttempts = 3;
    int falhas = 0;
    for (;;) {
        QString login;
        QString senha;
        if (!TFrmAcessoSupervisor::ShowFrm(login, senha))
            return false;
        const QString codificada = CodificaSenha(senha);
        // A password that encodes to nothing would match a supervisor whose stored password is empty.
        if (!codificada.isEmpty()) {
            std::unique_ptr<Query> query;
            if (!DBUtil || !DBUtil->SetQuery(query, true))
                continue;
            // Status, level, login and encoded password are all conditions of the query, so a
            // returned row is proof enough and no field is read.
            query->setSql(
                "SELECT USU.ID FROM TUSUARIOS USU LEFT JOIN TENTIDADE ENT ON (ENT.ID = USU.ID_ENTIDADE) WHERE "
                "(USU.STATUS = 1) AND (USU.NIVEL = 1) AND (USU.LOGIN = :PE_LOGIN) AND (USU.SENHA = :PE_SENHA)");
            query->setParam("PE_LOGIN", login);
            query->setParam("PE_SENHA", codificada);
            query->open();
            if (!query->isEmpty())
                return true;
        }
        // Counted before the comparison: failures one and two lead to the question below, the
        // third ends the loop without it.
        if (++falhas >= kSupervisorAttempts) {
            showMessageBox("Número máximo de tentativas atingido.", MessageBoxKind::Warning);
            return false;
        }
        if (!showMessageBox("Autenticação inválida. Deseja tentar novamente?", MessageBoxKind::Confirmation))
            return false;
    }
}

}  // namespace novaprox
