#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

#include "core/UConst.h"
#include "platform/dataset/Query.h"

namespace novaprox {

class ClientDataSet;
class DataSet;
class Query;
class TBancoDados;
class TDbUtil;

/// One code of a coded column and the text shown for it.
class TCondicaoCase {
public:
    TCondicaoCase(QString valor, QString resultado) : Valor(std::move(valor)), Resultado(std::move(resultado)) {}

    /// The stored code written as text.
    QString Valor;
    QString Resultado;
};

/// The code-to-text pairs of a coded column, in the order of adding.
class TCase {
public:
    void AdicionaCondicao(std::unique_ptr<TCondicaoCase> condicao);
    void AdicionaCondicao(const QString& valor, const QString& resultado);
    int CondicoesCount() const { return static_cast<int>(Condicoes.size()); }
    /// Raises for a position outside the list.
    TCondicaoCase& GetCondicao(int indice) const;
    /// The last condition with exactly that code; null when there is none.
    TCondicaoCase* GetCondicao(const QString& valor) const;

    std::vector<std::unique_ptr<TCondicaoCase>> Condicoes;
};

/// The table and column that a column refers to, and the alias under which that table is joined.
class TChaveEstrangeira {
public:
    TChaveEstrangeira(QString tabela, QString campo, QString apelido = {})
        : Tabela(std::move(tabela)), Campo(std::move(campo)), Apelido(std::move(apelido)) {}

    /// A table name of the catalogue.
    QString Tabela;
    QString Campo;
    /// Empty for none.
    QString Apelido;
};

/// One column of a register table and how screens show it.
class TCampo {
public:
    /// Hidden from the editing screen, an integer, editable.
    static std::unique_ptr<TCampo> CreateSimples(const QString& nome, const QString& displayLabel,
                                                 const QString& mascara, bool visivelConsulta);
    /// A key column is made read-only.
    static std::unique_ptr<TCampo> CreateCompleto(const QString& nome, const QString& displayLabel,
                                                  TTipoDadoSQL tipoDado, int tamanho, const QString& mascara,
                                                  bool visivelConsulta, bool visivelCadastro, bool chavePrimaria);

    /// Copies everything but the case list and the foreign key.
    void Assign(const TCampo& source);

    QString Nome;
    QString DisplayLabel;
    /// The label of this column where another table's consult joins it in.
    QString DisplayLabelFK;
    QString Mascara;
    bool VisivelConsulta = false;
    bool VisivelCadastro = false;
    /// The builder tells a coded column by its case list, not by this.
    TTipoDadoSQL TipoDado = tdsInteiro;
    int Tamanho = 0;
    bool ChavePrimaria = false;
    /// Null only in a copy made by Assign.
    std::unique_ptr<TCase> CaseConsulta;
    /// Given to the column of a new record; invalid for none.
    QVariant ValorDefault;
    std::unique_ptr<TChaveEstrangeira> ChaveEstrangeira;
    bool ApenasVisualizacao = false;
};

/// The description of one simple register table, from which its editing set and its queries are built.
class TTabelaGenerica {
public:
    TTabelaGenerica();
    virtual ~TTabelaGenerica();
    TTabelaGenerica(const TTabelaGenerica&) = delete;
    TTabelaGenerica& operator=(const TTabelaGenerica&) = delete;

    /// As written in SQL.
    QString Nome;
    QString Descricao;
    /// Empty for none.
    QString Generator;
    QString ArquivoRel;
    QString ClasseRel;
    bool TemPermissoes = false;
    /// The catalogue that resolves the foreign keys and gives the database; null for a table on its own, whose
    /// foreign keys are then plain columns and which reaches no database.
    const TBancoDados* BD = nullptr;

    /// Copies of some of the columns, in the order of adding.
    std::vector<std::unique_ptr<TCampo>> CamposPadraoResult;

    void AdicionaCampo(std::unique_ptr<TCampo> campo);
    void AdicionaCampo(const QString& nome, const QString& displayLabel, const QString& mascara);
    /// Appends a copy, without case list and foreign key, to the default result fields.
    void AdicionaCampoPadraoResult(const TCampo& campo);
    int CamposCount() const { return static_cast<int>(campos_.size()); }
    int CamposPadraoResultCount() const { return static_cast<int>(CamposPadraoResult.size()); }
    /// Both raise for a position outside the list.
    TCampo& GetCampo(int indice) const;
    TCampo& GetCampoPadraoResult(int indice) const;
    /// The last field of exactly that name; null when there is none.
    TCampo* GetCampo(const QString& nome) const;
    /// The last key field; null when there is none.
    TCampo* GetChavePrimaria() const;
    /// Raises for a name that the table does not have.
    void SetValorDefaultCampo(const QString& nome, const QVariant& valor);

    /// The closed editing set of one record, whose query reads the row of the key given as PE_ID. Its provider owns
    /// the query. It takes its new records' values from GenericNewRecord, so the table must outlive it.
    std::unique_ptr<ClientDataSet> GetQryCad() const;
    /// The open consult query, in which coded columns read as text and referenced tables are joined in.
    std::unique_ptr<Query> GetQryCons() const;
    /// The consult, unnamed.
    std::unique_ptr<Query> GetQryLkp() const;
    std::unique_ptr<Query> GetQryRel() const { return GetQryCons(); }
    /// A query of that statement, opened, without labels.
    std::unique_ptr<Query> GetQryRel(const QString& sql) const;

    /// The messages of the checks that the current record fails, in order; nothing when it passes.
    virtual std::optional<QStringList> ValidaCadastro(ClientDataSet& dataset) const;
    /// Appends "Informe o valor do campo <label>." when the field is an empty text or an integer 0.
    void ValidacaoPadraoDifNull(QStringList& sl, const DataSet& dataset, const TCampo& campo) const;
    /// Gives a new record its key, from the generator or else the highest key plus one (0 on failure), when the key
    /// column is "ID", and then the defaults.
    void GenericNewRecord(DataSet& dataset) const;

    /// The consult statement, one line per entry.
    QStringList MontaSQLConsulta() const;

private:
    struct Consulta {
        QStringList lines;
        /// The full "$" names of the joined columns whose aliases were too long to send, by the alias sent.
        QHash<QString, QString> fullNames;
    };

    Consulta montaConsulta() const;
    std::unique_ptr<Query> openConsulta(const QString& name) const;
    void AplicaPropriedadesCampos(DataSet& dataSet) const;
    /// Binds the query to the catalogue's connection with the standard set-up; raises without a valid one.
    void bindQuery(Query& query) const;

    std::vector<std::unique_ptr<TCampo>> campos_;
};

}  // namespace novaprox
