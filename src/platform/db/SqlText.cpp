/*
 * Finds where the code in SQL text begins and ends without parsing its grammar, in order to
 * rewrite parameters and split scripts. Both jobs walk the text by position and ask the scanner
 * first whether something opaque starts there; only when it returns the same position is the
 * character treated as code. Opaque stretches are passed over whole, so a ":" or ";" inside a
 * string or comment has no effect. Before rewriting, the statement's first words decide how far
 * parameters are looked for.
 */
#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace novaprox {
namespace {

// A digit or "$" cannot start a name, so ":p1" can become a parameter while ":1" stays as text.
bool isNameStart(QChar character) {
    return character.isLetter() || character == '_';
}
bool isNamePart(QChar character) {
    return character.isLetterOrNumber() || character == '_' || character == '$';
}

/// Knows where strings, quoted names and comments end, which is all that splitting and rewriting need.
class Scanner {
public:
    // Keeps a view and no copy, so the text must outlive the scanner.
    Scanner(QStringView text, SqlSyntax syntax) : text_(text), syntax_(syntax) {}

    /// The position after the string, quoted name or comment that starts at `at`; `at` when none starts there.
    qsizetype skipOpaque(qsizetype at) const {
        // Reads without a bounds check; callers must pass a position below the size of the text.
        const QChar character = text_[at];
        const QChar next = at + 1 < text_.size() ? text_[at + 1] : QChar();
        if (character == '-' && next == '-')
            return lineEnd(at);
        if (character == '#' && syntax_ == SqlSyntax::MySql)
            return lineEnd(at);
        if (character == '/' && next == '*') {
            const qsizetype end = text_.indexOf(u"*/", at + 2);
            return end < 0 ? text_.size() : end + 2;
        }
        if (character == '\'' || character == '"' || (character == '`' && syntax_ == SqlSyntax::MySql))
            return quotedEnd(at, character);
        // A "$" inside a name, as in RDB$DATABASE, must not open a quote, hence the look at the
        // character before it.
        if (character == '$' && syntax_ == SqlSyntax::Standard && (at == 0 || !isNamePart(text_[at - 1])))
            return dollarQuotedEnd(at);
        return at;
    }

    // Must recognise the same comment starts as skipOpaque: skipSpace relies on it to move forward
    // on each turn.
    bool isComment(qsizetype at) const {
        const QChar character = text_[at];
        const QChar next = at + 1 < text_.size() ? text_[at + 1] : QChar();
        return (character == '-' && next == '-') || (character == '/' && next == '*') ||
               (character == '#' && syntax_ == SqlSyntax::MySql);
    }

    /// Skips blanks and comments.
    qsizetype skipSpace(qsizetype at) const {
        // Accepts a position at the end of the text, and returns the size when only blanks and
        // comments are left.
        while (at < text_.size()) {
            if (text_[at].isSpace()) {
                ++at;
            } else if (isComment(at)) {
                at = skipOpaque(at);
            } else {
                break;
            }
        }
        return at;
    }

private:
    // The line break belongs to the comment, so scanning goes on at the first character of the
    // next line.
    qsizetype lineEnd(qsizetype at) const {
        const qsizetype end = text_.indexOf(u'\n', at);
        return end < 0 ? text_.size() : end + 1;
    }

    /// PostgreSQL's $tag$...$tag$ quoting; a "$" that opens no such quote is code.
    qsizetype dollarQuotedEnd(qsizetype at) const {
        qsizetype tagEnd = at + 1;
        while (tagEnd < text_.size() && isNamePart(text_[tagEnd]) && text_[tagEnd] != '$')
            ++tagEnd;
        // The tag may be empty, as in "$$", but must not start with a digit. Returning `at` tells
        // the caller that this "$" is code.
        if (tagEnd >= text_.size() || text_[tagEnd] != '$' || (tagEnd > at + 1 && text_[at + 1].isDigit()))
            return at;
        // The tag includes both "$" signs. For "$fn$ a $fn$" at 0, tagEnd is 3, the closing tag is
        // found at 7 and the result is 7 + 4 = 11.
        const QStringView tag = text_.mid(at, tagEnd - at + 1);
        const qsizetype end = text_.indexOf(tag, tagEnd + 1);
        return end < 0 ? text_.size() : end + tag.size();
    }

    qsizetype quotedEnd(qsizetype at, QChar quote) const {
        // In MySQL a backslash hides the next character in strings, but not in back-quoted names.
        const bool backslashes = syntax_ == SqlSyntax::MySql && quote != '`';
        for (qsizetype position = at + 1; position < text_.size(); ++position) {
            if (backslashes && text_[position] == '\\') {
                ++position;
            } else if (text_[position] == quote) {
                // A doubled quote stands for one quote inside the string, so both are stepped
                // over: 'it''s' ends at position 7, not at 4.
                if (position + 1 < text_.size() && text_[position + 1] == quote) {
                    ++position;
                } else {
                    return position + 1;
                }
            }
        }
        return text_.size();
    }

    QStringView text_;
    SqlSyntax syntax_;
};

/// The first `count` words of the statement, upper-cased, skipping comments.
QStringList leadingWords(QStringView sql, int count, SqlSyntax syntax) {
    // May return fewer words than asked for, since it stops at the first thing that is not a name:
    // "CREATE DEFINER=x" gives only CREATE and DEFINER. Callers have to check the size before they
    // index.
    const Scanner scanner(sql, syntax);
    QStringList words;
    qsizetype at = scanner.skipSpace(0);
    while (words.size() < count && at < sql.size() && isNameStart(sql[at])) {
        const qsizetype start = at;
        while (at < sql.size() && isNamePart(sql[at]))
            ++at;
        words.append(sql.mid(start, at - start).toString().toUpper());
        at = scanner.skipSpace(at);
    }
    return words;
}

/// Where the parameters of a statement may stand: not in the body of stored code.
enum class ParameterZone { Everywhere, BeforeBody, Nowhere };

ParameterZone parameterZone(QStringView sql, SqlSyntax syntax) {
    // Four words are enough for the longest form tested, CREATE OR ALTER PROCEDURE.
    const QStringList words = leadingWords(sql, 4, syntax);
    // The header of EXECUTE BLOCK can take parameters, but after its AS a ":name" refers to a
    // variable of the block and must stay as it is.
    if (words.size() >= 2 && words[0] == "EXECUTE" && words[1] == "BLOCK")
        return ParameterZone::BeforeBody;
    static const QStringList kStoredCode = {"PROCEDURE", "TRIGGER", "FUNCTION", "PACKAGE", "EVENT"};
    if (words.size() >= 2 && (words[0] == "CREATE" || words[0] == "ALTER" || words[0] == "RECREATE")) {
        if (kStoredCode.contains(words[1]))
            return ParameterZone::Nowhere;
        if (words.size() >= 4 && words[1] == "OR" && words[2] == "ALTER" && kStoredCode.contains(words[3]))
            return ParameterZone::Nowhere;
        // MySQL's CREATE DEFINER=... PROCEDURE is rare enough to be passed through untouched as well.
        if (syntax == SqlSyntax::MySql && words[1] == "DEFINER")
            return ParameterZone::Nowhere;
    }
    return ParameterZone::Everywhere;
}

}  // namespace

ParameterizedSql parseParameters(const QString& sql, SqlSyntax syntax) {
    ParameterizedSql result;
    const Scanner scanner(sql, syntax);
    ParameterZone zone = parameterZone(sql, syntax);
    // Counts open parentheses in the header, so that an AS inside them is not taken for the one
    // that starts the body.
    int depth = 0;
    // Index of the last character that is neither blank nor part of a comment, or -1; the closing
    // ";" is looked for there.
    qsizetype lastCode = -1;  // in result.text
    result.text.reserve(sql.size());

    qsizetype at = 0;
    while (at < sql.size()) {
        const qsizetype opaqueEnd = scanner.skipOpaque(at);
        if (opaqueEnd != at) {
            if (!scanner.isComment(at))
                lastCode = result.text.size() + (opaqueEnd - at) - 1;
            result.text += QStringView(sql).mid(at, opaqueEnd - at);
            at = opaqueEnd;
            continue;
        }
        const QChar character = sql[at];
        if (zone == ParameterZone::BeforeBody) {
            if (character == '(') {
                ++depth;
            } else if (character == ')') {
                --depth;
            } else if (depth == 0 && isNameStart(character) && (at == 0 || !isNamePart(sql[at - 1]))) {
                // The name is taken whole, so that ASSET or ALIAS is not mistaken for AS.
                qsizetype end = at;
                while (end < sql.size() && isNamePart(sql[end]))
                    ++end;
                if (QStringView(sql).mid(at, end - at).compare(u"AS", Qt::CaseInsensitive) == 0)
                    zone = ParameterZone::Nowhere;
                result.text += QStringView(sql).mid(at, end - at);
                lastCode = result.text.size() - 1;
                at = end;
                continue;
            }
        }
        const bool parametersHere = zone != ParameterZone::Nowhere;
        // Both colons of a PostgreSQL cast such as "a::int" are left alone: the first is not
        // followed by a name, and the second follows a colon.
        if (parametersHere && character == ':' && at + 1 < sql.size() && isNameStart(sql[at + 1]) &&
            (at == 0 || sql[at - 1] != ':')) {
            qsizetype end = at + 1;
            while (end < sql.size() && isNamePart(sql[end]))
                ++end;
            const QString name = sql.mid(at + 1, end - at - 1).toUpper();
            // A repeated name shares one entry whatever its case: ":id, :ID, :x" gives the names
            // ID and X and the markers 0, 0, 1.
            qsizetype index = result.names.indexOf(name);
            if (index < 0) {
                index = result.names.size();
                result.names.append(name);
            }
            result.markers.append(index);
            result.text += '?';
            lastCode = result.text.size() - 1;
            at = end;
            continue;
        }
        // Each "?" is a parameter of its own, even beside others: ":a, ?, :a" gives the markers 0,
        // 1, 0. The character itself is copied below.
        if (parametersHere && character == '?') {
            result.markers.append(result.names.size());
            result.names.append(QString());
        }
        result.text += character;
        if (!character.isSpace())
            lastCode = result.text.size() - 1;
        ++at;
    }
    // Removes one ";" even when comments follow it: "SELECT 1; -- x" becomes "SELECT 1 -- x".
    if (lastCode >= 0 && result.text[lastCode] == ';')
        result.text.remove(lastCode, 1);
    return result;
}

QStringList splitScript(const QString& script, SqlSyntax syntax) {
    // \G ties the match to the position passed to match(), so a SET TERM further on is not found
    // early.
    static const QRegularExpression kSetTerm(R"(\GSET\s+TERM\s+(\S+)\s*)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kDelimiter(R"(\GDELIMITER[ \t]+(\S+)[^\n]*)",
                                               QRegularExpression::CaseInsensitiveOption);
    const Scanner scanner(script, syntax);
    QStringList statements;
    QString terminator = ";";
    qsizetype start = 0;
    qsizetype at = 0;

    // Drops a piece that holds only blanks and comments. Comments in front of a real statement
    // stay part of it.
    const auto finish = [&](qsizetype end) {
        if (scanner.skipSpace(start) < end)
            statements.append(script.mid(start, end - start).trimmed());
    };

    // Where the code of the current statement starts. Terminator commands are recognised only
    // here, and it must be recomputed whenever `start` moves.
    qsizetype codeStart = scanner.skipSpace(0);
    while (at < script.size()) {
        if (at == codeStart) {
            // At the start of a statement: the commands that change the terminator.
            if (syntax == SqlSyntax::Standard) {
                const QRegularExpressionMatch match = kSetTerm.match(script, at);
                if (match.hasMatch()) {
                    QString chosen = match.captured(1);
                    qsizetype after = match.capturedEnd();
                    // In "SET TERM ^;" the pattern captures "^;", so the old terminator is cut off
                    // the new one and `after` moves back onto it. "SET TERM ^ ;" needs no such
                    // step.
                    if (chosen.size() > terminator.size() && chosen.endsWith(terminator)) {
                        chosen.chop(terminator.size());
                        after = match.capturedEnd(1) - terminator.size();
                    }
                    // The command counts only when the terminator still in force closes it;
                    // otherwise the text is handled as an ordinary statement.
                    if (QStringView(script).mid(after).startsWith(terminator)) {
                        at = start = after + terminator.size();
                        codeStart = scanner.skipSpace(start);
                        terminator = chosen;
                        continue;
                    }
                }
            } else {
                const QRegularExpressionMatch match = kDelimiter.match(script, at);
                if (match.hasMatch()) {
                    // DELIMITER needs no terminator: it ends with its line, and the rest of that
                    // line is ignored.
                    terminator = match.captured(1);
                    at = start = match.capturedEnd();
                    codeStart = scanner.skipSpace(start);
                    continue;
                }
            }
        }
        const qsizetype opaqueEnd = scanner.skipOpaque(at);
        if (opaqueEnd != at) {
            at = opaqueEnd;
            continue;
        }
        // Tested after opaque text was skipped, so a terminator in a string does not split. With
        // "^" in force, "A; B^" is the one statement "A; B".
        if (QStringView(script).mid(at).startsWith(terminator)) {
            finish(at);
            at = start = at + terminator.size();
            codeStart = scanner.skipSpace(start);
            continue;
        }
        ++at;
    }
    // The last statement may lack a terminator.
    finish(script.size());
    return statements;
}

// Empty when the text does not start with a name, as in "(SELECT 1)".
QString leadingKeyword(const QString& sql) {
    const QStringList words = leadingWords(sql, 1, SqlSyntax::Standard);
    return words.isEmpty() ? QString() : words[0];
}

}  // namespace novaprox
