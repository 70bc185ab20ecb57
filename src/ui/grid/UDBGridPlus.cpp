/*
 * Shows a dataset in a table and keeps each grid's column layout, sort and current record between
 * sessions. DataSetModel subscribes to the dataset, turns its events into row changes and then
 * hands each event to dataSetChanged, which loads the layout on opening, picks the same records
 * again and follows the cursor. Layout settings pass through the view that CfgLayout supplies,
 * under the name from Section. updatingConfig_ marks a load, save or restore in progress, and
 * SaveAll writes nothing until layoutLoaded_ is set. Columns are addressed by position on screen,
 * which the header maps to the model's own order.
 */
#include "ui/grid/UDBGridPlus.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "dictionary/UDmDicDataSet.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "platform/widgets/StandardDialogs.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/grid/UFrmExportar.h"
#include "ui/grid/UFrmGrdColunas.h"
#include "ui/layout/UClasseLayoutDB.h"

namespace novaprox {

namespace {

/// Swallows what a layout step raises: a grid always opens, at worst with its form's columns.
template <class Body>
void quietly(Body&& body) {
    // What the body did before it raised stays done, and the caller goes on with its next step. In
    // LoadAll a sort that fails therefore does not cost the grid its widths.
    try {
        body();
    } catch (...) {
    }
}

/// Holds a flag set for as long as it lives, and puts back what it was.
class Raise {
public:
    // Remembering the earlier value makes nesting work: LoadColPositions raises updatingConfig_
    // inside LoadAll, and putting back plain false there would end the protection for the steps
    // that follow.
    explicit Raise(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Raise() { flag_ = before_; }
    Raise(const Raise&) = delete;
    Raise& operator=(const Raise&) = delete;

private:
    bool& flag_;
    bool before_;
};

/// Sorts (item, position) pairs by position, equal positions keeping their order.
template <class Item>
void sortByPosition(std::vector<std::pair<Item, int>>& pairs) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
}

/// Values joined by ";", a value being quoted when it holds the delimiter, a quote or a blank.
QString delimitedText(const QStringList& values) {
    // A single empty value would otherwise give an empty text, which LoadRecNo takes to mean that
    // no key was saved.
    if (values.size() == 1 && values.front().isEmpty())
        return "\"\"";
    QStringList parts;
    for (const QString& value : values) {
        const bool quote =
            std::any_of(value.begin(), value.end(), [](QChar c) { return c == ';' || c == '"' || c.unicode() <= ' '; });
        // A quote inside a quoted value is doubled. The values 10 and a;b give 10;"a;b", and the
        // value x"y gives "x""y".
        parts << (quote ? '"' + QString(value).replace("\"", "\"\"") + '"' : value);
    }
    return parts.join(';');
}

// Reads back what delimitedText writes: 10;"a;b" gives 10 and a;b. An empty text gives one empty
// value, not an empty list, because the last value is added after the loop without a delimiter to
// end it.
QStringList splitDelimited(const QString& text) {
    QStringList values;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes in a row stand for one quote in the value, so the second is skipped; a
            // lone quote closes the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                current += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            values << current;
            current.clear();
        } else {
            current += c;
        }
    }
    values << current;
    return values;
}

/// Lines of the layout log, written only in debug mode.
void logLayout(const QString& line) {
    if (Sistema && Sistema->inDebug())
        GravaLogArquivo(GetPastaLog() + "Debug_Layout.log", line);
}

// Fields whose saved sort is not taken up again; LoadColOrder compares the stored name with these,
// in any mix of cases.
bool isDiscardedOrder(const QString& field) {
    const QString upper = field.toUpper();
    return upper == "MARCADO" || upper == "SELECIONADO";
}

}  // namespace

// The model

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

// The old subscription goes first, so the former dataset can no longer report here. A null dataset
// leaves the model with no rows. This path does not call onDataSetEvent, which is why
// TDBGridPlus::SetDataSet sends its own Opened.
void DataSetModel::setDataSet(DataSet* dataSet) {
    subscription_.reset();
    dataSet_ = dataSet;
    if (dataSet_)
        subscription_ = dataSet_->subscribe([this](DataSetEvent event) { changed(event); });
    syncRows();
}

void DataSetModel::changed(DataSetEvent event) {
    {
        // Up only while the rows are brought into line, so that rememberPicked can tell a
        // selection lost with its rows from one the user changed. It is down again before the
        // grid's handler runs.
        Raise changing(changing_);
        // The pointer is cleared before syncRows, which then counts no rows instead of asking a
        // dataset that is going away.
        if (event == DataSetEvent::Destroyed) {
            subscription_.reset();
            dataSet_ = nullptr;
        }
        // A changed value repaints just the current row. Moving the cursor and changing state
        // leave the rows as they are; the remaining events compare the row count again.
        if (event == DataSetEvent::ValueChanged && dataSet_ && dataSet_->currentRow() >= 0 && !columns.empty()) {
            const int row = dataSet_->currentRow();
            if (row < rows_)
                Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        } else if (event != DataSetEvent::Moved && event != DataSetEvent::StateChanged) {
            syncRows();
        }
    }
    // Comes after the rows are in line, because the handler builds indexes for the dataset's
    // present rows.
    if (onDataSetEvent)
        onDataSetEvent(event);
}

// Rows are added or dropped at the end, whichever record came or went: from 10 to 7 removes rows 7
// to 9. The closing dataChanged repaints all the rest, whose contents may have shifted. rows_
// changes between the begin and end calls, as Qt's models require.
void DataSetModel::syncRows() {
    const int wanted = dataSet_ && dataSet_->isActive() ? dataSet_->rowCount() : 0;
    if (wanted < rows_) {
        beginRemoveRows({}, wanted, rows_ - 1);
        rows_ = wanted;
        endRemoveRows();
    } else if (wanted > rows_) {
        beginInsertRows({}, rows_, wanted - 1);
        rows_ = wanted;
        endInsertRows();
    }
    if (rows_ > 0 && !columns.empty())
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void DataSetModel::addColumn(TColumn column) {
    const int at = columnCount();
    beginInsertColumns({}, at, at);
    columns.push_back(std::move(column));
    endInsertColumns();
}

void DataSetModel::clearColumns() {
    // With no columns the last index would be -1, which is not a range Qt accepts.
    if (columns.empty())
        return;
    beginRemoveColumns({}, 0, columnCount() - 1);
    columns.clear();
    endRemoveColumns();
}

// Null covers a closed dataset, a column out of range, a blank name and a name the dataset does
// not have. Callers take null as a column with nothing to show, sort or measure.
Field* DataSetModel::fieldOf(int column) const {
    if (!dataSet_ || !dataSet_->isActive() || column < 0 || column >= columnCount())
        return nullptr;
    const QString& name = columns[static_cast<size_t>(column)].FieldName;
    return name.trimmed().isEmpty() ? nullptr : dataSet_->findField(name.trimmed());
}

void DataSetModel::titlesChanged() {
    if (!columns.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// A table has no child items, so a valid parent must report no rows; the same holds for the
// columns.
int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const TColumn& column = columns[static_cast<size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole: {
            Field* field = fieldOf(index.column());
            if (!field)
                return {};
            // Qt calls this while painting and exceptions must not pass through its code, so a
            // value that cannot be formatted leaves its cell empty.
            try {
                return field->displayTextOf(dataSet_->valueAt(index.row(), field->index()));
            } catch (const std::exception&) {
                return {};
            }
        }
        case Qt::TextAlignmentRole: return QVariant::fromValue(column.Alignment);
        default: return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The title falls back to the field name, and column measuring and the column chooser read it
    // from here as well. Bold marks the column that Order last sorted by.
    const TColumn& column = columns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.TitleCaption.isEmpty() ? column.FieldName : column.TitleCaption;
    if (role == Qt::FontRole && column.TitleBold) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

// The painting of alternate rows

class ZebraDelegate : public QStyledItemDelegate {
public:
    explicit ZebraDelegate(TDBGridPlus& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    // The background is painted by hand and the base class then draws the text over it. The
    // column's own colour beats the zebra shading and the selection colour beats both. White
    // counts as no colour of its own, so such a column keeps the stripes.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        QColor brush = Qt::white;
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        DataSet* dataSet = grid_.GetDataSet();
        if (dataSet && dataSet->isActive() && !dataSet->isEmpty()) {
            // The shading counts rows from the first one on screen, as the grid's buffer does.
            const int bufferRow = index.row() - std::max(0, grid_.rowAt(0));
            // With row 5 topmost, row 5 gives 0 and is white, row 6 gives 1 and takes the zebra
            // colour. rowAt gives -1 when no row lies there, which the max turns into 0.
            brush = bufferRow % 2 == 1 ? grid_.ZebraColor : QColor(Qt::white);
            const TColumn& column = grid_.model_.columns[static_cast<size_t>(index.column())];
            if (column.Color.isValid() && column.Color != QColor(Qt::white))
                brush = column.Color;
            if (selected)
                brush = grid_.ZebraSelectionColor;
            cell.font.setBold(selected);
        }
        painter->fillRect(option.rect, brush);
        // A column without a field gets its background and no text.
        if (!grid_.model_.fieldOf(index.column()))
            return;
        // With these flags left on, the style would paint its own highlight over the brush chosen
        // above.
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        cell.backgroundBrush = brush;
        // The form's colour holds for selected cells too: an inactive row stays grey when chosen.
        const QColor text = ask(QColor(Qt::black), grid_.onCellTextColor, index.row());
        cell.palette.setColor(QPalette::Text, text);
        QStyledItemDelegate::paint(painter, cell, index);
    }

private:
    TDBGridPlus& grid_;
};

// The grid

TDBGridPlus::TDBGridPlus(const QString& name, QWidget* parent) : ControlOf<QTableView>(name, parent) {
    setModel(&model_);
    setItemDelegate(new ZebraDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Dragging a title changes only its position in the header; model_.columns keeps its order.
    // That is why positions and logical columns are told apart throughout.
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logicalIndex) { TitleClick(horizontalHeader()->visualIndex(logicalIndex)); });
    setStyleSheet("QTableView { background: white; }");
    model_.onDataSetEvent = [this](DataSetEvent event) { dataSetChanged(event); };
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { rememberPicked(); });

    botao_ = new MenuButton("BtnGrd", ":", this);
    QFont bold = botao_->font();
    bold.setBold(true);
    botao_->setFont(bold);
    // Without focus of its own, the button leaves the keyboard with the grid when clicked.
    botao_->setFocusPolicy(Qt::NoFocus);
    botao_->setFixedSize(14, 20);
    botao_->onClick = [this] { ShowFrmGrdColunas(); };
    placeButton();
}

TDBGridPlus::~TDBGridPlus() {
    // Needs the dataset still attached, so the detaching comes last.
    clearIndexes();
    // Sends the view's pending changes, which the view may raise.
    quietly([this] { cfgLayout_.reset(); });
    model_.setDataSet(nullptr);
}

void TDBGridPlus::placeButton() {
    // It stands over the corner where the row indicator and the titles meet.
    botao_->move(-1, -1);
    botao_->raise();
}

// Names

QString TDBGridPlus::Section() {
    // Built once and then kept, so a dataset assigned later does not change it, while SetSection
    // with a blank text has it built again. Grid GrdItens on form FrmPedido with dataset CdsItens
    // gives FRMPEDIDO_CDSITENS; without a dataset name it gives FRMPEDIDO_GRDITENS.
    if (section_.trimmed().isEmpty()) {
        const QWidget* form = owningForm();
        const QString owner = form ? form->objectName().trimmed().toUpper() : QString();
        const QString dataSet = GetDataSet() ? GetDataSet()->name.trimmed().toUpper() : QString();
        const QString grid = objectName().trimmed().toUpper();
        if (!owner.isEmpty() && !dataSet.isEmpty())
            section_ = owner + "_" + dataSet;
        else if (!owner.isEmpty())
            section_ = owner + "_" + grid;
        else if (!dataSet.isEmpty())
            section_ = dataSet + "_" + grid;
        else
            section_ = grid;
    }
    return section_;
}

// The nearest Form above the grid wins, even inside another window. Failing that it is the top
// window, and a grid without a parent has none, since window() would then return the grid itself.
QWidget* TDBGridPlus::owningForm() const {
    // A form shown inside another window still holds its own grids.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (dynamic_cast<Form*>(widget))
            return widget;
    return parentWidget() ? window() : nullptr;
}

void TDBGridPlus::SetSection(const QString& section) {
    section_ = section.trimmed().toUpper();
}

// Without a usable key of its own the grid takes one from the user who is logged in, so the result
// can change at login. CfgLayout checks for that on each call.
QString TDBGridPlus::Key() const {
    if (!key_.trimmed().isEmpty() && !key_.contains("Embarcadero"))
        return key_;
    const bool loggedIn = Sistema && Sistema->_INIT && !Sistema->_LoginUsuarioLogado.trimmed().isEmpty();
    return LayoutFileKey(loggedIn ? Sistema->_LoginUsuarioLogado : QString());
}

void TDBGridPlus::SetUseDBLayout(bool useDBLayout) {
    useDBLayout_ = useDBLayout;
    // The next CfgLayout call creates a view of the kind now asked for.
    quietly([this] { cfgLayout_.reset(); });
}

void TDBGridPlus::SetVisibledButton(bool visible) {
    visibledButton_ = visible;
    botao_->setVisible(visible);
}

TCustomIniFile* TDBGridPlus::CfgLayout() {
    const QString key = Key();
    // A view made for another key, such as before the login, is dropped and replaced below. A view
    // handed in through SetCfgLayout passes the same test and lasts only while its file name
    // matches the key.
    if (cfgLayout_ && cfgLayout_->FileName().compare(key + ".virtual", Qt::CaseInsensitive) != 0)
        quietly([this] { cfgLayout_.reset(); });
    if (!cfgLayout_) {
        if (useDBLayout_)
            cfgLayout_ = std::make_unique<TDBIniFile>(key);
        else
            cfgLayout_ = std::make_unique<TIniFile>(key);
    }
    return cfgLayout_.get();
}

void TDBGridPlus::SetCfgLayout(std::unique_ptr<TCustomIniFile> view) {
    quietly([this] { cfgLayout_.reset(); });
    cfgLayout_ = std::move(view);
}

void TDBGridPlus::sendLayout() {
    if (TCustomIniFile* view = CfgLayout())
        view->UpdateFile();
}

// Columns

int TDBGridPlus::logical(int position) const {
    // Positions run from left to right and count hidden columns too. If the third of three columns
    // is dragged to the front, position 0 is logical column 2.
    return horizontalHeader()->logicalIndex(position);
}

TColumn& TDBGridPlus::Column(int position) {
    // For a position outside the header logicalIndex gives -1, and at() then raises instead of
    // reading beyond the list.
    return model_.columns.at(static_cast<size_t>(logical(position)));
}

const TColumn& TDBGridPlus::Column(int position) const {
    return model_.columns.at(static_cast<size_t>(logical(position)));
}

int TDBGridPlus::ColumnWidth(int position) const {
    QHeaderView* header = horizontalHeader();
    const int section = logical(position);
    if (!header->isSectionHidden(section))
        return header->sectionSize(section);
    // A hidden section reports no size; its width is the one it will show again with.
    const QSignalBlocker quiet(header);
    // The blocker above keeps the header from announcing this brief showing, so the view does not
    // react to a mere measurement.
    header->showSection(section);
    const int width = header->sectionSize(section);
    header->hideSection(section);
    return width;
}

void TDBGridPlus::SetColumnWidth(int position, int width) {
    // A hidden section has no size of its own; the header keeps the one it will show again with.
    const int section = logical(position);
    if (horizontalHeader()->isSectionHidden(section)) {
        horizontalHeader()->showSection(section);
        horizontalHeader()->resizeSection(section, width);
        horizontalHeader()->hideSection(section);
    } else {
        horizontalHeader()->resizeSection(section, width);
    }
}

bool TDBGridPlus::ColumnVisible(int position) const {
    return !horizontalHeader()->isSectionHidden(logical(position));
}

void TDBGridPlus::SetColumnVisible(int position, bool visible) {
    horizontalHeader()->setSectionHidden(logical(position), !visible);
}

void TDBGridPlus::MoveColumn(int from, int to) {
    if (from != to)
        horizontalHeader()->moveSection(from, to);
}

// The new column is last in the model. The reference points into the model's list, so do not keep
// it across another AddColumn or a ClearColumns.
TColumn& TDBGridPlus::AddColumn(const QString& fieldName, const QString& titleCaption, int width) {
    model_.addColumn(TColumn{fieldName, titleCaption});
    const int section = ColumnCount() - 1;
    horizontalHeader()->resizeSection(section, width);
    return model_.columns.back();
}

void TDBGridPlus::ClearColumns() {
    model_.clearColumns();
}

int TDBGridPlus::ColumnOf(const QString& fieldName) const {
    // Compares without regard to case or surrounding blanks. If two columns name the same field,
    // the leftmost wins.
    for (int position = 0; position < ColumnCount(); ++position)
        if (Column(position).FieldName.trimmed().compare(fieldName.trimmed(), Qt::CaseInsensitive) == 0)
            return position;
    return -1;
}

Field* TDBGridPlus::ColumnField(int position) const {
    return model_.fieldOf(logical(position));
}

void TDBGridPlus::Loaded() {
    // Noted before validateColumns, which may remove the columns. restoreDefaultLayout later uses
    // it to choose between the snapshot and a fresh set built from the fields.
    ideDesignedColumns_ = ColumnCount() > 0;
    validateColumns();
    takeDefaultsSnapshot();
}

void TDBGridPlus::validateColumns() {
    if (ColumnCount() == 0)
        return;
    const bool anyNamed = std::any_of(model_.columns.begin(), model_.columns.end(),
                                      [](const TColumn& column) { return !column.FieldName.trimmed().isEmpty(); });
    // A list in which no column names a field is dropped whole, and ValidaGrid can then build one
    // from the dataset.
    if (!anyNamed) {
        ClearColumns();
        return;
    }
    DataSet* dataSet = GetDataSet();
    // A closed dataset cannot confirm any name, so nothing is judged yet. Once it is open, a
    // column with an unknown name is hidden but stays in the list.
    if (!dataSet || !dataSet->isActive())
        return;
    for (int position = 0; position < ColumnCount(); ++position) {
        const QString name = Column(position).FieldName.trimmed();
        if (!name.isEmpty() && !dataSet->findField(name))
            SetColumnVisible(position, false);
    }
}

void TDBGridPlus::takeDefaultsSnapshot() {
    // Taken once, and in LoadAll before the saved settings are applied, so the user's layout never
    // becomes the default. While there are no columns the flag stays down and a later call can
    // still take it.
    if (ColumnCount() == 0 || hasDefaultColumnsSnapshot_)
        return;
    DataSet* dataSet = GetDataSet();
    for (int position = 0; position < ColumnCount(); ++position) {
        const TColumn& column = Column(position);
        Field* field = dataSet ? dataSet->findField(column.FieldName.trimmed()) : nullptr;
        defaultColumns_.push_back(TGridPlusDefaultColumn{column.FieldName, column.TitleCaption, ColumnWidth(position),
                                                         ColumnVisible(position) && !(field && !field->visible),
                                                         position, column.Alignment, column.Color});
    }
    hasDefaultColumnsSnapshot_ = true;
}

void TDBGridPlus::restoreDefaultsSnapshot() {
    if (defaultColumns_.empty())
        return;
    Raise updating(updatingConfig_);
    DataSet* dataSet = GetDataSet();
    std::vector<std::pair<int, int>> placed;  // (logical column, position)
    // Entries are matched by name, so a default whose column is gone is skipped. Moves wait until
    // the loop is over, since moving here would shift the positions still being handled.
    for (const TGridPlusDefaultColumn& entry : defaultColumns_) {
        if (entry.FieldName.trimmed().isEmpty())
            continue;
        const int position = ColumnOf(entry.FieldName);
        if (position < 0)
            continue;
        TColumn& column = Column(position);
        Field* field = dataSet ? dataSet->findField(entry.FieldName.trimmed()) : nullptr;
        SetColumnWidth(position, entry.Width);
        SetColumnVisible(position, entry.Visible && !(field && !field->visible));
        if (!entry.TitleCaption.isEmpty())
            column.TitleCaption = entry.TitleCaption;
        column.Alignment = entry.Alignment;
        column.Color = entry.Color;
        if (entry.Index < ColumnCount())
            placed.emplace_back(logical(position), entry.Index);
    }
    sortByPosition(placed);
    // At step i the places before i are final. Each move shifts the columns in between, so the
    // present place is looked up again every time. To get C A B from A B C, C moves from 2 to 0
    // and then A and B already stand at 1 and 2.
    for (size_t i = 0; i < placed.size(); ++i)
        MoveColumn(horizontalHeader()->visualIndex(placed[i].first), static_cast<int>(i));
    model_.titlesChanged();
}

void TDBGridPlus::SetDefaultCols() {
    DataSet* dataSet = GetDataSet();
    // Optional because the silence needs a dataset and there may be none; it lasts to the end of
    // the method.
    std::optional<DataSet::Silence> silence;
    if (dataSet)
        silence.emplace(*dataSet);
    if (!defaultColumns_.empty())
        restoreDefaultsSnapshot();
    else
        SetColsVisible();
}

void TDBGridPlus::SetColsVisible() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet)
        return;
    for (int position = 0; position < ColumnCount(); ++position)
        if (Field* field = dataSet->findField(Column(position).FieldName.trimmed()))
            SetColumnVisible(position, field->visible);
}

void TDBGridPlus::ValidaGrid() {
    DataSet* dataSet = GetDataSet();
    // Columns come from the fields only when the form brought none, no snapshot exists and the
    // dataset is open. Invisible fields get a column too, hidden, so their place in the order is
    // kept.
    if (!defaultColumns_.empty() || ColumnCount() > 0 || !dataSet || !dataSet->isActive())
        return;
    for (const auto& field : dataSet->fields()) {
        AddColumn(field->name(), field->displayName());
        if (!field->visible)
            SetColumnVisible(ColumnCount() - 1, false);
    }
}

// The signature

QString TDBGridPlus::GetMD5() {
    // Signs the column names in screen order, or the dataset's field names if there are no
    // columns, or returns the stored signature if there is neither. Moving a column therefore
    // changes the result. In spite of the name it is a 32-bit hash and not MD5.
    QString text;
    if (ColumnCount() > 0) {
        for (int position = 0; position < ColumnCount(); ++position) {
            const QString name = Column(position).FieldName.trimmed().toUpper();
            // The bar after each name keeps different lists apart: AB, C gives AB|C| and A, BC
            // gives A|BC|.
            if (!name.isEmpty())
                text += name + "|";
        }
    } else if (DataSet* dataSet = GetDataSet()) {
        for (const auto& field : dataSet->fields())
            if (!field->name().trimmed().isEmpty())
                text += field->name().trimmed().toUpper() + "|";
    }
    if (text.isEmpty())
        return GetMD5Cfg();
    quint32 hash = 2166136261u;
    for (QChar c : text) {
        hash ^= c.unicode();
        // The unsigned product wraps at 32 bits, which is part of the hash; the result is written
        // as eight hexadecimal digits, padded with zeros.
        hash *= 16777619u;
    }
    return "SIG_" + QString("%1").arg(hash, 8, 16, QChar('0')).toUpper();
}

QString TDBGridPlus::GetMD5Cfg() {
    TCustomIniFile* view = CfgLayout();
    return view ? view->ReadString(Section(), "MD5", "###") : QString("###");
}

void TDBGridPlus::SetMD5Cfg() {
    TCustomIniFile* view = CfgLayout();
    if (!view)
        return;
    view->WriteString(Section(), "MD5", GetMD5());
    // The rule for all the Save steps: called alone, a step sends its own changes; inside SaveAll
    // the flag is up and a single send at the end covers them all.
    if (!updatingConfig_)
        view->UpdateFile();
}

// Loading and saving the layout

void TDBGridPlus::LoadAll() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet)
        return;
    validateColumns();
    // While this is up, Order does not write the loaded sort back to the view, and an Opened event
    // does not start a second load from within this one.
    Raise updating(updatingConfig_);
    DataSet::Silence silence(*dataSet);
    logLayout(QString("[LoadAll INICIO] Section=%1 ColsCount=%2 DataSet=%3")
                  .arg(Section())
                  .arg(ColumnCount())
                  .arg(dataSet->name));
    ValidaGrid();
    // Has to stand between building the columns and applying the saved settings, or the defaults
    // would already hold the user's layout.
    takeDefaultsSnapshot();
    if (ColumnCount() > 0)
        customized_ = true;
    quietly([this] { LoadColOrder(); });
    quietly([this] { LoadColPositions(); });
    quietly([this] { LoadColVisibles(); });
    quietly([this] { LoadColSizes(); });
    // Last of the loads, because Order ends on the first record and would undo the restored one.
    quietly([this] { LoadRecNo(); });
    logColumns("LoadAll");
    // Opens the way for SaveAll, which refuses to write until this is set.
    layoutLoaded_ = true;
}

void TDBGridPlus::SaveAll() {
    // A grid whose dataset never opened would overwrite the saved layout with its form's columns.
    if (!layoutLoaded_) {
        logLayout("[SaveAll BLOQUEADO] Layout nunca foi carregado. Section=" + Section());
        return;
    }
    if (ColumnCount() == 0)
        return;
    logLayout(QString("[SaveAll INICIO] Section=%1 ColsCount=%2 DataSet=%3")
                  .arg(Section())
                  .arg(ColumnCount())
                  .arg(GetDataSet() ? GetDataSet()->name : QString()));
    {
        Raise updating(updatingConfig_);
        quietly([this] { SaveRecNo(); });
        quietly([this] { SaveColPositions(); });
        quietly([this] { SaveColSizes(); });
        quietly([this] { SaveColOrder(); });
        quietly([this] { SaveColVisibles(); });
        quietly([this] { SetMD5Cfg(); });
        logColumns("SaveAll");
    }
    // Sends in one go what the steps wrote while updatingConfig_ held back their own sends.
    quietly([this] { sendLayout(); });
}

void TDBGridPlus::logColumns(const QString& step) {
    if (!Sistema || !Sistema->inDebug())
        return;
    for (int position = 0; position < ColumnCount(); ++position)
        logLayout(QString("[%1 COL %2] Field=%3 Visible=%4 Width=%5")
                      .arg(step)
                      .arg(position)
                      .arg(Column(position).FieldName, ColumnVisible(position) ? "True" : "False")
                      .arg(ColumnWidth(position)));
}

int TDBGridPlus::GetPPI() const {
    if (QScreen* screen = this->screen())
        return qRound(screen->logicalDotsPerInchX());
    return 96;
}

int TDBGridPlus::to96(int width) const {
    // Widths are stored as if for 96 dots per inch, so they suit any screen: 150 pixels at 120 dpi
    // are saved as 120 and open as 150 there, or as 120 on a 96 dpi screen.
    return qRound(width * 96.0 / GetPPI());
}

int TDBGridPlus::from96(int width) const {
    return qRound(width * GetPPI() / 96.0);
}

void TDBGridPlus::SaveColSizes() {
    TCustomIniFile* view = CfgLayout();
    for (int position = 0; position < ColumnCount(); ++position) {
        const QString name = Column(position).FieldName.trimmed();
        if (!name.isEmpty())
            view->WriteInteger(Section(), name + "_Width", to96(ColumnWidth(position)));
    }
    if (!updatingConfig_)
        view->UpdateFile();
}

void TDBGridPlus::LoadColSizes() {
    TCustomIniFile* view = CfgLayout();
    // The widest a column may be is the whole desktop across all screens, or 65536 pixels when
    // there is no screen to ask.
    const int desktop =
        QApplication::primaryScreen() ? QApplication::primaryScreen()->virtualGeometry().width() : 1 << 16;
    for (int position = 0; position < ColumnCount(); ++position) {
        const QString name = Column(position).FieldName.trimmed();
        if (name.isEmpty())
            continue;
        // The default is the present width sent through the same conversion, so a column without a
        // saved width keeps its own, give or take rounding.
        const int width = from96(view->ReadInteger(Section(), name + "_Width", to96(ColumnWidth(position))));
        // A width outside the range, such as a stored 0, is passed over and the column stays as
        // wide as it was.
        if (width >= 15 && width <= desktop)
            SetColumnWidth(position, width);
    }
}

void TDBGridPlus::SaveColPositions() {
    TCustomIniFile* view = CfgLayout();
    for (int position = 0; position < ColumnCount(); ++position) {
        const QString name = Column(position).FieldName.trimmed();
        if (!name.isEmpty())
            view->WriteInteger(Section(), name + "_Index", position);
    }
    if (!updatingConfig_)
        view->UpdateFile();
}

void TDBGridPlus::LoadColPositions() {
    if (ColumnCount() == 0)
        SetDefaultCols();
    if (ColumnCount() <= 1)
        return;
    TCustomIniFile* view = CfgLayout();
    // Columns that were never saved follow the saved ones, in their present order.
    std::vector<std::pair<int, int>> placed;  // (logical column, saved position)
    placed.reserve(ColumnCount());
    // The 1000 puts unsaved columns behind the saved ones. If NOME was saved at 0 and ID at 1, and
    // OBS stands at 2 with nothing saved, OBS counts as 1002 and the order is NOME, ID, OBS.
    for (int position = 0; position < ColumnCount(); ++position)
        placed.emplace_back(
            logical(position),
            view->ReadInteger(Section(), Column(position).FieldName.trimmed() + "_Index", position + 1000));
    sortByPosition(placed);
    // All the places were read before the first move, since each move changes the positions that
    // the reading loop runs through.
    Raise updating(updatingConfig_);
    for (size_t i = 0; i < placed.size(); ++i)
        MoveColumn(horizontalHeader()->visualIndex(placed[i].first), static_cast<int>(i));
}

void TDBGridPlus::SaveColVisibles() {
    TCustomIniFile* view = CfgLayout();
    for (int position = 0; position < ColumnCount(); ++position) {
        const QString name = Column(position).FieldName.trimmed();
        if (!name.isEmpty())
            view->WriteBool(Section(), name + "_Visible", ColumnVisible(position));
    }
    if (!updatingConfig_)
        view->UpdateFile();
}

void TDBGridPlus::LoadColVisibles() {
    const TDmDicDataSet& dictionary = TDmDicDataSet::CreateDM();
    TCustomIniFile* view = CfgLayout();
    DataSet* dataSet = GetDataSet();
    for (int position = 0; position < ColumnCount(); ++position) {
        const QString name = Column(position).FieldName.trimmed();
        if (name.isEmpty())
            continue;
        Field* field = dataSet ? dataSet->findField(name) : nullptr;
        // A missing or invisible field, or a refusal by the dictionary, hides the column whatever
        // was saved. The saved choice counts only after that, with the present visibility as its
        // default.
        if (!field || !field->visible || !dictionary.Dicionario.GetDisplayVisible(name))
            SetColumnVisible(position, false);
        else
            SetColumnVisible(position, view->ReadBool(Section(), name + "_Visible", ColumnVisible(position)));
    }
}

void TDBGridPlus::SaveColOrder() {
    TCustomIniFile* view = CfgLayout();
    view->WriteString(Section(), "FieldOrder", FieldOrder);
    view->WriteBool(Section(), "FieldTypeOrder_Asc", FieldTypeOrder == ftoAscending);
    if (!updatingConfig_)
        view->UpdateFile();
}

void TDBGridPlus::LoadColOrder() {
    if (!GetDataSet())
        return;
    quietly([this] {
        TCustomIniFile* view = CfgLayout();
        // OrderCol and OrderCol_ASC are read as the defaults of the first pair, so a layout that
        // holds only those still sorts. With neither direction stored the sort is ascending.
        QString field = view->ReadString(Section(), "FieldOrder", view->ReadString(Section(), "OrderCol", {}));
        if (isDiscardedOrder(field))
            field.clear();
        const bool ascending =
            view->ReadBool(Section(), "FieldTypeOrder_Asc", view->ReadBool(Section(), "OrderCol_ASC", true));
        // Passing false for changeAscending takes the saved direction as it is; true would flip
        // whatever the grid has now.
        if (!field.isEmpty())
            Order(field, false, true, ascending);
    });
}

void TDBGridPlus::SaveRecNo() {
    DataSet* dataSet = GetDataSet();
    // With no record to remember, the one saved earlier stays as it is.
    if (!dataSet || !dataSet->isActive() || dataSet->isEmpty())
        return;
    TCustomIniFile* view = CfgLayout();
    QStringList keys;
    // A catalogue that cannot be read leaves the record to its number.
    quietly([&] { keys = dataSet->keyFieldNames(); });
    if (keys.isEmpty() && dataSet->findField("ID"))
        keys << "ID";
    if (!keys.isEmpty()) {
        QStringList values;
        for (const QString& key : keys) {
            Field* field = dataSet->findField(key);
            // A key field that the dataset lacks still adds an empty value, so the number of
            // values matches the number of names, which LoadRecNo insists on.
            values << (field ? field->asString() : QString());
        }
        // The key finds the record again even when its row has changed. Keys EMPRESA and NUMERO
        // with the values 1 and A;7 are stored as EMPRESA;NUMERO and 1;"A;7".
        view->WriteString(Section(), "PK_Fields", keys.join(';'));
        view->WriteString(Section(), "PK_Values", delimitedText(values));
    }
    // Stored counting from 1, as the fallback for a key that finds nothing. A cursor on no row,
    // -1, gives 0, which LoadRecNo rejects.
    view->WriteInteger(Section(), "RecNo", dataSet->currentRow() + 1);
    if (!updatingConfig_)
        view->UpdateFile();
}

void TDBGridPlus::LoadRecNo() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet || !dataSet->isActive() || dataSet->isEmpty())
        return;
    TCustomIniFile* view = CfgLayout();
    const QString fieldsText = view->ReadString(Section(), "PK_Fields", {});
    const QString valuesText = view->ReadString(Section(), "PK_Values", {});
    bool located = false;
    if (!fieldsText.isEmpty() && !valuesText.isEmpty()) {
        const QStringList names = fieldsText.split(';');
        const QStringList values = splitDelimited(valuesText);
        // If the counts differ the key is not tried, and the record number below decides.
        if (names.size() == values.size()) {
            if (names.size() == 1) {
                Field* field = dataSet->findField(names.front());
                QVariant value = values.front();
                // A single key that is not text is looked up as a number, so the stored text 42
                // becomes 42. Keys of several fields are passed on as texts.
                if (field && !field->isText()) {
                    bool number = false;
                    const qint64 integer = values.front().toLongLong(&number);
                    value = number ? integer : 0;
                }
                located = dataSet->locate(names.front(), value);
            } else {
                QVariantList texts;
                for (const QString& value : values)
                    texts << value;
                located = dataSet->locate(fieldsText, texts);
            }
        }
    }
    if (located)
        return;
    const int recNo = view->ReadInteger(Section(), "RecNo", dataSet->currentRow() + 1);
    // Number 5 means row 4. A number beyond the rows now present leaves the cursor where it is.
    if (recNo > 0 && recNo <= dataSet->rowCount()) {
        try {
            dataSet->moveTo(recNo - 1);
        } catch (const std::exception&) {
            dataSet->first();
        }
    }
}

// Sorting

void TDBGridPlus::Order(const QString& col, bool changeAscending, bool executeOrder, bool newOrderAscending) {
    // With changeAscending the direction flips whichever column was sorted before, and
    // newOrderAscending is ignored. OrderColumn calls it in this way.
    if (changeAscending)
        FieldTypeOrder = FieldTypeOrder == ftoAscending ? ftoDescending : ftoAscending;
    else
        FieldTypeOrder = newOrderAscending ? ftoAscending : ftoDescending;
    if (ColumnCount() > 0)
        customized_ = true;

    DataSet* dataSet = GetDataSet();
    if (!col.trimmed().isEmpty() && dataSet && dataSet->isActive()) {
        Field* field = dataSet->findField(col.trimmed());
        QString sortField;
        // A lookup field is sorted by its key field, if the dataset has it, and a calculated field
        // is not sorted. The title is still made bold and FieldOrder still records the name that
        // was asked for.
        if (field && field->isLookup())
            sortField = dataSet->findField(field->lookupKeyField()) ? field->lookupKeyField() : QString();
        else if (field && !field->isCalculated())
            sortField = field->name();
        if (!sortField.isEmpty() && executeOrder) {
            const bool descending = FieldTypeOrder == ftoDescending;
            DataSet::Silence silence(*dataSet);
            if (auto* client = dynamic_cast<ClientDataSet*>(dataSet)) {
                try {
                    // The two directions use different settings: descending needs a named index,
                    // ascending just the field names. Each branch clears the other setting before
                    // applying its own.
                    if (descending) {
                        client->setIndexFieldNames({});
                        // Any index left by an earlier sort has to go before one of the same name
                        // is added. On the first sort there is none, so a failure here is of no
                        // account.
                        quietly([&] { client->deleteIndex(sortField + "_desc_idx"); });
                        client->addIndex(sortField + "_desc_idx", sortField, true);
                        client->setIndexName(sortField + "_desc_idx");
                    } else {
                        client->setIndexName({});
                        client->setIndexFieldNames(sortField);
                    }
                } catch (const std::exception&) {
                    // If the sort cannot be set up, both settings are cleared instead of leaving
                    // one half applied.
                    quietly([&] { client->setIndexName({}); });
                    quietly([&] { client->setIndexFieldNames({}); });
                }
            } else {
                try {
                    // Other datasets take the direction as a suffix: NOME sorted downwards is
                    // passed as NOME:D.
                    dataSet->setIndexFieldNames(sortField + (descending ? ":D" : ":A"));
                } catch (const std::exception&) {
                    quietly([&] { dataSet->setIndexFieldNames({}); });
                }
            }
            dataSet->first();
        }
    }

    for (TColumn& column : model_.columns)
        column.TitleBold = column.FieldName.trimmed().compare(col.trimmed(), Qt::CaseInsensitive) == 0;
    model_.titlesChanged();
    FieldOrder = col;
    // The sort is put into the view but not sent here; it goes out with the view's next update.
    // During a load or save nothing is written.
    if (useDBLayout_ && !updatingConfig_ && !Section().trimmed().isEmpty())
        quietly([this] {
            if (TCustomIniFile* view = CfgLayout()) {
                view->WriteString(Section(), "FieldOrder", FieldOrder);
                view->WriteBool(Section(), "FieldTypeOrder_Asc", FieldTypeOrder == ftoAscending);
            }
        });
}

void TDBGridPlus::OrderColumn(int position) {
    if (position < 0 || position >= ColumnCount() || !ColumnField(position))
        return;
    Order(Column(position).FieldName, true, true, true);
}

void TDBGridPlus::TitleClick(int position) {
    // A form's own handler takes the place of the sort; it can still call OrderColumn itself.
    if (onTitleClick) {
        fire(onTitleClick, position);
        return;
    }
    OrderColumn(position);
}

// Sizing

void TDBGridPlus::AutoSizeColumns() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet || !dataSet->isActive())
        return;
    int sampled = 0;
    const std::vector<QString> longest = longestTexts(*dataSet, sampled);
    int shown = 0;
    const int total = fitColumns(longest, sampled, shown);

    // What the fitted columns leave over, less one pixel of grid line per shown column: a viewport
    // of 800 with four columns of 500 in total leaves 296.
    int spare = viewport()->width() - total;
    if (showGrid())
        spare -= shown;
    if (verticalHeader()->isVisible())
        spare -= 11;
    // The setting has three forms: -1 or NONE turns the filling off, blank lets fillColumn choose
    // by name, and other text names the column to widen.
    const QString fill = ColunaDefaultFill.trimmed();
    if (spare <= 0 || fill == "-1" || fill.compare("NONE", Qt::CaseInsensitive) == 0)
        return;
    const int target = fillColumn(fill, longest);
    // Twenty pixels are held back, so 296 to spare widens the column by 276.
    if (target >= 0)
        SetColumnWidth(target, ColumnWidth(target) + spare - 20);
}

std::vector<QString> TDBGridPlus::longestTexts(DataSet& dataSet, int& sampled) {
    // Indexed by position, so the columns must not be moved before fitColumns and fillColumn have
    // used the result.
    std::vector<QString> longest(static_cast<size_t>(ColumnCount()));
    DataSet::Silence silence(dataSet);
    const Bookmark mark = dataSet.bookmark();
    // At most 200 rows are read, so a large dataset does not hold up the sizing; longer texts
    // further down are not taken into account.
    const int rows = std::min(dataSet.rowCount(), 200);
    for (int row = 0; row < rows; ++row, ++sampled)
        for (int position = 0; position < ColumnCount(); ++position) {
            Field* field = ColumnField(position);
            if (!ColumnVisible(position) || !field)
                continue;
            QString text;
            quietly([&] { text = field->displayTextOf(dataSet.valueAt(row, field->index())); });
            // Length is counted in characters, and fitColumns then measures only the winner in
            // pixels, which saves measuring every cell.
            if (text.size() > longest[static_cast<size_t>(position)].size())
                longest[static_cast<size_t>(position)] = text;
        }
    // The cursor goes back to its record, and quietly, since failing to do so should not stop the
    // sizing.
    quietly([&] { dataSet.moveTo(mark); });
    return longest;
}

int TDBGridPlus::fitColumns(const std::vector<QString>& longest, int sampled, int& shown) {
    QFont titleFont = horizontalHeader()->font();
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics cellMetrics(font());
    int total = 0;
    for (int position = 0; position < ColumnCount(); ++position) {
        if (!ColumnVisible(position))
            continue;
        const QString title = model_.headerData(logical(position), Qt::Horizontal, Qt::DisplayRole).toString();
        const int titleWidth = titleMetrics.horizontalAdvance(title) + 24;
        int width = cellMetrics.horizontalAdvance(longest[static_cast<size_t>(position)]) + 24;
        Field* field = ColumnField(position);
        // With no rows to sample, the field's display width is counted in letters W, up to 150
        // pixels. With a W of 10 pixels, a display width of 5 gives 74, and 30 would give 324 and
        // is cut to 150.
        if (sampled == 0 && field && field->displayWidth > 0)
            width = std::min(field->displayWidth * cellMetrics.horizontalAdvance('W') + 24, 150);
        // The wider of text and title counts, kept between 40 and 400: a text of 430 pixels gets
        // 400 and a title of 30 gets 40.
        width = std::clamp(std::max(width, titleWidth), 40, 400);
        SetColumnWidth(position, width);
        total += width;
        ++shown;
    }
    return total;
}

int TDBGridPlus::fillColumn(const QString& fill, const std::vector<QString>& longest) const {
    int target = -1;
    // With no column named, the first visible one whose name holds NOME, DESC or OBS and that has
    // sampled text is taken, then the first of that kind even without text.
    if (fill.isEmpty()) {
        auto describes = [this](int position) {
            const QString name = Column(position).FieldName.toUpper();
            return ColumnVisible(position) && ColumnField(position) &&
                   (name.contains("NOME") || name.contains("DESC") || name.contains("OBS"));
        };
        for (int position = 0; position < ColumnCount() && target < 0; ++position)
            if (describes(position) && !longest[static_cast<size_t>(position)].isEmpty())
                target = position;
        for (int position = 0; position < ColumnCount() && target < 0; ++position)
            if (describes(position))
                target = position;
    } else {
        const int named = ColumnOf(fill);
        if (named >= 0 && ColumnVisible(named))
            target = named;
    }
    // Also reached when the named column is hidden or unknown. The result is -1 only if no column
    // is visible.
    if (target < 0)
        target = RetIdxUltimaColVisivel();
    return target;
}

// Titles from the dictionary

void TDBGridPlus::nameTitlesFromDictionary() {
    DataSet* dataSet = GetDataSet();
    if (!AutoLegendaInteligente || !dataSet || !dataSet->isActive())
        return;
    const TDmDicDataSet& dictionary = TDmDicDataSet::CreateDM();
    for (int position = 0; position < ColumnCount(); ++position) {
        Field* field = ColumnField(position);
        if (!field || !field->visible)
            continue;
        TColumn& column = Column(position);
        const QString name = field->name();
        // A field that the dictionary holds back is hidden and its title is left alone.
        if (!dictionary.GetDisplayVisible(name)) {
            SetColumnVisible(position, false);
            continue;
        }
        // Only a blank title, or one that just repeats the field name, may be replaced; a title
        // worded by the form stays.
        const bool titleIsName =
            column.TitleCaption.trimmed().isEmpty() || column.TitleCaption.compare(name, Qt::CaseInsensitive) == 0;
        // A display name equal to the field name means that the field has no label of its own, so
        // the dictionary is asked and its label goes to both field and column. A field with its
        // own display name gives that to the column.
        if (field->displayName().compare(name, Qt::CaseInsensitive) == 0) {
            if (titleIsName) {
                const QString label = dictionary.GetDisplayLabel(name);
                if (label.compare(name, Qt::CaseInsensitive) != 0) {
                    field->label = label;
                    column.TitleCaption = label;
                }
            }
        } else if (titleIsName) {
            column.TitleCaption = field->displayName();
        }
    }
    model_.titlesChanged();
}

// Restoring the default layout

void TDBGridPlus::restoreDefaultLayout() {
    // Down until the defaults are in place, so a SaveAll in between cannot write a half-restored
    // layout back.
    layoutLoaded_ = false;
    {
        Raise updating(updatingConfig_);
        quietly([this] {
            TCustomIniFile* view = CfgLayout();
            // The saved section is removed and sent at once. Nothing here writes the defaults
            // back, so the section stays empty until a later save.
            view->EraseSection(Section());
            view->UpdateFile();
        });
        if (DataSet* dataSet = GetDataSet()) {
            DataSet::Silence silence(*dataSet);
            FieldOrder.clear();
            FieldTypeOrder = ftoAscending;
            for (TColumn& column : model_.columns)
                column.TitleBold = false;
            // Columns designed on the form return to their snapshot. Otherwise the set is rebuilt
            // from the fields, which also picks up fields that had no column.
            if (ideDesignedColumns_ && hasDefaultColumnsSnapshot_) {
                restoreDefaultsSnapshot();
            } else {
                ClearColumns();
                for (const auto& field : dataSet->fields()) {
                    AddColumn(field->name(), field->displayName());
                    SetColumnVisible(ColumnCount() - 1, field->visible);
                }
            }
            const TDmDicDataSet& dictionary = TDmDicDataSet::CreateDM();
            for (int position = 0; position < ColumnCount(); ++position) {
                const QString name = Column(position).FieldName.trimmed();
                Field* field = name.isEmpty() ? nullptr : dataSet->findField(name);
                // Applied over both ways of rebuilding, since neither of them asks the dictionary.
                // A column without a field keeps the visibility it has.
                if (field)
                    SetColumnVisible(position, field->visible && dictionary.GetDisplayVisible(name));
            }
        }
        nameTitlesFromDictionary();
        layoutLoaded_ = true;
    }
    AutoSizeColumns();
}

// The column chooser and export

void TDBGridPlus::ShowFrmGrdColunas() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet)
        return;
    TFrmGrdColunas chooser(this);
    // Fields marked invisible are left out of the list, so a list row is not a column position.
    // This vector leads from the row back to the column.
    std::vector<int> listed;  // logical columns, in the order of the list
    for (int position = 0; position < ColumnCount(); ++position) {
        Field* field = ColumnField(position);
        if (!field || !field->visible)
            continue;
        listed.push_back(logical(position));
        chooser.LstColunas->addCheckItem(
            model_.headerData(logical(position), Qt::Horizontal, Qt::DisplayRole).toString(), ColumnVisible(position));
    }
    chooser.showModal();
    switch (chooser.FrmRet) {
        case tfOk: {
            {
                Raise updating(updatingConfig_);
                for (size_t i = 0; i < listed.size(); ++i)
                    horizontalHeader()->setSectionHidden(listed[i],
                                                         !chooser.LstColunas->isItemChecked(static_cast<int>(i)));
                customized_ = true;
                // The user has now chosen a layout, so SaveAll may write it even if none was ever
                // loaded.
                layoutLoaded_ = true;
            }
            SaveAll();
            break;
        }
        // Puts back the visibility last saved, not the one from before the chooser opened.
        case tfCancel: quietly([this] { LoadColVisibles(); }); break;
        case tfRet1: restoreDefaultLayout(); break;
        case tfExportXLS:
        case tfExportTXT:
        case tfExportHTML:
        case tfExportDOC:
        case tfExportCSV:
        case tfExportXML: ExportGrid(chooser.FrmRet); break;
        default: break;
    }
}

void TDBGridPlus::ExportGrid(TFrmRetorno formato) {
    DataSet* dataSet = GetDataSet();
    if (!dataSet)
        return;
    TFrmExportar form(this);
    TFrmExportar::ConfiguraSaveDialog(*form.DlgArquivo, formato);
    // Dismissing the file dialog ends the export with no message at all.
    if (!form.DlgArquivo->execute())
        return;
    const QString file = form.DlgArquivo->fileName;
    bool done = false;
    switch (formato) {
        case tfExportXLS: done = form.ExpXLS(*dataSet, file, true); break;
        case tfExportTXT: done = form.ExpTXT(*dataSet, file, true); break;
        case tfExportHTML: done = form.ExpHTML(*dataSet, file, true); break;
        case tfExportDOC: done = form.ExpDOC(*dataSet, file, true); break;
        case tfExportCSV: done = form.ExpCSV(*dataSet, file, true); break;
        case tfExportXML: done = form.ExpXML(*dataSet, file, true); break;
        // A format without an exporter leaves `done` false and so ends in the error message.
        default: break;
    }
    if (done)
        TFrmMensagem::CreateInfoMessage("Exportação concluída.\r\nArquivo gravado: " + file);
    else
        TFrmMensagem::CreateErrorMessage("Ocorreu um erro ao exportar.");
}

// The loading overlay

void TDBGridPlus::InLoading(bool active) {
    if (!active) {
        if (pnlLoading_)
            pnlLoading_->hide();
        return;
    }
    // Built on first use and then kept as a child of the grid. Until then the pointer is null,
    // which the hiding branch above and resizeEvent allow for.
    if (!pnlLoading_) {
        pnlLoading_ = new novaprox::Panel("PnlLoading", this);
        pnlLoading_->setColor(Qt::white);
        pnlLoading_->borderColor = QColor(0x44, 0x44, 0x44);
        pnlLoading_->cornerRadius = 6;
        pnlLoading_->resize(250, 70);
        lblLoading_ = new Label("LblLoading", "Aguarde... Carregando registros", pnlLoading_);
        lblLoading_->setAlignment(Qt::AlignCenter);
        QFont font("Segoe UI");
        font.setPointSize(12);
        lblLoading_->setFont(font);
        setTextColor(lblLoading_, QColor(0x44, 0x44, 0x44));
        lblLoading_->setGeometry(pnlLoading_->rect().adjusted(4, 4, -4, -4));
    }
    pnlLoading_->move((width() - pnlLoading_->width()) / 2, (height() - pnlLoading_->height()) / 2);
    pnlLoading_->raise();
    pnlLoading_->show();
    // Paints at once, since a load that runs on this thread would keep the event loop from doing
    // it.
    if (isVisible())
        pnlLoading_->repaint();
}

// Rows, columns and keys

int TDBGridPlus::GetRowsCount() const {
    DataSet* dataSet = GetDataSet();
    return dataSet && dataSet->isActive() ? dataSet->rowCount() : 0;
}

bool TDBGridPlus::IsFieldSelected(const QString& fieldName) const {
    const int position = GetSelectedColumn();
    return position >= 0 && Column(position).FieldName.compare(fieldName, Qt::CaseInsensitive) == 0;
}

void TDBGridPlus::SelectField(const QString& fieldName) {
    const int position = ColumnOf(fieldName);
    if (position < 0)
        return;
    // Keeps the current row; with no current cell row() gives -1, which becomes the first row.
    const int row = std::max(0, currentIndex().row());
    setCurrentIndex(model_.index(row, logical(position)));
}

int TDBGridPlus::GetSelectedColumn() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.column() >= ColumnCount())
        return -1;
    // The index holds the logical column, while callers expect the position on screen.
    return horizontalHeader()->visualIndex(current.column());
}

int TDBGridPlus::RetIdxUltimaColVisivel() const {
    for (int position = ColumnCount() - 1; position >= 0; --position)
        if (ColumnVisible(position))
            return position;
    return -1;
}

int TDBGridPlus::NaoInsereDBGrid(int key) const {
    DataSet* dataSet = GetDataSet();
    // A result of 0 means that the key is to be swallowed. A grid that is not Editable, or has no
    // dataset, lets every key through this check.
    if (!Editable || !dataSet)
        return key;
    // With three rows the last is row 2. There Down is swallowed in any column, but Tab only in
    // the last visible one; elsewhere both move as usual.
    const bool onLast = dataSet->isActive() && dataSet->currentRow() == dataSet->rowCount() - 1;
    if (key == Qt::Key_Insert)
        return 0;
    if (key == Qt::Key_Down && onLast)
        return 0;
    if (key == Qt::Key_Tab && onLast && GetSelectedColumn() == RetIdxUltimaColVisivel())
        return 0;
    return key;
}

void TDBGridPlus::DBGrdPadraoKeyPress(QChar& key) {
    if (key != '\r' && key != '\t') {
        key = key.toUpper();
        return;
    }
    const int position = GetSelectedColumn();
    int next = -1;
    // Hidden columns are skipped, so Enter or Tab stops only where the user can see the cell.
    for (int candidate = position + 1; candidate < ColumnCount() && next < 0; ++candidate)
        if (ColumnVisible(candidate))
            next = candidate;
    const int row = std::max(0, currentIndex().row());
    if (next >= 0) {
        setCurrentIndex(model_.index(row, logical(next)));
    } else if (DataSet* dataSet = GetDataSet(); dataSet && dataSet->isActive()) {
        // Past the last visible column the cursor goes to the next record and the first visible
        // column. The row is read after the move, so it is the new one.
        dataSet->next();
        int first = 0;
        while (first < ColumnCount() && !ColumnVisible(first))
            ++first;
        if (first < ColumnCount())
            setCurrentIndex(model_.index(std::max(0, dataSet->currentRow()), logical(first)));
    }
}

int TDBGridPlus::DBGrdPadraoKeyDown(int key) const {
    // Delete is swallowed even when the grid is not Editable, unlike the keys that NaoInsereDBGrid
    // looks at.
    return key == Qt::Key_Delete ? 0 : NaoInsereDBGrid(key);
}

void TDBGridPlus::keyPressEvent(QKeyEvent* event) {
    // Rows are never deleted, nor appended, from the keyboard.
    if (DBGrdPadraoKeyDown(event->key()) == 0) {
        event->accept();
        return;
    }
    if (onKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().front();
        // A handler stops the key by setting it to null. Any other change it makes stays in this
        // local copy, because the table view below receives the original event.
        if (!fire(onKeyPress, key) || key.isNull()) {
            event->accept();
            return;
        }
    }
    // The grid has answered the key handler itself; the controls' own routing would call it again.
    QTableView::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

void TDBGridPlus::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A hidden panel needs no moving, as InLoading centres it each time it is shown.
    if (pnlLoading_ && pnlLoading_->isVisible())
        pnlLoading_->move((width() - pnlLoading_->width()) / 2, (height() - pnlLoading_->height()) / 2);
}

// The dataset's cursor and the grid's current row

void TDBGridPlus::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    DataSet* dataSet = GetDataSet();
    // While the grid itself is following the dataset, the move must not be sent back to it, or the
    // two would call each other.
    if (followingCursor_ || !current.isValid() || !dataSet || !dataSet->isActive())
        return;
    // Going to another column of the same record is no move for the dataset.
    if (current.row() != dataSet->currentRow()) {
        Raise following(followingCursor_);
        runHandler([&] { dataSet->moveTo(current.row()); });
    }
}

void TDBGridPlus::followCursor() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet || !dataSet->isActive() || dataSet->currentRow() < 0 || ColumnCount() == 0 || followingCursor_)
        return;
    Raise following(followingCursor_);
    // Keeps the user's column as the cursor moves; if there is no current cell, the leftmost
    // position is used.
    const int column = currentIndex().isValid() ? currentIndex().column() : logical(std::max(0, GetSelectedColumn()));
    const QModelIndex target = model_.index(dataSet->currentRow(), column);
    if (target == currentIndex())
        return;
    // Where the user picks several rows, the rows picked are the user's alone: the cursor only moves.
    if (selectionMode() != QAbstractItemView::SingleSelection)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->setCurrentIndex(target, selectionBehavior() == QAbstractItemView::SelectRows
                                                      ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                      : QItemSelectionModel::ClearAndSelect);
}

bool TDBGridPlus::picksSeveralRows() const {
    return selectionMode() != QAbstractItemView::SingleSelection &&
           selectionBehavior() == QAbstractItemView::SelectRows;
}

void TDBGridPlus::rememberPicked() {
    DataSet* dataSet = GetDataSet();
    // Selection changes made by repick or by rows coming and going in the model are not the
    // user's, and storing them would lose the picks.
    if (repicking_ || model_.changing() || !picksSeveralRows() || !dataSet)
        return;
    picked_.clear();
    // Kept as bookmarks, because after a sort or a filter the same row number may hold another
    // record.
    for (const QModelIndex& row : selectionModel()->selectedRows())
        picked_.push_back(dataSet->bookmarkAt(row.row()));
}

void TDBGridPlus::repick() {
    DataSet* dataSet = GetDataSet();
    if (!picksSeveralRows() || !dataSet)
        return;
    Raise repicking(repicking_);
    QItemSelection rows;
    for (const Bookmark& record : picked_)
        if (const int row = dataSet->rowOf(record); row >= 0 && row < model_.rowCount())
            rows.select(model_.index(row, 0), model_.index(row, model_.columnCount() - 1));
    // Applied in one step over the old selection. repicking_ is still up, so rememberPicked does
    // not cut picked_ down to the rows found.
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void TDBGridPlus::clearIndexes() {
    DataSet* dataSet = GetDataSet();
    if (!dataSet)
        return;
    if (auto* client = dynamic_cast<ClientDataSet*>(dataSet))
        quietly([&] { client->setIndexName({}); });
    else
        quietly([&] { dataSet->setIndexFieldNames({}); });
}

void TDBGridPlus::SetDataSet(DataSet* dataSet) {
    // A bookmark holds only in its own dataset: in another it may name any record.
    if (dataSet != GetDataSet())
        picked_.clear();
    model_.setDataSet(dataSet);
    // The model does not report its new dataset, so for one that is already open the Opened event
    // is sent by hand; without it the layout would wait for the next opening.
    if (dataSet && dataSet->isActive())
        dataSetChanged(DataSetEvent::Opened);
}

void TDBGridPlus::dataSetChanged(DataSetEvent event) {
    DataSet* dataSet = GetDataSet();
    // Without the store the layout lives in the ini file, which loads the same way.
    if (event == DataSetEvent::Opened && dataSet && !updatingConfig_) {
        // On reopening, the grid keeps its present widths and positions. Only the visibility,
        // titles and sort are applied again, because the fields may have changed meanwhile.
        if (layoutLoaded_) {
            validateColumns();
            quietly([this] { LoadColVisibles(); });
            nameTitlesFromDictionary();
            // The sort is renewed in its current direction if its field is still there, and
            // otherwise forgotten.
            if (!FieldOrder.isEmpty() && dataSet->findField(FieldOrder))
                Order(FieldOrder, false, true, FieldTypeOrder == ftoAscending);
            else
                FieldOrder.clear();
        } else {
            validateColumns();
            LoadAll();
            nameTitlesFromDictionary();
        }
    } else if (event == DataSetEvent::Closed) {
        // The sort is taken off the closed dataset, while FieldOrder keeps its name for the next
        // opening.
        clearIndexes();
    }
    // The rows came back in another order or through another filter: the same records stay picked.
    if (event == DataSetEvent::RowsChanged || event == DataSetEvent::Opened)
        repick();
    else if (event == DataSetEvent::Closed || event == DataSetEvent::Destroyed)
        picked_.clear();
    // Comes after the picks are restored, so the current row is set last. A closed or destroyed
    // dataset has no record to follow.
    if (event != DataSetEvent::Closed && event != DataSetEvent::Destroyed)
        followCursor();
}

}  // namespace novaprox
