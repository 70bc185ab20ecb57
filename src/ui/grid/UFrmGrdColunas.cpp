/*
 * Builds a pop-up whose buttons and export formats all end in one exit, `answer`, which stores the
 * choice in `FrmRet` and finishes the modal loop. The caller reads `FrmRet` afterwards and, for a
 * confirmation, the ticks in `LstColunas`; nothing here touches the grid. Showing the form places
 * it at the pointer, and the separator button folds the export row in and out by changing the
 * form's height.
 */
#include "ui/grid/UFrmGrdColunas.h"

#include <QBoxLayout>
#include <QCursor>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Lists.h"
#include "ui/StandardLook.h"

namespace novaprox {

TFrmGrdColunas::TFrmGrdColunas(QWidget* owner) : Form("FrmGrdColunas", "Colunas", Border::None) {
    // The base constructor gets no owner, so nothing here ties the form's life to it.
    Q_UNUSED(owner);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(QFont("Tahoma"));
    position = Position::AsPlaced;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    GrbColunas = new GroupBox("GrbColunas", "Colunas", this);
    auto* inside = new QVBoxLayout(GrbColunas);
    LstColunas = new CheckList("LstColunas", GrbColunas);
    LstColunas->setStyleSheet("QListWidget::item { height: 17px; }");
    LstColunas->onClick = [this] { update(); };
    inside->addWidget(LstColunas);
    column->addWidget(GrbColunas, 1);

    pnlExportar = new Panel("pnlExportar", this);
    pnlExportar->setFixedHeight(72);
    auto* formats = new QVBoxLayout(pnlExportar);
    formats->setContentsMargins(2, 0, 2, 0);
    rgpFormatos = new RadioGroup("rgpFormatos", "Clique no Formato", pnlExportar);
    rgpFormatos->setItems({"XLS", "DOC", "CSV", "HTML", "TXT", "XML"}, 3);
    rgpFormatos->onClick = [this] { rgpFormatosClick(); };
    formats->addWidget(rgpFormatos);
    // Starts folded; `BtnSeparadorClick` reads this hidden state to decide which way to go.
    pnlExportar->hide();
    column->addWidget(pnlExportar);

    PnlAcao = new Panel("PnlAcao", this);
    PnlAcao->setFixedHeight(48);
    auto* actions = new QHBoxLayout(PnlAcao);
    actions->setContentsMargins(0, 3, 3, 3);
    // The stretch comes before the buttons, so they gather at the right in the order of the
    // `makeButton` calls.
    actions->addStretch();
    auto makeButton = [this, actions](const QString& name, Glyph glyph, const QString& hint) {
        auto* button = new Button(name, {}, PnlAcao);
        button->setGlyph(glyph, 24);
        button->setFixedSize(48, 42);
        button->setToolTip(hint);
        actions->addWidget(button);
        return button;
    };
    BtnOk = makeButton("BtnOk", Glyph::Confirm, "Confirmar");
    BtnCancel = makeButton("BtnCancel", Glyph::Close, "Cancelar");
    BtnRet = makeButton("BtnRet", Glyph::Restore, "Restaurar o layout padrão");
    BtnOk->onClick = [this] { answer(tfOk); };
    BtnCancel->onClick = [this] { answer(tfCancel); };
    BtnRet->onClick = [this] { answer(tfRet1); };
    defaultButton = BtnOk;
    cancelButton = BtnCancel;
    column->addWidget(PnlAcao);

    BtnSeparador = new Button("BtnSeparador", {}, this);
    BtnSeparador->setGlyph(Glyph::Export, 16);
    BtnSeparador->setFixedHeight(31);
    BtnSeparador->setToolTip("Selecione formas de Exportação dos Dados da Consulta");
    BtnSeparador->onClick = [this] { BtnSeparadorClick(); };
    column->addWidget(BtnSeparador);

    tag = 99;
    // The size with the export row folded; unfolding adds the row's 72 pixels and gives 472.
    resize(300, 400);
    onShow = [this] { FormShow(); };
}

// Cancelling also finishes with `ModalResult::Ok`, so only `FrmRet` tells the answers apart. It
// has to be set before `finish`.
void TFrmGrdColunas::answer(TFrmRetorno value) {
    FrmRet = value;
    finish(ModalResult::Ok);
}

void TFrmGrdColunas::FormShow() {
    const QRect area = workArea();
    QPoint corner = QCursor::pos();
    // `QRect::right()` is the last pixel inside, hence the + 1. With an area 1920 wide from 0 and
    // the pointer at 1800, 1800 + 300 exceeds 1920 and x becomes 1620.
    if (corner.x() + width() > area.right() + 1)
        corner.setX(area.right() + 1 - width());
    if (corner.y() + height() > area.bottom() + 1)
        corner.setY(area.bottom() + 1 - height());
    // Comes after the right and bottom limits, so that a form larger than the area still shows its
    // top left corner.
    corner.setX(std::max(corner.x(), area.left()));
    corner.setY(std::max(corner.y(), area.top()));
    move(corner);
    BtnOk->setFocus();
}

void TFrmGrdColunas::BtnSeparadorClick() {
    // The panel's height is fixed, so folding takes away exactly what unfolding added and the
    // column list keeps its size.
    const int extra = pnlExportar->height();
    if (pnlExportar->isHidden()) {
        pnlExportar->show();
        resize(width(), height() + extra);
    } else {
        pnlExportar->hide();
        resize(width(), height() - extra);
    }
}

void TFrmGrdColunas::rgpFormatosClick() {
    // Follows the order of the items given to `setItems` in the constructor: "HTML" is item 3 and
    // gives `tfExportHTML`. A new format goes into both lists and raises the limit below.
    static constexpr TFrmRetorno kFormats[] = {tfExportXLS,  tfExportDOC, tfExportCSV,
                                               tfExportHTML, tfExportTXT, tfExportXML};
    const int item = rgpFormatos->itemIndex();
    // Without a selected item the index is negative, and the form stays open.
    if (item < 0 || item >= 6)
        return;
    answer(kFormats[item]);
}

}  // namespace novaprox
