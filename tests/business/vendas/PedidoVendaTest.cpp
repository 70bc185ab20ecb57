/*
 * Drives the sales order class TClassePedidoVenda against a test database: rows are written by SQL
 * through db, the class is called, and the rows are read back. The fixture fills the global
 * Sistema with a user and company code, logar() adds a company with parameters, and a stopped
 * clock lets dates be compared exactly. Many tests finish by giving Sistema a fresh TDbUtil that
 * cannot create queries, which shows how each call fails; that step has to follow the steps that
 * need the database. PedidoVendaLinkTest adds a local TLS server and a payment account for the
 * payment-link calls.
 */
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseCaixa.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClassePARAM_DAV.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseEntidade.h"
#include "business/vendas/UClassePedidoVenda.h"
#include "business/vendas/UClassePedidoVendaItens.h"
#include "business/vendas/UClassePedidoVendaParcelas.h"
#include "core/DeploymentSettings.h"
#include "core/USistemaInfo.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"

namespace novaprox {
namespace {

// The payment-link test also depends on this day: it expects a due date of 2026-03-06, the day
// after.
const DateTime kAgora(2026, 3, 5, 14, 5, 9);

// Fixture shared by the order tests. Its helpers write rows without going through the order class,
// so a test controls exactly which columns are filled and no key is drawn from a generator.
class PedidoVendaTest : public DataObjectFixture {
protected:
    // Only the user name and the company code are set here; a company object with parameters
    // exists once a test calls logar(). The name "caixa1" is what the tests later expect in
    // OPERADOR, and company 1 is the default of pedido().
    PedidoVendaTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "itens_composicao", "itens_pedido_venda", "produtos", "estoque", "contas",
                             "pedidos_venda"}) {
        Sistema->_LoginUsuarioLogado = "caixa1";
        Sistema->_CodigoEmpresaLogada = 1;
    }
    // Sistema is global, so a company left in it would reach the next test. Tests that set Caixa
    // or ParamTerm reset those themselves.
    ~PedidoVendaTest() override { Sistema->SetEmpresa(nullptr); }

    /// Logs in company 1 with its parameters, by a user who is the person 7.
    TEmpresa& logar() {
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO, NOME_FANTASIA) VALUES (7, 'Vendedor', 'Vendedor')");
        auto empresa = std::make_shared<TEmpresa>();
        empresa->id = 1;
        empresa->CNPJ = "11.111.111/0001-11";
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        // The user's person id is what a new order takes as ID_FUNCIONARIO and what a cancellation
        // stores as ID_FUNCIONARIO_CANCELAMENTO.
        empresa->UsuarioLogado->IdEntidade = 7;
        empresa->Parametros = std::make_shared<TParametros>();
        // The three parameter blocks start with their own defaults; a test changes single fields
        // through the returned reference before it creates an order.
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        empresa->Parametros->paramDAV = std::make_unique<TClassePARAM_DAV>();
        empresa->Parametros->paramFinanceiro = std::make_unique<TClassePARAM_FINANCEIRO>();
        Sistema->SetEmpresa(empresa);
        // The local shared pointer ends here, so the reference relies on Sistema keeping the
        // company until the destructor clears it.
        return *empresa;
    }

    /// An order row written by SQL, as another program would leave it.
    void pedido(int id, int numero, int serie = 1, int tipo = 0, int empresa = 1) {
        // Columns not named here, such as seller, issue date, load and invoice, are left for the
        // test to fill. STATUS starts at 0, and the default kind 0 is the one the numbering test
        // counts as tpDAV.
        db.execute(
            "INSERT INTO TDAV_PRE_VENDA (ID, NR_PRE_VENDA, SERIE, TIPO, ID_EMPRESA, STATUS) "
            "VALUES (?, ?, ?, ?, ?, 0)",
            {id, numero, serie, tipo, empresa});
    }

    // The line id doubles as its SEQUENCIAL. TOTAL_BRUTO is quantity times unit price, without the
    // discount and without rounding: 3 at 3.335 stores 10.005. The fixed cost of 3.5 is what the
    // stock test expects in its movements.
    void linha(int id, int pedido, double qtdade, double unitario, double desconto = 0, int cancelado = 0,
               int bonificacao = 0, int produto = 10) {
        db.execute(
            "INSERT INTO TDAV_PRE_VENDAI (ID, ID_DAV_PRE_VENDA, SEQUENCIAL, ID_PRODUTO, QTDADE, VLR_UNIT, "
            "VLR_DESCONTO, CANCELADO, BONIFICACAO, DECIMAIS_VALOR, TOTAL_BRUTO, UNIMED, CUSTO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 2, ?, 'UN', 3.5)",
            {id, pedido, id, produto, qtdade, unitario, desconto, cancelado, bonificacao, qtdade * unitario});
    }

    // The id is also the instalment number, so ids must differ between orders as well as within
    // one.
    void parcela(int id, int pedido) {
        db.execute("INSERT INTO TDAV_PRE_VENDA_PARCELAS (ID, ID_DAV_PRE_VENDA, PARCELA, VALOR) VALUES (?, ?, ?, 10)",
                   {id, pedido, id});
    }

    // The column name is joined into the SQL text because a name cannot be a bound parameter; pass
    // literal column names only.
    QVariant coluna(const QString& nome, int id) {
        return db.scalar("SELECT " + nome + " FROM TDAV_PRE_VENDA WHERE ID = ?", {id});
    }

    /// The history texts of an order, in the order written.
    QStringList historico(int id) {
        // Stays empty when the order has no history, which the tests use to show that nothing was
        // written.
        QStringList textos;
        for (const Row& row :
             db.execute("SELECT DESCRICAO FROM TDAV_PRE_VENDA_HISTORICO WHERE ID_DAV_PRE_VENDA = ? ORDER BY ID", {id})
                 .rows)
            textos << row[0].toString();
        return textos;
    }

    // As a member it is built after the base fixture and before the constructor body, so the clock
    // already stands still when a test starts.
    FakeClock relogio{kAgora};
};

TEST_F(PedidoVendaTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    // A stopped clock without a date, so that an order made with the defaults has no issue date either.
    relogio.set(DateTime());
    // Elsewhere in these tests an order with company 0 is saved under the logged-in company; code
    // 0 leaves no other company to fill in.
    Sistema->_CodigoEmpresaLogada = 0;
    // Mapping another column, or dropping one, changes this count, so the number has to be updated
    // together with the mapping.
    EXPECT_EQ(TClassePedidoVenda().GetDAO().DicionarioDados().Dados().size(), 123u);
    expectRoundTrip<TClassePedidoVenda>(db);
}

TEST_F(PedidoVendaTest, ANewOrderTakesTheCompanyDefaults) {
    TEmpresa& empresa = logar();
    TClassePARAM_DAV& dav = *empresa.Parametros->paramDAV;
    // The values differ from the plain defaults, so a parameter that is not copied to the order
    // shows up below.
    dav.STATUS_ABERTURA = 99;
    dav.idTabPreco = 3;
    dav.idTipoPagto = 4;
    // The payment condition is left at 0 although a payment type is set: the new order keeps the
    // 0, and the gap is filled only by a save.
    dav.idCondPagto = 0;
    dav.idClassPedido = 6;
    dav.observacao = "Conferir";
    TParamGeral& geral = *empresa.Parametros->paramGeral;
    // This switch decides whether the final consumer, person 1, becomes the customer; the second
    // half of the test turns it off and expects customer 0.
    geral.exibirClientePadraoFaturamento = tlSim;
    geral.idConsFinal = 1;
    geral.tipoFrete = static_cast<TTipoFrete>(2);
    geral.tipoEntrega = static_cast<TTipoEntrega>(1);
    geral.vlrFretePago = 12.5;
    // The running application decides whether the terminal is taken: with this one the order gets
    // terminal 5, with SisRetaguarda it gets 0 from the same ParamTerm.
    Sistema->Aplicativo = RorIzazu;
    Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
    Sistema->ParamTerm->ID_TERMINAL = 5;
    Sistema->Caixa = std::make_shared<TClasseCaixa>();
    Sistema->Caixa->ID = 8;

    TClassePedidoVenda novo;
    EXPECT_EQ(novo.Id, 0);
    EXPECT_EQ(novo.ID_EMPRESA, 1);
    EXPECT_EQ(novo.SERIE, 1);
    // A new order has a series but no number yet; the number is given by GeraNumeracao or by the
    // save.
    EXPECT_EQ(novo.NR_PRE_VENDA, 0);
    EXPECT_EQ(novo.DT_HR_EMISSAO, kAgora);
    EXPECT_EQ(novo.STATUS, 99);
    EXPECT_EQ(novo.ID_FUNCIONARIO, 7);
    EXPECT_EQ(novo.ID_TABELA_PRECO, 3);
    EXPECT_EQ(novo.ID_TIPO_PGTO, 4);
    EXPECT_EQ(novo.ID_CONDICAO_PGTO, 0);
    EXPECT_EQ(novo.ID_CLASS_PEDIDO, 6);
    EXPECT_EQ(novo.ID_CLIENTE, 1);
    EXPECT_EQ(novo.TIPO_FRETE, 2);
    EXPECT_EQ(novo.TIPO_ENTREGA, 1);
    EXPECT_DOUBLE_EQ(novo.VLR_FRETE, 12.5);
    EXPECT_EQ(novo.OBS_INTERNA, "Conferir");
    EXPECT_EQ(novo.ID_TERMINAL, 5);
    EXPECT_EQ(novo.ID_CAIXA, 8);
    EXPECT_EQ(novo.COD_VERSAO_APP, TSistemaInfo::StrVersao());
    EXPECT_EQ(novo.NOME_APP, TSistemaInfo::NomeApp());
    EXPECT_EQ(novo.CNPJ_EMPRESA, "11.111.111/0001-11");
    EXPECT_EQ(novo.ORIGEM_ECOMMECER, tlNao);

    // The back office gives no terminal, and a final consumer that is not shown is not taken.
    Sistema->Aplicativo = SisRetaguarda;
    geral.exibirClientePadraoFaturamento = tlNao;
    TClassePedidoVenda retaguarda;
    EXPECT_EQ(retaguarda.ID_TERMINAL, 0);
    EXPECT_EQ(retaguarda.ID_CLIENTE, 0);
    // Unlike the terminal, the open cash register is taken in the back office too.
    EXPECT_EQ(retaguarda.ID_CAIXA, 8);
    // Both objects hang on the global Sistema, and this fixture's destructor clears only the
    // company.
    Sistema->ParamTerm.reset();
    Sistema->Caixa.reset();
}

TEST_F(PedidoVendaTest, SavingAnOldOrderKeepsWhatItsRowHolds) {
    TEmpresa& empresa = logar();
    // Each default differs from what the row holds, for example status 99 against 0 and freight 8
    // against 0, so a default that leaks into the update is visible.
    empresa.Parametros->paramDAV->STATUS_ABERTURA = 99;
    empresa.Parametros->paramDAV->observacao = "Nova";
    empresa.Parametros->paramGeral->vlrFretePago = 8;
    Sistema->Aplicativo = ZivUrazivi;
    Sistema->Caixa = std::make_shared<TClasseCaixa>();
    Sistema->Caixa->ID = 8;
    // Written elsewhere with no seller, terminal, issue date or notes, and numbered already.
    pedido(40, 12, 3);
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (1, 'DINHEIRO')");
    // A save fills a missing payment type and condition; with both present it has nothing to add
    // to this row.
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_TIPO_PGTO = 1, ID_CONDICAO_PGTO = 1 WHERE ID = 40");

    TClassePedidoVenda antigo(40);
    ASSERT_EQ(antigo.Id, 40);
    ASSERT_TRUE(antigo.Salvar());
    Sistema->Caixa.reset();
    const Row gravada =
        db.execute(
              "SELECT ID_FUNCIONARIO, ID_TERMINAL, DT_HR_EMISSAO, OBS_INTERNA, STATUS, VLR_FRETE, "
              "NR_PRE_VENDA, SERIE, OPERADOR, DT_HR_ATUALIZACAO, ID_CAIXA FROM TDAV_PRE_VENDA WHERE ID = 40")
            .rows.at(0);
    // An absent seller, terminal or issue date must go back to the table as NULL and not as 0, the
    // logged-in seller 7 or the current time.
    for (int indice : {0, 1, 2})
        EXPECT_TRUE(isNull(gravada[indice])) << indice;
    EXPECT_EQ(gravada[3].toString(), "");
    EXPECT_EQ(gravada[4], 0);
    EXPECT_DOUBLE_EQ(gravada[5].toDouble(), 0);
    // The order has a number already, so the save must neither renumber it nor move it to the
    // default series 1.
    EXPECT_EQ(gravada[6], 12);
    EXPECT_EQ(gravada[7], 3);
    // The operator and the update time are the exceptions: a save stamps them on an old order as
    // well.
    EXPECT_EQ(gravada[8], "caixa1");
    EXPECT_EQ(variantToDateTime(gravada[9]), kAgora);
    // Register 8 is open during the save, yet an order that was written without a register stays
    // without one.
    EXPECT_TRUE(isNull(gravada[10]));

    // Read into a list, as a grid does, the row keeps its empty columns too.
    TListaPadrao<TClassePedidoVenda> lista;
    // The arguments are the class description, the value sought, the list to fill and the column
    // to search. Objects built this way must not show company defaults where a column is empty.
    TClassePadrao::BuscarLista(TClassePedidoVenda::Info(), 40, lista, "ID");
    ASSERT_EQ(lista.Count(), 1);
    // The list hands out its elements by their base type; the cast holds because the list was
    // filled from TClassePedidoVenda::Info().
    const auto& listado = static_cast<const TClassePedidoVenda&>(*lista.GetItem(0));
    EXPECT_EQ(listado.ID_FUNCIONARIO, 0);
    EXPECT_EQ(listado.STATUS, 0);
    EXPECT_EQ(listado.OBS_INTERNA, "");
    EXPECT_EQ(listado.ID_CAIXA, 0);

    // An id that is not there gives a new order.
    TClassePedidoVenda ausente(41);
    // Id 0 is how a caller tells that nothing was found. The object is still a full new order with
    // the company defaults, so saving it would be saving a new order.
    EXPECT_EQ(ausente.Id, 0);
    EXPECT_EQ(ausente.STATUS, 99);
    EXPECT_EQ(ausente.SERIE, 1);
}

TEST_F(PedidoVendaTest, NumbersCountPerCompanySeriesAndKind) {
    // With no order in the table the count starts at 1. GetNrPedido takes kind and series and uses
    // the logged-in company; the static GeraNumeracao is given the company first.
    EXPECT_EQ(TClassePedidoVenda::GetNrPedido(tpDAV, 1), 1);
    EXPECT_EQ(TClassePedidoVenda::GeraNumeracao(1, tpDAV, 1), 1);
    pedido(1, 7);
    // The later id has the lower number, so the next number has to come from the highest, 7 + 1 =
    // 8, and not from the last row or the row count.
    pedido(2, 3);
    pedido(3, 50, 2);
    pedido(4, 60, 1, tpPV);
    pedido(5, 70, 1, tpDAV, 2);
    EXPECT_EQ(TClassePedidoVenda::GetNrPedido(tpDAV, 1), 8);
    EXPECT_EQ(TClassePedidoVenda::GeraNumeracao(1, tpDAV, 1), 8);
    // Each remaining row stands alone in its group: series 2 goes from 50 to 51, kind tpPV from 60
    // to 61, company 2 from 70 to 71. Company 3 has no orders and starts at 1.
    EXPECT_EQ(TClassePedidoVenda::GeraNumeracao(1, tpDAV, 2), 51);
    EXPECT_EQ(TClassePedidoVenda::GeraNumeracao(1, tpPV, 1), 61);
    EXPECT_EQ(TClassePedidoVenda::GeraNumeracao(2, tpDAV, 1), 71);
    EXPECT_EQ(TClassePedidoVenda::GeraNumeracao(3, tpDFe, 1), 1);

    // Without a series the terminal is the series.
    TClassePedidoVenda semSerie;
    semSerie.SERIE = 0;
    semSerie.ID_TERMINAL = 2;
    semSerie.GeraNumeracao();
    EXPECT_EQ(semSerie.SERIE, 2);
    // Series 2 of company 1 already holds number 50, so taking the terminal as series has to
    // happen before the number is looked up.
    EXPECT_EQ(semSerie.NR_PRE_VENDA, 51);

    // A save numbers the order within its own company, not the logged-in one.
    db.execute("SET GENERATOR GEN_DAV_PRE_VENDA TO 100");
    // The generator was moved on first because pedido() wrote ids 1 to 5 without drawing from it;
    // a key drawn from the start would clash with them.
    TClassePedidoVenda outraEmpresa;
    outraEmpresa.ID_EMPRESA = 2;
    ASSERT_TRUE(outraEmpresa.Salvar());
    EXPECT_EQ(coluna("NR_PRE_VENDA", outraEmpresa.Id), 71);
    TClassePedidoVenda semEmpresa;
    // A zero company is replaced by the logged-in one before numbering, so the order gets 8, the
    // next number of company 1, series 1.
    semEmpresa.ID_EMPRESA = 0;
    ASSERT_TRUE(semEmpresa.Salvar());
    EXPECT_EQ(coluna("ID_EMPRESA", semEmpresa.Id), 1);
    EXPECT_EQ(coluna("NR_PRE_VENDA", semEmpresa.Id), 8);

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    // A failed read gives 0, which differs from the 1 of an empty table, so a caller can tell the
    // two apart.
    EXPECT_EQ(TClassePedidoVenda::GetNrPedido(tpDAV, 1), 0);
}

TEST_F(PedidoVendaTest, ASaveFillsWhatIsMissingAndSavesTheLinesAndInstalments) {
    // The next key is 41 + 1 = 42, which also fixes the padded code "000042".
    db.execute("SET GENERATOR GEN_DAV_PRE_VENDA TO 41");
    TClassePedidoVenda novo;
    // The key and the code are set here, before anything is written; the save that follows must
    // keep them and still insert the row.
    novo.SetInsercao();
    EXPECT_EQ(novo.Id, 42);
    EXPECT_EQ(novo.CODIGO, "000042");
    // Set so that the save has something to clear: the stored ALTERADO is expected to be 0.
    novo.ALTERADO = tlSim;
    auto item = std::make_unique<TClassePedidoVendaItens>();
    item->ID_PRODUTO = 10;
    item->QTDADE = 2;
    item->VLR_UNIT = 5;
    // The list takes ownership of the line. The line is not given the order's id here; the save
    // has to supply it, as the count by ID_DAV_PRE_VENDA = 42 shows.
    novo.GetItens().Adicionar(std::move(item));
    auto prestacao = std::make_unique<TClassePedidoVendaParcelas>();
    prestacao->PARCELA = 1;
    prestacao->VALOR = 10;
    novo.GetParcelas().Adicionar(std::move(prestacao));
    ASSERT_TRUE(novo.Salvar());

    const Row gravada = db.execute(
                              "SELECT UUID, ALTERADO, ID_TIPO_PGTO, ID_CONDICAO_PGTO, OPERADOR, NR_PRE_VENDA, CODIGO "
                              "FROM TDAV_PRE_VENDA WHERE ID = 42")
                            .rows.at(0);
    const QString uuid = gravada[0].toString();
    // The id is a GUID in braces with upper-case hexadecimal digits; lower case would not match.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                    .match(uuid)
                    .hasMatch())
        << uuid.toStdString();
    EXPECT_EQ(gravada[1], 0);
    // CreateNI() is called again after the save and must lead to the same payment type, so it may
    // not add a new one on each call.
    EXPECT_EQ(gravada[2], TClasseTipoPagamento::CreateNI()->Id);
    EXPECT_GT(gravada[2].toInt(), 0);
    EXPECT_GT(gravada[3].toInt(), 0);
    EXPECT_EQ(gravada[4], "caixa1");
    EXPECT_EQ(gravada[5], 1);
    EXPECT_EQ(gravada[6], "000042");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = 42"), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS WHERE ID_DAV_PRE_VENDA = 42"), 1);

    // The global id is set once.
    ASSERT_TRUE(novo.Salvar());
    // The second save runs on the same object; a new id here would cut the order off from whatever
    // already refers to the old one.
    EXPECT_EQ(coluna("UUID", 42), uuid);
    // The text is number, slash, series. The order is loaded afresh, so both come from the stored
    // row.
    EXPECT_EQ(TClassePedidoVenda(42).GetStrInfoPedido(), "1/1");

    // A line that could not be written does not pass for saved (here its generator gives no key); the instalments
    // are saved all the same.
    db.execute("SET GENERATOR GEN_DAV_PRE_VENDAI TO -10");
    TClassePedidoVenda recusado;
    recusado.GetItens().Adicionar(std::make_unique<TClassePedidoVendaItens>());
    recusado.GetParcelas().Adicionar(std::make_unique<TClassePedidoVendaParcelas>());
    // The error is raised although the instalments are written, and it does not take them back:
    // the counts below find no line and one instalment.
    EXPECT_THROW(recusado.Salvar(), Exception);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = ?", {recusado.Id}), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS WHERE ID_DAV_PRE_VENDA = ?", {recusado.Id}), 1);

    // A loaded order reads its lines when the list is first asked for.
    TClassePedidoVenda lido(42);
    // Loading the order alone does not read the lines; GetItens() and GetParcelas() do so on first
    // use, and an indexed access needs that list.
    EXPECT_EQ(lido.GetItens().Count(), 1);
    EXPECT_EQ(lido.GetItens()[0].ID_PRODUTO, 10);
    EXPECT_EQ(lido.GetParcelas().Count(), 1);
}

TEST_F(PedidoVendaTest, CalcularSumsTheLinesThatAreNeitherCancelledNorBonus) {
    pedido(1, 1);
    // A bonus line worth 50, which must not count towards the total.
    linha(1, 1, 1, 50, 0, 0, 1);
    // Counts as 2 x 10 - 1 = 19: the line discount is taken off before the sum.
    linha(2, 1, 2, 10, 1);
    linha(3, 1, 3, 10, 0, 1);
    // 3 x 3.335 = 10.005, which the ABNT rule takes to the even 10.00.
    linha(4, 1, 3, 3.335);
    TClassePedidoVenda venda(1);
    venda.VLR_DESCONTO = 2;
    venda.Calcular();
    // The counted lines give 19 + 10.00 = 29; the order's discount of 2 then leaves 27 as the
    // total.
    EXPECT_DOUBLE_EQ(venda.VLR_PRODUTOS, 29);
    EXPECT_DOUBLE_EQ(venda.VLR_TOTAL, 27);
    venda.VLR_ACRESCIMO = 1;
    venda.VLR_ICMS_ST = 0.5;
    venda.VLR_IPI = 0.25;
    venda.VLR_FRETE = 100;
    // Calling it again must start the sum from zero; adding to the previous result would give 58.
    venda.Calcular();
    EXPECT_DOUBLE_EQ(venda.VLR_PRODUTOS, 29);
    // 29 - 2 + 1 + 0.5 + 0.25 = 28.75. The freight of 100 stays out of this total.
    EXPECT_DOUBLE_EQ(venda.VLR_TOTAL, 28.75);

    // Recomputing does not mark the stored lines for deletion.
    ASSERT_TRUE(venda.Salvar());
    // Lines left out of the sum, cancelled or bonus, are still part of the order and survive the
    // save.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI"), 4);
}

TEST_F(PedidoVendaTest, AnOrderWhoseLinesCannotBeReadRaisesInsteadOfTotallingOrDeletingNothing) {
    pedido(1, 1);
    linha(1, 1, 2, 10);
    parcela(1, 1);
    db.execute("UPDATE TDAV_PRE_VENDA SET VLR_PRODUTOS = 20, VLR_TOTAL = 20 WHERE ID = 1");
    // The order is loaded while the database still answers, but its lines are not read yet, so the
    // first need for them comes after the connection is gone.
    TClassePedidoVenda venda(1);
    Sistema->DBUtil = std::make_shared<TDbUtil>();
    EXPECT_THAT(errorOf([&] { venda.Calcular(); }), HasText("não pôde ser lido"));
    // The stored totals must still stand after the error. Treating the unreadable lines as an
    // empty list would have set both to 0.
    EXPECT_DOUBLE_EQ(venda.VLR_PRODUTOS, 20);
    EXPECT_DOUBLE_EQ(venda.VLR_TOTAL, 20);
    // With an empty list taken for the truth, this call would end quietly while the instalment
    // stayed in the table.
    EXPECT_THAT(errorOf([&] { venda.DeletarParcelas(); }), HasText("não pôde ser lido"));
    EXPECT_THAT(errorOf([&] { venda.GetItens(); }), HasText("não pôde ser lido"));
}

TEST_F(PedidoVendaTest, DeletedLinesAndInstalmentsLeaveTheirListsForGood) {
    pedido(1, 1);
    // The cancelled lines lie on both sides of the one that stays, so removing the first shifts
    // the positions of the rest while the list is being walked.
    linha(1, 1, 1, 10, 0, 1);
    linha(2, 1, 1, 10);
    linha(3, 1, 1, 10, 0, 1);
    parcela(1, 1);
    parcela(2, 1);
    TClassePedidoVenda venda(1);
    venda.DeletaItensCancelados();
    EXPECT_EQ(venda.GetItens().Count(), 1);
    EXPECT_EQ(venda.GetItens()[0].Id, 2);
    venda.DeletarParcelas();
    EXPECT_EQ(venda.GetParcelas().Count(), 0);
    // A save after the deletion must not write the removed lines and instalments back.
    ASSERT_TRUE(venda.Salvar());
    EXPECT_EQ(db.scalar("SELECT LIST(ID) FROM TDAV_PRE_VENDAI"), "2");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS"), 0);
}

TEST_F(PedidoVendaTest, TheCustomerAndPaymentTypeFollowTheirIds) {
    db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (5, 'Ana')");
    db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (6, 'Bia')");
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (3, 'PIX')");
    TClassePedidoVenda venda;
    // An order without a customer or payment type id answers with null, so callers have to check
    // before they use the result.
    EXPECT_EQ(venda.GetCliente(), nullptr);
    EXPECT_EQ(venda.GetTipoPagamento(), nullptr);
    venda.ID_CLIENTE = 5;
    TClasseEntidade* primeiro = venda.GetCliente();
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(primeiro->NomeRazao, "Ana");
    // While the id is unchanged the same object comes back, without a second read.
    EXPECT_EQ(venda.GetCliente(), primeiro);
    venda.ID_CLIENTE = 6;
    // Assigning another id is enough: the getter notices that the object it holds belongs to
    // customer 5 and loads 6. Use no pointer obtained before such a change.
    EXPECT_EQ(venda.GetCliente()->NomeRazao, "Bia");
    venda.ID_TIPO_PGTO = 3;
    ASSERT_NE(venda.GetTipoPagamento(), nullptr);
    EXPECT_EQ(venda.GetTipoPagamento()->Descricao, "PIX");
    // A dotted name is followed through the customer object, so it depends on the same refresh as
    // GetCliente().
    EXPECT_EQ(venda.GetPropertyValue("Cliente.NomeRazao"), "Bia");
}

TEST_F(PedidoVendaTest, OrdersAreFoundByEachOfTheirKeys) {
    pedido(1, 7, 2);
    // Each key gets a different value, so a lookup that searches the wrong column does not find
    // the order.
    db.execute(
        "UPDATE TDAV_PRE_VENDA SET ID_CARGA = 4, SEQUENCIA_CARGA = 2, ID_EMISSAO_NF = 8, ID_PED = 9, "
        "NR_PEDIDO_CLIENTE = 'X-1' WHERE ID = 1");
    pedido(2, 8, 1, tpDFe);
    pedido(3, 9, 1, tpDFe);
    // Order 4 has a higher id but is not a point-of-sale document, and order 5 belongs to company
    // 2; neither may be returned for company 1.
    pedido(4, 10, 1, tpDAV);
    pedido(5, 11, 1, tpDFe, 2);
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_TERMINAL = 3");
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_TERMINAL = 4 WHERE ID = 3");

    // This constructor takes the number and the series, the latter as text; 7 in series 1 finds
    // nothing because both must match.
    EXPECT_EQ(TClassePedidoVenda(7, "2").Id, 1);
    EXPECT_EQ(TClassePedidoVenda(7, "1").Id, 0);
    EXPECT_EQ(TClassePedidoVenda::CreateByCarga(4, 2)->Id, 1);
    // The lookups return an object even when nothing matches; Id 0 is the sign to test, not a null
    // pointer.
    EXPECT_EQ(TClassePedidoVenda::CreateByCarga(4, 3)->Id, 0);
    EXPECT_EQ(TClassePedidoVenda::CreateByDFe(8)->Id, 1);
    EXPECT_EQ(TClassePedidoVenda::CreateByPED(9)->Id, 1);
    EXPECT_EQ(TClassePedidoVenda::CreateNr_PedidoCliente("X-1")->Id, 1);
    EXPECT_EQ(TClassePedidoVenda::CreateNr_PedidoCliente("X-2")->Id, 0);
    // A blank number, which every order without one holds, must not answer with the table's first order.
    for (const QString& vazio : {QString(), QString(" ")})
        EXPECT_EQ(TClassePedidoVenda::CreateNr_PedidoCliente(vazio)->Id, 0);
    // The arguments are terminal and company. On terminal 3, company 1 has orders 1, 2 and 4, of
    // which only order 2 is of kind tpDFe.
    EXPECT_EQ(TClassePedidoVenda::CreateByUltimaVendaPDV(3, 1)->Id, 2);
    EXPECT_EQ(TClassePedidoVenda::CreateByUltimaVendaPDV(4, 1)->Id, 3);
    EXPECT_EQ(TClassePedidoVenda::CreateByUltimaVendaPDV(3, 2)->Id, 5);
    EXPECT_EQ(TClassePedidoVenda::CreateByUltimaVendaPDV(9, 1)->Id, 0);
    EXPECT_EQ(TClassePedidoVenda::CreateMercadoLivre("ML-1")->Id, 0);

    const std::vector<TOpcaoComboBox> situacoes = TClassePedidoVenda::GetListSituacao();
    ASSERT_EQ(situacoes.size(), 2u);
    EXPECT_EQ(situacoes[0].Descricao, "Ativo");
    EXPECT_EQ(situacoes[0].Value, "0");
    EXPECT_EQ(situacoes[1].Descricao, "Inativo");
    EXPECT_EQ(situacoes[1].Value, "1");

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    // A database that cannot be read looks the same to the caller as a terminal without sales.
    EXPECT_EQ(TClassePedidoVenda::CreateByUltimaVendaPDV(3, 1)->Id, 0);
}

TEST_F(PedidoVendaTest, CancellingAnOrderClearsItsLinksAndWritesItsHistory) {
    logar();
    pedido(1, 1);
    pedido(2, 2);
    // Order 1 gets a load and a value in each link to be cleared, so a NULL afterwards is the work
    // of the cancellation. Order 2 has neither.
    db.execute(
        "UPDATE TDAV_PRE_VENDA SET ID_CARGA = 5, STATUS = 33, ID_PED = 3, ID_EMISSAO_NF = 4, ID_DAVPREVENDA = 5, "
        "ID_CONTA_CLIENTE = 6, ID_ORCAMENTO_VENDA = 9 WHERE ID = 1");
    db.execute("INSERT INTO TORCAMENTO_VENDA (ID, STATUS) VALUES (9, 1)");

    // The arguments are the order, the reason id and the text for the history.
    EXPECT_TRUE(TClassePedidoVenda::CancelaPreVenda(1, 4, "Desistiu"));
    const Row carga = db.execute(
                            "SELECT STATUS, ID_PED, ID_EMISSAO_NF, ID_DAVPREVENDA, ID_CONTA_CLIENTE, "
                            "ID_MOTIVO_CANCELAMENTO, ID_FUNCIONARIO_CANCELAMENTO, DT_HR_CANCELAMENTO "
                            "FROM TDAV_PRE_VENDA WHERE ID = 1")
                          .rows.at(0);
    // The order in a load keeps 33, whereas order 2, outside a load, ends with 2.
    EXPECT_EQ(carga[0], 33);
    for (int indice : {1, 2, 3, 4})
        EXPECT_TRUE(isNull(carga[indice])) << indice;
    EXPECT_EQ(carga[5], 4);
    EXPECT_EQ(carga[6], 7);
    EXPECT_EQ(variantToDateTime(carga[7]), kAgora);
    // The quote named by ID_ORCAMENTO_VENDA is moved along with the order, here from status 1 to
    // 3.
    EXPECT_EQ(db.scalar("SELECT STATUS FROM TORCAMENTO_VENDA WHERE ID = 9"), 3);
    EXPECT_EQ(historico(1), QStringList{"Desistiu"});

    EXPECT_TRUE(TClassePedidoVenda::CancelaPreVenda(2, 0, "Erro"));
    EXPECT_EQ(coluna("STATUS", 2), 2);
    // Reason 0 means no reason and is stored as NULL.
    EXPECT_TRUE(isNull(coluna("ID_MOTIVO_CANCELAMENTO", 2)));
    // An order that does not exist gives false and must not leave a history entry behind.
    EXPECT_FALSE(TClassePedidoVenda::CancelaPreVenda(3, 0, "Nenhum"));
    EXPECT_TRUE(historico(3).isEmpty());
}

TEST_F(PedidoVendaTest, CancellingAnInvoiceMovesItsOrders) {
    // One kind of order, the flag handed to CancelaPreVenda_DFe and the status that the invoice's
    // orders should then have.
    struct Caso {
        int tipo;
        bool completo;
        int status;
    };
    // A tpDAV order goes to 2 with the flag set and a tpPV order to 66 without it, while a tpDFe
    // order goes to 66 even with the flag set.
    for (const Caso& caso : std::vector<Caso>{{tpDAV, true, 2}, {tpPV, false, 66}, {tpDFe, true, 66}}) {
        SCOPED_TRACE(caso.tipo);
        // The cases reuse ids 1 to 3, so orders and history are emptied before each one.
        db.execute("DELETE FROM TDAV_PRE_VENDA");
        db.execute("DELETE FROM TDAV_PRE_VENDA_HISTORICO");
        pedido(1, 1, 1, caso.tipo);
        pedido(2, 2, 1, caso.tipo);
        pedido(3, 3, 1, caso.tipo);
        db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = 8 WHERE ID IN (1, 2)");
        EXPECT_TRUE(TClassePedidoVenda::CancelaPreVenda_DFe(8, caso.completo, "NF cancelada"));
        // Order 3 names no invoice and has to stay as it was.
        EXPECT_EQ(coluna("STATUS", 3), 0);
        if (caso.tipo == tpDFe) {
            // A point-of-sale document is one order: whichever of the two the database gives first moves alone.
            const QList<int> movidos{coluna("STATUS", 1).toInt(), coluna("STATUS", 2).toInt()};
            EXPECT_EQ(movidos.count(caso.status), 1);
            // Counting the values instead of naming an id keeps the check independent of the row
            // order, which the database does not promise.
            EXPECT_EQ(movidos.count(0), 1);
            EXPECT_EQ(historico(1).size() + historico(2).size(), 1);
        } else {
            // The others move with every order of the invoice.
            for (int id : {1, 2}) {
                EXPECT_EQ(coluna("STATUS", id), caso.status) << id;
                EXPECT_EQ(historico(id), QStringList{"NF cancelada"}) << id;
            }
        }
    }
    EXPECT_FALSE(TClassePedidoVenda::CancelaPreVenda_DFe(99, true, "Nenhuma"));

    // A history that cannot be written does not undo or stop a cancellation.
    db.execute("DELETE FROM TDAV_PRE_VENDA");
    pedido(1, 1, 1, tpPV);
    pedido(2, 2, 1, tpPV);
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = 8");
    db.execute("ALTER TABLE TDAV_PRE_VENDA_HISTORICO ADD CONSTRAINT SEM_HISTORICO CHECK (DESCRICAO IS NULL)");
    EXPECT_TRUE(TClassePedidoVenda::CancelaPreVenda_DFe(8, true, "NF cancelada"));
    // The history table now refuses texts, yet the order still reaches its cancelled status and
    // the call above reports success.
    EXPECT_EQ(coluna("STATUS", 2), 2);
    // CancelaPreVenda_DFe leaves ID_EMISSAO_NF in place, so the next call still finds order 1 by
    // invoice 8; order 2 is detached to keep it out.
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = NULL WHERE ID = 2");
    EXPECT_TRUE(TClassePedidoVenda::SetCanceladoByDFe(8, 0, 12, "NF-e"));
    EXPECT_EQ(coluna("STATUS_CARGA", 1), 2);
    shownErrors();
}

TEST_F(PedidoVendaTest, AnInvoiceCancelledElsewhereCancelsOrLeavesOrdersForInvoicing) {
    logar();
    pedido(1, 1, 1, tpPV);
    pedido(2, 2, 1, tpPV);
    pedido(3, 3, 1, tpDFe);
    // Both orders carry the same links and differ in the load alone, set on order 1 below, so a
    // difference in status comes from the load.
    db.execute(
        "UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = 8, ID_PED = 2, ID_CONTA_CLIENTE = 3, ID_DAVPREVENDA = 4 "
        "WHERE ID IN (1, 2)");
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_CARGA = 6 WHERE ID = 1");
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = 9 WHERE ID = 3");

    // The arguments are the invoice, the reason id, the document number and the document's name;
    // the last two make up the history text.
    EXPECT_TRUE(TClassePedidoVenda::SetCanceladoByDFe(8, 5, 123, "NF-e"));
    EXPECT_EQ(historico(1), QStringList{"Cancelamento por NF-e - Nr.123"});
    EXPECT_EQ(historico(2), QStringList{"Cancelamento por NF-e - Nr.123"});
    // Every order of the invoice is cancelled with it; the one in a load waits to be invoiced again.
    for (const auto& [id, status] : std::vector<std::pair<int, int>>{{1, 33}, {2, 2}}) {
        SCOPED_TRACE(id);
        const Row gravada = db.execute(
                                  "SELECT STATUS, STATUS_CARGA, ID_EMISSAO_NF, ID_PED, ID_CONTA_CLIENTE, "
                                  "ID_DAVPREVENDA, ID_MOTIVO_CANCELAMENTO, DT_HR_CANCELAMENTO, OPERADOR "
                                  "FROM TDAV_PRE_VENDA WHERE ID = ?",
                                  {id})
                                .rows.at(0);
        EXPECT_EQ(gravada[0], status);
        // The load status is set on both orders, including order 2, which is in no load.
        EXPECT_EQ(gravada[1], 2);
        for (int indice : {2, 3, 4, 5})
            EXPECT_TRUE(isNull(gravada[indice])) << indice;
        EXPECT_EQ(gravada[6], 5);
        EXPECT_EQ(variantToDateTime(gravada[7]), kAgora);
        EXPECT_EQ(gravada[8], "caixa1");
    }

    // A point-of-sale document keeps its links; without a document number no history is written.
    EXPECT_TRUE(TClassePedidoVenda::SetCanceladoByDFe(9, 5, 0, "NFC-e"));
    EXPECT_EQ(coluna("STATUS", 3), 2);
    EXPECT_EQ(coluna("ID_EMISSAO_NF", 3), 9);
    // Reason 5 was passed for this document as well, but it is not stored.
    EXPECT_TRUE(isNull(coluna("ID_MOTIVO_CANCELAMENTO", 3)));
    EXPECT_TRUE(historico(3).isEmpty());
    EXPECT_FALSE(TClassePedidoVenda::SetCanceladoByDFe(10, 0, 1, "NF-e"));
}

TEST_F(PedidoVendaTest, InvoicingMarksTheOrdersOfTheInvoice) {
    // Order 1 is a point-of-sale document named by the invoice directly; the others are tpPV and
    // differ in how the invoice reaches them.
    pedido(1, 1, 1, tpDFe);
    pedido(2, 2, 1, tpPV);
    pedido(3, 3, 1, tpPV);
    pedido(4, 4, 1, tpPV);
    pedido(5, 5, 1, tpPV);
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = 8 WHERE ID IN (1, 2, 3)");
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_CARGA = 6 WHERE ID = 3");
    db.execute("UPDATE TDAV_PRE_VENDA SET STATUS = 33 WHERE ID IN (4, 5)");
    // Order 4 is reached through the invoice's items alone. It is named by two of them, and a
    // third item names no order, so repeats and NULLs must do no harm.
    db.execute("INSERT INTO TEMISSAO_NFI (ID, ID_EMISSAO_NF, ID_PRE_VENDA) VALUES (1, 8, 4)");
    db.execute("INSERT INTO TEMISSAO_NFI (ID, ID_EMISSAO_NF, ID_PRE_VENDA) VALUES (2, 8, 4)");
    db.execute("INSERT INTO TEMISSAO_NFI (ID, ID_EMISSAO_NF) VALUES (3, 8)");
    db.execute("INSERT INTO TEMISSAO_NFI (ID, ID_EMISSAO_NF, ID_PRE_VENDA) VALUES (4, 7, 5)");

    EXPECT_TRUE(TClassePedidoVenda::SetFaturadoByDFe(8));
    const ResultSet linhas =
        db.execute("SELECT ID, STATUS, DT_HR_FATURAMENTO, DT_HR_ATUALIZACAO FROM TDAV_PRE_VENDA ORDER BY ID");
    // By id: 1 is a point-of-sale document, 2 names the invoice but is in no load and stays 0, 3
    // is in a load, 4 comes through the items, and 5 belongs to invoice 7 and stays 33.
    const std::vector<int> esperados{1, 0, 1, 1, 33};
    for (std::size_t indice = 0; indice < esperados.size(); ++indice) {
        SCOPED_TRACE(indice);
        const Row& row = linhas.rows.at(indice);
        EXPECT_EQ(row[1], esperados[indice]);
        // The dates are set on exactly the orders whose status became 1; the others must show no
        // sign of an update.
        EXPECT_EQ(isNull(row[2]), esperados[indice] != 1);
        EXPECT_EQ(isNull(row[3]), esperados[indice] != 1);
    }

    // The arguments are the order, the value for ID_PED and the new status. The invoicing date is
    // written as well, although the status is 4 and not 1.
    EXPECT_TRUE(TClassePedidoVenda::SetStatusByPED(2, 15, 4));
    EXPECT_EQ(coluna("STATUS", 2), 4);
    EXPECT_EQ(coluna("ID_PED", 2), 15);
    EXPECT_FALSE(isNull(coluna("DT_HR_FATURAMENTO", 2)));

    db.execute("UPDATE TDAV_PRE_VENDA SET SEQ_IMPRESS_FAT_ECF = 3, SEQ_IMPRESS_RG_ECF = 4, IMPRESSO = 0 WHERE ID = 5");
    // Marks both printed flags and empties the two sequence columns, which were filled above so
    // that the change can be seen.
    TClassePedidoVenda::MudaStatusImpressao(5);
    const Row impresso =
        db.execute(
              "SELECT IMPRESSO, SEQ_IMPRESS_FAT_ECF, SEQ_IMPRESS_RG_ECF, IMPRESSO_RG FROM TDAV_PRE_VENDA "
              "WHERE ID = 5")
            .rows.at(0);
    EXPECT_EQ(impresso[0], 1);
    EXPECT_TRUE(isNull(impresso[1]));
    EXPECT_TRUE(isNull(impresso[2]));
    EXPECT_EQ(impresso[3], 1);

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    EXPECT_FALSE(TClassePedidoVenda::SetFaturadoByDFe(8));
}

TEST_F(PedidoVendaTest, TheDeliveryStatusFollowsWhatWasDelivered) {
    struct Caso {
        double entregue;
        int nota;
        int status;
        QVariant idNota;
    };
    // The order asks for 6 + 4 = 10. Nothing delivered leaves status 0, 4 gives 88, and 10 or more
    // gives 1. The invoice is stored only with a full delivery and an invoice other than 0.
    const std::vector<Caso> casos{{0, 5, 0, QVariant()}, {4, 5, 88, QVariant()}, {10, 0, 1, QVariant()}, {12, 5, 1, 5}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entregue);
        db.execute("DELETE FROM TDAV_PRE_VENDA");
        db.execute("DELETE FROM TDAV_PRE_VENDAI");
        db.execute("DELETE FROM TDAV_PRE_VENDA_ENTREGA");
        pedido(1, 1);
        linha(1, 1, 6, 1);
        linha(2, 1, 4, 1);
        db.execute("INSERT INTO TDAV_PRE_VENDA_ENTREGA (ID, ID_DAV_PRE_VENDAI, QTDADE, CANCELADO) VALUES (1, 1, ?, 0)",
                   {caso.entregue});
        // A cancelled delivery must not count; if it did, the first case would have 9 of 10
        // delivered and become 88.
        db.execute("INSERT INTO TDAV_PRE_VENDA_ENTREGA (ID, ID_DAV_PRE_VENDAI, QTDADE, CANCELADO) VALUES (2, 2, 9, 1)");
        EXPECT_TRUE(TClassePedidoVenda::MudaStatusEntrega(1, caso.nota));
        EXPECT_EQ(coluna("STATUS", 1), caso.status);
        EXPECT_EQ(coluna("ID_EMISSAO_NF", 1), caso.idNota);
        // The invoicing date goes with the invoice, not with the status: the third case reaches
        // status 1 without a date because no invoice was given.
        EXPECT_EQ(isNull(coluna("DT_HR_FATURAMENTO", 1)), !caso.idNota.isValid());
        EXPECT_FALSE(isNull(coluna("DT_HR_ATUALIZACAO", 1)));
    }
    // An invoice that the order names already stays.
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = 3 WHERE ID = 1");
    EXPECT_TRUE(TClassePedidoVenda::MudaStatusEntrega(1, 6));
    EXPECT_EQ(coluna("ID_EMISSAO_NF", 1), 3);

    // A point-of-sale document is left alone.
    pedido(2, 2, 1, tpDFe);
    EXPECT_TRUE(TClassePedidoVenda::MudaStatusEntrega(2, 6));
    EXPECT_EQ(coluna("STATUS", 2), 0);
    EXPECT_TRUE(isNull(coluna("DT_HR_ATUALIZACAO", 2)));

    EXPECT_DOUBLE_EQ(TClassePedidoVenda::GetQuantidadeOriginalItem(1), 6);
    EXPECT_DOUBLE_EQ(TClassePedidoVenda::GetQuantidadeOriginalItem(99), 0);
    EXPECT_DOUBLE_EQ(TClassePedidoVenda::GetQtdadeJaFaturada(1), 12);
    EXPECT_DOUBLE_EQ(TClassePedidoVenda::GetQtdadeJaFaturada(2), 0);

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    EXPECT_FALSE(TClassePedidoVenda::MudaStatusEntrega(1, 0));
}

TEST_F(PedidoVendaTest, StatusRulesAndTheTotalsCheckReadTheirRows) {
    // Only the value 1 permits: both 0 and the 2 in the next row are read as a refusal.
    db.execute("INSERT INTO TDAV_PRE_VENDA_STATUS (COD_STATUS, PERMITE_ALTERAR, PERMITE_FATURAR) VALUES (0, 1, 0)");
    db.execute("INSERT INTO TDAV_PRE_VENDA_STATUS (COD_STATUS, PERMITE_ALTERAR, PERMITE_FATURAR) VALUES (1, 2, 1)");
    EXPECT_TRUE(TClassePedidoVenda::PermiteAlterar(0));
    EXPECT_FALSE(TClassePedidoVenda::PermiteFaturar(0));
    EXPECT_FALSE(TClassePedidoVenda::PermiteAlterar(1));
    EXPECT_TRUE(TClassePedidoVenda::PermiteFaturar(1));
    // A status without a row of its own permits nothing.
    EXPECT_FALSE(TClassePedidoVenda::PermiteAlterar(5));

    struct Caso {
        int status;
        double produtos;
        bool forcar;
        bool valido;
    };
    // The lines sum to 30: a cancelled line, a bonus and a line without quantity do not count.
    const std::vector<Caso> casos{{0, 30, false, true}, {0, 30.01, false, false}, {99, 29, false, false},
                                  {1, 29, false, true}, {1, 29, true, false},     {0, 30.00001, false, true}};
    pedido(1, 1);
    linha(1, 1, 2, 10);
    linha(2, 1, 1, 10);
    linha(3, 1, 1, 10, 0, 1);
    linha(4, 1, 1, 10, 0, 0, 1);
    linha(5, 1, 0, 10);
    // linha() stored a gross of 0 for the line without quantity; this gives it 10, which would
    // raise the sum to 40 if it were counted.
    db.execute("UPDATE TDAV_PRE_VENDAI SET TOTAL_BRUTO = 10 WHERE ID = 5");
    // Statuses 0 and 99 are checked in any case; status 1 passes with a wrong total of 29 unless
    // the check is forced. A difference of 0.01 fails, while 0.00001 is taken as equal.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.produtos);
        db.execute("UPDATE TDAV_PRE_VENDA SET STATUS = ?, VLR_PRODUTOS = ? WHERE ID = 1", {caso.status, caso.produtos});
        EXPECT_EQ(TClassePedidoVenda::ValidaTotaisPrevenda(1, caso.forcar), caso.valido);
    }
    // An order that does not exist has no totals to contradict, so it passes even when forced.
    EXPECT_TRUE(TClassePedidoVenda::ValidaTotaisPrevenda(2, true));

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    // When the rule cannot be read the answer is no, as for an unknown status.
    EXPECT_FALSE(TClassePedidoVenda::PermiteAlterar(0));
}

TEST_F(PedidoVendaTest, TheTotalsCheckPassesAnOrderThatTheSystemTotalledWithLineDiscounts) {
    TClassePedidoVenda novo;
    // Quantity, unit price and discount. The second line gives 10.005 before rounding, so the
    // total and the later check must round the same way; the third has no discount.
    const struct { double qtdade, unitario, desconto; } linhas[] = {{2, 10, 1}, {3, 3.335, 0.5}, {1, 4, 0}};
    for (const auto& [qtdade, unitario, desconto] : linhas) {
        auto item = std::make_unique<TClassePedidoVendaItens>();
        item->ID_PRODUTO = 10;
        item->QTDADE = qtdade;
        item->VLR_UNIT = unitario;
        item->VLR_DESCONTO = desconto;
        item->DECIMAIS_VALOR = 2;
        novo.GetItens().Adicionar(std::move(item));
    }
    // The first save writes the lines, the second one stores the totals that Calcular puts into
    // the order object in between.
    ASSERT_TRUE(novo.Salvar());
    novo.Calcular();
    ASSERT_TRUE(novo.Salvar());
    // 20 - 1 = 19, 10.00 - 0.5 = 9.5, and 4 without a discount: 32.5 in all.
    EXPECT_DOUBLE_EQ(novo.VLR_PRODUTOS, 19 + 9.5 + 4);
    EXPECT_TRUE(TClassePedidoVenda::ValidaTotaisPrevenda(novo.Id, true));

    // The order's own discount and surcharge stay out of its products total, and a line whose discount was never
    // written has none.
    novo.VLR_DESCONTO = 3;
    novo.VLR_ACRESCIMO = 1.5;
    novo.Calcular();
    ASSERT_TRUE(novo.Salvar());
    db.execute("UPDATE TDAV_PRE_VENDAI SET VLR_DESCONTO = NULL WHERE VLR_DESCONTO = 0");
    // Confirms that the update hit the third line and no other; without a NULL in the table the
    // next check would prove nothing.
    ASSERT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI WHERE VLR_DESCONTO IS NULL").toInt(), 1);
    // 32.5 - 3 + 1.5 = 31, while the products total remains 32.5.
    EXPECT_DOUBLE_EQ(db.scalar("SELECT VLR_TOTAL FROM TDAV_PRE_VENDA WHERE ID = ?", {novo.Id}).toDouble(), 31);
    EXPECT_TRUE(TClassePedidoVenda::ValidaTotaisPrevenda(novo.Id, true));

    // The lines' gross sum is not the products total of an order with discounts.
    db.execute("UPDATE TDAV_PRE_VENDA SET VLR_PRODUTOS = 34 WHERE ID = ?", {novo.Id});
    // 20 + 10 + 4 = 34 is the gross sum, whereas the lines net of their discounts give 32.5.
    EXPECT_FALSE(TClassePedidoVenda::ValidaTotaisPrevenda(novo.Id, true));
}

TEST_F(PedidoVendaTest, ListingsSelectTheirOrders) {
    logar();
    // Web-shop orders: only the unsynchronised ones with a tracking number, of the logged-in company.
    for (int id : {1, 2, 3, 4, 5})
        pedido(id, id, 1, tpDAV, id == 5 ? 2 : 1);
    // All five orders start out as matches; the next three updates each break one condition, and
    // order 5 already belongs to company 2.
    db.execute("UPDATE TDAV_PRE_VENDA SET ORIGEM_ECOMMECER = 1, NR_RASTREIO = 'BR1', SINCRONIZADO = 0");
    db.execute("UPDATE TDAV_PRE_VENDA SET NR_RASTREIO = '' WHERE ID = 2");
    db.execute("UPDATE TDAV_PRE_VENDA SET SINCRONIZADO = 1 WHERE ID = 3");
    db.execute("UPDATE TDAV_PRE_VENDA SET ORIGEM_ECOMMECER = 0 WHERE ID = 4");
    auto sincronia = TClassePedidoVenda::ListaPedidosSincroniaLojaIntegrada();
    ASSERT_EQ(sincronia->Count(), 1);
    EXPECT_EQ((*sincronia)[0].Id, 1);
    EXPECT_EQ((*sincronia)[0].NR_RASTREIO, "BR1");

    // Point-of-sale documents to invoice.
    db.execute("DELETE FROM TDAV_PRE_VENDA");
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        pedido(id, id, 1, tpDFe);
    db.execute("UPDATE TDAV_PRE_VENDA SET VLR_TOTAL = 10");
    // Status 33 still counts as waiting to be invoiced, so order 2 stays in the list while order
    // 3, with status 1, drops out.
    db.execute("UPDATE TDAV_PRE_VENDA SET STATUS = 33 WHERE ID = 2");
    db.execute("UPDATE TDAV_PRE_VENDA SET STATUS = 1 WHERE ID = 3");
    // Orders 4, 5 and 6 each fail one condition: no total, an ID_PED already set, or another kind.
    db.execute("UPDATE TDAV_PRE_VENDA SET VLR_TOTAL = 0 WHERE ID = 4");
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_PED = 1 WHERE ID = 5");
    db.execute("UPDATE TDAV_PRE_VENDA SET TIPO = 1 WHERE ID = 6");
    db.execute("INSERT INTO TEMISSAO_NF (ID, STATUS, STATUS_NFE) VALUES (1, 0, '')");
    db.execute("INSERT INTO TEMISSAO_NF (ID, STATUS, STATUS_NFE) VALUES (2, 0, '100')");
    db.execute("INSERT INTO TEMISSAO_NF (ID, STATUS, STATUS_NFE) VALUES (3, 1, NULL)");
    // ID - 6 links order 7 to invoice 1, 8 to 2 and 9 to 3. Only invoice 1, with status 0 and an
    // empty STATUS_NFE, leaves its order in the list.
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_EMISSAO_NF = ID - 6 WHERE ID IN (7, 8, 9)");
    auto pendentes = TClassePedidoVenda::ListaPedidosDFePendentesFaturar();
    QList<int> ids;
    for (int indice = 0; indice < pendentes->Count(); ++indice)
        ids << (*pendentes)[indice].Id;
    // Sorted because the test makes no claim about the order in which the list comes.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{1, 2, 7}));

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    // A failed read gives an empty list and not null, so callers may loop over it without a check,
    // but they cannot tell it from having nothing to do.
    EXPECT_EQ(TClassePedidoVenda::ListaPedidosDFePendentesFaturar()->Count(), 0);
    EXPECT_EQ(TClassePedidoVenda::ListaPedidosSincroniaLojaIntegrada()->Count(), 0);
}

TEST_F(PedidoVendaTest, TheOrdersToInvoiceComeWithLabelledFields) {
    db.execute(
        "INSERT INTO TENTIDADE (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ_CPF, ID_CLASS_ENTIDADE, ID_ROTA) "
        "VALUES (5, 'Ana Ltda', 'Ana', '1', 1, 1)");
    db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO, NOME_FANTASIA) VALUES (7, 'Beto', 'Beto')");
    db.execute("INSERT INTO TCLASSIFICACAO_ENTIDADE (ID, DESCRICAO) VALUES (1, 'Varejo')");
    db.execute("INSERT INTO TROTA (ID, DESCRICAO) VALUES (1, 'Norte')");
    db.execute("INSERT INTO TCARGA (ID, DESCRICAO) VALUES (2, 'Carga 2')");
    // Numbers run against the ids, 9 for order 1 and 8 for order 2, so sorting by number can be
    // told from sorting by id. Order 4 is of another kind and must not appear.
    for (int id : {1, 2, 3, 4})
        pedido(id, 10 - id, 1, id == 4 ? tpPV : tpDAV);
    db.execute(
        "UPDATE TDAV_PRE_VENDA SET ID_CLIENTE = 5, ID_FUNCIONARIO = 7, VLR_TOTAL = 20, VLR_PRODUTOS = 21, "
        "ID_CARGA = 2, SEQUENCIA_CARGA = 3");
    // Status 99 remains eligible for invoicing, status 1 does not, which leaves orders 1 and 2.
    db.execute("UPDATE TDAV_PRE_VENDA SET STATUS = 99 WHERE ID = 2");
    db.execute("UPDATE TDAV_PRE_VENDA SET STATUS = 1 WHERE ID = 3");

    std::unique_ptr<Query> query = TClassePedidoVenda::GetListaPedidosParaFaturar(1, tpDAV);
    ASSERT_NE(query, nullptr);
    // The query is handed over closed and owned by the caller, who has to open it before reading
    // rows.
    EXPECT_FALSE(query->isActive());
    query->open();
    QStringList campos;
    for (const auto& campo : query->fields())
        campos << campo->name() + "=" + campo->label;
    // Names, labels and their sequence are compared as a whole, so adding, renaming or moving a
    // column in the query means changing this list too.
    EXPECT_EQ(campos, (QStringList{"ID=Id", "NR_PRE_VENDA=Pré-Venda", "NR_DOC=Documento", "DT_HR_EMISSAO=Emissão",
                                   "DT_HR_PREVISAO_ENTREGA=Previsão Entrega", "ID_CLIENTE=Id.Cliente",
                                   "NOME_CLIENTE=Cliente", "CNPJ_CPF=CNPJ/CPF", "CLASS_CLIENTE=Class. Cliente",
                                   "DESC_ROTA=Rota", "VLR_TOTAL=Total", "VLR_PRODUTOS=Produtos",
                                   "ID_VENDEDOR=Cod. Vendedor", "NOME_VENDEDOR=Vendedor", "CLASS_PEDIDO=Class. Pedido",
                                   "OBSERVACAO=Observação", "DESC_CARGA=Carga", "SEQUENCIA_CARGA=Seq. Carga"}));
    EXPECT_FALSE(query->field("ID").visible);
    ASSERT_EQ(query->rowCount(), 2);
    // In order of number: order 2 is number 8, order 1 is number 9.
    EXPECT_EQ(query->field("ID").asInt(), 2);
    EXPECT_EQ(query->field("NR_DOC").asString(), "8/1");
    // The trade name comes first and the registered name follows in brackets.
    EXPECT_EQ(query->field("NOME_CLIENTE").asString(), "Ana (Ana Ltda)");
    EXPECT_EQ(query->field("NOME_VENDEDOR").asString(), "Beto");
    EXPECT_EQ(query->field("CLASS_CLIENTE").asString(), "Varejo");
    EXPECT_EQ(query->field("DESC_ROTA").asString(), "Norte");
    EXPECT_EQ(query->field("DESC_CARGA").asString(), "Carga 2");
    EXPECT_EQ(query->field("SEQUENCIA_CARGA").asInt(), 3);

    Sistema->DBUtil = std::make_shared<TDbUtil>();
    // Unlike the other listings, which answer a failed read with an empty list, this one raises
    // and puts its own text before the cause.
    try {
        TClassePedidoVenda::GetListaPedidosParaFaturar(1, tpDAV);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Erro ao obter pedidos para faturar: A consulta não pôde ser criada.");
    }
}

TEST_F(PedidoVendaTest, TheLinesShareTheOrderDiscount) {
    db.execute("INSERT INTO TPRODUTOS (ID, CODIGO_BARRAS, DESCRICAO, UNI_MED) VALUES (1, '789', 'Caneta', 'UN')");
    // The lines point to this row, id 10, and not to product 1 itself; the query has to pass
    // through it to reach the barcode and the description.
    db.execute("INSERT INTO TPRODUTOS_EMPRESA (ID, ID_PRODUTO, ID_EMPRESA) VALUES (10, 1, 1)");
    pedido(1, 1);
    pedido(2, 2);
    // 4 of 40 makes the order's discount 10 percent. The products total is set freely and does not
    // match the single line.
    db.execute("UPDATE TDAV_PRE_VENDA SET VLR_PRODUTOS = 40, VLR_DESCONTO = 4 WHERE ID = 1");
    db.execute("UPDATE TDAV_PRE_VENDA SET VLR_PRODUTOS = 0, VLR_DESCONTO = 0 WHERE ID = 2");
    linha(1, 1, 2, 10, 1);
    linha(2, 2, 1, 5);
    // This query arrives already open, unlike the one from GetListaPedidosParaFaturar.
    std::unique_ptr<Query> itens = TClassePedidoVenda::GetItensPedido(1);
    ASSERT_NE(itens, nullptr);
    ASSERT_EQ(itens->rowCount(), 1);
    EXPECT_EQ(itens->field("CODIGO_BARRAS").asString(), "789");
    EXPECT_EQ(itens->field("DESCRICAO").asString(), "Caneta");
    EXPECT_EQ(itens->field("UNI_MED").asString(), "UN");
    EXPECT_DOUBLE_EQ(itens->field("VLR_TOTAL_BRUTO").asFloat(), 20);
    EXPECT_DOUBLE_EQ(itens->field("VLR_DESC_ITEM").asFloat(), 1);
    EXPECT_NEAR(itens->field("PERC_DESC_PEDIDO").asFloat(), 10, 1e-6);
    // The share is the line's gross times the order's percentage: 20 x 10% = 2. The tolerance
    // allows for the division inside the query.
    EXPECT_NEAR(itens->field("VLR_DESC_RATEADO").asFloat(), 2, 1e-6);
    EXPECT_NEAR(itens->field("VLR_TOTAL_LIQUIDO").asFloat(), 18, 1e-6);
    // An order without a products total has no share.
    itens = TClassePedidoVenda::GetItensPedido(2);
    ASSERT_EQ(itens->rowCount(), 1);
    // Dividing by a products total of 0 has to end in NULL and not in a database error that would
    // lose the whole listing.
    EXPECT_TRUE(itens->field("VLR_DESC_RATEADO").isNull());
}

TEST_F(PedidoVendaTest, AMarketplaceInvoiceTakesEveryLineNotCancelledOutOfStock) {
    logar();
    pedido(1, 15);
    db.execute("UPDATE TDAV_PRE_VENDA SET ID_ECOMMERCE = 'ML-77', ID_DAVPREVENDA = 3 WHERE ID = 1");
    // The lines use different products so that each movement can be traced; the line with product
    // 11 is cancelled and must leave no movement.
    linha(1, 1, 2, 10, 0, 0, 0, 10);
    linha(2, 1, 1, 10, 0, 1, 0, 11);
    linha(3, 1, 4, 10, 0, 0, 0, 12);
    TClassePedidoVenda venda(1);
    venda.BaixarEstoque_ML();
    const ResultSet movimentos = db.execute(
        "SELECT ID_PRODUTO, QTDADE, CUSTO, OBSERVACAO, DATA, OPERADOR FROM TMOVIMENTO_ESTOQUE ORDER BY ID_PRODUTO");
    ASSERT_EQ(movimentos.rows.size(), 2u);
    EXPECT_EQ(movimentos.rows[0][0], 10);
    // An exit is a movement with a negative quantity. Its cost is the 3.5 stored on the order
    // line.
    EXPECT_DOUBLE_EQ(movimentos.rows[0][1].toDouble(), -2);
    EXPECT_DOUBLE_EQ(movimentos.rows[0][2].toDouble(), 3.5);
    EXPECT_EQ(movimentos.rows[0][3], "Baixa de pedido faturado no MLML-77");
    EXPECT_EQ(variantToDateTime(movimentos.rows[0][4]), kAgora);
    EXPECT_EQ(movimentos.rows[1][0], 12);
    EXPECT_DOUBLE_EQ(movimentos.rows[1][1].toDouble(), -4);

    // A movement that the database refuses stops the exit with an error.
    db.execute("DELETE FROM TMOVIMENTO_ESTOQUE");
    // Refuses product 12 alone, so the first line succeeds and the failure comes in the middle of
    // the exit.
    db.execute("ALTER TABLE TMOVIMENTO_ESTOQUE ADD CONSTRAINT SEM_PRODUTO_12 CHECK (ID_PRODUTO <> 12)");
    EXPECT_THROW(venda.BaixarEstoque_ML(), Exception);
    shownErrors();
    // The movement written before the failure remains: the method does not undo it when it raises.
    EXPECT_EQ(db.scalar("SELECT LIST(ID_PRODUTO) FROM TMOVIMENTO_ESTOQUE"), "10");
}

// Adds what a payment link needs: an account with credentials, a customer with an address and
// city, an order with three instalments, and a server that answers in place of the payment
// service.
class PedidoVendaLinkTest : public PedidoVendaTest {
protected:
    PedidoVendaLinkTest() {
        // Points the service address at the local server, so requests stay on this machine. It has
        // to be set before a test sends anything.
        folder.set(deployment::EnderecoPixapayHomologacao, servidor.url());
        // PIXAPAY_IPK becomes the empresa_idpk of the request and the token goes into its
        // authorization header; the bank code is checked before sending.
        db.execute(
            "INSERT INTO TCONTAS (ID, ID_EMPRESA, COD_BANCO, TIPO_COBRANCA, PIXAPAY_IPK, PIXAPAY_TOKEN_BASIC, "
            "WEBSERVICE_AMBIENTE) VALUES (1, 1, '999', 1, '77', 'dG9rZW4=', 0)");
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (1, 'Campinas', 'SP')");
        db.execute(
            "INSERT INTO TENTIDADE (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ_CPF) "
            "VALUES (5, 'Maria Souza', 'Mia', '123.456.789-01')");
        db.execute(
            "INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, TIPO_ENDERECO, CEP, ENDERECO, NUMERO, "
            "COMPLEMENTO, BAIRRO, ID_CIDADE) VALUES (1, 5, 0, '13000-000', 'Rua A', '10', 'Apto 2', 'Centro', "
            "1)");
        // The account is chosen through the company's financial parameters, so the company must be
        // logged in before the account id can be set.
        TEmpresa& empresa = logar();
        empresa.Parametros->paramFinanceiro->ID_CONTA_PIXAPAY = 1;
        pedido(1, 15);
        db.execute("UPDATE TDAV_PRE_VENDA SET ID_CLIENTE = 5, VLR_TOTAL = 150.5 WHERE ID = 1");
        // The number of rows is what counts: three instalments give the fmc_qtde_parcelas of 3 in
        // the request.
        parcela(1, 1);
        parcela(2, 1);
        parcela(3, 1);
    }

    ProgramFolder folder;
    // Both members are built before the constructor body, which already needs the server's
    // address.
    HttpServer servidor{HttpServer::Security::Tls};
};

TEST_F(PedidoVendaLinkTest, APaymentLinkIsSentForTheOrderAndStored) {
    servidor.on("/api/v1/FinanceiroMovimento/ContaReceber",
                Reply::json(R"({"status":"sucesso","registros":[{"fmo_idpk":41,)"
                            R"("fmo_link_compartilhamento":"https://pagar/41"}]})"));
    TClassePedidoVenda venda(1);
    EXPECT_TRUE(venda.Pixapay_EnviarLinkPagamento());
    const QList<ReceivedRequest> pedidos = servidor.requests();
    // Asserted, not merely expected, because the lines below index the first request.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].target, "/api/v1/FinanceiroMovimento/ContaReceber?empresa_idpk=77");
    EXPECT_EQ(pedidos[0].headers.value("authorization"), "Basic dG9rZW4=");
    // The body is compared as text, so the sequence of the keys and the two decimals of 150.50 are
    // fixed too. The 11-digit tax number makes the customer a natural person, "F".
    EXPECT_EQ(QString::fromUtf8(pedidos[0].body),
              R"({"cartao":{"fmc_qtde_parcelas":3},"fmo_sacado_nome":"Maria Souza","fmo_sacado_apelido":"Mia",)"
              R"("fmo_sacado_tipo_pessoa":"F","fmo_sacado_cnpj_cpf":"123.456.789-01","fmo_sacado_endereco":"Rua A",)"
              R"("fmo_sacado_endereco_numero":"10","fmo_sacado_endereco_complemento":"Apto 2",)"
              R"("fmo_sacado_bairro":"Centro","fmo_sacado_cep":"13000-000","fmo_sacado_cidade":"Campinas",)"
              R"("fmo_sacado_uf":"SP","fmo_valor":150.50,"fmo_data_vencimento":"2026-03-06",)"
              R"("fmo_descricao":"Ref. Ao pedido nr. 15"})");
    const Row gravada =
        db.execute("SELECT PAGO_POR_LINK, LINK_PAGAMENTO, FMO_IDPK FROM TDAV_PRE_VENDA WHERE ID = 1").rows.at(0);
    EXPECT_EQ(gravada[0], 1);
    EXPECT_EQ(gravada[1], "https://pagar/41");
    EXPECT_EQ(gravada[2], 41);

    // A company's tax number makes a legal person; an answer without a link stores nothing.
    db.execute("UPDATE TENTIDADE SET CNPJ_CPF = '12.345.678/0001-90' WHERE ID = 5");
    db.execute("UPDATE TDAV_PRE_VENDA SET LINK_PAGAMENTO = NULL, PAGO_POR_LINK = 0 WHERE ID = 1");
    // A second answer for the same path takes the place of the first from here on.
    servidor.on("/api/v1/FinanceiroMovimento/ContaReceber",
                Reply::json(R"({"status":"sucesso","registros":[{"fmo_idpk":42}]})"));
    // A new object is needed because the first one keeps the customer it has loaded and would
    // still send the old tax number.
    TClassePedidoVenda outra(1);
    // False here does not mean that nothing was sent: the request went out, but its answer had no
    // link to store.
    EXPECT_FALSE(outra.Pixapay_EnviarLinkPagamento());
    EXPECT_THAT(QString::fromUtf8(servidor.requests().back().body), HasText(R"("fmo_sacado_tipo_pessoa":"J")"));
    EXPECT_TRUE(isNull(coluna("LINK_PAGAMENTO", 1)));
    EXPECT_EQ(coluna("PAGO_POR_LINK", 1), 0);
}

TEST_F(PedidoVendaLinkTest, NothingIsSentWithoutCredentialsOrACustomerWithAnAddress) {
    struct Caso {
        QString sql;
        QString mensagem;
    };
    // Each statement breaks one precondition and is paired with the exact message. Customer 6 has
    // no row at all, and a NULL customer must be reported the same way.
    const std::vector<Caso> casos{
        {"UPDATE TCONTAS SET PIXAPAY_IPK = ''", "IDK da empresa nao informado"},
        {"UPDATE TCONTAS SET PIXAPAY_TOKEN_BASIC = NULL", "Token Basic da empresa nao informado"},
        {"UPDATE TCONTAS SET COD_BANCO = '001'", "Conta bancaria deve ser do banco PIXAPAY"},
        {"UPDATE TDAV_PRE_VENDA SET ID_CLIENTE = 6", "Cliente do pedido nao encontrado"},
        {"UPDATE TDAV_PRE_VENDA SET ID_CLIENTE = NULL", "Cliente do pedido nao encontrado"},
        {"DELETE FROM TENTIDADE_ENDERECO", "Cliente do pedido sem endereco principal"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        // The cases share their rows, so the account and the customer are restored before each
        // one; otherwise an earlier fault would be reported first.
        db.execute("UPDATE TCONTAS SET PIXAPAY_IPK = '77', PIXAPAY_TOKEN_BASIC = 'dG9rZW4=', COD_BANCO = '999'");
        db.execute("UPDATE TDAV_PRE_VENDA SET ID_CLIENTE = 5");
        db.execute(caso.sql);
        // The account is read again for each case.
        Sistema->Empresa()->Parametros->paramFinanceiro->ID_CONTA_PIXAPAY = 0;
        // The parameters keep the account they have loaded. Asking for it while the id is 0 makes
        // them let go of it, and setting the id back to 1 leads to a fresh read.
        Sistema->Empresa()->Parametros->paramFinanceiro->ContaPixaPay();
        Sistema->Empresa()->Parametros->paramFinanceiro->ID_CONTA_PIXAPAY = 1;
        // Created after the case's statement has run, so that it reads the changed customer id.
        TClassePedidoVenda venda(1);
        try {
            venda.Pixapay_EnviarLinkPagamento();
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), caso.mensagem);
        }
    }
    // All the checks come before the sending: not one of the cases may reach the server, nor leave
    // a link on the order.
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(isNull(coluna("LINK_PAGAMENTO", 1)));
}

}  // namespace
}  // namespace novaprox
