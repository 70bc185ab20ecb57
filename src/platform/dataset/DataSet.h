#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dataset/Field.h"

namespace novaprox {

class Filter;
class RowStore;

enum class DataSetState { Inactive, Browse, Edit, Insert };

/// What a listener of a dataset is told, after the fact.
enum class DataSetEvent {
    Opened,
    /// The fields that the dataset made by itself are gone.
    Closed,
    /// Rows came, went or changed places; the current row may be another.
    RowsChanged,
    /// A value of the current row changed.
    ValueChanged,
    Moved,
    StateChanged,
    /// The dataset must not be used any more, not even during this call.
    Destroyed,
};

struct LocateOptions {
    bool ignoreCase = false;
    /// A text matches the values that begin with it.
    bool partial = false;
};

/// Remembers a row through sorting, filtering and editing; once the rows are reloaded or cleared, it finds none.
struct Bookmark {
    qint64 record = -1;

    // The checker takes the defaulted comparison's own zero for a null pointer.
    auto operator<=>(const Bookmark&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Rows in memory with a cursor. As it stands it is a memory table: add fields, open, append.
/// Row numbers start at 0 and follow the order and the filter in force. Field names ignore letter case.
/// Moving, sorting or filtering first posts the row being edited, or drops it when nothing was written to it.
class DataSet {
public:
    using Listener = std::function<void(DataSetEvent)>;
    /// The listener is called for as long as this is kept.
    using Subscription = std::shared_ptr<Listener>;

    /// Holds back the listeners while it lives; then they hear of one change. Opening and closing are always told.
    class Silence {
    public:
        explicit Silence(DataSet& dataSet);
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

    private:
        DataSet& dataSet_;
    };

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    QString name;
    std::function<void(DataSet&)> beforeOpen;
    std::function<void(DataSet&)> afterOpen;
    /// Gives a row just appended its first values.
    std::function<void(DataSet&)> onNewRecord;

    [[nodiscard]] Subscription subscribe(Listener listener);

    /// Adds a field that outlasts closing. A query binds it to the column of that name. The dataset must be closed.
    Field& addField(const QString& fieldName, FieldType type, int size = 0);
    Field& addCalculatedField(const QString& fieldName, FieldType type, Field::Calculation calculation);
    /// Shows `resultField` of the row of `source` whose `sourceKeyField` equals this row's `keyField`.
    Field& addLookupField(const QString& fieldName, const QString& keyField, DataSet& source,
                          const QString& sourceKeyField, const QString& resultField);
    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    /// Both raise when there is no such field.
    Field& field(int index) const;
    Field& field(const QString& fieldName) const;
    /// Null when there is no such field.
    Field* findField(const QString& fieldName) const;
    /// The names of the fields that identify a row: those marked as the key, in field order.
    virtual QStringList keyFieldNames() const;
    /// Whether no two rows, filtered out or not, hold the same values in those fields. A field name that the dataset
    /// lacks raises.
    bool valuesAreUnique(const QStringList& fieldNames) const;

    /// Loads every row and moves to the first. Does nothing when open.
    void open();
    /// Drops the rows, a pending edit and the fields that the dataset made by itself.
    void close();
    /// Loads the rows anew, keeping the fields and the row number. A memory table keeps its rows.
    void refresh();
    DataSetState state() const { return state_; }
    bool isActive() const { return state_ != DataSetState::Inactive; }
    /// In edit or insert state.
    bool isEditing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

    /// A row being inserted counts only once it is posted. 0 when closed.
    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    /// -1 when there are no rows.
    int currentRow() const { return current_; }
    /// The value of any row, pending edit included, without moving. Null outside the rows.
    const QVariant& valueAt(int row, int fieldIndex) const;
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    /// Moves to that row or to the nearest one.
    void moveTo(int row);

    Bookmark bookmark() const;
    /// The bookmark of any row, without moving; an empty one outside the rows.
    Bookmark bookmarkAt(int row) const;
    /// -1 when the row is gone or filtered out.
    int rowOf(Bookmark bookmark) const;
    /// False, without moving, when the row is gone or filtered out.
    bool moveTo(Bookmark bookmark);

    /// Moves to the first row that holds the values, converted to the fields' types; false, without moving, when none
    /// does. Several field names are joined by ";", and `values` is then a QVariantList.
    bool locate(const QString& fieldNames, const QVariant& values, LocateOptions options = {});
    /// The row that locate() would move to, or -1.
    int findRow(const QString& fieldNames, const QVariant& values, LocateOptions options = {}) const;

    /// Edits the current row; with no rows, appends one.
    void edit();
    void append();
    /// Keeps the row being edited. When that raises, the row is still being edited.
    void post();
    void cancel();
    /// Deletes the current row and moves to the one after it, or else to the last.
    void deleteRow();
    /// Drops every row from memory, and nothing from a database.
    void clearRows();

    /// Sorts by field names joined by ";", each with an optional ":A" or ":D". Empty restores the loading order.
    /// Null comes first, texts sort without regard to case or accents, and equal rows keep their loading order.
    void setIndexFieldNames(const QString& fieldNames);
    const QString& indexFieldNames() const { return indexFieldNames_; }
    /// An index is an order with a name. Selecting one clears the index field names, and the reverse.
    void addIndex(const QString& indexName, const QString& fieldNames, bool descending = false);
    void deleteIndex(const QString& indexName);
    void setIndexName(const QString& indexName);
    const QString& indexName() const { return indexName_; }

    /// The condition that rows must meet while filtering is on; see Filter for the language. A condition that cannot
    /// be applied raises and changes nothing.
    void setFilter(const QString& condition);
    const QString& filter() const { return filter_; }
    void setFiltered(bool filtered);
    bool isFiltered() const { return filtered_; }
    void setFilterIgnoresCase(bool ignoresCase);
    bool filterIgnoresCase() const { return filterIgnoresCase_; }

protected:
    /// Nothing when the dataset has no source but its own memory.
    virtual std::optional<ResultSet> fetch();
    /// Called before a change is kept, which raising prevents. `before` is empty for an insert, `after` for a delete.
    virtual void write(Bookmark record, const Row& before, Row& after);
    /// The row as its source knows it; null when that is the row as last posted.
    virtual const Row* originalRow(Bookmark record) const;
    /// Called once the rows were dropped or replaced, so that no bookmark holds any more.
    virtual void rowsDiscarded();
    virtual void aboutToClose();

    /// Every row, filtered out or not, in loading order.
    std::vector<Row> allRows() const;
    /// Replaces, restores or, given an empty row, deletes a record without calling write().
    void replaceRow(Bookmark record, Row row);
    /// Posts the row being edited, or drops it when nothing was written to it.
    void finishEditing();
    /// For each field, the column of the last fetch that it is bound to; -1 for the others. Empty before a fetch.
    const std::vector<int>& columnsOfFields() const { return columnOfField_; }

private:
    friend class Field;

    struct SortKey {
        int field = 0;
        bool descending = false;
    };

    const QVariant& currentValue(const Field& field) const;
    const QVariant& oldValue(const Field& field) const;
    void setValue(const Field& field, const QVariant& value);

    void requireActive() const;
    void requireClosed() const;
    void bindFields(const std::vector<Column>& columns);
    void dropAutomaticFields();
    void numberFields();
    void load(std::vector<Row> rows, const std::vector<Column>& columns);
    /// Puts a new store in place of the rows, numbering its records after every earlier one.
    void replaceStore(std::unique_ptr<RowStore> store);
    void calculate(Row& row) const;
    void applyOrder(const QString& order);
    void applyFilter(const QString& condition, bool filtered, bool ignoresCase);
    std::vector<SortKey> parseOrder(const QString& order) const;
    bool passes(const Row& row) const;
    /// The texts of one sort key's field, folded once for a whole sort rather than at each comparison; empty when the
    /// field is no text field or holds a value that is not plain text.
    struct FoldedKey {
        std::vector<QString> texts;
        std::vector<bool> nulls;
    };
    std::vector<FoldedKey> foldSortKeys(const std::vector<qint64>& records) const;
    int compareRecords(qint64 a, qint64 b, const std::vector<FoldedKey>* folded = nullptr) const;
    /// Builds the order and the filter anew, keeping the current record where it can.
    void rebuildView();
    /// Puts one record where the order and the filter want it, or out of sight.
    void placeRecord(qint64 record);
    void place(int row);
    /// Goes to the first or the last row, and stands at that end.
    void moveToEnd(bool toLast);
    void follow(Bookmark record);
    void setState(DataSetState state);
    void notify(DataSetEvent event);

    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, Field*> fieldsByName_;
    std::unique_ptr<RowStore> rows_;
    /// The first record number that no row has had yet, so that a bookmark never finds a later row.
    qint64 nextRecord_ = 0;
    DataSetState state_ = DataSetState::Inactive;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    Row editedRow_;
    bool modified_ = false;

    QString indexFieldNames_;
    QString indexName_;
    /// By upper-cased index name.
    std::map<QString, QString> indexes_;
    std::vector<SortKey> sortKeys_;
    std::vector<int> columnOfField_;
    std::unique_ptr<Filter> compiledFilter_;
    QString filter_;
    bool filtered_ = false;
    bool filterIgnoresCase_ = false;

    std::vector<std::weak_ptr<Listener>> listeners_;
    int silences_ = 0;
    std::optional<DataSetEvent> heldBack_;
};

}  // namespace novaprox
