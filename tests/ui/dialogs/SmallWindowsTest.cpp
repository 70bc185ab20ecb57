/*
 * Covers the small windows around the message dialog: the memo, the wait, progress and loading
 * windows, the input mask and DialogUserInterface, which puts them behind one interface. The memo
 * is modal and is served by queued callbacks; the wait, progress and loading windows let the
 * caller go on, so they are found by name and checked directly. Progress and loading are driven by
 * static calls that share one window each, while the wait window lives as long as the object
 * returned for it. The last tests call the interface from other threads while the main thread
 * keeps handling events.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <thread>

#include "platform/Exception.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "support/TestSistema.h"
#include "support/widgets/Windows.h"
#include "ui/FormHelpers.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/UFrmCarregando.h"
#include "ui/dialogs/UFrmMemo.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/dialogs/UFrmMsg.h"
#include "ui/dialogs/UFrmProgresso.h"

namespace novaprox {
namespace {

QPlainTextEdit& memoOf(const QWidget& window) {
    return child<QPlainTextEdit>(window, "Memo");
}

TEST(MemoViewer, CopiesTheWholeTextUnlessPartIsSelected) {
    ModalUser user;
    user.then([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Memo Values");
        EXPECT_EQ(window.size(), QSize(644, 488));
        EXPECT_TRUE(memoOf(window).isReadOnly());
        saveScreenshot(window, "memo viewer");
        pressKey(Qt::CTRL | Qt::Key_C);
        EXPECT_EQ(QApplication::clipboard()->text(), "linha um\nlinha dois");
        EXPECT_EQ(child<QPushButton>(window, "BtnCopiar").text(), "✔ Copiado!");

        // textCursor() returns a copy, so the selection takes effect only after setTextCursor().
        QTextCursor cursor = memoOf(window).textCursor();
        cursor.setPosition(0);
        // Position 0 stays as the anchor and the cursor moves to 5, which selects "linha". Copy
        // then takes just that part and not the whole text.
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        memoOf(window).setTextCursor(cursor);
        pressKey(Qt::CTRL | Qt::Key_C);
        EXPECT_EQ(QApplication::clipboard()->text(), "linha");
        pressKey(Qt::CTRL | Qt::Key_A);
        // 8 characters of "linha um", 10 of "linha dois" and one paragraph separator in place of
        // the line break make 19.
        EXPECT_EQ(memoOf(window).textCursor().selectedText().size(), 19);
        pressKey(Qt::Key_Escape);
    });
    TFrmMemo::CreateFrmMemo("linha um\nlinha dois");
}

TEST(MemoViewer, GivesBackTheTypedTextOnlyOnOk) {
    ModalUser user;
    // The text arrives as "  \r\n abc \n " and is shown trimmed. Escape returns an empty string,
    // neither the typed text nor the original "abc", so a caller cannot tell cancelling from an
    // emptied memo.
    user.then([](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), "Observação");
            EXPECT_EQ(memoOf(window).toPlainText(), "abc");
            EXPECT_FALSE(child<QWidget>(window, "TouchKeyboard").isVisible());
            typeText("def");
            pressKey(Qt::Key_Escape);
        })
        .then([](QWidget&) {
            EXPECT_EQ(focusedName(), "Memo");
            // The trailing space is cut from the result, so the call returns "entrega".
            typeText("entrega ");
            pressKey(Qt::ALT | Qt::Key_O);
        })
        .then([](QWidget& window) {
            EXPECT_TRUE(child<QWidget>(window, "TouchKeyboard").isVisible());
            saveScreenshot(window, "memo with keyboard");
            // The keys build up P, Ç, a space and 1; backspace takes the 1 away again and A ends
            // it as "PÇ A". The space survives because it is inside the text.
            click(child<QWidget>(window, "KeyP"));
            click(child<QWidget>(window, "KeyÇ"));
            click(child<QWidget>(window, "KeySpace"));
            click(child<QWidget>(window, "Key1"));
            click(child<QWidget>(window, "KeyBackspace"));
            click(child<QWidget>(window, "KeyA"));
            click(child<QWidget>(window, "BtnFechar"));
        })
        .then([](QWidget& window) {
            EXPECT_TRUE(memoOf(window).isReadOnly());
            // The memo is read-only here, so the key is ignored and the call returns "fixo"
            // unchanged.
            typeText("x");
            click(child<QWidget>(window, "BtnFechar"));
        });
    EXPECT_EQ(TFrmMemo::CreateFrmMemoinc("Observação", "  \r\n abc \n ", false, false), "");
    EXPECT_EQ(TFrmMemo::CreateFrmMemoinc("Observação", "", false, false), "entrega");
    EXPECT_EQ(TFrmMemo::CreateFrmMemoinc("Observação", "", false, true), "PÇ A");
    EXPECT_EQ(TFrmMemo::CreateFrmMemoinc("Observação", "fixo", true, false), "fixo");
}

TEST(WaitMessage, ShowsAtOnceAndGoesWithItsOwner) {
    // No ModalUser is needed, as the call returns while the window is open. The returned object
    // owns the window, and ignoring it would close the window at once.
    auto wait = ExibeMensagemAguarde("Configurando o acesso ao banco de dados...");
    QWidget* window = findWindow("FrmMsg");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(800, 260));
    EXPECT_EQ(child<QLabel>(*window, "LblMsg").text(), "Configurando o acesso ao banco de dados...");
    EXPECT_TRUE(child<Spinner>(*window, "Animate").isTurning());
    saveScreenshot(*window, "wait message");
    wait.reset();
    EXPECT_FALSE(findWindow("FrmMsg"));
}

// Looks the window up again on each call, so FrmProgresso has to be open; without it a null
// pointer would be dereferenced.
QProgressBar& bar(const QString& name) {
    return child<QProgressBar>(*findWindow("FrmProgresso"), name);
}

TEST(ProgressWindow, UpdatesWithoutAWindowDoNothing) {
    // With no window open, none of these calls may create one or fail. Code that reports progress
    // can therefore run without a check of its own, and closing twice is allowed.
    TFrmProgresso::ShowMessage("x");
    TFrmProgresso::ShowMessageStatus("x");
    TFrmProgresso::SetPosition(10, 1);
    TFrmProgresso::SetPositionDetalhe(10, 1);
    TFrmProgresso::IncParts(1);
    TFrmProgresso::IncPartsDetalhe(1);
    TFrmProgresso::IncProgress();
    TFrmProgresso::IncProgressDetalhe();
    TFrmProgresso::AddLog("x");
    TFrmProgresso::ClearLog();
    TFrmProgresso::DestroyProgress();
    TFrmProgresso::DestroyProgress();
    EXPECT_FALSE(findWindow("FrmProgresso"));
}

TEST(ProgressWindow, ShowsTextsBarsAndALogThatGrowsIt) {
    // The two numbers are the totals of the main and the detail bar. A total of 0 hides its bar,
    // so only PbProgressoMaster is visible.
    TFrmProgresso::ShowProgress("Descompactando arquivos", 10, 0);
    QWidget* window = findWindow("FrmProgresso");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(600, 300));
    EXPECT_EQ(child<QLabel>(*window, "LblTop").text(), "Aguarde,...");
    EXPECT_EQ(child<QLabel>(*window, "LbMessage").text(), "Descompactando arquivos");
    EXPECT_TRUE(bar("PbProgressoMaster").isVisible());
    EXPECT_FALSE(bar("PbProgressoDetalhe").isVisible());

    // Adds 7 to the main bar, and the IncProgress() below adds one more, which gives 8.
    TFrmProgresso::IncParts(7);
    EXPECT_EQ(bar("PbProgressoMaster").value(), 7);
    TFrmProgresso::IncProgress();
    EXPECT_EQ(bar("PbProgressoMaster").value(), 8);
    // The second argument is the position. The hidden bar takes the value 5 but is not brought
    // into view by it.
    TFrmProgresso::SetPositionDetalhe(20, 5);
    EXPECT_FALSE(bar("PbProgressoDetalhe").isVisible());
    EXPECT_EQ(bar("PbProgressoDetalhe").value(), 5);
    TFrmProgresso::ShowMessageStatus("arquivo 8 de 10");
    EXPECT_EQ(child<QLabel>(*window, "LblStatus").text(), "arquivo 8 de 10");

    // A blank line is not logged. The first line with text opens the log and makes the window 200
    // higher, from 300 to 500, and ClearLog() undoes that.
    TFrmProgresso::AddLog("   ");
    EXPECT_EQ(window->height(), 300);
    TFrmProgresso::AddLog("Novaprox.exe atualizado");
    EXPECT_EQ(window->height(), 500);
    EXPECT_TRUE(child<QWidget>(*window, "mmoLog").isVisible());
    saveScreenshot(*window, "progress with log");
    TFrmProgresso::ClearLog();
    EXPECT_EQ(window->height(), 300);

    // A second call reuses the open window and starts it afresh: the bars swap visibility, the
    // detail bar falls from 5 to 0 and the old status text is cleared.
    TFrmProgresso::ShowProgress("Copiando", 0, 4);
    EXPECT_EQ(findWindow("FrmProgresso"), window);
    EXPECT_FALSE(bar("PbProgressoMaster").isVisible());
    EXPECT_TRUE(bar("PbProgressoDetalhe").isVisible());
    EXPECT_EQ(bar("PbProgressoDetalhe").value(), 0);
    EXPECT_EQ(child<QLabel>(*window, "LblStatus").text(), "");
    TFrmProgresso::DestroyProgress();
    EXPECT_FALSE(findWindow("FrmProgresso"));
}

TEST(LoadingWindow, KeepsItsLinesUntilClosed) {
    // Text sent before the window exists is dropped and not kept for later, so the window opens
    // with its default line.
    TFrmCarregando::Msg1("ignorada");
    TFrmCarregando::CloseForm();
    TFrmCarregando::ShowForm();
    QWidget* window = findWindow("FrmCarregando");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(600, 240));
    EXPECT_EQ(child<QLabel>(*window, "LblMsg1").text(), "Aguarde, Carregando...");
    TFrmCarregando::Msg2("Empresa 1 - Matriz");
    TFrmCarregando::Msg3("Usuário: ADMIN");
    TFrmCarregando::Msg4("v3.2.0");
    saveScreenshot(*window, "loading");
    TFrmCarregando::Msg1("Carregando parâmetros");
    // Unlike ShowProgress, showing this window again changes nothing: same window, same lines.
    TFrmCarregando::ShowForm();
    EXPECT_EQ(findWindow("FrmCarregando"), window);
    EXPECT_EQ(child<QLabel>(*window, "LblMsg1").text(), "Carregando parâmetros");
    EXPECT_EQ(child<QLabel>(*window, "LblMsg3").text(), "Usuário: ADMIN");
    TFrmCarregando::CloseForm();
    TFrmCarregando::CloseForm();
    EXPECT_FALSE(findWindow("FrmCarregando"));
}

TEST(MaskKey, FillsTheLiteralsAndLetsOnlyDigitsThrough) {
    struct Typing {
        QString mask;
        QString keys;
        QString text;
    };
    // A literal is added only when the next digit needs it: "123" becomes "12/3", but "12" gets no
    // slash yet. A digit beyond the mask is dropped, as in "09305", and a blank mask lets every
    // key through.
    const QList<Typing> typings = {
        {"99/99/9999", "123", "12/3"}, {"99:99", "0930", "09:30"}, {"99:99", "09305", "09:30"},
        {"99/99", "1a2-b", "12"},      {"  ", "a1-", "a1-"},
    };
    Form form("FrmMascara");
    auto* edit = new Edit("EdtHora", &form);
    showActive(form);
    edit->setFocus();
    for (const Typing& typing : typings) {
        // The handler refers to the loop's typing and is replaced in every pass.
        edit->onKeyPress = [&](QChar& key) { AplicaMascaraTecla(edit, typing.mask, key); };
        // The old text is fully selected, so the first key replaces it. The mask has to count the
        // selected characters as gone, or "99" would shift the literals.
        edit->setText("99");
        edit->selectAll();
        typeText(typing.keys);
        EXPECT_EQ(edit->text(), typing.text) << typing.mask << " " << typing.keys;
    }
    // Replaces the last handler of the loop, whose reference to typing is no longer valid.
    edit->onKeyPress = [&](QChar& key) { AplicaMascaraTecla(edit, "99:99", key); };
    edit->setText("09:3");
    edit->end(false);
    // Backspace passes the mask and removes only the 3. The literal before it stays.
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "09:");
}

TEST(MaskKey, EnterStillMovesOnAndEscapeStillCancelsAndBothKeepTheText) {
    Form form("FrmMascara");
    auto* edit = new Edit("EdtCodigo", &form);
    auto* next = new Edit("EdtDepois", &form);
    auto* cancel = new Button("BtnCancelar", "Cancelar", &form);
    int cancels = 0;
    cancel->onClick = [&] { ++cancels; };
    // The form itself reacts to Escape by clicking this button, so the mask must let the key
    // through to it.
    form.cancelButton = cancel;
    auto* column = new QVBoxLayout(&form);
    column->addWidget(edit);
    column->addWidget(next);
    column->addWidget(cancel);
    edit->tabOnEnter = true;
    edit->onKeyPress = [&](QChar& key) { AplicaMascaraTecla(edit, "99.99", key); };
    showActive(form);
    edit->setFocus();
    edit->setText("12.34");
    // With the whole text selected, a Return or Escape treated as an ordinary character would
    // replace "12.34". The text has to survive both keys.
    edit->selectAll();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "EdtDepois");
    EXPECT_EQ(edit->text(), "12.34");

    edit->setFocus();
    edit->selectAll();
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(edit->text(), "12.34");
}

TEST(DialogUserInterface, ShowsWhatOtherThreadsSayOnTheMainThread) {
    DialogUserInterface windows;
    ModalUser user;
    user.thenMessage("Falha na cópia", Qt::Key_Return).then([](QWidget& dialog) {
        EXPECT_THAT(visibleText(dialog), HasText("Continuar?"));
        pressKey(Qt::ALT | Qt::Key_S);
    });
    std::atomic<bool> answer = false;
    std::thread worker([&] {
        windows.showError("Falha na cópia", "disco cheio");
        answer = windows.askQuestion("Continuar?", {});
    });
    // The worker is stuck in its calls until the main thread has shown and answered both windows.
    // Joining it before this wait would stop the main thread from handling events, and neither
    // would finish.
    EXPECT_TRUE(waitUntil([&] { return answer.load(); }));
    worker.join();

    std::unique_ptr<UserInterface::Notice> wait;
    std::atomic<bool> shown = false;
    std::thread waiter([&] {
        wait = windows.showWait("Aguarde");
        // Set after wait has been assigned, and the thread is joined before wait is used again.
        shown = true;
    });
    EXPECT_TRUE(waitUntil([&] { return shown.load(); }));
    waiter.join();
    EXPECT_TRUE(findWindow("FrmMsg"));
    // The notice is released on another thread, yet its window belongs to the main one, so the
    // main thread keeps handling events until the window is gone.
    std::thread closer([&] { wait.reset(); });
    EXPECT_TRUE(waitUntil([&] { return !findWindow("FrmMsg"); }));
    closer.join();

    Form form("FrmVenda");
    auto* edit = new Edit("EdtProduto", &form);
    showActive(form);
    edit->setFocus();
    EXPECT_EQ(focusedName(), "EdtProduto");
    UserInterface::Focus focused;
    // Joined at once, with no events handled meanwhile, so focus() has to answer without the help
    // of the main thread.
    std::thread([&] { focused = windows.focus(); }).join();
    EXPECT_EQ(focused.form, "FrmVenda");
    EXPECT_EQ(focused.control, "EdtProduto");
    form.hide();
    // Lets the hidden form's focus change arrive before the control is read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(windows.focus().control, "");

    // The wait cursor lasts as long as the returned object, and releasing it must leave no
    // override behind.
    std::unique_ptr<UserInterface::Notice> busy = windows.showBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    windows.showProgress("Baixando", 3);
    // The position comes before the total here, so the main bar stands at 2 of 3.
    windows.setProgress("arquivo 2", 2, 3);
    EXPECT_EQ(bar("PbProgressoMaster").value(), 2);
    windows.closeProgress();
    EXPECT_FALSE(findWindow("FrmProgresso"));
}

TEST(DialogUserInterface, CountsTheIdleSecondsFromTheLastKeyOrClick) {
    DialogUserInterface windows;
    Form form("FrmVenda");
    auto* edit = new Edit("EdtProduto", &form);
    showActive(form);
    edit->setFocus();
    pressKey(Qt::Key_A);
    EXPECT_EQ(windows.idleSeconds(), 0);
    // Uses real time: 1100 ms make one whole second, and as the wait may take longer the check
    // accepts more.
    QTest::qWait(1100);
    EXPECT_GE(windows.idleSeconds(), 1);
    click(*edit);
    EXPECT_EQ(windows.idleSeconds(), 0);
}

TEST(DialogUserInterface, AnUnhandledErrorClosesTheProgressAndLoadingWindowsFirst) {
    TestSistema sistema;
    DialogUserInterface windows;
    // The installed pointer refers to a local object, so the last line puts sistema.ui back before
    // windows is destroyed.
    UserInterface::install(&windows);
    TFrmProgresso::ShowProgress("Descompactando", 3, 0);
    TFrmCarregando::ShowForm();
    ModalUser user;
    user.then([](QWidget& dialog) {
        // Checked from inside the error dialog, which proves that both windows were closed before
        // it opened and not just by the end of the call.
        EXPECT_FALSE(findWindow("FrmProgresso"));
        EXPECT_FALSE(findWindow("FrmCarregando"));
        EXPECT_THAT(visibleText(dialog), HasText("Arquivo corrompido"));
        EXPECT_TRUE(child<QWidget>(dialog, "LblMaisInfo").isVisible());
        pressKey(Qt::Key_Return);
    });
    Sistema->OnExceptionApp(Exception("Arquivo corrompido"));
    UserInterface::install(&sistema.ui);
}

}  // namespace
}  // namespace novaprox
