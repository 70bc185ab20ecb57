/*
 * Builds the surfaces that hold other controls, and the groups of radio buttons and check boxes.
 * The constructors set `container` to tell a surface for a form's controls from an item group,
 * whose buttons are its own parts. An item group gives each button its position as id in a
 * QButtonGroup, and lookup and selection both go through those ids. Colours and lines are painted
 * by hand: the group bar fills its background before Qt paints, the toolbar draws its line
 * afterwards.
 */
#include "platform/widgets/Containers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

#include "platform/widgets/Buttons.h"

namespace novaprox {
namespace {

/// Puts a control made late right after `previous`, which need not take the focus itself.
void joinTabOrder(QWidget* previous, QWidget* next) {
    // Qt ignores `setTabOrder` for a widget whose policy is NoFocus, as a group box's may be, so
    // `previous` takes the focus just for this call.
    const Qt::FocusPolicy policy = previous->focusPolicy();
    previous->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(previous, next);
    previous->setFocusPolicy(policy);
}

}  // namespace

Panel::Panel(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    container = true;
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius > 0);
    if (gradient) {
        // The gradient wins over the normal colour. With neither, the painter keeps its empty
        // brush and the panel stays transparent.
        QLinearGradient fill(0, 0, 0, height());
        fill.setStops({{0, gradientStart}, {1, gradientStop}});
        painter.setBrush(fill);
    } else if (colors().normal.isValid()) {
        painter.setBrush(colors().normal);
    }
    // A one-pixel pen is centred on its path, so half a pixel of inset keeps the outline inside
    // the widget: at a width of 100 the path runs from 0.5 to 99.5 and the line covers 0 to 100.
    const qreal inset = borderColor.isValid() ? 0.5 : 0;
    painter.setPen(borderColor.isValid() ? QPen(borderColor) : QPen(Qt::NoPen));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
}

GroupBox::GroupBox(const QString& name, const QString& caption, QWidget* parent) : ControlOf(name, parent) {
    container = true;
    setTitle(caption);
}

ItemGroup::ItemGroup(const QString& name, const QString& caption, bool exclusive, QWidget* parent)
    : GroupBox(name, caption, parent), buttons_(new QButtonGroup(this)) {
    // Undoes what the `GroupBox` constructor has just set.
    container = false;
    new QGridLayout(this);
    buttons_->setExclusive(exclusive);
    // `idClicked` does not follow `setChecked`, so a selection made by the program leaves
    // `onClick` silent.
    connect(buttons_, &QButtonGroup::idClicked, this, [this] { fire(onClick); });
}

void ItemGroup::setItems(const QStringList& items, int columns) {
    // Deleting a button also takes it out of the button group and the grid.
    qDeleteAll(buttons_->buttons());
    auto* grid = static_cast<QGridLayout*>(layout());
    // Rounds up, so `columns` is an upper limit: 7 items in 3 columns give 6 / 3 + 1 = 3 rows, and
    // item 5 lands in row 2, column 1. Without items the loop never divides by `rows`, which may
    // then be 0.
    const int rows = int(items.size() - 1) / std::max(columns, 1) + 1;
    QWidget* previous = this;
    for (int index = 0; index < items.size(); ++index) {
        QAbstractButton* button = nullptr;
        if (buttons_->exclusive()) {
            button = new QRadioButton(items[index], this);
        } else {
            button = new QCheckBox(items[index], this);
        }
        buttons_->addButton(button, index);
        grid->addWidget(button, index % rows, index / rows);
        joinTabOrder(previous, button);
        previous = button;
    }
}

int ItemGroup::count() const {
    return int(buttons_->buttons().size());
}

QAbstractButton* ItemGroup::item(int index) const {
    return buttons_->button(index);
}

RadioGroup::RadioGroup(const QString& name, const QString& caption, QWidget* parent)
    : ItemGroup(name, caption, true, parent) {}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (item(index))
        return item(index)->setChecked(true);
    // An exclusive group refuses to lose its selection.
    buttons_->setExclusive(false);
    // With nothing selected `itemIndex` is -1, for which `item` returns null.
    if (item(itemIndex()))
        item(itemIndex())->setChecked(false);
    buttons_->setExclusive(true);
}

CheckGroup::CheckGroup(const QString& name, const QString& caption, QWidget* parent)
    : ItemGroup(name, caption, false, parent) {}

bool CheckGroup::isItemChecked(int index) const {
    return item(index) && item(index)->isChecked();
}

void CheckGroup::setItemChecked(int index, bool checked) {
    if (item(index))
        item(index)->setChecked(checked);
}

PageControl::PageControl(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    container = true;
}

TabSheet* PageControl::addPage(const QString& name, const QString& caption) {
    auto* page = new TabSheet(name, this);
    addTab(page, caption);
    return page;
}

GroupBar::GroupBar(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    container = true;
}

Panel* GroupBar::addGroup(const QString& name, const QString& caption) {
    auto* group = new novaprox::Panel(name);
    // Must come before the loop below: only now does the group have a parent, inside the scroll
    // area that the tool box makes for it.
    addItem(group, caption);
    // The bar's colour shows through the group and through the scroll area that holds it.
    for (QWidget* holder = group; holder && holder != this; holder = holder->parentWidget())
        holder->setAutoFillBackground(false);
    return group;
}

void GroupBar::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with its statement, before the base class starts to paint on the
    // same widget.
    if (colors().normal.isValid())
        QPainter(this).fillRect(rect(), colors().normal);
    QToolBox::paintEvent(event);
}

Toolbar::Toolbar(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    container = true;
    setMovable(false);
    setFloatable(false);
}

ToolButton* Toolbar::addButton(const QString& name, const QString& caption) {
    auto* button = new ToolButton(name, caption, this);
    // The signal connected below reports later changes only, so the present style is copied first.
    button->setToolButtonStyle(toolButtonStyle());
    // A bar passes its style on only to the buttons that it makes from actions itself.
    connect(this, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    addWidget(button);
    return button;
}

void Toolbar::setCaptionsShown(bool shown) {
    setToolButtonStyle(shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void Toolbar::paintEvent(QPaintEvent* event) {
    QToolBar::paintEvent(event);
    if (!divider)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);
}

}  // namespace novaprox
