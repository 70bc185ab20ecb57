#pragma once

#include <QVariant>

#include "ui/search/LookupPanelBase.h"

namespace novaprox {

class DBButtonEdit;

/// A ready-made configuration of the panel.
enum TPreConfiguracao { tpcNenhum, tpcHistoricoFinanceiro };

/// A search panel where the user types a second key; the record's key goes to a field of the form's own dataset, and
/// a new value there (another record, say) fills the second key and the description. It closes the lookup dataset
/// after every lookup.
class TDBLookupPanelSearch : public TLookupPanelBase {
public:
    explicit TDBLookupPanelSearch(const QString& name = {}, QWidget* parent = nullptr);

    DBButtonEdit* GetCod_EditButton() const { return FCod_EditButton; }
    void SetDataSource(DataSet* dataSet);
    DataSet* DataSource() const;
    void SetDataField(const QString& fieldName);
    QString DataField() const;
    TPreConfiguracao PreConfiguracao() const { return FPreConfiguracao; }
    /// Stores and then applies the configuration.
    void SetPreConfiguracao(TPreConfiguracao value);
    virtual void AplicaPreConfiguracao();

    void Clear() override;
    bool SetAutoBuscar();
    void SetValue(const QVariant& value);
    bool ValidaCampoOrigatorio() override;

    void CriaComponentes() override;

protected:
    Edit* hiddenEdit() const override;
    void BuscaDescricao(bool fromLookup) override;
    bool boundEditing() const;
    void lookupEntered();
    void lookupLeft() override;
    void search() override;

    DBButtonEdit* FCod_EditButton = nullptr;
    TPreConfiguracao FPreConfiguracao = tpcNenhum;
};

}  // namespace novaprox
