#pragma once

#include <QString>

#include "platform/dataset/DataSet.h"

namespace novaprox {

class TClassePadrao;
class TClassePadraoExportarDataset;
class TListaPadraoBase;

/// A memory table that shows a business object or list, filled by its dataset exporter, one row per object; the
/// hidden column IDCLASS identifies each row's object. Destroying it takes it out of its exporter.
class TDataSetMVC : public DataSet {
public:
    TDataSetMVC();
    ~TDataSetMVC() override;

    /// The list that the rows come from; null for a single object, or once the list is gone.
    TListaPadraoBase* ListaPadrao = nullptr;
    /// The JSON text of the last fill.
    QString JsonOrigem;

    /// A stored field, unless one of that name exists; a Boolean adds nothing. Never raises.
    void AdicionarCampo(const QString& nome, FieldType tipo, int tamanho, bool visivel);
    /// The dictionary's labels and visibility for every field; IDCLASS stays hidden.
    void SetDisplayLabel();
    /// The current row's IDCLASS; empty when closed or without rows.
    QString GetIDCLASS() const;
    /// The list item of the current row; null without one or without a list.
    TClassePadrao* GetSelected() const;
    /// Moves to the first row of that object; stays where it was when there is none.
    void Select(const QString& idClass);
    void Select(const TClassePadrao* model);
};

}  // namespace novaprox
