#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

#include "platform/dataset/DataSet.h"
#include "platform/widgets/Control.h"

namespace novaprox {

class Label;
class MenuButton;
class Panel;
class TCustomIniFile;
class TDBGridPlus;

enum TFieldTypeOrder { ftoAscending, ftoDescending };

/// The answer of the column chooser.
enum TFrmRetorno {
    tfOk,
    tfCancel,
    tfRet1,
    tfRet2,
    tfRet3,
    tfExportXLS,
    tfExportTXT,
    tfExportHTML,
    tfExportDOC,
    tfExportCSV,
    tfExportXML
};

/// One column as its form set it up, before any saved layout was applied.
struct TGridPlusDefaultColumn {
    QString FieldName;
    QString TitleCaption;
    int Width = 0;
    bool Visible = true;
    int Index = 0;
    Qt::Alignment Alignment;
    QColor Color;
};

/// What a column shows; its width, visibility and position belong to the grid's header.
struct TColumn {
    QString FieldName;
    QString TitleCaption;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// The background of its cells; invalid for the grid's.
    QColor Color;
    bool TitleBold = false;
};

/// The rows of a dataset as a table whose columns are the grid's; the dataset's cursor is the current row.
class DataSetModel : public QAbstractTableModel {
public:
    explicit DataSetModel(QObject* parent = nullptr);

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const { return dataSet_; }

    /// In the order they were added, which the header's positions rearrange.
    std::vector<TColumn> columns;
    void addColumn(TColumn column);
    void clearColumns();
    /// The field that a column shows; null when the dataset is closed or lacks it.
    Field* fieldOf(int column) const;
    /// Tells the views that the titles changed.
    void titlesChanged();

    /// Called after the model has taken in a change of the dataset.
    std::function<void(DataSetEvent)> onDataSetEvent;
    /// While the model takes in a change of the dataset, before `onDataSetEvent`.
    bool changing() const { return changing_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void changed(DataSetEvent event);
    /// Brings the row count up to the dataset's without resetting the header.
    void syncRows();

    DataSet* dataSet_ = nullptr;
    DataSet::Subscription subscription_;
    int rows_ = 0;
    bool changing_ = false;
};

/// The data grid of the family's forms: it remembers each user's layout in the layout store, sorts by a click on a
/// column title, paints alternate rows, sizes its columns to their content, names them from the field dictionary and
/// offers a column chooser with export through a small button in its top-left corner.
class TDBGridPlus : public ControlOf<QTableView> {
public:
    explicit TDBGridPlus(const QString& name = {}, QWidget* parent = nullptr);
    ~TDBGridPlus() override;

    bool AutoLegendaInteligente = true;
    /// The field name of the column that takes the spare width; "NONE" or "-1" for none.
    QString ColunaDefaultFill;
    /// Stored only.
    int RecNo = 0;
    /// Stored only; the alternate rows are always painted.
    bool Zebrado = true;
    QString FieldOrder;
    TFieldTypeOrder FieldTypeOrder = ftoDescending;
    QColor ZebraColor{0xE5, 0xE5, 0xE5};
    QColor ZebraSelectionColor{0x84, 0xA8, 0xDC};
    /// The colour of a row's text, selected or not; black when not set.
    std::function<QColor(int row)> onCellTextColor;
    /// Replaces sorting by a title click, when set.
    std::function<void(int position)> onTitleClick;

    /// The layout section; derived from the owner's, the dataset's and the grid's names when none was set.
    QString Section();
    void SetSection(const QString& section);
    /// The identity of the layout view; derived from the program and the logged-in user when none was set.
    QString Key() const;
    void SetKey(const QString& key) { key_ = key; }
    bool UseDBLayout() const { return useDBLayout_; }
    /// Frees the layout view, so that the next access makes the other kind.
    void SetUseDBLayout(bool useDBLayout);
    bool VisibledButton() const { return visibledButton_; }
    void SetVisibledButton(bool visible);
    MenuButton* Botao() const { return botao_; }

    /// The layout view; made on first use. Null only when none can be made.
    TCustomIniFile* CfgLayout();
    /// Puts a view in place of the grid's own; the grid owns it.
    void SetCfgLayout(std::unique_ptr<TCustomIniFile> view);

    /// The dataset is not owned. Opening it loads the layout.
    void SetDataSet(DataSet* dataSet);
    DataSet* GetDataSet() const { return model_.dataSet(); }
    DataSetModel& model() { return model_; }

    /// Columns, by their position on the screen.
    int ColumnCount() const { return static_cast<int>(model_.columns.size()); }
    TColumn& Column(int position);
    const TColumn& Column(int position) const;
    int ColumnWidth(int position) const;
    void SetColumnWidth(int position, int width);
    bool ColumnVisible(int position) const;
    void SetColumnVisible(int position, bool visible);
    /// Moves a column to another position, shifting those between.
    void MoveColumn(int from, int to);
    TColumn& AddColumn(const QString& fieldName, const QString& titleCaption = {}, int width = 64);
    void ClearColumns();
    /// The position of the first column of that field name, -1 for none.
    int ColumnOf(const QString& fieldName) const;
    /// Null when the column has no field of the dataset.
    Field* ColumnField(int position) const;
    /// Marks the end of the form's own set-up of the columns: it takes the snapshot of the default columns.
    void Loaded();

    // Layout
    void LoadAll();
    void SaveAll();
    void LoadColSizes();
    void SaveColSizes();
    void LoadColPositions();
    void SaveColPositions();
    void LoadColVisibles();
    void SaveColVisibles();
    void LoadColOrder();
    void SaveColOrder();
    void LoadRecNo();
    void SaveRecNo();
    void SetColsVisible();
    void SetDefaultCols();
    void ValidaGrid();
    QString GetMD5();
    QString GetMD5Cfg();
    void SetMD5Cfg();

    // Other
    void AutoSizeColumns();
    void Order(const QString& col, bool changeAscending, bool executeOrder, bool newOrderAscending);
    void OrderColumn(int position);
    bool IsFieldSelected(const QString& fieldName) const;
    void SelectField(const QString& fieldName);
    /// The position of the selected column, -1 when none.
    int GetSelectedColumn() const;
    void ShowFrmGrdColunas();
    void ExportGrid(TFrmRetorno formato);
    void InLoading(bool active);
    novaprox::Panel* LoadingPanel() const { return pnlLoading_; }
    int GetRowsCount() const;
    /// The dots per inch of the grid's form.
    virtual int GetPPI() const;
    /// The key, or 0 when the grid should not act on it (appending or deleting rows).
    int NaoInsereDBGrid(int key) const;
    /// The key that the grid acts on: 0 for Delete, so that rows are never deleted from the keyboard, and for the keys
    /// that `NaoInsereDBGrid` drops.
    int DBGrdPadraoKeyDown(int key) const;
    int RetIdxUltimaColVisivel() const;
    /// Enter and Tab move to the next column, and from the last to the next row; other characters become upper case.
    void DBGrdPadraoKeyPress(QChar& key);
    /// Whether the user may edit cells.
    bool Editable = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void TitleClick(int position);

private:
    friend class ZebraDelegate;

    int logical(int position) const;
    /// The form that holds the grid, also when that form is shown inside another window; null without a parent.
    QWidget* owningForm() const;
    void validateColumns();
    void takeDefaultsSnapshot();
    void restoreDefaultsSnapshot();
    void restoreDefaultLayout();
    void nameTitlesFromDictionary();
    void dataSetChanged(DataSetEvent event);
    void clearIndexes();
    void sendLayout();
    void logColumns(const QString& step);
    void followCursor();
    /// Whether the user picks whole rows, several of them.
    bool picksSeveralRows() const;
    /// Where the user picks several rows: remembers the picked records, and picks them again where the rows went.
    void rememberPicked();
    void repick();
    void placeButton();
    int to96(int width) const;
    int from96(int width) const;
    /// The longest display text of each visible column over the first 200 rows; `sampled` counts the rows read.
    std::vector<QString> longestTexts(DataSet& dataSet, int& sampled);
    /// Sizes each visible column to its title and its longest text (by its display width when no row was read) and
    /// gives the width that they take; `shown` counts them.
    int fitColumns(const std::vector<QString>& longest, int sampled, int& shown);
    /// The column that takes the spare width: the one named by `fill` or, with none named, the first describing
    /// column (name, description, remark) with text, else the first such column, else the last visible one.
    int fillColumn(const QString& fill, const std::vector<QString>& longest) const;

    DataSetModel model_;
    std::unique_ptr<TCustomIniFile> cfgLayout_;
    bool useDBLayout_ = true;
    QString key_;
    QString section_;
    MenuButton* botao_ = nullptr;
    bool visibledButton_ = true;
    bool layoutLoaded_ = false;
    bool updatingConfig_ = false;
    novaprox::Panel* pnlLoading_ = nullptr;
    Label* lblLoading_ = nullptr;
    std::vector<TGridPlusDefaultColumn> defaultColumns_;
    bool hasDefaultColumnsSnapshot_ = false;
    bool ideDesignedColumns_ = false;
    bool customized_ = false;
    bool followingCursor_ = false;
    /// The records that the user picked, also those that a filter hides now.
    std::vector<Bookmark> picked_;
    bool repicking_ = false;
};

}  // namespace novaprox
