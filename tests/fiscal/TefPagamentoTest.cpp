/*
 * Runs card payments through the fiscal object against a scripted payment library or payment
 * manager, then checks what is left behind: rows in TTRANSACAO_TEF, instalments marked as paid,
 * receipt text in a file and messages to the operator. One TefScript serves both flavours; a test
 * sets its response before the payment and reads the recorded calls afterwards. The API flavour
 * stores and pays first and prints when the pending transactions are settled, while the manager
 * prints first and stores on confirmation. The tests work on the globals Sistema, Venda and
 * DmACBr, which the fixture sets up.
 */
#include <QDir>
#include <QFile>

#include <functional>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamTEF.h"
#include "business/parametros/UClasseParamTefApi.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClasseVenda.h"
#include "core/Folders.h"
#include "fiscal/UDmACBr.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "support/DataObjectFixture.h"
#include "support/ScriptedTef.h"
#include "support/widgets/Windows.h"

namespace novaprox {
namespace {

/// A checkout of company 7 selling through a payment library of the API flavour, with a receipt printer that writes
/// into a file and a sale of 200.00: 50.00 down in cash and three instalments of 50.00.
class TefPagamentoTest : public DataObjectFixture {
protected:
    // The order matters: company, terminal parameters and sale are all in place before
    // CarregaCfg_ByTerm runs at the end, because it configures the devices from
    // Sistema->ParamTerm.
    TefPagamentoTest() : DataObjectFixture({"transacao_tef"}) {
        auto empresa = std::make_shared<TEmpresa>();
        empresa->id = 7;
        Sistema->SetEmpresa(empresa);
        Sistema->_CodigoEmpresaLogada = 7;
        Sistema->Aplicativo = RorIzazu;
        auto terminal = std::make_shared<TClasseParamTerminal>();
        terminal->ID_TERMINAL = 12;
        // Selects the API flavour. The payment manager tests change this field and call
        // CarregaCfg_ByTerm again.
        terminal->POSSUI_TEF = tiACBrTEF_API;
        auto api = std::make_unique<TClasseParamTefApi>();
        api->ID_TERMINAL = 12;
        api->GP = tefApiPayGoWeb;
        api->IMPRESSAOVIACLIENTE = 1;
        api->TRANSACAOPENDENTE = tefpenEstornar;
        // The terminal takes ownership here and api is null afterwards, so its fields have to be
        // set before this move.
        terminal->SetParamTEF_Api(std::move(api));
        auto impressora = std::make_unique<TClasseParamPosPrinter>();
        impressora->ID_TERMINAL = 12;
        // The port is a file path, which lets impresso() read back what was printed.
        impressora->PORTA = sistema.folder.path("impressora.txt");
        terminal->SetParamPosPrinter(std::move(impressora));
        Sistema->ParamTerm = terminal;

        Venda = std::make_unique<TVenda>();
        Venda->CupomFiscal = std::make_shared<TCupomFiscal>();
        TCupomFiscal& cupom = *Venda->CupomFiscal;
        // 200 less the 50 down leaves 150, the amount that the card tests charge for the three
        // instalments in one transaction.
        cupom.VlrTotal = 200;
        cupom.VlrEntrada = 50;
        cupom.Parcelas->TipoPagtoEntrada->Id = 1;
        // Parcela counts from 1 but Items() from 0: Items(0) is the down payment, Items(1) to
        // Items(3) are the card instalments.
        for (int parcela = 1; parcela <= 4; ++parcela) {
            auto documento = std::make_unique<TDocumento>();
            documento->Parcela = parcela;
            cupom.Parcelas->AddItem(std::move(documento));
        }

        // CreateDM fills the global DmACBr that the next line dereferences.
        TDmACBr::CreateDM();
        DmACBr->CarregaCfg_ByTerm();
    }
    // A destructor body runs before the members are destroyed, so the fiscal object is gone while
    // library, script and the base fixture still exist. Both are globals and would otherwise
    // outlive the test.
    ~TefPagamentoTest() override {
        DmACBr.reset();
        Venda.reset();
    }

    // Valid only while Venda and its CupomFiscal exist; neither pointer is checked.
    TDocumentos& parcelas() { return *Venda->CupomFiscal->Parcelas; }
    QString impresso() const { return QString::fromLatin1(sistema.folder.read("impressora.txt")); }

    // Declared before library, which takes it in its initialiser. Both members exist before the
    // constructor body runs, so the scripted library is already there when the devices are
    // configured.
    std::shared_ptr<TefScript> script = std::make_shared<TefScript>();
    ScriptedTefApi library{tefApiPayGoWeb, script};
};

// EfetuarPagamento covers the questions, the operator's yes, the row and the instalments. Printing
// is left to the later call that settles the pending transactions.
TEST_F(TefPagamentoTest, ACardPaymentAnsweredInTheDialogsIsStoredPaysTheInstalmentsAndPrintsItsReceipts) {
    ASSERT_TRUE(DmACBr->ACBrTEFAPI->Inicializado());
    // The library asks these in order, a menu and then a masked amount, and each needs its own
    // step from the ModalUser below.
    script->questions = {
        TefScript::Menu{"Forma de pagamento", {"1 - Crédito", "2 - Débito"}},
        TACBrTEFAPIDefinicaoCampo{.TituloPergunta = "Valor da compra", .MascaraDeCaptura = "@@@@@@,@@"}};
    script->response = approvedPayment("000555", 150);
    script->response.TextoEspecialOperador = "APROVADA 000555";
    ModalUser operador;
    // Key 1 picks the first menu item, which reaches the library as index 0. The digits 15000 fill
    // a mask with two decimals and arrive as 150.00.
    operador.then([](QWidget&) { typeText("1"); }).then([](QWidget&) { typeText("15000\n"); });
    // Says yes to the confirmation of the payment during EfetuarPagamento and again to the
    // customer's copy when the receipts print.
    sistema.ui.answer = true;

    TDmACBr& dm = *DmACBr;
    dm.IniciarOperacaoTEF();
    EXPECT_TRUE(dm.ACBrTEFAPI->EfetuarPagamento({.Valor = 150}));
    EXPECT_EQ(script->answers, (QStringList{"0", "150.00"}));
    // The operator's yes is passed on to the library as a manual success for this NSU.
    EXPECT_TRUE(script->calls.contains(QString("finish 000555 %1").arg(tefstsSucessoManual)));

    // One row, with the receipt's linked document and the status of a payment.
    const ResultSet linhas = db.execute(
        "SELECT NSU, VALOR_TOTAL, STATUS_TRANSACAO, TRANSACAO_APROVADA, "
        "ID_EMPRESA, ID_TERMINAL, DOC_VINCULADO FROM TTRANSACAO_TEF");
    // An assertion rather than an expectation, because the checks below index rows[0].
    ASSERT_EQ(linhas.rows.size(), 1u);
    EXPECT_EQ(linhas.rows[0][0].toString(), "000555");
    EXPECT_EQ(linhas.rows[0][1].toDouble(), 150);
    EXPECT_EQ(linhas.rows[0][2].toString(), "PAGAMENTO");
    EXPECT_EQ(linhas.rows[0][3].toInt(), 1);
    EXPECT_EQ(linhas.rows[0][4].toInt(), 7);
    EXPECT_EQ(linhas.rows[0][5].toInt(), 12);
    EXPECT_EQ(linhas.rows[0][6].toString(), Venda->CupomFiscal->DocumentoVinculado());

    // The down payment in cash keeps its own data; the card instalments take the transaction's.
    EXPECT_FALSE(parcelas().Items(0).Pagou);
    EXPECT_EQ(parcelas().Items(0).NSU, "");
    // Starts at 1 to leave out the down payment, Items(0).
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(parcelas().Items(i).Pagou);
        EXPECT_EQ(parcelas().Items(i).NSU, "000555");
        EXPECT_EQ(parcelas().Items(i).Bandeira, "VISA");
        // Each instalment records the whole transaction of 150, not its own share of 50.
        EXPECT_EQ(parcelas().Items(i).ValorPago, 150);
    }
    // Row and instalments are done at this point, yet no receipt is out.
    EXPECT_EQ(impresso(), "");

    dm.ConfirmarTransacoesPendentesTEF();
    EXPECT_THAT(impresso(), HasText("VIA LOJA"));
    EXPECT_THAT(impresso(), HasText("VIA CLIENTE"));
    EXPECT_TRUE(sistema.ui.shown().contains("question: Impressão de TEF\nImprimir Via do Cliente ?"));
    // Settling empties the list, so the same response is not pending any more.
    EXPECT_TRUE(dm.ACBrTEFAPI->RespostasTEF.isEmpty());
}

// The operator's no turns an approved answer into a failed payment. The row remains as a record of
// the attempt, while the sale stays unpaid.
TEST_F(TefPagamentoTest, APaymentThatFailsIsStoredButPaysNothing) {
    script->response = approvedPayment("000556", 50);
    // Has to be set before the payment, since the confirmation question comes up inside
    // EfetuarPagamento.
    sistema.ui.answer = false;
    TDmACBr& dm = *DmACBr;
    // True here does not mean that the sale was paid; the status sent with the finish call tells
    // the outcome.
    EXPECT_TRUE(dm.ACBrTEFAPI->EfetuarPagamento({.Valor = 50}));
    EXPECT_TRUE(script->calls.contains(QString("finish 000556 %1").arg(tefstsErroDiverso)));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF").toInt(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(parcelas().Items(i).Pagou) << i;

    // The undone payment's receipts are never printed.
    dm.ConfirmarTransacoesPendentesTEF();
    EXPECT_EQ(impresso(), "");
}

// With Confirmar false the library has already settled the payment, so the operator is not asked
// and no finish call follows. Row and instalments therefore have to come from EfetuarPagamento
// itself.
TEST_F(TefPagamentoTest, APaymentThatTheLibrarySettlesItselfIsStoredAndPaysOnce) {
    script->response = approvedPayment("000561", 150);
    script->response.Confirmar = false;
    TDmACBr& dm = *DmACBr;
    EXPECT_TRUE(dm.ACBrTEFAPI->EfetuarPagamento({.Valor = 150}));
    // The entry must match the confirmation question to the letter, line breaks included, because
    // the list is searched for the whole text.
    EXPECT_FALSE(sistema.ui.shown().contains("question: Transação Autorizada\n\nDeseja Confirmar ?"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF WHERE NSU = '000561'").toInt(), 1);
    EXPECT_FALSE(parcelas().Items(0).Pagou);
    EXPECT_TRUE(parcelas().Items(3).Pagou);

    // Settling the pending transactions later neither stores it again nor asks the library about it.
    dm.ConfirmarTransacoesPendentesTEF();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF").toInt(), 1);
    // Joining the calls finds the word finish whatever NSU and status follow it; contains on the
    // list itself would need the complete entry.
    EXPECT_FALSE(script->calls.join(", ").contains("finish"));
}

// IndicePagto narrows a payment to one instalment and counts from 0. Index 4 is one past Items(3),
// and the message counts from 1, hence Parcela 5 of a sale with 4.
TEST_F(TefPagamentoTest, APaymentIndexPastTheLastInstalmentRaisesAfterTheRowIsStoredAndPaysNothing) {
    TDmACBr& dm = *DmACBr;
    Venda->IndicePagto = 4;
    const TACBrTEFResp resposta = approvedPayment("000557", 50);
    // Calls the confirmation handler directly, without a payment through the library, so the index
    // is the only thing that can go wrong.
    EXPECT_EQ(errorOf([&] { dm.ACBrTEFDepoisConfirmarTransacoes({resposta}); }),
              "Parcela 5 do pagamento TEF inexistente: a venda tem 4 parcela(s).");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF").toInt(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(parcelas().Items(i).Pagou) << i;

    // The error waits until every confirmed transaction of the list is stored.
    EXPECT_EQ(errorOf([&] {
                  // 000557 comes a second time and raises again; the check below looks for 000562,
                  // which stands after it in the list.
                  dm.ACBrTEFDepoisConfirmarTransacoes({resposta, approvedPayment("000562", 50)});
              }),
              "Parcela 5 do pagamento TEF inexistente: a venda tem 4 parcela(s).");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF WHERE NSU = '000562'").toInt(), 1);

    // A valid index pays that instalment, and the pending response of its card is found again by it.
    Venda->IndicePagto = 2;
    // Index 2 pays Items(2), whose Parcela is 3.
    dm.ACBrTEFDepoisConfirmarTransacoes({resposta});
    EXPECT_TRUE(parcelas().Items(2).Pagou);
    // The first response carries another NSU, so the match has to come from the 000557 that
    // document 2 took when it was paid. The result is read within the same expression, while the
    // list passed in still exists.
    EXPECT_EQ(dm.AcharTransacaoTEFPendente({approvedPayment("000001", 50), resposta}, 2)->NSU, "000557");
    // Document 1 was never paid and has no NSU to match, which gives null.
    EXPECT_EQ(dm.AcharTransacaoTEFPendente({resposta}, 1), nullptr);
    // Indexes outside 0 to 3 give null here, whereas the confirmation handler raises an error for
    // 4.
    EXPECT_EQ(dm.AcharTransacaoTEFPendente({resposta}, -1), nullptr);
    EXPECT_EQ(dm.AcharTransacaoTEFPendente({resposta}, 4), nullptr);
}

// The database refuses the row after the charge has gone through. Both confirmation paths must
// still mark the instalments, keep the raw response in a file, warn the operator and raise an
// error that names the file.
TEST_F(TefPagamentoTest, AConfirmedPaymentWhoseRowCannotBeStoredStillPaysKeepsItsResponseAndSaysSo) {
    // 000601 starts with 0006 and is refused; an NSU such as 000558 would pass.
    db.execute("ALTER TABLE TTRANSACAO_TEF ADD CONSTRAINT CHK_NSU_RECUSADO CHECK (NSU NOT STARTING WITH '0006')");
    TDmACBr& dm = *DmACBr;
    TACBrTEFResp resposta = approvedPayment("000601", 150);
    // The ID becomes the end of the file name, RESP_TEF_61.
    resposta.ID = 61;
    resposta.Conteudo = "000-000 = CRT\r\n012-000 = 000601\r\n";
    const QString arquivo = GetPastaTEF() + "RESP_TEF_61";

    // Pairs a label with a call, so that two handlers with different parameters go through one set
    // of checks.
    struct Caminho {
        const char* name;
        std::function<void()> run;
    };
    const Caminho caminhos[] = {
        {"API", [&] { dm.ACBrTEFAPIQuandoFinalizarTransacao(resposta, tefstsSucessoManual); }},
        {"dial", [&] { dm.ACBrTEFDepoisConfirmarTransacoes({resposta}); }},
    };
    for (const Caminho& caminho : caminhos) {
        SCOPED_TRACE(caminho.name);
        // An existing file is not overwritten, so without this the second pass would write under
        // another name and the content check would read the first pass's file.
        QFile::remove(arquivo);
        // Cleared so that each path has to mark the instalments itself.
        for (int i = 0; i < 4; ++i)
            parcelas().Items(i).Pagou = false;

        EXPECT_THAT(errorOf(caminho.run), HasText(arquivo));
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF").toInt(), 0);
        // The customer was charged: the sale takes the payment and the response stays whole on disk.
        EXPECT_FALSE(parcelas().Items(0).Pagou);
        for (int i = 1; i < 4; ++i)
            EXPECT_TRUE(parcelas().Items(i).Pagou) << i;
        EXPECT_EQ(QString::fromLatin1(readFile(arquivo)), resposta.Conteudo);
        EXPECT_THAT(Sistema->MsgOperador(), HasText("confirmada, mas não gravada"));
        EXPECT_THAT(Sistema->MsgOperador(), HasText(arquivo));
        // shownErrors hands over the errors since its last call, which is why each pass expects
        // exactly one.
        const QStringList erros = shownErrors();
        ASSERT_EQ(erros.size(), 1);
        EXPECT_THAT(erros[0], HasText(arquivo));
    }

    // A payment that was not confirmed pays nothing, whatever its row.
    for (int i = 0; i < 4; ++i)
        parcelas().Items(i).Pagou = false;
    // Same refused row, but a failed status. The last pass left its file in place; a new name with
    // a suffix such as _2 still contains the text searched for.
    EXPECT_THAT(errorOf([&] { dm.ACBrTEFAPIQuandoFinalizarTransacao(resposta, tefstsErroDiverso); }), HasText(arquivo));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(parcelas().Items(i).Pagou) << i;
    // The caller gets the error, but the operator sees no box, since no charge needs following up.
    EXPECT_TRUE(shownErrors().isEmpty());
}

// Three parts that build on each other: refused rows sharing one id, a folder that can no longer
// be written, and the raw copy of homologation failing in that same folder.
TEST_F(TefPagamentoTest, ConfirmedResponsesThatCannotBeStoredNeverOverwriteOneAnothersFileNorClaimAFileNotWritten) {
    db.execute("ALTER TABLE TTRANSACAO_TEF ADD CONSTRAINT CHK_NSU_RECUSADO CHECK (NSU NOT STARTING WITH '0006')");
    TDmACBr& dm = *DmACBr;
    // A library that numbers nothing: every response has the id 0.
    const auto confirmada = [](const QString& nsu) {
        // The ID stays at 0 and the NSU goes into the raw text too, so a kept file can be matched
        // to its response.
        TACBrTEFResp resposta = approvedPayment(nsu, 150);
        resposta.Conteudo = "000-000 = CRT\r\n012-000 = " + nsu + "\r\n";
        return resposta;
    };
    // The first refused response takes the plain name; the next one finds it in use and gets the
    // suffix _2.
    const QString primeiro = GetPastaTEF() + "RESP_TEF_0";
    const QString segundo = GetPastaTEF() + "RESP_TEF_0_2";

    // Two refused rows around one stored: each response keeps a file of its own, and the operator line ends with the
    // first warning rather than the last response's text.
    EXPECT_THAT(
        errorOf([&] {
            dm.ACBrTEFDepoisConfirmarTransacoes({confirmada("000601"), confirmada("000602"), confirmada("000701")});
        }),
        HasText(primeiro));
    // 000701 does not start with 0006, so it is the only row, stored although the response before
    // it failed.
    EXPECT_EQ(db.scalar("SELECT NSU FROM TTRANSACAO_TEF").toString(), "000701");
    EXPECT_EQ(QString::fromLatin1(readFile(primeiro)), confirmada("000601").Conteudo);
    EXPECT_EQ(QString::fromLatin1(readFile(segundo)), confirmada("000602").Conteudo);
    EXPECT_THAT(Sistema->MsgOperador(), HasText(primeiro));
    const QStringList avisos = shownErrors();
    // One warning for each refused row, in list order, so the second belongs to 000602.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_THAT(avisos[1], HasText(segundo));

    // Where nothing can be written, the checkout is not told of a file but of what to note.
    const QString pasta = GetPastaTEF();
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    // An ordinary file now has the folder's name, so the folder cannot be made again and writes
    // into it fail from here to the end of the test. chopped(1) drops the trailing separator that
    // GetPastaTEF returns.
    writeFileAtomically(pasta.chopped(1), "");
    for (int i = 0; i < 4; ++i)
        parcelas().Items(i).Pagou = false;
    EXPECT_THAT(errorOf([&] { dm.ACBrTEFAPIQuandoFinalizarTransacao(confirmada("000603"), tefstsSucessoManual); }),
                HasText("Nem a resposta"));
    EXPECT_THAT(Sistema->MsgOperador(), testing::Not(HasText("foi guardada")));
    // With neither row nor file, this line is what the operator can note down. The amount has a
    // decimal comma, and the authorisation is the letter A followed by the NSU.
    EXPECT_THAT(Sistema->MsgOperador(), HasText("NSU 000603, rede REDE, valor 150,00, autorização A000603"));
    const QStringList semArquivo = shownErrors();
    ASSERT_EQ(semArquivo.size(), 1);
    EXPECT_THAT(semArquivo[0], HasText("não pôde ser guardada. Anote"));
    // The charge was confirmed, so the sale takes it even with no record of the response.
    EXPECT_TRUE(parcelas().Items(3).Pagou);

    // In homologation a raw copy that cannot be written costs the payment neither its row nor its instalments; its
    // error is still raised.
    Sistema->TipoAmbientePAF = tapHomologacao;
    for (int i = 0; i < 4; ++i)
        parcelas().Items(i).Pagou = false;
    // The constraint lets 000702 through; what fails here is only the extra raw copy.
    EXPECT_THAT(errorOf([&] { dm.ACBrTEFDepoisConfirmarTransacoes({confirmada("000702")}); }),
                HasText("Não foi possível gravar"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF WHERE NSU = '000702'").toInt(), 1);
    EXPECT_TRUE(parcelas().Items(3).Pagou);
    EXPECT_TRUE(shownErrors().isEmpty());
}

// CRT prints the receipts and finishes the sale with nothing stored. The confirmation that follows
// stores the row and pays the instalments.
TEST_F(TefPagamentoTest, ThroughAPaymentManagerTheReceiptsPrintAndTheConfirmationStoresAndPays) {
    auto dial = std::make_unique<TClasseParamTEF>();
    dial->ID_TERMINAL = 12;
    dial->GERENCIADOR_PADRAO = gpPayGoWeb;
    // Mode 3 must come out as qrExibirNoCheckOut once the manager is configured.
    dial->MODO_QRCODE = 3;
    dial->NR_CARTOES = 2;
    Sistema->ParamTerm->SetParamTEF_Dial(std::move(dial));
    Sistema->ParamTerm->POSSUI_TEF = tiACBrTEF_DIAL;
    // Has to exist before CarregaCfg_ByTerm, which looks for the manager named in the parameters.
    const ScriptedTefDial manager(gpPayGoWeb, script);
    script->response = approvedPayment("000558", 150);
    TDmACBr& dm = *DmACBr;
    // The fixture configured the API flavour; this second run reads the changed parameters, starts
    // the manager and leaves the API uninitialised.
    dm.CarregaCfg_ByTerm();
    ASSERT_TRUE(dm.ACBrTEFD->Inicializado());
    EXPECT_FALSE(dm.ACBrTEFAPI->Inicializado());
    EXPECT_EQ(dm.ACBrTEFD->TEFPayGoWeb.ExibicaoQRCode, qrExibirNoCheckOut);
    EXPECT_EQ(dm.ACBrTEFD->NumeroMaximoCartoes, 2);
    EXPECT_EQ(dm.ACBrTEFD->ArqLOG, GetPastaLog() + "ACBrTEF.LOG");

    // Nothing pending: nothing printed or confirmed.
    dm.ConfirmarTransacoesPendentesTEF();
    EXPECT_FALSE(script->calls.contains("confirm 000558"));

    QString subtotal;
    // The answer comes back through the string: the sale's full total of 200, not the 150 left for
    // the card.
    dm.ACBrTEFInfoECF(ineSubTotal, subtotal);
    EXPECT_EQ(subtotal, "200");

    // Set first so that the change to estPdvFinalizada during CRT can be seen.
    Sistema->SetEstadoPDV(estPdvOperacaoTEF);
    EXPECT_TRUE(dm.ACBrTEFD->CRT(150, "01"));
    EXPECT_THAT(impresso(), HasText("VIA CLIENTE"));
    EXPECT_THAT(impresso(), HasText("VIA LOJA"));
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvFinalizada);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF").toInt(), 0);

    dm.ConfirmarTransacoesPendentesTEF();
    EXPECT_TRUE(script->calls.contains("confirm 000558"));
    EXPECT_EQ(db.scalar("SELECT NSU FROM TTRANSACAO_TEF").toString(), "000558");
    EXPECT_TRUE(parcelas().Items(3).Pagou);
    EXPECT_FALSE(parcelas().Items(0).Pagou);
    // The log writes the flags as -1 for true and 0 for false, so this payment is a credit one.
    EXPECT_THAT(Sistema->MsgLog(), HasText("- É Débito: 0, É Crédito: -1, Valor: 150,00"));

    // A payment that the manager settles itself is stored and pays at once, and only once.
    script->response = approvedPayment("000563", 50);
    script->response.Confirmar = false;
    EXPECT_TRUE(dm.ACBrTEFD->CRT(50, "01"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF WHERE NSU = '000563'").toInt(), 1);
    // The later payment replaces the 000558 that this instalment held.
    EXPECT_EQ(parcelas().Items(3).NSU, "000563");
    dm.ConfirmarTransacoesPendentesTEF();
    // 000558 and 000563, one row each; settling again added none.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF").toInt(), 2);
    EXPECT_FALSE(script->calls.contains("confirm 000563"));
}

// Storing and paying are separate outcomes of a confirmation: a cancellation gets its row, but it
// must not mark the sale as paid.
TEST_F(TefPagamentoTest, AConfirmedCancellationThroughAPaymentManagerIsStoredButPaysNothing) {
    auto dial = std::make_unique<TClasseParamTEF>();
    dial->ID_TERMINAL = 12;
    dial->GERENCIADOR_PADRAO = gpPayGoWeb;
    Sistema->ParamTerm->SetParamTEF_Dial(std::move(dial));
    Sistema->ParamTerm->POSSUI_TEF = tiACBrTEF_DIAL;
    const ScriptedTefDial manager(gpPayGoWeb, script);
    script->response = approvedPayment("000560", 150);
    // This header makes the response a cancellation; the other values are those of an approved
    // payment.
    script->response.Header = "CNC";
    TDmACBr& dm = *DmACBr;
    dm.CarregaCfg_ByTerm();
    ASSERT_TRUE(dm.ACBrTEFD->Inicializado());

    // The manager confirms a cancellation at once; it is stored, and the sale's instalments stay unpaid.
    EXPECT_TRUE(dm.ACBrTEFD->CNC("REDE", "000555", now(), 150));
    EXPECT_TRUE(script->calls.contains("confirm 000560"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TTRANSACAO_TEF WHERE NSU = '000560'").toInt(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(parcelas().Items(i).Pagou) << i;
}

// The terminal asks for the manager flavour but holds no parameters for it, so no manager is
// chosen. That is reported as an error, and the configuration goes on.
TEST_F(TefPagamentoTest, AManagerWithoutADriverIsReportedAndTheOtherDevicesAreStillConfigured) {
    Sistema->ParamTerm->POSSUI_TEF = tiACBrTEF_DIAL;
    Sistema->ParamTerm->POSSUI_PIX = true;
    DmACBr->CarregaCfg_ByTerm();
    EXPECT_FALSE(DmACBr->ACBrTEFD->Inicializado());
    EXPECT_EQ(shownErrors(), QStringList{"error: CarregaCfgTEF_Dial_ByTerm >>> Erro ao inicializar TEF! | Gerenciador "
                                         "TEF não definido."});
    // PIX comes after TEF, so its text standing last shows that the failure did not stop the
    // sequence.
    EXPECT_EQ(Sistema->MsgOperador(), "Carregando parâmetros do PIX.");
    // Asking a manager that never started says so.
    EXPECT_EQ(errorOf([] { DmACBr->ObterCPFPinPad(); }), "Gerenciador TEF gpNenhum não inicializado.");

    // Changed without configuring again: the pin pad methods follow the current value. For this
    // kind the CPF comes back empty, no error is raised and nothing reaches the script.
    Sistema->ParamTerm->POSSUI_TEF = tiMultiPlusCard_DLL;
    EXPECT_EQ(DmACBr->ObterCPFPinPad(), "");
    DmACBr->ExibirMensagemPinPad("Olá");
    EXPECT_THAT(script->calls.join(", "), testing::Not(HasText("pin pad")));
}

}  // namespace
}  // namespace novaprox
