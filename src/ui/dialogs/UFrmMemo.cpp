/*
 * Shows a text in a modal window, read-only or editable, with a copy button and an optional
 * row-by-row touch keyboard. Both static entry points build a fresh dialog, set it up and block in
 * showModal; only CreateFrmMemoinc reads the text back, and only if the OK button set FOK.
 * Settings must be made before showModal, because the show handler applies the keyboard choice and
 * moves the focus to the text.
 */
#include "ui/dialogs/UFrmMemo.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QScopeGuard>

#include <memory>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"

namespace novaprox {
namespace {

/// Keys that type into a memo without taking the focus from it.
QWidget* makeTouchKeyboard(Memo* memo, QWidget* parent) {
    auto* keyboard = new Panel("TouchKeyboard", parent);
    auto* rows = new QVBoxLayout(keyboard);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(4);
    const auto addKey = [&](QHBoxLayout* row, const QString& name, const QString& caption, std::function<void()> press,
                            int stretch = 1) {
        auto* key = new Button(name, caption, keyboard);
        // A key that took the focus on a tap would take it away from the memo and its cursor.
        key->setFocusPolicy(Qt::NoFocus);
        key->setMinimumHeight(34);
        // With the caption's width ignored, the stretch factors alone share out the row.
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        key->onClick = std::move(press);
        row->addWidget(key, stretch);
    };
    // Each string is one row of ten keys, all of stretch 1, so the columns line up.
    for (const QString& letters :
         {QString("1234567890"), QString("QWERTYUIOP"), QString("ASDFGHJKLÇ"), QString("ZXCVBNM,.-")}) {
        auto* row = new QHBoxLayout;
        for (const QChar letter : letters)
            addKey(row, QString("Key") + letter, letter, [memo, letter] { memo->insertPlainText(letter); });
        rows->addLayout(row);
    }
    auto* last = new QHBoxLayout;
    // Stretches of 2, 6 and 2 give the space bar about 60% of the row.
    addKey(
        last, "KeyBackspace", "⌫", [memo] { memo->textCursor().deletePreviousChar(); }, 2);
    addKey(
        last, "KeySpace", "Espaço", [memo] { memo->insertPlainText(" "); }, 6);
    addKey(
        last, "KeyEnter", "↵", [memo] { memo->insertPlainText("\n"); }, 2);
    rows->addLayout(last);
    return keyboard;
}

}  // namespace

// Members are initialised in the order the class declares them: the memo must exist before the
// keyboard that types into it, and the button panel before its buttons.
TFrmMemo::TFrmMemo()
    : Form("FrmMemo", "Memo Values", Border::Dialog),
      memo_(new Memo("Memo", this)),
      PnlBotoes(new Panel("PnlBotoes", this)),
      BtnCopiar(new Button("BtnCopiar", "&Copiar", PnlBotoes)),
      BtnFechar(new Button("BtnFechar", "&OK", PnlBotoes)),
      TouchKeyboard(makeTouchKeyboard(memo_, this)) {
    position = Position::MainFormCenter;
    resize(644, 488);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setWordWrap(true);
    memo_->frame.hotTrack = true;
    memo_->tabOnEnter = true;
    TouchKeyboard->hide();

    BtnCopiar->setGlyph(Glyph::Copy);
    BtnCopiar->onClick = [this] { copyAll(); };
    BtnFechar->setGlyph(Glyph::Confirm);
    BtnFechar->makePrimary();
    BtnFechar->onClick = [this] {
        // Only this handler sets the flag, so Escape leaves it false and the typed text is
        // dropped.
        FOK = true;
        finish(ModalResult::Ok);
    };
    for (Button* button : {BtnCopiar, BtnFechar})
        button->setMinimumSize(110, 34);

    auto* buttons = new QHBoxLayout(PnlBotoes);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->addWidget(BtnCopiar);
    buttons->addStretch();
    buttons->addWidget(BtnFechar);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 0);
    column->setSpacing(4);
    column->addWidget(memo_, 1);
    column->addWidget(TouchKeyboard);
    column->addWidget(PnlBotoes);

    onKeyDown = [this](const QKeyEvent& event) { return handleKey(event); };
    onShow = [this] {
        TouchKeyboard->setVisible(FKeyBoard);
        memo_->setFocus();
    };
}

// Leaves FKeyBoard at false, so the touch keyboard stays hidden.
void TFrmMemo::CreateFrmMemo(const QString& texto) {
    const auto dialog = std::unique_ptr<TFrmMemo>(new TFrmMemo);
    dialog->PnlBotoes->show();
    dialog->BtnCopiar->show();
    dialog->BtnCopiar->setText("&Copiar");
    dialog->memo_->setReadOnly(true);
    dialog->memo_->setPlainText(texto);
    dialog->showModal();
}

QString TFrmMemo::CreateFrmMemoinc(const QString& titulo, const QString& descricao, bool readOnly, bool keyboard) {
    QString result;
    const auto dialog = std::unique_ptr<TFrmMemo>(new TFrmMemo);
    dialog->setWindowTitle(titulo);
    dialog->PnlBotoes->show();
    dialog->BtnCopiar->show();
    dialog->BtnCopiar->setText("&Copiar");
    dialog->memo_->clear();
    if (!descricao.isEmpty())
        dialog->memo_->setPlainText(descricao.trimmed());
    dialog->memo_->setReadOnly(readOnly);
    dialog->FKeyBoard = keyboard;
    dialog->showModal();
    // A confirmed "  abc " comes back as "abc". Confirmed blanks give an empty string just as
    // cancelling does, so the caller cannot tell the two apart.
    if (dialog->FOK)
        result = dialog->memo_->toPlainText().trimmed();
    return result;
}

void TFrmMemo::copyAll() {
    QApplication::clipboard()->setText(memo_->toPlainText());
    // The caption stays changed until the window closes; the next dialog is a new one and starts
    // with the normal text.
    BtnCopiar->setText("✔ Copiado!");
}

bool TFrmMemo::handleKey(const QKeyEvent& event) {
    // The keypad flag is dropped so that it cannot spoil the exact comparisons below; Ctrl+Shift+C
    // still differs from Ctrl+C and is not taken.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Ctrl+C copies the whole text only when nothing is selected. With a selection the key is
    // reported as unhandled, which leaves it to the normal handling.
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_C && !memo_->textCursor().hasSelection()) {
        copyAll();
        return true;
    }
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_A) {
        memo_->selectAll();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        finish(ModalResult::Cancel);
        return true;
    }
    return false;
}

}  // namespace novaprox
