#pragma once

#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/dataset/Query.h"
#include "platform/dataset/Reconcile.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class Connection;
class Script;
class TCfgDB;

/// Reads single values. The table, column and condition are SQL written by the calling program.
class IDbUtil {
public:
    virtual ~IDbUtil() = default;

    /// The first column of the first row; Null when there is none, or when any of the three texts is empty.
    virtual QVariant ValorCampo(const QString& tabela, const QString& campo, const QString& condicao) = 0;
    /// 0 when the value is not an integer.
    virtual int ValorCampoInt(const QString& tabela, const QString& campo, const QString& condicao) = 0;
    virtual QString ValorCampoStr(const QString& tabela, const QString& campo, const QString& condicao) = 0;
};

/// The way to the installation's Firebird database, for one thread at a time. The connection is opened on demand.
/// Without a valid one an operation runs nothing and gives false, 0 or an empty result, unless it says otherwise.
/// Names of tables, columns and generators go into the SQL as they are: they must come from the program, not its user.
class TDbUtil : public IDbUtil {
public:
    explicit TDbUtil(Connection* conexao = nullptr);
    /// Disconnects, also a connection that is shared.
    ~TDbUtil() override;

    /// Not owned, unless SetCfgDB made it.
    Connection* Conexao;

    /// Opens the connection when it is closed, and pings it.
    bool ConexaoValida();
    bool Connect();
    /// Rolls back and closes. Never raises.
    void Disconnect();
    /// Points a connection that is not valid at these settings and tries it; it stays open only with `connect`.
    bool SetCfgDB(TCfgDB& cfgDB, bool connect);
    /// Creates the database unless it can be reached already.
    bool CreateDataBase(TCfgDB& cfgDB);
    /// A further, open connection to the same database, which recovers from a loss by itself.
    std::unique_ptr<Connection> CreateConnection();

    /// Closes a query, binds it to the connection and gives it the standard set-up.
    bool SetQuery(Query& query);
    bool SetQuery(std::unique_ptr<Query>& query, bool createComponent);
    /// A new bound query. Null also when preparing or opening fails, which is logged.
    std::unique_ptr<Query> GetQuery(const QString& sql = {}, bool openQuery = false, bool doPrepare = false);
    /// Puts a new bound, closed query with that statement in `query`.
    void SetSqlQuery(std::unique_ptr<Query>& query, const QString& sql);
    /// A bound query with the statement and its values in order, opened; null without a valid connection.
    std::unique_ptr<Query> openQuery(const QString& sql, const QVariantList& values = {});
    /// The first column of the first row, null when there is none; nothing without a valid connection.
    std::optional<QVariant> firstValue(const QString& sql, const QVariantList& values = {});
    /// Steps a counter row with one update that returns the new number, so that the row's lock orders the clients
    /// that meet; nothing when the row does not exist.
    std::optional<int> incrementCounter(const QString& sql, const QVariantList& values);
    /// The next number of a counter row that several clients step: `step` advances the row and gives its number, or
    /// nothing when the row does not exist yet, and then `create` makes it and gives the first number, or nothing
    /// when the row is to be stepped now. A client that meets another's change of the row, or another's first row,
    /// tries again after a short pause; when the row stays busy for 200 attempts, raises Exception with `busy`. Any
    /// other error goes on.
    static int stepCounter(const std::function<std::optional<int>()>& step,
                           const std::function<std::optional<int>()>& create, const QString& busy);
    bool SetScript(std::unique_ptr<Script>& script);
    /// Gives the fields of an open query their labels, visibility and formats.
    void DataSetFix(Query& query);

    /// False for a blank statement; a failing one raises.
    bool ExecSQL(const QString& sql);
    /// Binds the values to the parameters in their order of appearance.
    bool ExecSQLParam(const QString& sql, const QVariantList& params);
    /// The server's clock, or else the local one.
    DateTime GetDataHoraAtual();

    int GetGenerator(const QString& genId);
    int GetSequence(const QString& seqId);
    /// The next number of the counter that TSEQUENCIAL keeps for a column, which starts from the column's maximum. No
    /// two clients ever receive the same one. With `validar`, a number that the table holds already is drawn again,
    /// up to ten times. 0 without a connection. Raises when another transaction holds the counter for longer than the
    /// connection waits for a lock.
    int GetGenSequencial(const QString& tabela, const QString& tupla, bool validar);
    /// -1 when there is no counter, -2 when it cannot be read. This and the next three log an error and do not raise.
    int GetSequencialCorrente(const QString& tabela, const QString& tupla);
    bool SetInsertSequencial(const QString& tabela, const QString& tupla, int sequencia);
    bool SetUpdateSequencial(const QString& tabela, const QString& tupla, int sequencia);
    /// True when no row of the table holds the number.
    bool ValidarSequencial(const QString& tabela, const QString& tupla, int sequencia);
    /// Creates TSEQUENCIAL when it is missing.
    bool GerarValidarTabelaSequencial();
    /// Sets one counter, or each, to its column's maximum.
    bool Reindexar(const QString& tabela, const QString& tupla);
    void Reindexar();
    /// The next number among the children of one record, which no other client receives too. -1 without a
    /// connection.
    int GetSequencialancamento(const QString& tabela, const QString& tupla, int idPai);
    int GetMax(const QString& tabela, const QString& tupla, const QString& condicao = {});
    int GetID(const QString& tabela, const QString& tupla);
    /// `where` brings its own keyword. The server's date when no row qualifies; the local time without a connection.
    DateTime GetMaxDate(const QString& tabela, const QString& tupla, const QString& where);
    /// The lowest value from `min` on that the column does not hold.
    int GetPrimeiraIdLivre(const QString& tabela, const QString& tupla, int min);
    /// The code, such as 01 or 01.02, of a new record of a tree. The columns are the key, the parent's key and the
    /// code; `idAsc` is the parent, 0 for none. A child's code that is in use already is stepped past.
    QString GetGeraCodigoT(const QString& tabela, const QString& tupla, const QString& tuplaAsc,
                           const QString& tuplaCodAsc, int idAsc);

    /// Creates TVERSAO_DB when it is missing.
    bool GerarValidarTabelaVersaoBD();
    bool ExisteVersaoBD(const QString& versao);
    /// False when nothing was written.
    bool RegistraVersaoBD(const QString& versao, const QString& sql);
    /// Runs the lines as one statement and records the version; false when it was recorded before.
    bool RegVersaoBD(const QString& versao, const QStringList& sql);
    /// The fingerprint that TTABELAS holds for an entry; that of an empty table when there is no entry.
    QString GetMD5Tabelas(const QString& tabela);
    /// In these three, `tabela` is the entry's name and then the table whose rows are counted.
    bool ValidaMD5Tabela(const QStringList& tabela);
    /// An empty `dataHora` stands for the server's time.
    void AtualizaTabela(const QStringList& tabela, DateTime dataHora);
    /// The local time when there is no entry or no connection.
    DateTime GetDataAtualizacao(const QStringList& tabela);

    /// False when the connection is closed or a transaction is active already.
    bool StartTransaction();
    /// Makes up to `retryCount` attempts while there is a deadlock. For a lost transaction both log and give false.
    /// Both give false at once on a connection that is not connected, which then holds no transaction any more.
    bool Commit(int retryCount);
    bool Rollback();
    /// Runs `work` inside the transaction that is open, or else in one of its own that commits when `work` returns
    /// and is rolled back when it raises, so that its writes are stored all or none; inside an open transaction a
    /// `work` that raises has its own statements taken back and the rest left to the transaction's owner. Raises
    /// without a connection, and passes on what `work` raises.
    void RunInTransaction(const std::function<void()>& work);
    /// Changes nothing: only the programs that own a table take its locks.
    void BloquearReguistro(const QString& tabela, int campoId, const QString& login);
    void DesbloquearRegistro(const QString& tabela, int campoId);
    bool RegistroDesbloqueado(const QString& tabela, int campoId);
    /// Realigns counters and generators, and recomputes the statistics of the indexes.
    void ExecManutencao();
    void manutIndices();
    /// Ends this attachment, or every other one when that fails, and connects again.
    void ForceRestartDB();

    QVariant ValorCampo(const QString& tabela, const QString& campo, const QString& condicao) override;
    int ValorCampoInt(const QString& tabela, const QString& campo, const QString& condicao) override;
    QString ValorCampoStr(const QString& tabela, const QString& campo, const QString& condicao) override;
    /// The name must be written as the catalogue holds it, that is in upper case.
    bool ExisteTabela(const QString& tabela);
    bool ExisteTupla(const QString& tabela, const QString& tupla);
    bool ExisteRegistro(const QString& tabela, const QString& tupla, const QString& value);
    int GetCount(const QString& tabela);
    /// The server's version, and the version of the database file's on-disk structure.
    QString GetVersaoFB();
    QString GetEngineFB();
    /// The bytes of a BLOB in the first row; nothing when there is no row.
    std::optional<QByteArray> GetFieldStream(const QString& sql, const QString& paramName, const QString& fieldName,
                                             const QVariant& paramValue);
    /// Writes the field names and the rows in Windows-1252, with a ";" after each value. A value that holds ";", a
    /// double quote or a line break is put between double quotes, its own doubled.
    static void ExportaCSV(DataSet& query, const QString& nomeArquivo);
    /// Another transaction changed or holds the same row: the statement had no effect and may simply be run again.
    static bool IsConcurrentUpdate(const std::exception& error);

    /// Skip for a delete that a foreign key refused: the row stays, since other rows still refer to it, and asking
    /// the user would change nothing. Nothing for any other refusal, which is the user's to decide.
    static std::optional<ReconcileAction> UnaskedReconcileAction(UpdateKind updateKind, const ReconcileError& error);
    /// A handler for ClientDataSet::onReconcileError that leaves the decision to the user.
    static void GetReconcileError(DataSet& dataSet, ReconcileError& error, UpdateKind updateKind,
                                  ReconcileAction& action);
    /// Handlers for DataSet::beforeOpen and afterOpen, for a dataset whose rows are identified by the field ID.
    static void GenericBeforeOpen(DataSet& dataSet);
    static void GenericAfterOpen(DataSet& dataSet);

private:
    void PreparaConexao();
    /// Closes the query, binds it to the connection and gives it the standard set-up.
    void bindQuery(Query& query);
    /// Rolls back the transaction that is open, if any, and raises nothing: it follows an error of its own.
    void abandonTransaction();
    /// Runs a statement that gives no rows and tells how many it changed; nothing without a valid connection.
    std::optional<int> execute(const QString& sql, const QVariantList& values = {});
    /// The next number of a TSEQUENCIAL counter, which no other client receives too.
    int drawSequenceNumber(const QString& tabela, const QString& tupla);
    /// Steps every row of `table` that `keyCondition` matches, inside the caller's transaction or one of its own,
    /// and gives one more than the highest of them, which they all then hold; nothing when no row matches. Two
    /// clients never receive the same number, whether or not the rows' key is unique.
    std::optional<int> advanceCounter(const QString& table, const QString& keyCondition, const QVariantList& key);
    /// Inserts a counter's first row so that every client sees it at once, also from inside a transaction.
    void createCounter(const QString& sql, const QVariantList& values);

    std::unique_ptr<Connection> ownConnection_;
};

}  // namespace novaprox
