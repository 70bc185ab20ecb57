#pragma once

#include "platform/text/DateTime.h"
#include "platform/widgets/Containers.h"

namespace novaprox {

class DateEdit;
class Label;

/// A period: an initial and a final date side by side in a group box. Either date may be empty;
/// leaving the final date on a day before the initial one clears it and tells the user.
class TComboPeriodo : public GroupBox {
public:
    explicit TComboPeriodo(QWidget* parent = nullptr, const QString& name = "ComboPeriodo");

    /// Names the component's maker; what is written is kept and not used.
    QString About() const;
    void SetAbout(const QString& about) { FSobre = about; }
    /// Kept for the forms; the component does not use them.
    QColor ColorTrue;
    QColor ColorFalse;
    std::function<void()> onResize;

    DateTime DataInicial() const;
    void SetDataInicial(const DateTime& data);
    DateTime DataFinal() const;
    void SetDataFinal(const DateTime& data);
    /// Both dates are filled.
    bool ValidaData() const;
    bool FrameHotTrack() const;
    /// Sets the hot frame, and whether the frame shows, on both edits.
    void SetFrameHotTrack(bool hotTrack);

    virtual void CriaComponentes();
    virtual void PosicionaComponentes();
    virtual void AtualizaComponentes();

    Label* const LblAte;
    DateEdit* const EdtData_Inicial;
    DateEdit* const EdtData_Final;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ValidaPeriodo();

    QString FSobre;
};

}  // namespace novaprox
