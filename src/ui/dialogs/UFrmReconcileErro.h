#pragma once

#include <QList>

#include "platform/dataset/Reconcile.h"
#include "platform/widgets/Form.h"

class QTableWidget;

namespace novaprox {

class Button;
class CheckBox;
class DataSet;
class Label;
class Memo;
class RadioGroup;

/// A field of the refused change, with its values as text.
struct TFieldData {
    const Field* field = nullptr;
    /// The entry of the error that this field stands for.
    std::size_t index = 0;
    QString NewValue;
    QString OldValue;
    QString CurValue;
    QString EditValue;
    bool Edited = false;
};

/// Shows a change that the database refused, and asks what to do with it.
class TReconcileErrorForm : public Form {
public:
    TReconcileErrorForm(DataSet* dataSet, UpdateKind updateKind, ReconcileError& error);

    /// The action chosen in the group.
    ReconcileAction action() const;
    /// Writes the values typed into the grid to the error's new values.
    void writeCorrections();

private:
    void DisplayFieldValues();
    void UpdateDataSelectCell(int row, int column);

    DataSet* const FDataSet;
    ReconcileError& FError;
    const UpdateKind FUpdateKind;
    QList<TFieldData> FDataFields;
    QList<ReconcileAction> actions_;
    int FCurColIdx = 0;
    int FNewColIdx = 0;
    int FOldColIdx = 0;
    bool filling_ = false;
    bool showing_ = false;

    Label* const UpdateType;
    QTableWidget* const UpdateData;
    RadioGroup* const ActionGroup;
    Button* const CancelBtn;
    Button* const OKBtn;
    CheckBox* const ConflictsOnly;
    CheckBox* const ChangedOnly;
    Memo* const ErrorMsg;
};

/// What to do with a change that the database refused. A delete refused by a foreign key is kept
/// for later at once; any other refusal is put to the user, and closing the dialog without OK aborts.
ReconcileAction TrataErroReconciliacao(DataSet& dataSet, UpdateKind updateKind, ReconcileError& error);

/// "Editando", "Adicionando" or "Excluindo".
QString updateKindText(UpdateKind kind);
/// "Ignorar", "Abortar", "Unificar", "Corrigir", "Cancelar" or "Atualizar".
QString actionText(ReconcileAction action);

}  // namespace novaprox
