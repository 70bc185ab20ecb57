/*
 * Describes the product and its parts for JSON conversion, manages the product's lists of variants
 * and lots, and answers small questions about price, measure and control. Each `Info` builds a
 * table of names and member pointers; the `ToJsonString` methods hand it to the shared writer.
 * `TProdutos` is the root: its table reaches the other classes through object and list entries, so
 * those without JSON methods of their own are described as parts of it. The add and find methods
 * work on vectors that own their items and lend out raw pointers. Only `ControlaSicovem` goes to
 * the database; the other answers come from fields already filled in.
 */
#include "business/cadastros/UClasseProduto.h"

#include <algorithm>

#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/DateFormat.h"
#include "platform/text/Json.h"
#include "platform/text/NumberFormat.h"

namespace novaprox {

// `Referencia` is the text that `TProdutos::GetReferencia` searches by, while `IdRef` is a
// separate number that no lookup here uses.
const ClassInfo& TReferencia::Info() {
    using C = TReferencia;
    // The table is a function-local static, so it is built on first use and not at program start.
    // This avoids depending on the initialization order of other source files, and later calls
    // return the same object. The other `Info` methods follow the same pattern.
    static const ClassInfo info = describe<C>("TReferencia", nullptr)
                                      .field("Referencia", &C::Referencia)
                                      .field("Grade", &C::Grade)
                                      .field("SubGrade", &C::SubGrade)
                                      .field("IdRef", &C::IdRef)
                                      .field("Preco", &C::Preco)
                                      .field("Qtdade", &C::Qtdade);
    return info;
}

const ClassInfo& TLoteProduto::Info() {
    using C = TLoteProduto;
    // `status` is described as the raw number. The wording from `GetStrSituacao` has no entry, so
    // a consumer of the table sees for example 1 and not "Ativo". The three quantities are
    // separate stored values; none is derived from another here.
    static const ClassInfo info = describe<C>("TLoteProduto", nullptr)
                                      .field("id", &C::id)
                                      .field("emissao", &C::emissao)
                                      .field("NrLote", &C::NrLote)
                                      .field("DataValidade", &C::DataValidade)
                                      .field("DataFabricacao", &C::DataFabricacao)
                                      .field("QtdLote", &C::QtdLote)
                                      .field("QtdDisp", &C::QtdDisp)
                                      .field("QtdEstoque", &C::QtdEstoque)
                                      .field("PMC", &C::PMC)
                                      .field("Responsavel", &C::Responsavel)
                                      .field("CUE", &C::CUE)
                                      .field("status", &C::status);
    return info;
}

const ClassInfo& TProdutoFornecedor::Info() {
    using C = TProdutoFornecedor;
    // `TipoFornecedor` is an enum member whose default is `ttfPrincipal`, so a supplier that was
    // never classified looks the same as a principal one. `IdProduto` is a plain number and gives
    // no pointer back to the owning product.
    static const ClassInfo info = describe<C>("TProdutoFornecedor", nullptr)
                                      .field("IdProduto", &C::IdProduto)
                                      .field("idFornecedor", &C::idFornecedor)
                                      .field("NomeFornecedor", &C::NomeFornecedor)
                                      .field("CodBarrasFornecedor", &C::CodBarrasFornecedor)
                                      .field("VlrUltimaCompra", &C::VlrUltimaCompra)
                                      .field("TipoFornecedor", &C::TipoFornecedor)
                                      .field("PrazoMedioEntrega", &C::PrazoMedioEntrega)
                                      .field("NivelQualidade", &C::NivelQualidade)
                                      .field("DataUltimaCompra", &C::DataUltimaCompra);
    return info;
}

const ClassInfo& TProdutosUnidade::Info() {
    using C = TProdutosUnidade;
    // One class serves both `UnidadePadrao` and `UnidadeTrib` of the product, each with its own
    // object. `Fator` starts at 0, not 1, so code that divides by it must first make sure that the
    // unit was filled in.
    static const ClassInfo info = describe<C>("TProdutosUnidade", nullptr)
                                      .field("Unidade", &C::Unidade)
                                      .field("TipoFator", &C::TipoFator)
                                      .field("Fator", &C::Fator)
                                      .field("ControlaCUE", &C::ControlaCUE);
    return info;
}

const ClassInfo& TProdutoDimensao::Info() {
    using C = TProdutoDimensao;
    // The measures and their limits are independent values: nothing in this class compares
    // `largura` with `larguraMin` or `larguraMax`. A limit of 0 is also the default, so it cannot
    // be told apart from one that was never set.
    static const ClassInfo info = describe<C>("TProdutoDimensao", nullptr)
                                      .field("id", &C::id)
                                      .field("largura", &C::largura)
                                      .field("Altura", &C::Altura)
                                      .field("Profundidade", &C::Profundidade)
                                      .field("Comprimento", &C::Comprimento)
                                      .field("Expessura", &C::Expessura)
                                      .field("larguraMax", &C::larguraMax)
                                      .field("larguraMin", &C::larguraMin)
                                      .field("alturaMax", &C::alturaMax)
                                      .field("alturaMin", &C::alturaMin)
                                      .field("profundidadeMax", &C::profundidadeMax)
                                      .field("profundidadeMin", &C::profundidadeMin);
    return info;
}

const ClassInfo& TProdAdicional::Info() {
    using C = TProdAdicional;
    // `Densidade` and `Concentracao` are texts like the rest, so a value with a unit or a range
    // fits unparsed, and code that needs a number has to convert it itself.
    static const ClassInfo info = describe<C>("TProdAdicional", nullptr)
                                      .field("Observacao", &C::Observacao)
                                      .field("Cuidados", &C::Cuidados)
                                      .field("Caracteristicas", &C::Caracteristicas)
                                      .field("Densidade", &C::Densidade)
                                      .field("Concentracao", &C::Concentracao);
    return info;
}

const ClassInfo& TProdutos::Info() {
    using C = TProdutos;
    // Three kinds of entry stand beside the plain fields. `getter` takes a method, so `StrInfo`
    // and `UtilizaReferencia` are computed from other members and have no storage of their own.
    // `list` covers the two owning vectors. `object` covers pointers: `UnidadePadrao`,
    // `UnidadeTrib` and `ProdAdicional` exist from the constructor on, whereas
    // `FornecedorPrincipal` and `ProdDim` are null until assigned. `ProdDim` is a raw pointer that
    // the product does not delete, so its target must outlive each use of the product that follows
    // it, including a conversion to JSON.
    static const ClassInfo info = describe<C>("TProdutos", nullptr)
                                      .field("IdProduto", &C::IdProduto)
                                      .field("IDCadProduto", &C::IDCadProduto)
                                      .field("IdReferencia", &C::IdReferencia)
                                      .field("IdMarkup", &C::IdMarkup)
                                      .field("Sequencial", &C::Sequencial)
                                      .field("IdCarrinhoCompras", &C::IdCarrinhoCompras)
                                      .field("NrRequisicao", &C::NrRequisicao)
                                      .field("ID_Prod_Semelhante", &C::ID_Prod_Semelhante)
                                      .field("status", &C::status)
                                      .field("CODIGO_BARRAS", &C::CODIGO_BARRAS)
                                      .field("Codigo_GTIN", &C::Codigo_GTIN)
                                      .field("Codigo_Referencia", &C::Codigo_Referencia)
                                      .field("Codigo_Site", &C::Codigo_Site)
                                      .field("CUE", &C::CUE)
                                      .field("Ignorar_GTIN_NFE", &C::Ignorar_GTIN_NFE)
                                      .field("DESCRICAO", &C::DESCRICAO)
                                      .field("DescricaoSecundaria", &C::DescricaoSecundaria)
                                      .field("Cor", &C::Cor)
                                      .field("Tamanho", &C::Tamanho)
                                      .getter("StrInfo", &C::StrInfo)
                                      .field("Unidade", &C::Unidade)
                                      .field("UnidadeEmbalagem", &C::UnidadeEmbalagem)
                                      .field("RegistroMS", &C::RegistroMS)
                                      .object("UnidadePadrao", &C::UnidadePadrao)
                                      .object("UnidadeTrib", &C::UnidadeTrib)
                                      .field("Preco", &C::Preco)
                                      .field("PrecoOriginal", &C::PrecoOriginal)
                                      .field("PrecoPromocional", &C::PrecoPromocional)
                                      .field("PrecoMinimo", &C::PrecoMinimo)
                                      .field("custo", &C::custo)
                                      .field("CustoMedio", &C::CustoMedio)
                                      .field("CustoPeso", &C::CustoPeso)
                                      .field("PerComissao", &C::PerComissao)
                                      .field("DataAtualizacaoCusto", &C::DataAtualizacaoCusto)
                                      .field("AtuaEstoque", &C::AtuaEstoque)
                                      .field("ControlaLote", &C::ControlaLote)
                                      .field("QtdadeEstoque", &C::QtdadeEstoque)
                                      .field("QtdadeEstoqueReserva", &C::QtdadeEstoqueReserva)
                                      .field("QtdadePrevisaoFabricacao", &C::QtdadePrevisaoFabricacao)
                                      .field("EstoqueMinimo", &C::EstoqueMinimo)
                                      .field("EstoqueMaximo", &C::EstoqueMaximo)
                                      .field("Qtd_porCaixa", &C::Qtd_porCaixa)
                                      .field("PermiteFracionarCaixa", &C::PermiteFracionarCaixa)
                                      .field("ctrlEstoque", &C::ctrlEstoque)
                                      .field("geraInventario", &C::geraInventario)
                                      .field("ctrlTabPreco", &C::ctrlTabPreco)
                                      .field("TipoMovEstoque", &C::TipoMovEstoque)
                                      .field("DiasValidadePadrao", &C::DiasValidadePadrao)
                                      .field("UsoBalanca", &C::UsoBalanca)
                                      .field("BalPrecoEtiqueta", &C::BalPrecoEtiqueta)
                                      .field("AliquotaICMS", &C::AliquotaICMS)
                                      .field("AliqPis", &C::AliqPis)
                                      .field("AliqCofins", &C::AliqCofins)
                                      .field("AliqIPI", &C::AliqIPI)
                                      .field("Red_ICMS", &C::Red_ICMS)
                                      .field("aliqNacFederal", &C::aliqNacFederal)
                                      .field("aliqImpFederal", &C::aliqImpFederal)
                                      .field("aliqEstadual", &C::aliqEstadual)
                                      .field("aliqMunicipal", &C::aliqMunicipal)
                                      .field("VlrMedioBCICMSSTRet", &C::VlrMedioBCICMSSTRet)
                                      .field("VlrMedioICMSSTRet", &C::VlrMedioICMSSTRet)
                                      .field("PC_Retencao_IRRF", &C::PC_Retencao_IRRF)
                                      .field("PCREDPRESUMIDO_ICMS", &C::PCREDPRESUMIDO_ICMS)
                                      .field("CST", &C::CST)
                                      .field("CSTEntrada", &C::CSTEntrada)
                                      .field("CSTPis", &C::CSTPis)
                                      .field("CSTCofins", &C::CSTCofins)
                                      .field("CSTIPI", &C::CSTIPI)
                                      .field("CSTIPICompra", &C::CSTIPICompra)
                                      .field("ST", &C::ST)
                                      .field("IAT", &C::IAT)
                                      .field("Codigo_lc", &C::Codigo_lc)
                                      .field("codNCM", &C::codNCM)
                                      .field("codCEST", &C::codCEST)
                                      .field("CodTabEnqIPI", &C::CodTabEnqIPI)
                                      .field("CodigoBeneficio_icms", &C::CodigoBeneficio_icms)
                                      .field("CodigoBeneficio_ipi", &C::CodigoBeneficio_ipi)
                                      .field("CCREDPRESUMIDO_ICMS", &C::CCREDPRESUMIDO_ICMS)
                                      .field("Cod_TipoItem", &C::Cod_TipoItem)
                                      .field("Tipo_Producao", &C::Tipo_Producao)
                                      .field("CSTOrigem", &C::CSTOrigem)
                                      .field("ID_NCM", &C::ID_NCM)
                                      .field("ID_ST", &C::ID_ST)
                                      .field("Tipo_STServico", &C::Tipo_STServico)
                                      .field("Tem_Credito_ICMS", &C::Tem_Credito_ICMS)
                                      .field("Tem_Credito_IPI", &C::Tem_Credito_IPI)
                                      .field("ComplementoNF", &C::ComplementoNF)
                                      .field("TipoItem", &C::TipoItem)
                                      .field("CodAnp", &C::CodAnp)
                                      .field("DescAnp", &C::DescAnp)
                                      .field("PercGLPPetroleo", &C::PercGLPPetroleo)
                                      .field("PercGLPNatural", &C::PercGLPNatural)
                                      .field("PercGLPNaturalImportado", &C::PercGLPNaturalImportado)
                                      .field("PERC_UF_ORIGEM_COMBUSTIVEL", &C::PERC_UF_ORIGEM_COMBUSTIVEL)
                                      .field("PERC_ADREM_COMBUSTIVEL", &C::PERC_ADREM_COMBUSTIVEL)
                                      .field("COD_IBGE_UF_ORIGEM_COMBUSTIVEL", &C::COD_IBGE_UF_ORIGEM_COMBUSTIVEL)
                                      .field("PesoBruto", &C::PesoBruto)
                                      .field("PesoLiquido", &C::PesoLiquido)
                                      .field("PesoCubico", &C::PesoCubico)
                                      .field("PesoEmbalagem", &C::PesoEmbalagem)
                                      .field("ID_Grupo", &C::ID_Grupo)
                                      .field("ID_Linha", &C::ID_Linha)
                                      .field("ID_Acab", &C::ID_Acab)
                                      .field("ID_TipoAcab", &C::ID_TipoAcab)
                                      .field("ID_SetorDestino", &C::ID_SetorDestino)
                                      .field("ID_BordaAcab", &C::ID_BordaAcab)
                                      .field("ID_GrupoTransAcab", &C::ID_GrupoTransAcab)
                                      .field("ID_GrupoTransDim", &C::ID_GrupoTransDim)
                                      .field("ID_Modelo", &C::ID_Modelo)
                                      .field("ID_TipoUso", &C::ID_TipoUso)
                                      .field("Desc_Grupo", &C::Desc_Grupo)
                                      .field("Desc_Linha", &C::Desc_Linha)
                                      .field("Cod_Acab", &C::Cod_Acab)
                                      .field("Desc_Acab", &C::Desc_Acab)
                                      .field("Desc_TipoAcab", &C::Desc_TipoAcab)
                                      .field("Desc_BordaAcab", &C::Desc_BordaAcab)
                                      .field("Desc_GrupoTransAcab", &C::Desc_GrupoTransAcab)
                                      .field("Desc_GrupoTransDim", &C::Desc_GrupoTransDim)
                                      .field("Desc_TipoUso", &C::Desc_TipoUso)
                                      .field("Controle_Especial", &C::Controle_Especial)
                                      .list("Referencias", &C::Referencias)
                                      .list("Lotes", &C::Lotes)
                                      .object("ProdAdicional", &C::ProdAdicional)
                                      .object("FornecedorPrincipal", &C::FornecedorPrincipal)
                                      .object("ProdDim", &C::ProdDim)
                                      .getter("UtilizaReferencia", &C::UtilizaReferencia);
    return info;
}

// Field-wise JSON of each class that travels alone.

QString TLoteProduto::ToJsonString() {
    // The writer receives the lot alone; nothing in the lot points back to its product, so the
    // text cannot tell which product it belongs to.
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TLoteProduto> TLoteProduto::FromJsonString(const QString& json) {
    // The type argument alone selects the class, and the object comes back in a `unique_ptr`. It
    // can therefore be moved straight into `TProdutos::AddLote`, after a null test.
    return fromFieldJsonText<TLoteProduto>(json);
}

QString TProdutoFornecedor::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TProdutoFornecedor> TProdutoFornecedor::FromJsonString(const QString& json) {
    // The same null results as for a lot apply. The returned object can be moved into
    // `FornecedorPrincipal`, which then owns it.
    return fromFieldJsonText<TProdutoFornecedor>(json);
}

QString TProdAdicional::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TProdAdicional> TProdAdicional::FromJsonString(const QString& json) {
    // Moving this result into `ProdAdicional` replaces the object made by the constructor. A null
    // result would leave the product without one, although other code may count on it being there,
    // so test it first.
    return fromFieldJsonText<TProdAdicional>(json);
}

QString TProdutos::ToJsonString() {
    // The product's table includes nested objects and lists, so this conversion covers more than
    // the flat fields. It also involves the two computed entries, which are evaluated from the
    // state at the time of the call.
    return toFieldJsonText(*this, Info());
}

std::shared_ptr<TProdutos> TProdutos::FromJsonString(const QString& json) {
    // The result is shared, unlike that of the other classes here, because a product is held by
    // several users at once. It cannot be copied either, since its `unique_ptr` members rule out
    // copying; passing the pointer on is the way to hand it over.
    return fromFieldJsonText<TProdutos>(json);
}

// Lots

QString TLoteProduto::GetStrSituacao() const {
    // Any nonzero number counts as active: 1, 2 and -1 all give "Ativo", and only 0 gives
    // "Inativo".
    return status != 0 ? "Ativo" : "Inativo";
}

QString TLoteProduto::ToString() const {
    // Lines are separated by a carriage return and a line feed, with none after the last. In the
    // date mask `MM` must stay in capitals, because it stands for the month. The number mask has
    // two sections, for positive and negative values, and both ask for thousands grouping and
    // three decimals, so 2.5 is shown with three digits after the decimal separator.
    return "Lote: " + NrLote + "\r\n" + "Fab.: " + formatDateTime("dd/MM/yyyy", DataFabricacao) + "\r\n" +
           "Val.: " + formatDateTime("dd/MM/yyyy", DataValidade) + "\r\n" +
           "Qtd. Disp.: " + formatFloat(",0.000;-,0.000", QtdEstoque);
}

// The product

TProdutos::TProdutos()
    : UnidadePadrao(std::make_unique<TProdutosUnidade>()),
      UnidadeTrib(std::make_unique<TProdutosUnidade>()),
      ProdAdicional(std::make_unique<TProdAdicional>()) {}

void TProdutos::AddReferencia(std::unique_ptr<TReferencia> item) {
    // A `unique_ptr` cannot be copied, so the move is required, and the caller's pointer is empty
    // afterwards. The item must not be null, because `GetReferencia` dereferences the entries it
    // visits. Duplicates are accepted, but a second item with the same text stays hidden behind
    // the first in a search.
    Referencias.push_back(std::move(item));
}

void TProdutos::ClearReferencias() {
    // Destroys the items, so pointers obtained earlier from `GetReferencia` dangle.
    // `UtilizaReferencia` is false from here until a new item is added.
    Referencias.clear();
}

TReferencia* TProdutos::GetReferencia(const QString& referencia) const {
    // A linear search in the order of insertion, with a case-sensitive comparison: "p-01" does not
    // find "P-01". An empty argument matches an item whose `Referencia` is empty.
    const auto found = std::find_if(Referencias.begin(), Referencias.end(),
                                    [&](const auto& item) { return item->Referencia == referencia; });
    // The pointer is lent and must not be deleted. It survives later additions, since growth of
    // the vector moves the owning pointers and not the items themselves. Although the method is
    // const, the item can be changed through it.
    return found == Referencias.end() ? nullptr : found->get();
}

void TProdutos::AddLote(std::unique_ptr<TLoteProduto> item) {
    // Ownership passes to the list as for the references, and the lot must not be null, because
    // both `GetLote` and `GetUltimoLote` read through the pointer. The order of addition matters:
    // it decides which of two equal lots is found.
    Lotes.push_back(std::move(item));
}

void TProdutos::ClearLotes() {
    // Also ends the life of lots handed out by `GetLote` or `GetUltimoLote`; fetch them again
    // after refilling the list.
    Lotes.clear();
}

TLoteProduto* TProdutos::GetLote(const QString& nrLote) const {
    // Compares `NrLote` as text, so leading zeros count: "007" and "7" are different lots.
    const auto found =
        std::find_if(Lotes.begin(), Lotes.end(), [&](const auto& item) { return item->NrLote == nrLote; });
    // The `end` test has to come first, because dereferencing the end iterator is undefined.
    return found == Lotes.end() ? nullptr : found->get();
}

TLoteProduto* TProdutos::GetUltimoLote() const {
    // Stays null when the list is empty, so the caller must test the result.
    TLoteProduto* ultimo = nullptr;
    // Looks at the validity date alone. Neither `status` nor the quantities play a part, so the
    // result can be an inactive or an empty lot.
    for (const auto& lote : Lotes) {
        // The null test takes the first lot without a comparison and keeps the second operand from
        // reading through null. The strict `<` lets the earlier entry win a tie: with validities
        // of 10/03, 20/05 and 20/05 in the same year, the second lot replaces the first, and the
        // third does not replace the second.
        if (!ultimo || ultimo->DataValidade < lote->DataValidade)
            ultimo = lote.get();
    }
    return ultimo;
}

bool TProdutos::UtilizaReferencia() const {
    // With two references and `IdReferencia` 0 the answer is true, and once `IdReferencia` is 5 it
    // is false. The number is not looked up among the `IdRef` values of the list, so any nonzero
    // one counts as a choice.
    return !Referencias.empty() && IdReferencia == 0;
}

QString TProdutos::StrInfo() const {
    // A bar code "123", a description "Mesa" and a unit "UN" give "123 - Mesa - UN". The
    // separators are fixed, so an empty part leaves its dashes in place. `Unidade` is the
    // product's own text, not the one inside `UnidadePadrao`.
    return CODIGO_BARRAS + " - " + DESCRICAO + " - " + Unidade;
}

bool TProdutos::ValidaPrecoMinimo(double valor) const {
    // A minimum of 0 or less means no limit, so every value passes. With a minimum of 10, a value
    // of 10 passes and 9.99 fails. The comparison is on doubles without tolerance, so a computed
    // price that lies a tiny fraction below the minimum is refused; round it before the call if
    // that matters.
    return PrecoMinimo <= 0 || valor >= PrecoMinimo;
}

bool TProdutos::ControlaMetragem() const {
    // These are the stored controls 4, 6, 15 and 16; others, such as `TCreModeloParametrico` (18),
    // give false. A new control that is sold by measure has to be added to this list.
    return Controle_Especial == TCreMetrosQuadrados || Controle_Especial == TCreMetroLinear ||
           Controle_Especial == TCreBisote || Controle_Especial == TCreACABAMENTO_Vidros;
}

bool TProdutos::TemComposicaoVidros() const {
    // The narrower of the two tests: whatever passes here also passes `ControlaMetragem`, but not
    // the reverse.
    return Controle_Especial == TCreACABAMENTO_Vidros;
}

bool TProdutos::ControlaSicovem() const {
    // The pointer is borrowed: it is tested for null below and not released here.
    TDbUtil* util = systemDbUtil();
    // A line of 0 means that none is assigned, so the method answers without a query. Because of
    // the null test, a false result can also mean that there was no connection, not that the line
    // is free of the control.
    if (ID_Linha == 0 || !util)
        return false;
    const std::unique_ptr<Query> query =
        util->GetQuery("SELECT CONTROLA_SICOVEM FROM TLINHA_PRODUTO where ID = " + QString::number(ID_Linha), true);
    // The order of the tests matters: the query must exist before it is asked whether it is empty,
    // and must have a row before its first column is read. A line that is not in the table gives
    // false, and so does any value other than 1.
    return query && !query->isEmpty() && query->field(0).asInt() == 1;
}

}  // namespace novaprox
