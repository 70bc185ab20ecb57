#pragma once

#include <QComboBox>
#include <QListWidget>

#include "platform/widgets/Control.h"

namespace novaprox {

/// A drop-down list whose items may each carry a value: `addItem(text, value)`.
class ComboBox : public ControlOf<QComboBox> {
public:
    explicit ComboBox(const QString& name = {}, QWidget* parent = nullptr);

    /// The user chose an item.
    std::function<void()> onSelect;

    /// The value of the selected item; empty when there is none.
    QString value() const;
    /// Selects the item with this value, or none.
    void setValue(const QString& value);
    /// Makes the text typed into an editable list upper case.
    void setUpperCase(bool upperCase);
};

class ListBox : public ControlOf<QListWidget> {
public:
    explicit ListBox(const QString& name = {}, QWidget* parent = nullptr);

    /// The user selected an item, with the mouse or a key.
    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A list with a check box on each item.
class CheckList : public ListBox {
public:
    using ListBox::ListBox;

    void addCheckItem(const QString& text, bool checked);
    bool isItemChecked(int index) const;
    void setItemChecked(int index, bool checked);
};

}  // namespace novaprox
