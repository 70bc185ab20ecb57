/*
 * Maps a sales order to the table TDAV_PRE_VENDA and takes it through numbering, saving,
 * totalling, invoicing, cancellation and stock exit. Some methods load an order, change its fields
 * and call Salvar, while others send an UPDATE straight to the table and leave orders already in
 * memory as they were. Lines and instalments are read on first use, kept in the order and written
 * back after the order itself. A look-up that finds nothing gives a new order with default values
 * instead of null, so callers have to test Id before they treat the result as a stored order.
 */
#include "business/vendas/UClassePedidoVenda.h"

#include <QUuid>

#include <cmath>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClasseEndereco.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/estoque/UClasseMovimentoEstoque.h"
#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/financeiro/pixapay_service.h"
#include "business/parametros/UClassePARAM_DAV.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseDAV_PRE_VENDA_HISTORICO.h"
#include "business/vendas/UClasseEntidade.h"
#include "business/vendas/UClassePedidoVendaHistorico.h"
#include "business/vendas/UClassePedidoVendaItens.h"
#include "business/vendas/UClassePedidoVendaParcelas.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/ValueRoutines.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {

namespace {

/// Runs a statement that gives no rows; false without a database.
bool executar(const QString& sql, const QVariantList& valores = {}) {
    // The pointer is tested before it is used, so a missing connection gives the same false as a
    // statement that ExecSQLParam reports as failed.
    TDbUtil* util = connectedDbUtil();
    return util && util->ExecSQLParam(sql, valores);
}

/// The ids in the first column of the statement's rows; none without a database.
QList<int> ids(const QString& sql, const QVariantList& valores) {
    // An empty list stands both for a statement without rows and for a query that could not be
    // opened. SetCanceladoByDFe counts either case as a failure.
    QList<int> resultado;
    std::unique_ptr<Query> query = openSystemQuery(sql, valores);
    if (!query)
        return resultado;
    // The rows are copied out in full and the query is closed on return, so callers can change the
    // same table while they walk the list.
    for (query->first(); !query->eof(); query->next())
        resultado << query->field(0).asInt();
    return resultado;
}

/// A value of 4 decimals, as a currency column holds it.
qint64 toCurrencyUnits(double valor) {
    // Rounding to whole units makes two doubles comparable with ==. 0.1 + 0.2 and 0.3 differ in
    // their last binary digits, yet both become 3000, while 10.12344 becomes 101234.
    return std::llround(valor * 10000.0);
}

// Gives the highest stored number plus one, counted separately for each company, series and order
// type. The call reserves nothing: a number counts as used once an order that holds it is stored.
int nextNumber(int idEmpresa, TTipoPedido tipo, int serie) {
    const QString sql = QStringList{"SELECT", "MAX(COALESCE(P.NR_PRE_VENDA,0))+1 AS NUMERO",
                                    "FROM",   "TDAV_PRE_VENDA P",
                                    "WHERE",  "P.ID_EMPRESA = :PE_EMP",
                                    "AND",    "P.SERIE = :PE_SERIE",
                                    "AND",    "P.TIPO = :PE_TIPO"}
                            .join("\n");
    // The values carry no names, so their order has to follow the parameters in the statement:
    // company, series, type. That differs from the order of the method's own arguments.
    std::unique_ptr<Query> query = openSystemQuery(sql, {idEmpresa, serie, static_cast<int>(tipo)});
    // Real numbers start at 1, so 0 tells the caller that nothing could be read. BeforeSalvar
    // treats 0 as not numbered yet and asks again at the next save.
    if (!query)
        return 0;
    // MAX without GROUP BY gives one row even when no order matches, and that row holds NULL. Read
    // as 0, it becomes 1 below, the first number of a new series. With 41 as the highest stored
    // number the result is 42.
    const int numero = query->isEmpty() ? 0 : query->field("NUMERO").asInt();
    return numero == 0 ? 1 : numero;
}

}  // namespace

// Describes the class to the persistence layer: which member belongs to which column, which
// columns are keys, and which object a loaded row goes into. It also links to the description of
// the base class.
const ClassInfo& TClassePedidoVenda::Info() {
    using C = TClassePedidoVenda;
    // Marks the columns that refer to another table. In the members such a reference is empty when
    // it is 0, which is why the code tests them with > 0 or == 0.
    constexpr auto fk = tcrChaveEstrangeira;
    // Built on the first call and shared by all orders afterwards, so nothing in it may depend on
    // a single order. A new column needs its own line here besides the member. StrInfoPedido,
    // Cliente and TipoPagamento are computed through methods and therefore name no column.
    static const ClassInfo info =
        describe<C>("TClassePedidoVenda", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("CODIGO", &C::CODIGO, TAtributo("CODIGO"))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", fk))
            .field("TIPO", &C::TIPO, TAtributo("TIPO"))
            .field("NR_PRE_VENDA", &C::NR_PRE_VENDA, TAtributo("NR_PRE_VENDA"))
            .field("SERIE", &C::SERIE, TAtributo("SERIE"))
            .field("STATUS", &C::STATUS, TAtributo("STATUS"))
            .field("STATUS_CARGA", &C::STATUS_CARGA, TAtributo("STATUS_CARGA"))
            .field("ID_CARGA", &C::ID_CARGA, TAtributo("ID_CARGA", fk))
            .field("SEQUENCIA_CARGA", &C::SEQUENCIA_CARGA, TAtributo("SEQUENCIA_CARGA"))
            .field("DT_HR_EMISSAO", &C::DT_HR_EMISSAO, TAtributo("DT_HR_EMISSAO"))
            .field("DT_HR_FATURAMENTO", &C::DT_HR_FATURAMENTO, TAtributo("DT_HR_FATURAMENTO"))
            .field("DT_HR_CANCELAMENTO", &C::DT_HR_CANCELAMENTO, TAtributo("DT_HR_CANCELAMENTO"))
            .field("DT_HR_PREVISAO_ENTREGA", &C::DT_HR_PREVISAO_ENTREGA, TAtributo("DT_HR_PREVISAO_ENTREGA"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("ID_CLIENTE", &C::ID_CLIENTE, TAtributo("ID_CLIENTE", fk))
            .field("NOME_CLIENTE", &C::NOME_CLIENTE, TAtributo("NOME_CLIENTE"))
            .field("CPF_CNPJ_CLIENTE", &C::CPF_CNPJ_CLIENTE, TAtributo("CPF_CNPJ_CLIENTE"))
            .field("RGIE", &C::RGIE, TAtributo("RGIE"))
            .field("ENDERECO", &C::ENDERECO, TAtributo("ENDERECO"))
            .field("ID_MUNICIPIO_CLIENTE", &C::ID_MUNICIPIO_CLIENTE, TAtributo("ID_MUNICIPIO_CLIENTE", fk))
            .field("ID_FUNCIONARIO", &C::ID_FUNCIONARIO, TAtributo("ID_FUNCIONARIO", fk))
            .field("ID_FUNCIONARIO_CANCELAMENTO", &C::ID_FUNCIONARIO_CANCELAMENTO,
                   TAtributo("ID_FUNCIONARIO_CANCELAMENTO", fk))
            .field("ID_INDICADOR", &C::ID_INDICADOR, TAtributo("ID_INDICADOR", fk))
            .field("ID_PROJETISTA", &C::ID_PROJETISTA, TAtributo("ID_PROJETISTA", fk))
            .field("ID_TRANSPORTADORA", &C::ID_TRANSPORTADORA, TAtributo("ID_TRANSPORTADORA", fk))
            .field("ID_CONDICAO_PGTO", &C::ID_CONDICAO_PGTO, TAtributo("ID_CONDICAO_PGTO", fk))
            .field("ID_TIPO_PGTO", &C::ID_TIPO_PGTO, TAtributo("ID_TIPO_PGTO", fk))
            .field("ID_TABELA_PRECO", &C::ID_TABELA_PRECO, TAtributo("ID_TABELA_PRECO", fk))
            .field("ID_CLASS_PEDIDO", &C::ID_CLASS_PEDIDO, TAtributo("ID_CLASS_PEDIDO", fk))
            .field("ID_TIPO_OPERACAO", &C::ID_TIPO_OPERACAO, TAtributo("ID_TIPO_OPERACAO", fk))
            .field("ID_HISTORICO", &C::ID_HISTORICO, TAtributo("ID_HISTORICO", fk))
            .field("ID_CONTA", &C::ID_CONTA, TAtributo("ID_CONTA", fk))
            .field("ID_MOTIVO_CANCELAMENTO", &C::ID_MOTIVO_CANCELAMENTO, TAtributo("ID_MOTIVO_CANCELAMENTO", fk))
            .field("ID_CUPOM_FISCAL", &C::ID_CUPOM_FISCAL, TAtributo("ID_CUPOM_FISCAL", fk))
            .field("ID_EMISSAO_NF", &C::ID_EMISSAO_NF, TAtributo("ID_EMISSAO_NF", fk))
            .field("ID_PED", &C::ID_PED, TAtributo("ID_PED", fk))
            .field("ID_DAVPREVENDA", &C::ID_DAVPREVENDA, TAtributo("ID_DAVPREVENDA", fk))
            .field("ID_CONTA_CLIENTE", &C::ID_CONTA_CLIENTE, TAtributo("ID_CONTA_CLIENTE", fk))
            .field("ID_ORCAMENTO_VENDA", &C::ID_ORCAMENTO_VENDA, TAtributo("ID_ORCAMENTO_VENDA", fk))
            .field("ID_PV_ORIGEM", &C::ID_PV_ORIGEM, TAtributo("ID_PV_ORIGEM", fk))
            .field("ID_OP", &C::ID_OP, TAtributo("ID_OP", fk))
            .field("ID_DOC_GED", &C::ID_DOC_GED, TAtributo("ID_DOC_GED", fk))
            .field("ID_MARCADOR", &C::ID_MARCADOR, TAtributo("ID_MARCADOR", fk))
            .field("ID_ENTIDADE_ENDERECO_ENTREGA", &C::ID_ENTIDADE_ENDERECO_ENTREGA,
                   TAtributo("ID_ENTIDADE_ENDERECO_ENTREGA", fk))
            .field("ID_PRE_ENTIDADE", &C::ID_PRE_ENTIDADE, TAtributo("ID_PRE_ENTIDADE", fk))
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL", fk))
            .field("ID_CAIXA", &C::ID_CAIXA, TAtributo("ID_CAIXA", fk))
            .field("ID_DOC_DFE_ORIGEM", &C::ID_DOC_DFE_ORIGEM, TAtributo("ID_DOC_DFE_ORIGEM"))
            .field("NR_PV_ORIGEM", &C::NR_PV_ORIGEM, TAtributo("NR_PV_ORIGEM"))
            .field("NR_COMANDA", &C::NR_COMANDA, TAtributo("NR_COMANDA"))
            .field("COO", &C::COO, TAtributo("COO"))
            .field("CCF", &C::CCF, TAtributo("CCF"))
            .field("NR_COODAV", &C::NR_COODAV, TAtributo("NR_COODAV"))
            .field("SEQ_IMPRESS_FAT_ECF", &C::SEQ_IMPRESS_FAT_ECF, TAtributo("SEQ_IMPRESS_FAT_ECF"))
            .field("SEQ_IMPRESS_RG_ECF", &C::SEQ_IMPRESS_RG_ECF, TAtributo("SEQ_IMPRESS_RG_ECF"))
            .field("MODELO_NF", &C::MODELO_NF, TAtributo("MODELO_NF"))
            .field("TIPO_EMISSOR", &C::TIPO_EMISSOR, TAtributo("TIPO_EMISSOR"))
            .field("TIPO_AMBIENTE", &C::TIPO_AMBIENTE, TAtributo("TIPO_AMBIENTE"))
            .field("MODO_EMISSAO", &C::MODO_EMISSAO, TAtributo("MODO_EMISSAO"))
            .field("VLR_PRODUTOS", &C::VLR_PRODUTOS, TAtributo("VLR_PRODUTOS"))
            .field("VLR_DESCONTO", &C::VLR_DESCONTO, TAtributo("VLR_DESCONTO"))
            .field("PER_DESCONTO", &C::PER_DESCONTO, TAtributo("PER_DESCONTO"))
            .field("VLR_ACRESCIMO", &C::VLR_ACRESCIMO, TAtributo("VLR_ACRESCIMO"))
            .field("PER_ACRESCIMO", &C::PER_ACRESCIMO, TAtributo("PER_ACRESCIMO"))
            .field("VLR_FRETE", &C::VLR_FRETE, TAtributo("VLR_FRETE"))
            .field("VLR_TOTAL", &C::VLR_TOTAL, TAtributo("VLR_TOTAL"))
            .field("VLR_TOTAL_ORIG", &C::VLR_TOTAL_ORIG, TAtributo("VLR_TOTAL_ORIG"))
            .field("VLR_BONIFICACAO", &C::VLR_BONIFICACAO, TAtributo("VLR_BONIFICACAO"))
            .field("VLR_BASE_ICMS", &C::VLR_BASE_ICMS, TAtributo("VLR_BASE_ICMS"))
            .field("VLR_ICMS", &C::VLR_ICMS, TAtributo("VLR_ICMS"))
            .field("VLR_BASE_ICMS_ST", &C::VLR_BASE_ICMS_ST, TAtributo("VLR_BASE_ICMS_ST"))
            .field("VLR_ICMS_ST", &C::VLR_ICMS_ST, TAtributo("VLR_ICMS_ST"))
            .field("VLR_BASE_IPI", &C::VLR_BASE_IPI, TAtributo("VLR_BASE_IPI"))
            .field("VLR_IPI", &C::VLR_IPI, TAtributo("VLR_IPI"))
            .field("VLR_DIFA", &C::VLR_DIFA, TAtributo("VLR_DIFA"))
            .field("VLR_PAGO", &C::VLR_PAGO, TAtributo("VLR_PAGO"))
            .field("VLR_TROCO", &C::VLR_TROCO, TAtributo("VLR_TROCO"))
            .field("VLR_CREDITO", &C::VLR_CREDITO, TAtributo("VLR_CREDITO"))
            .field("VLR_ENTRADA", &C::VLR_ENTRADA, TAtributo("VLR_ENTRADA"))
            .field("VLR_REAJUSTE_TEF", &C::VLR_REAJUSTE_TEF, TAtributo("VLR_REAJUSTE_TEF"))
            .field("VLR_DESCONTO_TEF", &C::VLR_DESCONTO_TEF, TAtributo("VLR_DESCONTO_TEF"))
            .field("VLR_ACRESCIMO_TEF", &C::VLR_ACRESCIMO_TEF, TAtributo("VLR_ACRESCIMO_TEF"))
            .field("VLR_SAQUE_TEF", &C::VLR_SAQUE_TEF, TAtributo("VLR_SAQUE_TEF"))
            .field("QTD_PARCELAS_TEF", &C::QTD_PARCELAS_TEF, TAtributo("QTD_PARCELAS_TEF"))
            .field("PESO_BRUTO_TOTAL", &C::PESO_BRUTO_TOTAL, TAtributo("PESO_BRUTO_TOTAL"))
            .field("PESO_LIQUIDO_TOTAL", &C::PESO_LIQUIDO_TOTAL, TAtributo("PESO_LIQUIDO_TOTAL"))
            .field("PESO_BRUTO_TOTAL_ORIG", &C::PESO_BRUTO_TOTAL_ORIG, TAtributo("PESO_BRUTO_TOTAL_ORIG"))
            .field("PESO_LIQUIDO_TOTAL_ORIG", &C::PESO_LIQUIDO_TOTAL_ORIG, TAtributo("PESO_LIQUIDO_TOTAL_ORIG"))
            .field("QTD_VOLUMES", &C::QTD_VOLUMES, TAtributo("QTD_VOLUMES"))
            .field("TIPO_VOLUME", &C::TIPO_VOLUME, TAtributo("TIPO_VOLUME"))
            .field("TIPO_ENTREGA", &C::TIPO_ENTREGA, TAtributo("TIPO_ENTREGA"))
            .field("TIPO_FRETE", &C::TIPO_FRETE, TAtributo("TIPO_FRETE"))
            .field("DIA_VENCTO", &C::DIA_VENCTO, TAtributo("DIA_VENCTO"))
            .field("OBSERVACAO", &C::OBSERVACAO, TAtributo("OBSERVACAO"))
            .field("OBS_INTERNA", &C::OBS_INTERNA, TAtributo("OBS_INTERNA"))
            .field("NR_PEDIDO_CLIENTE", &C::NR_PEDIDO_CLIENTE, TAtributo("NR_PEDIDO_CLIENTE"))
            .field("NR_SERIEECF", &C::NR_SERIEECF, TAtributo("NR_SERIEECF"))
            .field("NR_RASTREIO", &C::NR_RASTREIO, TAtributo("NR_RASTREIO"))
            .field("XDOC_FATURADO", &C::XDOC_FATURADO, TAtributo("XDOC_FATURADO"))
            .field("ID_ECOMMERCE", &C::ID_ECOMMERCE, TAtributo("ID_ECOMMERCE"))
            .field("LINK_PAGAMENTO", &C::LINK_PAGAMENTO, TAtributo("LINK_PAGAMENTO"))
            .field("IMPRESSO", &C::IMPRESSO, TAtributo("IMPRESSO"))
            .field("IMPRESSO_ECF", &C::IMPRESSO_ECF, TAtributo("IMPRESSO_ECF"))
            .field("IMPRESSO_RG", &C::IMPRESSO_RG, TAtributo("IMPRESSO_RG"))
            .field("SELECIONADO", &C::SELECIONADO, TAtributo("SELECIONADO"))
            .field("UTILIZA_FLEX", &C::UTILIZA_FLEX, TAtributo("UTILIZA_FLEX"))
            .field("SINCRONIZADO", &C::SINCRONIZADO, TAtributo("SINCRONIZADO"))
            .field("ORIGEM", &C::ORIGEM, TAtributo("ORIGEM"))
            .field("ULTIMO_ITEM", &C::ULTIMO_ITEM, TAtributo("ULTIMO_ITEM"))
            .field("STATUS_ETQ_TRANSPORTE", &C::STATUS_ETQ_TRANSPORTE, TAtributo("STATUS_ETQ_TRANSPORTE"))
            .field("FMO_IDPK", &C::FMO_IDPK, TAtributo("FMO_IDPK"))
            .field("ALTERADO", &C::ALTERADO, TAtributo("ALTERADO"))
            .field("ORIGEM_ECOMMECER", &C::ORIGEM_ECOMMECER, TAtributo("ORIGEM_ECOMMECER"))
            .field("SINC_WOOCOMMERCE", &C::SINC_WOOCOMMERCE, TAtributo("SINC_WOOCOMMERCE"))
            .field("PAGO_POR_LINK", &C::PAGO_POR_LINK, TAtributo("PAGO_POR_LINK"))
            .field("MD5", &C::MD5, TAtributo("MD5"))
            .field("HASHMD5ITENS", &C::HASHMD5ITENS, TAtributo("HASHMD5ITENS"))
            .field("UUID", &C::UUID, TAtributo("UUID"))
            .field("COD_VERSAO_APP", &C::COD_VERSAO_APP, TAtributo("COD_VERSAO_APP"))
            .field("NOME_APP", &C::NOME_APP, TAtributo("NOME_APP"))
            .field("CNPJ_EMPRESA", &C::CNPJ_EMPRESA, TAtributo("CNPJ_EMPRESA"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
            .getter("StrInfoPedido", &C::GetStrInfoPedido)
            .object("Cliente", &C::GetCliente)
            .object("TipoPagamento", &C::GetTipoPagamento)
            // A stored order keeps its empty columns empty: the defaults are a new order's.
            .loadedInto([] { return std::make_unique<C>(Blank{}); });
    return info;
}

// Creates an order without default values. The other constructors start from it, so that a row
// that is found is read into an object where no default can pass for a stored value.
TClassePedidoVenda::TClassePedidoVenda(Blank) : TClassePadrao(Info()) {}

// A new order, ready to be filled in. The defaults need the logged-in company and its parameters,
// so they should be available before an order is created.
TClassePedidoVenda::TClassePedidoVenda() : TClassePedidoVenda(Blank{}) {
    applyDefaults();
}

// Loads the order with this id. When there is none, the object becomes a new order, and a later
// Salvar would work on that one.
TClassePedidoVenda::TClassePedidoVenda(int id) : TClassePedidoVenda(Blank{}) {
    GetDAO().Buscar(id, *this);
    // The defaults may be applied only after a failed search. On a stored order they would
    // overwrite its status, dates, totals and number.
    if (Id <= 0)
        applyDefaults();
}

// Looks the order up by number and series. Values and column names are paired by position, so both
// lists must keep the same order.
TClassePedidoVenda::TClassePedidoVenda(int numero, const QString& serie) : TClassePedidoVenda(Blank{}) {
    GetDAO().Buscar(QVariantList{numero, serie}, *this, QStringList{"NR_PRE_VENDA", "SERIE"}, nullptr, false);
    if (Id <= 0)
        applyDefaults();
}

// Defined here because the cached customer and payment type are held by unique_ptr, whose deleter
// needs the complete types, and these are included above.
TClassePedidoVenda::~TClassePedidoVenda() = default;

// Common path of the CreateBy look-ups. The result is not null: without a match it is a new order
// with defaults, just as in the constructors.
std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::found(const QVariantList& valores, const QStringList& colunas) {
    auto pedido = std::make_unique<TClassePedidoVenda>(Blank{});
    pedido->GetDAO().Buscar(valores, *pedido, colunas, nullptr, false);
    if (pedido->Id <= 0)
        pedido->applyDefaults();
    return pedido;
}

// The pair of load and position within the load picks the order, so both values have to match.
std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::CreateByCarga(int idCarga, int sequenciaCarga) {
    return found({idCarga, sequenciaCarga}, {"ID_CARGA", "SEQUENCIA_CARGA"});
}

// Gives a single order even when the invoice covers several. Code that has to reach them all goes
// through the list of ids, as SetCanceladoByDFe does.
std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::CreateByDFe(int idEmissaoNF) {
    return found({idEmissaoNF}, {"ID_EMISSAO_NF"});
}

std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::CreateByPED(int idPED) {
    return found({idPED}, {"ID_PED"});
}

std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::CreateNr_PedidoCliente(const QString& idPED) {
    // A blank number names no order: the look-up would take the table's first row, and a save would change it.
    if (idPED.trimmed().isEmpty())
        return std::make_unique<TClassePedidoVenda>();
    // Trimming serves the test above alone. The search uses the text as it was passed in,
    // including spaces at either end.
    return found({idPED}, {"NR_PEDIDO_CLIENTE"});
}

// Finds the last sale of a terminal by the highest id, not by the emission date, and looks at
// orders of type 2 alone.
std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::CreateByUltimaVendaPDV(int idTerminal, int idEmpresa) {
    const QString sql = QStringList{"SELECT",         "FIRST 1 P.ID",           "FROM", "TDAV_PRE_VENDA P",
                                    "WHERE",          "P.ID_EMPRESA = :PE_EMP", "AND",  "P.ID_TERMINAL = :PE_TERM",
                                    "AND P.TIPO = 2", "ORDER BY ID DESC"}
                            .join("\n");
    // The values follow the statement, company first and terminal second, which is the reverse of
    // the method's arguments.
    const QList<int> ultima = ids(sql, {idEmpresa, idTerminal});
    if (ultima.isEmpty())
        return std::make_unique<TClassePedidoVenda>();
    // The statement reads just the id. The constructor then loads the complete order through the
    // same path as other look-ups.
    return std::make_unique<TClassePedidoVenda>(ultima.front());
}

std::unique_ptr<TClassePedidoVenda> TClassePedidoVenda::CreateMercadoLivre(const QString& /*idml*/) {
    return std::make_unique<TClassePedidoVenda>();
}

std::shared_ptr<TClassePadraoDAO> TClassePedidoVenda::GetInstanceDAO() {
    return std::make_shared<TClassePedidoVendaDAO>();
}

// Fills a new order in three steps: fixed values, then the company's parameters, then data of the
// running application. Id and TIPO are not touched. The caller has to see to TIPO before the first
// save, because numbering counts by type.
void TClassePedidoVenda::applyDefaults() {
    ID_EMPRESA = loggedInCompanyId();
    // 0 means not numbered yet. The number is drawn in BeforeSalvar, so an order that is given up
    // before it is saved leaves no gap.
    NR_PRE_VENDA = 0;
    // With series 1 in place, the terminal fallback in GeraNumeracao() applies only if someone
    // sets the series back to 0.
    SERIE = 1;
    DT_HR_EMISSAO = now();
    VLR_TOTAL = VLR_TOTAL_ORIG = VLR_PRODUTOS = VLR_DESCONTO = PER_DESCONTO = 0;
    VLR_BONIFICACAO = VLR_ACRESCIMO = PER_ACRESCIMO = 0;
    IMPRESSO_ECF = IMPRESSO_RG = 0;
    NR_PEDIDO_CLIENTE.clear();
    // Without a person behind the login the member stays as it was, so no reference to a person
    // that does not exist gets in.
    if (const int pessoa = CodigoPessoaUsuarioLogado(); pessoa > 0)
        ID_FUNCIONARIO = pessoa;
    // Both the parameter set and its parts may be absent. Each level is tested before use, and a
    // missing part just leaves its defaults out.
    const TParametros* todos = loggedInCompanyParameters();
    if (const TClassePARAM_DAV* dav = todos ? todos->paramDAV.get() : nullptr) {
        STATUS = dav->STATUS_ABERTURA;
        // An id of 0 in the parameters means not configured and must not replace the member. For
        // payment type and payment condition BeforeSalvar supplies a fallback later.
        if (dav->idTabPreco > 0)
            ID_TABELA_PRECO = dav->idTabPreco;
        if (dav->idTipoPagto > 0)
            ID_TIPO_PGTO = dav->idTipoPagto;
        if (dav->idCondPagto > 0)
            ID_CONDICAO_PGTO = dav->idCondPagto;
        if (dav->idClassPedido > 0)
            ID_CLASS_PEDIDO = dav->idClassPedido;
        OBS_INTERNA = dav->observacao;
    }
    if (const TParamGeral* geral = todos ? todos->paramGeral.get() : nullptr) {
        // The standard customer needs both the switch and a configured customer. With the switch
        // on and idConsFinal at 0, the order stays without one.
        if (geral->exibirClientePadraoFaturamento == tlSim && geral->idConsFinal > 0)
            ID_CLIENTE = geral->idConsFinal;
        TIPO_FRETE = static_cast<int>(geral->tipoFrete);
        TIPO_ENTREGA = static_cast<int>(geral->tipoEntrega);
        VLR_FRETE = geral->vlrFretePago;
    }
    MODELO_NF = 0;
    DIA_VENCTO = 0;
    // The global application object may be missing. The order then simply has no terminal, cash
    // desk or company CNPJ of its own.
    if (Sistema) {
        // The terminal is recorded for these two applications alone. In the others ID_TERMINAL
        // keeps its value, and CreateByUltimaVendaPDV will not find their orders under the current
        // terminal.
        if (Sistema->Aplicativo == RorIzazu || Sistema->Aplicativo == ZivUrazivi)
            ID_TERMINAL = Sistema->CodigoTerminal();
        ID_CAIXA = Sistema->IdCaixa();
        if (const std::shared_ptr<TEmpresa>& empresa = Sistema->Empresa())
            CNPJ_EMPRESA = empresa->CNPJ;
    }
    // Version and application name are stamped when the order is created and not renewed by
    // BeforeSalvar, unlike the operator, who is replaced at each save.
    COD_VERSAO_APP = TSistemaInfo::StrVersao();
    NOME_APP = TSistemaInfo::NomeApp();
    UTILIZA_FLEX = SELECIONADO = IMPRESSO = 0;
    ORIGEM_ECOMMECER = tlNao;
}

// Replaces the emission time set by the defaults with the current one and derives the visible code
// from the key.
void TClassePedidoVenda::AfterInsercao() {
    TClassePadrao::AfterInsercao();
    DT_HR_EMISSAO = now();
    // Id has to be set before CODIGO, which is built from it: an Id of 42 becomes 000042.
    Id = GetDAO().GetId();
    CODIGO = ZerosEsquerda(QString::number(Id), 6);
}

// Fills in what is still missing and refreshes the change stamps. Number, UUID, payment type and
// payment condition are kept once they have a value, so saving again does not change them.
void TClassePedidoVenda::BeforeSalvar() {
    TClassePadrao::BeforeSalvar();
    // The company first: the number counts within the order's own company, which need not be the logged-in one.
    if (ID_EMPRESA == 0)
        ID_EMPRESA = loggedInCompanyId();
    // TIPO and SERIE must be final by now, because the number is unique only together with them
    // and the company. Changing them later does not draw a new number.
    if (NR_PRE_VENDA == 0)
        NR_PRE_VENDA = GeraNumeracao(ID_EMPRESA, TIPO, SERIE);
    // Created once, in upper case and with braces. Later saves keep it, so it can serve to
    // recognise the order.
    if (UUID.isEmpty())
        UUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    ALTERADO = tlNao;
    // An order must not be stored without a payment type, so the entry from CreateNI takes the
    // place of a missing one. The temporary object is dropped as soon as its Id has been read.
    if (ID_TIPO_PGTO == 0)
        ID_TIPO_PGTO = TClasseTipoPagamento::CreateNI()->Id;
    if (ID_CONDICAO_PGTO == 0)
        ID_CONDICAO_PGTO = TClasseCondicaoPagamento::CreateNI()->Id;
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInLogin();
}

// Writes the lines and instalments after the order, since they refer to its Id. GetItens and
// GetParcelas read lists that were not opened before, so this step can also fail because a list
// cannot be read.
void TClassePedidoVenda::AfterSalvar() {
    TClassePadrao::AfterSalvar();
    // The instalments are saved even when a line was not, and then the caller hears of it: a line that is silently
    // left out would change what the order sells.
    const bool itens = GetItens().SalvarTodos();
    // A separate statement on purpose. Joined to the lines' call with &&, it would be skipped as
    // soon as a line failed.
    const bool parcelas = GetParcelas().SalvarTodos();
    // Saving reports this case by exception and not by a false result, so callers of Salvar need
    // to be ready for both.
    if (!itens || !parcelas)
        throw Exception(QString("O pedido %1 foi gravado sem todos os seus itens e parcelas.").arg(GetStrInfoPedido()));
}

int TClassePedidoVenda::GeraNumeracao(int idEmpresa, TTipoPedido tipo, int serie) {
    return nextNumber(idEmpresa, tipo, serie);
}

// Draws a new number even if the order already has one, whereas BeforeSalvar numbers only an order
// that still has 0. The result stays in memory until the order is saved.
int TClassePedidoVenda::GeraNumeracao() {
    // The series must be settled first, because the number is counted within it.
    if (SERIE == 0)
        SERIE = ID_TERMINAL;
    NR_PRE_VENDA = GeraNumeracao(ID_EMPRESA, TIPO, SERIE);
    return NR_PRE_VENDA;
}

// Tells which number would come next in the logged-in company. It changes no order, and a later
// save counts anew.
int TClassePedidoVenda::GetNrPedido(TTipoPedido tipo, int serie) {
    return nextNumber(loggedInCompanyId(), tipo, serie);
}

// Reads the rows that belong to this order into a list of lines or of instalments. An empty
// element of the list supplies the DAO with its table, so one method serves both.
void TClassePedidoVenda::loadDetail(TListaPadraoBase& lista) {
    // Has to live until the end of the method, because dao is a reference obtained from this
    // object.
    const std::unique_ptr<TClassePadrao> modelo = lista.GetInstance();
    TClassePadraoDAO& dao = modelo->GetDAO();
    // Without an answer from the database the list would be empty, and a total or a replacement built on it wrong.
    const std::unique_ptr<Query> query = dao.GetQueryBuscar(QVariantList{Id}, QStringList{"ID_DAV_PRE_VENDA"}, false);
    if (!query)
        throw Exception(QString("O pedido %1 não pôde ser lido por inteiro (%2).").arg(Id).arg(dao.NomeTabela));
    dao.BuscarLista(*query, lista);
}

// Replaces the cached lines with those in the database. Changes to lines that were not saved are
// lost, and references into the old list are no longer valid.
void TClassePedidoVenda::reloadItems() {
    auto lista = std::make_unique<TListaPadrao<TClassePedidoVendaItens>>(this);
    lista->PropriedadeMestre = "ID";
    lista->PropriedadeDetalhe = "ID_DAV_PRE_VENDA";
    // An order that was not stored yet has no rows to read and gets an empty list without a query.
    if (Id > 0)
        loadDetail(*lista);
    // The swap comes last. If reading throws, the previous list is still in place and the order
    // stays usable.
    listaItens_ = std::move(lista);
}

// Works like reloadItems, for the instalments: build, read, then swap, so that a failed read
// leaves the old list.
void TClassePedidoVenda::reloadInstalments() {
    auto lista = std::make_unique<TListaPadrao<TClassePedidoVendaParcelas>>(this);
    lista->PropriedadeMestre = "ID";
    lista->PropriedadeDetalhe = "ID_DAV_PRE_VENDA";
    if (Id > 0)
        loadDetail(*lista);
    listaParcelas_ = std::move(lista);
}

// Reads the lines on the first call. An empty list counts as loaded too, so an order without lines
// is not queried again. The reference holds until the next reload, which Calcular,
// DeletaItensCancelados and BaixarEstoque_ML trigger.
TListaPadrao<TClassePedidoVendaItens>& TClassePedidoVenda::GetItens() {
    if (!listaItens_)
        reloadItems();
    return *listaItens_;
}

// Same pattern as GetItens. Here DeletarParcelas is the method that replaces the list and ends the
// life of earlier references.
TListaPadrao<TClassePedidoVendaParcelas>& TClassePedidoVenda::GetParcelas() {
    if (!listaParcelas_)
        reloadInstalments();
    return *listaParcelas_;
}

// Works on the stored lines, so lines have to be saved before it is called or their changes are
// neither counted nor kept. The new totals stay in memory until the order itself is saved.
void TClassePedidoVenda::Calcular() {
    // A fresh list, not Clear: Clear would mark the stored lines for deletion at the next save. The total is cleared
    // only once the lines have been read, so that lines that cannot be read leave it as it was.
    reloadItems();
    VLR_PRODUTOS = 0;
    for (int index = 0; index < listaItens_->Count(); ++index) {
        const TClassePedidoVendaItens& item = (*listaItens_)[index];
        // Cancelled lines are not sold and bonus lines are not charged, so neither adds to the
        // products total.
        if (item.CANCELADO != 0 || item.BONIFICACAO)
            continue;
        // Each line is rounded to its own decimals before it is added. Three lines of 2 x 1.234 at
        // 2 decimals give 2.47 each and 7.41 in all, while rounding only the sum of 7.404 would
        // give 7.40.
        VLR_PRODUTOS += ArredondaABNT(item.QTDADE * item.VLR_UNIT - item.VLR_DESCONTO, item.DECIMAIS_VALOR);
    }
    // The lines' discounts are already in VLR_PRODUTOS, and VLR_DESCONTO is the order's own.
    // Products of 200, surcharge 5, ICMS ST 3, IPI 2 and discount 10 make a total of 200. Freight
    // has no part in the sum.
    VLR_TOTAL = VLR_PRODUTOS + VLR_ACRESCIMO + VLR_ICMS_ST + VLR_IPI - VLR_DESCONTO;
}

// Deletes the cancelled lines from the database, not just from the list. It starts from a fresh
// read, so the stored flags decide and not unsaved ones.
void TClassePedidoVenda::DeletaItensCancelados() {
    reloadItems();
    bool excluiu = false;
    for (int index = 0; index < listaItens_->Count(); ++index) {
        TClassePedidoVendaItens& item = (*listaItens_)[index];
        // Excluir stands on the left so that it runs for each cancelled line. With the operands
        // swapped, the first success would short-circuit the rest and leave them stored.
        if (item.CANCELADO == 1)
            excluiu = item.Excluir() || excluiu;
    }
    // The deleted lines must leave the list, or the order's next save would insert them again.
    if (excluiu)
        reloadItems();
}

// Deletes the stored instalments one by one and stops with an exception at the first that cannot
// be deleted. Instalments before that one have already gone through Excluir by then.
void TClassePedidoVenda::DeletarParcelas() {
    reloadInstalments();
    for (int index = 0; index < listaParcelas_->Count(); ++index) {
        if (!(*listaParcelas_)[index].Excluir())
            throw Exception(QString("As parcelas do pedido %1 não puderam ser excluídas.").arg(GetStrInfoPedido()));
    }
    // Leaves the list in step with the table, so that the next save does not write back
    // instalments that were just deleted.
    reloadInstalments();
}

// Loads the customer when first asked for and again when ID_CLIENTE has changed. The order owns
// the object: callers must not delete it, and the pointer ends with the next change of customer.
// Null means that no customer is set.
TClasseEntidade* TClassePedidoVenda::GetCliente() {
    if (ID_CLIENTE <= 0)
        return nullptr;
    if (!cliente_ || cliente_->Id != ID_CLIENTE)
        cliente_ = std::make_unique<TClasseEntidade>(ID_CLIENTE);
    return cliente_.get();
}

// Same caching as GetCliente, keyed on ID_TIPO_PGTO, so a change of payment type is noticed at the
// next call.
TClasseTipoPagamento* TClassePedidoVenda::GetTipoPagamento() {
    if (ID_TIPO_PGTO <= 0)
        return nullptr;
    if (!tipoPagamento_ || tipoPagamento_->Id != ID_TIPO_PGTO)
        tipoPagamento_ = std::make_unique<TClasseTipoPagamento>(ID_TIPO_PGTO);
    return tipoPagamento_.get();
}

// Number and series as one text, for example 123/1. It identifies the order in this class's error
// messages.
QString TClassePedidoVenda::GetStrInfoPedido() const {
    return QString::number(NR_PRE_VENDA) + "/" + QString::number(SERIE);
}

// Sends the order's total to the payment service as a charge and stores the link that comes back.
// Missing settings or customer data raise an exception before anything is sent, and a reply
// without a link gives false.
bool TClassePedidoVenda::Pixapay_EnviarLinkPagamento() {
    const TParametros* todos = loggedInCompanyParameters();
    if (!todos || !todos->paramFinanceiro)
        throw Exception("IDK da empresa nao informado");
    // The checks from here on follow the account: identification, token, then bank. A blank one is
    // caught after trimming, so spaces alone do not pass.
    const TClasseConta& conta = todos->paramFinanceiro->ContaPixaPay();
    if (conta.PIXAPAY_IPK.trimmed().isEmpty())
        throw Exception("IDK da empresa nao informado");
    if (conta.PIXAPAY_TOKEN_BASIC.trimmed().isEmpty())
        throw Exception("Token Basic da empresa nao informado");
    if (conta.CodigoBanco != "999")
        throw Exception("Conta bancaria deve ser do banco PIXAPAY");

    const std::shared_ptr<TPessoa> pessoa = TClassePessoa::GetPessoa(ID_CLIENTE, false);
    if (!pessoa || pessoa->Codigo <= 0)
        throw Exception("Cliente do pedido nao encontrado");
    // The address belongs to the person, so pessoa has to stay alive as long as this pointer is
    // used.
    TENTIDADE_ENDERECO* endereco = pessoa->EnderecoPrincipal.get();
    if (!endereco || endereco->IsEmpty)
        throw Exception("Cliente do pedido sem endereco principal");
    // A CPF has 11 digits and a CNPJ 14. Punctuation must go first, because a formatted CPF is 14
    // characters long and would otherwise be taken for a company.
    const QString tipoPessoa = SomenteNumeros(pessoa->CPFCNPJ).size() > 13 ? "J" : "F";
    // An address may come without a city. The request then carries an empty name instead of
    // reading through a null pointer.
    TClasseCidade* cidade = endereco->Cidade();

    // Uses VLR_TOTAL as it stands in memory, so Calcular has to run beforehand if lines have
    // changed. The charge falls due one day from now and is split by the number of active
    // instalments.
    const QString resposta = TPixapayService::EnviarContaReceber(
        conta, pessoa->Nome, pessoa->NomeFant, tipoPessoa, pessoa->CPFCNPJ, endereco->Endereco, endereco->Numero,
        endereco->Complemento, endereco->Bairro, endereco->CEP, cidade ? cidade->Nome : QString(), endereco->UF(),
        "Ref. Ao pedido nr. " + QString::number(NR_PRE_VENDA), VLR_TOTAL, now().addDays(1),
        GetParcelas().CountActive());
    const TPixapayPagamento pagamento = TPixapayService::LerRetornoContaReceber(resposta);
    // Without a link the order is neither changed nor saved.
    if (pagamento.LinkPagamento.isEmpty())
        return false;
    // Link, flag and the service's id for the charge are set together and saved in one step, so a
    // stored order does not show one without the others.
    PAGO_POR_LINK = tlSim;
    LINK_PAGAMENTO = pagamento.LinkPagamento;
    FMO_IDPK = pagamento.IdCR;
    return Salvar();
}

std::vector<TOpcaoComboBox> TClassePedidoVenda::GetListSituacao() {
    return {{"Ativo", "0"}, {"Inativo", "1"}};
}

// Cancels one order by id and writes the reason to its history. False means that the order was not
// found or not saved.
bool TClassePedidoVenda::CancelaPreVenda(int id, int motivo, const QString& descricaoMotivo) {
    TClassePedidoVenda pedido(id);
    if (pedido.Id <= 0)
        return false;
    // An order in a delivery load keeps its status.
    if (pedido.ID_CARGA < 1)
        pedido.STATUS = 2;
    // Without a reason in the call, the one already in the order is kept.
    if (motivo > 0)
        pedido.ID_MOTIVO_CANCELAMENTO = motivo;
    pedido.DT_HR_CANCELAMENTO = now();
    // Cuts the ties to the documents that came from the order, so that it no longer counts as part
    // of an invoice.
    pedido.ID_PED = pedido.ID_EMISSAO_NF = pedido.ID_DAVPREVENDA = pedido.ID_CONTA_CLIENTE = 0;
    if (const int pessoa = CodigoPessoaUsuarioLogado(); pessoa > 0)
        pedido.ID_FUNCIONARIO_CANCELAMENTO = pessoa;
    // The quotation behind the order is changed directly in its table, before the order itself is
    // saved.
    if (pedido.ID_ORCAMENTO_VENDA > 0)
        executar("UPDATE TORCAMENTO_VENDA SET STATUS = 3 WHERE ID = " + QString::number(pedido.ID_ORCAMENTO_VENDA));
    // The result is held back while the history is written, so the caller gets the answer of the
    // save.
    const bool salvo = pedido.Salvar();
    GravaHistoricoPedido(pedido.Id, descricaoMotivo);
    return salvo;
}

// Takes the orders of an invoice out of the invoiced state. The order found first decides the
// path: type tpDFe is changed as an object, other types by one UPDATE on the orders linked to the
// invoice.
bool TClassePedidoVenda::CancelaPreVenda_DFe(int idNFe, bool completo, const QString& descricaoMotivo) {
    const std::unique_ptr<TClassePedidoVenda> pedido = CreateByDFe(idNFe);
    if (pedido->Id <= 0)
        return false;
    if (pedido->TIPO == tpDFe) {
        // On this path completo has no influence: the status becomes 66 either way.
        pedido->STATUS = 66;
        const bool salvo = pedido->Salvar();
        TClasseDAV_PRE_VENDA_HISTORICO::GravaHistorico(pedido->Id, descricaoMotivo);
        return salvo;
    }
    // A complete cancellation gives status 2, otherwise the orders go to 66.
    const QString status = completo ? "2" : "66";
    if (!executar("UPDATE TDAV_PRE_VENDA PV SET PV.STATUS = " + status + " WHERE PV.ID_EMISSAO_NF = :ID_NF", {idNFe}))
        return false;
    try {
        // The UPDATE leaves ID_EMISSAO_NF as it is, so the same condition still finds the orders
        // for their history entries.
        for (int id : ids("SELECT PV.ID FROM TDAV_PRE_VENDA PV WHERE PV.ID_EMISSAO_NF = :ID_NF", {idNFe}))
            TClasseDAV_PRE_VENDA_HISTORICO::GravaHistorico(id, descricaoMotivo);
    } catch (const std::exception&) {
        // The history is a record of the cancellation, which has happened already.
    }
    return true;
}

// Cancels the orders of an invoice one by one through Salvar. True requires at least one order and
// that each of them was saved.
bool TClassePedidoVenda::SetCanceladoByDFe(int idDFe, int idMotivo, int nrDocumentoFiscal,
                                           const QString& tipoDocFiscal) {
    // The history comes first, while the orders can still be found by ID_EMISSAO_NF. The loop
    // further down clears that link.
    if (nrDocumentoFiscal != 0) {
        try {
            const QString texto = "Cancelamento por " + tipoDocFiscal + " - Nr." + QString::number(nrDocumentoFiscal);
            for (int id : ids("SELECT ID FROM TDAV_PRE_VENDA PV WHERE PV.ID_EMISSAO_NF = :PE_ID_DFE", {idDFe}))
                TClasseDAV_PRE_VENDA_HISTORICO::GravaHistorico(id, texto);
        } catch (const std::exception&) {
            // The history is a record only: the cancellation goes on without it.
        }
    }
    // Every order of the invoice is cancelled with it, as its history now says: an order left behind would stay
    // invoiced by a cancelled document and never be offered for invoicing again.
    const QList<int> pedidos = ids("SELECT ID FROM TDAV_PRE_VENDA PV WHERE PV.ID_EMISSAO_NF = :PE_ID_DFE", {idDFe});
    // Starts as false when no order was found, so an invoice without orders is not reported as
    // cancelled.
    bool salvos = !pedidos.isEmpty();
    for (int id : pedidos) {
        TClassePedidoVenda pedido(id);
        // An order that cannot be loaded counts as a failure, but the remaining ones are still
        // cancelled. Saving the object here would create a new order from the defaults.
        if (pedido.Id <= 0) {
            salvos = false;
            continue;
        }
        pedido.STATUS = 2;
        pedido.STATUS_CARGA = 2;
        pedido.DT_HR_CANCELAMENTO = now();
        pedido.OPERADOR = loggedInLogin();
        pedido.DT_HR_ATUALIZACAO = now();
        // Orders of type tpDFe keep their link to the document and stay at status 2. The others
        // lose their document links.
        if (pedido.TIPO != tpDFe) {
            // An order in a delivery load gets 33 instead of 2. With load 7 it ends at 33, without
            // a load at 2. SetFaturadoByDFe later moves orders at 33 back to 1 when an invoice
            // names them.
            if (pedido.ID_CARGA > 0)
                pedido.STATUS = 33;
            pedido.ID_EMISSAO_NF = pedido.ID_PED = pedido.ID_CONTA_CLIENTE = pedido.ID_DAVPREVENDA = 0;
            if (idMotivo > 0)
                pedido.ID_MOTIVO_CANCELAMENTO = idMotivo;
        }
        // Salvar is on the left so that it also runs after an earlier order has failed.
        salvos = pedido.Salvar() && salvos;
    }
    return salvos;
}

// Marks orders as invoiced in two passes. The first takes orders linked directly to the invoice
// that are in a load or of type 2, the second those named by the invoice's items.
bool TClassePedidoVenda::SetFaturadoByDFe(int idDFe) {
    if (!executar("UPDATE TDAV_PRE_VENDA PV SET PV.STATUS = 1,     PV.DT_HR_FATURAMENTO = CURRENT_TIMESTAMP,     "
                  "PV.DT_HR_ATUALIZACAO = CURRENT_TIMESTAMP WHERE PV.ID_EMISSAO_NF = :PE_ID_DFE   AND (PV.ID_CARGA > "
                  "0 OR PV.TIPO = 2) ",
                  {idDFe}))
        return false;
    // Several items can come from the same order. DISTINCT brings each order up once.
    std::unique_ptr<Query> query = openSystemQuery(
        "SELECT DISTINCT r.ID_PRE_VENDA FROM TEMISSAO_NFI r WHERE r.ID_EMISSAO_NF = :PE_ID_DFE   AND r.ID_PRE_VENDA IS "
        "NOT NULL ",
        {idDFe});
    if (!query)
        return false;
    // The condition STATUS = 33 limits this pass to orders waiting in that status, so those set to
    // 1 by the first statement are left alone.
    for (query->first(); !query->eof(); query->next()) {
        executar(
            "UPDATE TDAV_PRE_VENDA SET STATUS = 1,     DT_HR_FATURAMENTO = CURRENT_TIMESTAMP,     "
            "DT_HR_ATUALIZACAO = CURRENT_TIMESTAMP WHERE ID = :PE_ID   AND STATUS = 33",
            {query->field(0).asInt()});
    }
    return true;
}

// Sets the status, the link to the PED and the invoicing time in one statement. An idPED of 0 or
// less is written as NULL and not as 0, since ListaPedidosDFePendentesFaturar looks for ID_PED IS
// NULL.
bool TClassePedidoVenda::SetStatusByPED(int id, int idPED, int status) {
    return executar(
        "UPDATE TDAV_PRE_VENDA PV SET PV.STATUS = :PE_STATUS, PV.ID_PED = :PE_ID_PED, "
        "PV.DT_HR_FATURAMENTO = CURRENT_TIMESTAMP WHERE PV.ID = :PE_ID;",
        {status, idPED > 0 ? QVariant(idPED) : QVariant(), id});
}

// Derives the order's status from how much of the ordered quantity has been delivered, and records
// the invoice once the delivery is complete.
bool TClassePedidoVenda::MudaStatusEntrega(int idPedido, int idNFe) {
    TDbUtil* util = systemDbUtil();
    if (!util || !util->ConexaoValida())
        return false;
    // Types from tpDFe upwards do not follow deliveries. They are left unchanged, and that counts
    // as success.
    if (util->ValorCampoInt("TDAV_PRE_VENDA", "TIPO", "ID = " + QString::number(idPedido)) >= tpDFe)
        return true;
    // The inner SUM adds up the deliveries of one line that are not cancelled, and the outer one
    // adds the lines. A line without deliveries gives NULL, which the outer SUM passes over.
    const QString sql = QStringList{"SELECT", "SUM(TDAV_PRE_VENDAI.QTDADE) AS QT_PEDIDA,",
                                    "SUM((SELECT SUM(TDAV_PRE_VENDA_ENTREGA.QTDADE)",
                                    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line of the statement
                                    "   FROM TDAV_PRE_VENDA_ENTREGA WHERE TDAV_PRE_VENDA_ENTREGA.ID_DAV_PRE_VENDAI = "
                                    "TDAV_PRE_VENDAI.ID AND TDAV_PRE_VENDA_ENTREGA.CANCELADO = 0)) as QT_FATURADA",
                                    "FROM TDAV_PRE_VENDAI", "WHERE TDAV_PRE_VENDAI.ID_DAV_PRE_VENDA = :PRE_VENDA"}
                            .join("\n");
    std::unique_ptr<Query> query = openSystemQuery(sql, {idPedido});
    if (!query)
        return false;
    const double pedida = query->isEmpty() ? 0 : query->field("QT_PEDIDA").asFloat();
    const double faturada = query->isEmpty() ? 0 : query->field("QT_FATURADA").asFloat();
    // With 10 ordered, 10 delivered gives 1, 4 delivered gives 88 and none gives 0. The quantities
    // are compared as totals of the whole order, not line by line, and two zeros count as
    // complete.
    const int status = faturada >= pedida ? 1 : faturada != 0 ? 88 : 0;
    QString update =
        "UPDATE TDAV_PRE_VENDA SET STATUS = " + QString::number(status) + ", DT_HR_ATUALIZACAO = CURRENT_TIMESTAMP ";
    // COALESCE keeps an invoice and an invoicing time that are already there, so a later call does
    // not replace the first ones.
    if (status == 1 && idNFe > 0) {
        update += ", ID_EMISSAO_NF = COALESCE(ID_EMISSAO_NF, " + QString::number(idNFe) +
                  "), DT_HR_FATURAMENTO = COALESCE(DT_HR_FATURAMENTO, CURRENT_TIMESTAMP) ";
    }
    update += " WHERE ID = " + QString::number(idPedido);
    util->ExecSQL(update);
    return true;
}

// Sets both printed flags and clears both sequence columns in one statement, so no reader sees one
// change without the other.
void TClassePedidoVenda::MudaStatusImpressao(int id) {
    executar(
        "UPDATE TDAV_PRE_VENDA PV SET PV.IMPRESSO = 1, PV.SEQ_IMPRESS_FAT_ECF = NULL, PV.SEQ_IMPRESS_RG_ECF = "
        "NULL, PV.IMPRESSO_RG = 1 WHERE PV.ID =:param_id",
        {id});
}

// The rule is kept in the status table, not in code. An unknown status or a query that cannot be
// opened means no, so changes are refused in doubt.
bool TClassePedidoVenda::PermiteAlterar(int codStatus) {
    std::unique_ptr<Query> query = openSystemQuery(
        "SELECT ST.PERMITE_ALTERAR FROM TDAV_PRE_VENDA_STATUS ST WHERE ST.cod_status =:Codstatus", {codStatus});
    return query && !query->isEmpty() && query->field(0).asInt() == 1;
}

// Same look-up as PermiteAlterar, on the column for invoicing, and with the same refusal in doubt.
bool TClassePedidoVenda::PermiteFaturar(int codStatus) {
    std::unique_ptr<Query> query = openSystemQuery(
        "SELECT ST.PERMITE_FATURAR FROM TDAV_PRE_VENDA_STATUS ST WHERE ST.cod_status =:Codstatus", {codStatus});
    return query && !query->isEmpty() && query->field(0).asInt() == 1;
}

// The ordered quantity of one line. 0 is also the answer for a line that does not exist or a query
// that could not be opened.
double TClassePedidoVenda::GetQuantidadeOriginalItem(int idPreVendaItem) {
    std::unique_ptr<Query> query =
        openSystemQuery("SELECT QTDADE FROM TDAV_PRE_VENDAI WHERE ID = " + QString::number(idPreVendaItem));
    return query && !query->isEmpty() ? query->field(0).asFloat() : 0;
}

// Adds up the line's deliveries that are not cancelled, the same rows that MudaStatusEntrega
// counts. With 10 from GetQuantidadeOriginalItem and 4 from here, 6 are still open.
double TClassePedidoVenda::GetQtdadeJaFaturada(int idPreVendaItem) {
    std::unique_ptr<Query> query = openSystemQuery(
        "SELECT SUM(QTDADE) FROM TDAV_PRE_VENDA_ENTREGA WHERE ID_DAV_PRE_VENDAI = " + QString::number(idPreVendaItem) +
        " AND CANCELADO = 0");
    return query && !query->isEmpty() ? query->field(0).asFloat() : 0;
}

// Checks the stored products total against the stored lines, leaving out cancelled and bonus lines
// as Calcular does. True means that no difference was found, which includes the cases where
// nothing was compared.
bool TClassePedidoVenda::ValidaTotaisPrevenda(int idPrevenda, bool forcar) {
    // The products total is net of the lines' discounts, and so is the lines' sum that it is checked against.
    const QString sql =
        QStringList{
            "SELECT PV.STATUS, PV.VLR_PRODUTOS, (SELECT SUM(PI.TOTAL_BRUTO - COALESCE(PI.VLR_DESCONTO, 0)) "
            "FROM TDAV_PRE_VENDAI PI ",
            "WHERE PI.ID_DAV_PRE_VENDA = PV.ID AND COALESCE(CANCELADO,0) = 0 AND COALESCE(BONIFICACAO,0) = 0 "
            "AND QTDADE > 0) AS VLR_ITENS FROM TDAV_PRE_VENDA PV",
            "WHERE PV.ID = :ID_PREVENDA"}
            .join("\n");
    std::unique_ptr<Query> query = openSystemQuery(sql, {idPrevenda});
    // An order that cannot be read is not reported as wrong, so true is no proof that it exists.
    if (!query || query->isEmpty())
        return true;
    const int status = query->field("STATUS").asInt();
    // Orders at status 0 or 99 are compared, others only when forced. A line of 100.00 gross with
    // a discount of 5.00 matches a products total of 95.00, since both sides are 950000 units.
    if (status == 0 || status == 99 || forcar)
        return toCurrencyUnits(query->field("VLR_PRODUTOS").asFloat()) ==
               toCurrencyUnits(query->field("VLR_ITENS").asFloat());
    return true;
}

// Lists the logged-in company's e-commerce orders that have a tracking number and are not yet
// marked as synchronised.
std::unique_ptr<TListaPadrao<TClassePedidoVenda>> TClassePedidoVenda::ListaPedidosSincroniaLojaIntegrada() {
    auto lista = std::make_unique<TListaPadrao<TClassePedidoVenda>>();
    const QString sql =
        "SELECT P.ID, P.NR_RASTREIO FROM TDAV_PRE_VENDA P WHERE P.ORIGEM_ECOMMECER = 1 AND P.NR_RASTREIO <> '' AND "
        "P.SINCRONIZADO = 0 AND P.ID_EMPRESA = " +
        QString::number(loggedInCompanyId());
    // The ids are read first and each order is then loaded in full, so every entry costs a query
    // of its own. The list takes ownership of the objects.
    for (int id : ids(sql, {}))
        lista->Adicionar(std::make_unique<TClassePedidoVenda>(id));
    return lista;
}

// Lists orders of type 2 at status 0 or 33 that have a value, no PED, and either no invoice or one
// that is still at its initial status.
std::unique_ptr<TListaPadrao<TClassePedidoVenda>> TClassePedidoVenda::ListaPedidosDFePendentesFaturar() {
    auto lista = std::make_unique<TListaPadrao<TClassePedidoVenda>>();
    const QString sql =
        QStringList{"SELECT PV.ID FROM TDAV_PRE_VENDA PV",
                    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line of the statement
                    "WHERE PV.ID_EMPRESA = :PE_EMPRESA AND PV.TIPO = 2 AND PV.ID_PED IS NULL AND PV.STATUS IN (0, 33) "
                    "AND PV.VLR_TOTAL > 0",
                    "AND (PV.ID_EMISSAO_NF IS NULL OR PV.ID_EMISSAO_NF IN (",
                    "  SELECT NF.ID FROM TEMISSAO_NF NF WHERE NF.STATUS = 0 ",
                    "  AND (NF.STATUS_NFE IS NULL OR NF.STATUS_NFE = '' OR NF.STATUS_NFE = '0')", "))"}
            .join("\n");
    // As in the listing above, the statement gives ids alone and the constructor reads the rest.
    for (int id : ids(sql, {loggedInCompanyId()}))
        lista->Adicionar(std::make_unique<TClassePedidoVenda>(id));
    return lista;
}

// Builds the dataset of orders open for invoicing in one company, with fields and captions ready
// for display. The caller owns the query.
std::unique_ptr<Query> TClassePedidoVenda::GetListaPedidosParaFaturar(int idEmpresa, TTipoPedido tipo) {
    // Customer and seller are inner joins, so an order without one of them does not appear. Load,
    // route and classes are optional. Names that differ are shown together, the customer's trade
    // name first and the seller's legal name first.
    static const QStringList linhas{"SELECT ",
                                    "  P.ID,",
                                    "  P.NR_PRE_VENDA,",
                                    "  P.NR_PRE_VENDA || '/' || P.SERIE AS NR_DOC,",
                                    "  P.DT_HR_EMISSAO,",
                                    "  P.DT_HR_PREVISAO_ENTREGA,",
                                    "  P.ID_CLIENTE,",
                                    "  CASE WHEN CLI.NOME_FANTASIA = CLI.NOME_RAZAO THEN CLI.NOME_RAZAO",
                                    "       ELSE CLI.NOME_FANTASIA || ' (' || CLI.NOME_RAZAO || ')'",
                                    "  END AS NOME_CLIENTE,",
                                    "  CLI.CNPJ_CPF,",
                                    "  CE.DESCRICAO AS CLASS_CLIENTE,",
                                    "  R.DESCRICAO AS DESC_ROTA,",
                                    "  P.VLR_TOTAL,",
                                    "  P.VLR_PRODUTOS,",
                                    "  P.ID_FUNCIONARIO AS ID_VENDEDOR,",
                                    "  CASE WHEN VEN.NOME_FANTASIA = VEN.NOME_RAZAO THEN VEN.NOME_FANTASIA",
                                    "       ELSE VEN.NOME_RAZAO || ' (' || VEN.NOME_FANTASIA || ')'",
                                    "  END AS NOME_VENDEDOR,",
                                    "  CP.DESCRICAO AS CLASS_PEDIDO,",
                                    "  P.OBSERVACAO,",
                                    "  P.ID_CARGA,",
                                    "  C.DESCRICAO AS DESC_CARGA,",
                                    "  P.SEQUENCIA_CARGA",
                                    "FROM TDAV_PRE_VENDA P",
                                    "LEFT JOIN TCARGA C ON C.ID = P.ID_CARGA",
                                    "LEFT JOIN TCLASSIFICACAO_PEDIDO CP ON CP.ID = P.ID_CLASS_PEDIDO",
                                    "INNER JOIN TENTIDADE CLI ON CLI.ID = P.ID_CLIENTE",
                                    "LEFT JOIN TCLASSIFICACAO_ENTIDADE CE ON CLI.ID_CLASS_ENTIDADE = CE.ID",
                                    "INNER JOIN TENTIDADE VEN ON VEN.ID = P.ID_FUNCIONARIO",
                                    "LEFT JOIN TROTA R ON R.ID = CLI.ID_ROTA",
                                    "WHERE P.ID_EMPRESA = :PE_EMP",
                                    "  AND P.STATUS IN (0, 99)",
                                    "  AND P.TIPO = :PE_TIPO",
                                    "  AND P.VLR_TOTAL > 0",
                                    "ORDER BY P.NR_PRE_VENDA ASC"};
    // One column of the listing. The name must match a column or alias of the statement, because
    // the fields are created and found again by it.
    struct Campo {
        const char* nome;
        FieldType tipo;
        const char* rotulo;
    };
    // ID_CARGA is selected for the joins' sake and gets no field, so the dataset does not offer it.
    static const std::vector<Campo> campos{
        {"ID", FieldType::Integer, "Id"},
        {"NR_PRE_VENDA", FieldType::Integer, "Pré-Venda"},
        {"NR_DOC", FieldType::Text, "Documento"},
        {"DT_HR_EMISSAO", FieldType::Timestamp, "Emissão"},
        {"DT_HR_PREVISAO_ENTREGA", FieldType::Timestamp, "Previsão Entrega"},
        {"ID_CLIENTE", FieldType::Integer, "Id.Cliente"},
        {"NOME_CLIENTE", FieldType::Text, "Cliente"},
        {"CNPJ_CPF", FieldType::Text, "CNPJ/CPF"},
        {"CLASS_CLIENTE", FieldType::Text, "Class. Cliente"},
        {"DESC_ROTA", FieldType::Text, "Rota"},
        {"VLR_TOTAL", FieldType::Float, "Total"},
        {"VLR_PRODUTOS", FieldType::Float, "Produtos"},
        {"ID_VENDEDOR", FieldType::Integer, "Cod. Vendedor"},
        {"NOME_VENDEDOR", FieldType::Text, "Vendedor"},
        {"CLASS_PEDIDO", FieldType::Text, "Class. Pedido"},
        {"OBSERVACAO", FieldType::Text, "Observação"},
        {"DESC_CARGA", FieldType::Text, "Carga"},
        {"SEQUENCIA_CARGA", FieldType::Integer, "Seq. Carga"},
    };
    // Errors from here on are passed on with a text that names the task, and the original message
    // is kept at its end.
    try {
        TDbUtil* util = systemDbUtil();
        std::unique_ptr<Query> query = util ? util->GetQuery() : nullptr;
        if (!query)
            throw Exception("A consulta não pôde ser criada.");
        query->setSql(linhas.join("\n"));
        query->setParam("PE_EMP", idEmpresa);
        query->setParam("PE_TIPO", static_cast<int>(tipo));
        // The fields have to exist before the standard set-up runs and before captions can be set
        // on them.
        for (const Campo& campo : campos)
            query->addField(campo.nome, campo.tipo).objectName = campo.nome;
        // The standard set-up first: it would put the dictionary's labels in place of the listing's own.
        util->DataSetFix(*query);
        for (const Campo& campo : campos)
            query->field(campo.nome).label = campo.rotulo;
        // Hidden from the user but still in the dataset, so the chosen row can be traced to its
        // order.
        query->field("ID").visible = false;
        return query;
    } catch (const std::exception& error) {
        throw Exception("Erro ao obter pedidos para faturar: " + messageOf(error));
    }
}

// Lists an order's lines with its discount spread over them in proportion to their value. A
// discount of 10 on products of 200 is 5 percent, so a line of 2 x 50 carries 5 and comes to 95.
// NULLIF turns a products total of 0 into NULL, which avoids a division by zero. The product id of
// a line refers to the company's product, hence two joins to reach the description.
std::unique_ptr<Query> TClassePedidoVenda::GetItensPedido(int idDAV) {
    const QString sql = QStringList{"SELECT",
                                    "    P.CODIGO_BARRAS,",
                                    "    P.DESCRICAO,",
                                    "    PVI.QTDADE,",
                                    "    P.UNI_MED,",
                                    "    PVI.VLR_UNIT,",
                                    "    /* TOTAL BRUTO ITEM */",
                                    "    (PVI.QTDADE * PVI.VLR_UNIT) AS VLR_TOTAL_BRUTO,",
                                    "    /* DESCONTO ITEM */",
                                    "    PVI.VLR_DESCONTO AS VLR_DESC_ITEM,",
                                    "    /* PERCENTUAL DESCONTO PEDIDO */",
                                    "    (PV.VLR_DESCONTO / NULLIF(PV.VLR_PRODUTOS,0)) * 100 AS PERC_DESC_PEDIDO,",
                                    "    /* DESCONTO RATEADO */",
                                    "    (",
                                    "      (PVI.QTDADE * PVI.VLR_UNIT)",
                                    "      *",
                                    "      (PV.VLR_DESCONTO / NULLIF(PV.VLR_PRODUTOS,0))",
                                    "    ) AS VLR_DESC_RATEADO,",
                                    "    /* TOTAL LIQUIDO */",
                                    "    (",
                                    "      (PVI.QTDADE * PVI.VLR_UNIT)",
                                    "      -",
                                    "      (",
                                    "        (PVI.QTDADE * PVI.VLR_UNIT)",
                                    "        *",
                                    "        (PV.VLR_DESCONTO / NULLIF(PV.VLR_PRODUTOS,0))",
                                    "      )",
                                    "    ) AS VLR_TOTAL_LIQUIDO",
                                    "FROM TDAV_PRE_VENDAI PVI",
                                    "INNER JOIN TDAV_PRE_VENDA PV",
                                    "   ON PV.ID = PVI.ID_DAV_PRE_VENDA",
                                    "INNER JOIN TPRODUTOS_EMPRESA PE",
                                    "   ON PE.ID = PVI.ID_PRODUTO",
                                    "INNER JOIN TPRODUTOS P",
                                    "   ON P.ID = PE.ID_PRODUTO",
                                    "WHERE PVI.ID_DAV_PRE_VENDA = :IDDAV"}
                            .join("\n");
    // The result is null when the query cannot be opened, so callers have to test it before use.
    return openSystemQuery(sql, {idDAV});
}

// Writes one stock exit for each stored line that is not cancelled. Bonus lines are included,
// since only CANCELADO is tested. Each call writes new movements, so it should run once per order.
void TClassePedidoVenda::BaixarEstoque_ML() {
    reloadItems();
    for (int index = 0; index < listaItens_->Count(); ++index) {
        const TClassePedidoVendaItens& item = (*listaItens_)[index];
        if (item.CANCELADO == 1)
            continue;
        // A new object for each line, so that no value of the previous line carries over and each
        // line gets its own record.
        TClasseMovimentoEstoque movimento;
        movimento.UNIDADE = item.UNIMED;
        movimento.Data = now();
        movimento.IdProduto = item.ID_PRODUTO;
        movimento.SetTipoMovimento(ME_SAIDA);
        // An exit is stored as a negative quantity: a line of 3 gives -3.
        movimento.Quantidade = -item.QTDADE;
        movimento.SetOrigem(OE_MERCADOLIVRE);
        movimento.Obs = "Baixa de pedido faturado no ML" + ID_ECOMMERCE;
        movimento.IdLocalEstoque = 1;
        movimento.TIPO_ESTOQUE = 0;
        movimento.Custo = item.CUSTO;
        movimento.IdDocumento = ID_DAVPREVENDA;
        // A line whose exit was not stored would leave the stock too high without a word.
        if (!movimento.Salvar()) {
            // The exception ends the loop. Movements of earlier lines have been saved by then, and
            // later lines have none.
            throw Exception(QString("Movimento de estoque do produto %1 do pedido %2 não foi gravado.")
                                .arg(item.ID_PRODUTO)
                                .arg(GetStrInfoPedido()));
        }
    }
}

}  // namespace novaprox
