#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

#include "platform/Exception.h"
#include "platform/db/ResultSet.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class DataSet;

/// A dataset or one of its fields was used in a way that it does not allow, or given a value that it cannot hold.
class DataSetError : public Exception {
public:
    using Exception::Exception;
};

using FieldType = ColumnType;

/// One column of a dataset: how it is presented, and its value in the current row.
class Field {
public:
    /// Gives the value that a named field has in the row being calculated.
    using RowReader = std::function<QVariant(const QString& fieldName)>;
    using Calculation = std::function<QVariant(const RowReader&)>;

    Field(DataSet& dataSet, QString name, FieldType type, int size);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    /// Starts as the field's name.
    QString label;
    /// The name that a program gave the field object; empty for the fields that a query makes by itself.
    QString objectName;
    QString displayFormat;
    QString editFormat;
    QString editMask;
    /// In characters.
    int displayWidth = 0;
    int tag = 0;
    bool visible = true;
    /// A row cannot be posted while the field is null.
    bool required = false;
    bool readOnly = false;
    /// Part of the key that identifies a row.
    bool key = false;

    DataSet& dataSet() const { return dataSet_; }
    const QString& name() const { return name_; }
    /// The label, or the name when the label is empty.
    const QString& displayName() const { return label.isEmpty() ? name_ : label; }
    FieldType type() const { return type_; }
    /// The most characters that a text field keeps; 0 for no limit.
    int size() const { return size_; }
    int index() const { return index_; }

    /// Text or memo.
    bool isText() const;
    bool isInteger() const;
    /// Integer or floating point.
    bool isNumeric() const;
    /// Date, time or both.
    bool isTemporal() const;
    /// Memo or binary.
    bool isBlob() const;
    /// Stored, that is neither calculated nor looked up.
    bool isData() const { return !calculation_; }
    bool isCalculated() const { return !isData() && !isLookup(); }
    bool isLookup() const { return !lookupKeyField_.isEmpty(); }
    const QString& lookupKeyField() const { return lookupKeyField_; }

    /// Null in an empty dataset; the conversions give 0, false or nothing for null.
    QVariant value() const;
    /// The value before the edit under way and any change not yet applied.
    QVariant oldValue() const;
    bool isNull() const;
    QString asString() const;
    int asInt() const;
    qint64 asInt64() const;
    double asFloat() const;
    bool asBool() const;
    DateTime asDateTime() const;
    QByteArray asBytes() const;
    QString displayText() const;

    /// Stores the converted value in the row being edited or inserted; throws in any other state.
    void setValue(const QVariant& value);
    void clear();

    /// The value in this field's type, text cut to its size; throws when it does not convert or fit.
    QVariant convert(const QVariant& value) const;
    /// What asString() and displayText() give for a value of this field.
    QString textOf(const QVariant& value) const;
    QString displayTextOf(const QVariant& value) const;

private:
    friend class DataSet;

    DataSet& dataSet_;
    QString name_;
    FieldType type_;
    int size_;
    int index_ = 0;
    bool persistent_ = true;
    Calculation calculation_;
    QString lookupKeyField_;
};

}  // namespace novaprox
