#include <QApplication>
#include <QBoxLayout>
#include <QHelpEvent>
#include <QScreen>
#include <QtTest/qtestmouse.h>

#include "core/Folders.h"
#include "platform/text/FormatSettings.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "platform/widgets/StandardDialogs.h"
#include "support/ProgramFolder.h"
#include "support/widgets/Windows.h"
#include "ui/ComboPeriodo.h"
#include "ui/StandardLook.h"

namespace novaprox {
namespace {

/// A kind that the standard look does not know, though it is an edit.
class DerivedEdit : public Edit {
public:
    using Edit::Edit;
};

/// A form with a row of controls, each added by `add`.
class TestForm : public Form {
public:
    TestForm() : Form("FrmTeste", "Teste"), column_(new QVBoxLayout(this)) {}

    template <class Kind, class... Arguments>
    Kind* add(int tag, const QString& name, Arguments&&... arguments) {
        auto* control = new Kind(name, std::forward<Arguments>(arguments)..., this);
        control->tag = tag;
        column_->addWidget(control);
        return control;
    }

private:
    QVBoxLayout* column_;
};

const QColor kPaleYellow(255, 255, 0xD5);

TEST(StandardLook, UpperCasesTheEditsThatDoNotKeepTheirCase) {
    FormatSettings::setCurrent(FormatSettings::brazilian());
    TestForm form;
    auto* edit = form.add<Edit>(0, "edtNome");
    auto* kept = form.add<Edit>(kTagKeepAsIs, "edtCaminho");
    auto* password = form.add<Edit>(0, "edtSenha");
    password->setPassword(true);
    auto* derived = form.add<DerivedEdit>(0, "edtDerivado");
    auto* buttonEdit = form.add<ButtonEdit>(0, "edtConsulta");
    auto* mask = form.add<MaskEdit>(0, "edtCep");
    auto* plain = form.add<PlainEdit>(0, "edtSimples");
    auto* plainPassword = form.add<PlainEdit>(0, "edtSimplesSenha");
    plainPassword->setPassword(true);
    auto* keptButtonEdit = form.add<ButtonEdit>(kTagKeepAsIs, "edtPasta");
    PadronizaForm(&form);

    struct Case {
        Edit* edit;
        bool upperCase;
    };
    const Case cases[] = {{edit, true},     {kept, false},          {password, false},
                          {derived, false}, {buttonEdit, true},     {mask, false},
                          {plain, true},    {plainPassword, false}, {keptButtonEdit, false}};
    showActive(form);
    for (const Case& each : cases) {
        each.edit->setFocus();
        typeText("rua São João");
        EXPECT_EQ(each.edit->text(), each.upperCase ? "RUA SÃO JOÃO" : "rua São João") << each.edit->objectName();
    }
}

TEST(StandardLook, EnterMovesOnUnlessTheTagKeepsIt) {
    TestForm form;
    auto* first = form.add<Edit>(0, "edtPrimeiro");
    form.add<Edit>(kTagKeepEnter, "edtSegundo");
    form.add<NumericEdit>(0, "edtValor");
    form.add<ComboBox>(0, "cbxTipo");
    form.add<Edit>(0, "edtUltimo");
    PadronizaForm(&form);
    showActive(form);

    first->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "edtSegundo");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "edtSegundo");
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "cbxTipo");
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(focusedName(), "edtUltimo");
}

TEST(StandardLook, F10PressesTheButtonOfAButtonEdit) {
    TestForm form;
    auto* edit = form.add<ButtonEdit>(0, "edtCliente");
    int presses = 0;
    edit->onButtonClick = [&] { ++presses; };
    PadronizaForm(&form);
    showActive(form);

    edit->setFocus();
    pressKey(Qt::Key_F10);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(edit->toolTip(), "Pressione F10 para consultar.");
}

TEST(StandardLook, ColoursInputWhiteAndInactiveInputPaleYellow) {
    TestForm form;
    auto* edit = form.add<Edit>(0, "edtNome");
    auto* readOnly = form.add<Edit>(0, "edtCodigo");
    readOnly->setReadOnly(true);
    auto* memo = form.add<Memo>(0, "mmoObs");
    auto* combo = form.add<ComboBox>(0, "cbxTipo");
    PadronizaForm(&form);

    for (Control* control : std::initializer_list<Control*>{edit, readOnly, memo, combo}) {
        EXPECT_EQ(control->colors().normal, QColor(Qt::white));
        EXPECT_EQ(control->colors().disabled, kPaleYellow);
        EXPECT_EQ(control->colors().readOnly, kPaleYellow);
    }
    EXPECT_EQ(readOnly->palette().color(QPalette::Base), kPaleYellow);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->frame.hotColor, QColor(0x66, 0x66, 0x99));
    EXPECT_TRUE(edit->frame.hotBold);
    EXPECT_FALSE(readOnly->frame.hotBold);
}

TEST(StandardLook, ShowsNegativeAmountsWithAMinusSign) {
    FormatSettings::setCurrent(FormatSettings::brazilian());
    TestForm form;
    auto* parentheses = form.add<NumericEdit>(0, "edtValor");
    parentheses->setDisplayFormat(",0.00;(,0.00)");
    auto* other = form.add<NumericEdit>(0, "edtQuantidade");
    other->setDisplayFormat(",0.000;(,0.000)");
    PadronizaForm(&form);

    parentheses->setValue(-1234.5);
    other->setValue(-2);
    EXPECT_EQ(parentheses->text(), "-1.234,50");
    EXPECT_EQ(other->text(), "(2,000)");
    EXPECT_FALSE(parentheses->integersOnly);
}

TEST(StandardLook, MemoWithTheTagTakesTabsAndKeepsLongLines) {
    TestForm form;
    auto* memo = form.add<Memo>(0, "mmoObs");
    auto* kept = form.add<Memo>(kTagKeepAsIs, "mmoScript");
    form.add<Edit>(0, "edtDepois");
    PadronizaForm(&form);
    showActive(form);

    kept->setFocus();
    typeText("a\tb");
    EXPECT_EQ(kept->toPlainText(), "a\tb");
    EXPECT_EQ(kept->lineWrapMode(), QPlainTextEdit::NoWrap);
    memo->setFocus();
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "mmoScript");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST(StandardLook, GivesTheOtherKindsTheirRules) {
    ProgramFolder folder;
    TestForm form;
    auto* combo = form.add<ComboBox>(0, "cbxTipo");
    combo->setEditable(true);
    auto* keptCombo = form.add<ComboBox>(kTagKeepAsIs, "cbxLivre");
    keptCombo->setEditable(true);
    auto* check = form.add<CheckBox>(0, "chkAtivo", QString("Ativo"));
    check->setTristate(true);
    auto* keptCheck = form.add<CheckBox>(kTagKeepAsIs, "chkLongo", QString("Longo"));
    auto* group = form.add<GroupBox>(0, "gbxDados", QString("Dados"));
    auto* list = form.add<ListBox>(0, "lstItens");
    auto* checkList = form.add<CheckList>(0, "cklItens");
    auto* button = form.add<Button>(0, "btnOk", QString("OK"));
    auto* keptButton = form.add<Button>(kTagKeepAsIs, "btnTema", QString("Tema"));
    auto* pages = form.add<PageControl>(0, "pgcPaginas");
    pages->addPage("tabUm", "Um");
    pages->addPage("tabDois", "Dois");
    pages->setCurrentIndex(1);
    auto* label = form.add<Label>(0, "lblTitulo", QString("Título"));
    label->setColor(Qt::red);
    auto* open = new OpenDialog("dlgAbrir", &form);
    auto* save = new SaveDialog("dlgSalvar", &form);
    PadronizaForm(&form);
    showActive(form);
    saveScreenshot(form, "standard-look-kinds");

    EXPECT_FALSE(combo->isEditable());
    EXPECT_TRUE(keptCombo->isEditable());
    EXPECT_FALSE(check->isTristate());
    EXPECT_FALSE(check->wordWrap);
    EXPECT_TRUE(keptCheck->wordWrap);
    EXPECT_FALSE(check->autoFillBackground());
    EXPECT_TRUE(keptCheck->autoFillBackground());
    EXPECT_TRUE(check->tabOnEnter);
    EXPECT_EQ(group->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(list->hintsShown());
    EXPECT_TRUE(checkList->hintsShown());
    EXPECT_EQ(checkList->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->themed);
    EXPECT_TRUE(keptButton->themed);
    EXPECT_TRUE(pages->boldCurrentTab);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->tabBar()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(label->colors().normal.isValid());
    EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);
    EXPECT_EQ(open->title, "Abrir Arquivo...");
    EXPECT_EQ(open->initialFolder, GetPastaApp());
    EXPECT_EQ(save->title, "Salvar Arquivo...");
    EXPECT_EQ(save->initialFolder, GetPastaApp());
}

TEST(StandardLook, GivesTheBarsTheirRules) {
    TestForm form;
    auto* groups = form.add<GroupBar>(0, "gbrMenu");
    auto* inGroup = new Edit("edtNoGrupo", groups->addGroup("grpCadastros", "Cadastros"));
    groups->addGroup("grpVendas", "Vendas");
    auto* bar = form.add<Toolbar>(0, "tlbAcoes");
    bar->setContentsMargins(4, 4, 4, 4);
    ToolButton* novo = bar->addButton("btnNovo", "Novo");
    novo->setIcon(glyphIcon(Glyph::Confirm, Qt::black));
    bar->addButton("btnSalvar", "Salvar");
    int clicks = 0;
    novo->onClick = [&] { ++clicks; };
    PadronizaForm(&form);
    form.resize(360, 260);
    showActive(form);
    saveScreenshot(form, "standard-look-bars");

    const QColor groupBarBlue(0x63, 0x75, 0xD6);
    EXPECT_EQ(groups->colors().normal, groupBarBlue);
    EXPECT_EQ(groups->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(inGroup->upperCase()) << "the controls of a group are the form's";
    const QImage shown = groups->grab().toImage();
    const QPoint belowTheEdit = inGroup->parentWidget()->mapTo(groups, inGroup->geometry().bottomLeft() + QPoint(2, 8));
    EXPECT_EQ(shown.pixelColor(belowTheEdit), groupBarBlue) << "behind the open group";

    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(bar->contentsMargins(), QMargins());
    EXPECT_FALSE(bar->divider);
    EXPECT_TRUE(bar->hintsShown());
    EXPECT_EQ(novo->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(novo->contentsMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(novo->sizeHint(), novo->QToolButton::sizeHint().grownBy(novo->contentsMargins()));
    // The face takes the click; the margin around it does not.
    QTest::mouseClick(novo, Qt::LeftButton, {}, novo->rect().center());
    QTest::mouseClick(novo, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks, 1);
    novo->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST(StandardLook, RestylesControlsInsideContainersButNotThePartsOfAControl) {
    TestForm form;
    auto* period = new TComboPeriodo(&form, "cpPeriodo");
    auto* panel = form.add<Panel>(0, "pnlDados");
    auto* inner = new Edit("edtDentro", panel);
    auto* pages = form.add<PageControl>(0, "pgcPaginas");
    auto* onPage = new Edit("edtNaPagina", pages->addPage("tabUm", "Um"));
    auto* group = form.add<RadioGroup>(0, "rgpTipo", QString("Tipo"));
    auto* part = new Edit("edtParte", group);
    PadronizaForm(&form);

    EXPECT_TRUE(inner->upperCase());
    EXPECT_TRUE(onPage->upperCase());
    EXPECT_FALSE(part->upperCase());
    EXPECT_EQ(period->focusPolicy(), Qt::NoFocus);
    for (const DateEdit* edit : {period->EdtData_Inicial, period->EdtData_Final}) {
        EXPECT_TRUE(edit->frame.hotBold);
        EXPECT_FALSE(edit->upperCase()) << "a part of the picker, not a control of the form";
    }
}

/// Counts the hint requests that reach a widget past the filters installed after it.
class HintSpy : public QObject {
public:
    int requests = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        requests += event->type() == QEvent::ToolTip;
        return false;
    }
};

TEST(StandardLook, ListBoxHidesItsHintsAndThoseOfItsItems) {
    TestForm form;
    auto* list = form.add<ListBox>(0, "lstItens");
    HintSpy onList;
    HintSpy onItems;
    list->installEventFilter(&onList);
    list->viewport()->installEventFilter(&onItems);
    PadronizaForm(&form);
    const auto rest = [list] {
        QHelpEvent request(QEvent::ToolTip, {5, 5}, list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &request);
        QApplication::sendEvent(list->viewport(), &request);
    };

    rest();
    EXPECT_EQ(onList.requests + onItems.requests, 0);
    list->setHintsShown(true);
    rest();
    EXPECT_GE(onList.requests, 1);
    EXPECT_EQ(onItems.requests, 1);
}

TEST(StandardLook, CentresAFormWithTheTagOnTheMainForm) {
    Form main("FrmPrincipal", "Principal", Form::Border::Sizeable);
    main.makeMainForm();
    main.position = Form::Position::AsPlaced;
    main.setGeometry(20, 30, 300, 200);
    main.show();
    TestForm onMain;
    onMain.tag = kTagKeepAsIs;
    onMain.resize(100, 80);
    TestForm onScreen;
    onScreen.resize(100, 80);
    PadronizaForm(&onMain);
    PadronizaForm(&onScreen);

    onMain.show();
    onScreen.show();
    // Within the pixel that halving an odd width loses.
    const auto expectCentredOn = [](const QRect& window, const QRect& around) {
        EXPECT_LE((window.center() - around.center()).manhattanLength(), 4) << window.x() << "," << window.y();
    };
    expectCentredOn(onMain.geometry(), main.geometry());
    expectCentredOn(onScreen.geometry(), onScreen.screen()->availableGeometry());
}

TEST(StandardLook, SizesAFormToNinetyPercentOfTheScreenAndNoLessThan800By600) {
    TestForm form;
    form.setWindowState(Qt::WindowMaximized);
    DimensionaForm(&form);

    const QSize screen = form.screen()->size();
    const auto expected = [](int length, int minimum) { return std::max(minimum, (length * 9 + 9) / 10); };
    EXPECT_EQ(form.windowState(), Qt::WindowNoState);
    EXPECT_EQ(form.minimumSize(), QSize(800, 600));
    EXPECT_EQ(form.width(), expected(screen.width(), 800));
    EXPECT_EQ(form.height(), expected(screen.height(), 600));
}

}  // namespace
}  // namespace novaprox
