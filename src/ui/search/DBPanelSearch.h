#pragma once

#include <QVariant>

#include "ui/search/SearchPanelBase.h"

namespace novaprox {

class DBButtonEdit;

/// A search panel whose code edit is bound to a field of the form's own dataset: the chosen record's key goes there.
class TDBPanelSearch : public TSearchPanelBase {
public:
    explicit TDBPanelSearch(const QString& name = {}, QWidget* parent = nullptr);

    QString About() const override { return {}; }
    bool ApenasNumeros = true;
    DBButtonEdit* Cod_EditButton() const { return FCod_EditButton; }
    /// The form's dataset and the field that the code edit is bound to.
    void SetDataSource(DataSet* dataSet);
    DataSet* DataSource() const;
    void SetDataField(const QString& fieldName);
    QString DataField() const;

    void Buscar();
    void Atualizar() override { BuscaDescricao(); }
    void Clear() override;
    void SetFocus() override;
    bool SetAutoBuscar(bool flag);
    void SetValue(const QVariant& value);
    /// The bound field's value while its dataset is being edited, else 0.
    QVariant GetValue() const;
    int GetIntValue() const;
    void GravarUltimoDado() {}
    void ObterUltimoDado() {}
    bool ValidaCampoOrigatorio() override;
    /// A red outline, or none.
    void DestacaBorda(bool on);

    void CriaComponentes() override;
    void PosicionaComponentes() override;

protected:
    ButtonEdit* visibleEdit() const override;
    void BuscaDescricao();
    bool boundEditing() const;
    void codeChanged();
    void codeEntered();
    void codeLeft();

    DBButtonEdit* FCod_EditButton = nullptr;
    QColor FCorDefault;
};

}  // namespace novaprox
