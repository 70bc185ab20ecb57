/*
 * Builds a touch menu dialog and turns a touch, a typed digit or a button into the selected row
 * and a modal result. The caller sets title and options before showing and reads the selected row
 * afterwards. FormShow puts the list into its starting state, then lbOpcoesKeyPress and
 * lbOpcoesClick share FNumeroPressionado to tell a choice by digit from a plain selection.
 */
#include "fiscal/frMenuTEF.h"

#include <QBoxLayout>
#include <QSplitter>

#include "fiscal/TouchButtons.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "platform/widgets/Theme.h"
#include "ui/CaptionBar.h"

namespace novaprox {
namespace {

constexpr QSize kFormSize(858, 635);
constexpr QSize kButtonSize(150, 91);

}  // namespace

// Members are initialised in the order the class declares them, so Panel2 must stay declared
// before its three buttons and pTitulo before title_, which take them as parents.
TFormMenuTEF::TFormMenuTEF()
    : Form("FormMenuTEF", "Selecione uma opção", Border::None),
      PnlCaption(new CaptionBar(this, 31)),
      pTitulo(new Panel("pTitulo", this)),
      lbOpcoes(new ListBox("lbOpcoes")),
      mOpcao(new Memo("mOpcao")),
      Splitter1(new QSplitter(Qt::Horizontal, this)),
      Panel2(new Panel("Panel2", this)),
      btVoltar(new Button("btVoltar", "Voltar", Panel2)),
      btOK(new Button("btOK", "&OK", Panel2)),
      btCancel(new Button("btCancel", "Cancelar", Panel2)),
      title_(new Label("lblTitulo", {}, pTitulo)) {
    position = Position::MainFormCenter;
    setColor(theme::kCaptionBar);
    setAutoFillBackground(true);
    setFontPoints(this, 24, QFont::Bold);
    resize(kFormSize);

    setTextColor(title_, Qt::white);
    setFontPoints(title_, 27, QFont::Bold);
    title_->setAlignment(Qt::AlignCenter);
    // With the width ignored, a long title cannot force the form wider than its set size.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pTitulo->setFixedHeight(50);
    auto* linhaTitulo = new QHBoxLayout(pTitulo);
    linhaTitulo->setContentsMargins(8, 0, 8, 0);
    linhaTitulo->addWidget(title_);

    setFontPoints(lbOpcoes, 35, QFont::Bold);
    lbOpcoes->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long option of the payment software runs on to a second line rather than out of sight.
    lbOpcoes->setWordWrap(true);
    lbOpcoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbOpcoes->onKeyPress = [this](QChar& key) { lbOpcoesKeyPress(key); };
    lbOpcoes->onClick = [this] { lbOpcoesClick(); };

    setFontPoints(mOpcao, 27, QFont::Bold);
    mOpcao->setWordWrap(false);
    mOpcao->setReadOnly(true);
    // The memo stays hidden until FormShow finds text in it.
    mOpcao->hide();

    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(lbOpcoes);
    Splitter1->addWidget(mOpcao);
    Splitter1->setStretchFactor(0, 1);

    Panel2->setColor(Qt::black);
    Panel2->setFixedHeight(107);
    // Touching a button leaves the keyboard focus in the list, so typed digits still reach
    // lbOpcoesKeyPress.
    for (Button* botao : {btVoltar, btOK, btCancel})
        botao->setFocusPolicy(Qt::TabFocus);
    layTouchButtons(*this, Panel2, kButtonSize, btVoltar, btOK, btCancel);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins({});
    coluna->setSpacing(0);
    coluna->addWidget(PnlCaption);
    coluna->addWidget(pTitulo);
    coluna->addWidget(Splitter1, 1);
    coluna->addWidget(Panel2);

    lbOpcoes->clear();
    mOpcao->clear();
    onShow = [this] { FormShow(); };
}

QString TFormMenuTEF::Titulo() const {
    return title_->text();
}

void TFormMenuTEF::SetTitulo(const QString& titulo) {
    title_->setText(titulo);
}

QStringList TFormMenuTEF::Opcoes() const {
    QStringList opcoes;
    for (int linha = 0; linha < lbOpcoes->count(); ++linha)
        opcoes << lbOpcoes->item(linha)->text();
    return opcoes;
}

void TFormMenuTEF::SetOpcoes(const QStringList& opcoes) {
    // Cleared first, since addItems appends to what is there.
    lbOpcoes->clear();
    lbOpcoes->addItems(opcoes);
}

int TFormMenuTEF::ItemSelecionado() const {
    return lbOpcoes->currentRow();
}

void TFormMenuTEF::SetItemSelecionado(int index) {
    lbOpcoes->setCurrentRow(index);
}

void TFormMenuTEF::FormShow() {
    if (!mOpcao->toPlainText().isEmpty()) {
        mOpcao->show();
        // At the initial width of 858 the memo gets 858 / 2 - 10 = 419 and the list the remaining
        // 439.
        const int largura = width() / 2 - 10;
        Splitter1->setSizes({width() - largura, largura});
    }
    lbOpcoes->setFocus();
    // An empty list keeps no selection, so ItemSelecionado then answers -1.
    if (lbOpcoes->count() > 0)
        lbOpcoes->setCurrentRow(0);
    // A digit typed during an earlier showing must not let a plain click finish this one.
    FNumeroPressionado = false;
}

void TFormMenuTEF::lbOpcoesKeyPress(QChar& key) {
    // Set on each key, so a letter typed after a digit clears the flag again.
    FNumeroPressionado = key >= u'0' && key <= u'9';
    if (!UsaTeclasDeAtalho || !FNumeroPressionado)
        return;
    // The digit names the option from the top of the list. Searching on from the selected one, as the list itself
    // does, would take "10 - ..." for a typed 1, and would see no change when the option is selected already.
    for (int linha = 0; linha < lbOpcoes->count(); ++linha) {
        // With "1 - A", "2 - B" and "10 - C", a typed 1 stops at row 0, while a typed 3 matches
        // nothing and leaves the dialog open.
        if (lbOpcoes->item(linha)->text().startsWith(key)) {
            lbOpcoes->setCurrentRow(linha);
            key = QChar();
            finish(ModalResult::Ok);
            return;
        }
    }
}

void TFormMenuTEF::lbOpcoesClick() {
    // Without a preceding digit a click just selects, and the user confirms with OK.
    if (UsaTeclasDeAtalho && FNumeroPressionado && isVisible())
        finish(ModalResult::Ok);
}

}  // namespace novaprox
