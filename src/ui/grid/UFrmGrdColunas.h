#pragma once

#include "platform/widgets/Form.h"
#include "ui/grid/UDBGridPlus.h"

namespace novaprox {

class Button;
class CheckList;
class GroupBox;
class Panel;
class RadioGroup;

/// The column chooser of the data grid: a borderless pop-up at the mouse pointer with a check list of the columns, a
/// confirm, a cancel and a restore button, and a fold-out row of export formats. It only answers, in `FrmRet`.
class TFrmGrdColunas : public Form {
public:
    explicit TFrmGrdColunas(QWidget* owner = nullptr);

    TFrmRetorno FrmRet = tfOk;

    GroupBox* GrbColunas;
    CheckList* LstColunas;
    Panel* PnlAcao;
    Button* BtnOk;
    Button* BtnCancel;
    Button* BtnRet;
    Panel* pnlExportar;
    RadioGroup* rgpFormatos;
    Button* BtnSeparador;

    void FormShow();
    void BtnSeparadorClick();
    void rgpFormatosClick();

private:
    void answer(TFrmRetorno answer);
};

}  // namespace novaprox
