#pragma once

#include <QStringList>
#include <QVariantList>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// The base of the parameter classes: one object stands for one row of its table, the row it was looked up for.
/// It saves and deletes that row, found by the lookup's columns and values. It never draws a company or terminal id:
/// an id that was empty takes the value it was looked up for, an id that the caller changed after the lookup names
/// the row instead (the loaded one stays as it was), and an object without an id to stand for writes nothing. Only a
/// key of the row's own (ID) is drawn, for a new row.
class TClasseParametro : public TClassePadrao {
public:
    /// Writes the row this object stands for, inserting it when the table lacks it. False when there is no such row
    /// to stand for (an empty id), no connection, or a validation message.
    bool Salvar(DataSet* dataSet = nullptr) override;
    /// Deletes the row that the object was looked up for or last wrote. False when there is none to stand for or no
    /// connection.
    bool Excluir(DataSet* dataSet = nullptr) override;

protected:
    /// `colunasLinha` are the columns that identify a row of an object that was never looked up.
    TClasseParametro(const ClassInfo& info, QStringList colunasLinha);

    /// Loads the first row whose columns hold the values, and remembers it as the row this object stands for.
    void Localizar(const QVariantList& valores, const QStringList& colunas);
    /// Whether the object was looked up, and so stands for the row of its lookup.
    bool Localizado() const { return !foundColumns_.isEmpty(); }
    /// A further condition of the row that the columns identify; none here.
    virtual QString FiltroLinha(const QStringList& colunas) const;

private:
    /// The columns and values of the row, with the empty mapped ids filled from the lookup; false when a value is
    /// empty. `doChamador` holds the mapped ids as the caller left them: one that differs from the loaded one names
    /// the row instead of the lookup.
    bool linha(const QVariantList& doChamador, QStringList& colunas, QVariantList& valores);
    std::unique_ptr<Query> rowQuery(const QStringList& colunas, const QVariantList& valores);
    /// What a save or a delete works on: the caller's dataset while it is open, else the row, read into `query`; null
    /// when a value of the row is empty or there is no database.
    DataSet* rowOf(DataSet* dataSet, const QVariantList& doChamador, QStringList& colunas, QVariantList& valores,
                   std::unique_ptr<Query>& query);
    /// Gives the row its own number (ID) when that is not one of the columns that identify it. `outraLinha`: the row
    /// is not the one that the object stood for.
    void setRowKey(const QStringList& colunas, DataSet& alvo, bool novaLinha, bool outraLinha);
    /// The values of the properties that map the columns; null for a column that the class does not map.
    QVariantList mappedValues(const QStringList& colunas);
    QVariant ownNumber();

    QStringList rowColumns_;
    QStringList foundColumns_;
    QVariantList foundValues_;
    /// What the properties of the lookup's columns held once the row was looked up or written.
    QVariantList loadedValues_;
    /// The row's own number (ID) as the object held it then; null when the class maps none.
    QVariant loadedNumber_;
};

}  // namespace novaprox
