/*
 * Drives two operator dialogs, a menu of options and a field for one answer, the way a person
 * would, with keys, clicks and a paste. A test sets the dialog's properties, queues steps on a
 * ModalUser and calls showModal, which returns once a step has closed the window. Checks inside a
 * step see the open dialog; the ModalResult and the selected item or answer are read afterwards.
 * Steps are therefore queued before the showModal call they belong to, and one dialog object may
 * be shown several times, keeping its settings.
 */
#include <QApplication>
#include <QClipboard>
#include <QSplitter>

#include "fiscal/UFObtemCampo.h"
#include "fiscal/frMenuTEF.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "support/widgets/Windows.h"
#include "ui/CaptionBar.h"

namespace novaprox {
namespace {

// The number in front of an option is one more than its index, so typing 3 is expected to give
// ItemSelecionado 2.
const QStringList kPagamentos{"1 - Crédito", "2 - Débito", "3 - Voucher",
                              "4 - Crédito parcelado pelo estabelecimento com juros"};

/// Types the text key by key; "\b" is Backspace.
void digita(const QString& texto) {
    for (const QChar c : texto) {
        if (c == u'\b')
            pressKey(Qt::Key_Backspace);
        else
            typeText(QString(c));
    }
}

/// Shows the menu until a step closes it; returns how it was closed.
ModalResult mostra(TFormMenuTEF& menu, ModalUser::Step step) {
    // The user lives until the function returns, and so for as long as the menu is open. The step
    // is queued first because showModal does not return before the menu closes.
    ModalUser user;
    user.then(std::move(step));
    return menu.showModal();
}

TEST(MenuTEF, WithShortcutsTypingAnOptionsDigitChoosesItAtOnce) {
    TFormMenuTEF menu;
    menu.SetTitulo("Forma de pagamento");
    menu.SetOpcoes(kPagamentos);
    menu.UsaTeclasDeAtalho = true;
    EXPECT_EQ(mostra(menu,
                     [](QWidget& window) {
                         EXPECT_EQ(window.size(), QSize(858, 635));
                         // The list has the focus from the start, so the digit typed next needs no
                         // click before it.
                         EXPECT_EQ(focusedName(), "lbOpcoes");
                         saveScreenshot(window, "tef menu");
                         typeText("3");
                     }),
              ModalResult::Ok);
    EXPECT_EQ(menu.ItemSelecionado(), 2);

    // The selected option and one whose number begins with the same digit: the typed 1 is the first option.
    QStringList muitas;
    for (int numero = 1; numero <= 10; ++numero)
        muitas << QString("%1 - Opção").arg(numero);
    // The second list goes into the menu that has just been used, whose last choice was index 2,
    // so the expected 0 cannot be left over from before.
    menu.SetOpcoes(muitas);
    EXPECT_EQ(mostra(menu, [](QWidget&) { typeText("1"); }), ModalResult::Ok);
    EXPECT_EQ(menu.ItemSelecionado(), 0);
}

TEST(MenuTEF, WithoutShortcutsADigitOnlySelectsAndTheButtonsAnswerByKind) {
    TFormMenuTEF menu;
    menu.SetOpcoes(kPagamentos);
    // This selection is meant to be lost: it gives the first check inside the step something to
    // overwrite.
    menu.SetItemSelecionado(2);
    EXPECT_EQ(mostra(menu,
                     [&](QWidget&) {
                         // Showing starts on the first option, whatever was selected before.
                         EXPECT_EQ(menu.ItemSelecionado(), 0);
                         // UsaTeclasDeAtalho is left unset here, so 2 moves to index 1 and the
                         // menu stays open. Down then goes to index 2 and Return accepts it, which
                         // is the value checked after closing.
                         typeText("2");
                         EXPECT_TRUE(menu.isVisible());
                         EXPECT_EQ(menu.ItemSelecionado(), 1);
                         pressKey(Qt::Key_Down);
                         pressKey(Qt::Key_Return);
                     }),
              ModalResult::Ok);
    EXPECT_EQ(menu.ItemSelecionado(), 2);

    // Going back answers Retry, while Escape, the close picture and the cancel button all answer
    // Cancel, so a caller can tell a step back from giving up.
    EXPECT_EQ(mostra(menu, [&](QWidget&) { click(*menu.btVoltar); }), ModalResult::Retry);
    EXPECT_EQ(mostra(menu, [](QWidget&) { pressKey(Qt::Key_Escape); }), ModalResult::Cancel);
    EXPECT_EQ(mostra(menu, [&](QWidget&) { click(*menu.PnlCaption->imgClose); }), ModalResult::Cancel);

    // A hidden back button must stay hidden when the menu is shown again; showing must not bring
    // it back.
    menu.btVoltar->hide();
    EXPECT_EQ(mostra(menu,
                     [&](QWidget&) {
                         EXPECT_FALSE(menu.btVoltar->isVisible());
                         click(*menu.btCancel);
                     }),
              ModalResult::Cancel);
}

TEST(MenuTEF, AnEmptyListAnswersNoOptionAndTheMemoShowsOnlyWithLines) {
    TFormMenuTEF menu;
    EXPECT_EQ(mostra(menu,
                     [&](QWidget&) {
                         EXPECT_FALSE(menu.mOpcao->isVisible());
                         // Return on an empty list still closes with Ok. A caller therefore has to
                         // look at the index too, which is -1 when there is no option.
                         pressKey(Qt::Key_Return);
                     }),
              ModalResult::Ok);
    EXPECT_EQ(menu.ItemSelecionado(), -1);

    menu.SetOpcoes(kPagamentos);
    menu.UsaTeclasDeAtalho = true;
    // The text is set while the menu is closed, and the next showing makes room for it.
    menu.mOpcao->setPlainText("Cartão final 1234\nValor R$ 10,00");
    EXPECT_EQ(mostra(menu,
                     [&](QWidget& window) {
                         EXPECT_TRUE(menu.mOpcao->isVisible());
                         // Half the window's width of 858 less 10, which is 419.
                         EXPECT_EQ(menu.mOpcao->width(), 858 / 2 - 10);
                         saveScreenshot(window, "tef menu with memo");
                         typeText("4");
                     }),
              ModalResult::Ok);
    EXPECT_EQ(menu.ItemSelecionado(), 3);
}

/// A field of the given kind and mask, typed into key by key and answered with Enter.
struct Digitacao {
    const char* caso;
    TTipoCampo tipo;
    // Empty when the field has no mask.
    QString mascara;
    // Zero stands for no limit of its own; with a mask, the number of places then limits the text.
    int maximo;
    QString digitado;
    QString mostrado;
    // What Resposta() returns: a point for the decimals, and no currency sign, grouping or mask
    // literals.
    QString resposta;
};

TEST(ObtemCampo, EachKindFiltersFormatsAndAnswersWhatWasTyped) {
    // Amounts fill from the right: 1234 passes through 0,01, 0,12 and 1,23 before it reads 12,34.
    // In the limited amounts the digits kept equal the limit, so 6 keeps 999999, 2 keeps 12 and 1
    // keeps a single 1. Characters of the wrong kind are dropped without a message, as ç is from a
    // field of letters. The date mask has eight places, so the ninth digit is ignored, and a
    // hyphen typed where the mask has one is not doubled.
    const Digitacao casos[] = {
        {"money from the right", tcoCurrency, {}, 0, "1234", "R$ 12,34", "12.34"},
        {"money groups thousands", tcoCurrency, {}, 0, "12345678", "R$ 123.456,78", "123456.78"},
        {"backspace takes the last digit", tcoCurrency, {}, 0, "123\b", "R$ 0,12", "0.12"},
        // The limit holds against the answer, which has a point: 6 lets "9999.99" through and no more.
        {"money within its limit", tcoCurrency, {}, 6, "99999999", "R$ 9.999,99", "9999.99"},
        // The zeros in front of a value below one count for nothing: two digits allow up to 0.99, three up to 9.99.
        {"cents within a limit of two", tcoCurrency, {}, 2, "123", "R$ 0,12", "0.12"},
        {"a unit within a limit of three", tcoCurrency, {}, 3, "12345", "R$ 1,23", "1.23"},
        {"one digit of decimal", tcoDecimal, {}, 1, "12", "0,01", "0.01"},
        {"decimal without grouping", tcoDecimal, {}, 0, "a123456", "1234,56", "1234.56"},
        {"numeric takes digits", tcoNumeric, {}, 0, "a1 b2.", "12", "12"},
        {"letters are raised", tcoAlfa, {}, 0, "ab1ç-c", "ABC", "ABC"},
        {"letters and digits", tcoAlfaNum, {}, 0, "a1-b ", "A1B", "A1B"},
        {"text as typed", tcoString, {}, 0, " a b ", " a b ", " a b "},
        {"text within its limit", tcoString, {}, 3, "abcd", "abc", "abc"},
        {"a date mask", tcoNumeric, "@@/@@/@@@@", 0, "251220269", "25/12/2026", "25122026"},
        {"a mask drops its literal when typed", tcoString, "**-**", 0, "12-34", "12-34", "1234"},
    };
    for (const Digitacao& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A new dialog for each case, so no text, mask or limit carries over to the next.
        TFObtemCampo campo;
        campo.TipoCampo = caso.tipo;
        campo.SetMascara(caso.mascara);
        campo.TamanhoMaximo = caso.maximo;
        ModalUser user;
        user.then([&](QWidget&) {
            EXPECT_EQ(focusedName(), "edtResposta");
            digita(caso.digitado);
            EXPECT_EQ(campo.edtResposta->text(), caso.mostrado);
            // The field rewrites its text while typing, so the cursor has to return to the end or
            // the next key would land inside the formatted text.
            EXPECT_EQ(campo.edtResposta->cursorPosition(), caso.mostrado.size());
            pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(campo.showModal(), ModalResult::Ok);
        EXPECT_EQ(campo.Resposta(), caso.resposta);
    }
}

TEST(ObtemCampo, AMaskWithoutLimitsTakesItsPlacesForBothAndTheMinimumHoldsTheAnswer) {
    TFObtemCampo campo;
    campo.SetMascara("@@/@@/@@@@");
    // Each @ is turned into * when the mask is set, so reading the mask back does not give the
    // text that was passed in.
    EXPECT_EQ(campo.Mascara(), "**/**/****");
    campo.TipoCampo = tcoNumeric;
    ModalUser user;
    user.then([&](QWidget& window) {
            // Neither limit was set. Both become 8, the number of places without the two slashes,
            // and they are already there when the dialog is open.
            EXPECT_EQ(campo.TamanhoMinimo, 8);
            EXPECT_EQ(campo.TamanhoMaximo, 8);
            typeText("251");
            EXPECT_EQ(campo.edtResposta->text(), "25/1");
            // Two Backspaces take away two digits, the 1 and the 5; the slash between them goes
            // without a key of its own.
            digita("\b\b");
            EXPECT_EQ(campo.edtResposta->text(), "2");
            saveScreenshot(window, "tef field with mask");
            // Enter waits for the minimum, and OK is refused with a message.
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(campo.isVisible());
            click(*campo.btOk);
            EXPECT_TRUE(campo.isVisible());
            // After the refusal the focus is back in the field, so typing can go on at once. The 2
            // still there and the seven digits below make the eight that are needed.
            EXPECT_EQ(focusedName(), "edtResposta");
            typeText("5122026");
            pressKey(Qt::Key_Return);
        })
        .thenMessage("O Tamanho Mínimo para este campo e: 8");
    EXPECT_EQ(campo.showModal(), ModalResult::Ok);
    EXPECT_EQ(campo.Resposta(), "25122026");
}

TEST(ObtemCampo, AnAnswerSetLongerThanTheMaximumIsRefusedButCancelAndBackAreNot) {
    TFObtemCampo campo;
    campo.TamanhoMaximo = 4;
    // Setting the answer from code does not cut it to the maximum: all six characters stay, and
    // the refusal comes only on accepting.
    campo.SetResposta("123456");
    ModalUser user;
    user.then([&](QWidget&) {
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(campo.isVisible());
            click(*campo.btCancel);
        })
        .thenMessage("O Tamanho Maximo para este campo e: 4");
    EXPECT_EQ(campo.showModal(), ModalResult::Cancel);
    // The three steps queued here serve the three showModal calls at the end, in the same order:
    // Back, Escape, and Enter on the cancel button.
    user.then([&](QWidget&) {
            // The close picture of this bar does nothing.
            click(*campo.PnlCaption->imgClose);
            EXPECT_TRUE(campo.isVisible());
            // With a minimum of 10 and a maximum of 4, the six characters break both limits, and
            // Back still closes the dialog. The minimum stays set for the last step.
            campo.TamanhoMinimo = 10;
            click(*campo.btVoltar);
        })
        .then([](QWidget&) { pressKey(Qt::Key_Escape); })
        .then([&](QWidget&) {
            // Enter waits for the minimum only in the field.
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(campo.isVisible());
            // With the focus on the button, Enter presses it instead of trying to accept the
            // answer.
            campo.btCancel->setFocus();
            pressKey(Qt::Key_Return);
        });
    EXPECT_EQ(campo.showModal(), ModalResult::Retry);
    EXPECT_EQ(campo.showModal(), ModalResult::Cancel);
    EXPECT_EQ(campo.showModal(), ModalResult::Cancel);
}

TEST(ObtemCampo, PastedLettersLeaveOnlyTheDigitsOfAnAmount) {
    TFObtemCampo campo;
    campo.TipoCampo = tcoCurrency;
    ModalUser user;
    user.then([&](QWidget& window) {
        EXPECT_EQ(campo.edtResposta->text(), "R$ 0,00");
        saveScreenshot(window, "tef field for money");
        // The comma is dropped like the letters and does not mark the decimals: 1, 2 and 3 remain
        // and read as 1,23.
        QApplication::clipboard()->setText("ab1c2,3x");
        campo.edtResposta->paste();
        EXPECT_EQ(campo.edtResposta->text(), "R$ 1,23");
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(campo.showModal(), ModalResult::Ok);
    EXPECT_EQ(campo.Resposta(), "1.23");
}

TEST(ObtemCampo, AHiddenAnswerShowsOnlyStarsAndATitleOfSeveralLinesMakesTheFormTaller) {
    TFObtemCampo campo;
    const int altura = campo.height();
    campo.SetTitulo("Digite a senha\r\ndo cartão\r\n(4 a 6 dígitos)");
    // The title has three lines, two more than the form had room for, and each adds the height of
    // one H in the label's font. The starting height must be taken before the title is set.
    EXPECT_EQ(campo.height(), altura + 2 * campo.lTitulo->fontMetrics().boundingRect(u'H').height());
    EXPECT_EQ(campo.Titulo(), "Digite a senha\r\ndo cartão\r\n(4 a 6 dígitos)");
    // The label gets plain line feeds, while Titulo() above returns the text with its original
    // line ends.
    EXPECT_EQ(campo.lTitulo->text(), "Digite a senha\ndo cartão\n(4 a 6 dígitos)");
    campo.SetOcultar(true);
    campo.TipoCampo = tcoNumeric;
    ModalUser user;
    user.then([&](QWidget& window) {
        typeText("4321");
        EXPECT_EQ(campo.edtResposta->text(), "4321");
        // Only the display is hidden; text() keeps the real digits, and the answer is taken from
        // them.
        EXPECT_FALSE(campo.edtResposta->displayText().contains("4321"));
        EXPECT_FALSE(window.grab().isNull());
        saveScreenshot(window, "tef hidden field");
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(campo.showModal(), ModalResult::Ok);
    EXPECT_EQ(campo.Resposta(), "4321");
}

}  // namespace
}  // namespace novaprox
