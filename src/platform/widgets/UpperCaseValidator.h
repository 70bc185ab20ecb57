#pragma once

#include <QValidator>

namespace novaprox {

/// Accepts any text, after turning it to upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        toUpper(input);
        return Acceptable;
    }

    /// Character by character, so that the length, and with it the caret, stays.
    static void toUpper(QString& text) {
        for (QChar& character : text)
            character = character.toUpper();
    }
};

}  // namespace novaprox
