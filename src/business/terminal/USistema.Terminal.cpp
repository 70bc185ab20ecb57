#include "core/USistema.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/terminal/UClasseSitPendenciaDFe.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {

namespace {

/// The id of the logged-in user; 0 when nobody is, or when the login matched no user.
int loggedInUserId(const TSistema& sistema) {
    const std::shared_ptr<TEmpresa>& empresa = sistema.Empresa();
    return empresa && empresa->UsuarioLogado && empresa->UsuarioLogado->ID > 0 ? empresa->UsuarioLogado->ID : 0;
}

/// The reminders' query for that user; raises where there is no way to the database, since a reminder decided
/// without it would be a guess.
std::unique_ptr<Query> notificationQuery(const TSistema& sistema, const QString& sql, TUsuarionotificacao tipo,
                                         int idUsuario) {
    std::unique_ptr<Query> consulta = sistema.DBUtil ? sistema.DBUtil->GetQuery() : nullptr;
    if (!consulta)
        throw Exception("Sem conexão com o banco de dados para as notificações.");
    consulta->setSql(sql);
    consulta->setParam("TIPO", static_cast<int>(tipo));
    consulta->setParam("ID_USUARIO", idUsuario);
    return consulta;
}

}  // namespace

void TSistema::AtualizaSituacaoTerminal() {
    if (!ParamTerm)
        throw Exception("Parametros de Terminal nao configurado!");
    TClasseParamTerminal& terminal = *ParamTerm;
    SitPendenciaDFe.reset();
    SitPendenciaDFe =
        TClasseSitPendenciaDFe::CreateByTerm(terminal.ID_TERMINAL, terminal.ID_EMPRESA, terminal.CodModeloDocFiscal());
    const DateTime agora = now();
    terminal.QTD_PENDENCIAS_FISCAL = SitPendenciaDFe->NrDFesPendentes;
    const DateTime transmissao = SitPendenciaDFe->UltimoHorarioTransmissao;
    terminal.DIAS_PENDENCIAS_FISCAL =
        transmissao.milliseconds() > 0 && transmissao < agora ? static_cast<int>(daysBetween(transmissao, agora)) : 0;

    const DateTime validade = Empresa() ? Empresa()->validadeCertificado : DateTime();
    if (validade.milliseconds() > 0 && validade > agora)
        terminal.SITUACAO_CERTIFICADO = scOk;
    else if (validade.milliseconds() > 0 && validade < agora)
        terminal.SITUACAO_CERTIFICADO = scExpirado;
    else
        terminal.SITUACAO_CERTIFICADO = scNaoInstalado;
    terminal.DT_ULT_CHECAGEM = agora;
    terminal.Salvar();
}

bool TSistema::temNotificacao(TUsuarionotificacao tipo) const {
    // Reminders are a user's; without one there is nobody to remind.
    const int usuario = loggedInUserId(*this);
    if (usuario == 0)
        return false;
    std::unique_ptr<Query> consulta = notificationQuery(
        *this,
        "SELECT DATA_ULTIMA_NOTIFICACAO FROM TUSUARIO_NOTIFICACAO WHERE TIPO = :TIPO AND ID_USUARIO = :ID_USUARIO",
        tipo, usuario);
    consulta->open();
    const DateTime ultima = consulta->isEmpty() ? DateTime() : consulta->field(0).asDateTime();
    return ultima.date() != today().date();
}

void TSistema::GravaDataNotificacao(TUsuarionotificacao tipo) {
    const int usuario = loggedInUserId(*this);
    if (usuario == 0)
        return;
    notificationQuery(*this,
                      "UPDATE OR INSERT INTO TUSUARIO_NOTIFICACAO (TIPO, ID_USUARIO, DATA_ULTIMA_NOTIFICACAO) "
                      "VALUES (:tipo, :id_usuario, Current_date) MATCHING (TIPO, ID_USUARIO);",
                      tipo, usuario)
        ->execute();
}

}  // namespace novaprox
