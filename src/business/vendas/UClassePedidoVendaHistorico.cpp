/*
 * Writes and loads the history entries of an order: GravaHistoricoPedido fills a fresh entry and
 * saves it under the logged-in person's code, and the save hook adds the time and login of that
 * save.
 */
#include "business/vendas/UClassePedidoVendaHistorico.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "core/USistema.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClassePedidoVendaHistorico::Info() {
    using C = TClassePedidoVendaHistorico;
    // Built once, at the first call, and shared by every entry after that.
    static const ClassInfo info =
        describe<C>("TClassePedidoVendaHistorico", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
            .field("ID_DAV_PRE_VENDA", &C::ID_DAV_PRE_VENDA, TAtributo("ID_DAV_PRE_VENDA"))
            .field("ID_FUNCIONARIO", &C::ID_FUNCIONARIO, TAtributo("ID_FUNCIONARIO", tcrChaveEstrangeira))
            .field("DT_HR_LANCANETO", &C::DT_HR_LANCANETO, TAtributo("DT_HR_LANCANETO"))
            .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
            .field("LANCAMENTO_MANUAL", &C::LANCAMENTO_MANUAL, TAtributo("LANCAMENTO_MANUAL"))
            .field("FLAG_FLEX", &C::FLAG_FLEX, TAtributo("FLAG_FLEX"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"));
    return info;
}

TClassePedidoVendaHistorico::TClassePedidoVendaHistorico(int id) : TClassePedidoVendaHistorico() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClassePedidoVendaHistorico::GetInstanceDAO() {
    return std::make_shared<TDAOClassePedidoVendaHistorico>();
}

// DT_HR_ATUALIZACAO moves at each save, while DT_HR_LANCANETO stays as the caller set it, so an
// entry saved again keeps its time of writing.
void TClassePedidoVendaHistorico::BeforeSalvar() {
    TClassePadrao::BeforeSalvar();
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInLogin();
}

void GravaHistoricoPedido(int idPedido, const QString& texto) {
    TClassePedidoVendaHistorico historico;
    historico.DT_HR_LANCANETO = now();
    historico.DESCRICAO = texto;
    historico.ID_DAV_PRE_VENDA = idPedido;
    historico.ID_FUNCIONARIO = CodigoPessoaUsuarioLogado();
    historico.LANCAMENTO_MANUAL = 0;
    historico.FLAG_FLEX = 0;
    historico.Salvar();
}

int CodigoPessoaUsuarioLogado() {
    // The branches differ in type, so the conditional yields a temporary shared_ptr. The reference
    // extends its life to the end of the function, which keeps the company owned between the
    // checks and the read.
    const std::shared_ptr<TEmpresa>& empresa = Sistema ? Sistema->Empresa() : nullptr;
    return empresa && empresa->UsuarioLogado ? empresa->UsuarioLogado->funcionario()->Codigo : 0;
}

}  // namespace novaprox
