/*
 * Ties a code edit to the record it names in a lookup dataset. A change of the text or leaving the
 * edit leads to BuscaDescricao, as QuandoBuscar says, which opens the dataset under Filtro,
 * locates the code in FieldID and writes the description. The base class then validates the pair.
 * The button hands the code edit itself to the search form as the receiver of the chosen key.
 */
#include "ui/search/PanelSearch.h"

#include "core/TextRoutines.h"
#include "platform/widgets/Edits.h"

namespace novaprox {

// CriaComponentes has to come before finishConstruction, which lays out and validates the edits
// made there. The base default of looking up on exit is replaced here by looking up at each
// change.
TPanelSearch::TPanelSearch(const QString& name, QWidget* parent) : TSearchPanelBase(name, parent) {
    QuandoBuscar = NOnChange;
    CriaComponentes();
    finishConstruction();
}

void TPanelSearch::CriaComponentes() {
    FCod_EditButton = new ButtonEdit("Cod_EditButton", this);
    FCod_EditButton->setUpperCase(true);
    setUpTypedEdit(FCod_EditButton, 100);
    makeDescription("Edt_Descricao");
    FCod_EditButton->onChange = [this] { codeChanged(); };
    FCod_EditButton->onExit = [this] { codeLeft(); };
    FCod_EditButton->onKeyPress = [this](QChar& key) {
        if (ApenasNumeros)
            onlyNumbers(key);
    };
    FCod_EditButton->onButtonClick = [this] { Buscar(); };
}

void TPanelSearch::PosicionaComponentes() {
    if (FCod_EditButton)
        FCod_EditButton->resize(80, 21);
    TSearchPanelBase::PosicionaComponentes();
}

// The description is emptied first, so a code that is not found leaves no text of an earlier
// record beside it.
void TPanelSearch::BuscaDescricao() {
    Edt_Descricao->clear();
    if (FieldID.isEmpty() || FieldResult.isEmpty())
        Filtro.clear();
    const QString code = FCod_EditButton->text();
    if (code.isEmpty()) {
        ValidaCampoOrigatorio();
        return;
    }
    // A key that is a number cannot be found by letters: the lookup stops without a word.
    if (FieldID == "ID" && !EhNumerico(code))
        return;
    // Filtro is on the dataset before the search, so a record outside it is not found. Errors in
    // opening go on to the caller.
    AbreDataSet(false);
    if (dataSet_ && !FieldID.isEmpty() && dataSet_->locate(FieldID, code)) {
        if (!Editar)
            Edt_Descricao->setText(describe(false));
    }
    ValidaCampoOrigatorio();
}

void TPanelSearch::codeChanged() {
    if (QuandoBuscar == NOnChange)
        BuscaDescricao();
    else if (FCod_EditButton->text().trimmed().isEmpty())
        ValidaCampoOrigatorio();
}

void TPanelSearch::codeLeft() {
    // The code typed is judged on leaving in either mode; only the lookup waits for the exit.
    if (QuandoBuscar == NOnExit)
        BuscaDescricao();
    // The lookup put Filtro on a dataset that the panel does not own, so it is taken off again on
    // leaving.
    clearFilter();
    if (!FCod_EditButton->text().trimmed().isEmpty() && Edt_Descricao->text().trimmed().isEmpty()) {
        FCod_EditButton->setFocus();
        showError("Código não localizado!");
    } else if (FCampoObrigatorio) {
        ValidaCampoOrigatorio();
    }
}

void TPanelSearch::Buscar() {
    const QString first = DivideTexto(FieldResult, ';').value(0);
    openSearch(FCod_EditButton, first, FieldID);
}

void TPanelSearch::Clear() {
    FCod_EditButton->clear();
    Edt_Descricao->clear();
}

// The dataset is counted with Filtro on. With code and description both filled, the edit is locked
// and leaves the tab order; otherwise a further call unlocks it.
bool TPanelSearch::SetAutoBuscar() {
    if (!dataSet_ || FCod_EditButton->altButton->isVisible())
        return false;
    AbreDataSet(false);
    if (dataSet_->isActive() && dataSet_->rowCount() == 1 && !FieldID.isEmpty()) {
        dataSet_->first();
        FCod_EditButton->setText(dataSet_->field(FieldID).asString());
        BuscaDescricao();
    }
    const bool filled = !FCod_EditButton->text().trimmed().isEmpty() && !Edt_Descricao->text().trimmed().isEmpty();
    FCod_EditButton->setReadOnly(filled);
    const Qt::FocusPolicy policy = filled ? Qt::NoFocus : Qt::StrongFocus;
    setFocusPolicy(filled ? Qt::NoFocus : Qt::TabFocus);
    FCod_EditButton->setFocusPolicy(policy);
    return false;
}

void TPanelSearch::SetValue(const QVariant& value) {
    FCod_EditButton->setText(value.toString());
}

QVariant TPanelSearch::GetValue() const {
    return FCod_EditButton->text().trimmed();
}

int TPanelSearch::GetIntValue() const {
    bool number = false;
    const int value = FCod_EditButton->text().trimmed().toInt(&number);
    return number ? value : -1;
}

// A code that is no number gives 0 here, but -1 in GetIntValue. Without an open dataset, a code or
// a FieldID, the call also empties Filtro.
int TPanelSearch::IDSelecionado() {
    if (!dataSet_ || !dataSet_->isActive() || FCod_EditButton->text().trimmed().isEmpty() || FieldID.isEmpty())
        Filtro.clear();
    bool number = false;
    const int value = FCod_EditButton->text().toInt(&number);
    return number ? value : 0;
}

QString TPanelSearch::GetCodigo() const {
    return FCod_EditButton->text();
}

QString TPanelSearch::GetDescricao() const {
    return Edt_Descricao->text();
}

}  // namespace novaprox
