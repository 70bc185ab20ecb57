/*
 * Builds the modal message dialogs and turns the user's answer into a bool or an option value.
 * CreateMessage and ExibeMensagem fill a heap-allocated TFrmMensagem and hand it to run, which
 * sizes it, shows it, reads FRetorno and frees it; CreateSelectMessage does the same by itself
 * because it returns FSelectResult. SepararDetalhe decides beforehand whether a detail deserves
 * its own panel. Texts, fonts and button visibility must be final before AjustarTamanho, which
 * measures them. While the dialog is open, clicks, keys and the countdown timer end in the same
 * few handlers, which store the answer and then call finish.
 */
#include "ui/dialogs/UFrmMensagem.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "platform/Exception.h"
#include "platform/os/Clock.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/StandardDialogs.h"
#include "platform/widgets/Theme.h"
#include "ui/FormHelpers.h"
#include "ui/dialogs/UFrmMemo.h"

namespace novaprox {
namespace {

constexpr int kFrame = 3;
constexpr int kMargin = 28;
constexpr int kCaptionHeight = 31;
constexpr int kCopyRowHeight = 24;
constexpr int kButtonRowHeight = 60;
constexpr int kDetailCap = 160;

const QColor kCaptionColor(53, 53, 53);
const QColor kMaroon(149, 0, 0);
const QColor kOrange(255, 140, 0);
const QColor kInfoBlue(0, 128, 192);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

// Moves two indexes inwards until each meets a character outside the set, so inner characters
// stay. A text made up of set characters alone comes back empty.
QString stripEnds(const QString& text, QStringView set) {
    const auto strip = [&](QChar c) { return c.unicode() <= 255 && set.contains(c); };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && strip(text[first]))
        ++first;
    while (last > first && strip(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

/// The height that a text takes, wrapped at `width`.
int textHeight(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(width, 1), 0), Qt::TextWordWrap | Qt::TextExpandTabs, text)
        .height();
}

// A null exception or a blank stack trace counts as nothing to show, which keeps the LblMaisInfo
// link hidden.
bool hasException(const std::exception* e) {
    return e && !stackTraceOf(*e).trimmed().isEmpty();
}

/// The title: its text begins with the symbol of the dialog's kind, which it draws as an icon, the
/// same on every display and in every font.
class TitleLabel : public Label {
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent* event) override {
        static const QList<std::pair<QString, Glyph>> symbols = {
            {"❌ ", Glyph::Error}, {"❓ ", Glyph::Question}, {"⚠️ ", Glyph::Warning}, {"ℹ️", Glyph::Information}};
        const auto symbol =
            std::ranges::find_if(symbols, [&](const auto& entry) { return text().startsWith(entry.first); });
        // A title without a known symbol, such as the plain one that CreateSelectMessage sets, is
        // painted by Label as usual.
        if (symbol == symbols.end())
            return Label::paintEvent(event);
        QPainter painter(this);
        const int size = fontMetrics().height() - 2;
        const QRect icon(indent(), (height() - size) / 2, size, size);
        glyphIcon(symbol->second, textColor(this)).paint(&painter, icon);
        painter.setFont(font());
        painter.setPen(textColor(this));
        // The symbol stays in text() and is skipped only here, so the entry's length must match
        // what setTitle was given. The information symbol has no trailing blank, unlike the other
        // three.
        painter.drawText(rect().adjusted(icon.right() + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         text().mid(symbol->first.size()));
    }
};

/// Keeps a panel's buttons in its middle whenever the panel changes size.
class ButtonCentring : public QObject {
public:
    // The panel is both parent and watched object, so the filter is freed with it and needs no
    // owner.
    explicit ButtonCentring(QWidget* panel) : QObject(panel) { panel->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            CentralizarBotoes(static_cast<QWidget*>(watched));
        // The event is only observed; returning true would keep the resize from the panel itself.
        return false;
    }
};

}  // namespace

// Each link from Sistema to paramGeral may be null, and the first null one gives false, which
// leaves Enter enabled.
bool TFrmMensagem::EnterBloqueado() {
    const TEmpresa* empresa = Sistema ? Sistema->Empresa().get() : nullptr;
    return empresa && empresa->Parametros && empresa->Parametros->paramGeral &&
           empresa->Parametros->paramGeral->bloqEscMsg;
}

QString RemoverPontuacaoBordas(const QString& texto) {
    return stripEnds(texto, u"\t\n\r !()-.:;<>?[]");
}

// Unlike RemoverPontuacaoBordas, this keeps "!", ".", ";" and "?", so a message cut before its
// detail keeps the end of its sentence.
QString RemoverSeparadoresBordas(const QString& texto) {
    return stripEnds(texto, u"\t\n\r ()-:<>[]");
}

// The trimmed text is tested for a mark on its first line, and the raw text for a mark right after
// a line break. A later line that is indented before its mark is therefore not recognised.
bool TextoEmLista(const QString& texto) {
    static const QStringList marks = {"1. ", "2. ", "- ", "* ", QString(QChar(0x2022))};
    const QString trimmed = texto.trimmed();
    for (const QString& mark : marks) {
        if (trimmed.startsWith(mark) || texto.contains('\n' + mark) || texto.contains('\r' + mark))
            return true;
    }
    return false;
}

// Compares both texts without their outer punctuation and without regard to case, so "Disco
// cheio." and "disco cheio" count as the same and only the message is shown. The result is either
// the trimmed message alone or a message with a detail panel.
TDetalheSeparado SepararDetalhe(const QString& mensagem, const QString& detalhe) {
    const QString m = mensagem.trimmed();
    const QString d = detalhe.trimmed();
    const TDetalheSeparado alone{m, {}, false};
    if (d.isEmpty())
        return alone;
    const QString mc = RemoverPontuacaoBordas(m);
    const QString dc = RemoverPontuacaoBordas(d);
    if (dc.isEmpty() || mc.compare(dc, Qt::CaseInsensitive) == 0)
        return alone;

    // With "Falha ao gravar. Motivo: disco cheio" and the detail "disco cheio", the part before
    // the detail is stripped to "Falha ao gravar. Motivo", loses "Motivo" and becomes "Falha ao
    // gravar.", while the detail moves to its panel.
    if (mc.endsWith(dc, Qt::CaseInsensitive)) {
        const qsizetype at = m.toUpper().indexOf(dc.toUpper());
        QString prefix = at < 0 ? QString() : RemoverSeparadoresBordas(m.left(at));
        for (const char* word : {"detalhes", "detalhe", "motivo", "erro", "causa"}) {
            if (prefix.endsWith(QLatin1String(word), Qt::CaseInsensitive)) {
                prefix = RemoverSeparadoresBordas(prefix.chopped(qstrlen(word)));
                // One introducing word at most is removed, so the rest of the sentence stays
                // untouched.
                break;
            }
        }
        prefix = prefix.trimmed();
        // Nothing may remain: "Erro: disco cheio" loses both its detail and "Erro". The whole
        // message is then shown without a panel, rather than an empty message above a detail.
        return prefix.isEmpty() ? alone : TDetalheSeparado{prefix, d, true};
    }
    // A detail in the middle of the message cannot be cut out without breaking the sentence, so it
    // is not repeated in a panel.
    if (m.toUpper().contains(dc.toUpper()))
        return alone;
    return {m, d, true};
}

void CentralizarBotoes(QWidget* panel) {
    QList<QWidget*> buttons;
    int total = 0;
    for (auto* button : panel->findChildren<Button*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo tells whether the button would show together with its panel. It therefore
        // also works before the dialog is on screen, when isVisible would still be false.
        if (button->isVisibleTo(panel)) {
            buttons << button;
            total += button->width();
        }
    }
    if (buttons.isEmpty())
        return;
    // The gaps number one less than the buttons. Two buttons 120 wide in a panel of 644 take 248,
    // so the first starts at 198 and the second at 326.
    int left = (panel->width() - total - 8 * (int(buttons.size()) - 1)) / 2;
    for (QWidget* button : buttons) {
        button->move(left, (panel->height() - button->height()) / 2);
        left += button->width() + 8;
    }
}

TFrmMensagem::TFrmMensagem()
    : Form("FrmMensagem", {}, Border::None),
      PnlContainer(new Panel("PnlContainer", this)),
      PnlCaption(new Panel("PnlCaption", PnlContainer)),
      LblTitle(new TitleLabel("LblTitle", {}, PnlCaption)),
      LblDica(new Label("LblDica", {}, PnlCaption)),
      PnlMensagem(new Panel("PnlMensagem", PnlContainer)),
      lblMensagem(new Label("lblMensagem", {}, PnlMensagem)),
      PnlInfoAdicional(new Panel("PnlInfoAdicional", PnlContainer)),
      mmoLog(new Memo("mmoLog", PnlInfoAdicional)),
      PnlOp(new Panel("PnlOp", PnlContainer)),
      chkCopiar(new Label("chkCopiar", "Copiar mensagem", PnlOp)),
      LblMaisInfo(new Label("LblMaisInfo", "Mais informações...", PnlOp)),
      PnlBotoes(new Panel("PnlBotoes", PnlContainer)),
      BtnOk(new Button("BtnOk", "✔ &OK", PnlBotoes)),
      BtnCancel(new Button("BtnCancel", "✖ &Cancelar", PnlBotoes)),
      tmrEspera(new QTimer(this)) {
    setColor(Qt::white);
    setFontPixels(this, 16);
    for (Panel* panel : {PnlContainer, PnlMensagem, PnlInfoAdicional, PnlOp, PnlBotoes})
        panel->setColor(Qt::white);

    auto* frame = new QVBoxLayout(this);
    // This margin leaves a strip of the form uncovered around PnlContainer, and that strip is the
    // coloured frame that setTitle paints.
    frame->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
    frame->addWidget(PnlContainer);
    auto* column = new QVBoxLayout(PnlContainer);
    column->setContentsMargins({});
    column->setSpacing(0);
    // Only PnlMensagem stretches, so it takes up the height that AjustarTamanho adds to reach its
    // minimum.
    for (QWidget* part :
         {static_cast<QWidget*>(PnlCaption), static_cast<QWidget*>(PnlMensagem),
          static_cast<QWidget*>(PnlInfoAdicional), static_cast<QWidget*>(PnlOp), static_cast<QWidget*>(PnlBotoes)})
        column->addWidget(part, part == PnlMensagem ? 1 : 0);

    PnlCaption->setColor(kCaptionColor);
    PnlCaption->setFixedHeight(kCaptionHeight);
    setTextColor(LblTitle, Qt::white);
    setFontPixels(LblTitle, 19, QFont::Bold);
    LblTitle->setIndent(10);
    LblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title's length must not push the dialog wider than the width that AjustarTamanho
    // chooses.
    LblTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LblTitle->onMouseDown = [this](QPoint point) { ArrastaForm(LblTitle, point, this); };
    // Only a running countdown has anything to stop; the caption of a plain OK keeps its key.
    LblTitle->onClick = [this] {
        if (tmrEspera->isActive())
            PararEspera();
    };
    setTextColor(LblDica, Qt::white);
    setFontPixels(LblDica, 12);
    LblDica->setIndent(10);
    LblDica->hide();
    auto* caption = new QHBoxLayout(PnlCaption);
    caption->setContentsMargins({});
    caption->addWidget(LblTitle, 1);
    caption->addWidget(LblDica);

    lblMensagem->setWordWrap(true);
    lblMensagem->setContentsMargins(kMargin, 16, kMargin, 16);
    // The label makes no size demand of its own; AjustarTamanho measures its text and fixes the
    // size of the whole form.
    lblMensagem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setTextColor(lblMensagem, Qt::black);
    auto* message = new QVBoxLayout(PnlMensagem);
    message->setContentsMargins({});
    message->addWidget(lblMensagem);

    mmoLog->setReadOnly(true);
    // Without focus the memo takes no keys, so Enter and Escape stay with the buttons and
    // FormKeyDown.
    mmoLog->setFocusPolicy(Qt::NoFocus);
    mmoLog->setColor(QColor(247, 247, 247));
    setTextColor(mmoLog, QColor(51, 51, 51));
    setFontPixels(mmoLog, 13);
    auto* detail = new QVBoxLayout(PnlInfoAdicional);
    detail->setContentsMargins(kMargin, 3, kMargin, 5);
    detail->addWidget(mmoLog);

    PnlOp->setFixedHeight(kCopyRowHeight);
    setFontPixels(chkCopiar, 11);
    chkCopiar->makeLink(kGrey);
    chkCopiar->setContentsMargins(kMargin, 0, 0, 0);
    chkCopiar->onClick = [this] { chkCopiarClick(); };
    setFontPixels(LblMaisInfo, 11, QFont::Bold);
    LblMaisInfo->makeLink(Qt::red);
    LblMaisInfo->setContentsMargins(0, 0, kMargin, 0);
    LblMaisInfo->onClick = [this] { LblMaisInfoClick(); };
    auto* copyRow = new QHBoxLayout(PnlOp);
    copyRow->setContentsMargins({});
    copyRow->addWidget(chkCopiar);
    copyRow->addStretch();
    copyRow->addWidget(LblMaisInfo);

    PnlBotoes->setFixedHeight(kButtonRowHeight);
    new ButtonCentring(PnlBotoes);
    for (Button* button : {BtnOk, BtnCancel}) {
        button->setFixedSize(120, 44);
        button->hotTrack = true;
        setFontPixels(button, 16, QFont::Bold);
    }
    BtnOk->setFace(Qt::darkGreen, Qt::white, QColor(0, 117, 0));
    BtnOk->onClick = [this] { BtnOkClick(); };
    BtnCancel->setFace(Qt::darkRed, Qt::white, kMaroon);
    BtnCancel->onClick = [this] { BtnCancelClick(); };

    // The first tick comes a second after the start, so the button shows its plain text until
    // then.
    tmrEspera->setInterval(1000);
    connect(tmrEspera, &QTimer::timeout, this, [this] { tmrEsperaTimer(); });

    // Enter and Escape follow the dialog's own rules, not those of a default button.
    closesOnEscape = false;
    onKeyDown = [this](const QKeyEvent& event) { return FormKeyDown(event); };
    onShow = [this] { FormShow(); };

    BloqueiaTecladoMouse(false);
    processPendingEvents();
    // FormKeyDown reads FlagKeyOk to decide whether Enter confirms, and the hint in the caption
    // tells the user that Escape still closes the dialog.
    if (EnterBloqueado()) {
        FlagKeyOk = false;
        FlagMsg = "[ESC] - Fechar Tela.";
        LblDica->setText(FlagMsg);
        LblDica->show();
    }
}

// Fills the dialog according to the icon, runs it and then records the message. The caller's
// exception is kept as a bare pointer, which holds because this call returns only after the dialog
// is gone. Returns true for OK or Sim, and false for Não or Escape.
bool TFrmMensagem::CreateMessage(const QString& caption, const QString& textoMensagem, const QString& exception,
                                 TTipoMsgApp icon, const std::exception* e) {
    BloqueiaTecladoMouse(false);
    auto* dialog = new TFrmMensagem;
    // An explicit exception text wins; the message of e only fills in when that text is empty.
    const QString detail = exception.isEmpty() && e ? messageOf(*e) : exception;
    const TDetalheSeparado shown = SepararDetalhe(textoMensagem, detail);

    dialog->LblMaisInfo->setVisible(hasException(e));
    dialog->BtnOk->hide();
    // Both buttons start hidden, and only the question cases show BtnCancel. AjustarTamanho counts
    // and centres just the visible ones.
    dialog->BtnCancel->hide();
    setFontPoints(dialog->BtnOk, 12, QFont::Bold);
    setFontPoints(dialog->BtnCancel, 12, QFont::Bold);
    dialog->detailShown_ = shown.painel;
    dialog->mmoLog->setPlainText(shown.detalhe);
    // Hiding PnlOp also hides the two links inside it, so a question offers neither copying nor
    // the stack by mouse. Ctrl+C still copies.
    dialog->PnlOp->setVisible(icon != IcMQuestao && icon != IcMQuestaoEnfase);
    dialog->FIcon = icon;
    dialog->FExcecao = e;
    dialog->setWindowTitle(caption);
    dialog->lblMensagem->setText(shown.mensagem);
    setFontPoints(dialog->lblMensagem, 12);

    switch (icon) {
        case IcMErro:
            BeepErro();
            dialog->setTitle("❌ " + caption, kMaroon);
            dialog->BtnOk->setText("✔ &OK");
            break;
        case IcMQuestao:
        case IcMQuestaoEnfase:
            BeepPergunta();
            dialog->setTitle("❓ " + caption, kMaroon);
            dialog->BtnOk->setText("&Sim");
            dialog->BtnCancel->setText("&Não");
            // setTitle recolours BtnOk only, so BtnCancel needs its own face to stand apart from
            // the answer Sim.
            dialog->BtnCancel->setFace(kSilver, Qt::black);
            dialog->BtnCancel->show();
            // A question gets larger, bold text when a detail panel competes with it, or when the
            // caller asks for emphasis.
            if (shown.painel || icon == IcMQuestaoEnfase)
                setFontPoints(dialog->lblMensagem, 13, QFont::Bold);
            break;
        case IcMAviso:
        case IcValidacao:
            BeepAlerta();
            dialog->setTitle("⚠️ " + caption, kOrange);
            dialog->BtnOk->setText("✔ &OK");
            break;
        case IcMInformacao:
        case IcLink:
        case IcOk:
            BeepPadrao();
            dialog->setTitle("ℹ️" + caption, kInfoBlue);
            dialog->BtnOk->setText("✔ &OK");
            break;
    }
    dialog->BtnOk->show();

    // The dialog is already deleted when run returns, so the steps below use only the arguments
    // and local values.
    const bool answer = run(dialog, shown.mensagem);
    // The log receives the full original text and detail, not the versions shortened by
    // SepararDetalhe, and only after the user has answered.
    if (Sistema)
        Sistema->SetMsgLog(textoMensagem + "\r\n" + detail);
    if (e)
        logException(messageOf(*e), stackTraceOf(*e));
    return answer;
}

bool TFrmMensagem::CreateErrorMessage(const QString& textoMensagem, const QString& msgException) {
    return CreateMessage("Erro", textoMensagem, msgException, IcMErro);
}

// A null e is accepted and simply gives an error without detail or stack.
bool TFrmMensagem::CreateExceptionMessage(const QString& textoMensagem, const std::exception* e) {
    return CreateMessage("Erro", textoMensagem, e ? messageOf(*e) : QString(), IcMErro, e);
}

bool TFrmMensagem::CreateErrorMessageE(const QString& textoMensagem, const std::exception* e) {
    return CreateExceptionMessage(textoMensagem, e);
}

bool TFrmMensagem::CreateAlertMessage(const QString& textoMensagem, const QString& msgException) {
    return CreateMessage("Aviso", textoMensagem, msgException, IcMAviso);
}

bool TFrmMensagem::CreateAlertMessageA(const QString& titulo, const QString& textoMensagem,
                                       const QString& msgException) {
    return CreateMessage(titulo, textoMensagem, msgException, IcMAviso);
}

// This uses the warning icon, so the message comes with the orange title and the alert sound.
bool TFrmMensagem::CreateSimpleMessage(const QString& caption, const QString& msg) {
    return CreateMessage(caption, msg, {}, IcMAviso);
}

bool TFrmMensagem::CreateInfoMessage(const QString& textoMensagem) {
    return CreateMessage("Informação", textoMensagem, {}, IcMInformacao);
}

bool TFrmMensagem::CreateQuestionMessage(const QString& textoMensagem, bool flagMsg) {
    return CreateQuestionMessage(textoMensagem, QString(), flagMsg);
}

bool TFrmMensagem::CreateQuestionMessage(const QString& textoMensagem, const QString& msgAdicional, bool flagMsg) {
    // With flagMsg false the expression stops at once: no dialog is built, no sound is played and
    // nothing is logged.
    return !flagMsg || CreateMessage("Questão", textoMensagem, msgAdicional, IcMQuestao);
}

bool TFrmMensagem::CreateQuestionMessage_enfase(const QString& textoMensagem) {
    return CreateMessage("Questão", textoMensagem, {}, IcMQuestaoEnfase);
}

// The link travels as the detail, so it gets its own panel unless the message already contains it.
// IcLink shows the OK button alone.
bool TFrmMensagem::CreateMessageLink(const QString& textoMensagem, const QString& link) {
    return CreateMessage("Questão", textoMensagem, link, IcLink);
}

bool TFrmMensagem::ExibeMensagem(const QString& titulo, const QString& mensagem, int milissegundosExibicao) {
    BloqueiaTecladoMouse(false);
    auto* dialog = new TFrmMensagem;
    // This must be set before the dialog is shown, because FormShow reads it to decide whether to
    // start the countdown.
    dialog->FTempoEspera = milissegundosExibicao;
    dialog->LblMaisInfo->hide();
    dialog->BtnCancel->hide();
    dialog->PnlOp->hide();
    dialog->detailShown_ = false;
    setFontPoints(dialog->BtnOk, 16, QFont::Bold);
    dialog->setWindowTitle(titulo);
    dialog->lblMensagem->setText(mensagem);
    setFontPoints(dialog->lblMensagem, 18);
    dialog->mmoLog->clear();
    BeepAlerta();
    dialog->BtnOk->setText("&OK");
    dialog->BtnOk->setFixedWidth(200);
    dialog->setTitle("ℹ️" + titulo, kGrey);
    // setTitle has just painted the form grey, so this must follow it for the frame to stay white.
    dialog->setColor(Qt::white);

    const bool answer = run(dialog, mensagem);
    if (Sistema)
        Sistema->SetMsgLog(mensagem);
    return answer;
}

// Adds one button per option to PnlBotoes in place of BtnOk and BtnCancel. Escape leaves
// FSelectResult at -1, so an option whose Value is -1 could not be told from no choice. Nothing is
// written to Sistema here.
int TFrmMensagem::CreateSelectMessage(const QString& titulo, const QString& texto, const QList<TMsgOption>& opcoes) {
    auto* dialog = new TFrmMensagem;
    // The guard frees the dialog even on an exception. On the normal path the return value is read
    // first and the guard runs after it.
    const auto free = qScopeGuard([dialog] { delete dialog; });
    dialog->FSelectResult = -1;
    dialog->setWindowTitle(titulo);
    dialog->LblTitle->setText(titulo);
    dialog->lblMensagem->setText(texto);
    setFontPoints(dialog->lblMensagem, 12);
    for (QWidget* part : std::initializer_list<QWidget*>{dialog->BtnOk, dialog->BtnCancel, dialog->LblMaisInfo,
                                                         dialog->chkCopiar, dialog->mmoLog})
        part->hide();
    dialog->detailShown_ = false;
    // AjustarTamanho reads this height, so it must be set before that call to leave room for
    // buttons 65 high.
    dialog->PnlBotoes->setFixedHeight(80);

    int index = 0;
    for (const TMsgOption& opcao : opcoes) {
        auto* button = new Button(QString("BtnOpcao%1").arg(index++), opcao.Caption, dialog->PnlBotoes);
        button->tag = opcao.Value;
        button->setFixedSize(220, 65);
        setFontPoints(button, 13, QFont::DemiBold);
        button->setCursor(Qt::PointingHandCursor);
        button->setFace(QColor(225, 225, 225), theme::kInk);
        button->hotTrack = true;
        // The value is copied into the handler, since the loop's reference ends with each pass.
        // The dialog pointer stays valid, because the button is destroyed with the dialog.
        button->onClick = [dialog, value = opcao.Value] { dialog->OpcaoClick(value); };
    }
    dialog->AjustarTamanho(texto);
    dialog->showModal();
    return dialog->FSelectResult;
}

bool TFrmMensagem::CreateMessageDlg(const QString& textoMensagem, const QString& exception, TTipoMsgApp icon) {
    const QString withDetail = textoMensagem + "\r\n" + exception;
    switch (icon) {
        case IcMErro: return showMessageBox(withDetail, MessageBoxKind::Error);
        case IcMQuestao:
        // A question leaves the exception text out, whereas the other kinds append it on a new
        // line.
        case IcMQuestaoEnfase: return showMessageBox(textoMensagem, MessageBoxKind::Confirmation);
        case IcMAviso:
        case IcValidacao: return showMessageBox(withDetail, MessageBoxKind::Warning);
        case IcMInformacao:
        case IcLink:
        case IcOk: break;
    }
    return showMessageBox(withDetail, MessageBoxKind::Information);
}

// The size is computed last, just before showing, when the texts, fonts and visible buttons are
// settled. FRetorno is copied out before the guard deletes the dialog.
bool TFrmMensagem::run(TFrmMensagem* dialog, const QString& mensagem) {
    const auto free = qScopeGuard([dialog] { delete dialog; });
    dialog->AjustarTamanho(mensagem);
    dialog->showModal();
    return dialog->FRetorno;
}

void TFrmMensagem::setTitle(const QString& text, const QColor& color) {
    LblTitle->setText(text);
    PnlCaption->setColor(color);
    setColor(color);
    BtnOk->setFace(color, Qt::white);
}

// Derives the fixed size of the form from its texts, the visible buttons and the screen's work
// area. It also decides the alignment and whether the detail panel appears.
void TFrmMensagem::AjustarTamanho(const QString& mensagem) {
    const QString trimmed = mensagem.trimmed();
    const int lineFeeds = int(mensagem.count('\n'));
    const bool detail = detailShown_ && !mmoLog->toPlainText().trimmed().isEmpty();
    // Lists, blank lines and long texts read badly when centred. A detail lowers the limit: 150
    // characters with one line break are centred alone, but left-aligned above a detail.
    const bool leftAligned = TextoEmLista(mensagem) || mensagem.contains("\r\n\r\n") || mensagem.contains("\n\n") ||
                             lineFeeds > 2 || trimmed.size() > 240 ||
                             (detail && lineFeeds >= 1 && trimmed.size() > 140);
    lblMensagem->setAlignment(leftAligned ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);

    int width = 650;
    // A list of 200 characters gets 750, while a plain text of the same length gets 680.
    if (mensagem.size() > 280 || (leftAligned && mensagem.size() > 180))
        width = 750;
    else if (detail || mensagem.size() > 140)
        width = 680;
    // Each visible button adds its width plus 12 to a base of 60. Three options 220 wide need 60 +
    // 3 * 232 = 756, which exceeds the widths chosen from the text.
    int buttons = 60;
    for (auto* button : PnlBotoes->findChildren<Button*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisibleTo(PnlBotoes))
            buttons += button->width() + 12;
    }
    // The limit from the work area is applied last, so on a narrow screen it overrides even the
    // minimum of 650.
    width = std::min(std::max({width, buttons, 650}), workArea().width() - 40);

    // Measured at the width that the label really has inside the frame.
    const int labelWidth = width - 2 * kFrame;
    // At a width of 650 the label has 644, and its side margins leave 588 for the text. A wrong
    // width here would give the wrong number of wrapped lines.
    const int text = std::max(textHeight(lblMensagem->font(), labelWidth - 2 * kMargin, lblMensagem->text()), 24);

    int detailHeight = 0;
    PnlInfoAdicional->setVisible(detail);
    if (detail) {
        // Room for the scroll bar is deducted even when none appears, so that its appearance
        // cannot wrap more lines than were measured.
        const int memoText = labelWidth - 2 * kMargin - 2 * mmoLog->frameWidth() -
                             2 * int(mmoLog->document()->documentMargin()) -
                             mmoLog->verticalScrollBar()->sizeHint().width();
        // A detail text 20 high gives 38 and is raised to 44; one 200 high gives 218, is cut to
        // 160 and scrolls.
        int h = std::max(textHeight(mmoLog->font(), memoText, mmoLog->toPlainText()) + 18, 44);
        const bool scrolls = h > kDetailCap;
        h = std::min(h, kDetailCap);
        mmoLog->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        mmoLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The 3 and 5 are the top and bottom margins of the layout inside PnlInfoAdicional.
        detailHeight = h + 3 + 5;
        PnlInfoAdicional->setFixedHeight(detailHeight);
    }

    int height = kCaptionHeight + PnlBotoes->height() + 2 * kFrame;
    if (PnlOp->isVisibleTo(this))
        height += kCopyRowHeight;
    // A single-line message without detail but with the copy row adds up to 31 + 60 + 6 + 24 + 16
    // + 16 + 24 + 12 = 189, which the clamp below raises to 330.
    height += detailHeight + 16 + 16 + text + 12;
    const int lower = detail ? 480 : 330;
    // On a low screen the work area may allow less than the minimum. The upper bound is then
    // raised to it, because std::clamp requires lower not to exceed upper.
    const int upper = std::max(workArea().height() - 60, lower);
    setFixedSize(width, std::clamp(height, lower, upper));
    position = Position::ScreenCenter;
    // The new size reaches PnlBotoes only when the layout runs; without this the buttons would be
    // centred on its old width.
    layout()->activate();
    CentralizarBotoes(PnlBotoes);
}

void TFrmMensagem::FormShow() {
    CentralizarBotoes(PnlBotoes);
    chkCopiar->setText("Copiar mensagem");
    if (FTempoEspera > 0) {
        // The end is stored as a point in time, so late ticks cannot add up and stretch the
        // countdown.
        FFinalEspera = DateTime::fromMilliseconds(now().milliseconds() + FTempoEspera);
        tmrEspera->start();
    } else {
        FFinalEspera = DateTime();
        tmrEspera->stop();
    }
    // The first visible button takes the focus: BtnOk in ordinary messages, or the first option
    // when BtnOk is hidden.
    for (auto* button : PnlBotoes->findChildren<Button*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisibleTo(PnlBotoes)) {
            button->setFocus();
            break;
        }
    }
}

// Returns true for keys that are dealt with here, and false to let the focused widget have them.
bool TFrmMensagem::FormKeyDown(const QKeyEvent& event) {
    // The keypad flag is dropped so that it cannot spoil the exact comparison with Ctrl.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_C && modifiers == Qt::ControlModifier) {
        chkCopiarClick();
        return true;
    }
    // Escape answers false even where only OK is shown, and it works when Enter is blocked.
    if (event.key() == Qt::Key_Escape) {
        BtnCancelClick();
        return true;
    }
    if (!isEnterKey(event))
        return false;
    QWidget* focused = focusWidget();
    if (focused == BtnCancel) {
        BtnCancelClick();
    } else if (focused && focused->parent() == PnlBotoes && focused != BtnOk) {
        return false;  // An option button takes Enter as its own click.
    } else if (FlagKeyOk || FIcon == IcMQuestao) {
        BtnOkClick();
    }
    // A blocked Enter is also reported as handled; otherwise the focused BtnOk would receive it
    // and could click itself.
    return true;
}

void TFrmMensagem::BtnOkClick() {
    // The answer is stored before finish, since run returns FRetorno once the modal loop ends.
    FRetorno = true;
    finish(ModalResult::Ok);
}

void TFrmMensagem::BtnCancelClick() {
    FRetorno = false;
    finish(ModalResult::Cancel);
}

void TFrmMensagem::OpcaoClick(int value) {
    FSelectResult = value;
    finish(ModalResult::Ok);
}

void TFrmMensagem::chkCopiarClick() {
    // The window title is the caption without its symbol, so the copied text starts with plain
    // words.
    QString text = windowTitle() + "\r\n\r\n" + lblMensagem->text();
    if (PnlInfoAdicional->isVisibleTo(this) && !mmoLog->toPlainText().trimmed().isEmpty())
        text += "\r\n\r\n" + mmoLog->toPlainText().split('\n').join("\r\n");
    QApplication::clipboard()->setText(text);
    chkCopiar->setText("✔ Copiado!");
}

void TFrmMensagem::LblMaisInfoClick() {
    if (FExcecao && !stackTraceOf(*FExcecao).isEmpty())
        TFrmMemo::CreateFrmMemo(stackTraceOf(*FExcecao));
}

// Once stopped, nothing restarts the timer while the dialog is open, so it waits for the user.
void TFrmMensagem::PararEspera() {
    tmrEspera->stop();
    BtnOk->setText("OK");
}

void TFrmMensagem::tmrEsperaTimer() {
    const qint64 left = FFinalEspera.milliseconds() - now().milliseconds();
    // Rounds to the nearest second, so a slightly late tick does not skip a number: 3980 ms left
    // still shows 4. Below 500 ms the result is 0 and the dialog confirms itself. A wait of 5000
    // ms shows 4, 3, 2, 1 and then closes.
    const int seconds = left > 0 ? int((left + 500) / 1000) : 0;
    if (seconds > 0) {
        BtnOk->setText(QString::asprintf("OK (%d)", seconds));
        return;
    }
    // The timer stops first, so that no further tick can confirm a second time.
    tmrEspera->stop();
    BtnOkClick();
}

}  // namespace novaprox
