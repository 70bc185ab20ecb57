/*
 * Finds a record by a typed second key or by its own key, which is kept in a hidden edit of the
 * panel instead of a dataset field. Leaving the lookup edit fills the hidden edit; setting the
 * hidden edit's text from outside runs its change handler, which fills the lookup edit.
 * BuscaDescricao serves both directions and sets writing_ meanwhile, so that the edit it fills
 * does not start a lookup back.
 */
#include "ui/search/LookupPanelSearch.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"

namespace novaprox {

TLookupPanelSearch::TLookupPanelSearch(const QString& name, QWidget* parent) : TLookupPanelBase(name, parent) {
    QuandoBuscar = NOnExit;
    CriaComponentes();
    finishConstruction();
}

void TLookupPanelSearch::CriaComponentes() {
    makeLookupEdit();
    FCod_EditButton = new ButtonEdit("FCod_EditButton", this);
    FCod_EditButton->hide();
    makeDescription("FEdt_Descricao");
    wireLookupEdit();
    wireCode();
}

// Kept apart from CriaComponentes because an edit handed in later needs the same handler.
void TLookupPanelSearch::wireCode() {
    FCod_EditButton->onChange = [this] {
        if (!writing_)
            BuscaDescricao(false);
    };
}

Edit* TLookupPanelSearch::hiddenEdit() const {
    return FCod_EditButton;
}

// The panel becomes the Qt parent of the new edit and so deletes it in the end. The former edit is
// deleted here, so pointers to it die. Passing the current edit is ignored, as it would otherwise
// be deleted and then used.
void TLookupPanelSearch::SetCod_EditButton(ButtonEdit* edit) {
    if (!edit || edit == FCod_EditButton)
        return;
    delete FCod_EditButton;
    FCod_EditButton = edit;
    FCod_EditButton->setParent(this);
    wireCode();
    PosicionaComponentes();
}

void TLookupPanelSearch::BuscaDescricao(bool fromLookup) {
    // Blanks count as empty, so an edit that holds only spaces is wiped as well, along with the
    // old description.
    if (FLkp_EditButton->text().trimmed().isEmpty() && FCod_EditButton->text().trimmed().isEmpty()) {
        const QScopedValueRollback writing(writing_, true);
        FLkp_EditButton->clear();
        Edt_Descricao->clear();
    }
    // The panel shows whether it is filled also when the lookup fails on its way.
    const auto validateAtTheEnd = qScopeGuard([this] { ValidaCampoOrigatorio(); });
    const bool named = !FieldID.isEmpty() && !FieldResult.isEmpty() && !FieldLookup.isEmpty();
    const bool typed = !FLkp_EditButton->text().trimmed().isEmpty() || !FCod_EditButton->text().trimmed().isEmpty();
    // If a field name, a key or the dataset is missing, nothing is opened and only the validation
    // runs.
    if (named && typed && dataSet_) {
        AbreDataSet(true);
        if (dataSet_->isActive()) {
            Edt_Descricao->clear();
            bool found = false;
            const QScopedValueRollback writing(writing_, true);
            if (fromLookup) {
                const QString text = FLkp_EditButton->text().trimmed();
                // Without a match the hidden key is emptied below, so it never belongs to a record
                // other than the one typed.
                found = !text.isEmpty() && dataSet_->locate(FieldLookup, text);
                if (found)
                    FCod_EditButton->setText(dataSet_->field(FieldID).asString());
                else
                    FCod_EditButton->clear();
            } else {
                const QString code = FCod_EditButton->text().trimmed();
                if (!code.isEmpty()) {
                    bool number = false;
                    const int key = code.toInt(&number);
                    // Text that is no integer is sought as 0: "27" seeks 27, "27B" seeks 0.
                    found = dataSet_->locate(FieldID, number ? key : 0);
                    if (found)
                        FLkp_EditButton->setText(dataSet_->field(FieldLookup).asString());
                }
            }
            if (found) {
                Edt_Descricao->setText(describe(false));
                processPendingEvents();
            }
        }
    }
}

void TLookupPanelSearch::lookupLeft() {
    // The code typed is judged on leaving in either mode; only the lookup waits for the exit.
    if (QuandoBuscar == NOnExit)
        BuscaDescricao(true);
    clearFilter();
    if (FLkp_EditButton->text().trimmed().isEmpty()) {
        if (FCampoObrigatorio)
            ValidaCampoOrigatorio();
        return;
    }
    const QString description = Edt_Descricao->text().trimmed();
    // Validation may have put its warning into the description, and that text does not mean that a
    // record was found. Without this comparison an unknown code in a mandatory panel would pass as
    // found.
    if (!description.isEmpty() && description != "Campo obrigatório!") {
        if (FCampoObrigatorio)
            ValidaCampoOrigatorio();
        return;
    }
    FLkp_EditButton->setFocus();
    FLkp_EditButton->clear();
    showError("Código não localizado!");
}

void TLookupPanelSearch::search() {
    // No lookup is started here: with NOnExit it follows when the user leaves the lookup edit.
    if (openSearch(FLkp_EditButton, FieldResult, FieldLookup) && QuandoBuscar == NOnExit)
        SetFocus();
}

void TLookupPanelSearch::Clear() {
    const QScopedValueRollback writing(writing_, true);
    FLkp_EditButton->clear();
    Edt_Descricao->clear();
}

bool TLookupPanelSearch::SetAutoBuscar() {
    if (!dataSet_ || FLkp_EditButton->altButton->isVisible())
        return false;
    AbreDataSet(true);
    // Only a single row leaves no choice to the user; with none or several the edits stay as they
    // are.
    if (dataSet_->isActive() && dataSet_->rowCount() == 1 && !FieldID.isEmpty()) {
        dataSet_->first();
        {
            // Keeps the change handler quiet for this write, so that the record is looked up once,
            // by the call after the block.
            const QScopedValueRollback writing(writing_, true);
            FCod_EditButton->setText(dataSet_->field(FieldID).asString());
        }
        BuscaDescricao(false);
    }
    lockWhenFilled();
    return false;
}

void TLookupPanelSearch::SetValue(const QVariant& value) {
    const bool integer = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
                         value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::ULongLong;
    // An integer zero also drops Filtro. The type is tested first, so the string "0" leaves the
    // filter alone.
    if (integer && value.toLongLong() == 0) {
        FCod_EditButton->clear();
        Filtro.clear();
    }
    // Written with writing_ left as it is: normally it is unset, and the change handler looks the
    // record up by this key.
    FCod_EditButton->setText(value.toString());
}

}  // namespace novaprox
