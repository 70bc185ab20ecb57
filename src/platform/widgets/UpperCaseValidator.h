#pragma once

#include <QValidator>

namespace novaprox {

/// Accepts any text, after turning it to upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        // Character by character, so that the length, and with it the caret, stays.
        for (QChar& character : input)
            character = character.toUpper();
        return Acceptable;
    }
};

}  // namespace novaprox
