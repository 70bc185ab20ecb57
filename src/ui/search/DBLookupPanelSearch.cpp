/*
 * Ties a typed second key to the record key held in a field of the form's dataset. Leaving the
 * lookup edit searches FieldLookup and puts the FieldID value found into the bound field; a change
 * of that field reaches the hidden edit, whose handler searches FieldID and fills the lookup edit
 * and the description. Both ways run through BuscaDescricao, which opens the lookup dataset and
 * closes it at the end. The flag writing_ has to be set around the panel's own writes, or one
 * direction would set off the other.
 */
#include "ui/search/DBLookupPanelSearch.h"

#include <QAction>
#include <QScopedValueRollback>

#include "platform/widgets/DataControls.h"
#include "platform/widgets/Form.h"

namespace novaprox {

TDBLookupPanelSearch::TDBLookupPanelSearch(const QString& name, QWidget* parent) : TLookupPanelBase(name, parent) {
    QuandoBuscar = NOnExit;
    CriaComponentes();
    finishConstruction();
}

void TDBLookupPanelSearch::CriaComponentes() {
    makeLookupEdit();
    FCod_EditButton = new DBButtonEdit("FCod_EditButton", this);
    FCod_EditButton->hide();
    FCod_EditButton->setFocusPolicy(Qt::NoFocus);
    makeDescription("FEdt_Descricao");
    wireLookupEdit();
    FLkp_EditButton->onEnter = [this] { lookupEntered(); };
    FCod_EditButton->onChange = [this] {
        if (!writing_)
            BuscaDescricao(false);
    };
    // The handlers are wired by now, so emptying the edits without the flag could start a lookup
    // while the panel is still being built.
    const QScopedValueRollback writing(writing_, true);
    FCod_EditButton->clear();
    FLkp_EditButton->clear();
    Edt_Descricao->clear();
}

Edit* TDBLookupPanelSearch::hiddenEdit() const {
    return FCod_EditButton;
}

void TDBLookupPanelSearch::SetDataSource(DataSet* dataSet) {
    FCod_EditButton->link.setDataSet(dataSet);
}

DataSet* TDBLookupPanelSearch::DataSource() const {
    return FCod_EditButton->link.dataSet();
}

void TDBLookupPanelSearch::SetDataField(const QString& fieldName) {
    FCod_EditButton->link.setFieldName(fieldName);
}

QString TDBLookupPanelSearch::DataField() const {
    return FCod_EditButton->link.fieldName();
}

// Lookups may show a record at any time, but they write its key only when this holds.
bool TDBLookupPanelSearch::boundEditing() const {
    DataSet* bound = DataSource();
    return bound && bound->isActive() && bound->isEditing();
}

void TDBLookupPanelSearch::SetPreConfiguracao(TPreConfiguracao value) {
    FPreConfiguracao = value;
    AplicaPreConfiguracao();
}

void TDBLookupPanelSearch::AplicaPreConfiguracao() {
    if (FPreConfiguracao == tpcHistoricoFinanceiro) {
        FLkp_EditButton->button->setToolTip("Histórico Financeiro");
        Edt_Descricao->setText("Selecione um histórico financeiro");
        SetDataSet(nullptr);
    }
    processPendingEvents();
}

bool TDBLookupPanelSearch::ValidaCampoOrigatorio() {
    if (!Edt_Descricao || !FLkp_EditButton)
        return true;
    // A disabled panel counts as valid whatever it holds, and its description goes back to black.
    if (!isEnabled()) {
        setTextColor(Edt_Descricao, Qt::black);
        return true;
    }
    return validate(*FLkp_EditButton);
}

void TDBLookupPanelSearch::BuscaDescricao(bool fromLookup) {
    if (FieldID.isEmpty() || FieldResult.isEmpty() || FieldLookup.isEmpty())
        return;
    // Its destructor runs on every way out from here on, exceptions included. It is declared
    // before `writing` and so destroyed after it: writing_ has its former value again when the
    // dataset closes and the panel validates. An error from close() is swallowed, because one that
    // left a destructor would end the program.
    struct Finally {
        TDBLookupPanelSearch& panel;
        ~Finally() {
            if (panel.dataSet_)
                try {
                    panel.dataSet_->close();
                } catch (...) {
                }
            panel.ValidaCampoOrigatorio();
        }
    } finally{*this};
    if (!dataSet_ || !DataSource())
        return;
    AbreDataSet(true);
    if (!dataSet_->isActive())
        return;
    Edt_Descricao->clear();
    const QScopedValueRollback writing(writing_, true);
    if (fromLookup) {
        const QString text = FLkp_EditButton->text().trimmed();
        const bool found = !text.isEmpty() && dataSet_->locate(FieldLookup, text);
        Field* bound = FCod_EditButton->link.field();
        if (found) {
            Edt_Descricao->setText(describe(true));
            processPendingEvents();
            // Without an edit under way the description is still shown, but the bound field keeps
            // its value.
            if (boundEditing() && bound)
                bound->setValue(dataSet_->field(FieldID).value());
        } else if (boundEditing()) {
            // No match empties the bound field, so that the former record's key does not stay
            // behind the new text.
            if (bound)
                bound->clear();
            Edt_Descricao->clear();
        }
        return;
    }
    const QString code = FCod_EditButton->text().trimmed();
    if (code.isEmpty())
        return;
    bool number = false;
    const int key = code.toInt(&number);
    // Keys are sought as integers: "15" seeks 15, while "A15" does not convert and seeks 0.
    if (dataSet_->locate(FieldID, number ? key : 0)) {
        if (Field* lookup = dataSet_->findField(FieldLookup))
            FLkp_EditButton->setText(lookup->asString());
        Edt_Descricao->setText(describe(true));
        processPendingEvents();
    }
}

// An edit that lockWhenFilled made read-only passes the focus on, after the same steps as on
// leaving it.
void TDBLookupPanelSearch::lookupEntered() {
    if (!FLkp_EditButton->isReadOnly())
        return;
    lookupLeft();
    focusNextChild();
}

void TDBLookupPanelSearch::lookupLeft() {
    // The code typed is judged on leaving in either mode; only the lookup waits for the exit.
    if (QuandoBuscar == NOnExit)
        BuscaDescricao(true);
    clearFilter();
    if (!FLkp_EditButton->text().trimmed().isEmpty() && Edt_Descricao->text().trimmed().isEmpty()) {
        SetAutoBuscar();
        // SetAutoBuscar may have filled the panel from a dataset with a single row, and its result
        // does not tell, so the edits are read again before the error is shown.
        if (FLkp_EditButton->text().trimmed().isEmpty() || !Edt_Descricao->text().trimmed().isEmpty())
            return;
        FLkp_EditButton->setFocus();
        showError("Código não localizado!");
    } else if (FCampoObrigatorio) {
        ValidaCampoOrigatorio();
    }
}

void TDBLookupPanelSearch::search() {
    if (openSearch(FLkp_EditButton, FieldResult, FieldLookup) && QuandoBuscar == NOnExit)
        BuscaDescricao(true);
}

void TDBLookupPanelSearch::Clear() {
    const QScopedValueRollback writing(writing_, true);
    FCod_EditButton->clear();
    FLkp_EditButton->clear();
    Edt_Descricao->clear();
}

bool TDBLookupPanelSearch::SetAutoBuscar() {
    if (!dataSet_ || !DataSource() || FLkp_EditButton->altButton->isVisible())
        return false;
    AbreDataSet(true);
    Field* bound = FCod_EditButton->link.field();
    if (dataSet_->isActive() && dataSet_->rowCount() == 1 && boundEditing() && bound && !bound->readOnly &&
        !FieldID.isEmpty()) {
        dataSet_->first();
        {
            // The flag covers just this write: the hidden edit takes the key silently, and the
            // call after the block then does the one lookup.
            const QScopedValueRollback writing(writing_, true);
            bound->setValue(dataSet_->field(FieldID).value());
        }
        BuscaDescricao(false);
    }
    // Reached also when no row was taken, so it unlocks an edit that is no longer filled as well
    // as locking a filled one.
    lockWhenFilled();
    return false;
}

void TDBLookupPanelSearch::SetValue(const QVariant& value) {
    if (!boundEditing())
        return;
    if (Field* field = FCod_EditButton->link.field())
        field->setValue(value);
    // Looks up explicitly, so the description is refreshed even if the field already held this
    // value.
    Atualizar();
}

}  // namespace novaprox
