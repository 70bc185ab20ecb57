#pragma once

#include <QVariant>

#include "ui/search/SearchPanelBase.h"

namespace novaprox {

/// A search panel whose code edit takes the key of the lookup dataset and keeps it as its text.
class TPanelSearch : public TSearchPanelBase {
public:
    explicit TPanelSearch(const QString& name = {}, QWidget* parent = nullptr);

    /// The code edit refuses letters and punctuation.
    bool ApenasNumeros = true;
    /// A record found leaves the description empty.
    bool Editar = false;
    ButtonEdit* Cod_EditButton() const { return FCod_EditButton; }

    /// Opens the search form.
    void Buscar();
    void Atualizar() override { BuscaDescricao(); }
    void Clear() override;
    /// Fills the panel when the lookup dataset holds exactly one record. Always false.
    bool SetAutoBuscar();
    void SetValue(const QVariant& value);
    QVariant GetValue() const;
    /// -1 when the code is no number.
    int GetIntValue() const;
    int IDSelecionado();
    QString GetCodigo() const;
    QString GetDescricao() const;

    void CriaComponentes() override;
    void PosicionaComponentes() override;

protected:
    ButtonEdit* visibleEdit() const override { return FCod_EditButton; }
    void BuscaDescricao();
    void codeChanged();
    void codeLeft();

    ButtonEdit* FCod_EditButton = nullptr;
};

}  // namespace novaprox
