#pragma once

#include <QVariant>

#include "ui/search/SearchPanelBase.h"

namespace novaprox {

class DBButtonEdit;

/// A ready-made configuration of the panel.
enum TPreConfiguracao { tpcNenhum, tpcHistoricoFinanceiro };

/// A search panel where the user types a second key; the record's key goes to a field of the form's own dataset, and
/// a new value there (another record, say) fills the second key and the description. It closes the lookup dataset
/// after every lookup.
class TDBLookupPanelSearch : public TSearchPanelBase {
public:
    explicit TDBLookupPanelSearch(const QString& name = {}, QWidget* parent = nullptr);

    QString MaskEdit;
    QString FieldLookup;
    ButtonEdit* Lkp_EditButton() const { return FLkp_EditButton; }
    DBButtonEdit* GetCod_EditButton() const { return FCod_EditButton; }
    void SetDataSource(DataSet* dataSet);
    DataSet* DataSource() const;
    void SetDataField(const QString& fieldName);
    QString DataField() const;
    TPreConfiguracao PreConfiguracao() const { return FPreConfiguracao; }
    /// Stores and then applies the configuration.
    void SetPreConfiguracao(TPreConfiguracao value);
    virtual void AplicaPreConfiguracao();

    void Atualizar() override { BuscaDescricao(false); }
    void Clear() override;
    bool SetAutoBuscar();
    void SetValue(const QVariant& value);
    bool ValidaCampoOrigatorio() override;

    void CriaComponentes() override;
    void PosicionaComponentes() override;

protected:
    ButtonEdit* visibleEdit() const override { return FLkp_EditButton; }
    Edit* hiddenEdit() const override;
    void BuscaDescricao(bool fromLookup);
    bool boundEditing() const;
    void lookupChanged();
    void lookupEntered();
    void lookupLeft();
    void search();

    ButtonEdit* FLkp_EditButton = nullptr;
    DBButtonEdit* FCod_EditButton = nullptr;
    TPreConfiguracao FPreConfiguracao = tpcNenhum;
    bool writing_ = false;
};

}  // namespace novaprox
