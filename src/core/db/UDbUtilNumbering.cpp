#include <QRandomGenerator>

#include <set>
#include <thread>

#include "core/Log.h"
#include "core/db/UDbUtil.h"
#include "platform/db/Connection.h"
#include "platform/os/Clock.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

/// Attempts before a counter that other clients keep busy is reported as an error.
constexpr int kMostCounterAttempts = 200;

bool contains(const std::exception& error, const char* text) {
    return messageOf(error).contains(QLatin1String(text), Qt::CaseInsensitive);
}

/// Another client stored the same key first.
bool isDuplicateKey(const std::exception& error) {
    return contains(error, "violation of PRIMARY or UNIQUE KEY") || contains(error, "duplicate");
}

/// A statement that would not wait found what it needed locked by another transaction.
bool isKeptOutByLock(const std::exception& error) {
    return contains(error, "lock conflict") || contains(error, "database is locked") ||
           contains(error, "lock wait timeout");
}

/// Lets the other client finish before the next attempt; the jitter keeps two retrying clients apart.
void pauseAfterConflict() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(10)));
}

QString busyCounter(const QString& table, const QString& tabela, const QString& tupla) {
    return QString(
               "Erro ao gerar sequencial em %1 (Tabela=%2, Tupla=%3): contador sempre ocupado por outra "
               "conexão.")
        .arg(table, tabela, tupla);
}

QString twoDigits(int number) {
    return QString("%1").arg(number, 2, 10, QChar(u'0'));
}

}  // namespace

bool TDbUtil::IsConcurrentUpdate(const std::exception& error) {
    return contains(error, "deadlock") || contains(error, "update conflicts") || contains(error, "lock conflict");
}

int TDbUtil::GetGenerator(const QString& genId) {
    const std::optional<QVariant> value = firstValue(QString("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE;").arg(genId));
    return value ? variantToInt(*value) : 0;
}

int TDbUtil::GetSequence(const QString& seqId) {
    const std::optional<QVariant> value = firstValue(QString("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE;").arg(seqId));
    return value ? variantToInt(*value) : 0;
}

int TDbUtil::GetGenSequencial(const QString& tabela, const QString& tupla, bool validar) {
    // Without a connection there is no counter to step, and a number made up here would be handed out again.
    if (!ConexaoValida())
        return 0;
    int number = drawSequenceNumber(tabela, tupla);
    if (!validar)
        return number;
    for (int attempt = 1;; ++attempt) {
        if (ValidarSequencial(tabela, tupla, number) || attempt > 10)
            return number;
        logDatabaseEvent(QString("Erro ao validar a sequência da Tabela=%1, Tupla=%2, Seq=%3. Tentando novamente(%4).")
                             .arg(tabela, tupla)
                             .arg(number)
                             .arg(attempt));
        number = drawSequenceNumber(tabela, tupla);
    }
}

int TDbUtil::drawSequenceNumber(const QString& tabela, const QString& tupla) {
    const QVariantList key{tabela, tupla};
    // A counter that cannot be kept still gives the number after the column's maximum, as a counter made now would;
    // a connection lost meanwhile gives none, since that maximum cannot be read.
    const auto afterMaximum = [&] { return ConexaoValida() ? GetMax(tabela, tupla) + 1 : 0; };
    const auto uncounted = [&] {
        const int number = afterMaximum();
        if (number > 0)
            SetInsertSequencial(tabela, tupla, number);
        return number;
    };
    return stepCounter(
        [&]() -> std::optional<int> {
            try {
                return advanceCounter("TSEQUENCIAL", "TABELA = :PE_TABELA AND TUPLA = :PE_TUPLA", key);
            } catch (const std::exception& error) {
                // A counter that another transaction holds for longer than the wait is still kept: the number
                // after the maximum could be the one that transaction hands out.
                if (IsConcurrentUpdate(error) || isKeptOutByLock(error))
                    throw;
                logDatabaseEvent("Erro ao Resgatar Sequencial. " + messageOf(error), stackTraceOf(error));
                return uncounted();
            }
        },
        [&]() -> std::optional<int> {
            try {
                // The new counter stands at the column's maximum, and the step that follows hands out the next one.
                createCounter(
                    "INSERT INTO TSEQUENCIAL (TABELA, TUPLA, SEQUENCIA) VALUES (:PE_TABELA, :PE_TUPLA, "
                    ":PE_SEQUENCIA)",
                    {tabela, tupla, GetMax(tabela, tupla)});
                return std::nullopt;
            } catch (const std::exception& error) {
                if (isDuplicateKey(error) || IsConcurrentUpdate(error) || isKeptOutByLock(error))
                    throw;
                logDatabaseEvent("Erro ao Inserir Sequencial. " + messageOf(error), stackTraceOf(error));
                return afterMaximum();
            }
        },
        busyCounter("TSEQUENCIAL", tabela, tupla));
}

std::optional<int> TDbUtil::advanceCounter(const QString& table, const QString& keyCondition, const QVariantList& key) {
    // Nobody else on this connection may run a statement inside the transaction of the draw.
    const std::unique_lock<std::recursive_mutex> exclusive = Conexao->lock();
    const bool ownTransaction = !Conexao->inTransaction();
    try {
        for (;;) {
            if (ownTransaction)
                Conexao->startTransaction();
            // Stepping every row of the key locks them all until the transaction ends, so that a client that meets
            // them waits and then reads the number handed out here.
            const qint64 locked =
                Conexao
                    ->execute("UPDATE " + table + " SET SEQUENCIA = COALESCE(SEQUENCIA, 0) + 1 WHERE " + keyCondition,
                              key)
                    .affectedRows;
            if (locked == 0) {
                if (ownTransaction)
                    Conexao->commit();
                return std::nullopt;
            }
            const Row totals =
                Conexao->execute("SELECT COUNT(*), MAX(SEQUENCIA) FROM " + table + " WHERE " + keyCondition, key)
                    .rows.at(0);
            if (variantToInt(totals.at(0)) != locked) {
                // Another client's first row came in after the step and is not locked. A transaction of the draw's
                // own starts again, so that no number is skipped; in the caller's, stepping once more locks that row
                // too.
                if (ownTransaction)
                    Conexao->rollback();
                continue;
            }
            const int number = variantToInt(totals.at(1));
            // A key held by several rows goes on from the highest of them, and they all come to hold it.
            if (locked > 1) {
                Conexao->execute("UPDATE " + table + " SET SEQUENCIA = :PE_SEQUENCIA WHERE " + keyCondition,
                                 QVariantList{number} + key);
            }
            if (ownTransaction)
                Conexao->commit();
            return number;
        }
    } catch (const std::exception&) {
        if (ownTransaction)
            abandonTransaction();
        throw;
    }
}

void TDbUtil::createCounter(const QString& sql, const QVariantList& values) {
    if (!Conexao->inTransaction() && Conexao->options.autoCommit) {
        Conexao->execute(sql, values);
        return;
    }
    // Inside a transaction the new row would stay unseen by other clients until that transaction ends; on a table
    // without its unique key each of them would then make a row of its own and count from the same start. Committed
    // at once on a connection of its own, the row is locked by the step that follows instead.
    Connection apart(Conexao->parameters);
    apart.options = Conexao->options;
    apart.options.autoCommit = true;
    apart.options.waitForLocks = false;
    try {
        apart.execute(sql, values);
    } catch (const std::exception& error) {
        // What keeps the row out is a lock: the database's own, which this transaction may hold and which keeps
        // every other writer out until it ends, or another client's uncommitted first row under the unique key.
        // Either way the row is safe inside the transaction.
        if (!isKeptOutByLock(error))
            throw;
        Conexao->execute(sql, values);
    }
}

std::optional<int> TDbUtil::incrementCounter(const QString& sql, const QVariantList& key) {
    const ResultSet result = Conexao->execute(sql, key);
    const QVariant value = result.scalar();
    if (result.affectedRows == 0 || isNull(value))
        return std::nullopt;
    return variantToInt(value);
}

int TDbUtil::GetSequencialCorrente(const QString& tabela, const QString& tupla) {
    try {
        const std::optional<QVariant> value =
            firstValue("SELECT COALESCE(SEQUENCIA, 0) FROM TSEQUENCIAL WHERE TABELA=:PE_TABELA AND TUPLA=:PE_TUPLA",
                       {tabela, tupla});
        if (!value)
            return -2;
        return isNull(*value) ? -1 : variantToInt(*value);
    } catch (const std::exception& error) {
        logDatabaseEvent("Erro ao Resgatar Sequencial. " + messageOf(error), stackTraceOf(error));
        return -2;
    }
}

bool TDbUtil::SetInsertSequencial(const QString& tabela, const QString& tupla, int sequencia) {
    try {
        return execute(
                   "INSERT INTO TSEQUENCIAL (TABELA, TUPLA, SEQUENCIA) VALUES (:PE_TABELA, :PE_TUPLA, :PE_SEQUENCIA)",
                   {tabela, tupla, sequencia})
            .has_value();
    } catch (const std::exception& error) {
        logDatabaseEvent("Erro ao Inserir Sequencial. " + messageOf(error), stackTraceOf(error));
        return false;
    }
}

bool TDbUtil::SetUpdateSequencial(const QString& tabela, const QString& tupla, int sequencia) {
    try {
        return execute("UPDATE TSEQUENCIAL SET SEQUENCIA=:PE_SEQUENCIA WHERE TABELA=:PE_TABELA AND TUPLA=:PE_TUPLA",
                       {sequencia, tabela, tupla})
            .has_value();
    } catch (const std::exception& error) {
        logDatabaseEvent("Erro ao Atualizar Sequencial. " + messageOf(error), stackTraceOf(error));
        return false;
    }
}

bool TDbUtil::ValidarSequencial(const QString& tabela, const QString& tupla, int sequencia) {
    try {
        const std::optional<QVariant> count =
            firstValue(QString("SELECT CAST(COUNT(%1) AS INTEGER) AS CONTADOR FROM %2 WHERE %1 = %3")
                           .arg(tupla, tabela, QString::number(sequencia)));
        return count && variantToInt(*count) == 0;
    } catch (const std::exception& error) {
        logDatabaseEvent("Erro ao Atualizar Sequencial. " + messageOf(error), stackTraceOf(error));
        return false;
    }
}

bool TDbUtil::GerarValidarTabelaSequencial() {
    if (!ConexaoValida())
        return false;
    if (ExisteTabela("TSEQUENCIAL"))
        return true;
    return ExecSQL(QStringList{"CREATE TABLE TSEQUENCIAL (", "TABELA Varchar(128) NOT NULL,",
                               "TUPLA Varchar(128) NOT NULL,", "SEQUENCIA Integer NOT NULL,",
                               "CONSTRAINT UK_SEQUENCIAL UNIQUE (TABELA,TUPLA))"}
                       .join("\r\n"));
}

bool TDbUtil::Reindexar(const QString& tabela, const QString& tupla) {
    return SetUpdateSequencial(tabela, tupla, GetMax(tabela, tupla));
}

void TDbUtil::Reindexar() {
    const std::unique_ptr<Query> query = openQuery("SELECT TABELA, TUPLA FROM TSEQUENCIAL");
    if (!query)
        return;
    std::vector<std::pair<QString, QString>> counters;
    for (query->first(); !query->eof(); query->next())
        counters.emplace_back(query->field("TABELA").asString(), query->field("TUPLA").asString());
    for (const auto& [tabela, tupla] : counters)
        Reindexar(tabela, tupla);
}

int TDbUtil::stepCounter(const std::function<std::optional<int>()>& step,
                         const std::function<std::optional<int>()>& create, const QString& busy) {
    for (int attempt = 1; attempt <= kMostCounterAttempts; ++attempt) {
        try {
            if (const std::optional<int> next = step())
                return *next;
            if (const std::optional<int> first = create())
                return *first;
        } catch (const std::exception& error) {
            if (!IsConcurrentUpdate(error) && !isDuplicateKey(error))
                throw;
            pauseAfterConflict();
        }
    }
    throw Exception(busy);
}

int TDbUtil::GetSequencialancamento(const QString& tabela, const QString& tupla, int idPai) {
    if (!ConexaoValida())
        return -1;
    const QVariantList key{tabela, tupla, idPai};
    // As for TSEQUENCIAL; a parent's first row starts at 0, so that the step that follows hands out 1.
    return stepCounter(
        [&] {
            return advanceCounter("TSEQUENCIAL_LANCAMENTO",
                                  "TABELA = :PE_TABELA AND TUPLA = :PE_TUPLA AND ID_PAI = :ID_PAI", key);
        },
        [&]() -> std::optional<int> {
            createCounter(
                "INSERT INTO TSEQUENCIAL_LANCAMENTO (TABELA, TUPLA, ID_PAI, SEQUENCIA) "
                "VALUES (:PE_TABELA, :PE_TUPLA, :ID_PAI, :SEQUENCIA)",
                key + QVariantList{0});
            return std::nullopt;
        },
        busyCounter("TSEQUENCIAL_LANCAMENTO", tabela, tupla));
}

int TDbUtil::GetMax(const QString& tabela, const QString& tupla, const QString& condicao) {
    QString sql = QString("SELECT COALESCE(MAX( %1 ), 0) FROM %2").arg(tupla, tabela);
    if (!condicao.isEmpty())
        sql += " WHERE " + condicao;
    const std::optional<QVariant> value = firstValue(sql + ';');
    return value ? variantToInt(*value) : 0;
}

int TDbUtil::GetID(const QString& tabela, const QString& tupla) {
    return GetMax(tabela, tupla) + 1;
}

DateTime TDbUtil::GetMaxDate(const QString& tabela, const QString& tupla, const QString& where) {
    QString sql = QString("SELECT COALESCE(MAX(CAST( %1 as DATE) ), CURRENT_DATE) FROM %2").arg(tupla, tabela);
    if (!where.isEmpty())
        sql += ' ' + where;
    const std::optional<QVariant> value = firstValue(sql);
    return value ? variantToDateTime(*value) : now();
}

int TDbUtil::GetPrimeiraIdLivre(const QString& tabela, const QString& tupla, int min) {
    QString sql = QString("SELECT DISTINCT %1 FROM %2").arg(tupla, tabela);
    if (min > 0)
        sql += QString(" WHERE %1 >= %2").arg(tupla).arg(min);
    const std::unique_ptr<Query> query = openQuery(sql);
    if (!query)
        return 0;
    std::set<int> taken;
    for (query->first(); !query->eof(); query->next())
        taken.insert(query->field(0).asInt());
    const int max = GetMax(tabela, tupla);
    if (min > max)
        return min;
    for (int value = min; value <= max; ++value) {
        if (!taken.contains(value))
            return value;
    }
    return max + 1;
}

QString TDbUtil::GetGeraCodigoT(const QString& tabela, const QString& tupla, const QString& tuplaAsc,
                                const QString& tuplaCodAsc, int idAsc) {
    if (!ConexaoValida())
        return {};
    if (idAsc <= 0)
        return twoDigits(GetMax(tabela, tupla) + 1);
    const QString parentCode = variantToText(
        firstValue(QString("SELECT %1 FROM %2 WHERE %3 = :PE_COD;").arg(tuplaCodAsc, tabela, tupla), {idAsc})
            .value_or(QVariant()));
    const int children =
        variantToInt(firstValue(QString("SELECT COALESCE(CAST(COUNT( %1 ) AS INTEGER), 0) FROM %2 WHERE %3 = :PE_COD;")
                                    .arg(tupla, tabela, tuplaAsc),
                                {idAsc})
                         .value_or(QVariant()));
    // A deletion among the children makes the count fall behind the codes in use, so a code that is taken is stepped
    // past rather than handed out twice.
    const QString takenSql =
        QString("SELECT CAST(COUNT(*) AS INTEGER) FROM %1 WHERE %2 = :PE_CODIGO").arg(tabela, tuplaCodAsc);
    for (int number = children + 1;; ++number) {
        const QString code = parentCode + '.' + twoDigits(number);
        if (variantToInt(firstValue(takenSql, {code}).value_or(QVariant())) == 0)
            return code;
    }
}

}  // namespace novaprox
