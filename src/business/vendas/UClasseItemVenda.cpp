/*
 * Turns a product into a sale line and checks it in two separate ways. A new line takes the
 * operator from the session, then Assign copies a product over the inherited part, while quantity,
 * discounts and order links are left for the caller to set. Validar looks at the line's own
 * quantity and Erros at the copied product data, so a full check needs both, after Assign. Both
 * hand back lists of messages, empty when nothing is wrong, and change nothing.
 */
#include "business/vendas/UClasseItemVenda.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "core/USistema.h"

namespace novaprox {

namespace {

// Yields an empty text when there is no system object, no company or no user, so a line can also
// be made before login.
QString loginUsuarioLogado() {
    // The conditional makes a temporary pointer, which this const reference keeps alive until the
    // function returns; the company therefore can't vanish between the tests and the read.
    const std::shared_ptr<TEmpresa>& empresa = Sistema ? Sistema->Empresa() : nullptr;
    return empresa && empresa->UsuarioLogado ? empresa->UsuarioLogado->Login : QString();
}

}  // namespace

// Operador is a text taken once, here: a later change of user doesn't alter it, nor does Assign.
// Funcionario starts as an object rather than null, but copies of the line share that same object.
TItemVenda::TItemVenda() : Funcionario(std::make_shared<TPessoa>()), Operador(loginUsuarioLogado()) {}

TItemVenda::~TItemVenda() = default;

const ClassInfo& TItemVenda::Info() {
    using C = TItemVenda;
    // Chains to the product's description, so only what the line adds is listed. ValidoPraVenda is
    // registered as a getter because it is computed by a method and has no storage.
    static const ClassInfo info = describe<C>("TItemVenda", &TProdutos::Info())
                                      .field("id", &C::id)
                                      .field("sequencia", &C::sequencia)
                                      .field("ID_DAVPV", &C::ID_DAVPV)
                                      .field("ID_DAVPV_ITEM", &C::ID_DAVPV_ITEM)
                                      .field("Qtdade", &C::Qtdade)
                                      .field("TipoPromocao", &C::TipoPromocao)
                                      .field("Complemento", &C::Complemento)
                                      .field("FlagPromocional", &C::FlagPromocional)
                                      .field("PerDesconto", &C::PerDesconto)
                                      .field("VlrDesconto", &C::VlrDesconto)
                                      .field("VlrDescontoRateio", &C::VlrDescontoRateio)
                                      .field("DecimaisValor", &C::DecimaisValor)
                                      .field("NrPedidoCompra", &C::NrPedidoCompra)
                                      .field("NrItemPedidoCompra", &C::NrItemPedidoCompra)
                                      .object("Funcionario", &C::Funcionario)
                                      .field("Operador", &C::Operador)
                                      .field("DtHrAtualizacao", &C::DtHrAtualizacao)
                                      .getter("ValidoPraVenda", &C::ValidoPraVenda);
    return info;
}

// Copies field by field because a whole-object assignment can't duplicate lists held by
// unique_ptr. A field added to the product must be added here as well, or the line silently keeps
// its former value.
void TItemVenda::Assign(const TProdutos& produto) {
    IdProduto = produto.IdProduto;
    IDCadProduto = produto.IDCadProduto;
    IdReferencia = produto.IdReferencia;
    Sequencial = produto.Sequencial;
    CODIGO_BARRAS = produto.CODIGO_BARRAS;
    Codigo_GTIN = produto.Codigo_GTIN;
    Codigo_Referencia = produto.Codigo_Referencia;
    DESCRICAO = produto.DESCRICAO;
    Unidade = produto.Unidade;
    RegistroMS = produto.RegistroMS;
    Preco = produto.Preco;
    custo = produto.custo;
    AliquotaICMS = produto.AliquotaICMS;
    AtuaEstoque = produto.AtuaEstoque;
    PerComissao = produto.PerComissao;
    ControlaLote = produto.ControlaLote;
    QtdadeEstoque = produto.QtdadeEstoque;
    QtdadeEstoqueReserva = produto.QtdadeEstoqueReserva;
    CST = produto.CST;
    CSTEntrada = produto.CSTEntrada;
    UsoBalanca = produto.UsoBalanca;
    BalPrecoEtiqueta = produto.BalPrecoEtiqueta;
    // Emptied first so that a reused line doesn't pile up entries: one with 2 references given a
    // product with 3 ends with 3, not 5. For the same reason the source must be another object, as
    // its list is read after this clearing.
    ClearReferencias();
    for (const std::unique_ptr<TReferencia>& referencia : produto.Referencias)
        AddReferencia(std::make_unique<TReferencia>(*referencia));
    ClearLotes();
    for (const std::unique_ptr<TLoteProduto>& lote : produto.Lotes)
        AddLote(std::make_unique<TLoteProduto>(*lote));
    CSTPis = produto.CSTPis;
    CSTCofins = produto.CSTCofins;
    CSTIPI = produto.CSTIPI;
    AliqPis = produto.AliqPis;
    AliqCofins = produto.AliqCofins;
    AliqIPI = produto.AliqIPI;
    CustoMedio = produto.CustoMedio;
    Red_ICMS = produto.Red_ICMS;
    Controle_Especial = produto.Controle_Especial;
    ID_NCM = produto.ID_NCM;
    codNCM = produto.codNCM;
    codCEST = produto.codCEST;
    Codigo_lc = produto.Codigo_lc;
    CSTOrigem = produto.CSTOrigem;
    PesoBruto = produto.PesoBruto;
    PesoLiquido = produto.PesoLiquido;
    PesoCubico = produto.PesoCubico;
    TipoMovEstoque = produto.TipoMovEstoque;
    Tipo_Producao = produto.Tipo_Producao;
    ComplementoNF = produto.ComplementoNF;
    TipoItem = produto.TipoItem;
    Cod_TipoItem = produto.Cod_TipoItem;
    PrecoMinimo = produto.PrecoMinimo;
    Tipo_STServico = produto.Tipo_STServico;
    Qtd_porCaixa = produto.Qtd_porCaixa;
    ST = produto.ST;
    // A product without this part resets the line's to null, so nothing from a previously assigned
    // product lingers.
    ProdAdicional = produto.ProdAdicional ? std::make_unique<TProdAdicional>(*produto.ProdAdicional) : nullptr;
    ID_ST = produto.ID_ST;
    Codigo_Site = produto.Codigo_Site;
    ID_Grupo = produto.ID_Grupo;
    Desc_Grupo = produto.Desc_Grupo;
    ID_Linha = produto.ID_Linha;
    Desc_Linha = produto.Desc_Linha;
    CodAnp = produto.CodAnp;
    status = produto.status;
    ID_Prod_Semelhante = produto.ID_Prod_Semelhante;
    ctrlEstoque = produto.ctrlEstoque;
    ctrlTabPreco = produto.ctrlTabPreco;
    geraInventario = produto.geraInventario;
    Tem_Credito_ICMS = produto.Tem_Credito_ICMS;
    Tem_Credito_IPI = produto.Tem_Credito_IPI;
    CodTabEnqIPI = produto.CodTabEnqIPI;
}

QStringList TItemVenda::Validar(TTipoVendaItem tipo) const {
    QStringList erros;
    // Written as a negated comparison so that NaN is refused along with zero and negatives; 0.5
    // passes. A new line starts at 0 and so fails until its quantity is set.
    if (tipo == tviCC && !(Qtdade > 0))
        erros << "Quantidade inválida!";
    return erros;
}

// The tests are independent, with no early return, so one call reports everything: a product with
// a blank unit and price 0 gives two messages.
QStringList TItemVenda::Erros() const {
    QStringList erros;
    // Trimming makes a code of spaces alone count as missing, as in the other text checks below.
    if (CODIGO_BARRAS.trimmed().isEmpty())
        erros << "Produto sem código!";
    if (DESCRICAO.trimmed().isEmpty())
        erros << "Produto sem Descrição!";
    if (Unidade.trimmed().isEmpty())
        erros << "Produto sem Unidade!";
    if (CST.trimmed().isEmpty())
        erros << "Produto sem CST/CSOSN!";
    if (ST.trimmed().isEmpty())
        erros << "Produto sem ST!";
    if (codNCM.trimmed().isEmpty())
        erros << "Produto sem NCM!";
    if (!(Preco > 0))
        erros << "Produto sem Preço!";
    if (status == 0)
        erros << "Produto inativo!";
    return erros;
}

}  // namespace novaprox
