/*
 * Maps an order's history entries to their table and offers a single call that writes one on
 * behalf of the system. The field table ties members to columns, and the DAO adds the table, key
 * and generator names that loading and saving need.
 */
#include "business/vendas/UClasseDAV_PRE_VENDA_HISTORICO.h"

#include "business/vendas/UClassePedidoVendaHistorico.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClasseDAV_PRE_VENDA_HISTORICO::Info() {
    using C = TClasseDAV_PRE_VENDA_HISTORICO;
    constexpr auto fk = tcrChaveEstrangeira;
    static const ClassInfo info =
        describe<C>("TClasseDAV_PRE_VENDA_HISTORICO", &TClassePadrao::Info())
            .field("DT_HR_LANCANETO", &C::DT_HR_LANCANETO, TAtributo("DT_HR_LANCANETO"))
            .field("ID", &C::ID, TAtributo("ID"))
            .field("ID_DAV_PRE_VENDA", &C::ID_DAV_PRE_VENDA, TAtributo("ID_DAV_PRE_VENDA", fk))
            .field("ID_FUNCIONARIO", &C::ID_FUNCIONARIO, TAtributo("ID_FUNCIONARIO", fk))
            .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
            .field("LANCAMENTO_MANUAL", &C::LANCAMENTO_MANUAL, TAtributo("LANCAMENTO_MANUAL"))
            .field("FLAG_FLEX", &C::FLAG_FLEX, TAtributo("FLAG_FLEX"));
    return info;
}

// Delegates to the default constructor first, so the base already holds the field table when
// Buscar fills this object from the row.
TClasseDAV_PRE_VENDA_HISTORICO::TClasseDAV_PRE_VENDA_HISTORICO(int id) : TClasseDAV_PRE_VENDA_HISTORICO() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseDAV_PRE_VENDA_HISTORICO::GetInstanceDAO() {
    return std::make_shared<TDAOClasseDAV_PRE_VENDA_HISTORICO>();
}

// Builds a fresh entry for each call, so earlier history rows are not touched. The time is taken
// here and not from the caller.
void TClasseDAV_PRE_VENDA_HISTORICO::GravaHistorico(int idPrevenda, const QString& descricao) {
    TClasseDAV_PRE_VENDA_HISTORICO historico;
    historico.DESCRICAO = descricao;
    // Zero marks the entry as written by the system and not typed in by a user.
    historico.LANCAMENTO_MANUAL = 0;
    historico.ID_DAV_PRE_VENDA = idPrevenda;
    historico.DT_HR_LANCANETO = now();
    historico.ID_FUNCIONARIO = CodigoPessoaUsuarioLogado();
    historico.Salvar();
}

}  // namespace novaprox
