#include "ui/ComboPeriodo.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

#include "platform/os/Clock.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/StandardDialogs.h"

namespace novaprox {

TComboPeriodo::TComboPeriodo(QWidget* parent, const QString& name)
    : GroupBox(name, {}, parent),
      ColorTrue(QApplication::palette().color(QPalette::WindowText)),
      ColorFalse(ColorTrue),
      LblAte(new Label("LblAte", {}, this)),
      EdtData_Inicial(new DateEdit("EdtData_Inicial", this)),
      EdtData_Final(new DateEdit("EdtData_Final", this)) {
    resize(250, 45);
    // Its label and edits are its own parts, not controls of the form.
    container = false;
    // The component holds no focus of its own.
    setFocusProxy(EdtData_Inicial);
    CriaComponentes();
}

QString TComboPeriodo::About() const {
    return "TComboPeriodo - período de datas dos programas Novaprox";
}

void TComboPeriodo::CriaComponentes() {
    setEnabled(true);
    setAttribute(Qt::WA_TranslucentBackground);
    for (DateEdit* edit : {EdtData_Inicial, EdtData_Final}) {
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->tabOnEnter = true;
        edit->todayCaption = "Hoje";
        edit->clearCaption = "Limpar";
    }
    EdtData_Final->onExit = [this] { ValidaPeriodo(); };
    LblAte->setText("<< até >>");
    LblAte->adjustSize();
    const DateTime moment = now();
    EdtData_Inicial->setDate(moment);
    EdtData_Final->setDate(moment);
    PosicionaComponentes();
    processPendingEvents();
}

void TComboPeriodo::PosicionaComponentes() {
    // 90 x 21 below the caption, 15 pixels to the label and 5 beyond it; a larger font or caption
    // makes room for itself, so that the date and its button always show whole.
    const QFontMetrics metrics = EdtData_Inicial->fontMetrics();
    const int buttonWidth = EdtData_Inicial->style()->pixelMetric(QStyle::PM_SmallIconSize) + 12;
    const int width = std::max(90, metrics.horizontalAdvance("00/00/0000") + buttonWidth + 12);
    const int height = std::max(21, EdtData_Inicial->sizeHint().height());
    const int top = std::max(15, contentsRect().top() + 1);
    LblAte->adjustSize();

    EdtData_Inicial->setGeometry(5, top, width, height);
    LblAte->move(EdtData_Inicial->geometry().right() + 1 + 15, top + (height - LblAte->height()) / 2);
    EdtData_Final->setGeometry(LblAte->geometry().right() + 1 + 5, top, width, height);
    setMinimumSize(EdtData_Final->geometry().right() + 1 + 5, top + height + 6);
}

void TComboPeriodo::AtualizaComponentes() {
    PosicionaComponentes();
}

void TComboPeriodo::resizeEvent(QResizeEvent* event) {
    GroupBox::resizeEvent(event);
    PosicionaComponentes();
    if (onResize)
        onResize();
}

DateTime TComboPeriodo::DataInicial() const {
    return EdtData_Inicial->date();
}

void TComboPeriodo::SetDataInicial(const DateTime& data) {
    EdtData_Inicial->setDate(data);
}

DateTime TComboPeriodo::DataFinal() const {
    return EdtData_Final->date();
}

void TComboPeriodo::SetDataFinal(const DateTime& data) {
    EdtData_Final->setDate(data);
}

bool TComboPeriodo::ValidaData() const {
    // A text that is no date counts as empty.
    return !DataInicial().isEmpty() && !DataFinal().isEmpty();
}

bool TComboPeriodo::FrameHotTrack() const {
    return EdtData_Inicial->frame.hotTrack;
}

void TComboPeriodo::SetFrameHotTrack(bool hotTrack) {
    for (DateEdit* edit : {EdtData_Inicial, EdtData_Final}) {
        edit->frame.hotTrack = hotTrack;
        edit->frame.visible = hotTrack;
        edit->update();
    }
}

void TComboPeriodo::ValidaPeriodo() {
    const DateTime inicial = DataInicial();
    const DateTime final = DataFinal();
    // Days are compared, so that a final date later on the same day passes.
    if (inicial.isEmpty() || final.isEmpty() || final.dateOnly() >= inicial.dateOnly())
        return;
    // After the change of focus that is under way.
    QMetaObject::invokeMethod(
        this,
        [this] {
            EdtData_Inicial->setFocus();
            EdtData_Final->setDate({});
            showMessageBox("A Data Final não pode ser menor que a data inicial!");
        },
        Qt::QueuedConnection);
}

}  // namespace novaprox
