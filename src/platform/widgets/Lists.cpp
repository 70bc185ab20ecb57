#include "platform/widgets/Lists.h"

#include <QKeyEvent>

#include "platform/widgets/UpperCaseValidator.h"

namespace novaprox {

ComboBox::ComboBox(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    setInsertPolicy(NoInsert);
    connect(this, &QComboBox::activated, this, [this] { fire(onSelect); });
}

QString ComboBox::value() const {
    return currentData().toString();
}

void ComboBox::setValue(const QString& value) {
    for (int index = 0; index < count(); ++index) {
        if (itemData(index).toString() == value)
            return setCurrentIndex(index);
    }
    setCurrentIndex(-1);
}

void ComboBox::setUpperCase(bool upperCase) {
    if (isEditable())
        setValidator(upperCase ? new UpperCaseValidator(this) : nullptr);
}

ListBox::ListBox(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    connect(this, &QListWidget::clicked, this, [this] { fire(onClick); });
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    ControlOf::keyPressEvent(event);
    if (currentRow() != before)
        fire(onClick);
}

void CheckList::addCheckItem(const QString& text, bool checked) {
    addItem(text);
    setItemChecked(count() - 1, checked);
}

bool CheckList::isItemChecked(int index) const {
    return item(index) && item(index)->checkState() == Qt::Checked;
}

void CheckList::setItemChecked(int index, bool checked) {
    if (item(index))
        item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace novaprox
