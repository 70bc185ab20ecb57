#pragma once

#include "ui/search/SearchPanelBase.h"

namespace novaprox {

/// What the two lookup panels share: the lookup edit, where the user types a second key (a short code, say), and the
/// steps that do not depend on where the record's key goes.
class TLookupPanelBase : public TSearchPanelBase {
public:
    /// The mask of the key filter of the lookup edit.
    QString MaskEdit;
    /// The second key field, the one the user types.
    QString FieldLookup;
    ButtonEdit* Lkp_EditButton() const { return FLkp_EditButton; }

    void Atualizar() override { BuscaDescricao(false); }
    void PosicionaComponentes() override;

protected:
    TLookupPanelBase(const QString& name, QWidget* parent) : TSearchPanelBase(name, parent) {}

    ButtonEdit* visibleEdit() const override { return FLkp_EditButton; }
    /// Finds the record by the lookup edit (`fromLookup`) or by its key, and shows it.
    virtual void BuscaDescricao(bool fromLookup) = 0;
    /// When the user leaves the lookup edit.
    virtual void lookupLeft() = 0;
    /// When the user asks for the search form.
    virtual void search() = 0;
    /// Makes the lookup edit, upper case and 80 pixels wide.
    void makeLookupEdit();
    /// Ties the lookup edit's typing, leaving, keys and button to the panel.
    void wireLookupEdit();
    void lookupChanged();
    /// Once the lookup edit and the description are both filled, the lookup edit takes neither focus nor typing.
    void lockWhenFilled();

    ButtonEdit* FLkp_EditButton = nullptr;
    /// Set while the panel writes into one of its edits, so that a lookup never triggers itself.
    bool writing_ = false;
};

}  // namespace novaprox
