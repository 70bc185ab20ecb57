/*
 * Puts a change that the database refused in front of the user, field by field, and turns the
 * choice made there into a ReconcileAction. TrataErroReconciliacao is the way in: it takes an
 * answer that needs no question if there is one, and otherwise runs the form modally. The
 * constructor copies the error's values as text into FDataFields and settles which columns the
 * grid has; DisplayFieldValues then rebuilds the grid from that list on showing and whenever a
 * check box or the action changes. Typed text stays in the list until writeCorrections copies it
 * to the error, after OK with Correct.
 */
#include "ui/dialogs/UFrmReconcileErro.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <memory>

#include "core/SystemRoutines.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/text/Variant.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/Indicators.h"

namespace novaprox {
namespace {

// Doubles as a marker: the row filters and the choice of what a cell shows compare texts with this
// constant, so an absent value must be written with it and nothing else.
const QString kUnchanged = "<Unchanged>";

// An absent value is not the same as a null one: the first gives the marker, the second goes on to
// variantToText. Absence is tested before the blob type, so an untouched blob still counts as
// unchanged for the filters.
QString valueText(const Field* field, const std::optional<QVariant>& value) {
    if (!value)
        return kUnchanged;
    if (field && field->type() == ColumnType::Blob)
        return "(Binary)";
    try {
        return variantToText(*value);
    } catch (const std::exception& error) {
        // The failure becomes the text of the cell, so one value that cannot be converted does not
        // keep the dialog from opening.
        return messageOf(error);
    }
}

}  // namespace

QString updateKindText(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Modify: return "Editando";
        case UpdateKind::Insert: return "Adicionando";
        // Leaves the switch on purpose: the return below serves Delete and also gives the function
        // a result for a value outside the enumeration.
        case UpdateKind::Delete: break;
    }
    return "Excluindo";
}

QString actionText(ReconcileAction action) {
    switch (action) {
        case ReconcileAction::Skip: return "Ignorar";
        case ReconcileAction::Abort: return "Abortar";
        case ReconcileAction::Merge: return "Unificar";
        case ReconcileAction::Correct: return "Corrigir";
        case ReconcileAction::Cancel: return "Cancelar";
        case ReconcileAction::Refresh: break;
    }
    return "Atualizar";
}

// The error is held by reference and must outlive the form. The dataset may be null: the window is
// then built without headings, fields or actions, and action() answers Abort.
TReconcileErrorForm::TReconcileErrorForm(DataSet* dataSet, UpdateKind updateKind, ReconcileError& error)
    : Form("ReconcileErrorForm", "Update Error", Border::Dialog),
      FDataSet(dataSet),
      FError(error),
      FUpdateKind(updateKind),
      UpdateType(new Label("UpdateType", {}, this)),
      UpdateData(new QTableWidget(this)),
      ActionGroup(new RadioGroup("ActionGroup", "Ação ", this)),
      CancelBtn(new Button("CancelBtn", "Cancel", this)),
      OKBtn(new Button("OKBtn", "OK", this)),
      ConflictsOnly(new CheckBox("ConflictsOnly", "Exibir somente os campos com valores divergentes.", this)),
      ChangedOnly(new CheckBox("ChangedOnly", "Exibir somento os campos com valores alterados.", this)),
      ErrorMsg(new Memo("ErrorMsg", this)) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    position = Position::ScreenCenter;
    BloqueiaTecladoMouse(false);

    UpdateData->setObjectName("UpdateData");
    UpdateData->verticalHeader()->hide();
    UpdateData->setSelectionMode(QAbstractItemView::SingleSelection);
    UpdateData->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab leaves the grid for the actions; the arrows move between cells.
    UpdateData->setTabKeyNavigation(false);
    UpdateData->horizontalHeader()->setStretchLastSection(false);
    UpdateData->verticalHeader()->setDefaultSectionSize(fontMetrics().boundingRect("SWgjp").height() + 7);
    ErrorMsg->setReadOnly(true);
    ErrorMsg->setFocusPolicy(Qt::ClickFocus);
    ErrorMsg->setFixedHeight(52);
    ErrorMsg->setWordWrap(true);
    OKBtn->modalResult = ModalResult::Ok;
    OKBtn->makePrimary();
    CancelBtn->modalResult = ModalResult::Cancel;
    defaultButton = OKBtn;
    cancelButton = CancelBtn;
    for (Button* button : {OKBtn, CancelBtn})
        button->setMinimumSize(90, 30);
    QWidget::setTabOrder(OKBtn, CancelBtn);

    auto* IconImage = new Picture("IconImage", glyphIcon(Glyph::Warning, QColor(0xC0, 0x70, 0x00)), {40, 40}, this);
    auto* kindCaption = new Label("LblTipo", "Tipo Operação:", this);
    auto* messageCaption = new Label("LblMensagem", "Mensagem de Erro:", this);
    setFontPixels(UpdateType, 13, QFont::Bold);

    auto* head = new QGridLayout;
    head->addWidget(IconImage, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(kindCaption, 0, 1);
    head->addWidget(UpdateType, 0, 2);
    head->addWidget(messageCaption, 1, 1, Qt::AlignTop);
    head->addWidget(ErrorMsg, 1, 2);
    head->setColumnStretch(2, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(ActionGroup);
    side->addStretch();
    side->addWidget(OKBtn);
    side->addWidget(CancelBtn);
    auto* middle = new QHBoxLayout;
    middle->addWidget(UpdateData, 1);
    middle->addLayout(side);
    auto* column = new QVBoxLayout(this);
    column->addLayout(head);
    column->addLayout(middle, 1);
    column->addWidget(ConflictsOnly);
    column->addWidget(ChangedOnly);
    resize(527, 311);

    connect(UpdateData, &QTableWidget::currentCellChanged, this,
            [this](int row, int col) { UpdateDataSelectCell(row, col); });
    // itemChanged also fires for what the program writes, hence filling_. An FNewColIdx of 0 means
    // that there is no column of new values, as for a delete.
    connect(UpdateData, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != FNewColIdx || FNewColIdx == 0)
            return;
        const QVariant record = item->data(Qt::UserRole);
        if (!record.isValid())
            return;
        // The cell carries its index in FDataFields because filtered rows make the two differ:
        // with entries 0 and 1 hidden, grid row 0 holds index 2. The placeholder row carries none
        // and is ignored above.
        TFieldData& data = FDataFields[record.toInt()];
        data.EditValue = item->text();
        data.Edited = true;
    });
    ConflictsOnly->onChange = [this] { DisplayFieldValues(); };
    ChangedOnly->onChange = [this] { DisplayFieldValues(); };
    ActionGroup->onClick = [this] { DisplayFieldValues(); };
    onShow = [this] {
        // Must come first, as DisplayFieldValues returns at once while showing_ is down.
        showing_ = true;
        DisplayFieldValues();
        UpdateData->setFocus();
    };
    onClose = [this] { showing_ = false; };

    if (!FDataSet)
        return;
    bool conflicts = false;
    for (std::size_t index = 0; index < error.fields.size(); ++index) {
        const ReconcileError::FieldValues& values = error.fields[index];
        if (values.field && !values.field->isData())
            continue;
        TFieldData data;
        data.field = values.field;
        // Skipped fields shift the list against the error: if entry 0 is not a data field, the
        // first item here has index 1. writeCorrections needs the error's own index.
        data.index = index;
        data.NewValue = updateKind == UpdateKind::Delete ? kUnchanged : valueText(values.field, values.newValue);
        data.CurValue = valueText(values.field, values.currentValue);
        data.OldValue = updateKind == UpdateKind::Insert ? kUnchanged : valueText(values.field, values.oldValue);
        conflicts = conflicts || values.currentValue.has_value();
        FDataFields << data;
    }

    // Column 0 is the field name, so 0 in the three index members means "no such column". A
    // modification with conflicts gets new 1, divergent 2, original 3; without conflicts original
    // is 2. A delete gets original 1, and divergent 2 if there are conflicts.
    QStringList headers = {"Nome do Campo"};
    if (updateKind == UpdateKind::Delete) {
        FOldColIdx = 1;
        headers << "Valor Original";
    } else {
        FNewColIdx = 1;
        headers << updateKindText(updateKind) + " Valor";
    }
    if (conflicts) {
        FCurColIdx = int(headers.size());
        headers << "Valor Divergente";
    }
    if (updateKind == UpdateKind::Modify) {
        FOldColIdx = int(headers.size());
        headers << "Valor Original";
    }
    UpdateData->setColumnCount(int(headers.size()));
    UpdateData->setHorizontalHeaderLabels(headers);
    // Wide enough for every heading.
    int headings = 2 * UpdateData->frameWidth();
    for (const QString& heading : headers)
        headings += UpdateData->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 24;
    UpdateData->setMinimumWidth(std::min(headings, 900));

    setWindowTitle(QString("Erro - %1").arg(FDataSet->name));
    UpdateType->setText(updateKindText(updateKind));
    ErrorMsg->setPlainText(error.message + (error.context.isEmpty() ? QString() : "\n" + error.context));

    // Without divergent values the filter would hide every row, so it can be used, and starts on,
    // only when that column exists. The next filter is likewise disabled for a delete, where every
    // new value is the marker.
    ConflictsOnly->setEnabled(FCurColIdx != 0);
    ConflictsOnly->setChecked(FCurColIdx != 0);
    ChangedOnly->setEnabled(FNewColIdx != 0);

    // The order here is the order of the items in the group, since action() uses the item's index
    // to look up this list. Skip comes first and is therefore the preselected answer.
    actions_ = {ReconcileAction::Skip, ReconcileAction::Cancel, ReconcileAction::Correct};
    // Both need the value now in the database, so they are offered only when the error brought
    // one.
    if (FCurColIdx != 0)
        actions_ << ReconcileAction::Refresh << ReconcileAction::Merge;
    QStringList items;
    for (const ReconcileAction action : actions_)
        items << actionText(action);
    ActionGroup->setItems(items);
    ActionGroup->setItemIndex(0);
    // The action items arrived after the first resize, so the layout is recomputed before its
    // minimum is read; 527 by 311 remains the least size.
    layout()->activate();
    const QSize least = layout()->totalMinimumSize();
    resize(std::max(527, least.width()), std::max(311, least.height()));
}

ReconcileAction TReconcileErrorForm::action() const {
    const int index = ActionGroup->itemIndex();
    return index >= 0 && index < actions_.size() ? actions_[index] : ReconcileAction::Abort;
}

void TReconcileErrorForm::writeCorrections() {
    for (const TFieldData& data : FDataFields) {
        // Fields nobody typed in keep the new value they came with. The correction is handed over
        // as text, with no conversion to the field's type here.
        if (data.Edited)
            FError.fields[data.index].newValue = QVariant(data.EditValue);
    }
}

void TReconcileErrorForm::DisplayFieldValues() {
    // The check boxes and the group change while the form is built, before it shows.
    if (!showing_)
        return;
    filling_ = true;
    const ReconcileAction chosen = action();
    UpdateData->clearContents();
    // Row 0 starts as the "no records" line. The first field that passes the filters replaces its
    // cells, so the line stays only when none passes.
    UpdateData->setRowCount(1);
    UpdateData->setItem(0, 0, new QTableWidgetItem("<Não há registros>"));
    for (int column = 1; column < UpdateData->columnCount(); ++column)
        UpdateData->setItem(0, column, new QTableWidgetItem);

    int row = 0;
    for (int index = 0; index < FDataFields.size(); ++index) {
        const TFieldData& data = FDataFields[index];
        if ((ConflictsOnly->isChecked() && data.CurValue == kUnchanged) ||
            (ChangedOnly->isChecked() && data.NewValue == kUnchanged))
            continue;
        UpdateData->setRowCount(row + 1);
        const auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            UpdateData->setItem(row, column, item);
            return item;
        };
        cell(0, data.field ? data.field->displayName() : QString());
        if (FNewColIdx != 0) {
            // Typed text shows only under Correct but is kept: type 5, switch to Skip and the
            // refused value is back, return to Correct and 5 shows again. Cancel and Refresh show
            // the marker.
            QString shown = data.NewValue;
            if (chosen == ReconcileAction::Correct && data.Edited)
                shown = data.EditValue;
            else if (chosen == ReconcileAction::Cancel || chosen == ReconcileAction::Refresh)
                shown = kUnchanged;
            QTableWidgetItem* item = cell(FNewColIdx, shown);
            item->setData(Qt::UserRole, index);
            if (chosen == ReconcileAction::Correct)
                item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        if (FCurColIdx != 0)
            cell(FCurColIdx, data.CurValue);
        if (FOldColIdx != 0) {
            const bool current =
                (chosen == ReconcileAction::Merge || chosen == ReconcileAction::Refresh) && data.CurValue != kUnchanged;
            cell(FOldColIdx, current ? data.CurValue : data.OldValue);
        }
        ++row;
    }

    const int columns = UpdateData->columnCount();
    UpdateData->resizeColumnToContents(0);
    UpdateData->setColumnWidth(0, std::max(UpdateData->columnWidth(0), 110));
    // The other columns share what the name column leaves: a viewport of 500 with a name column of
    // 120 and four columns in all gives 380 / 3 - 1 = 125 each.
    const int free = UpdateData->viewport()->width() - UpdateData->columnWidth(0);
    for (int column = 1; column < columns; ++column)
        UpdateData->setColumnWidth(column, free / (columns - 1) - 1);
    // Lowered only after the last write, or filling the grid would count as typing. The call below
    // then renews the edit triggers, because the action may have changed without the current cell
    // moving.
    filling_ = false;
    UpdateDataSelectCell(UpdateData->currentRow(), UpdateData->currentColumn());
}

void TReconcileErrorForm::UpdateDataSelectCell(int, int column) {
    const bool editing = FNewColIdx != 0 && column == FNewColIdx && action() == ReconcileAction::Correct;
    UpdateData->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

ReconcileAction TrataErroReconciliacao(DataSet& dataSet, UpdateKind updateKind, ReconcileError& error) {
    // A delete that other rows still refer to is kept in the change log, unasked.
    if (const std::optional<ReconcileAction> unasked = TDbUtil::UnaskedReconcileAction(updateKind, error))
        return *unasked;
    const auto form = std::make_unique<TReconcileErrorForm>(&dataSet, updateKind, error);
    if (form->showModal() != ModalResult::Ok)
        return ReconcileAction::Abort;
    // The form is still alive here, and the corrections travel back to the caller inside `error`,
    // not in the returned action.
    const ReconcileAction action = form->action();
    if (action == ReconcileAction::Correct)
        form->writeCorrections();
    return action;
}

}  // namespace novaprox
