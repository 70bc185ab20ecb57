#pragma once

#include "platform/widgets/Form.h"

namespace novaprox {

class Button;
class CaptionBar;
class Edit;
class Label;
class Panel;

/// What a field of the payment software accepts.
enum TTipoCampo : int { tcoString, tcoNumeric, tcoCurrency, tcoAlfa, tcoAlfaNum, tcoDecimal };

/// The one-field entry box of a card transaction: filters the keys by the field's kind, follows a capture mask, types
/// money from the right and holds the answer within its length limits. OK answers, "Cancelar" gives up and "Voltar"
/// asks for the previous menu (ModalResult::Retry).
class TFObtemCampo : public Form {
public:
    TFObtemCampo();

    CaptionBar* const PnlCaption;
    Panel* const pTitulo;
    Label* const lTitulo;
    Edit* const edtResposta;
    Panel* const Panel1;
    Button* const btVoltar;
    Button* const btOk;
    Button* const btCancel;

    QString Titulo() const;
    /// Each carriage return in the text makes the form taller by one line of the title.
    void SetTitulo(const QString& titulo);
    QString Mascara() const { return fMascara; }
    /// "*" stands for a typed character and anything else is shown as it is; the payment software's "@" means "*".
    void SetMascara(const QString& mascara);
    /// The answer: cents as "12.34" for money and decimals, the typed characters alone with a mask, else the text.
    QString Resposta() const;
    void SetResposta(const QString& resposta);
    bool Ocultar() const;
    /// Shows each typed character as "*".
    void SetOcultar(bool ocultar);

    /// Limits of the answer's length; 0 is none. Showing a mask without them takes its number of "*" for both.
    int TamanhoMinimo = 0;
    int TamanhoMaximo = 0;
    TTipoCampo TipoCampo = tcoString;

private:
    void FormShow();
    void edtRespostaKeyPress(QChar& key);
    void edtRespostaChange();
    bool FormCloseQuery();
    bool isAmount() const { return TipoCampo == tcoCurrency || TipoCampo == tcoDecimal; }
    /// The digits of the text, read as cents.
    qint64 amountInCents() const;
    /// The typed characters of the text, without the mask's own.
    QString unmaskedText() const;
    /// The answer's length as the maximum counts it. An amount counts its significant digits and its point, so that
    /// the zeros in front of a value below one ("0.05") never count against the payment software's digits.
    qsizetype lengthAgainstMaximum() const;
    void moveCaretToEnd();

    QString title_;
    QString fMascara;
    /// The change handler is writing the text back.
    bool formatting_ = false;
};

}  // namespace novaprox
