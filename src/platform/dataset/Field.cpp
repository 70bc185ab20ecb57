/*
 * Reads, converts and words the values of one dataset column. A field stores no value itself: the
 * getters ask its dataset for the current row's value and convert it, and the setters hand a value
 * back to the dataset, which owns the row. A value given to setValue() passes through convert()
 * first, so the dataset receives it in the field's own type. textOf() and displayTextOf() depend
 * only on the value passed in and the field's settings, so they serve any row, not just the
 * current one.
 */
#include "platform/dataset/Field.h"

#include <utility>

#include "platform/dataset/DataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/EditMask.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {

// The label copies the name before the name is moved from, because members are initialised in the
// order of their declaration and `label` is declared before `name_`.
Field::Field(DataSet& dataSet, QString name, FieldType type, int size)
    : label(name), dataSet_(dataSet), name_(std::move(name)), type_(type), size_(size) {
    if (type_ == FieldType::Text)
        displayWidth = size_;
}

bool Field::isText() const {
    return type_ == FieldType::Text || type_ == FieldType::Memo;
}

bool Field::isInteger() const {
    return type_ == FieldType::SmallInt || type_ == FieldType::Integer || type_ == FieldType::BigInt;
}

bool Field::isNumeric() const {
    return isInteger() || type_ == FieldType::Float;
}

bool Field::isTemporal() const {
    return type_ == FieldType::Date || type_ == FieldType::Time || type_ == FieldType::Timestamp;
}

bool Field::isBlob() const {
    return type_ == FieldType::Memo || type_ == FieldType::Blob;
}

QVariant Field::value() const {
    return dataSet_.currentValue(*this);
}

QVariant Field::oldValue() const {
    return dataSet_.oldValue(*this);
}

bool Field::isNull() const {
    // Qualified because the member isNull() hides the free function of that name.
    return novaprox::isNull(dataSet_.currentValue(*this));
}

QString Field::asString() const {
    return textOf(dataSet_.currentValue(*this));
}

int Field::asInt() const {
    return variantToInt(dataSet_.currentValue(*this));
}

qint64 Field::asInt64() const {
    return variantToInt64(dataSet_.currentValue(*this));
}

double Field::asFloat() const {
    return variantToDouble(dataSet_.currentValue(*this));
}

bool Field::asBool() const {
    return variantToBool(dataSet_.currentValue(*this));
}

DateTime Field::asDateTime() const {
    return variantToDateTime(dataSet_.currentValue(*this));
}

QByteArray Field::asBytes() const {
    return variantToBytes(dataSet_.currentValue(*this));
}

QString Field::displayText() const {
    return displayTextOf(dataSet_.currentValue(*this));
}

void Field::setValue(const QVariant& value) {
    // The conversion runs first, so a value that it refuses raises before the dataset is touched.
    dataSet_.setValue(*this, convert(value));
}

void Field::clear() {
    dataSet_.setValue(*this, QVariant());
}

QVariant Field::convert(const QVariant& value) const {
    if (novaprox::isNull(value))
        return {};
    // A blank text is how an editor says "no value" to a field that does not hold texts.
    if (!isText() && type_ != FieldType::Blob && kindOf(value) == VariantKind::Text && isBlank(value.toString()))
        return {};
    try {
        switch (type_) {
            case FieldType::Boolean: return variantToBool(value);
            case FieldType::SmallInt: {
                const qint64 whole = variantToInt64(value);
                // Leaving the switch leads to the throw at the end: 32767 is kept, 32768 raises.
                if (whole < -32768 || whole > 32767)
                    break;
                return static_cast<int>(whole);
            }
            case FieldType::Integer: return variantToInt(value);
            case FieldType::BigInt: return static_cast<qlonglong>(variantToInt64(value));
            case FieldType::Float: return variantToDouble(value);
            case FieldType::Date: return QVariant(variantToDateTime(value).dateOnly());
            case FieldType::Time: return QVariant(variantToDateTime(value).timeOnly());
            case FieldType::Timestamp: return QVariant(variantToDateTime(value));
            case FieldType::Text: {
                QString text = variantToText(value);
                // A text that is too long is cut without an error: with a size of 3, "abcd"
                // becomes "abc".
                if (size_ > 0 && text.size() > size_)
                    text.truncate(size_);
                return text;
            }
            case FieldType::Memo: return variantToText(value);
            case FieldType::Blob: return variantToBytes(value);
        }
    } catch (const ConvertError& error) {
        // Raised anew as DataSetError so that the message names the field, which the conversion
        // functions do not know.
        throw DataSetError(QString("O campo '%1' não aceita o valor: %2").arg(name_, error.Message()));
    }
    throw DataSetError(QString("O valor %1 não cabe no campo '%2'.").arg(variantToText(value), name_));
}

QString Field::textOf(const QVariant& value) const {
    if (novaprox::isNull(value))
        return {};
    switch (type_) {
        case FieldType::Date: return dateToText(variantToDateTime(value));
        case FieldType::Time: return timeToText(variantToDateTime(value));
        case FieldType::Timestamp: return dateTimeToText(variantToDateTime(value));
        default: return variantToText(value);
    }
}

QString Field::displayTextOf(const QVariant& value) const {
    if (novaprox::isNull(value))
        return {};
    // The display format goes first but counts only for numbers and temporal values. A text field
    // that has one still goes on to its edit mask, and a memo or Boolean field ends at textOf().
    if (!displayFormat.isEmpty()) {
        if (isNumeric())
            return formatFloat(displayFormat, variantToDouble(value));
        if (isTemporal())
            return formatDateTime(displayFormat, variantToDateTime(value));
    }
    if (type_ == FieldType::Text && !editMask.isEmpty())
        return EditMask(editMask).format(variantToText(value));
    return textOf(value);
}

}  // namespace novaprox
