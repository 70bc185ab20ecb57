#pragma once

#include "platform/widgets/Form.h"

namespace novaprox {

class Button;
class Memo;

/// A modal window to read, copy or type a text.
class TFrmMemo : public Form {
public:
    /// Shows a text read-only.
    static void CreateFrmMemo(const QString& texto);
    /// Returns the trimmed text when the user closes with OK, otherwise an empty one.
    static QString CreateFrmMemoinc(const QString& titulo, const QString& descricao, bool readOnly, bool keyboard);

private:
    TFrmMemo(const QString& texto, bool readOnly, bool keyboard);
    void copyAll();
    bool handleKey(const QKeyEvent& event);

    Memo* const memo_;
    Button* const BtnCopiar;
};

}  // namespace novaprox
