#pragma once

#include <QStringList>

#include "platform/dataset/DataSet.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Lists.h"

namespace novaprox {

/// Ties a control to one field of a dataset: the control shows the field's value in the current row and writes what
/// the user changes into it, putting the dataset in edit state first. Neither is owned; a dataset that is destroyed
/// unties itself.
class FieldLink {
public:
    /// `show` brings the control up to date with the field.
    explicit FieldLink(std::function<void()> show);

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const { return dataSet_; }
    void setFieldName(const QString& fieldName);
    const QString& fieldName() const { return fieldName_; }
    /// Null while the dataset is missing or closed, or has no such field.
    Field* field() const;
    /// Whether the user may change the field now.
    bool canWrite() const;

    /// Stores a value that the user gave; the control is not told of it again. What the dataset raises goes to the
    /// handlers' error reporter.
    void write(const QVariant& value);

private:
    void bind();

    std::function<void()> show_;
    DataSet* dataSet_ = nullptr;
    QString fieldName_;
    DataSet::Subscription subscription_;
    bool writing_ = false;
};

/// The behaviour that every data-bound kind shares over its unbound twin.
template <class Unbound>
class DataBound : public Unbound {
public:
    /// Takes the arguments of the unbound twin.
    template <class... Arguments>
    explicit DataBound(const QString& name, Arguments&&... arguments)
        : Unbound(name, std::forward<Arguments>(arguments)...), link([this] {
              refreshing_ = true;
              refresh();
              refreshing_ = false;
          }) {}

    FieldLink link;

protected:
    /// Shows the field and takes its read-only state.
    virtual void refresh() = 0;

    /// Writes a change of the control into the field, unless the change is the field being shown.
    void writeField(const QVariant& value) {
        if (!refreshing_)
            link.write(value);
    }

private:
    bool refreshing_ = false;
};

/// An edit of a text field.
class DBEdit : public DataBound<Edit> {
public:
    explicit DBEdit(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// A data-bound edit that the standard look only upper-cases.
class PlainDBEdit : public DBEdit {
public:
    using DBEdit::DBEdit;
};

class DBNumericEdit : public DataBound<NumericEdit> {
public:
    explicit DBNumericEdit(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

class DBButtonEdit : public DataBound<ButtonEdit> {
public:
    explicit DBButtonEdit(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

/// Empty text writes null.
class DBDateEdit : public DataBound<DateEdit> {
public:
    explicit DBDateEdit(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

class DBMemo : public DataBound<Memo> {
public:
    explicit DBMemo(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

/// A data-bound memo that the standard look only wraps.
class PlainDBMemo : public DBMemo {
public:
    using DBMemo::DBMemo;
};

/// A list whose items stand for field values: each item's value when it has one, else its text. A value that no
/// item stands for selects none, or shows as typed text in an editable list.
class DBComboBox : public DataBound<ComboBox> {
public:
    explicit DBComboBox(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QVariant valueOf(int index) const;
};

/// A list of the rows of another dataset: it shows their `listField` and writes their `keyField` into the field.
class DBLookupComboBox : public DataBound<ComboBox> {
public:
    explicit DBLookupComboBox(const QString& name = {}, QWidget* parent = nullptr);

    /// Fills the list from the rows that `source` has now.
    void setListSource(DataSet& source, const QString& keyField, const QString& listField);

protected:
    void refresh() override;
};

/// A check box of a field that holds `valueChecked` or `valueUnchecked`; any other value, null included, shows the
/// box unchecked.
class DBCheckBox : public DataBound<CheckBox> {
public:
    explicit DBCheckBox(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    QVariant valueChecked = 1;
    QVariant valueUnchecked = 0;

protected:
    void refresh() override;
};

/// Radio buttons whose position stands for the field value in `values` (or, while that is empty, the position).
class DBRadioGroup : public DataBound<RadioGroup> {
public:
    explicit DBRadioGroup(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    QStringList values;

protected:
    void refresh() override;
};

}  // namespace novaprox
