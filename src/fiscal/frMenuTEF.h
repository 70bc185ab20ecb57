#pragma once

#include <QStringList>

#include "platform/widgets/Form.h"

class QSplitter;

namespace novaprox {

class Button;
class CaptionBar;
class Label;
class ListBox;
class Memo;
class Panel;

/// The list of options that the payment software offers during a card transaction. OK answers the selected option,
/// "Cancelar" gives up and "Voltar" asks for the previous menu (ModalResult::Retry).
class TFormMenuTEF : public Form {
public:
    TFormMenuTEF();

    CaptionBar* const PnlCaption;
    Panel* const pTitulo;
    ListBox* const lbOpcoes;
    /// Shown beside the list only when it has lines.
    Memo* const mOpcao;
    QSplitter* const Splitter1;
    Panel* const Panel2;
    Button* const btVoltar;
    Button* const btOK;
    Button* const btCancel;

    QString Titulo() const;
    void SetTitulo(const QString& titulo);
    QStringList Opcoes() const;
    void SetOpcoes(const QStringList& opcoes);
    /// -1 when none is selected. Showing the dialog selects the first option.
    int ItemSelecionado() const;
    void SetItemSelecionado(int index);

    /// The options begin with their digit: typing it chooses the option at once.
    bool UsaTeclasDeAtalho = false;

private:
    void FormShow();
    void lbOpcoesKeyPress(QChar& key);
    void lbOpcoesClick();

    /// Shows the title on `pTitulo`.
    Label* const title_;
    /// The last character typed in the list was a digit.
    bool FNumeroPressionado = false;
};

}  // namespace novaprox
