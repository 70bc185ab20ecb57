/*
 * Keeps two registers in the database. TVERSAO_DB records each version whose script has run, so
 * that RegVersaoBD runs it once. TTABELAS holds a fingerprint of a table's row count and the time
 * it was taken: AtualizaTabela stores them and ValidaMD5Tabela compares them with the present
 * count, so a change that leaves the count alone goes unnoticed.
 */
#include "core/SystemRoutines.h"
#include "core/db/UDbUtil.h"
#include "platform/os/Clock.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

/// The fingerprint of a row count, as TTABELAS keeps it.
QString countFingerprint(int count) {
    return MD5Texto(QString::number(count));
}

}  // namespace

bool TDbUtil::GerarValidarTabelaVersaoBD() {
    if (!ConexaoValida())
        return false;
    if (ExisteTabela("TVERSAO_DB"))
        return true;
    return ExecSQL(QStringList{"CREATE TABLE TVERSAO_DB (", "VERSAO_DB Varchar(16) NOT NULL,",
                               "DT_HR_ATUALIZACAO Timestamp,", "SQL BLOB,",
                               "CONSTRAINT PK_TVERSAO_DB PRIMARY KEY (VERSAO_DB))"}
                       .join("\r\n"));
}

bool TDbUtil::ExisteVersaoBD(const QString& versao) {
    const std::unique_ptr<Query> query =
        openQuery("SELECT VERSAO_DB FROM TVERSAO_DB WHERE VERSAO_DB = :PE_VERSAO", {versao});
    return query && !query->isEmpty();
}

bool TDbUtil::RegistraVersaoBD(const QString& versao, const QString& sql) {
    const std::optional<int> written = execute(
        "INSERT INTO TVERSAO_DB (VERSAO_DB, DT_HR_ATUALIZACAO, SQL) VALUES (:VERSAO_DB, :DT_HR_ATUALIZACAO, :SQL)",
        {versao, QVariant(GetDataHoraAtual()), sql});
    return written.value_or(0) > 0;
}

bool TDbUtil::RegVersaoBD(const QString& versao, const QStringList& sql) {
    if (ExisteVersaoBD(versao))
        return false;
    const QString script = joinLines(sql);
    if (isBlank(script))
        return false;
    // The version is recorded only after the script succeeds, so one that failed can be tried
    // again under the same version.
    if (!ExecSQL(script))
        return false;
    return RegistraVersaoBD(versao, script);
}

QString TDbUtil::GetMD5Tabelas(const QString& tabela) {
    const std::unique_ptr<Query> query = openQuery("SELECT MD5 FROM TTABELAS WHERE DESCRICAO=:PE_TABELA;", {tabela});
    if (!query)
        return {};
    // A table with no entry reads as one registered with 0 rows, which ValidaMD5Tabela accepts
    // whatever the present count.
    return query->isEmpty() ? countFingerprint(0) : query->field("MD5").asString();
}

// Item 0 of the list is the description in TTABELAS, item 1 the table to count. An entry stored at
// 5 rows fails once there are 6, until AtualizaTabela stores the new count.
bool TDbUtil::ValidaMD5Tabela(const QStringList& tabela) {
    const QString stored = GetMD5Tabelas(tabela.value(0));
    return stored == countFingerprint(GetCount(tabela.value(1))) || stored == countFingerprint(0);
}

void TDbUtil::AtualizaTabela(const QStringList& tabela, DateTime dataHora) {
    if (!ConexaoValida())
        return;
    execute(
        "UPDATE OR INSERT INTO TTABELAS (DESCRICAO, MD5, DT_HR_ATUALIZACAO) VALUES (:PE_DESCRICAO, :PE_MD5, "
        ":PE_DT_HR_ATUALIZACAO) MATCHING (DESCRICAO)",
        {tabela.value(0), countFingerprint(GetCount(tabela.value(1))),
         QVariant(dataHora.isEmpty() ? GetDataHoraAtual() : dataHora)});
}

DateTime TDbUtil::GetDataAtualizacao(const QStringList& tabela) {
    const std::optional<QVariant> value =
        firstValue("SELECT DT_HR_ATUALIZACAO FROM TTABELAS WHERE DESCRICAO=:PE_TABELA;", {tabela.value(0)});
    // A missing entry or a null date gives the present time, so the caller cannot tell it from a
    // fresh update.
    return value && !isNull(*value) ? variantToDateTime(*value) : now();
}

}  // namespace novaprox
