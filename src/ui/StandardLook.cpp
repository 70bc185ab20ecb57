#include "ui/StandardLook.h"

#include <QScreen>
#include <QTabBar>

#include <functional>
#include <typeindex>
#include <vector>

#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "platform/widgets/StandardDialogs.h"
#include "platform/widgets/Theme.h"
#include "ui/ComboPeriodo.h"
#include "ui/grid/UDBGridPlus.h"
#include "ui/search/DBLookupPanelSearch.h"
#include "ui/search/DBPanelSearch.h"
#include "ui/search/LookupPanelSearch.h"
#include "ui/search/PanelSearch.h"

namespace novaprox {
namespace {

/// Behind disabled and read-only input.
constexpr QRgb kInactive = fromBgr(0xD5FFFF);
/// The frame of an input control under the mouse.
constexpr QRgb kHotFrame = fromBgr(0x996666);
/// Behind a data-bound check box with the solid tag.
constexpr QRgb kSolidCheck = fromBgr(0xFCFCFC);
constexpr QRgb kPanelGradientStart = fromBgr(0xDCDCDC);
constexpr QRgb kPanelGradientStop = fromBgr(0x949494);
constexpr QRgb kGroupBarColor = fromBgr(0xD67563);
/// The space that the platform leaves around a control that keeps margins.
constexpr int kControlMargin = 3;
constexpr const char* kButtonEditHint = "Pressione F10 para consultar.";

enum class HotStyle { Flat, FlatBold, BoldUnlessReadOnly };

bool keepsAsIs(const Control& control) {
    return control.tag == kTagKeepAsIs;
}

bool keepsEnter(const Control& control) {
    return control.tag == kTagKeepEnter;
}

template <class Widget>
void setFrame(ControlOf<Widget>& control, HotStyle style) {
    const bool readOnly = control.property("readOnly").toBool();
    control.frame = {.visible = true,
                     .hotTrack = true,
                     .hotBold = style == HotStyle::FlatBold || (style == HotStyle::BoldUnlessReadOnly && !readOnly),
                     .hotColor = QColor(kHotFrame)};
}

/// Disabled and read-only input shows pale yellow, focused or not; `normal` leaves the background as it is when
/// invalid.
void setInputColors(Control& control, const QColor& normal = {}) {
    control.setColors({.normal = normal.isValid() ? normal : control.colors().normal,
                       .disabled = QColor(kInactive),
                       .readOnly = QColor(kInactive)});
}

/// An edit whose text is not a password becomes upper case, unless its tag keeps the case.
void upperCaseUnlessKept(Edit& edit, bool passwordsToo) {
    if (!keepsAsIs(edit) && (passwordsToo || !edit.isPassword()))
        edit.setUpperCase(true);
}

/// A check box or a group paints `fill` behind itself, or lets its parent show through.
void setBackground(QWidget& widget, bool transparent, const QColor& fill) {
    widget.setAutoFillBackground(!transparent);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, fill);
    widget.setPalette(palette);
}

/// The box of a check box that cannot be used.
void setDisabledBox(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(kInactive));
    widget.setPalette(palette);
}

void setTransparent(Control& control, bool transparent) {
    if (transparent)
        control.setColor({});
}

// The rules, one for each control kind. Qt's edits show their placeholder while they have the focus, and a control
// shows its hint unless `setHintsShown` says otherwise, so "hints shown" asks for nothing.

/// White, or for a data-bound kind white while it can be written.
QColor editBackground(const Edit& edit, bool dataBound) {
    return dataBound && edit.isReadOnly() ? QColor() : QColor(Qt::white);
}

void lookOfAnyEdit(Edit& edit, bool dataBound) {
    upperCaseUnlessKept(edit, false);
    edit.tabOnEnter = !keepsEnter(edit);
    setFrame(edit, HotStyle::BoldUnlessReadOnly);
    setInputColors(edit, editBackground(edit, dataBound));
    edit.setHintsShown(true);
}

void lookOfEdit(Edit& edit) {
    lookOfAnyEdit(edit, false);
}

void lookOfDBEdit(DBEdit& edit) {
    lookOfAnyEdit(edit, true);
}

void lookOfAnyNumericEdit(NumericEdit& edit, bool dataBound) {
    upperCaseUnlessKept(edit, true);
    edit.tabOnEnter = !keepsEnter(edit);
    setFrame(edit, HotStyle::BoldUnlessReadOnly);
    setInputColors(edit, editBackground(edit, dataBound));
    edit.setHintsShown(true);
    edit.integersOnly = false;
    // Negative amounts show a minus sign, not parentheses.
    if (edit.displayFormat() == ",0.00;(,0.00)")
        edit.setDisplayFormat(",0.00;-,0.00");
}

void lookOfNumericEdit(NumericEdit& edit) {
    lookOfAnyNumericEdit(edit, false);
}

void lookOfDBNumericEdit(DBNumericEdit& edit) {
    lookOfAnyNumericEdit(edit, true);
}

void lookOfButtonEdit(ButtonEdit& edit) {
    upperCaseUnlessKept(edit, true);
    edit.tabOnEnter = !keepsEnter(edit);
    edit.buttonShortcut = Qt::Key_F10;
    setFrame(edit, HotStyle::BoldUnlessReadOnly);
    edit.setToolTip(kButtonEditHint);
    edit.setHintsShown(true);
    setInputColors(edit, Qt::white);
}

void lookOfDateEdit(DateEdit& edit) {
    upperCaseUnlessKept(edit, true);
    edit.tabOnEnter = true;
    setFrame(edit, HotStyle::FlatBold);
    edit.clearCaption = "Limpar";
    edit.todayCaption = "Hoje";
    edit.setCaption = "OK";
    setInputColors(edit, Qt::white);
    edit.setHintsShown(true);
}

void lookOfMaskEdit(MaskEdit& edit) {
    edit.tabOnEnter = !keepsEnter(edit);
    setFrame(edit, HotStyle::FlatBold);
    edit.setHintsShown(true);
    setInputColors(edit);
}

void lookOfPlainEdit(PlainEdit& edit) {
    upperCaseUnlessKept(edit, false);
    edit.setFrame(false);
    edit.frame.visible = false;
    edit.setColor(Qt::white);
}

void lookOfPlainDBEdit(PlainDBEdit& edit) {
    upperCaseUnlessKept(edit, true);
}

void lookOfPlainDBMemo(PlainDBMemo& memo) {
    memo.setWordWrap(true);
}

void lookOfDBMemo(DBMemo& memo) {
    const bool kept = keepsAsIs(memo);
    memo.setWordWrap(!kept);
    memo.setHorizontalScrollBarPolicy(kept ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrame(memo, HotStyle::BoldUnlessReadOnly);
    setInputColors(memo, Qt::white);
    memo.setHintsShown(true);
}

void lookOfMemo(Memo& memo) {
    const bool kept = keepsAsIs(memo);
    memo.setWordWrap(!kept);
    // With the tag, Tab types a tab and Enter a line break; else both move on, and Ctrl+Enter breaks the line.
    memo.setTabChangesFocus(!kept);
    memo.tabOnEnter = !kept;
    memo.setHorizontalScrollBarPolicy(kept ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrame(memo, HotStyle::BoldUnlessReadOnly);
    setInputColors(memo, Qt::white);
    memo.setHintsShown(true);
}

void lookOfComboBox(ComboBox& combo) {
    combo.tabOnEnter = !keepsEnter(combo);
    setFrame(combo, HotStyle::FlatBold);
    setInputColors(combo, Qt::white);
    if (!keepsAsIs(combo))
        combo.setEditable(false);
    combo.setHintsShown(true);
}

void lookOfDBComboBox(DBComboBox& combo) {
    if (!keepsAsIs(combo))
        combo.setUpperCase(true);
    combo.tabOnEnter = true;
    setFrame(combo, HotStyle::FlatBold);
    combo.setEditable(false);
    setInputColors(combo, Qt::white);
    combo.setHintsShown(true);
}

void lookOfDBLookupComboBox(DBLookupComboBox& combo) {
    combo.tabOnEnter = true;
    setFrame(combo, HotStyle::FlatBold);
    setInputColors(combo, Qt::white);
    combo.setHintsShown(true);
}

void lookOfDBCheckBox(DBCheckBox& box) {
    if (!keepsAsIs(box)) {
        box.wordWrap = false;
        box.setContentsMargins(kControlMargin, kControlMargin, kControlMargin, kControlMargin);
    }
    box.adjustSize();
    box.tabOnEnter = true;
    const bool solid = box.tag == kTagSolid;
    setBackground(box, !solid, solid ? QColor(kSolidCheck) : QColor(Qt::white));
    box.setTristate(false);
    setDisabledBox(box);
    box.setHintsShown(true);
}

void lookOfCheckBox(CheckBox& box) {
    const bool kept = keepsAsIs(box);
    box.wordWrap = kept;
    box.updateGeometry();
    box.tabOnEnter = true;
    box.setTristate(false);
    setDisabledBox(box);
    setBackground(box, !kept, Qt::white);
    box.setHintsShown(true);
}

void lookOfPlainCheckBox(PlainCheckBox& box) {
    box.wordWrap = false;
    box.updateGeometry();
    box.setTristate(false);
    setBackground(box, false, Qt::white);
    box.setHintsShown(true);
}

// Groups, panels and bars keep the classic flat look; the gradient colours are stored for a gradient style only.

void lookOfCheckGroup(CheckGroup& group) {
    group.tabOnEnter = true;
    setTransparent(group, true);
    group.setHintsShown(true);
}

void lookOfRadioGroup(RadioGroup& group) {
    setTransparent(group, true);
    group.setHintsShown(true);
}

void lookOfGroupBox(GroupBox& group) {
    group.setFocusPolicy(Qt::NoFocus);
    setTransparent(group, !keepsAsIs(group));
}

void lookOfPanel(Panel& panel) {
    panel.gradient = false;
    panel.gradientStart = QColor(kPanelGradientStart);
    panel.gradientStop = QColor(kPanelGradientStop);
    if (panel.tag == 0)
        setTextColor(&panel, Qt::black);
}

void lookOfGroupBar(GroupBar& bar) {
    bar.setColor(QColor(kGroupBarColor));
    bar.setCursor(Qt::PointingHandCursor);
}

void lookOfToolbar(Toolbar& bar) {
    bar.setContentsMargins(0, 0, 0, 0);
    bar.setCursor(Qt::PointingHandCursor);
    bar.setCaptionsShown(true);
    bar.divider = false;
    bar.update();
    bar.setHintsShown(true);
}

void lookOfToolButton(ToolButton& button) {
    button.setContentsMargins(kControlMargin, kControlMargin, kControlMargin, kControlMargin);
    button.updateGeometry();
}

void lookOfLabel(Label& label) {
    if (label.tag == 0)
        label.setColor({});
    label.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (textColor(&label) == label.palette().color(QPalette::Active, QPalette::Button))
        setTextColor(&label, Qt::black);
}

void lookOfButton(Button& button) {
    button.themed = keepsAsIs(button);
    button.hotTrack = true;
    button.setHintsShown(true);
}

/// Buttons with a glyph or a menu.
void lookOfDecoratedButton(Button& button) {
    button.themed = false;
    button.hotTrack = true;
    button.setHintsShown(true);
}

void lookOfListBox(ListBox& list) {
    list.setHintsShown(false);
}

void lookOfTabSheet(TabSheet& page) {
    page.setHintsShown(true);
}

void lookOfPageControl(PageControl& pages) {
    pages.boldCurrentTab = true;
    pages.tabBar()->setCursor(pages.count() > 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    pages.setFocusPolicy(Qt::NoFocus);
    pages.tabBar()->setFocusPolicy(Qt::NoFocus);
    if (pages.count() > 0)
        pages.setCurrentIndex(0);
    pages.setHintsShown(true);
}

void lookOfCheckList(CheckList& list) {
    list.setEnabled(true);
    list.setFocusPolicy(Qt::NoFocus);
    setInputColors(list, Qt::white);
    setFrame(list, HotStyle::Flat);
    list.setHintsShown(true);
}

void lookOfFileDialog(FileDialog& dialog, const QString& title) {
    dialog.initialFolder = GetPastaApp();
    dialog.title = title;
}

void lookOfOpenDialog(OpenDialog& dialog) {
    lookOfFileDialog(dialog, "Abrir Arquivo...");
}

void lookOfSaveDialog(SaveDialog& dialog) {
    lookOfFileDialog(dialog, "Salvar Arquivo...");
}

void lookOfComboPeriodo(TComboPeriodo& picker) {
    picker.setFocusPolicy(Qt::NoFocus);
    for (DateEdit* edit : {picker.EdtData_Inicial, picker.EdtData_Final})
        setFrame(*edit, HotStyle::FlatBold);
}

void lookOfDBGridPlus(TDBGridPlus& grid) {
    // The grid paints its own alternate rows over the white background.
    grid.setEnabled(true);
    grid.setFocusPolicy(Qt::ClickFocus);
    setInputColors(grid, Qt::white);
    setFrame(grid, HotStyle::Flat);
    grid.setHintsShown(true);
}

/// A panel whose code is empty starts cleared; the edit where the user types has the bolder frame.
template <class SearchPanel>
void lookOfCodePanel(SearchPanel& panel) {
    if (panel.Cod_EditButton()->text().isEmpty())
        panel.Clear();
    setFrame(*panel.Edt_Descricao, HotStyle::Flat);
    setFrame(*panel.Cod_EditButton(), HotStyle::FlatBold);
}

template <class SearchPanel>
void lookOfLookupPanel(SearchPanel& panel) {
    if (panel.GetCod_EditButton()->text().isEmpty())
        panel.Clear();
    setFrame(*panel.Edt_Descricao, HotStyle::Flat);
    setFrame(*panel.Lkp_EditButton(), HotStyle::FlatBold);
}

/// The rule of exactly one class.
struct Rule {
    std::type_index kind;
    std::function<void(QObject&)> apply;
};

/// A rule for `Kind` that the rule of its base class serves.
template <class Kind, class Base>
Rule rule(void (*apply)(Base&)) {
    return {typeid(Kind), [apply](QObject& component) { apply(static_cast<Kind&>(component)); }};
}

template <class Kind>
Rule rule(void (*apply)(Kind&)) {
    return rule<Kind, Kind>(apply);
}

/// One row for each kind that has a rule; a kind without a row is left as it is.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        rule(lookOfEdit),
        rule(lookOfDBEdit),
        rule(lookOfNumericEdit),
        rule(lookOfDBNumericEdit),
        rule(lookOfButtonEdit),
        rule<DBButtonEdit>(lookOfButtonEdit),
        rule(lookOfDateEdit),
        rule<DBDateEdit>(lookOfDateEdit),
        rule(lookOfMaskEdit),
        rule(lookOfPlainEdit),
        rule(lookOfPlainDBEdit),
        rule(lookOfPlainDBMemo),
        rule(lookOfMemo),
        rule(lookOfDBMemo),
        rule(lookOfComboBox),
        rule(lookOfDBComboBox),
        rule(lookOfDBLookupComboBox),
        rule(lookOfDBCheckBox),
        rule(lookOfCheckBox),
        rule(lookOfPlainCheckBox),
        rule(lookOfCheckGroup),
        rule(lookOfRadioGroup),
        rule<DBRadioGroup>(lookOfRadioGroup),
        rule(lookOfGroupBox),
        rule(lookOfPanel),
        rule(lookOfGroupBar),
        rule(lookOfToolbar),
        rule(lookOfToolButton),
        rule(lookOfLabel),
        rule(lookOfButton),
        rule<GlyphButton>(lookOfDecoratedButton),
        rule<MenuButton>(lookOfDecoratedButton),
        rule(lookOfListBox),
        rule(lookOfTabSheet),
        rule(lookOfPageControl),
        rule(lookOfCheckList),
        rule(lookOfSaveDialog),
        rule(lookOfOpenDialog),
        rule(lookOfComboPeriodo),
        rule(lookOfDBGridPlus),
        rule(&lookOfCodePanel<TPanelSearch>),
        rule(&lookOfCodePanel<TDBPanelSearch>),
        rule(&lookOfLookupPanel<TLookupPanelSearch>),
        rule(&lookOfLookupPanel<TDBLookupPanelSearch>),
    };
    return table;
}

void applyRule(QObject& component) {
    const std::type_index kind = typeid(component);
    for (const Rule& each : rules()) {
        if (each.kind == kind)
            return each.apply(component);
    }
}

/// Every component below `owner`, parents before their children. The parts that make up a control are not
/// components of the form.
void restyleComponents(QObject& owner) {
    for (QObject* child : owner.children()) {
        applyRule(*child);
        const auto* control = dynamic_cast<const Control*>(child);
        if (!control || control->container)
            restyleComponents(*child);
    }
}

}  // namespace

void PadronizaForm(Form* form) {
    BloqueiaTecladoMouse(false);
    // Qt scales a form to the display, paints it through a buffer and lets Form::onKeyDown see each key first, and
    // the database layer shows no wait cursor of its own: those settings have nothing to set here.
    form->position = form->tag == kTagKeepAsIs ? Form::Position::MainFormCenter : Form::Position::ScreenCenter;
    restyleComponents(*form);
}

void DimensionaForm(Form* form) {
    form->setWindowState(Qt::WindowNoState);
    form->setMinimumSize(800, 600);
    const QSize screen = form->screen()->size();
    const auto ninetyPercent = [](int length) { return (length * 90 + 99) / 100; };
    form->resize(ninetyPercent(screen.width()), ninetyPercent(screen.height()));
}

}  // namespace novaprox
