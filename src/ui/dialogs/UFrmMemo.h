#pragma once

#include "platform/widgets/Form.h"

namespace novaprox {

class Button;
class Memo;
class Panel;

/// A modal window to read, copy or type a text.
class TFrmMemo : public Form {
public:
    /// Shows a text read-only.
    static void CreateFrmMemo(const QString& texto);
    /// Returns the trimmed text when the user closes with OK, otherwise an empty one. With
    /// `keyboard` an on-screen keyboard types into the text.
    static QString CreateFrmMemoinc(const QString& titulo, const QString& descricao, bool readOnly, bool keyboard);

private:
    TFrmMemo();
    void copyAll();
    bool handleKey(const QKeyEvent& event);

    Memo* const memo_;
    Panel* const PnlBotoes;
    Button* const BtnCopiar;
    Button* const BtnFechar;
    QWidget* const TouchKeyboard;
    /// Closed with OK.
    bool FOK = false;
    bool FKeyBoard = false;
};

}  // namespace novaprox
