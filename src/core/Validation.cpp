/*
 * Validates CPF and CNPJ numbers by recomputing their two check digits, and e-mail addresses by
 * feeding each character to a state machine. Neither looks anything up: a well-formed number or
 * address passes whether or not it exists.
 */
#include "core/Validation.h"

#include <algorithm>

#include "core/TextRoutines.h"
#include "platform/text/Strings.h"

namespace novaprox {
namespace {

/// The modulo-11 digit. Weights rise from 2 at the right, and start again after `highestWeight`.
QChar checkDigit(const QString& body, int highestWeight) {
    // For the body "111444777" with highest weight 11, the weights 2 to 10 from the right give the
    // sum 162; 162 % 11 is 8, so the digit is 3.
    int sum = 0;
    int weight = 2;
    for (auto character = body.crbegin(); character != body.crend(); ++character) {
        // A letter counts as its code less that of "0", so "A" is worth 17.
        sum += weight * (character->unicode() - u'0');
        weight = weight == highestWeight ? 2 : weight + 1;
    }
    const int digit = 11 - sum % 11;
    // Remainders 1 and 0 would give 10 and 11, which are no single digit; both become 0.
    return QChar(u'0' + (digit >= 10 ? 0 : digit));
}

enum class EmailState { Begin, Atom, QuotedText, QuotedCharacter, AfterQuote, ExpectingLabel, Label, Hyphen, Invalid };

bool isAtomCharacter(QChar character) {
    const int code = character.unicode();
    return code >= 33 && code <= 255 && code != 127 && !QLatin1String("\"(),./:;<>@[\\]").contains(character);
}

bool isLabelCharacter(QChar character) {
    // The bound keeps out accented letters and the digits of other scripts, which
    // isLetterOrNumber() accepts.
    return character.unicode() < 128 && character.isLetterOrNumber();
}

/// A full stop in the local part leads back to Begin: what may follow it is what may start the address.
EmailState nextState(EmailState state, QChar character) {
    using enum EmailState;
    // The cases fall through because a Label accepts what a Hyphen does and a full stop besides. A
    // hyphen can therefore neither start nor end a label: "a@-b.com" and "a@b-.com" both end in
    // Invalid, which no character leaves.
    switch (state) {
        case Begin:
            if (character == u'"')
                return QuotedText;
            return isAtomCharacter(character) ? Atom : Invalid;
        case Atom:
            if (isAtomCharacter(character))
                return Atom;
            [[fallthrough]];
        case AfterQuote:
            if (character == u'@')
                return ExpectingLabel;
            return character == u'.' ? Begin : Invalid;
        case QuotedText:
            if (character == u'\\')
                return QuotedCharacter;
            if (character == u'"')
                return AfterQuote;
            return character.unicode() <= 255 && character != u'\r' ? QuotedText : Invalid;
        case QuotedCharacter: return QuotedText;
        case Label:
            if (character == u'.')
                return ExpectingLabel;
            [[fallthrough]];
        case Hyphen:
            if (character == u'-')
                return Hyphen;
            [[fallthrough]];
        case ExpectingLabel: return isLabelCharacter(character) ? Label : Invalid;
        case Invalid: break;
    }
    return Invalid;
}

bool isEmailAddress(const QString& text) {
    EmailState state = EmailState::Begin;
    bool hasSecondLabel = false;
    for (const QChar character : text) {
        hasSecondLabel = hasSecondLabel || (state == EmailState::Label && character == u'.');
        state = nextState(state, character);
    }
    return state == EmailState::Label && hasSecondLabel;
}

}  // namespace

bool ValidaCPFCNPJ(const QString& documento, bool rejeitaRepetidos) {
    const QString number = QString(documento).remove(u'.').remove(u'-').remove(u'/').trimmed();
    if (number.size() != 11 && number.size() != 14)
        return false;
    // The length test above guarantees a first character. "11111111111" has correct check digits,
    // so only this test can reject it.
    if (rejeitaRepetidos && number.count(number.front()) == number.size())
        return false;

    const bool isCpf = number.size() == 11;
    const int highestWeight = isCpf ? 11 : 9;
    QString expected = isCpf ? number.chopped(2) : asciiUpper(number.chopped(2));
    // The second digit also covers the first one, so the two calls must run in this order:
    // "111444777" grows by 3, then by 5.
    expected += checkDigit(expected, highestWeight);
    expected += checkDigit(expected, highestWeight);
    return expected.right(2) == number.right(2);
}

bool ValidaEmail(const QString& email, bool lista) {
    if (!lista)
        return isEmailAddress(email);
    // Blank items pass, so an empty list is valid although an empty single address is not.
    return std::ranges::all_of(DivideTexto(email, u';'),
                               [](const QString& item) { return isBlank(item) || isEmailAddress(item.trimmed()); });
}

}  // namespace novaprox
