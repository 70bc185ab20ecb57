/*
 * Answers short questions about the database, such as a single value, a row count or whether a
 * table, column or record exists. The lookups go through firstValue, openQuery or GetQuery and
 * turn a missing result into an empty value, 0 or false. The remaining functions work on a data
 * set: one writes it out as separated text, others mark its ID field as key around opening or
 * settle a refused update.
 */
#include "core/UserInterface.h"
#include "core/db/UDbUtil.h"
#include "platform/os/Files.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

/// A value that holds the separator, a quote or a line break is quoted, its quotes doubled, so that it stays one
/// value; any other is written as it is.
QString csvValue(const QString& text) {
    static const QString kSpecial = QStringLiteral(";\"\r\n");
    if (std::ranges::none_of(text, [](QChar c) { return kSpecial.contains(c); }))
        return text;
    QString doubled = text;
    // The inner quotes are doubled before the outer ones go on, which would otherwise be doubled
    // too: a"b becomes "a""b".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

// A data set without an ID field is left as it is.
void markKey(DataSet& dataSet) {
    if (Field* id = dataSet.findField("ID"))
        id->key = true;
}

}  // namespace

// The condition goes into the statement as written, so the caller must quote any text in it. An
// empty argument gives an invalid QVariant without a query, just as when firstValue returns
// nothing.
QVariant TDbUtil::ValorCampo(const QString& tabela, const QString& campo, const QString& condicao) {
    if (tabela.isEmpty() || campo.isEmpty() || condicao.isEmpty())
        return {};
    return firstValue("SELECT " + campo + " FROM " + tabela + " WHERE " + condicao).value_or(QVariant());
}

int TDbUtil::ValorCampoInt(const QString& tabela, const QString& campo, const QString& condicao) {
    const QVariant value = ValorCampo(tabela, campo, condicao);
    if (isNull(value))
        return 0;
    // Only the conversion is guarded: text that is no integer counts as 0, while an error from the
    // query above goes on to the caller.
    try {
        return parseInt(variantToText(value)).value_or(0);
    } catch (const std::exception&) {
        return 0;
    }
}

QString TDbUtil::ValorCampoStr(const QString& tabela, const QString& campo, const QString& condicao) {
    const QVariant value = ValorCampo(tabela, campo, condicao);
    return isNull(value) ? QString() : variantToText(value);
}

// The name is compared exactly, and Firebird stores unquoted names in upper case, so tabela must
// already be upper case for such a table; ExisteTupla converts its arguments itself.
bool TDbUtil::ExisteTabela(const QString& tabela) {
    const std::optional<QVariant> flag = firstValue(
        "select CAST(COUNT(*) AS INTEGER) AS FLAG from rdb$relations where rdb$relation_name = :PE_TABELA", {tabela});
    return flag && variantToInt(*flag) > 0;
}

bool TDbUtil::ExisteTupla(const QString& tabela, const QString& tupla) {
    const std::unique_ptr<Query> query =
        openQuery(QStringList{"SELECT", "RDB$RELATION_FIELDS.RDB$FIELD_NAME", "FROM", "RDB$RELATION_FIELDS", "WHERE",
                              "RDB$RELATION_FIELDS.RDB$RELATION_NAME = UPPER(:TABLE_NAME)",
                              "AND RDB$RELATION_FIELDS.RDB$FIELD_NAME = UPPER(:FIELD_NAME)"}
                      .join("\r\n"),
                  {tabela, tupla});
    return query && !query->isEmpty();
}

bool TDbUtil::ExisteRegistro(const QString& tabela, const QString& tupla, const QString& value) {
    const std::optional<QVariant> flag = firstValue(
        "select CAST(COUNT(*) AS INTEGER) AS FLAG from " + tabela + " where " + tupla + " = :PE_ID", {value});
    return flag && variantToInt(*flag) > 0;
}

int TDbUtil::GetCount(const QString& tabela) {
    const std::optional<QVariant> count =
        firstValue(QString("SELECT COALESCE(CAST(COUNT(*) AS INTEGER), 0) AS CONTADOR FROM %1").arg(tabela));
    return count ? variantToInt(*count) : 0;
}

QString TDbUtil::GetVersaoFB() {
    const std::optional<QVariant> version =
        firstValue("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') AS Versao_Firebird FROM RDB$DATABASE");
    return version ? variantToText(*version) : QString();
}

QString TDbUtil::GetEngineFB() {
    // The on-disk structure numbers, 13 and 0 giving "13.0", describe the database file, not the
    // server release that GetVersaoFB reads.
    const std::unique_ptr<Query> query =
        openQuery("SELECT r.MON$DATABASE_NAME, r.MON$ODS_MAJOR||'.'||r.MON$ODS_MINOR ENGINE FROM MON$DATABASE r");
    return query && !query->isEmpty() ? query->field("ENGINE").asString() : QString();
}

std::optional<QByteArray> TDbUtil::GetFieldStream(const QString& sql, const QString& paramName,
                                                  const QString& fieldName, const QVariant& paramValue) {
    std::unique_ptr<Query> query = GetQuery();
    if (!query)
        return std::nullopt;
    query->setSql(sql);
    query->setParam(paramName, paramValue);
    query->open();
    if (query->isEmpty())
        return std::nullopt;
    return query->field(fieldName).asBytes();
}

// A separator follows each value, the last included, so fields ID and NOME give the header
// "ID;NOME;". The walk moves the caller's own data set and leaves it past its last row.
void TDbUtil::ExportaCSV(DataSet& query, const QString& nomeArquivo) {
    QStringList lines;
    QString header;
    for (const std::unique_ptr<Field>& field : query.fields())
        header += csvValue(field->name()) + u';';
    lines << header;
    for (query.first(); !query.eof(); query.next()) {
        QString line;
        for (const std::unique_ptr<Field>& field : query.fields())
            line += csvValue(field->asString()) + u';';
        lines << line;
    }
    writeFileAtomically(nomeArquivo, toWindows1252(joinLines(lines)));
}

std::optional<ReconcileAction> TDbUtil::UnaskedReconcileAction(UpdateKind updateKind, const ReconcileError& error) {
    // Upper-casing the message makes the match ignore case. Only a delete refused by a foreign key
    // is skipped unasked; anything else goes to the user interface.
    if (updateKind == UpdateKind::Delete && error.message.toUpper().contains("VIOLATION OF FOREIGN KEY"))
        return ReconcileAction::Skip;
    return std::nullopt;
}

void TDbUtil::GetReconcileError(DataSet& dataSet, ReconcileError& error, UpdateKind updateKind,
                                ReconcileAction& action) {
    // The user interface that is installed may be no dialog, and the rule holds all the same.
    if (const std::optional<ReconcileAction> unasked = UnaskedReconcileAction(updateKind, error)) {
        action = *unasked;
        return;
    }
    action = userInterface().reconcile(dataSet, updateKind, error);
}

void TDbUtil::GenericBeforeOpen(DataSet& dataSet) {
    markKey(dataSet);
}

void TDbUtil::GenericAfterOpen(DataSet& dataSet) {
    // The fields that a query makes by itself exist only from here on.
    markKey(dataSet);
}

}  // namespace novaprox
