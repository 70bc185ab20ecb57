/*
 * Builds a Firebird table of 100,000 rows and reads it back through the bare client API, as the
 * yardstick for query benchmarks. The first call of benchDatabase() creates and fills the table,
 * and later calls give the same database. A caller takes the connection parameters from it and
 * hands them, with a query, to bareFetchLoop(), which opens its own attachment and closes it
 * again. The row count that comes back can be held against kBenchRows.
 */
#pragma once

#include <QString>

#include <cstring>
#include <vector>

#include "platform/db/ConnectionParameters.h"
#include "platform/db/firebird/FirebirdDriver.h"
#include "support/TestDatabase.h"

namespace novaprox::bench {

/// The rows of the table that the query benchmarks read: 100,000 rows of 10 columns of the usual kinds.
inline constexpr int kBenchRows = 100'000;
inline const char* const kBenchQuery =
    "SELECT ID, NOME, DESCRICAO, CODIGO, PRECO, CUSTO, PESO, ESTOQUE, CADASTRO, VALIDADE FROM TBENCH";

/// A database that holds the table, built once per process.
inline TestDatabase& benchDatabase() {
    static TestDatabase database;
    static const bool filled = [] {
        database.execute(
            "CREATE TABLE TBENCH (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), DESCRICAO VARCHAR(100), "
            "CODIGO CHAR(14), PRECO NUMERIC(18,4), CUSTO NUMERIC(18,4), PESO DOUBLE PRECISION, ESTOQUE BIGINT, "
            "CADASTRO TIMESTAMP, VALIDADE DATE)");
        database.execute(
            QString("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO TBENCH VALUES (:I, 'Produto ' || :I, 'Descrição do produto número ' || :I, "
                    "LPAD(:I, 14, '0'), :I * 1.2345, :I * 0.5, :I / 7.0, :I * 3, "
                    "DATEADD(SECOND, :I, TIMESTAMP '2020-01-01 00:00'), "
                    "DATEADD(DAY, MOD(:I, 3650), DATE '2020-01-01')); I = I + 1; END END")
                .arg(kBenchRows));
        database.connection().close();
        return true;
    }();
    (void)filled;
    return database;
}

/// The peer of every query benchmark: the client library's own fetch loop, which copies each row into its buffer
/// and converts nothing. Gives the number of rows fetched.
inline int bareFetchLoop(const ConnectionParameters& parameters, const QString& sql) {
    using namespace firebird;
    const LinkSettings settings = LinkSettings::from(parameters);
    const Client& client = Client::load(settings.vendorLibrary);
    isc_db_handle database = attach(client, settings);
    Status status;
    const auto check = [&] {
        if (status.failed())
            throw status.error(client, settings.encoding);
    };

    // The version byte must come first. The rest asks for a read-only transaction that sees the
    // latest committed version of a record and does not wait for a pending one.
    QByteArray block;
    block += static_cast<char>(isc_tpb_version3);
    block += static_cast<char>(isc_tpb_read);
    block += static_cast<char>(isc_tpb_read_committed);
    block += static_cast<char>(isc_tpb_rec_version);
    struct {
        isc_db_handle* database;
        int length;
        const char* block;
    } element{&database, static_cast<int>(block.size()), block.constData()};
    isc_tr_handle transaction = 0;
    client.start_multiple(status.vector, &transaction, 1, &element);
    check();

    isc_stmt_handle statement = 0;
    client.dsql_allocate_statement(status.vector, &database, &statement);
    check();
    // Counted in 64-bit words, so that the descriptor is aligned for the pointers in it; the extra
    // word covers the remainder of the division.
    std::vector<std::uint64_t> area(XSQLDA_LENGTH(32) / 8 + 1);
    auto* output = reinterpret_cast<XSQLDA*>(area.data());
    output->version = SQLDA_VERSION1;
    // The room for column descriptions, so a query may have at most 32 columns.
    output->sqln = 32;
    const QByteArray text = sql.toUtf8();
    client.dsql_prepare(status.vector, &transaction, &statement, 0, text.constData(), settings.dialect, output);
    check();
    std::vector<std::vector<char>> buffers(output->sqld);
    std::vector<short> nulls(output->sqld);
    for (int index = 0; index < output->sqld; ++index) {
        XSQLVAR& variable = output->sqlvar[index];
        // A VARCHAR arrives with a two-byte length that sqllen leaves out; the spare bytes hold
        // it.
        buffers[index].resize(variable.sqllen + 8);
        variable.sqldata = buffers[index].data();
        variable.sqlind = &nulls[index];
    }
    client.dsql_execute2(status.vector, &transaction, &statement, settings.dialect, nullptr, nullptr);
    check();
    int rows = 0;
    while (client.dsql_fetch(status.vector, &statement, settings.dialect, output) == 0)
        ++rows;
    // The loop ends on any result but 0, both at the end of the rows and on an error; this check
    // tells them apart.
    check();
    // The statement goes before its transaction, and the transaction before the attachment, which
    // cannot be detached while one is open.
    client.dsql_free_statement(status.vector, &statement, DSQL_drop);
    client.commit_transaction(status.vector, &transaction);
    detach(client, database);
    return rows;
}

}  // namespace novaprox::bench
