#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>

#include "platform/widgets/Control.h"

class QAbstractButton;
class QButtonGroup;

namespace novaprox {

/// A surface for other controls: transparent, or filled with `setColor`'s colour or a gradient.
class Panel : public ControlOf<QWidget> {
public:
    explicit Panel(const QString& name = {}, QWidget* parent = nullptr);

    int cornerRadius = 0;
    /// A one-pixel outline, when valid.
    QColor borderColor;
    /// Fills the panel from `gradientStart` at the top to `gradientStop` at the bottom.
    bool gradient = false;
    QColor gradientStart;
    QColor gradientStop;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class GroupBox : public ControlOf<QGroupBox> {
public:
    explicit GroupBox(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);
};

/// A group box whose items are buttons, laid out column after column.
class ItemGroup : public GroupBox {
public:
    /// The user clicked an item, or moved the selection to it.
    std::function<void()> onClick;

    /// Replaces the items; none is checked afterwards.
    void setItems(const QStringList& items, int columns = 1);
    int count() const;
    QAbstractButton* item(int index) const;

protected:
    ItemGroup(const QString& name, const QString& caption, bool exclusive, QWidget* parent);

    QButtonGroup* const buttons_;
};

class RadioGroup : public ItemGroup {
public:
    explicit RadioGroup(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    /// The selected item, -1 for none.
    int itemIndex() const;
    void setItemIndex(int index);
};

class CheckGroup : public ItemGroup {
public:
    explicit CheckGroup(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    bool isItemChecked(int index) const;
    void setItemChecked(int index, bool checked);
};

/// One page of a `PageControl`.
class TabSheet : public Panel {
public:
    using Panel::Panel;
};

class PageControl : public ControlOf<QTabWidget> {
public:
    explicit PageControl(const QString& name = {}, QWidget* parent = nullptr);

    bool boldCurrentTab = false;

    /// Adds a page and returns it, to be filled.
    TabSheet* addPage(const QString& name, const QString& caption);
};

/// A column of groups, each a caption over its controls; one group is open at a time. Its colour shows around and
/// behind the groups.
class GroupBar : public ControlOf<QToolBox> {
public:
    explicit GroupBar(const QString& name = {}, QWidget* parent = nullptr);

    /// Adds a group and returns its surface, to be filled. (Within a frame, `Panel` alone names a frame shape.)
    novaprox::Panel* addGroup(const QString& name, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ToolButton;

/// A row of tool buttons.
class Toolbar : public ControlOf<QToolBar> {
public:
    explicit Toolbar(const QString& name = {}, QWidget* parent = nullptr);

    /// A line along the top edge that sets the bar off from what is above it.
    bool divider = true;

    /// Adds a button at the end of the row.
    ToolButton* addButton(const QString& name, const QString& caption);
    /// Whether the buttons show their captions beside their glyphs, or the glyphs alone.
    bool captionsShown() const { return toolButtonStyle() == Qt::ToolButtonTextBesideIcon; }
    void setCaptionsShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace novaprox
