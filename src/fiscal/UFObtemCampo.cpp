/*
 * Runs a one-value entry dialog whose only store of the answer is the text in the edit; every
 * reading of the answer is worked out from that text again. The field kind, the mask and the
 * length limits have to be set before the form is shown, because showing it derives the starting
 * text and the missing limits from them. A key is first filtered, then the change handler rewrites
 * the whole text as money or along the mask, and closing with OK checks the length once more. A
 * currency or decimal kind takes precedence over a mask throughout.
 */
#include "fiscal/UFObtemCampo.h"

#include <QBoxLayout>
#include <QWindow>

#include <algorithm>

#include "fiscal/TouchButtons.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/StandardDialogs.h"
#include "ui/CaptionBar.h"

namespace novaprox {
namespace {

constexpr QSize kFormSize(657, 391);
constexpr QSize kMinimumFormSize(420, 170);
constexpr QSize kButtonSize(150, 65);
constexpr auto kCurrencyPrefix = "R$ ";
/// More digits than this cannot be cents of a 64-bit number.
constexpr int kMaximumDigits = 18;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Plain A to Z only, so an accented letter such as "Ç" is refused by both alphabetic field kinds.
bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QChar toAsciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

/// Keys that no field kind filters: moving on, going back a character, answering and giving up.
bool alwaysAccepted(QChar c) {
    return c == u'\b' || c == u'\r' || c == u'\x1b' || c == u'\t';
}

}  // namespace

// Members are initialised in the order the header declares them, so each panel must stay declared
// before the controls that receive it as parent.
TFObtemCampo::TFObtemCampo()
    : Form("FObtemCampo", "Entre com a Informação", Border::None),
      PnlCaption(new CaptionBar(this, 31)),
      pTitulo(new Panel("pTitulo", this)),
      lTitulo(new Label("lTitulo", {}, pTitulo)),
      edtResposta(new Edit("edtResposta", pTitulo)),
      Panel1(new Panel("Panel1", this)),
      btVoltar(new Button("btVoltar", "Voltar", Panel1)),
      btOk(new Button("btOk", "&OK", Panel1)),
      btCancel(new Button("btCancel", "Cancelar", Panel1)) {
    position = Position::MainFormCenter;
    setFontPoints(this, 21);
    resize(kFormSize);
    setMinimumSize(kMinimumFormSize);
    // This bar's close picture does nothing: only the buttons answer.
    PnlCaption->imgClose->onClick = nullptr;
    PnlCaption->imgClose->setCursor(Qt::ArrowCursor);

    setFontPoints(lTitulo, 27);
    lTitulo->setWordWrap(true);
    lTitulo->setAlignment(Qt::AlignCenter);
    // With the width hint ignored, a long title wraps inside the panel instead of forcing the form
    // wider.
    lTitulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    setFontPoints(edtResposta, 21);
    edtResposta->onKeyPress = [this](QChar& key) { edtRespostaKeyPress(key); };
    edtResposta->onChange = [this] { edtRespostaChange(); };
    auto* campo = new QVBoxLayout(pTitulo);
    campo->setContentsMargins(64, 8, 64, 32);
    campo->setSpacing(32);
    campo->addWidget(lTitulo, 1);
    campo->addWidget(edtResposta);

    Panel1->setFixedHeight(81);
    layTouchButtons(*this, Panel1, kButtonSize, btVoltar, btOk, btCancel);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins({});
    coluna->setSpacing(0);
    coluna->addWidget(PnlCaption);
    coluna->addWidget(pTitulo, 1);
    coluna->addWidget(Panel1);

    // Kept above the main window, even when that one takes the focus.
    if (const Form* principal = Form::mainForm(); principal && principal->windowHandle()) {
        // Forces the native window into existence; until then windowHandle() would return null on
        // the next line.
        winId();
        windowHandle()->setTransientParent(principal->windowHandle());
    }

    onShow = [this] { FormShow(); };
    onCloseQuery = [this] { return FormCloseQuery(); };
}

QString TFObtemCampo::Titulo() const {
    return title_;
}

void TFObtemCampo::SetTitulo(const QString& titulo) {
    title_ = titulo;
    QString linhas = titulo;
    // The pair is replaced first, otherwise "\r\n" would become two line breaks.
    linhas.replace("\r\n", "\n").replace(u'\r', u'\n');
    lTitulo->setText(linhas);
    if (const auto quebras = titulo.count(u'\r'); quebras > 0)
        resize(width(), height() + int(quebras) * lTitulo->fontMetrics().boundingRect(u'H').height());
}

void TFObtemCampo::SetMascara(const QString& mascara) {
    if (mascara != fMascara)
        fMascara = QString(mascara).replace(u'@', u'*');
}

bool TFObtemCampo::Ocultar() const {
    return edtResposta->isPassword();
}

void TFObtemCampo::SetOcultar(bool ocultar) {
    edtResposta->setPassword(ocultar);
}

void TFObtemCampo::SetResposta(const QString& resposta) {
    edtResposta->setText(resposta);
}

QString TFObtemCampo::Resposta() const {
    if (isAmount()) {
        const qint64 valor = amountInCents();
        // The remainder is padded to two digits: 5 cents give "0.05" and 1234 give "12.34". The
        // separator is a point although the field shows a comma.
        return QString("%1.%2").arg(valor / 100).arg(valor % 100, 2, 10, QChar(u'0'));
    }
    if (!fMascara.isEmpty())
        return unmaskedText();
    return edtResposta->text();
}

qint64 TFObtemCampo::amountInCents() const {
    QString digitos;
    for (const QChar c : edtResposta->text()) {
        if (isAsciiDigit(c))
            digitos += c;
    }
    // Leading zeros carry no value, and a pasted run of digits longer than any amount keeps its last ones.
    while (digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    // An empty string converts to 0, so a cleared field counts as zero cents.
    return digitos.right(kMaximumDigits).toLongLong();
}

QString TFObtemCampo::unmaskedText() const {
    const QString texto = edtResposta->text().trimmed();
    QString digitados;
    for (qsizetype posicao = 0; posicao < std::min(texto.size(), fMascara.size()); ++posicao) {
        if (fMascara[posicao] == u'*' || texto[posicao] != fMascara[posicao])
            digitados += texto[posicao];
    }
    return digitados;
}

qsizetype TFObtemCampo::lengthAgainstMaximum() const {
    if (!isAmount())
        return Resposta().size();
    const qint64 centavos = amountInCents();
    // The 1 is the decimal point, matched by the extra 1 that FormShow adds to the maximum. With a
    // maximum of 5, raised to 6, the amount 123,45 counts 5 + 1 and is full. Zero counts no digit,
    // so a maximum of one digit still lets the first key in.
    return (centavos == 0 ? 0 : QString::number(centavos).size()) + 1;
}

void TFObtemCampo::moveCaretToEnd() {
    edtResposta->setCursorPosition(int(edtResposta->text().size()));
}

void TFObtemCampo::FormShow() {
    if (isAmount()) {
        edtResposta->setText(TipoCampo == tcoCurrency ? QString(kCurrencyPrefix) + "0,00" : QString("0,00"));
        if (TamanhoMaximo > 0)
            ++TamanhoMaximo;
    } else if (!fMascara.isEmpty()) {
        const int posicoes = int(fMascara.count(u'*'));
        if (TamanhoMaximo == 0)
            TamanhoMaximo = posicoes;
        if (TamanhoMinimo == 0)
            TamanhoMinimo = posicoes;
    }
    edtResposta->setFocus();
    moveCaretToEnd();
}

// Setting the key to null drops it.
void TFObtemCampo::edtRespostaKeyPress(QChar& key) {
    // Enter in the field cannot answer before the minimum is typed.
    if (key == u'\r' && TamanhoMinimo > 0 && Resposta().size() < TamanhoMinimo)
        key = QChar();
    // Leaves before the length check, so that Backspace still works in a full field.
    if (alwaysAccepted(key) || key.isNull())
        return;
    switch (TipoCampo) {
        case tcoNumeric:
        case tcoCurrency:
        case tcoDecimal:
            if (!isAsciiDigit(key))
                key = QChar();
            break;
        case tcoAlfa: key = isAsciiLetter(key) ? toAsciiUpper(key) : QChar(); break;
        case tcoAlfaNum:
            if (!isAsciiDigit(key))
                key = isAsciiLetter(key) ? toAsciiUpper(key) : QChar();
            break;
        case tcoString: break;
    }
    // The key is not in the text yet, hence ">=" here, while closing compares with ">".
    if (!key.isNull() && TamanhoMaximo > 0 && lengthAgainstMaximum() >= TamanhoMaximo)
        key = QChar();
}

// Typing at the end shifts an amount left: "0,05" plus 7 reads as "0,057", which is 57 cents, and
// is rewritten as "0,57".
void TFObtemCampo::edtRespostaChange() {
    if (formatting_)
        return;
    QString texto;
    if (isAmount()) {
        const double valor = double(amountInCents()) / 100;
        texto = TipoCampo == tcoCurrency ? kCurrencyPrefix + formatFloat(",0.00", valor, FormatSettings::brazilian())
                                         : formatFloat("0.00", valor, FormatSettings::brazilian());
    } else if (!fMascara.isEmpty()) {
        const QString digitados = unmaskedText();
        qsizetype proximo = 0;
        for (const QChar posicao : fMascara) {
            if (proximo >= digitados.size())
                break;
            texto += posicao == u'*' ? digitados[proximo++] : posicao;
        }
    } else {
        return;
    }
    // Keeps the handler from running again for the text it writes itself.
    formatting_ = true;
    edtResposta->setText(texto);
    formatting_ = false;
    moveCaretToEnd();
}

bool TFObtemCampo::FormCloseQuery() {
    // Giving up or going back is never held up by the limits.
    if (modalResult() != ModalResult::Ok)
        return true;
    QString mensagem;
    if (TamanhoMinimo > 0 && Resposta().size() < TamanhoMinimo)
        mensagem = "O Tamanho Mínimo para este campo e: " + QString::number(TamanhoMinimo);
    else if (TamanhoMaximo > 0 && lengthAgainstMaximum() > TamanhoMaximo)
        mensagem = "O Tamanho Maximo para este campo e: " + QString::number(TamanhoMaximo);
    if (mensagem.isEmpty())
        return true;
    showMessageBox(mensagem);
    edtResposta->setFocus();
    return false;
}

}  // namespace novaprox
