/*
 * Logs the changes made to rows in memory and writes them to a database in one transaction, or
 * keeps the rows in an XML file when no query stands behind them. The base class calls write()
 * before it stores a posted or deleted row, and successive changes of a row are merged into one
 * entry under its bookmark. applyUpdates() sends the entries to the query's resolver, takes those
 * written out of the log and passes the refused ones to reconcile(). Rows set from here go through
 * replaceRow(), which does not call write(), so log entry and row have to be changed together.
 */
#include "platform/dataset/ClientDataSet.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include "platform/dataset/Resolver.h"
#include "platform/db/Connection.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

// The position in this table is the numeric value of the FieldType, so both must keep the same
// order. The names are also what saved files hold: after a renaming, typeNamed() no longer knows
// the older files.
const char* const kTypeNames[] = {"Boolean", "SmallInt",  "Integer", "BigInt", "Float", "Date",
                                  "Time",    "Timestamp", "Text",    "Memo",   "Blob"};

QString typeName(FieldType type) {
    return kTypeNames[static_cast<int>(type)];
}

std::optional<FieldType> typeNamed(QStringView text) {
    for (int i = 0; i < static_cast<int>(std::size(kTypeNames)); ++i) {
        if (text == QLatin1String(kTypeNames[i]))
            return static_cast<FieldType>(i);
    }
    return std::nullopt;
}

/// XML cannot carry every character; such a text travels in base64.
bool fitsXml(const QString& text) {
    // The test goes by UTF-16 unit, so a character outside the basic plane is refused for its
    // surrogates. A carriage return is refused because an XML parser turns it into a line feed,
    // and the text would come back changed.
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c == u'\r' || c.isSurrogate() || c.unicode() >= 0xFFFE)
            return false;
    }
    return true;
}

// Writes the value in the form that readValue() expects for the same type. Attributes have to come
// before the text, since the writer closes the start tag at the first character. The null mark
// keeps a null text apart from an empty one.
void writeValue(QXmlStreamWriter& xml, FieldType type, const QVariant& value) {
    xml.writeStartElement("value");
    if (isNull(value)) {
        xml.writeAttribute("null", "1");
    } else if (type == FieldType::Blob) {
        xml.writeAttribute("base64", "1");
        xml.writeCharacters(QString::fromLatin1(variantToBytes(value).toBase64()));
    } else if (type == FieldType::Text || type == FieldType::Memo) {
        const QString text = variantToText(value);
        if (fitsXml(text)) {
            xml.writeCharacters(text);
        } else {
            xml.writeAttribute("base64", "1");
            xml.writeCharacters(QString::fromLatin1(text.toUtf8().toBase64()));
        }
    } else if (type == FieldType::Float) {
        // Seventeen significant digits bring a double back exactly: 0.1 is written as
        // 0.10000000000000001.
        xml.writeCharacters(QString::number(variantToDouble(value), 'g', 17));
    } else if (type == FieldType::Date || type == FieldType::Time || type == FieldType::Timestamp) {
        xml.writeCharacters(QString::number(variantToDateTime(value).milliseconds()));
    } else if (type == FieldType::Boolean) {
        xml.writeCharacters(variantToBool(value) ? "1" : "0");
    } else {
        xml.writeCharacters(QString::number(variantToInt64(value)));
    }
    xml.writeEndElement();
}

QVariant readValue(QXmlStreamReader& xml, FieldType type) {
    const bool null = xml.attributes().value("null") == u"1";
    const bool base64 = xml.attributes().value("base64") == u"1";
    // Reading the text moves the reader to the end of the element, so both attributes are taken
    // first. A null value is read through as well, which leaves the reader where loadFile()
    // expects it.
    const QString text = xml.readElementText();
    if (null)
        return {};
    const auto decoded = [&] {
        // Without this option the decoder would skip characters that do not belong and return
        // damaged data as if it were whole.
        const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            throw DataSetError("um valor em base64 não pôde ser lido");
        return *result;
    };
    bool ok = true;
    QVariant value;
    switch (type) {
        case FieldType::Blob: value = decoded(); break;
        case FieldType::Text:
        case FieldType::Memo: value = base64 ? QString::fromUtf8(decoded()) : text; break;
        case FieldType::Float: value = text.toDouble(&ok); break;
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::Timestamp: value = QVariant(DateTime::fromMilliseconds(text.toLongLong(&ok))); break;
        case FieldType::Boolean: value = text == u"1"; break;
        case FieldType::BigInt: value = text.toLongLong(&ok); break;
        // SmallInt and Integer are read as 32-bit numbers: 3000000000 fails here and passes in a
        // BigInt column. An empty element without the null mark fails too.
        default: value = text.toInt(&ok); break;
    }
    if (!ok)
        throw DataSetError(QString("o valor '%1' não é do tipo %2").arg(text.left(40), typeName(type)));
    return value;
}

/// Reads a file written by saveFile(). Only the columns that `wanted` names are kept, in that order.
ResultSet loadFile(const QString& path, const std::vector<Column>& wanted) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataSetError(QString("Não foi possível ler o arquivo \"%1\": %2").arg(path, file.errorString()));
    QXmlStreamReader xml(&file);
    std::vector<Column> stored;
    ResultSet result;
    try {
        if (!xml.readNextStartElement() || xml.name() != u"dataset")
            throw DataSetError("falta o elemento dataset");
        while (xml.readNextStartElement()) {
            if (xml.name() == u"fields") {
                while (xml.readNextStartElement()) {
                    const auto type = typeNamed(xml.attributes().value("type"));
                    if (xml.name() != u"field" || !type)
                        throw DataSetError("um campo não tem nome ou tipo válido");
                    stored.push_back(
                        {xml.attributes().value("name").toString(), *type, xml.attributes().value("size").toInt()});
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == u"rows") {
                while (xml.readNextStartElement()) {
                    Row row;
                    while (xml.readNextStartElement()) {
                        // The type of a value comes from the column at the same position, so the
                        // fields have to stand before the rows: with nothing in `stored`, the
                        // first value is already one too many.
                        if (row.size() >= stored.size())
                            throw DataSetError("uma linha tem valores demais");
                        row.push_back(readValue(xml, stored[row.size()].type));
                    }
                    row.resize(stored.size());
                    result.rows.push_back(std::move(row));
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        // A broken or cut-off file also ends the loops above, as if no element were left. This
        // test tells the two apart.
        if (xml.hasError())
            throw DataSetError(xml.errorString());
    } catch (const DataSetError& error) {
        throw DataSetError(
            QString("O arquivo \"%1\" não é um conjunto de dados válido: %2").arg(path, error.Message()));
    }
    if (wanted.empty()) {
        result.columns = stored;
        return result;
    }
    // The dataset's own fields decide: a stored column that it lacks is left out, a field that was not stored is null.
    std::vector<int> source;
    // With A, B, C stored and C, X, A wanted, `source` becomes 2, -1, 0.
    for (const Column& column : wanted) {
        const auto found = std::find_if(stored.begin(), stored.end(),
                                        [&](const Column& candidate) { return sameText(candidate.name, column.name); });
        source.push_back(found == stored.end() ? -1 : static_cast<int>(found - stored.begin()));
    }
    for (Row& row : result.rows) {
        Row kept(wanted.size());
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (source[i] >= 0)
                kept[i] = std::move(row[static_cast<size_t>(source[i])]);
        }
        row = std::move(kept);
    }
    result.columns = wanted;
    return result;
}

void saveFile(const QString& path, const std::vector<const Field*>& fields, const std::vector<Row>& rows) {
    // The text goes to a temporary file that takes the old one's place in commit(). Leaving by an
    // exception before that keeps the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw DataSetError(QString("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("dataset");
    xml.writeStartElement("fields");
    for (const Field* field : fields) {
        xml.writeEmptyElement("field");
        xml.writeAttribute("name", field->name());
        xml.writeAttribute("type", typeName(field->type()));
        xml.writeAttribute("size", QString::number(field->size()));
    }
    xml.writeEndElement();
    xml.writeStartElement("rows");
    for (const Row& row : rows) {
        xml.writeStartElement("row");
        // Calculated fields are not in `fields` but hold a place in each row, so the value is
        // found by the field's index and not by its position in this list.
        for (const Field* field : fields)
            writeValue(xml, field->type(), row[static_cast<size_t>(field->index())]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit())
        throw DataSetError(QString("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
}

UpdateKind kindOf(const Row& before, const Row& after) {
    return before.empty() ? UpdateKind::Insert : after.empty() ? UpdateKind::Delete : UpdateKind::Modify;
}

bool differs(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) != isNull(b);
    try {
        return std::is_neq(compareVariants(a, b));
    } catch (const ConvertError&) {
        return true;
    }
}

}  // namespace

// A refusal names its record by bookmark, since a handler run for an earlier one may take the
// change out of the log.
struct ClientDataSet::Refusal {
    Bookmark record;
    QString message;
};

ClientDataSet::ClientDataSet() = default;

ClientDataSet::~ClientDataSet() {
    // Closing has to happen here, while the overrides of this class still exist: the destructor of
    // DataSet could no longer reach aboutToClose(), which writes the file.
    try {
        close();
    } catch (const std::exception&) {
        // A destructor cannot report that the file was not written; whoever needs to know closes first.
    }
}

Query& ClientDataSet::requireQuery() const {
    if (!provider || !provider->query)
        throw DataSetError(QString("O conjunto de dados %1 não tem provedor.").arg(name).simplified());
    return *provider->query;
}

QStringList ClientDataSet::keyFieldNames() const {
    QStringList marked = DataSet::keyFieldNames();
    if (!marked.isEmpty() || !isActive() || !provider || !provider->query || !provider->query->connection)
        return marked;
    return provider->query->primaryKeyOf(*this, columnsOfFields());
}

bool ClientDataSet::hasParam(const QString& paramName) const {
    return provider && provider->query && provider->query->hasParam(paramName);
}

void ClientDataSet::setParam(const QString& paramName, const QVariant& value) {
    requireQuery().setParam(paramName, value);
}

std::optional<ResultSet> ClientDataSet::fetch() {
    if (provider && provider->query)
        return provider->query->fetch();
    // With nothing to read, open() starts without rows and refresh() keeps those it has.
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return std::nullopt;
    std::vector<Column> wanted;
    for (const auto& field : fields()) {
        if (field->isData())
            wanted.push_back({field->name(), field->type(), field->size()});
    }
    return loadFile(fileName, wanted);
}

void ClientDataSet::aboutToClose() {
    if (fileName.isEmpty() || (provider && provider->query))
        return;
    std::vector<const Field*> stored;
    for (const auto& field : fields()) {
        if (field->isData())
            stored.push_back(field.get());
    }
    // Rows hidden by a filter are saved as well, in record order and not in the order shown.
    saveFile(fileName, stored, allRows());
}

// Keeps one entry per row, from its first original to its latest state. A price that goes from 10
// to 12 and then to 15 is logged as 10 to 15; a row inserted and then edited remains an insert,
// because `before` stays empty.
void ClientDataSet::write(Bookmark record, const Row& before, Row& after) {
    const auto found = changes_.find(record);
    if (found == changes_.end()) {
        changes_.emplace(record, Change{before, after, nextSequence_++});
        return;
    }
    Change& change = found->second;
    if (after.empty() && change.before.empty())
        changes_.erase(found);  // a row inserted and deleted again never existed for the database
    else
        change.after = after;
}

// For an inserted row this points to an empty row, which oldValue() shows as nulls. The pointer is
// good until the change leaves the log.
const Row* ClientDataSet::originalRow(Bookmark record) const {
    const auto found = changes_.find(record);
    return found == changes_.end() ? nullptr : &found->second.before;
}

void ClientDataSet::rowsDiscarded() {
    // The bookmarks in the log name records of the store that has just gone, so pending changes
    // cannot outlive it.
    changes_.clear();
    nextSequence_ = 0;
}

std::vector<Bookmark> ClientDataSet::changedRecords() const {
    std::vector<Bookmark> records;
    for (const auto& [record, change] : changes_)
        records.push_back(record);
    // The map is ordered by bookmark, while the changes are to be written in the order they were
    // begun. A row edited again keeps its first place.
    std::sort(records.begin(), records.end(),
              [this](Bookmark a, Bookmark b) { return changes_.at(a).sequence < changes_.at(b).sequence; });
    return records;
}

void ClientDataSet::cancelUpdates() {
    cancel();
    Silence silence(*this);
    const std::vector<Bookmark> records = changedRecords();
    // Undone from the last to the first. An empty `before` takes an inserted row away, and a
    // deleted row comes back to life in replaceRow().
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const Row before = changes_.at(*record).before;
        changes_.erase(*record);
        replaceRow(*record, before);
    }
}

int ClientDataSet::applyUpdates(int maxErrors) {
    Query& query = requireQuery();
    Connection& connection = query.requireConnection();
    finishEditing();
    if (changes_.empty())
        return 0;

    std::vector<Refusal> refusals;
    /// Each change written, with the row as the database stored it.
    std::vector<std::pair<Bookmark, Row>> applied;
    {
        const auto lock = connection.lock();
        // Inside a transaction of the caller nothing is committed or rolled back here.
        const bool own = !connection.inTransaction();
        if (own)
            connection.startTransaction();
        try {
            for (const Bookmark record : changedRecords()) {
                const Change& change = changes_.at(record);
                try {
                    // The resolver gets a copy to fill, so the log still holds the change as it
                    // was if the transaction is rolled back.
                    Row stored = change.after;
                    query.resolver_->write(connection, *this, columnsOfFields(), change.before, stored);
                    applied.emplace_back(record, std::move(stored));
                } catch (const DatabaseError& error) {
                    if (error.kind() != DatabaseError::Kind::Refused)
                        throw;  // the link broke: nothing of this transaction can be trusted
                    refusals.push_back({record, error.Message()});
                } catch (const DataSetError& error) {
                    refusals.push_back({record, error.Message()});
                }
                // With `maxErrors` at 0 the first refusal ends the loop, so the count returned
                // covers only the changes tried: three bad rows give 1.
                if (maxErrors >= 0 && static_cast<int>(refusals.size()) > maxErrors)
                    break;
            }
            const bool tooMany = maxErrors >= 0 && static_cast<int>(refusals.size()) > maxErrors;
            if (own && tooMany)
                connection.rollback();
            else if (own)
                connection.commit();
            // In the caller's transaction the rows written so far stay written, so they leave the
            // log even when there were too many refusals.
            if (tooMany && own)
                applied.clear();  // rolled back: every change is still to be written
        } catch (...) {
            if (own && connection.inTransaction()) {
                try {
                    connection.rollback();
                } catch (const std::exception&) {
                    // The failure that brought us here is the one to report.
                }
            }
            throw;
        }
    }
    {
        Silence silence(*this);
        for (auto& [record, stored] : applied) {
            // Read before the entry goes. A deleted row is already out of the view and needs
            // nothing more.
            const bool deleted = changes_.at(record).after.empty();
            changes_.erase(record);
            if (!deleted)
                replaceRow(record, std::move(stored));
        }
    }

    for (const Refusal& refusal : refusals) {
        if (!reconcile(refusal))
            break;
    }
    return static_cast<int>(refusals.size());
}

std::optional<Row> ClientDataSet::readCurrentRow(Query& query, const std::vector<int>& columns, const Change& change,
                                                 UpdateKind kind, bool& keyed) {
    keyed = false;
    try {
        return query.resolver_->reread(query.requireConnection(), *this, columns,
                                       kind == UpdateKind::Insert ? change.after : change.before, keyed);
    } catch (const Exception&) {
        keyed = false;  // what the database holds now cannot be told; the decision is made without it
        return std::nullopt;
    }
}

ReconcileError ClientDataSet::describeRefusal(const QString& message, const QString& context, const Change& change,
                                              UpdateKind kind, const std::optional<Row>& current) const {
    ReconcileError error;
    error.message = message;
    error.context = context;
    for (const auto& field : fields()) {
        if (!field->isData())
            continue;
        const auto i = static_cast<size_t>(field->index());
        ReconcileError::FieldValues values;
        values.field = field.get();
        // A value that is left out means nothing to tell: with 10 read, 12 written and 10 in the
        // database, the handler sees old 10, new 12 and no current value. With 11 in the database
        // the current value is 11.
        if (kind == UpdateKind::Insert ? !isNull(change.after[i])
                                       : kind == UpdateKind::Modify && differs(change.before[i], change.after[i]))
            values.newValue = change.after[i];
        if (kind != UpdateKind::Insert)
            values.oldValue = change.before[i];
        if (current && (kind == UpdateKind::Insert || differs((*current)[i], change.before[i])))
            values.currentValue = (*current)[i];
        error.fields.push_back(std::move(values));
    }
    return error;
}

void ClientDataSet::mergeCurrentRow(Bookmark record, Change& change, const Row& current, UpdateKind kind,
                                    const ReconcileError& error) {
    Row merged = current;
    if (kind == UpdateKind::Modify) {
        // Here `newValue` only marks the fields that were changed; the value itself comes from the
        // log. If A went from 1 to 2 and the database now has B at 5, the merged row holds A at 2
        // and B at 5.
        for (const auto& values : error.fields) {
            if (values.newValue)
                merged[static_cast<size_t>(values.field->index())] =
                    change.after[static_cast<size_t>(values.field->index())];
        }
        change.after = merged;
    }
    change.before = current;
    if (kind == UpdateKind::Modify)
        replaceRow(record, merged);
}

void ClientDataSet::applyCorrections(Bookmark record, Change& change, const ReconcileError& error) {
    for (const auto& values : error.fields) {
        if (values.newValue)
            change.after[static_cast<size_t>(values.field->index())] = values.field->convert(*values.newValue);
    }
    replaceRow(record, change.after);
}

bool ClientDataSet::reconcile(const Refusal& refusal) {
    // An earlier handler may have undone this change, for example through cancelUpdates().
    const auto found = changes_.find(refusal.record);
    if (found == changes_.end())
        return true;
    Change& change = found->second;
    const UpdateKind kind = kindOf(change.before, change.after);
    Query& query = requireQuery();
    const std::vector<int>& columns = columnsOfFields();

    bool keyed = false;
    const std::optional<Row> current = readCurrentRow(query, columns, change, kind, keyed);
    ReconcileError error =
        describeRefusal(refusal.message, query.resolver_->table(*this, columns), change, kind, current);

    ReconcileAction action = ReconcileAction::Skip;
    if (onReconcileError)
        onReconcileError(*this, error, kind, action);

    switch (action) {
        case ReconcileAction::Skip: return true;
        case ReconcileAction::Abort: return false;
        case ReconcileAction::Merge:
            if (current && kind != UpdateKind::Insert)
                mergeCurrentRow(refusal.record, change, *current, kind, error);
            return true;
        case ReconcileAction::Correct:
            // `after` is empty for a delete and has no values to correct.
            if (kind != UpdateKind::Delete)
                applyCorrections(refusal.record, change, error);
            return true;
        case ReconcileAction::Cancel:
        case ReconcileAction::Refresh: {
            // Taken before the erase, which destroys `change`. When `keyed` is false Refresh does
            // the same as Cancel, since nothing certain is known of the database's row.
            Row restored = change.before;
            if (action == ReconcileAction::Refresh && keyed)
                restored = current ? *current : Row();  // gone from the database: gone from here
            changes_.erase(found);
            replaceRow(refusal.record, restored);
            return true;
        }
    }
    return true;
}

}  // namespace novaprox
