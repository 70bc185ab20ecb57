#pragma once

#include <QVariant>

#include "ui/search/LookupPanelBase.h"

namespace novaprox {

/// A search panel where the user types a second key (a short code, say); the record's key goes to a hidden code edit,
/// and a new key there fills the second key and the description.
class TLookupPanelSearch : public TLookupPanelBase {
public:
    explicit TLookupPanelSearch(const QString& name = {}, QWidget* parent = nullptr);

    ButtonEdit* GetCod_EditButton() const { return FCod_EditButton; }
    /// Puts another hidden code edit in place of the panel's; the panel owns it.
    void SetCod_EditButton(ButtonEdit* edit);

    void Clear() override;
    bool SetAutoBuscar();
    void SetValue(const QVariant& value);

    void CriaComponentes() override;

protected:
    Edit* hiddenEdit() const override;
    void BuscaDescricao(bool fromLookup) override;
    void wireCode();
    void lookupLeft() override;
    void search() override;

    ButtonEdit* FCod_EditButton = nullptr;
};

}  // namespace novaprox
