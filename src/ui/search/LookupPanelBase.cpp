/*
 * Builds and wires the edit for the second key and routes its events to the virtual steps
 * lookupLeft, search and BuscaDescricao, which the derived panels supply. makeLookupEdit has to
 * run before wireLookupEdit, which uses the edit it creates.
 */
#include "ui/search/LookupPanelBase.h"

#include "platform/widgets/Edits.h"
#include "ui/FormHelpers.h"

namespace novaprox {

void TLookupPanelBase::makeLookupEdit() {
    FLkp_EditButton = new ButtonEdit("FLkp_EditButton", this);
    FLkp_EditButton->setUpperCase(true);
    setUpTypedEdit(FLkp_EditButton, 80);
}

void TLookupPanelBase::wireLookupEdit() {
    FLkp_EditButton->onChange = [this] { lookupChanged(); };
    FLkp_EditButton->onExit = [this] { lookupLeft(); };
    FLkp_EditButton->onKeyPress = [this](QChar& key) { AplicaMascaraTecla(FLkp_EditButton, MaskEdit, key); };
    FLkp_EditButton->onButtonClick = [this] { search(); };
}

void TLookupPanelBase::PosicionaComponentes() {
    if (FLkp_EditButton)
        FLkp_EditButton->resize(FLkp_EditButton->altButton->isVisible() ? 100 : 80, 21);
    TSearchPanelBase::PosicionaComponentes();
}

void TLookupPanelBase::lookupChanged() {
    if (writing_)
        return;
    // With NOnExit, typing starts no lookup; only an emptied edit is validated at once.
    if (QuandoBuscar == NOnChange)
        BuscaDescricao(true);
    else if (FLkp_EditButton->text().trimmed().isEmpty())
        ValidaCampoOrigatorio();
}

// Works both ways: if either text is empty, the edit can be typed in and focused again.
void TLookupPanelBase::lockWhenFilled() {
    const bool filled = !FLkp_EditButton->text().trimmed().isEmpty() && !Edt_Descricao->text().trimmed().isEmpty();
    FLkp_EditButton->setReadOnly(filled);
    setFocusPolicy(filled ? Qt::NoFocus : Qt::TabFocus);
    FLkp_EditButton->setFocusPolicy(filled ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace novaprox
