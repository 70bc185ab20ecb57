/*
 * Drives the message dialogs of TFrmMensagem by key, mouse and clock, and checks both what a
 * window shows and what the call returns. A dialog call returns only once its window has closed,
 * so a test queues callbacks on ModalUser first and makes the call afterwards. The callbacks are
 * used up in order, one per dialog, and a callback has to see its window closed or the call would
 * hang. One that opens a further dialog hands it to the next callback in the queue. The company
 * settings and the last logged message go through the global Sistema.
 */
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest/qtestmouse.h>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Log.h"
#include "platform/Exception.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Indicators.h"
#include "support/FakeClock.h"
#include "support/TestSistema.h"
#include "support/widgets/Windows.h"
#include "ui/dialogs/UFrmMensagem.h"

namespace novaprox {
namespace {

QString labelText(const QWidget& dialog, const QString& name) {
    return child<QLabel>(dialog, name).text();
}

// Qt reports a widget as visible only when its ancestors are shown too, so this is meaningful only
// inside a callback, while the dialog is open. A false may come from a hidden parent panel.
bool shows(const QWidget& dialog, const QString& name) {
    return child<QWidget>(dialog, name).isVisible();
}

class MessageDialog : public testing::Test {
protected:
    /// A logged-in company whose general parameters block Enter or not.
    static std::shared_ptr<TEmpresa> empresaQueBloqueiaEnter(bool bloqueia) {
        // Each level is allocated here because a new TEmpresa has no Parametros; the test on
        // blocked Enter relies on that for its "without parameters" case.
        auto empresa = std::make_shared<TEmpresa>();
        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        empresa->Parametros->paramGeral->bloqEscMsg = bloqueia;
        return empresa;
    }

    // Declared before user, so it is built first and destroyed last.
    TestSistema sistema;
    ModalUser user;
};

TEST_F(MessageDialog, EachKindHasItsTitleButtonsAndAnswer) {
    struct Kind {
        std::function<bool()> show;
        QString title;
        QStringList buttons;
        // Holds either a bare key or a key with a modifier, so Escape and Alt+N fit the same
        // column.
        QKeyCombination key;
        bool answer;
    };
    // The answer depends on the key as much as on the kind: Escape on the alert gives false
    // although OK is its only button, while Return on the other one-button kinds gives true. The
    // two questions are answered by the letters underlined in their buttons, N for false and S for
    // true.
    const QList<Kind> kinds = {
        {[] { return TFrmMensagem::CreateErrorMessage("Falha ao gravar."); },
         "❌ Erro",
         {"✔ &OK"},
         Qt::Key_Return,
         true},
        {[] { return TFrmMensagem::CreateAlertMessage("Estoque baixo."); },
         "⚠️ Aviso",
         {"✔ &OK"},
         Qt::Key_Escape,
         false},
        {[] { return TFrmMensagem::CreateAlertMessageA("Caixa", "Caixa fechado."); },
         "⚠️ Caixa",
         {"✔ &OK"},
         Qt::Key_Return,
         true},
        {[] { return TFrmMensagem::CreateSimpleMessage("Atenção", "Sem papel."); },
         "⚠️ Atenção",
         {"✔ &OK"},
         Qt::Key_Return,
         true},
        {[] { return TFrmMensagem::CreateInfoMessage("Concluído."); },
         "ℹ️Informação",
         {"✔ &OK"},
         Qt::Key_Return,
         true},
        {[] { return TFrmMensagem::CreateMessageLink("Veja o manual.", "https://exemplo.com.br"); },
         "ℹ️Questão",
         {"✔ &OK"},
         Qt::Key_Return,
         true},
        {[] { return TFrmMensagem::CreateQuestionMessage("Apagar o pedido?"); },
         "❓ Questão",
         {"&Sim", "&Não"},
         Qt::ALT | Qt::Key_N,
         false},
        {[] { return TFrmMensagem::CreateQuestionMessage_enfase("Cancelar a venda?"); },
         "❓ Questão",
         {"&Sim", "&Não"},
         Qt::ALT | Qt::Key_S,
         true},
    };
    for (const Kind& kind : kinds) {
        // Capturing kind by reference is sound because the callback runs inside kind.show() below,
        // within the same pass of the loop. One callback is queued per pass, so a kind that opened
        // no dialog would leave its callback over for the next one.
        user.then([&](QWidget& dialog) {
            EXPECT_EQ(labelText(dialog, "LblTitle"), kind.title);
            QStringList buttons;
            // findChildren also returns hidden buttons, so they are filtered out before the
            // comparison. The list is compared in order as well, with "&Sim" ahead of "&Não".
            for (auto* button : dialog.findChildren<Button*>())
                if (button->isVisible())
                    buttons << button->text();
            EXPECT_EQ(buttons, kind.buttons) << kind.title;
            EXPECT_EQ(shows(dialog, "PnlOp"), kind.buttons.size() == 1) << kind.title;
            // Cutting two UTF-16 units removes the icon, whichever form it has: "❌ Erro" loses the
            // sign and the space, while "⚠️ Aviso" loses the sign and its variation selector, and
            // trimmed() then takes the space that is left.
            saveScreenshot(dialog, "message " + kind.title.mid(2).trimmed());
            pressKey(kind.key);
        });
        EXPECT_EQ(kind.show(), kind.answer) << kind.title;
    }
}

TEST_F(MessageDialog, TheMouseAnswersToo) {
    // The first callback serves the question and the second the error message, in the order of the
    // two calls below.
    user.then([](QWidget& dialog) { click(child<QWidget>(dialog, "BtnCancel")); }).then([](QWidget& dialog) {
        click(child<QWidget>(dialog, "BtnOk"));
    });
    EXPECT_FALSE(TFrmMensagem::CreateQuestionMessage("Apagar o pedido?"));
    EXPECT_TRUE(TFrmMensagem::CreateErrorMessage("Falha ao gravar."));
}

TEST_F(MessageDialog, EnterOnTheFocusedNoAnswersNo) {
    // Return follows the focus here and does not simply mean yes: one Tab from BtnOk to BtnCancel
    // turns the same key into a no.
    user.then([](QWidget&) {
        EXPECT_EQ(focusedName(), "BtnOk");
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), "BtnCancel");
        pressKey(Qt::Key_Return);
    });
    EXPECT_FALSE(TFrmMensagem::CreateQuestionMessage("Apagar o pedido?"));
}

TEST_F(MessageDialog, AQuestionNotToBeAskedIsAnsweredYes) {
    // No callback is queued, because with false as the last argument the answer has to come back
    // without a window. Both overloads are covered, with and without a detail.
    EXPECT_TRUE(TFrmMensagem::CreateQuestionMessage("Apagar o pedido?", false));
    EXPECT_TRUE(TFrmMensagem::CreateQuestionMessage("Apagar o pedido?", QString("Sem volta."), false));
}

TEST_F(MessageDialog, ACompanyThatBlocksEnterClosesOnlyByButtonOrEscape) {
    EXPECT_FALSE(TFrmMensagem::EnterBloqueado()) << "before a login";
    // A company whose Parametros is still null must count as not blocking, just like having no
    // company at all.
    Sistema->SetEmpresa(std::make_shared<TEmpresa>());
    EXPECT_FALSE(TFrmMensagem::EnterBloqueado()) << "without parameters";
    Sistema->SetEmpresa(empresaQueBloqueiaEnter(false));
    EXPECT_FALSE(TFrmMensagem::EnterBloqueado());
    Sistema->SetEmpresa(empresaQueBloqueiaEnter(true));
    // Stops the test here if the setting has no effect, since the callbacks below expect a Return
    // that does nothing.
    ASSERT_TRUE(TFrmMensagem::EnterBloqueado());
    // Serves the error message. Return must leave it open, so the Escape that follows is what
    // closes it, and the call returns false.
    user.then([](QWidget& dialog) {
            EXPECT_THAT(visibleText(dialog), HasText("[ESC] - Fechar Tela."));
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            pressKey(Qt::Key_Escape);
        })
        .then([](QWidget&) { pressKey(Qt::Key_Return); })
        .then([](QWidget& dialog) {
            // Key_Enter is the keypad key and Key_Return the main one; between them the callbacks
            // cover both. This dialog ignores the key and is closed by the click on BtnOk.
            pressKey(Qt::Key_Enter);
            EXPECT_TRUE(dialog.isVisible());
            click(child<QWidget>(dialog, "BtnOk"));
        });
    EXPECT_FALSE(TFrmMensagem::CreateErrorMessage("Falha ao gravar."));
    // The plain question still takes Return as yes with the block on: its callback presses nothing
    // else. The _enfase variant on the next line does not.
    EXPECT_TRUE(TFrmMensagem::CreateQuestionMessage("Apagar o pedido?"));
    EXPECT_TRUE(TFrmMensagem::CreateQuestionMessage_enfase("Cancelar a venda?"));
}

TEST_F(MessageDialog, ADetailAtTheEndOfTheMessageMovesToItsPanel) {
    user.then([](QWidget& dialog) {
        // The message passed in ends with "Detalhes: chave duplicada". As that repeats the detail,
        // the label keeps just the part before it, and the text is shown once, in mmoLog.
        EXPECT_EQ(labelText(dialog, "lblMensagem"), "Falha ao gravar.");
        EXPECT_TRUE(shows(dialog, "PnlInfoAdicional"));
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "mmoLog").toPlainText(), "chave duplicada");
        EXPECT_FALSE(shows(dialog, "LblMaisInfo"));
        // A visible detail panel makes the window 480 high, against 330 for a short message
        // without one.
        EXPECT_EQ(dialog.size(), QSize(680, 480));
        saveScreenshot(dialog, "message with detail");
        pressKey(Qt::Key_Return);
    });
    TFrmMensagem::CreateErrorMessage("Falha ao gravar. Detalhes: chave duplicada", "chave duplicada");
    // The log gets the text as it was passed in, before the repeated detail is cut: message, CRLF,
    // detail.
    EXPECT_EQ(Sistema->MsgLog(), "Falha ao gravar. Detalhes: chave duplicada\r\nchave duplicada");
}

TEST_F(MessageDialog, AnExceptionOffersItsStackAndIsLogged) {
    const Exception error("Tabela TPEDIDO bloqueada");
    user.then([](QWidget& dialog) {
            // The stack is not shown straight away. The link LblMaisInfo takes the place of the
            // detail panel, and clicking it brings up the memo served by the second callback.
            EXPECT_FALSE(shows(dialog, "PnlInfoAdicional"));
            EXPECT_TRUE(shows(dialog, "LblMaisInfo"));
            saveScreenshot(dialog, "message exception");
            click(child<QWidget>(dialog, "LblMaisInfo"));
            // Looking at the stack must not answer the message, which still needs its own Return.
            EXPECT_TRUE(dialog.isVisible());
            pressKey(Qt::Key_Return);
        })
        .then([&](QWidget& memo) {
            EXPECT_EQ(memo.objectName(), "FrmMemo");
            // QPlainTextEdit gives its text back with plain \n between lines, so the CRLF pairs of
            // the stack text are folded before the two are compared.
            EXPECT_EQ(child<QPlainTextEdit>(memo, "Memo").toPlainText(), error.StackTrace().replace("\r\n", "\n"));
            pressKey(Qt::Key_Escape);
        });
    EXPECT_TRUE(TFrmMensagem::CreateExceptionMessage("Tabela TPEDIDO bloqueada", &error));
    // Besides being shown, the exception has to reach the log file named by GetNomeLogExcecao().
    EXPECT_THAT(sistema.folder.log(GetNomeLogExcecao()), HasText("Tabela TPEDIDO bloqueada"));
}

TEST_F(MessageDialog, CopyPutsCaptionMessageAndDetailOnTheClipboard) {
    user.then([](QWidget& dialog) {
        pressKey(Qt::CTRL | Qt::Key_C);
        EXPECT_EQ(labelText(dialog, "chkCopiar"), "✔ Copiado!");
        // Emptying the clipboard after the shortcut makes sure that the text checked at the end
        // was put there by the click on chkCopiar and not by Ctrl+C.
        QApplication::clipboard()->clear();
        click(child<QWidget>(dialog, "chkCopiar"));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_FALSE(TFrmMensagem::CreateAlertMessage("Sem conexão.", "Servidor 10.0.0.1 não responde"));
    // The caption is copied without its icon, and the three parts are set apart by a blank line,
    // written as CRLF twice. The check runs after the dialog has closed, so the copy has to
    // outlive it.
    EXPECT_EQ(QApplication::clipboard()->text(), "Aviso\r\n\r\nSem conexão.\r\n\r\nServidor 10.0.0.1 não responde");
}

TEST_F(MessageDialog, SizeFollowsTheText) {
    struct Size {
        QString message;
        QString detail;
        // A height of 0 stands for no exact value: the window only has to be taller than 330.
        QSize size;
        // Tested through the label's AlignTop flag, which goes with the left-aligned layout.
        bool leftAligned;
    };
    // Forty lines do not fit the 160 pixels of mmoLog, which forces its scroll bar to appear.
    const QString longDetail = QStringList(40, "linha de detalhe").join('\n');
    // Width grows with the length of the text: 8 characters give 650, 150 give 680 and 300 give
    // 750. Line breaks matter too: the short "Faltam:" list stays at 650 but is aligned as a list,
    // and forty short lines reach 750 and push the height past 330.
    const QList<Size> sizes = {
        {"Gravado.", {}, {650, 330}, false},
        {QString(300, 'a'), {}, {750, 330}, true},
        {QString(150, 'a'), {}, {680, 330}, false},
        {"Faltam:\n- nome\n- CPF", {}, {650, 330}, true},
        {QStringList(40, "linha").join('\n'), {}, {750, 0}, true},
        {"Falha.", longDetail, {680, 480}, false},
        // Two lines that together pass 140 characters read as a list beside a detail, and as centred text without.
        {QString(75, 'a') + "\n" + QString(75, 'b'), "tabela bloqueada", {680, 480}, true},
        {QString(75, 'a') + "\n" + QString(75, 'b'), {}, {680, 330}, false},
    };
    for (const Size& sample : sizes) {
        user.then([&](QWidget& dialog) {
            EXPECT_EQ(dialog.width(), sample.size.width()) << sample.message.left(20);
            if (sample.size.height())
                EXPECT_EQ(dialog.height(), sample.size.height()) << sample.message.left(20);
            else
                EXPECT_GT(dialog.height(), 330);
            const auto& label = child<QLabel>(dialog, "lblMensagem");
            EXPECT_EQ(label.alignment().testFlag(Qt::AlignTop), sample.leftAligned) << sample.message.left(20);
            // Only the forty-line detail is long enough to scroll; the "tabela bloqueada" sample
            // would fail these two checks.
            if (sample.detail == longDetail) {
                const auto& memo = child<QPlainTextEdit>(dialog, "mmoLog");
                EXPECT_EQ(memo.height(), 160);
                EXPECT_TRUE(memo.verticalScrollBar()->isVisible());
            }
            pressKey(Qt::Key_Return);
        });
        TFrmMensagem::CreateErrorMessage(sample.message, sample.detail);
    }
}

TEST_F(MessageDialog, TheTitleDragsTheDialog) {
    user.then([](QWidget& dialog) {
        auto& title = child<QWidget>(dialog, "LblTitle");
        // Read before the press, because the dialog moves while the events are being sent.
        const QPoint start = dialog.pos();
        const QPoint grip(40, 10);
        QTest::mousePress(&title, Qt::LeftButton, {}, grip);
        // The event names no button as its cause and the left one as held down, which is how a
        // move during a drag reaches a widget. Its global position is worked out while the title
        // is still in its old place: grip (40, 10) plus (30, 20) gives the local point (70, 30).
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                         QPointF(title.mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&title, &move);
        QTest::mouseRelease(&title, Qt::LeftButton, {}, grip + QPoint(30, 20));
        // The dialog moves by the distance dragged, (30, 20), and the grip inside the title must
        // not be added to it.
        EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
        // Without a countdown, pressing the title leaves the button text alone; on a timed notice
        // it changes it.
        EXPECT_EQ(child<QPushButton>(dialog, "BtnOk").text(), "✔ &OK");
        pressKey(Qt::Key_Return);
    });
    TFrmMensagem::CreateInfoMessage("Arraste-me.");
}

TEST_F(MessageDialog, ATimedNoticeCountsDownAndConfirmsItself) {
    FakeClock clock;
    user.then([&](QWidget& dialog) {
        const auto& ok = child<QPushButton>(dialog, "BtnOk");
        EXPECT_EQ(ok.text(), "&OK");
        EXPECT_EQ(labelText(dialog, "LblTitle"), "ℹ️Aviso");
        // The button opens as "&OK" and shows the seconds only a moment later, so its text is
        // polled.
        EXPECT_TRUE(waitUntil([&] { return ok.text() == "OK (5)"; }));
        // Takes 2100 of the 5000 ms, and the 2900 left are shown as 3. The second jump of 2900
        // brings the total to exactly 5000, at which the notice closes.
        clock.sleepFor(std::chrono::milliseconds(2100));
        EXPECT_TRUE(waitUntil([&] { return ok.text() == "OK (3)"; }));
        saveScreenshot(dialog, "message timed");
        clock.sleepFor(std::chrono::milliseconds(2900));
        EXPECT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
    });
    // No key is pressed, so running out of time counts as OK and returns true.
    EXPECT_TRUE(TFrmMensagem::ExibeMensagem("Aviso", "Venda gravada.", 5000));
    EXPECT_EQ(Sistema->MsgLog(), "Venda gravada.");
}

TEST_F(MessageDialog, AClickOnTheTitleStopsTheCountdown) {
    FakeClock clock;
    user.then([&](QWidget& dialog) {
        const auto& ok = child<QPushButton>(dialog, "BtnOk");
        EXPECT_TRUE(waitUntil([&] { return ok.text() == "OK (1)"; }));
        click(child<QWidget>(dialog, "LblTitle"));
        // The count goes away and the button reads "OK", with neither the number nor the & it
        // opened with.
        EXPECT_EQ(ok.text(), "OK");
        // Five seconds on the fake clock are well past the 1000 ms limit. The real wait then gives
        // the dialog time to act on it, so a countdown that was still running would close the
        // window here.
        clock.sleepFor(std::chrono::seconds(5));
        QTest::qWait(1200);
        EXPECT_TRUE(dialog.isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_FALSE(TFrmMensagem::ExibeMensagem("Aviso", "Venda gravada.", 1000));
}

TEST_F(MessageDialog, WithoutATimeTheNoticeWaits) {
    user.then([](QWidget& dialog) {
        // With a time of 0 no countdown starts: after more than a real second the button still
        // reads "&OK" and the window is open.
        QTest::qWait(1200);
        EXPECT_EQ(child<QPushButton>(dialog, "BtnOk").text(), "&OK");
        pressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(TFrmMensagem::ExibeMensagem("Aviso", "Venda gravada.", 0));
}

TEST_F(MessageDialog, AnOptionIsChosenByClickOrEnter) {
    // The numbers differ from the positions on purpose of the check: the call must return the
    // option's own number, so the second entry gives 7 and not 1.
    const QList<TMsgOption> options = {{"Dinheiro", 1}, {"Cartão", 7}, {"PIX", 9}};
    user.then([](QWidget& dialog) {
            EXPECT_EQ(labelText(dialog, "LblTitle"), "Pagamento");
            EXPECT_EQ(dialog.size(), QSize(756, 330));
            saveScreenshot(dialog, "message options");
            // The buttons are numbered from 0, so BtnOpcao1 is "Cartão". In the next callback two
            // Tabs lead from the first button to BtnOpcao2, "PIX", and Return gives 9. Escape
            // gives -1, which is none of the option numbers.
            click(child<QWidget>(dialog, "BtnOpcao1"));
        })
        .then([](QWidget&) {
            pressKey(Qt::Key_Tab);
            pressKey(Qt::Key_Tab);
            EXPECT_EQ(focusedName(), "BtnOpcao2");
            pressKey(Qt::Key_Return);
        })
        .then([](QWidget&) { pressKey(Qt::Key_Escape); });
    EXPECT_EQ(TFrmMensagem::CreateSelectMessage("Pagamento", "Como o cliente paga?", options), 7);
    EXPECT_EQ(TFrmMensagem::CreateSelectMessage("Pagamento", "Como o cliente paga?", options), 9);
    EXPECT_EQ(TFrmMensagem::CreateSelectMessage("Pagamento", "Como o cliente paga?", options), -1);
}

TEST_F(MessageDialog, ThePlatformBoxMayStandIn) {
    // For IcMAviso the box joins message and detail with CRLF. For IcMQuestao the detail is left
    // out, and Escape answers false.
    user.thenMessage("Sem papel.\r\nImpressora 2", Qt::Key_Return).then([](QWidget& box) {
        EXPECT_THAT(visibleText(box), testing::Not(HasText("detalhe")));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(TFrmMensagem::CreateMessageDlg("Sem papel.", "Impressora 2", IcMAviso));
    EXPECT_FALSE(TFrmMensagem::CreateMessageDlg("Imprimir?", "detalhe", IcMQuestao));
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

TEST(MessageDialogs, ADialogOverAnotherAnswersForItself) {
    ModalUser user;
    // Starts as true, so the false expected at the end can only come from the nested question.
    bool inner = true;
    user.then([&](QWidget&) {
            // Returns only after the second callback has pressed Escape. The Return on the next
            // line therefore goes to the outer dialog, whose true must not be affected by the
            // inner no.
            inner = TFrmMensagem::CreateQuestionMessage("Apagar também os itens?");
            pressKey(Qt::Key_Return);
        })
        .then([](QWidget& dialog) {
            EXPECT_THAT(visibleText(dialog), HasText("Apagar também os itens?"));
            pressKey(Qt::Key_Escape);
        });
    EXPECT_TRUE(TFrmMensagem::CreateQuestionMessage("Apagar o pedido?"));
    EXPECT_FALSE(inner);
}

}  // namespace
}  // namespace novaprox
