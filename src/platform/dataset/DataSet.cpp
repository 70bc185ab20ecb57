/*
 * Keeps the records of a dataset in memory and gives them a cursor, editing, a sort order, a
 * filter and events for listeners. open() binds the columns from fetch() to the fields and fills a
 * RowStore, where records keep their number and a separate view lists those shown, in order. An
 * edit changes editedRow_ alone until post() passes it to write(), stores it and places it in the
 * view. Moves first finish an edit in progress, so they can post a row or fail. Whoever changes a
 * record has to bring the view and the cursor back in step with it.
 */
#include "platform/dataset/DataSet.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <utility>

#include "platform/dataset/Filter.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {

/// The records of an open dataset, by record number, and the rows that the order and the filter make of them.
class RowStore {
public:
    /// The bookmark of the first record; the others follow it.
    qint64 base = 0;
    // The index is the record number, shared with `alive` and `position`, so add() grows the three
    // together. Nothing is taken out while the store lives, because bookmarks are made from these
    // numbers.
    std::vector<Row> records;
    /// A deleted record keeps its place, so that it can be restored.
    std::vector<char> alive;
    /// The record of each row.
    std::vector<qint64> view;
    /// The row of each record; -1 when it is deleted or filtered out.
    std::vector<int> position;

    qint64 add(Row row) {
        records.push_back(std::move(row));
        alive.push_back(1);
        position.push_back(-1);
        return static_cast<qint64>(records.size()) - 1;
    }

    Bookmark bookmarkOf(qint64 record) const { return Bookmark{base + record}; }
    /// The record that a bookmark names; -1 for one of another store.
    qint64 recordOf(Bookmark bookmark) const {
        // In a store with base 100, bookmark 103 is record 3; bookmark 98 gives -2 and so belongs
        // to an earlier store.
        const qint64 record = bookmark.record - base;
        return record >= 0 && record < static_cast<qint64>(records.size()) ? record : -1;
    }

    bool isAlive(qint64 record) const {
        return record >= 0 && record < static_cast<qint64>(records.size()) && alive[static_cast<size_t>(record)];
    }

    void removeFromView(qint64 record) {
        const int row = position[static_cast<size_t>(record)];
        if (row < 0)
            return;
        view.erase(view.begin() + row);
        position[static_cast<size_t>(record)] = -1;
        // After the erase, `row` is the place of the record that followed, and those from there on
        // have moved up by one.
        renumberFrom(static_cast<size_t>(row));
    }

    void insertInView(size_t row, qint64 record) {
        view.insert(view.begin() + static_cast<qsizetype>(row), record);
        renumberFrom(row);
    }

    void renumberFrom(size_t row) {
        for (size_t i = row; i < view.size(); ++i)
            position[static_cast<size_t>(view[i])] = static_cast<int>(i);
    }
};

namespace {

/// Field names match without their outer blanks and without regard to case.
QString fieldKey(const QString& name) {
    return name.trimmed().toUpper();
}

/// The start of a message about the dataset.
QString subject(const QString& name) {
    return name.isEmpty() ? QString("O conjunto de dados") : QString("O conjunto de dados %1").arg(name);
}

const QVariant& nullValue() {
    // Callers get references to values, so the null that stands for a missing one has to outlive
    // the call.
    static const QVariant null;
    return null;
}

/// The letter that a character folds to when case and accents do not count: "Á" and "a" both give "a".
char16_t foldedChar(char16_t c) {
    // Built once, on the first call, so that a sort looks up each character instead of decomposing
    // it.
    static const auto table = [] {
        auto folded = std::make_unique<std::array<char16_t, 0x10000>>();
        for (char32_t code = 0; code < 0x10000; ++code) {
            QChar ch(static_cast<char16_t>(code));
            // Some letters carry two marks and lose one per step: U+1EBF gives ê and then e. Only
            // canonical decompositions are followed, so ligatures and the like are not taken
            // apart.
            for (int step = 0; step < 4 && ch.decompositionTag() == QChar::Canonical; ++step)
                ch = ch.decomposition().at(0);
            (*folded)[code] = ch.isSurrogate() ? static_cast<char16_t>(code) : ch.toCaseFolded().unicode();
        }
        return folded;
    }();
    return (*table)[c];
}

int compareFolded(QStringView a, QStringView b) {
    const qsizetype length = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t x = foldedChar(a[i].unicode());
        const char16_t y = foldedChar(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text begins with the other, the shorter comes first: "casa" before "casaco".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

QStringView textView(const QVariant& value) {
    // The view points into the variant's own string and is good only while that value is neither
    // changed nor moved. A value of another type gives an empty view.
    if (value.metaType().id() == QMetaType::QString)
        return *static_cast<const QString*>(value.constData());
    return {};
}

/// The order of two values of one field for sorting: null first, texts without regard to case or accents.
int compareForOrder(const Field& field, const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) == isNull(b) ? 0 : isNull(a) ? -1 : 1;
    if (field.isText() && kindOf(a) == VariantKind::Text && kindOf(b) == VariantKind::Text)
        return compareFolded(textView(a), textView(b));
    try {
        const std::partial_ordering order = compareVariants(a, b);
        return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
    } catch (const ConvertError&) {
        // A calculation may give values of mixed kinds; their texts still give them a place.
        return compareFolded(variantToText(a), variantToText(b));
    }
}

}  // namespace

DataSet::Silence::Silence(DataSet& dataSet) : dataSet_(dataSet) {
    ++dataSet_.silences_;
}

DataSet::Silence::~Silence() {
    // Only the last Silence to end delivers what was held back. The event is taken out before
    // notify() runs, since a listener may start a Silence of its own.
    if (--dataSet_.silences_ == 0 && dataSet_.heldBack_) {
        const DataSetEvent event = *dataSet_.heldBack_;
        dataSet_.heldBack_.reset();
        dataSet_.notify(event);
    }
}

DataSet::DataSet() = default;

DataSet::~DataSet() {
    // Listeners hear this when the derived class is already destroyed, so it is the time to let go
    // of the dataset and not to read it.
    notify(DataSetEvent::Destroyed);
}

DataSet::Subscription DataSet::subscribe(Listener listener) {
    // The dataset keeps a weak pointer: the listener is called for as long as the caller holds the
    // returned subscription.
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
}

void DataSet::notify(DataSetEvent event) {
    const bool alwaysTold =
        event == DataSetEvent::Opened || event == DataSetEvent::Closed || event == DataSetEvent::Destroyed;
    if (silences_ > 0 && !alwaysTold) {
        // Two equal events stay what they are; different ones, such as Moved and ValueChanged,
        // become one RowsChanged.
        heldBack_ = !heldBack_ || *heldBack_ == event ? event : DataSetEvent::RowsChanged;
        return;
    }
    std::erase_if(listeners_, [](const std::weak_ptr<Listener>& listener) { return listener.expired(); });
    // Held by strong pointers for the round, so a listener can subscribe, or drop itself or
    // another, without disturbing the loop.
    std::vector<std::shared_ptr<Listener>> listeners;
    for (const auto& listener : listeners_) {
        if (auto held = listener.lock())
            listeners.push_back(std::move(held));
    }
    for (const auto& listener : listeners)
        (*listener)(event);
}

// Fields

Field& DataSet::addField(const QString& fieldName, FieldType type, int size) {
    // Rows are laid out by field index, so a field cannot be added under rows already loaded.
    requireClosed();
    if (isBlank(fieldName))
        throw DataSetError("Um campo precisa de um nome.");
    if (findField(fieldName))
        throw DataSetError(QString("O campo '%1' já existe.").arg(fieldName));
    fields_.push_back(std::make_unique<Field>(*this, fieldName, type, size));
    numberFields();
    return *fields_.back();
}

Field& DataSet::addCalculatedField(const QString& fieldName, FieldType type, Field::Calculation calculation) {
    if (!calculation)
        throw DataSetError(QString("O campo calculado '%1' não tem cálculo.").arg(fieldName));
    Field& field = addField(fieldName, type);
    field.calculation_ = std::move(calculation);
    return field;
}

Field& DataSet::addLookupField(const QString& fieldName, const QString& keyField, DataSet& source,
                               const QString& sourceKeyField, const QString& resultField) {
    // The type is taken from the source as it is now. If the field is not defined there yet, the
    // lookup becomes a Text field.
    const Field* result = source.findField(resultField);
    Field& field = addField(fieldName, result ? result->type() : FieldType::Text, result ? result->size() : 0);
    field.lookupKeyField_ = keyField;
    // The closure holds a reference to `source`, which has to live as long as values are
    // calculated here. A closed source, or a key it does not show, gives null through the -1 of
    // findRow().
    field.calculation_ = [&source, keyField, sourceKeyField, resultField](const Field::RowReader& read) {
        const QVariant key = read(keyField);
        if (isNull(key))
            return QVariant();
        const int row = source.findRow(sourceKeyField, key);
        return row < 0 ? QVariant() : source.valueAt(row, source.field(resultField).index());
    };
    return field;
}

Field& DataSet::field(int index) const {
    if (index < 0 || index >= fieldCount())
        throw DataSetError(subject(name) + QString(" não tem o campo de número %1.").arg(index));
    return *fields_[static_cast<size_t>(index)];
}

Field& DataSet::field(const QString& fieldName) const {
    if (Field* found = findField(fieldName))
        return *found;
    throw DataSetError(QString("Campo '%1' não encontrado.").arg(fieldName));
}

Field* DataSet::findField(const QString& fieldName) const {
    return fieldsByName_.value(fieldKey(fieldName));
}

QStringList DataSet::keyFieldNames() const {
    QStringList names;
    for (const auto& field : fields_)
        if (field->key)
            names << field->name();
    return names;
}

bool DataSet::valuesAreUnique(const QStringList& fieldNames) const {
    std::vector<int> indexes;
    for (const QString& fieldName : fieldNames)
        indexes.push_back(field(fieldName).index());
    if (!rows_)
        return true;
    QSet<QStringList> seen;
    // Records hidden by the filter count too; deleted ones do not. Values are compared by their
    // text.
    for (size_t i = 0; i < rows_->records.size(); ++i) {
        if (!rows_->alive[i])
            continue;
        QStringList values;
        for (const int index : indexes)
            values << variantToText(rows_->records[i][static_cast<size_t>(index)]);
        if (seen.contains(values))
            return false;
        seen.insert(values);
    }
    return true;
}

void DataSet::numberFields() {
    fieldsByName_.clear();
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Rows are addressed by this index, so it has to be set again after fields are added,
        // removed or put in front.
        fields_[i]->index_ = static_cast<int>(i);
        fieldsByName_.insert(fieldKey(fields_[i]->name()), fields_[i].get());
    }
}

void DataSet::dropAutomaticFields() {
    // Destroys the fields that bindFields() made, so pointers to them end with the closing. Those
    // added by the program remain.
    std::erase_if(fields_, [](const std::unique_ptr<Field>& field) { return !field->persistent_; });
    numberFields();
    columnOfField_.clear();
}

void DataSet::bindFields(const std::vector<Column>& columns) {
    // One data field defined by the program is enough to stop automatic fields; calculated fields
    // alone do not.
    const bool persistentData =
        std::any_of(fields_.begin(), fields_.end(), [](const auto& field) { return field->isData(); });
    if (!persistentData) {
        QSet<QString> taken;
        for (const auto& field : fields_)
            taken.insert(fieldKey(field->name()));
        std::vector<std::unique_ptr<Field>> automatic;
        for (size_t i = 0; i < columns.size(); ++i) {
            // A join may give two columns one name; the second becomes NAME_1, as a program would name it.
            const QString base = isBlank(columns[i].name) ? QString("CAMPO%1").arg(i + 1) : columns[i].name;
            // Three columns called NOME become NOME, NOME_1 and NOME_2. Names of calculated fields
            // are taken from the start.
            QString fieldName = base;
            for (int suffix = 1; taken.contains(fieldKey(fieldName)); ++suffix)
                fieldName = QString("%1_%2").arg(base).arg(suffix);
            taken.insert(fieldKey(fieldName));
            automatic.push_back(std::make_unique<Field>(*this, fieldName, columns[i].type, columns[i].size));
            automatic.back()->persistent_ = false;
        }
        // Automatic fields go in front of the calculated ones, so that the index of each equals
        // its column number; the loop below relies on that.
        fields_.insert(fields_.begin(), std::make_move_iterator(automatic.begin()),
                       std::make_move_iterator(automatic.end()));
    }
    numberFields();
    columnOfField_.assign(fields_.size(), -1);
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = *fields_[i];
        if (!field.isData())
            continue;
        if (!field.persistent_) {
            columnOfField_[i] = static_cast<int>(i);
            continue;
        }
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& candidate) {
            return sameText(candidate.name, field.name());
        });
        if (column == columns.end()) {
            dropAutomaticFields();
            throw DataSetError(QString("Campo '%1' não encontrado.").arg(field.name()));
        }
        columnOfField_[i] = static_cast<int>(column - columns.begin());
    }
}

// Opening and closing

void DataSet::open() {
    if (isActive())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    // An error in beforeOpen or here leaves the dataset closed with nothing to undo.
    std::optional<ResultSet> result = fetch();
    try {
        if (result) {
            bindFields(result->columns);
            load(std::move(result->rows), result->columns);
        } else {
            numberFields();
            replaceStore(std::make_unique<RowStore>());
        }
        state_ = DataSetState::Browse;
        const QString order = indexName_.isEmpty() ? indexFieldNames_ : indexes_[indexName_.toUpper()];
        // Order and filter refer to fields by name, so they are read only now that the fields are
        // bound. An unknown name in the order lands in the handler below, as a failed opening.
        sortKeys_ = parseOrder(order);
        if (filtered_)
            compiledFilter_ = std::make_unique<Filter>(filter_, *this);
        rebuildView();
    } catch (...) {
        // Goes back to a closed dataset without sending Closed, since Opened was not sent either.
        state_ = DataSetState::Inactive;
        replaceStore(nullptr);
        sortKeys_.clear();
        compiledFilter_.reset();
        dropAutomaticFields();
        throw;
    }
    place(0);
    // Set after place(), which clears both flags when there are rows.
    bof_ = true;
    if (afterOpen)
        afterOpen(*this);
    notify(DataSetEvent::Opened);
}

void DataSet::load(std::vector<Row> rows, const std::vector<Column>& columns) {
    auto store = std::make_unique<RowStore>();
    store->records.reserve(rows.size());
    store->alive.reserve(rows.size());
    store->position.reserve(rows.size());
    const size_t count = fields_.size();
    // Stays true when field i reads column i, with the same type, for all fields. One calculated
    // field is enough to end it, since its column is -1.
    bool sameLayout = count == columns.size();
    bool calculated = false;
    std::vector<char> converts(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const int column = columnOfField_[i];
        calculated = calculated || column < 0;
        sameLayout = sameLayout && column == static_cast<int>(i);
        converts[i] = column >= 0 && fields_[i]->type() != columns[static_cast<size_t>(column)].type;
        sameLayout = sameLayout && !converts[i];
    }
    for (Row& row : rows) {
        // The common case, a query without fields of its own, keeps the fetched rows as they are.
        if (sameLayout && row.size() == count) {
            store->add(std::move(row));
            continue;
        }
        Row values(count);
        for (size_t i = 0; i < count; ++i) {
            const int column = columnOfField_[i];
            if (column < 0 || static_cast<size_t>(column) >= row.size())
                continue;
            QVariant& value = row[static_cast<size_t>(column)];
            values[i] = converts[i] ? fields_[i]->convert(value) : std::move(value);
        }
        if (calculated)
            calculate(values);
        store->add(std::move(values));
    }
    // The old store is replaced only here: a value that cannot be converted has thrown earlier and
    // left the old rows alone.
    replaceStore(std::move(store));
}

void DataSet::replaceStore(std::unique_ptr<RowStore> store) {
    // Numbering goes on across stores. If the old one had base 0 and 5 records, the new one starts
    // at 5, and an old bookmark 3 finds nothing.
    if (rows_)
        nextRecord_ = rows_->base + static_cast<qint64>(rows_->records.size());
    if (store)
        store->base = nextRecord_;
    rows_ = std::move(store);
}

void DataSet::close() {
    if (!isActive())
        return;
    // A failure, such as a file that cannot be written, is kept until the end: the dataset is
    // closed in either case, and then the caller hears of it.
    std::exception_ptr failure;
    try {
        aboutToClose();
    } catch (...) {
        failure = std::current_exception();
    }
    // An edit in progress is dropped here and not posted.
    editedRow_.clear();
    modified_ = false;
    replaceStore(nullptr);
    sortKeys_.clear();
    compiledFilter_.reset();
    dropAutomaticFields();
    state_ = DataSetState::Inactive;
    current_ = -1;
    bof_ = eof_ = true;
    rowsDiscarded();
    notify(DataSetEvent::Closed);
    if (failure)
        std::rethrow_exception(failure);
}

void DataSet::refresh() {
    requireActive();
    finishEditing();
    std::optional<ResultSet> result = fetch();
    if (!result)
        return;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = *fields_[i];
        if (!field.isData())
            continue;
        // The fields survive a refresh and only their columns are looked up again: by name for the
        // program's own fields, by the position found at opening for automatic ones. A name that
        // is missing gives the number of columns, which the range test below catches.
        const auto column =
            field.persistent_
                ? std::find_if(result->columns.begin(), result->columns.end(),
                               [&](const Column& candidate) { return sameText(candidate.name, field.name()); }) -
                      result->columns.begin()
                : columnOfField_[i];
        if (column < 0 || static_cast<size_t>(column) >= result->columns.size())
            throw DataSetError(QString("Campo '%1' não encontrado.").arg(field.name()));
        columnOfField_[i] = static_cast<int>(column);
    }
    // The records get new numbers, so the cursor can only go back to the same row number; place()
    // cuts it to the new count.
    const int row = current_;
    load(std::move(result->rows), result->columns);
    rowsDiscarded();
    // rebuildView() asks for the current bookmark, and the old row number has no meaning in the
    // new, still empty view.
    current_ = -1;
    rebuildView();
    place(row);
    notify(DataSetEvent::RowsChanged);
}

std::optional<ResultSet> DataSet::fetch() {
    return std::nullopt;
}

// Called before a row is stored or deleted. An override that throws stops the operation with the
// record unchanged, and what it puts into the last argument of an insert or edit is what gets
// stored.
void DataSet::write(Bookmark, const Row&, Row&) {}

const Row* DataSet::originalRow(Bookmark) const {
    return nullptr;
}

void DataSet::rowsDiscarded() {}

void DataSet::aboutToClose() {}

void DataSet::requireActive() const {
    if (!isActive())
        throw DataSetError(subject(name) + " não está aberto.");
}

void DataSet::requireClosed() const {
    if (isActive())
        throw DataSetError(subject(name) + " está aberto.");
}

// Rows and the cursor

int DataSet::rowCount() const {
    return rows_ ? static_cast<int>(rows_->view.size()) : 0;
}

const QVariant& DataSet::valueAt(int row, int fieldIndex) const {
    if (fieldIndex < 0 || fieldIndex >= fieldCount())
        return nullValue();
    const auto index = static_cast<size_t>(fieldIndex);
    // An appended row is shown one past the last stored row: with 5 rows it is row 5, and
    // rowCount() still says 5.
    if ((state_ == DataSetState::Insert && row == rowCount()) || (state_ == DataSetState::Edit && row == current_))
        return editedRow_[index];
    if (!rows_ || row < 0 || row >= rowCount())
        return nullValue();
    return rows_->records[static_cast<size_t>(rows_->view[static_cast<size_t>(row)])][index];
}

const QVariant& DataSet::currentValue(const Field& field) const {
    const auto index = static_cast<size_t>(field.index());
    if (isEditing())
        return editedRow_[index];
    if (!rows_ || current_ < 0)
        return nullValue();
    return rows_->records[static_cast<size_t>(rows_->view[static_cast<size_t>(current_)])][index];
}

const QVariant& DataSet::oldValue(const Field& field) const {
    if (state_ == DataSetState::Insert || !rows_ || current_ < 0)
        return nullValue();
    const auto index = static_cast<size_t>(field.index());
    const qint64 record = rows_->view[static_cast<size_t>(current_)];
    if (const Row* original = originalRow(rows_->bookmarkOf(record)))
        return index < original->size() ? (*original)[index] : nullValue();
    // During an edit this still holds the value from before it, because the edit works on a copy.
    return rows_->records[static_cast<size_t>(record)][index];
}

void DataSet::place(int row) {
    const int count = rowCount();
    if (count == 0) {
        current_ = -1;
        bof_ = eof_ = true;
        return;
    }
    current_ = std::clamp(row, 0, count - 1);
    // Both flags are off even on the first or last row; a move that reaches for an end sets its
    // flag itself.
    bof_ = eof_ = false;
}

void DataSet::first() {
    moveToEnd(false);
}

void DataSet::last() {
    moveToEnd(true);
}

void DataSet::moveToEnd(bool toLast) {
    requireActive();
    finishEditing();
    const int before = current_;
    // The rows are counted after the edit ends: cancelling an appended row takes one away.
    place(toLast ? rowCount() - 1 : 0);
    (toLast ? eof_ : bof_) = true;
    if (current_ != before)
        notify(DataSetEvent::Moved);
}

void DataSet::next() {
    requireActive();
    finishEditing();
    // On the last row the cursor stays and only eof_ changes. Starting from the first of 3 rows,
    // the third call sets it, so a loop until eof_ sees each row once.
    if (current_ + 1 >= rowCount()) {
        eof_ = true;
        return;
    }
    place(current_ + 1);
    notify(DataSetEvent::Moved);
}

void DataSet::prior() {
    requireActive();
    finishEditing();
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    place(current_ - 1);
    notify(DataSetEvent::Moved);
}

void DataSet::moveTo(int row) {
    requireActive();
    finishEditing();
    const int before = current_;
    place(row);
    if (current_ != before)
        notify(DataSetEvent::Moved);
}

Bookmark DataSet::bookmark() const {
    if (!rows_ || current_ < 0 || state_ == DataSetState::Insert)
        return {};
    return rows_->bookmarkOf(rows_->view[static_cast<size_t>(current_)]);
}

Bookmark DataSet::bookmarkAt(int row) const {
    if (!rows_ || row < 0 || row >= static_cast<int>(rows_->view.size()))
        return {};
    return rows_->bookmarkOf(rows_->view[static_cast<size_t>(row)]);
}

int DataSet::rowOf(Bookmark bookmark) const {
    const qint64 record = rows_ ? rows_->recordOf(bookmark) : -1;
    if (!rows_ || !rows_->isAlive(record))
        return -1;
    // This is -1 for a record that the filter hides.
    return rows_->position[static_cast<size_t>(record)];
}

bool DataSet::moveTo(Bookmark bookmark) {
    requireActive();
    finishEditing();
    // Looked up after the edit has ended, since posting may move rows.
    const int row = rowOf(bookmark);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

void DataSet::follow(Bookmark record) {
    const int row = rowOf(record);
    // If the record is no longer shown, the cursor keeps its row number, within the new count.
    place(row >= 0 ? row : current_);
}

// Locating

int DataSet::findRow(const QString& fieldNames, const QVariant& values, LocateOptions options) const {
    if (!isActive())
        return -1;
    std::vector<const Field*> fields;
    for (const QString& fieldName : fieldNames.split(u';', Qt::SkipEmptyParts))
        fields.push_back(&field(fieldName));
    if (fields.empty())
        throw DataSetError("Nenhum campo foi informado para a busca.");
    const bool listed = values.metaType().id() == QMetaType::QVariantList;
    // One field takes its value directly, several take a list in the same order: "A;B" with 1 and
    // 2 looks for A = 1 and B = 2.
    const QVariantList given = fields.size() == 1 && !listed ? QVariantList{values} : values.toList();
    if (static_cast<size_t>(given.size()) != fields.size())
        throw DataSetError(QString("A busca por %1 recebeu %2 valores.").arg(fieldNames).arg(given.size()));

    std::vector<QVariant> wanted;
    for (size_t i = 0; i < fields.size(); ++i) {
        try {
            // A partial text is not cut to the field's size: a longer beginning matches nothing, as it should.
            wanted.push_back(fields[i]->isText() && !isNull(given[static_cast<qsizetype>(i)])
                                 ? QVariant(variantToText(given[static_cast<qsizetype>(i)]))
                                 : fields[i]->convert(given[static_cast<qsizetype>(i)]));
        } catch (const Exception&) {
            return -1;  // no row can hold a value that the field cannot
        }
    }
    const Qt::CaseSensitivity sensitivity = options.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const auto matches = [&](int row, size_t i) {
        const QVariant& value = valueAt(row, fields[i]->index());
        if (isNull(value) || isNull(wanted[i]))
            return isNull(value) && isNull(wanted[i]);
        if (fields[i]->isText()) {
            const QStringView text = textView(value);
            const QStringView target = textView(wanted[i]);
            // Texts are compared with their accents here, unlike in sorting; `partial` has no
            // effect on other types.
            return options.partial ? text.startsWith(target, sensitivity) : text.compare(target, sensitivity) == 0;
        }
        return compareForOrder(*fields[i], value, wanted[i]) == 0;
    };
    // The first match in the current order wins; rows hidden by the filter are not searched.
    for (int row = 0; row < rowCount(); ++row) {
        bool all = true;
        for (size_t i = 0; all && i < fields.size(); ++i)
            all = matches(row, i);
        if (all)
            return row;
    }
    return -1;
}

bool DataSet::locate(const QString& fieldNames, const QVariant& values, LocateOptions options) {
    requireActive();
    finishEditing();
    const int row = findRow(fieldNames, values, options);
    if (row < 0)
        return false;
    moveTo(row);
    return true;
}

// Editing

void DataSet::setState(DataSetState state) {
    if (state_ == state)
        return;
    state_ = state;
    notify(DataSetEvent::StateChanged);
}

void DataSet::edit() {
    requireActive();
    if (isEditing())
        return;
    if (isEmpty()) {
        append();
        return;
    }
    // The record stays untouched until post(), so cancel() has only this copy to drop.
    editedRow_ = rows_->records[static_cast<size_t>(rows_->view[static_cast<size_t>(current_)])];
    modified_ = false;
    setState(DataSetState::Edit);
}

void DataSet::append() {
    requireActive();
    finishEditing();
    editedRow_.assign(fields_.size(), QVariant());
    modified_ = false;
    // The state changes first, because setValue() refuses a handler's values outside an edit.
    // current_ stays on the old row, where cancelling leaves it.
    setState(DataSetState::Insert);
    try {
        if (onNewRecord)
            onNewRecord(*this);
        calculate(editedRow_);
    } catch (...) {
        cancel();
        throw;
    }
    // The first values that a new row gets are no change of the user's: leaving the row untouched drops it.
    modified_ = false;
}

void DataSet::setValue(const Field& field, const QVariant& value) {
    if (!isEditing())
        throw DataSetError(subject(name) + " não está em edição.");
    if (!field.isData())
        throw DataSetError(QString("O campo '%1' é calculado e não pode ser alterado.").arg(field.name()));
    if (field.readOnly)
        throw DataSetError(QString("O campo '%1' não pode ser alterado.").arg(field.name()));
    editedRow_[static_cast<size_t>(field.index())] = value;
    modified_ = true;
    calculate(editedRow_);
    notify(DataSetEvent::ValueChanged);
}

void DataSet::post() {
    requireActive();
    if (!isEditing())
        return;
    // Checked before anything is stored: the row stays in edit and can be completed.
    for (const auto& field : fields_) {
        if (field->required && field->isData() && isNull(editedRow_[static_cast<size_t>(field->index())]))
            throw DataSetError(QString("O campo '%1' precisa de um valor.").arg(field->displayName()));
    }
    // An unchanged edit writes nothing. An appended row is posted even when untouched, if post()
    // is called directly; finishEditing() is what drops it.
    if (state_ == DataSetState::Edit && !modified_) {
        cancel();
        return;
    }
    calculate(editedRow_);
    RowStore& store = *rows_;
    qint64 record = 0;
    if (state_ == DataSetState::Edit) {
        record = store.view[static_cast<size_t>(current_)];
        // write() comes before the record is replaced, so an exception from it leaves the record
        // and the state as they were.
        write(store.bookmarkOf(record), store.records[static_cast<size_t>(record)], editedRow_);
        store.records[static_cast<size_t>(record)] = std::move(editedRow_);
    } else {
        // The number that add() will give the record, needed early for the bookmark passed to
        // write().
        record = static_cast<qint64>(store.records.size());
        const Row nothing;
        write(store.bookmarkOf(record), nothing, editedRow_);
        store.add(std::move(editedRow_));
    }
    editedRow_.clear();
    modified_ = false;
    // View and cursor are settled before setState(), which tells the listeners at once. If the
    // filter hides the new row, follow() keeps to the old row number.
    placeRecord(record);
    follow(store.bookmarkOf(record));
    setState(DataSetState::Browse);
    notify(DataSetEvent::RowsChanged);
}

void DataSet::cancel() {
    if (!isEditing())
        return;
    editedRow_.clear();
    modified_ = false;
    setState(DataSetState::Browse);
}

void DataSet::finishEditing() {
    if (!isEditing())
        return;
    // A post that fails throws, and the move or search that called this does not take place.
    if (modified_)
        post();
    else
        cancel();
}

void DataSet::deleteRow() {
    requireActive();
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    cancel();
    if (isEmpty())
        throw DataSetError(subject(name) + " não tem registro a excluir.");
    RowStore& store = *rows_;
    const qint64 record = store.view[static_cast<size_t>(current_)];
    Row nothing;
    write(store.bookmarkOf(record), store.records[static_cast<size_t>(record)], nothing);
    store.alive[static_cast<size_t>(record)] = 0;
    store.removeFromView(record);
    // The row number now names the row after the deleted one, or the last row if there is none
    // after it.
    place(current_);
    notify(DataSetEvent::RowsChanged);
}

void DataSet::clearRows() {
    requireActive();
    cancel();
    // The rows are dropped without write(), so nothing is logged as deleted.
    replaceStore(std::make_unique<RowStore>());
    place(0);
    rowsDiscarded();
    notify(DataSetEvent::RowsChanged);
}

std::vector<Row> DataSet::allRows() const {
    std::vector<Row> rows;
    if (!rows_)
        return rows;
    for (size_t i = 0; i < rows_->records.size(); ++i) {
        if (rows_->alive[i])
            rows.push_back(rows_->records[i]);
    }
    return rows;
}

// Sets a record without calling write(), as the change log needs when it undoes or applies a
// change. An empty row takes the record out; a filled one brings a deleted record back. Missing
// values become null and calculated ones are worked out again.
void DataSet::replaceRow(Bookmark record, Row row) {
    const qint64 number = rows_ ? rows_->recordOf(record) : -1;
    if (number < 0)
        throw DataSetError(subject(name) + " não tem esse registro.");
    // Taken first, because the change can move rows under the cursor.
    const Bookmark current = bookmark();
    const auto index = static_cast<size_t>(number);
    if (row.empty() && !fields_.empty()) {
        rows_->alive[index] = 0;
        rows_->removeFromView(number);
    } else {
        row.resize(fields_.size());
        calculate(row);
        rows_->records[index] = std::move(row);
        rows_->alive[index] = 1;
        placeRecord(number);
    }
    follow(current);
    notify(DataSetEvent::RowsChanged);
}

void DataSet::calculate(Row& row) const {
    // Reads from the row being filled, in field order: a calculated field can use one defined
    // before it, while one defined after still holds its earlier value.
    const Field::RowReader read = [this, &row](const QString& fieldName) -> QVariant {
        return row[static_cast<size_t>(field(fieldName).index())];
    };
    for (const auto& calculated : fields_) {
        if (!calculated->isData())
            row[static_cast<size_t>(calculated->index())] = calculated->calculation_(read);
    }
}

// Order and filter

std::vector<DataSet::SortKey> DataSet::parseOrder(const QString& order) const {
    std::vector<SortKey> keys;
    // "NOME;DATA:D" sorts by NOME ascending, then by DATA descending.
    for (QString part : order.split(u';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        bool descending = false;
        const qsizetype colon = part.lastIndexOf(u':');
        if (colon >= 0) {
            const QString direction = part.mid(colon + 1).trimmed();
            if (!sameText(direction, "A") && !sameText(direction, "D"))
                throw DataSetError(QString("A ordem '%1' não é válida: use :A ou :D.").arg(part));
            descending = sameText(direction, "D");
            part = part.left(colon).trimmed();
        }
        keys.push_back({field(part).index(), descending});
    }
    return keys;
}

bool DataSet::passes(const Row& row) const {
    return !filtered_ || !compiledFilter_ || compiledFilter_->matches(row, filterIgnoresCase_);
}

std::vector<DataSet::FoldedKey> DataSet::foldSortKeys(const std::vector<qint64>& records) const {
    // One entry per sort key. An entry left empty tells compareRecords() to compare the values
    // themselves. Folding once per record spares doing it at each comparison of the sort.
    std::vector<FoldedKey> folded(sortKeys_.size());
    for (size_t k = 0; k < sortKeys_.size(); ++k) {
        const auto index = static_cast<size_t>(sortKeys_[k].field);
        if (!fields_[index]->isText())
            continue;
        FoldedKey& key = folded[k];
        // Indexed by record number, not by place in `records`, so there is room for hidden and
        // deleted ones too.
        key.texts.resize(rows_->records.size());
        key.nulls.resize(rows_->records.size());
        for (const qint64 record : records) {
            const QVariant& value = rows_->records[static_cast<size_t>(record)][index];
            if (isNull(value)) {
                key.nulls[static_cast<size_t>(record)] = true;
                continue;
            }
            if (value.metaType().id() != QMetaType::QString) {
                // Not plain text: this key is compared value by value.
                key = {};
                break;
            }
            const QStringView text = textView(value);
            QString& out = key.texts[static_cast<size_t>(record)];
            out.resize(text.size());
            for (qsizetype i = 0; i < text.size(); ++i)
                out[i] = QChar(foldedChar(text[i].unicode()));
        }
    }
    return folded;
}

int DataSet::compareRecords(qint64 a, qint64 b, const std::vector<FoldedKey>* folded) const {
    const Row& x = rows_->records[static_cast<size_t>(a)];
    const Row& y = rows_->records[static_cast<size_t>(b)];
    for (size_t k = 0; k < sortKeys_.size(); ++k) {
        const SortKey& key = sortKeys_[k];
        const auto index = static_cast<size_t>(key.field);
        int order = 0;
        // placeRecord() passes no folded keys, and both ways have to give one order, or its search
        // in a sorted view goes wrong.
        if (folded && !(*folded)[k].texts.empty()) {
            // The same order as compareForOrder gives: null first, then the folded texts unit by unit.
            const FoldedKey& texts = (*folded)[k];
            const bool nullA = texts.nulls[static_cast<size_t>(a)];
            const bool nullB = texts.nulls[static_cast<size_t>(b)];
            if (nullA || nullB) {
                order = nullA == nullB ? 0 : nullA ? -1 : 1;
            } else {
                const int compared = QStringView(texts.texts[static_cast<size_t>(a)])
                                         .compare(QStringView(texts.texts[static_cast<size_t>(b)]));
                order = compared < 0 ? -1 : compared > 0 ? 1 : 0;
            }
        } else {
            order = compareForOrder(*fields_[index], x[index], y[index]);
        }
        // Descending turns the whole order of the key round, so nulls come last.
        if (order != 0)
            return key.descending ? -order : order;
    }
    // Equal rows keep their loading order, which is the order of their record numbers.
    return a < b ? -1 : a > b ? 1 : 0;
}

void DataSet::rebuildView() {
    RowStore& store = *rows_;
    const Bookmark current = bookmark();
    // Built aside: if the filter or a comparison throws, the old view remains whole. applyOrder()
    // and applyFilter() count on this when they restore their settings.
    std::vector<qint64> view;
    view.reserve(store.records.size());
    for (size_t i = 0; i < store.records.size(); ++i) {
        if (store.alive[i] && passes(store.records[i]))
            view.push_back(static_cast<qint64>(i));
    }
    if (!sortKeys_.empty()) {
        const std::vector<FoldedKey> folded = foldSortKeys(view);
        std::sort(view.begin(), view.end(),
                  [this, &folded](qint64 a, qint64 b) { return compareRecords(a, b, &folded) < 0; });
    }
    store.view = std::move(view);
    std::fill(store.position.begin(), store.position.end(), -1);
    store.renumberFrom(0);
    follow(current);
}

void DataSet::placeRecord(qint64 record) {
    RowStore& store = *rows_;
    // The record may already hold new values, and left at its old place it would break the sorted
    // order that the search below needs.
    store.removeFromView(record);
    if (!store.isAlive(record))
        return;
    bool visible = true;
    try {
        visible = passes(store.records[static_cast<size_t>(record)]);
    } catch (const DataSetError&) {
        // A row that the filter cannot judge was just written by the user; hiding it would lose it from sight.
    }
    if (!visible)
        return;
    // No two records compare equal, since the record number decides in the end, so there is
    // exactly one place.
    const auto at = std::lower_bound(store.view.begin(), store.view.end(), record,
                                     [this](qint64 a, qint64 b) { return compareRecords(a, b) < 0; });
    store.insertInView(static_cast<size_t>(at - store.view.begin()), record);
}

void DataSet::applyOrder(const QString& order) {
    // Parsed before the edit is finished, so an invalid order changes nothing.
    std::vector<SortKey> keys = parseOrder(order);
    finishEditing();
    std::swap(sortKeys_, keys);
    try {
        rebuildView();
    } catch (...) {
        std::swap(sortKeys_, keys);
        throw;
    }
    notify(DataSetEvent::RowsChanged);
}

void DataSet::setIndexFieldNames(const QString& fieldNames) {
    // On an open dataset the order is tried first and remembered only if it worked; on a closed
    // one it is checked by open().
    if (isActive())
        applyOrder(fieldNames);
    indexFieldNames_ = fieldNames;
    indexName_.clear();
}

void DataSet::addIndex(const QString& indexName, const QString& fieldNames, bool descending) {
    const QString key = indexName.trimmed().toUpper();
    if (key.isEmpty())
        throw DataSetError("Um índice precisa de um nome.");
    if (indexes_.contains(key))
        throw DataSetError(QString("O índice '%1' já existe.").arg(indexName));
    QStringList parts;
    // A direction given in the part itself wins: "A;B:A" with `descending` becomes "A:D;B:A".
    for (const QString& part : fieldNames.split(u';', Qt::SkipEmptyParts))
        parts << (descending && !part.contains(u':') ? part.trimmed() + ":D" : part.trimmed());
    const QString order = parts.join(u';');
    if (isActive())
        parseOrder(order);
    indexes_[key] = order;
}

void DataSet::deleteIndex(const QString& indexName) {
    const auto found = indexes_.find(indexName.trimmed().toUpper());
    if (found == indexes_.end())
        throw DataSetError(QString("Índice '%1' não encontrado.").arg(indexName));
    indexes_.erase(found);
    if (sameText(indexName_.trimmed(), indexName.trimmed())) {
        indexName_.clear();
        // setIndexName() cleared the field names, so this goes back to record order.
        if (isActive())
            applyOrder(indexFieldNames_);
    }
}

void DataSet::setIndexName(const QString& indexName) {
    if (isBlank(indexName)) {
        // An order set by field names is left alone; only a named index is taken off.
        if (isActive() && !indexName_.isEmpty())
            applyOrder({});
        indexName_.clear();
        return;
    }
    const auto found = indexes_.find(indexName.trimmed().toUpper());
    if (found == indexes_.end())
        throw DataSetError(QString("Índice '%1' não encontrado.").arg(indexName));
    if (isActive())
        applyOrder(found->second);
    indexName_ = indexName;
    indexFieldNames_.clear();
}

void DataSet::applyFilter(const QString& condition, bool filtered, bool ignoresCase) {
    if (!isActive()) {
        filter_ = condition;
        filtered_ = filtered;
        filterIgnoresCase_ = ignoresCase;
        return;
    }
    // Compiled before anything else, so a condition that fails here leaves edit and filter as they
    // were. While the filter is off the condition is stored unread, and turning it on is what
    // reports an error.
    std::unique_ptr<Filter> compiled = filtered ? std::make_unique<Filter>(condition, *this) : nullptr;
    finishEditing();
    // Exchanges the members with the local values; a second call puts the old ones back.
    const auto swapAll = [&] {
        std::swap(compiledFilter_, compiled);
        std::swap(filtered_, filtered);
        std::swap(filterIgnoresCase_, ignoresCase);
    };
    swapAll();
    try {
        rebuildView();
    } catch (...) {
        swapAll();
        throw;
    }
    filter_ = condition;
    notify(DataSetEvent::RowsChanged);
}

void DataSet::setFilter(const QString& condition) {
    applyFilter(condition, filtered_, filterIgnoresCase_);
}

void DataSet::setFiltered(bool filtered) {
    applyFilter(filter_, filtered, filterIgnoresCase_);
}

void DataSet::setFilterIgnoresCase(bool ignoresCase) {
    applyFilter(filter_, filtered_, ignoresCase);
}

}  // namespace novaprox
