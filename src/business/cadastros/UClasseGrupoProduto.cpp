/*
 * Maps a product group to its table columns and loads groups by id, code or description, or lists
 * them as JSON. Info() holds the one description of the fields, which the default constructor
 * hands to the base class and Listar hands to the list query. The lookups start from a default
 * object and have the data-access object fill it in place, so a lookup that is not run leaves the
 * defaults standing.
 */
#include "business/cadastros/UClasseGrupoProduto.h"

#include "framework/UClassePadraoExportar.h"
#include "framework/UListaPadrao.h"

namespace novaprox {

const ClassInfo& TClasseGrupoProduto::Info() {
    using C = TClasseGrupoProduto;
    // Built on the first call and shared by every object after it. A TAtributo ties a field to its
    // column; Referencia is described without one.
    static const ClassInfo info = describe<C>("TClasseGrupoProduto", &TClassePadrao::Info())
                                      .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
                                      .field("Codigo", &C::Codigo, TAtributo("CODIGO"))
                                      .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"))
                                      .field("IdST", &C::IdST, TAtributo("ID_ST", tcrChaveEstrangeira))
                                      .field("IdNCM", &C::IdNCM, TAtributo("ID_NCM", tcrChaveEstrangeira))
                                      .field("CST", &C::CST, TAtributo("CST"))
                                      .field("CstOrigem", &C::CstOrigem, TAtributo("CST_ORIGEM"))
                                      .field("CstEntrada", &C::CstEntrada, TAtributo("CST_ENTRADA"))
                                      .field("CstPIS", &C::CstPIS, TAtributo("CST_PIS"))
                                      .field("CstCOFINS", &C::CstCOFINS, TAtributo("CST_COFINS"))
                                      .field("CstIPI", &C::CstIPI, TAtributo("CST_IPI"))
                                      .field("AliqPIS", &C::AliqPIS, TAtributo("ALIQ_PIS"))
                                      .field("AliqCOFINS", &C::AliqCOFINS, TAtributo("ALIQ_COFINS"))
                                      .field("PercReducaoICMS", &C::PercReducaoICMS, TAtributo("PERC_REDUCAO_ICMS"))
                                      .field("IdGrupoRaiz", &C::IdGrupoRaiz, TAtributo("ID_GRUPO_RAIZ"))
                                      .field("IdMarkup", &C::IdMarkup, TAtributo("ID_MARKUP"))
                                      .field("TipoItem", &C::TipoItem, TAtributo("TIPO_ITEM"))
                                      .field("ControleEspecial", &C::ControleEspecial, TAtributo("CONTROLE_ESPECIAL"))
                                      .field("IdLinha", &C::IdLinha, TAtributo("ID_LINHA"))
                                      .field("TipoProducao", &C::TipoProducao, TAtributo("TIPO_PRODUCAO"))
                                      .field("Cor", &C::Cor, TAtributo("COR"))
                                      .field("VisivelPdv", &C::VisivelPdv, TAtributo("VISIVEL_PDV"))
                                      .field("CODIGO_ECOMMERCE", &C::CODIGO_ECOMMERCE, TAtributo("CODIGO_ECOMMERCE"))
                                      .field("ID_UOOU", &C::ID_UOOU, TAtributo("ID_UOOU"))
                                      .field("Referencia", &C::Referencia);
    return info;
}

TClasseGrupoProduto::TClasseGrupoProduto(int id) : TClasseGrupoProduto() {
    // The delegated constructor has already set the defaults when the lookup fills the object. The
    // id is passed on unchecked, 0 included.
    GetDAO().Buscar(id, *this);
}

std::unique_ptr<TClasseGrupoProduto> TClasseGrupoProduto::CreateFromCodigo(const QString& codigo) {
    auto grupo = std::make_unique<TClasseGrupoProduto>();
    // Trimming serves only the test: the search gets the text as it came, so " 12 " is sought with
    // its blanks. The result is never null; for a blank code it is a group whose Id is still 0.
    if (!codigo.trimmed().isEmpty())
        grupo->GetDAO().Buscar(codigo, *grupo, "CODIGO");
    return grupo;
}

std::unique_ptr<TClasseGrupoProduto> TClasseGrupoProduto::CreateDescricao(const QString& descricao) {
    auto grupo = std::make_unique<TClasseGrupoProduto>();
    if (!descricao.trimmed().isEmpty())
        grupo->GetDAO().Buscar(descricao, *grupo, "DESCRICAO");
    return grupo;
}

QString TClasseGrupoProduto::Listar() {
    TListaPadrao<TClasseGrupoProduto> lista;
    // No condition and no parameters are given, so no group is left out.
    TClassePadrao::BuscarLista(Info(), QString(), lista, {});
    return lista.Exportar().ToJson(2);
}

std::shared_ptr<TClassePadraoDAO> TClasseGrupoProduto::GetInstanceDAO() {
    // Each call makes a new object, built without any reference to this group.
    return std::make_shared<TClasseGrupoProdutoDAO>();
}

}  // namespace novaprox
