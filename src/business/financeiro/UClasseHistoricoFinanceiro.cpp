/*
 * Maps a financial history to its table columns and loads single records into it. Info holds the
 * one description of the fields, which the DAO from GetInstanceDAO is also built with. The
 * constructors and factories start from a default object and let Buscar fill it, so a lookup that
 * is skipped leaves Id at 0.
 */
#include "business/financeiro/UClasseHistoricoFinanceiro.h"

namespace novaprox {

const ClassInfo& TClasseHistoricoFinanceiro::Info() {
    using C = TClasseHistoricoFinanceiro;
    // Built on the first call and shared by every later one, so the returned reference stays valid
    // until the program ends.
    static const ClassInfo info =
        describe<C>("TClasseHistoricoFinanceiro", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
            .field("IdEmpresa", &C::IdEmpresa, TAtributo("ID_EMPRESA", tcrChaveEstrangeira))
            .field("Codigo", &C::Codigo, TAtributo("CODIGO"))
            .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"))
            .field("Tipo", &C::Tipo, TAtributo("TIPO"))
            // Required, yet a Boolean is always filled in: the emptiness rule would refuse every history that
            // generates no financial entries, since it takes false for empty.
            .field("GeraFinanceiro", &C::GeraFinanceiro, TAtributo("GERA_FINANCEIRO"))
            .field("GeraComissao", &C::GeraComissao, TAtributo("GERA_COMISSAO"))
            .field("IdHistoricoRaiz", &C::IdHistoricoRaiz, TAtributo("ID_HISTORICO_RAIZ", tcrChaveEstrangeira))
            .field("ApurarDRE", &C::ApurarDRE, TAtributo("APURAR_DRE"))
            .field("MultiEmpresa", &C::MultiEmpresa, TAtributo("MULTIEMPRESA"));
    return info;
}

// Delegating first gives the object its class information and defaults before Buscar writes into
// it.
TClasseHistoricoFinanceiro::TClasseHistoricoFinanceiro(int id) : TClasseHistoricoFinanceiro() {
    GetDAO().Buscar(id, *this);
}

TClasseHistoricoFinanceiro::TClasseHistoricoFinanceiro(const QString& descricao) : TClasseHistoricoFinanceiro() {
    // A blank text would select every row.
    if (!descricao.trimmed().isEmpty())
        GetDAO().Buscar(descricao, *this, "DESCRICAO");
}

std::unique_ptr<TClasseHistoricoFinanceiro> TClasseHistoricoFinanceiro::CreateFromDescricao(const QString& descricao) {
    return std::make_unique<TClasseHistoricoFinanceiro>(descricao);
}

std::unique_ptr<TClasseHistoricoFinanceiro> TClasseHistoricoFinanceiro::CreateFromCodigo(const QString& codigo) {
    auto historico = std::make_unique<TClasseHistoricoFinanceiro>();
    // The trimmed copy serves only this test: a code of " 12 " is searched with its spaces.
    if (!codigo.trimmed().isEmpty())
        historico->GetDAO().Buscar(codigo, *historico, "CODIGO");
    return historico;
}

std::shared_ptr<TClassePadraoDAO> TClasseHistoricoFinanceiro::GetInstanceDAO() {
    return std::make_shared<TClasseHistoricoFinanceiroDAO>();
}

}  // namespace novaprox
