#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QClipboard>
#include <QToolButton>

#include "platform/text/FormatSettings.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Lists.h"
#include "support/widgets/Windows.h"

namespace novaprox {
namespace {

/// A form that lays its controls out in a column and shows them.
class ColumnForm : public Form {
public:
    ColumnForm() : Form("FrmTeste", "Teste"), column_(new QVBoxLayout(this)) {}

    template <class Kind>
    Kind* add(Kind* control) {
        column_->addWidget(control);
        return control;
    }

private:
    QVBoxLayout* column_;
};

TEST(Edit, UpperCasesWhatIsTypedPastedOrSetAndKeepsTheCaret) {
    ColumnForm form;
    auto* edit = form.add(new Edit("edtNome", &form));
    edit->setText("rua");
    edit->setUpperCase(true);
    EXPECT_EQ(edit->text(), "RUA");
    showActive(form);

    edit->setFocus();
    edit->setCursorPosition(0);
    typeText("a ");
    EXPECT_EQ(edit->text(), "A RUA");
    EXPECT_EQ(edit->cursorPosition(), 2);
    QApplication::clipboard()->setText("ção");
    edit->end(false);
    pressKey(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(edit->text(), "A RUAÇÃO");
    edit->setText("praça");
    EXPECT_EQ(edit->text(), "PRAÇA");

    edit->setUpperCase(false);
    typeText("x");
    EXPECT_EQ(edit->text(), "PRAÇAx");
}

TEST(Control, EnterMovesOnWhereAskedAndTheKeyHandlerMayReplaceOrDropACharacter) {
    ColumnForm form;
    auto* first = form.add(new Edit("edtCodigo", &form));
    auto* second = form.add(new Edit("edtDigitos", &form));
    form.add(new Edit("edtFim", &form));
    first->tabOnEnter = true;
    second->onKeyPress = [](QChar& key) {
        if (key == u'x')
            key = u'*';
        else if (!key.isDigit())
            key = QChar();
    };
    int entered = 0;
    int exited = 0;
    second->onEnter = [&] { ++entered; };
    second->onExit = [&] { ++exited; };
    showActive(form);

    first->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "edtDigitos");
    typeText("1a2x");
    EXPECT_EQ(second->text(), "12*");
    // Without the setting Enter stays, and so does the focus.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "edtDigitos");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

TEST(ButtonEdit, ItsButtonsAnswerTheMouseAndTheShortcut) {
    ColumnForm form;
    auto* edit = form.add(new ButtonEdit("edtCliente", &form));
    edit->buttonShortcut = Qt::Key_F10;
    int presses = 0;
    int altPresses = 0;
    edit->onButtonClick = [&] { ++presses; };
    edit->onAltButtonClick = [&] { ++altPresses; };
    showActive(form);
    const auto buttons = edit->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QToolButton* main = buttons[0]->defaultAction() == edit->button ? buttons[0] : buttons[1];
    QToolButton* alt = main == buttons[0] ? buttons[1] : buttons[0];
    EXPECT_FALSE(alt->isVisible());

    click(*main);
    edit->setFocus();
    pressKey(Qt::Key_F10);
    EXPECT_EQ(presses, 2);
    edit->altButton->setVisible(true);
    processPendingEvents();
    click(*alt);
    EXPECT_EQ(altPresses, 1);
    EXPECT_GE(edit->textMargins().right(), 2 * main->width());
}

TEST(ComboBox, KeepsAValuePerItem) {
    ComboBox combo("cbxPagamento");
    combo.addItem("Dinheiro", "1");
    combo.addItem("Cartão", "3");
    combo.setValue("3");
    EXPECT_EQ(combo.currentText(), "Cartão");
    EXPECT_EQ(combo.value(), "3");
    combo.setValue("9");
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.value(), "");
}

TEST(ComboBox, TellsOfAChoiceByTheUser) {
    ColumnForm form;
    auto* combo = form.add(new ComboBox("cbxPagamento", &form));
    combo->addItems({"Dinheiro", "Cartão", "Pix"});
    int choices = 0;
    combo->onSelect = [&] { ++choices; };
    combo->setCurrentIndex(0);
    showActive(form);

    combo->setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Cartão");
    EXPECT_EQ(choices, 1);
}

TEST(NumericEdit, ShowsItsFormatOutsideTheFocusAndTheBareNumberInside) {
    FormatSettings::setCurrent(FormatSettings::brazilian());
    ColumnForm form;
    auto* amount = form.add(new NumericEdit("edtValor", &form));
    form.add(new Edit("edtOutro", &form));
    amount->integersOnly = false;
    amount->setDisplayFormat(",0.00;-,0.00");
    amount->setValue(-1234.5);
    EXPECT_EQ(amount->text(), "-1.234,50");
    showActive(form);

    amount->setFocus();
    EXPECT_EQ(amount->text(), "-1234,5");
    amount->selectAll();
    typeText("12.5,7");
    EXPECT_EQ(amount->text(), "12,57");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(amount->text(), "12,57");
    EXPECT_DOUBLE_EQ(amount->value(), 12.57);

    auto* count = form.add(new NumericEdit("edtQuantidade", &form));
    count->setText("7,9");
    EXPECT_DOUBLE_EQ(count->value(), 7);
}

TEST(DateEdit, TakesTypedDigitsAndTheCalendarAndMayBeEmpty) {
    ColumnForm form;
    auto* date = form.add(new DateEdit("edtData", &form));
    form.add(new Edit("edtOutro", &form));
    showActive(form);
    EXPECT_TRUE(date->date().isEmpty());

    date->setFocus();
    typeText("05032026");
    EXPECT_EQ(date->text(), "05/03/2026");
    EXPECT_EQ(date->date(), DateTime(2026, 3, 5));

    pressKey(Qt::Key_F4);
    auto* calendar = QApplication::activePopupWidget()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 5));
    click(child<Button>(*QApplication::activePopupWidget(), "clear"));
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_TRUE(date->date().isEmpty());

    date->setFocus();
    typeText("31/02");
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(date->date().isEmpty());
}

TEST(CheckBox, TellsOfEveryChange) {
    ColumnForm form;
    auto* box = form.add(new CheckBox("chkAtivo", "Ativo", &form));
    int changes = 0;
    box->onChange = [&] { ++changes; };
    showActive(form);

    click(*box);
    box->setFocus();
    pressKey(Qt::Key_Space);
    box->setChecked(true);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(box->isChecked());
}

/// Takes what the handlers raise for as long as it lives.
class ReportedErrors {
public:
    ReportedErrors() {
        setHandlerErrorReporter([this](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& raised) {
                messages << QString::fromUtf8(raised.what());
            }
        });
    }
    ~ReportedErrors() { setHandlerErrorReporter({}); }

    QStringList messages;
};

TEST(Control, WhatAHandlerRaisesGoesToTheReporterAndLeavesTheFormOpen) {
    ReportedErrors reported;
    ColumnForm form;
    auto* save = form.add(new Button("btnSalvar", "Salvar", &form));
    save->modalResult = ModalResult::Ok;
    save->onClick = [] { throw std::runtime_error("falha ao salvar"); };
    form.onCloseQuery = []() -> bool { throw std::runtime_error("falha ao conferir"); };
    auto* code = form.add(new Edit("edtCodigo", &form));
    code->onKeyPress = [](QChar&) { throw std::runtime_error("tecla recusada"); };
    showActive(form);

    click(*save);
    form.close();
    code->setFocus();
    typeText("7");
    EXPECT_EQ(reported.messages, QStringList({"falha ao salvar", "falha ao conferir", "tecla recusada"}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(code->text(), "");
    form.onCloseQuery = nullptr;
}

}  // namespace
}  // namespace novaprox
