/*
 * Plays one working day of a checkout against a temporary database, from login to the closing of
 * the terminal, and compares the stored rows after the main steps. The fixture's constructor
 * writes the configuration file and the rows before the program starts; the test then runs the
 * application and starts the walk from its event loop. The walk is one long chain: the cash period
 * opened early is the one the sale is stored under, the sale's total is what the card pays, and
 * the width set in the search grid is looked for near the end. Windows that would wait for a
 * person are answered by steps queued beforehand, and the card library follows a script that the
 * fixture shares with it. Results that other threads or the database deliver later are polled for.
 */
#include <QHeaderView>
#include <QScopeGuard>
#include <QTimer>

#include "app/Application.h"
#include "business/acesso/UClasseUsuEmp.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseCaixa.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/terminal/UClasseTerminal.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClasseVenda.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "core/db/UCfgDB.h"
#include "core/db/UDbUtil.h"
#include "fiscal/UDmACBr.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"
#include "platform/text/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Lists.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedTef.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "support/widgets/Windows.h"
#include "ui/grid/UDBGridPlus.h"
#include "ui/layout/LayoutDatabase.h"
#include "ui/layout/UDmCfgLayout.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {
namespace {

// These ids are written into the rows by the constructor and expected back by the walk, so both
// sides must use the constants rather than literal numbers.
constexpr int kEmpresa = 1;
constexpr int kTerminal = 4;
constexpr int kConta = 3;
constexpr int kConsumidor = 1;

/// The smallest installation that a checkout runs on: one company, its operator, the terminal's row with a receipt
/// printer and a card payment library, the company's sale and cash parameters, two customers, and a SERVIDOR.ini that
/// names this database, the layout database and the terminal.
class PointOfSale : public testing::Test {
protected:
    // The database member is built from this list before the constructor's body runs, so a table
    // that the inserts below or the program need must come from one of these names.
    PointOfSale()
        : db({"paises",
              "cidades",
              "enderecos_contatos",
              "entidades_auxiliares",
              "pessoas",
              "itens_composicao",
              "itens_pedido_venda",
              "produtos",
              "estoque",
              "pagamentos",
              "pedidos_venda",
              "promocoes",
              "sequencia_atendimento",
              "param_empresa",
              "param_secoes",
              "param_pdv",
              "empresas",
              "usuarios",
              "referencias",
              "sequencial",
              "caixa",
              "param_terminal",
              "terminal",
              "transacao_tef"}) {
        folder.setPasswordAlphabets();

        const QString ini = folder.path("SERVIDOR.ini");
        db.writeServerIni(ini);
        IniFile servidor(ini);
        servidor.writeString("CFG_APP", "BANCO", cfgPath);
        servidor.writeInteger("CFG_TERM", "ID_TERMINAL", kTerminal);
        servidor.writeInteger("CFG_TERM", "ID_EMPRESA", kEmpresa);

        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, SITUACAO) "
            "VALUES (?, 'Loja Um Ltda', 'Loja Um', '11.111.111/0001-11', 1)",
            {kEmpresa});
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (?, 'CONSUMIDOR FINAL')", {kConsumidor});
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (2, 'MARIA SOUZA')");
        // The operator has two records: entity 70 for the person, and user 5, which points to it
        // through ID_ENTIDADE. The walk expects the user's id, 5, and not 70.
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (70, 'ANA LIMA')");
        // "Senha1", through the three substitutions.
        db.execute(
            "INSERT INTO TUSUARIOS (ID, ID_ENTIDADE, LOGIN, SENHA, NIVEL, STATUS) VALUES (5, 70, 'caixa1', 'Vhqkd4', "
            "0, "
            "1)");
        // Ties user 5 to the company, the pair that the login below is asked for.
        db.execute("INSERT INTO TPERM_USU_EMP (ID, ID_USUARIO, ID_EMPRESA) VALUES (1, 5, ?)", {kEmpresa});

        // ID_CLI_CONS_FINAL names the customer a new sale starts with. The walk relies on it when
        // it expects customer 1 on the receipt.
        db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, ID_CLI_CONS_FINAL) VALUES (?, ?)", {kEmpresa, kConsumidor});
        db.execute("INSERT INTO TPARAM_FINANCEIRO (ID, ID_EMPRESA, CONTROLA_CAIXA) VALUES (1, ?, 1)", {kEmpresa});
        // The payment type 6 and the condition 2 named here are the ids of the two rows inserted
        // next; change them together.
        db.execute(
            "INSERT INTO TPARAM_NFCE (ID, ID_EMPRESA, TIPO_AMBIENTE, TIPO_EMISSAO, DECIMAIS_VALOR, DECIMAIS_QTDADE, "
            "ID_TAB_PRECO, ID_TIPO_PAGTO, ID_COND_PAGTO) VALUES (1, ?, 1, 0, 2, 3, 1, 6, 2)",
            {kEmpresa});
        db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (6, 'DINHEIRO')");
        db.execute("INSERT INTO TCONDICAO_PGTO (ID, DESCRICAO, QTD_PARCELAS_TEF) VALUES (2, 'A VISTA', 1)");

        db.execute(
            "INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, NOME_TERMINAL, ID_CONTA_DIARIA, POSSUI_TEF, "
            "TIPO_EMISSOR) VALUES (?, ?, 'Caixa 4', ?, ?, ?)",
            {kTerminal, kEmpresa, kConta, int(tiACBrTEF_API), int(tepdvNFCe)});
        // The printer's port is a plain file in the test's folder, so the walk can read the
        // printed receipt back as text.
        db.execute("INSERT INTO TPARAM_POSPRINTER (ID_TERMINAL, MODELO, PORTA, COLUNAS) VALUES (?, 0, ?, 40)",
                   {kTerminal, folder.path("impressora.txt")});
        db.execute(
            "INSERT INTO TPARAM_TEF_API (ID_TERMINAL, GP, IMPRESSAOVIACLIENTE, TRANSACAOPENDENTE) VALUES (?, ?, 0, ?)",
            {kTerminal, int(tefApiPayGoWeb), int(tefpenEstornar)});
        // The installation tells every program of a change of a cash period.
        db.execute(
            "CREATE TRIGGER TCAIXA_AVISA FOR TCAIXA AFTER INSERT OR UPDATE AS BEGIN POST_EVENT 'OnDadosCaixaChange'; "
            "END");
    }

    // The body runs before the members are destroyed, so the path is still valid here.
    // QFile::remove returns false when there is no such file, which does no harm if the layout
    // database was never created.
    ~PointOfSale() override { QFile::remove(cfgPath); }

    // It returns void because a failed ASSERT leaves the enclosing function with a plain return.
    // The caller therefore isn't told directly and has to ask HasFatalFailure.
    void percorreOCaixa();

    /// The terminal's row of this program on this computer.
    Row linhaDoTerminal() {
        // Callers read the columns by position: 1 is SITUACAO, 2 and 3 are the start and end of
        // the access, 4 is the user. Adding a column in the middle shifts the checks in the walk.
        const ResultSet linhas = db.execute(
            "SELECT ID, SITUACAO, HOR_ACESSO_INI, HOR_ACESSO_FIM, USUARIO_SISTEMA FROM TTERMINAL WHERE TERMINAL = ? "
            "AND NOME_APP = ?",
            QVariantList{TClasseTerminal::IdentificacaoMaquina(), GetNomeAplicativo()});
        // An ASSERT can't be used in a function that returns a value, so a wrong count is recorded
        // and an empty row is returned when nothing was found. Callers check for an empty row
        // before they index it.
        EXPECT_EQ(linhas.rows.size(), 1u);
        return linhas.rows.empty() ? Row() : linhas.rows[0];
    }

    // Members are built in this order and destroyed in reverse: the library needs the script that
    // is declared before it.
    ProgramFolder folder{"VENDAS.exe"};
    TestDatabase db;
    // The process id keeps test processes that run at the same time from sharing one layout
    // database.
    const QString cfgPath = FirebirdServer::shared().folder() + "cfg-pdv-" + QString::number(getpid()) + ".fdb";
    // Held jointly with the library below: the walk sets the questions and the response through
    // this pointer, and reads the answers and calls back from it.
    std::shared_ptr<TefScript> tef = std::make_shared<TefScript>();
    ScriptedTefApi biblioteca{tefApiPayGoWeb, tef};
    ModalUser operador;
};

/// What the operator does once the checkout's main window is up: each step as the program takes it, with the rows that
/// it stores.
void PointOfSale::percorreOCaixa() {
    ASSERT_EQ(Sistema->TituloApp(), "Vendas");
    ASSERT_EQ(Sistema->Aplicativo, RorIzazu);

    // The main connection, as SERVIDOR.ini names it.
    TCfgDB cfg;
    ASSERT_TRUE(cfg.CarregarConfigByINIRetaguarda());
    ASSERT_TRUE(Sistema->DBUtil->SetCfgDB(cfg, true));

    // Login: the operator's password against the company, then the company, the user and the layout store.
    const std::unique_ptr<TClasseUsuEmp> acesso = TClasseUsuEmp::DoAutenticar("caixa1", "Senha1", kEmpresa);
    ASSERT_EQ(acesso->IdUsuario, 5);
    EXPECT_EQ(errorOf([] { TClasseUsuEmp::DoAutenticar("caixa1", "errada", kEmpresa); }), "Usuário não localizado!");
    // The result above is held by a const unique_ptr and can't be handed over, so a second login
    // yields the object that the session shares.
    Sistema->SetClasseUsuEmp(std::shared_ptr<TClasseUsuEmp>(TClasseUsuEmp::DoAutenticar("caixa1", "Senha1", kEmpresa)));
    Sistema->CarregaConfigEmpresa(kEmpresa, "caixa1");
    ASSERT_TRUE(Sistema->Empresa());
    EXPECT_EQ(Sistema->Empresa()->CNPJ, "11.111.111/0001-11");
    ASSERT_TRUE(Sistema->Empresa()->UsuarioLogado);
    EXPECT_EQ(Sistema->Empresa()->UsuarioLogado->ID, 5);
    ASSERT_NE(TDmCfgLayout::Instance(), nullptr);
    EXPECT_TRUE(TDmCfgLayout::Instance()->Conectado());

    // The terminal's run is recorded, this computer's first.
    ASSERT_TRUE(Sistema->IniciaTerminal());
    EXPECT_EQ(Sistema->MsgOperador(), "terminal registrado!");
    Row terminal = linhaDoTerminal();
    ASSERT_FALSE(terminal.empty());
    EXPECT_EQ(terminal[1].toInt(), 1);
    EXPECT_FALSE(terminal[2].value<DateTime>().isEmpty());
    EXPECT_TRUE(terminal[3].value<DateTime>().isEmpty());
    EXPECT_EQ(terminal[4].toString(), "caixa1");

    // The terminal's parameters, its devices and its cash period.
    Sistema->CarregaDadosTerminal(true);
    ASSERT_TRUE(Sistema->ParamTerm);
    EXPECT_EQ(Sistema->ParamTerm->ID_TERMINAL, kTerminal);
    EXPECT_EQ(Sistema->ParamTerm->ID_CONTA_DIARIA, kConta);
    ASSERT_TRUE(DmACBr);
    ASSERT_TRUE(DmACBr->ACBrTEFAPI->Inicializado());
    EXPECT_EQ(DmACBr->ACBrPosPrinter->Porta, folder.path("impressora.txt"));
    ASSERT_TRUE(Sistema->Caixa);
    EXPECT_EQ(Sistema->Caixa->ID, 0) << "no period is open yet";
    // The opening balance has to be set before the period is opened, since the row written by the
    // opening is expected to hold 100.
    Sistema->Caixa->SALDO_INICIAL = 100;
    ASSERT_TRUE(Sistema->Caixa->AbreCaixa());
    const int caixa = Sistema->IdCaixa();
    ASSERT_GT(caixa, 0);
    const Row periodo = db.execute(
                              "SELECT SITUACAO, ID_TERMINAL, ID_CONTA, SALDO_INICIAL, ID_USU_ABERTURA, "
                              "ID_EMPRESA FROM TCAIXA WHERE ID = ?",
                              {caixa})
                            .rows.at(0);
    EXPECT_EQ(periodo[0].toInt(), ecAberto);
    EXPECT_EQ(periodo[1].toInt(), kTerminal);
    EXPECT_EQ(periodo[2].toInt(), kConta);
    EXPECT_DOUBLE_EQ(periodo[3].toDouble(), 100);
    EXPECT_EQ(periodo[4].toInt(), 5);
    EXPECT_EQ(periodo[5].toInt(), kEmpresa);
    Sistema->CarregaDadosTerminal(false);
    EXPECT_EQ(Sistema->IdCaixa(), caixa) << "the open period is found again";

    // A search for the customer, whose grid's widths are kept for the operator.
    Query clientes{Sistema->DBUtil->Conexao, "SELECT ID, NOME_RAZAO FROM TENTIDADE ORDER BY ID"};
    // The name becomes part of the key under which the grid's layout is stored; the lookup of
    // FCONS_GENERICO_QRYCLIENTES further down depends on it.
    clientes.name = "QryClientes";
    QStringList escolhido;
    // Queued before the window is opened, because the call that opens it returns only with the
    // choice made. The cast to a reference throws std::bad_cast if another kind of window appears.
    // Section 1 is the second column of the query, NOME_RAZAO, so 333 is later expected under
    // NOME_RAZAO_WIDTH.
    operador.then([](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        form.Edt_Buscar->setFocus();
        typeText("MARIA\n");
        form.DBGrdConsulta->horizontalHeader()->resizeSection(1, 333);
        click(*form.Btn_Confirmar);
    });
    TFCons_Generico::CreateConsulta(&escolhido, "Clientes", &clientes, "NOME_RAZAO", "ID", {}, {});
    // Typing MARIA leads to MARIA SOUZA, whose ID is 2; the ID column is what the search returns,
    // as text.
    ASSERT_EQ(escolhido, QStringList{"2"});

    // The sale: one line, paid by card through the payment library, whose menu the operator answers.
    Venda->InicializaVenda();
    ASSERT_TRUE(Venda->CupomFiscal);
    TCupomFiscal& cupom = *Venda->CupomFiscal;
    EXPECT_EQ(cupom.ID_CAIXA, caixa);
    // The sale starts with the default consumer, whatever customer was picked in the search above.
    EXPECT_EQ(cupom.Cliente->Codigo, kConsumidor);
    TCupomItem item;
    item.IdProduto = 10;
    item.CODIGO_BARRAS = "10";
    item.DESCRICAO = "CAFE 500G";
    item.Unidade = "UN";
    // Two units at 12.50 make 25, the amount used for the instalment, the card payment and the
    // stored totals below. Change them together.
    item.Qtdade = 2;
    item.Preco = 12.5;
    ASSERT_TRUE(Venda->VendeItemPDV(item));
    // Copied out because the sale object is gone after ZeraVenda, while its row is still queried
    // by this id. The reference to the receipt must not be used after that point either.
    const int pedido = cupom.id;
    ASSERT_GT(pedido, 0);

    // Type 3 has no row among those inserted by the fixture; it exists as this object, and its id
    // is expected in the stored instalment.
    auto cartao = std::make_shared<TClasseTipoPagamento>();
    cartao->Id = 3;
    cartao->Descricao = "CARTAO CREDITO";
    cartao->TipoPortador = tppAdminIntegrado;
    auto parcela = std::make_unique<TDocumento>();
    parcela->Parcela = 1;
    parcela->valor = 25;
    parcela->DataEmissao = now();
    parcela->DataVencimento = now().addMonths(1);
    parcela->TipoPagto = cartao;
    cupom.Parcelas->ID_TERMINAL = kTerminal;
    cupom.Parcelas->ID_CAIXA = caixa;
    // Ownership passes to the receipt's list, so the local pointer is null from here on.
    cupom.Parcelas->AddItem(std::move(parcela));
    // Points to the only instalment, at position 0, which is the one checked as paid after the
    // card operation.
    Venda->IndicePagto = 0;

    // Menu, response and the operator's steps must all be in place before the payment starts, as
    // it asks its questions while it runs.
    tef->questions = {TefScript::Menu{"Forma de pagamento", {"1 - Crédito", "2 - Débito"}}};
    tef->response = approvedPayment("000777", 25);
    operador.then([](QWidget&) { typeText("1"); }).thenMessage("Deseja Confirmar ?");
    DmACBr->IniciarOperacaoTEF();
    ASSERT_TRUE(DmACBr->ACBrTEFAPI->EfetuarPagamento({.Valor = 25}));
    // The answer is the position in the menu counted from zero: typing 1 picks "1 - Crédito",
    // which is reported as 0.
    EXPECT_EQ(tef->answers, QStringList{"0"});
    EXPECT_TRUE(tef->calls.contains(QString("finish 000777 %1").arg(tefstsSucessoManual)));
    const Row transacao = db.execute(
                                "SELECT NSU, VALOR_TOTAL, STATUS_TRANSACAO, TRANSACAO_APROVADA, ID_EMPRESA, "
                                "ID_TERMINAL, DOC_VINCULADO FROM TTRANSACAO_TEF")
                              .rows.at(0);
    EXPECT_EQ(transacao[0].toString(), "000777");
    EXPECT_DOUBLE_EQ(transacao[1].toDouble(), 25);
    EXPECT_EQ(transacao[2].toString(), "PAGAMENTO");
    EXPECT_EQ(transacao[3].toInt(), 1);
    EXPECT_EQ(transacao[4].toInt(), kEmpresa);
    EXPECT_EQ(transacao[5].toInt(), kTerminal);
    EXPECT_EQ(transacao[6].toString(), cupom.DocumentoVinculado());
    ASSERT_TRUE(cupom.Parcelas->Items(0).Pagou);

    // Runs after the payment so that the instalment is stored with the card's data. Nothing above
    // set an NSU on it, so the 000777 read back below comes from the response.
    Venda->SincronizaParcelas(cupom.Parcelas.get(), pedido);
    cupom.VlrPago = 25;
    ASSERT_TRUE(Venda->FechaVendaPDV());
    const Row venda = db.execute(
                            "SELECT STATUS, ID_CAIXA, ID_TERMINAL, ID_EMPRESA, ID_CLIENTE, VLR_TOTAL, VLR_PAGO "
                            "FROM TDAV_PRE_VENDA WHERE ID = ?",
                            {pedido})
                          .rows.at(0);
    EXPECT_EQ(venda[0].toInt(), 1);
    EXPECT_EQ(venda[1].toInt(), caixa);
    EXPECT_EQ(venda[2].toInt(), kTerminal);
    EXPECT_EQ(venda[3].toInt(), kEmpresa);
    EXPECT_EQ(venda[4].toInt(), kConsumidor);
    EXPECT_DOUBLE_EQ(venda[5].toDouble(), 25);
    EXPECT_DOUBLE_EQ(venda[6].toDouble(), 25);
    const ResultSet linhas = db.execute(
        "SELECT ID_PRODUTO, QTDADE, VLR_UNIT, CANCELADO FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = ?", {pedido});
    ASSERT_EQ(linhas.rows.size(), 1u);
    EXPECT_EQ(linhas.rows[0][0].toInt(), 10);
    EXPECT_DOUBLE_EQ(linhas.rows[0][1].toDouble(), 2);
    EXPECT_DOUBLE_EQ(linhas.rows[0][2].toDouble(), 12.5);
    const ResultSet parcelas = db.execute(
        "SELECT PARCELA, VALOR, NSU, DESC_BAND, ID_TIPO_PAGAMENTO, ID_CAIXA FROM TDAV_PRE_VENDA_PARCELAS "
        "WHERE ID_DAV_PRE_VENDA = ?",
        {pedido});
    ASSERT_EQ(parcelas.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(parcelas.rows[0][1].toDouble(), 25);
    EXPECT_EQ(parcelas.rows[0][2].toString(), "000777");
    EXPECT_EQ(parcelas.rows[0][3].toString(), "VISA");
    EXPECT_EQ(parcelas.rows[0][4].toInt(), 3);
    EXPECT_EQ(parcelas.rows[0][5].toInt(), caixa);
    // Once the sale is stored, the payment is confirmed and its receipt printed.
    DmACBr->ConfirmarTransacoesPendentesTEF();
    EXPECT_THAT(QString::fromLatin1(folder.read("impressora.txt")), HasText("VIA LOJA"));
    EXPECT_TRUE(DmACBr->ACBrTEFAPI->RespostasTEF.isEmpty());
    // The screen is cleared for the next customer.
    Venda->ZeraVenda();
    EXPECT_FALSE(Venda->CupomFiscal);
    EXPECT_EQ(db.scalar("SELECT STATUS FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).toInt(), 1);

    // The layout that the search's grid saved for this operator and company.
    Connection local(layoutdb::localParameters());
    const ResultSet layout = local.execute(
        "SELECT ID_EMPRESA, CNPJ_EMPRESA, LOGIN, VALOR FROM LOCAL_CFG_LAYOUT WHERE SESSAO = "
        "'FCONS_GENERICO_QRYCLIENTES' AND CHAVE = 'NOME_RAZAO_WIDTH'");
    // One row is required before the columns are indexed. The login is stored in capitals, CAIXA1,
    // although the operator signed in as caixa1.
    ASSERT_EQ(layout.rows.size(), 1u);
    EXPECT_EQ(layout.rows[0][0].toInt(), kEmpresa);
    EXPECT_EQ(layout.rows[0][1].toString(), "11.111.111/0001-11");
    EXPECT_EQ(layout.rows[0][2].toString(), "CAIXA1");
    EXPECT_EQ(layout.rows[0][3].toString(), "333");
    local.close();
    // The store's thread carries it to the central table, for the operator's next checkout.
    Connection central(FirebirdServer::shared().parameters(cfgPath));
    // The copy is made by another thread, so the row may not be there yet on the first tries; the
    // query is repeated until it yields 333 or the wait gives up.
    ASSERT_TRUE(waitUntil([&] {
        return central
                   .execute(
                       "SELECT VALOR FROM CFG_LAYOUT WHERE ID_EMPRESA = ? AND LOGIN = 'CAIXA1' AND SESSAO = "
                       "'FCONS_GENERICO_QRYCLIENTES' AND CHAVE = 'NOME_RAZAO_WIDTH'",
                       {kEmpresa})
                   .scalar()
                   .toString() == "333";
    }));
    central.close();

    // The back office closes the period: the checkout hears of it and holds a period prepared for opening.
    db.execute("UPDATE TCAIXA SET SITUACAO = 1 WHERE ID = ?", {caixa});
    // The update fires the trigger on TCAIXA, and Firebird delivers such an event only after the
    // commit, so the change reaches the program some time later. The pointer is tested before the
    // id; an id of 0 is the same state as before the first opening.
    ASSERT_TRUE(waitUntil([] { return Sistema->Caixa && Sistema->Caixa->ID == 0; }));
    EXPECT_EQ(Sistema->Caixa->SITUACAO, ecFechado);
    EXPECT_EQ(Sistema->Caixa->ID_TERMINAL, kTerminal);

    // The close: the terminal's row is marked, and everything is taken down in order.
    ASSERT_TRUE(Sistema->FechaTerminal());
    terminal = linhaDoTerminal();
    ASSERT_FALSE(terminal.empty());
    EXPECT_EQ(terminal[1].toInt(), 0);
    EXPECT_FALSE(terminal[3].value<DateTime>().isEmpty());
}

TEST_F(PointOfSale, ACheckoutRunsFromLoginThroughACardSaleToItsClose) {
    // Starts as false, so the test also fails if the steps never run or stop half way, even though
    // the program still ends with 0.
    bool percorreu = false;
    // The cast relies on main having created the novaprox application object. The call lasts until
    // the event loop ends, so the lambdas may hold references to these locals.
    const int saida = static_cast<Application*>(qApp)->run("Vendas", [&] {
        // The program says what kind it is as it makes its main window.
        Sistema->Aplicativo = RorIzazu;
        auto principal = std::make_unique<Form>("FrmPDV", "Vendas");
        // With a delay of zero the steps run once the event loop is turning, after this lambda has
        // returned the main window to the program.
        QTimer::singleShot(0, qApp, [&] {
            // The program ends however the steps end, as its operator would close it.
            const auto fecha = qScopeGuard([] { QCoreApplication::exit(0); });
            percorreOCaixa();
            // Only a failed ASSERT counts here. A failed EXPECT lets the walk go on to its end and
            // fails the test by itself.
            percorreu = !HasFatalFailure();
        });
        return principal;
    });

    EXPECT_EQ(saida, 0);
    EXPECT_TRUE(percorreu);
    // Everything was taken down in order, and the store's and the monitor's threads have ended.
    EXPECT_FALSE(Sistema);
    EXPECT_FALSE(Venda);
    EXPECT_FALSE(DmACBr);
    EXPECT_EQ(TDmCfgLayout::Instance(), nullptr);
    // An exception that the program caught and merely logged would leave the checks above
    // untouched; an empty exception log rules that out.
    EXPECT_EQ(folder.log(GetNomeLogExcecao()), "") << "nothing went wrong unseen";
}

}  // namespace
}  // namespace novaprox
