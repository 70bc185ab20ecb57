#pragma once

#include <QVariant>

#include "ui/search/SearchPanelBase.h"

namespace novaprox {

/// A search panel where the user types a second key (a short code, say); the record's key goes to a hidden code edit,
/// and a new key there fills the second key and the description.
class TLookupPanelSearch : public TSearchPanelBase {
public:
    explicit TLookupPanelSearch(const QString& name = {}, QWidget* parent = nullptr);

    /// The mask of the key filter of the lookup edit.
    QString MaskEdit;
    /// The second key field, the one the user types.
    QString FieldLookup;
    ButtonEdit* Lkp_EditButton() const { return FLkp_EditButton; }
    ButtonEdit* GetCod_EditButton() const { return FCod_EditButton; }
    /// Puts another hidden code edit in place of the panel's; the panel owns it.
    void SetCod_EditButton(ButtonEdit* edit);

    void Atualizar() override { BuscaDescricao(false); }
    void Clear() override;
    bool SetAutoBuscar();
    void SetValue(const QVariant& value);

    void CriaComponentes() override;
    void PosicionaComponentes() override;

protected:
    ButtonEdit* visibleEdit() const override { return FLkp_EditButton; }
    Edit* hiddenEdit() const override;
    void BuscaDescricao(bool fromLookup);
    void wireCode();
    void lookupChanged();
    void lookupLeft();
    void search();

    ButtonEdit* FLkp_EditButton = nullptr;
    ButtonEdit* FCod_EditButton = nullptr;
    /// Set while the panel writes into one of its edits, so that a lookup never triggers itself.
    bool writing_ = false;
};

}  // namespace novaprox
