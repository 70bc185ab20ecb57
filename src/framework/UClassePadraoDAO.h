#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "core/UConst.h"
#include "platform/reflection/ClassInfo.h"

namespace novaprox {

class DataSet;
class Field;
class Query;
class TClassePadrao;
class TListaPadraoBase;

/// One mapped property: its name, its column and the column's constraint.
struct TDadoDAO {
    QString NomePropriedade;
    QString NomeCampo;
    TTipoConstraint TipoConstraint = tcrNenhum;
    const PropertyInfo* Propriedade = nullptr;
};

/// The map of one business class between its properties and the columns of its table, read from its descriptor.
class TDicionarioDadosDAO {
public:
    TDicionarioDadosDAO(QString nomeClasse, QString nomeTabela, QString chavePrimaria);

    const QString& NomeClasse() const { return nomeClasse_; }
    const QString& NomeTabela() const { return nomeTabela_; }
    const QString& ChavePrimaria() const { return chavePrimaria_; }
    /// In the order of the descriptor's properties.
    const std::vector<TDadoDAO>& Dados() const { return dados_; }

    /// Raises when the column is mapped already: two properties cannot share one column.
    void AdicionarDado(TDadoDAO dado);
    /// By the column's exact name; null when unmapped.
    const TDadoDAO* GetDado(const QString& nomeCampo) const;
    /// The entry marked as the key, else the one of the key column or of "ID". Logs and raises when there is none.
    const TDadoDAO& GetChavePrimaria() const;
    /// The same entry; null, silently, when there is none.
    const TDadoDAO* FindChavePrimaria() const;

    /// Copies the object into the current row of the dataset, which is being edited.
    void SalvarDados(TClassePadrao& model, DataSet& query) const;
    /// Copies the current row into the object. `campos`, when given, holds each entry's field as fieldsOf found it.
    void BuscarDados(TClassePadrao& model, DataSet& query, const std::vector<Field*>* campos = nullptr) const;
    /// Each entry's field in the dataset; null for one that the dataset lacks.
    std::vector<Field*> fieldsOf(const DataSet& query) const;

private:
    void reportMissing(const QString& mensagem) const;

    QString nomeClasse_;
    QString nomeTabela_;
    QString chavePrimaria_;
    std::vector<TDadoDAO> dados_;
    QHash<QString, int> dataIndex_;
};

/// The maps of every class, in the order they were made, by class name. A map never changes once added, so any
/// thread may use one; the set itself is guarded.
class TMapaMVC {
public:
    void Adicionar(std::unique_ptr<TDicionarioDadosDAO> dicionario);
    bool Existe(const QString& nomeClasse) const;
    /// Null when absent.
    TDicionarioDadosDAO* GetMapa(const QString& nomeClasse) const;
    /// The class's map, built from its column attributes when it has none yet.
    TDicionarioDadosDAO& Obter(const ClassInfo& classe, const QString& nomeTabela, const QString& chavePrimaria);
    int CountClasses() const;
    int CountDados() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<TDicionarioDadosDAO>> dictionaries_;
    QHash<QString, TDicionarioDadosDAO*> dictionaryByClass_;
};

/// The process's maps, made on first use and kept to the end.
TMapaMVC& RepositorioMVC();

/// The data-access object of one business class: its table, its key column and how new keys are drawn (a generator,
/// or else the TSEQUENCIAL counter). It reaches the database through Sistema->DBUtil; without a valid connection it
/// loads nothing, writes nothing and raises nothing. Table, column and generator names are the program's own.
class TClassePadraoDAO {
public:
    /// Builds the class's map on first use; raises unless the class derives directly from TClassePadrao.
    TClassePadraoDAO(const ClassInfo& classe, QString nomeTabela, QString chavePrimaria = "ID",
                     QString nomeGenerator = {});
    virtual ~TClassePadraoDAO() = default;
    TClassePadraoDAO(const TClassePadraoDAO&) = delete;
    TClassePadraoDAO& operator=(const TClassePadraoDAO&) = delete;

    QString NomeTabela;
    QString ChavePrimaria;
    QString NomeGenerator;
    /// Carried for subclasses; the base reads neither.
    QString NomeSequencial;
    QString NomeFildMax;
    QString NomeClasse;
    /// Carried; the base always uses the main connection.
    TAlvoBD BD = bdRetaguarda;
    /// The dataset last passed to Buscar, Salvar or Excluir; not owned.
    DataSet* Dataset = nullptr;

    TDicionarioDadosDAO& DicionarioDados() const { return *dicionario_; }

    /// The open search statement: values in the key columns (the first, when blank, is the key column). Several
    /// values with `keyFieldFixo` give one IN condition; one value whose text is blank gives every row. Null without a
    /// valid connection or when the statement does not prepare.
    std::unique_ptr<Query> GetQueryBuscar(const QVariantList& params, const QStringList& keyFields, bool keyFieldFixo);
    std::unique_ptr<Query> GetQueryBuscar(const QVariantList& params, const QString& keyField);
    std::unique_ptr<Query> GetQueryBuscar(const QVariant& param, const QString& keyField);
    /// Every row.
    virtual std::unique_ptr<Query> GetQueryBuscar();

    /// Load the first matching row into the model, or the current row of an open dataset.
    virtual void Buscar(const QVariant& valor, TClassePadrao& model, const QString& keyField = {},
                        DataSet* dataSet = nullptr);
    virtual void Buscar(const QVariantList& valores, TClassePadrao& model, const QString& keyField,
                        DataSet* dataSet = nullptr);
    virtual void Buscar(const QVariantList& valores, TClassePadrao& model, const QStringList& keyFields,
                        DataSet* dataSet, bool keyFieldFixo);

    /// Fill the list with every matching row, in the statement's order, then its default order.
    void BuscarLista(const QVariant& valor, TListaPadraoBase& lista, const QString& keyField);
    void BuscarLista(const QVariantList& valores, TListaPadraoBase& lista, const QStringList& keyFields);
    void BuscarLista(TListaPadraoBase& lista);
    /// Fill the list with the rows of an open statement of the DAO's table, for listings that need their own condition.
    /// Raises for a list of another class.
    void BuscarLista(Query& query, TListaPadraoBase& lista);

    /// Inserts the model's row, drawing a key when it has none, or updates it. False when nothing could be written;
    /// raises the database's error after one generator repair for a key collision.
    bool Salvar(TClassePadrao& model, DataSet* dataSet = nullptr);
    /// Deletes the model's row. False when there was no way to the database.
    bool Excluir(TClassePadrao& model, DataSet* dataSet = nullptr);

    /// The property mapped to the column, or empty.
    QString GetPropertyName(const QString& nomeCampo) const;
    /// The property mapped to the key; empty when there is none.
    QString GetPropertyChavePrimaria() const;

    /// The next key: from the generator, or else from TSEQUENCIAL. 0 without a connection.
    int GetId();
    int GetId(const QString& generator);
    /// MAX(ID) + 1 of the table; 1 when it is empty or there is no connection. Raises when the statement fails.
    int GetMax();
    int GetMax(const QString& tabela);
    /// Sets the generator to GetMax.
    void ReindexaGenerator();
    void ReindexaGenerator(const QString& generator);

    /// A prepared query, not opened; null when that fails.
    std::unique_ptr<Query> GetQuery(const QString& sql);
    /// A new, closed query on the main connection; null without one.
    std::unique_ptr<Query> GetDataSet();
    /// Whether the statement prepares; with `mostrarMsg` a failure raises.
    bool ValidarQuery(const QString& sql, bool mostrarMsg);

    /// Null, the empty text, or a number of 0 or less: the save draws a new key in its place.
    static bool ChaveVazia(const QVariant& valor);
    static bool GetBoolean(const Field& campo);
    /// NULL for a value of 0 or less.
    static void SetValidInteger(Field& campo, int valor);
    static bool IsExceptionPrimaryUnique(const std::exception& error);
    static bool IsExceptionUnknownTable(const std::exception& error);
    /// A key collision repairs the generator and posts once more; anything else is raised again.
    bool TrataExceptionPost(const std::exception& error, DataSet& query);
    /// Deletes the current row of a dataset that has one; raises Exception with the database's message.
    static void deleteCurrentRow(DataSet& dataSet);

private:
    /// The keyed statement for one value, even a blank one.
    std::unique_ptr<Query> keyedQuery(const QVariant& valorChave);
    /// What a save or a delete works on: the caller's dataset while it is open, else the row of that key, read into
    /// `query`; null without a database.
    DataSet* rowOf(const QVariant& valorChave, DataSet* dataSet, std::unique_ptr<Query>& query);
    std::unique_ptr<Query> openStatement(const QString& sql, const QVariantList& params);

    TDicionarioDadosDAO* dicionario_ = nullptr;
};

}  // namespace novaprox
