/*
 * Looks up the record whose key is in a code edit bound to a field of the form's dataset, and
 * shows its description. Typing, leaving the edit, the search form and a change of the bound field
 * all end in BuscaDescricao, which finds the code in FieldID and then validates. QuandoBuscar
 * decides whether typing looks up at once or waits for the exit. Validation writes its warning
 * into the description edit itself, so code that reads the description has to tell a warning from
 * a real text.
 */
#include "ui/search/DBPanelSearch.h"

#include "core/TextRoutines.h"
#include "platform/widgets/DataControls.h"

namespace novaprox {

TDBPanelSearch::TDBPanelSearch(const QString& name, QWidget* parent) : TSearchPanelBase(name, parent) {
    QuandoBuscar = NOnExit;
    CriaComponentes();
    finishConstruction();
    DestacaBorda(false);
}

void TDBPanelSearch::CriaComponentes() {
    // Taken before any validation can paint the panel red, since this is the colour that a passed
    // validation restores.
    FCorDefault = palette().color(QPalette::Window);
    FCod_EditButton = new DBButtonEdit("Cod_EditButton", this);
    // Nine digits fit a 32-bit int: 999999999 is below 2147483647.
    FCod_EditButton->setMaxLength(9);
    setUpTypedEdit(FCod_EditButton, 80);
    makeDescription("Edt_Descricao");
    FCod_EditButton->onChange = [this] { codeChanged(); };
    FCod_EditButton->onEnter = [this] { codeEntered(); };
    FCod_EditButton->onExit = [this] { codeLeft(); };
    // The key is passed by reference, so the filter can change it. ApenasNumeros is read at each
    // key press and may be switched at any time.
    FCod_EditButton->onKeyPress = [this](QChar& key) {
        if (ApenasNumeros)
            onlyNumbers(key);
    };
    FCod_EditButton->onButtonClick = [this] { Buscar(); };
}

ButtonEdit* TDBPanelSearch::visibleEdit() const {
    return FCod_EditButton;
}

void TDBPanelSearch::PosicionaComponentes() {
    if (FCod_EditButton)
        FCod_EditButton->resize(FCod_EditButton->altButton->isVisible() ? 100 : 80, 21);
    TSearchPanelBase::PosicionaComponentes();
}

void TDBPanelSearch::SetDataSource(DataSet* dataSet) {
    FCod_EditButton->link.setDataSet(dataSet);
}

DataSet* TDBPanelSearch::DataSource() const {
    return FCod_EditButton->link.dataSet();
}

void TDBPanelSearch::SetDataField(const QString& fieldName) {
    FCod_EditButton->link.setFieldName(fieldName);
}

QString TDBPanelSearch::DataField() const {
    return FCod_EditButton->link.fieldName();
}

bool TDBPanelSearch::boundEditing() const {
    DataSet* bound = DataSource();
    return bound && bound->isActive() && bound->isEditing();
}

void TDBPanelSearch::DestacaBorda(bool on) {
    borderColor = on ? QColor(Qt::red) : QColor();
    update();
}

// Returns false only for an enabled, mandatory panel that lacks a code or a description. Each
// other way out removes the red marks.
bool TDBPanelSearch::ValidaCampoOrigatorio() {
    if (!Edt_Descricao)
        return true;
    setTextColor(Edt_Descricao, Qt::black);
    auto restore = [this] {
        DestacaBorda(false);
        setColor(FCorDefault);
        return true;
    };
    if (!FCampoObrigatorio || !isEnabled()) {
        Edt_Descricao->setPlaceholderText({});
        return restore();
    }
    const QString description = Edt_Descricao->text();
    // After a failure the warning is both text and placeholder, so a description equal to the
    // placeholder counts as missing. Without this test, a second validation would accept "Campo
    // obrigatório!" as the record's description.
    if (!description.isEmpty() && description != Edt_Descricao->placeholderText() && !FCod_EditButton->text().isEmpty())
        return restore();
    Edt_Descricao->setPlaceholderText("Campo obrigatório!");
    Edt_Descricao->setText("Campo obrigatório!");
    setTextColor(Edt_Descricao, Qt::red);
    DestacaBorda(true);
    setColor(Qt::red);
    return false;
}

void TDBPanelSearch::BuscaDescricao() {
    Edt_Descricao->clear();
    if (FieldID.isEmpty() || FieldResult.isEmpty())
        return;
    // An empty code is settled without opening the lookup dataset.
    if (FCod_EditButton->text().isEmpty()) {
        ValidaCampoOrigatorio();
        return;
    }
    AbreDataSet(false);
    if (dataSet_ && dataSet_->isActive()) {
        try {
            if (dataSet_->locate(FieldID, FCod_EditButton->text()))
                Edt_Descricao->setText(describe(false));
        } catch (const std::exception&) {
            // A lookup that throws empties the code and, during an edit, the bound field too; the
            // validation below then judges an empty panel.
            Clear();
        }
    }
    ValidaCampoOrigatorio();
}

// With NOnExit, typing in the focused edit looks nothing up; only emptying it validates at once.
void TDBPanelSearch::codeChanged() {
    if (QuandoBuscar == NOnChange) {
        BuscaDescricao();
    } else if (!FCod_EditButton->hasFocus()) {
        // The bound field changed under the edit, say on another record.
        BuscaDescricao();
    } else if (FCod_EditButton->text().trimmed().isEmpty()) {
        ValidaCampoOrigatorio();
    }
}

void TDBPanelSearch::codeEntered() {
    if (!FCod_EditButton->isReadOnly())
        return;
    codeLeft();
    focusNextChild();
}

// With no lookup dataset there is nothing to judge the code by, so leaving has no effect.
void TDBPanelSearch::codeLeft() {
    if (!dataSet_)
        return;
    // The code typed is judged on leaving in either mode; only the lookup waits for the exit.
    if (QuandoBuscar == NOnExit)
        BuscaDescricao();
    clearFilter();
    if (!FCod_EditButton->text().trimmed().isEmpty() && Edt_Descricao->text().trimmed().isEmpty()) {
        SetAutoBuscar(false);
        // The automatic choice may have filled both edits, or the code may be gone; the error is
        // only for a code still without a description.
        if (FCod_EditButton->text().trimmed().isEmpty() || !Edt_Descricao->text().trimmed().isEmpty())
            return;
        FCod_EditButton->setFocus();
        showError("Código não localizado!");
    } else if (FCampoObrigatorio) {
        ValidaCampoOrigatorio();
    }
}

void TDBPanelSearch::Buscar() {
    // FieldResult may name several fields split by semicolons, and the search form gets the first:
    // "NOME;CIDADE" gives "NOME". An empty list gives an empty name.
    const QString first = DivideTexto(FieldResult, ';').value(0);
    if (openSearch(FCod_EditButton, first, FieldID) && QuandoBuscar == NOnExit)
        BuscaDescricao();
}

void TDBPanelSearch::Clear() {
    // Outside an edit the field keeps its value and only the panel is emptied.
    if (boundEditing())
        if (Field* field = FCod_EditButton->link.field())
            field->clear();
    FCod_EditButton->clear();
    Edt_Descricao->clear();
}

void TDBPanelSearch::SetFocus() {
    if (isVisible() && FCod_EditButton->isEnabled() && FCod_EditButton->isVisible())
        FCod_EditButton->setFocus();
}

// Takes the record by itself when the lookup dataset has exactly one row and the bound field can
// be written. A visible altButton prevents this unless `flag` is true.
bool TDBPanelSearch::SetAutoBuscar(bool flag) {
    if (!dataSet_ || !DataSource() || (FCod_EditButton->altButton->isVisible() && !flag))
        return false;
    AbreDataSet(false);
    Field* bound = FCod_EditButton->link.field();
    if (dataSet_->isActive() && dataSet_->rowCount() == 1 && boundEditing() && bound && !bound->readOnly &&
        !FieldID.isEmpty()) {
        dataSet_->first();
        bound->setValue(dataSet_->field(FieldID).value());
        BuscaDescricao();
    }
    const bool filled = !FCod_EditButton->text().trimmed().isEmpty() && !Edt_Descricao->text().trimmed().isEmpty();
    // Worked out anew at each call, so the edit is locked once filled and opened again when either
    // text is empty or altButton is visible.
    const bool readOnly = filled && !FCod_EditButton->altButton->isVisible();
    FCod_EditButton->setReadOnly(readOnly);
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::TabFocus);
    FCod_EditButton->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    return false;
}

void TDBPanelSearch::SetValue(const QVariant& value) {
    if (!boundEditing())
        return;
    if (Field* field = FCod_EditButton->link.field())
        field->setValue(value);
    Atualizar();
}

// A null field, a missing one and a dataset that is not being edited all give 0, so the caller
// cannot tell them from a stored 0.
QVariant TDBPanelSearch::GetValue() const {
    Field* field = FCod_EditButton->link.field();
    if (boundEditing() && field && !field->isNull())
        return field->value();
    return 0;
}

int TDBPanelSearch::GetIntValue() const {
    bool number = false;
    // Converts by way of text: "42" gives 42, while "4.5" or a number beyond int gives 0.
    const int value = GetValue().toString().toInt(&number);
    return number ? value : 0;
}

}  // namespace novaprox
