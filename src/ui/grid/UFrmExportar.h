#pragma once

#include "platform/widgets/Form.h"
#include "ui/grid/UDBGridPlus.h"

namespace novaprox {

class Button;
class CheckGroup;
class Panel;
class RadioGroup;
class SaveDialog;

/// Writes a dataset to a file as CSV, plain text, HTML, XML, an RTF document or a workbook. Its export routines serve
/// the data grid directly; `CreateFrm` lets the user pick the fields and the format first.
class TFrmExportar : public Form {
public:
    explicit TFrmExportar(QWidget* owner = nullptr);

    Panel* Pnl1;
    Button* BtnFechar;
    Button* BtnCancelar;
    RadioGroup* RgrDestino;
    CheckGroup* Campos;
    SaveDialog* DlgArquivo;
    /// The user confirmed.
    bool FrmOk = false;

    /// Presets a save dialog for an export format; other answers leave it as it is.
    static void ConfiguraSaveDialog(SaveDialog& saveDialog, TFrmRetorno tipo);

    /// Each writes the dataset to `arq` and tells whether it did. With `diretoGrid` every field is written, otherwise
    /// only those checked in `Campos` (items and fields match by position). The dataset is left after its last row.
    bool ExpCSV(DataSet& dataSet, const QString& arq, bool diretoGrid);
    bool ExpTXT(DataSet& dataSet, const QString& arq, bool diretoGrid);
    bool ExpHTML(DataSet& dataSet, const QString& arq, bool diretoGrid);
    bool ExpXML(DataSet& dataSet, const QString& arq, bool diretoGrid);
    bool ExpDOC(DataSet& dataSet, const QString& arq, bool diretoGrid);
    bool ExpXLS(DataSet& dataSet, const QString& arq, bool diretoGrid);

    /// The interactive export. With a grid, a field is offered checked when the grid's column at its position shows.
    static void CreateFrm(DataSet& dataSet, TDBGridPlus* dbGrid = nullptr);

private:
    std::vector<Field*> chosenFields(DataSet& dataSet, bool diretoGrid) const;
};

}  // namespace novaprox
