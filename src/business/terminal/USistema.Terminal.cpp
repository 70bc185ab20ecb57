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

/// The reminders' query for the logged-in user; raises where there is no user or no way to the database, since a
/// reminder decided without either would be a guess.
std::unique_ptr<Query> consultaNotificacao(const TSistema& sistema, const QString& sql, TUsuarionotificacao tipo) {
    const std::shared_ptr<TEmpresa>& empresa = sistema.Empresa();
    if (!empresa || !empresa->UsuarioLogado)
        throw Exception("Nenhum usuário conectado para as notificações.");
    std::unique_ptr<Query> consulta = sistema.DBUtil ? sistema.DBUtil->GetQuery() : nullptr;
    if (!consulta)
        throw Exception("Sem conexão com o banco de dados para as notificações.");
    consulta->setSql(sql);
    consulta->setParam("TIPO", static_cast<int>(tipo));
    consulta->setParam("ID_USUARIO", empresa->UsuarioLogado->ID);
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
    std::unique_ptr<Query> consulta = consultaNotificacao(
        *this,
        "SELECT DATA_ULTIMA_NOTIFICACAO FROM TUSUARIO_NOTIFICACAO WHERE TIPO = :TIPO AND ID_USUARIO = :ID_USUARIO",
        tipo);
    consulta->open();
    const DateTime ultima = consulta->isEmpty() ? DateTime() : consulta->field(0).asDateTime();
    return ultima.date() != today().date();
}

void TSistema::GravaDataNotificacao(TUsuarionotificacao tipo) {
    consultaNotificacao(*this,
                        "UPDATE OR INSERT INTO TUSUARIO_NOTIFICACAO (TIPO, ID_USUARIO, DATA_ULTIMA_NOTIFICACAO) "
                        "VALUES (:TIPO, :ID_USUARIO, Current_date) MATCHING (TIPO, ID_USUARIO);",
                        tipo)
        ->execute();
}

}  // namespace novaprox
