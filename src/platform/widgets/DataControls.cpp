/*
 * Shows dataset fields in controls and writes the user's changes back. A `FieldLink` answers
 * dataset events by calling its control's `refresh`, while the control's Qt signals lead through
 * `writeField` to `FieldLink::write`. Two flags break the circle: `refreshing_` keeps a value
 * being shown from being written, and `writing_` keeps a value being written from being shown
 * again. The kinds differ mainly in when they write and in how they match a field's value to what
 * they show.
 */
#include "platform/widgets/DataControls.h"

#include <QAbstractButton>
#include <QScopeGuard>

#include "platform/dataset/Field.h"
#include "platform/text/Variant.h"

namespace novaprox {

// Must not call `show`: `DataBound` builds its link before the derived control exists, when
// `refresh` is still pure virtual.
FieldLink::FieldLink(std::function<void()> show) : show_(std::move(show)) {}

void FieldLink::setDataSet(DataSet* dataSet) {
    dataSet_ = dataSet;
    bind();
}

void FieldLink::setFieldName(const QString& fieldName) {
    fieldName_ = fieldName;
    bind();
}

void FieldLink::bind() {
    // Ends the old subscription first, so that a dataset being replaced no longer reaches this
    // control.
    subscription_.reset();
    if (dataSet_) {
        subscription_ = dataSet_->subscribe([this](DataSetEvent event) {
            // Handled even during a write, since the pointer must not outlive the dataset. `show_`
            // then finds no field and clears the control.
            if (event == DataSetEvent::Destroyed) {
                dataSet_ = nullptr;
            } else if (writing_) {
                return;
            }
            show_();
        });
    }
    // Runs without a dataset too, so that untying a control empties it.
    show_();
}

Field* FieldLink::field() const {
    // Looked up afresh on each call, so no field pointer is kept across a closing of the dataset
    // or a change of name.
    return dataSet_ && dataSet_->isActive() && !fieldName_.isEmpty() ? dataSet_->findField(fieldName_) : nullptr;
}

bool FieldLink::canWrite() const {
    const Field* bound = field();
    return bound && !bound->readOnly && !bound->isCalculated();
}

void FieldLink::write(const QVariant& value) {
    Field* bound = field();
    if (!bound || !canWrite())
        return;
    writing_ = true;
    // Resets the flag even when `runHandler` lets the exception through, which it does while no
    // reporter is set.
    const auto done = qScopeGuard([this] { writing_ = false; });
    // A value that the field refuses is told, and the control shows again what the field holds.
    if (!runHandler([&] {
            dataSet_->edit();
            bound->setValue(value);
        })) {
        // Cleared before the guard does it, so that dataset events during `show_` are not ignored.
        writing_ = false;
        show_();
    }
}

namespace {

/// Makes an edit follow the field's writability; true when there is a field to show.
bool takeReadOnly(QLineEdit& edit, const FieldLink& link) {
    edit.setReadOnly(!link.canWrite());
    return link.field() != nullptr;
}

}  // namespace

DBEdit::DBEdit(const QString& name, QWidget* parent) : DataBound(name, parent) {
    // A text is kept as it is typed; a number or a date only once complete, so that a bad one is told once.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (const Field* bound = link.field(); bound && bound->isText())
            writeField(text());
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // `editingFinished` can come twice for one change, on Enter and again when the focus
        // leaves. Clearing the modified flag before writing lets only the first one through. An
        // empty text writes null.
        if (const Field* bound = link.field(); bound && !bound->isText() && isModified()) {
            setModified(false);
            writeField(text().isEmpty() ? QVariant() : QVariant(text()));
        }
    });
}

void DBEdit::refresh() {
    const Field* bound = link.field();
    takeReadOnly(*this, link);
    // The limit comes before the text, because QLineEdit cuts a text to the limit in force when it
    // is set.
    if (bound && bound->size() > 0)
        setMaxLength(bound->size());
    // The display form while the edit rests, the editable one while the user is in it.
    setText(!bound ? QString() : hasFocus() ? bound->asString() : bound->displayText());
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    // The editable text goes in before the base class runs, which may select it all and raises
    // `onEnter`; setting it afterwards would lose that selection. Coming back from another window
    // leaves a half-typed text as it was.
    if (const Field* bound = link.field(); bound && event->reason() != Qt::ActiveWindowFocusReason)
        setText(bound->asString());
    DataBound::focusInEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    // The base class comes first because it raises `editingFinished`, which writes a pending
    // number or date. A refresh before that would replace the typed text with the field's old
    // value.
    DataBound::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        refresh();
}

DBNumericEdit::DBNumericEdit(const QString& name, QWidget* parent) : DataBound(name, parent) {
    // `textEdited` reports the user's typing only. Blank text is tested apart so that it writes
    // null and not a number.
    connect(this, &QLineEdit::textEdited, this,
            [this] { writeField(text().trimmed().isEmpty() ? QVariant() : QVariant(value())); });
}

void DBNumericEdit::refresh() {
    const Field* bound = link.field();
    takeReadOnly(*this, link);
    if (bound) {
        // Number kind and format are settled before the value is set below.
        integersOnly = bound->isInteger();
        if (!bound->displayFormat.isEmpty() && bound->displayFormat != displayFormat())
            setDisplayFormat(bound->displayFormat);
    }
    // A null field shows as empty, to keep it distinct from a zero.
    if (!bound || bound->isNull())
        setText({});
    else
        setValue(bound->asFloat());
}

DBButtonEdit::DBButtonEdit(const QString& name, QWidget* parent) : DataBound(name, parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { writeField(text()); });
}

void DBButtonEdit::refresh() {
    const Field* bound = link.field();
    takeReadOnly(*this, link);
    setText(bound ? bound->asString() : QString());
}

DBDateEdit::DBDateEdit(const QString& name, QWidget* parent) : DataBound(name, parent) {
    // A date half typed writes nothing; one complete, typed or picked, or none at all, does.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (text().isEmpty())
            writeField(QVariant());
        else if (!date().isEmpty())
            writeField(date());
    });
}

void DBDateEdit::refresh() {
    const Field* bound = link.field();
    takeReadOnly(*this, link);
    setDate(bound && !bound->isNull() ? bound->asDateTime() : DateTime());
    setModified(false);
}

DBMemo::DBMemo(const QString& name, QWidget* parent) : DataBound(name, parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!isReadOnly())
            writeField(toPlainText());
    });
}

void DBMemo::refresh() {
    const Field* bound = link.field();
    setReadOnly(!link.canWrite());
    const QString text = bound ? bound->asString() : QString();
    // `setPlainText` resets the cursor and the undo history, so it is avoided when the text is the
    // same.
    if (text != toPlainText())
        setPlainText(text);
}

DBComboBox::DBComboBox(const QString& name, QWidget* parent) : DataBound(name, parent) {
    connect(this, &QComboBox::activated, this, [this](int index) { writeField(valueOf(index)); });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // When an item is picked its caption changes the edit text too; that case is left to
        // `activated`, which writes the item's value instead of its caption.
        if (isEditable() && currentIndex() < 0)
            writeField(text);
    });
}

QVariant DBComboBox::valueOf(int index) const {
    // An item "Open" with the data 1 stands for 1; without data it stands for "Open".
    const QVariant value = itemData(index);
    return value.isValid() ? value : QVariant(itemText(index));
}

void DBComboBox::refresh() {
    const Field* bound = link.field();
    // Without a field the list stays enabled, so it can still be used unbound.
    setEnabled(link.canWrite() || !bound);
    int found = -1;
    for (int index = 0; bound && !bound->isNull() && index < count(); ++index) {
        // Compared as text, so an item value of 1 matches a field that holds "1". The first match
        // wins.
        if (variantToText(valueOf(index)) == bound->asString()) {
            found = index;
            break;
        }
    }
    setCurrentIndex(found);
    // Follows `setCurrentIndex`, since a change to -1 clears the edit text.
    if (found < 0 && isEditable())
        setEditText(bound ? bound->asString() : QString());
}

DBLookupComboBox::DBLookupComboBox(const QString& name, QWidget* parent) : DataBound(name, parent) {
    connect(this, &QComboBox::activated, this, [this](int index) { writeField(itemData(index)); });
}

void DBLookupComboBox::setListSource(DataSet& source, const QString& keyField, const QString& listField) {
    // Clearing and filling write nothing to the field, because `activated` answers only the user.
    clear();
    const Field& key = source.field(keyField);
    const Field& shown = source.field(listField);
    for (int row = 0; row < source.rowCount(); ++row)
        addItem(shown.displayTextOf(source.valueAt(row, shown.index())), source.valueAt(row, key.index()));
    // Selects the field's present key among the new rows; filling the list could have made another
    // row current.
    refresh();
}

void DBLookupComboBox::refresh() {
    const Field* bound = link.field();
    setEnabled(link.canWrite() || !bound);
    int found = -1;
    for (int index = 0; bound && !bound->isNull() && index < count(); ++index) {
        // Keys are compared as values, not by the text shown, so two rows with the same caption
        // stay distinct.
        if (std::is_eq(compareVariants(itemData(index), bound->value()))) {
            found = index;
            break;
        }
    }
    setCurrentIndex(found);
}

DBCheckBox::DBCheckBox(const QString& name, const QString& caption, QWidget* parent)
    : DataBound(name, caption, parent) {
    // `clicked` is not raised by `setChecked`, so a refresh does not write back.
    connect(this, &QAbstractButton::clicked, this,
            [this](bool checked) { writeField(checked ? valueChecked : valueUnchecked); });
}

void DBCheckBox::refresh() {
    const Field* bound = link.field();
    setEnabled(link.canWrite() || !bound);
    // Null is ruled out before the comparison, so it leaves the box unchecked even if
    // `valueChecked` has an empty text. Comparing as text lets 1 match "1".
    setChecked(bound && !bound->isNull() && variantToText(bound->value()) == variantToText(valueChecked));
}

DBRadioGroup::DBRadioGroup(const QString& name, const QString& caption, QWidget* parent)
    : DataBound(name, caption, parent) {
    // The control uses its own `onClick` to write; a form that assigns another handler stops the
    // writing.
    onClick = [this] {
        const int index = itemIndex();
        if (index >= 0)
            writeField(values.isEmpty() ? QVariant(index) : QVariant(values.value(index)));
    };
}

void DBRadioGroup::refresh() {
    const Field* bound = link.field();
    setEnabled(link.canWrite() || !bound);
    if (!bound || bound->isNull())
        return setItemIndex(-1);
    // With `values` of "A" and "B", a field holding "B" selects item 1. A value not in the list
    // gives -1, and a position without a button also clears the selection.
    setItemIndex(values.isEmpty() ? bound->asInt() : int(values.indexOf(bound->asString())));
}

}  // namespace novaprox
