#pragma once

#include <QString>

#include <vector>

namespace novaprox {

/// An edit mask such as "!99/99/0000;1;_": the pattern, whether a value keeps the pattern's literals ("0" for no), and
/// the character shown at an empty position. In the pattern 0, L, A and C require a digit, a letter, either, or any
/// character; 9, l, a and c allow one; # allows a digit or a sign; > and < change the case; \ makes a literal.
class EditMask {
public:
    explicit EditMask(const QString& mask);

    /// The value laid over the pattern, with blanks at the empty positions.
    QString format(const QString& value) const;
    /// What is stored for a displayed text: the text itself, or only its typed characters when literals are not kept.
    QString valueOf(const QString& text) const;
    /// The same mask as QLineEdit::setInputMask takes it.
    QString toInputMask() const;

private:
    struct Position {
        QChar symbol;
        bool isLiteral = false;
        QChar letterCase = u'!';
    };

    std::vector<Position> positions_;
    bool keepsLiterals_ = true;
    QChar blank_ = u'_';
};

}  // namespace novaprox
