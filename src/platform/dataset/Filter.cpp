/*
 * Compiles a filter condition into a tree and tests rows against it. The constructor runs a
 * recursive-descent parser over tokens that the lexer cuts one at a time; field names are looked
 * up then, so an unknown name raises before any row is tested. matches() walks the tree for one
 * row. The tree points to the dataset's Field objects, so a filter must not be used once they are
 * gone. Syntax errors and failed conversions both reach the caller as DataSetError.
 */
#include "platform/dataset/Filter.h"

#include <compare>
#include <utility>
#include <variant>
#include <vector>

#include "platform/dataset/DataSet.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

enum class TokenKind { End, Name, Text, Number, Symbol, LeftParen, RightParen, Comma };

struct Token {
    TokenKind kind = TokenKind::End;
    /// A name, a text's contents, a number's digits or a symbol such as "<=".
    QString text;
    /// A name written between brackets or quotes, which is never a key word.
    bool quotedName = false;
    qsizetype position = 0;
};

[[noreturn]] void fail(qsizetype position, const QString& what) {
    throw DataSetError(QString("Filtro inválido na posição %1: %2").arg(position + 1).arg(what));
}

// Cuts the text into tokens, one for each call of next(), and keeps giving End once the text is
// used up. It holds only a reference to the text, which must outlive it.
class Lexer {
public:
    explicit Lexer(const QString& text) : text_(text) {}

    Token next() {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
        Token token;
        token.position = pos_;
        if (pos_ >= text_.size())
            return token;
        const QChar c = text_[pos_];
        if (c == u'(' || c == u')' || c == u',') {
            token.kind = c == u'(' ? TokenKind::LeftParen : c == u')' ? TokenKind::RightParen : TokenKind::Comma;
            ++pos_;
        } else if (c == u'\'') {
            token.kind = TokenKind::Text;
            token.text = delimited(u'\'', "texto sem o apóstrofo final");
        } else if (c == u'[' || c == u'"') {
            token.kind = TokenKind::Name;
            token.quotedName = true;
            token.text = delimited(c == u'[' ? u']' : u'"', "nome de campo sem o fechamento");
            if (token.text.isEmpty())
                fail(token.position, "nome de campo vazio");
        } else if (c.isDigit() || (c == u'.' && pos_ + 1 < text_.size() && text_[pos_ + 1].isDigit())) {
            token.kind = TokenKind::Number;
            token.text = number();
        } else if (c.isLetter() || c == u'_') {
            token.kind = TokenKind::Name;
            const qsizetype start = pos_;
            while (pos_ < text_.size() &&
                   (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_' || text_[pos_] == u'$'))
                ++pos_;
            token.text = text_.mid(start, pos_ - start);
        } else {
            token.kind = TokenKind::Symbol;
            // The first prefix that fits wins, so the two-character symbols must stand before the
            // one-character ones: were "<" ahead of "<=", then "<=5" would be cut into "<", "="
            // and "5".
            static const char* const symbols[] = {"<>", "<=", ">=", "!=", "=", "<", ">", "-"};
            for (const char* symbol : symbols) {
                if (QStringView(text_).mid(pos_).startsWith(QLatin1String(symbol))) {
                    token.text = QLatin1String(symbol);
                    break;
                }
            }
            if (token.text.isEmpty())
                fail(pos_, QString("caractere inesperado '%1'").arg(c));
            pos_ += token.text.size();
        }
        return token;
    }

private:
    // Reads up to the closing character and steps past it; an error points to the opening one.
    // Only the apostrophe can be doubled to stand for itself: 'd''água' gives d'água, while a name
    // in brackets ends at the first "]".
    QString delimited(QChar close, const char* unterminated) {
        const qsizetype start = pos_++;
        QString contents;
        while (true) {
            if (pos_ >= text_.size())
                fail(start, unterminated);
            const QChar c = text_[pos_++];
            if (c != close) {
                contents += c;
            } else if (close == u'\'' && pos_ < text_.size() && text_[pos_] == u'\'') {
                contents += c;
                ++pos_;
            } else {
                return contents;
            }
        }
    }

    QString number() {
        const qsizetype start = pos_;
        const auto digits = [this] {
            while (pos_ < text_.size() && text_[pos_].isDigit())
                ++pos_;
        };
        digits();
        if (pos_ < text_.size() && text_[pos_] == u'.') {
            ++pos_;
            digits();
        }
        // The exponent is taken only when a digit follows the mark and its sign. "2e-3" is read
        // whole; in "2e" the "e" is left behind, and the letter check below then refuses the
        // number.
        if (pos_ < text_.size() && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
            qsizetype mark = pos_ + 1;
            if (mark < text_.size() && (text_[mark] == u'+' || text_[mark] == u'-'))
                ++mark;
            if (mark < text_.size() && text_[mark].isDigit()) {
                pos_ = mark;
                digits();
            }
        }
        if (pos_ < text_.size() && (text_[pos_].isLetter() || text_[pos_] == u'_'))
            fail(start, "número mal formado");
        return text_.mid(start, pos_ - start);
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

/// A field of the row or a constant.
struct Operand {
    // When this is null, the operand is the constant, which stays an empty QVariant for the word
    // NULL.
    const Field* field = nullptr;
    QVariant constant;

    const QVariant& valueIn(const Row& row) const {
        return field ? row[static_cast<size_t>(field->index())] : constant;
    }
    QString textIn(const Row& row) const {
        const QVariant& value = valueIn(row);
        return field ? field->textOf(value) : variantToText(value);
    }
    /// The text as textIn gives it, read in place when the value is already that text; `storage` holds it otherwise.
    QStringView textViewIn(const Row& row, QString& storage) const {
        const QVariant& value = valueIn(row);
        // A temporal field is left out because textOf() gives its values a date or time format.
        // The view borrows from the row, the constant or `storage`, so whichever it uses must
        // outlive it.
        if (value.metaType() == QMetaType::fromType<QString>() && !(field && field->isTemporal()))
            return *static_cast<const QString*>(value.constData());
        storage = textIn(row);
        return storage;
    }
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

bool isTextValue(const QVariant& value) {
    return kindOf(value) == VariantKind::Text;
}

/// Null when either side is null or the two cannot be ordered.
std::optional<std::partial_ordering> order(const QVariant& a, const QVariant& b, bool ignoreCase) {
    if (isNull(a) || isNull(b))
        return std::nullopt;
    if (isTextValue(a) && isTextValue(b))
        return a.toString().compare(b.toString(), ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) <=> 0;
    const std::partial_ordering result = compareVariants(a, b);
    // An unordered result must not get through: std::is_neq() is true for it, so "<>" would accept
    // a row whose values cannot be compared.
    if (result == std::partial_ordering::unordered)
        return std::nullopt;
    return result;
}

bool holds(Comparison comparison, std::partial_ordering result) {
    switch (comparison) {
        case Comparison::Equal: return std::is_eq(result);
        case Comparison::NotEqual: return std::is_neq(result);
        case Comparison::Less: return std::is_lt(result);
        case Comparison::LessOrEqual: return std::is_lteq(result);
        case Comparison::Greater: return std::is_gt(result);
        case Comparison::GreaterOrEqual: return std::is_gteq(result);
    }
    return false;
}

/// "%" is any run and "_" any one character. Backtracks only to the last "%", so it takes at most text × pattern steps.
bool like(QStringView text, QStringView pattern, bool ignoreCase) {
    // Letters of plain ASCII fold at once; the rest through the character tables.
    const auto folded = [](QChar c) {
        const char16_t unit = c.unicode();
        if (unit < 0x80)
            return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
        return c.toCaseFolded().unicode();
    };
    const auto same = [ignoreCase, &folded](QChar a, QChar b) { return ignoreCase ? folded(a) == folded(b) : a == b; };
    // `starPattern` is the last "%" met, or -1, and `starText` is where the text after its run
    // begins. For "abcbd" and "a%bd", the "%" first matches nothing: "b" fits at 1 but "d" fails
    // at 2. The run then grows by one character at a time until "bd" fits at 3.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starPattern = -1;
    qsizetype starText = 0;
    while (t < text.size()) {
        // Tested before the literal comparison, or else a "%" in the text would use up the
        // wildcard as a plain character.
        if (p < pattern.size() && pattern[p] == u'%') {
            starPattern = p++;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || same(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (starPattern >= 0) {
            p = starPattern + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern may only be "%", each matching nothing:
    // "ab%" accepts "ab", and "ab_" does not.
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

}  // namespace

// One condition of the tree. Junctions and NOT use `children`; the other kinds use `operands`,
// where the first is the value tested and, for IN, the rest are the list. `kind` and `negated`
// must stay the first two members, because the parser builds nodes as Node{kind, negated}.
struct Filter::Node {
    enum class Kind { Or, And, Not, Compare, Like, In, IsNull, Truth };

    Kind kind;
    bool negated = false;
    Comparison comparison = Comparison::Equal;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<Operand> operands;

    // A test gives true or false, with no third result for null. With A null, both "A = 1" and "A
    // <> 1" are false, yet "NOT (A = 1)" is true, because NOT just turns the false around. AND and
    // OR stop at the first child that decides, so the children after it are not evaluated.
    bool evaluate(const Row& row, bool ignoreCase) const {
        switch (kind) {
            case Kind::Or:
                for (const auto& child : children) {
                    if (child->evaluate(row, ignoreCase))
                        return true;
                }
                return false;
            case Kind::And:
                for (const auto& child : children) {
                    if (!child->evaluate(row, ignoreCase))
                        return false;
                }
                return true;
            case Kind::Not: return !children[0]->evaluate(row, ignoreCase);
            case Kind::Compare: {
                const auto result = order(operands[0].valueIn(row), operands[1].valueIn(row), ignoreCase);
                return result && holds(comparison, *result);
            }
            case Kind::Like: {
                // Checked apart from `negated`, so a null fails NOT LIKE just as it fails LIKE.
                if (isNull(operands[0].valueIn(row)) || isNull(operands[1].valueIn(row)))
                    return false;
                QString text;
                QString pattern;
                return like(operands[0].textViewIn(row, text), operands[1].textViewIn(row, pattern), ignoreCase) !=
                       negated;
            }
            case Kind::In: {
                const QVariant& value = operands[0].valueIn(row);
                if (isNull(value))
                    return false;
                // A null in the list equals nothing and is passed over: with A at 2, "A NOT IN (1,
                // NULL)" is true.
                for (size_t i = 1; i < operands.size(); ++i) {
                    const auto result = order(value, operands[i].valueIn(row), ignoreCase);
                    if (result && std::is_eq(*result))
                        return !negated;
                }
                return negated;
            }
            case Kind::IsNull: return isNull(operands[0].valueIn(row)) != negated;
            case Kind::Truth: {
                const QVariant& value = operands[0].valueIn(row);
                return !isNull(value) && variantToBool(value);
            }
        }
        return false;
    }
};

namespace {

using Node = Filter::Node;

// Keeps one token of look-ahead in `token_`. The methods call each other from the loosest binding
// to the tightest: OR, AND, NOT, then a single predicate. Each grammar method starts at its first
// token and leaves `token_` on the first one that it did not use.
class Parser {
public:
    Parser(const QString& text, const DataSet& dataSet) : lexer_(text), dataSet_(dataSet) { advance(); }

    std::unique_ptr<Node> parse() {
        auto root = condition(0);
        // A complete condition may have leftovers behind it, as in "A = 1 B = 2"; without this
        // check they would be ignored.
        if (token_.kind != TokenKind::End)
            fail(token_.position, "esperava-se AND, OR ou o fim do filtro");
        return root;
    }

private:
    void advance() { token_ = lexer_.next(); }

    bool isWord(const char* word) const {
        return token_.kind == TokenKind::Name && !token_.quotedName && sameText(token_.text, QLatin1String(word));
    }

    bool acceptWord(const char* word) {
        if (!isWord(word))
            return false;
        advance();
        return true;
    }

    // Bounds the recursion of the parser and, through the depth of the tree, that of evaluate().
    // Only NOT and an opening parenthesis add a level, and siblings do not add up: "(A = 1) AND (B
    // = 2)" reaches level 1, not 2.
    void enter(int depth) const {
        if (depth > Filter::kMaxDepth)
            fail(token_.position, QString("aninhamento acima de %1 níveis").arg(Filter::kMaxDepth));
    }

    std::unique_ptr<Node> condition(int depth) { return junction(depth, Node::Kind::Or); }

    std::unique_ptr<Node> junction(int depth, Node::Kind kind) {
        // Long chains of AND or OR become one node, so that their length never deepens the tree.
        const char* word = kind == Node::Kind::Or ? "OR" : "AND";
        // The OR level takes whole AND chains as its parts, which makes AND bind tighter: "A = 1
        // OR B = 2 AND C = 3" becomes Or(A = 1, And(B = 2, C = 3)). A part on its own is returned
        // with no node around it.
        auto first = kind == Node::Kind::Or ? junction(depth, Node::Kind::And) : negation(depth);
        if (!isWord(word))
            return first;
        auto node = std::make_unique<Node>(Node{kind});
        node->children.push_back(std::move(first));
        while (acceptWord(word))
            node->children.push_back(kind == Node::Kind::Or ? junction(depth, Node::Kind::And) : negation(depth));
        return node;
    }

    std::unique_ptr<Node> negation(int depth) {
        if (!acceptWord("NOT"))
            return predicate(depth);
        enter(depth + 1);
        auto node = std::make_unique<Node>(Node{Node::Kind::Not});
        // Recursing here rather than into condition() makes NOT cover only the next predicate:
        // "NOT A = 1 AND B = 2" means (NOT A = 1) AND B = 2.
        node->children.push_back(negation(depth + 1));
        return node;
    }

    std::unique_ptr<Node> predicate(int depth) {
        // A parenthesis opens a condition here, not a value, so "(A) = 1" is refused.
        if (token_.kind == TokenKind::LeftParen) {
            enter(depth + 1);
            advance();
            auto inner = condition(depth + 1);
            expect(TokenKind::RightParen, "esperava-se ')'");
            return inner;
        }
        const qsizetype start = token_.position;
        Operand left = operand();
        if (token_.kind == TokenKind::Symbol && token_.text != "-") {
            auto node = std::make_unique<Node>(Node{Node::Kind::Compare});
            node->comparison = comparisonOf(token_.text);
            advance();
            node->operands = {std::move(left), operand()};
            return node;
        }
        const bool negated = acceptWord("NOT");
        if (acceptWord("LIKE")) {
            auto node = std::make_unique<Node>(Node{Node::Kind::Like, negated});
            node->operands = {std::move(left), operand()};
            return node;
        }
        if (acceptWord("IN")) {
            auto node = std::make_unique<Node>(Node{Node::Kind::In, negated});
            node->operands.push_back(std::move(left));
            expect(TokenKind::LeftParen, "esperava-se '(' depois de IN");
            do
                node->operands.push_back(operand());
            while (accept(TokenKind::Comma));
            expect(TokenKind::RightParen, "esperava-se ')' no fim da lista");
            return node;
        }
        if (negated)
            fail(token_.position, "esperava-se LIKE ou IN depois de NOT");
        if (acceptWord("IS")) {
            auto node = std::make_unique<Node>(Node{Node::Kind::IsNull, acceptWord("NOT")});
            if (!acceptWord("NULL"))
                fail(token_.position, "esperava-se NULL depois de IS");
            node->operands.push_back(std::move(left));
            return node;
        }
        // A value may stand alone as a condition only when it is Boolean: a field of that type, or
        // TRUE or FALSE.
        const bool boolean =
            left.field ? left.field->type() == FieldType::Boolean : kindOf(left.constant) == VariantKind::Boolean;
        if (!boolean)
            fail(start, "esperava-se uma condição");
        auto node = std::make_unique<Node>(Node{Node::Kind::Truth});
        node->operands.push_back(std::move(left));
        return node;
    }

    Operand operand() {
        Operand result;
        const Token token = token_;
        switch (token.kind) {
            case TokenKind::Text: result.constant = token.text; break;
            case TokenKind::Number: result.constant = numberValue(token.text, false, token.position); break;
            case TokenKind::Symbol:
                if (token.text != "-")
                    fail(token.position, "esperava-se um valor");
                advance();
                if (token_.kind != TokenKind::Number)
                    fail(token_.position, "esperava-se um número depois de '-'");
                result.constant = numberValue(token_.text, true, token_.position);
                break;
            case TokenKind::Name:
                // Nothing to do, as the constant already is the empty QVariant that stands for
                // null. Key words are tested before fields, so a field named TRUE is reached only
                // in its quoted form, [TRUE].
                if (isWord("NULL")) {
                } else if (isWord("TRUE") || isWord("FALSE")) {
                    result.constant = isWord("TRUE");
                } else if (const Field* field = dataSet_.findField(token.text)) {
                    result.field = field;
                } else {
                    fail(token.position, QString("campo '%1' não encontrado").arg(token.text));
                }
                break;
            default: fail(token.position, "esperava-se um valor");
        }
        advance();
        return result;
    }

    static QVariant numberValue(const QString& digits, bool negative, qsizetype position) {
        // The sign joins the digits before the conversion because 9223372036854775808 alone does
        // not fit a qlonglong, while -9223372036854775808 does.
        const QString text = negative ? u'-' + digits : digits;
        bool ok = false;
        // Whole numbers stay integers, so 9007199254740993 keeps its last digit, which a double
        // would round to 2. Others, such as 1.5 or a number beyond 64 bits, become a double.
        if (const qlonglong whole = text.toLongLong(&ok); ok)
            return whole;
        const double number = text.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            fail(position, QString("número fora do limite: %1").arg(text));
        return number;
    }

    static Comparison comparisonOf(const QString& symbol) {
        if (symbol == "=")
            return Comparison::Equal;
        if (symbol == "<>" || symbol == "!=")
            return Comparison::NotEqual;
        if (symbol == "<")
            return Comparison::Less;
        if (symbol == "<=")
            return Comparison::LessOrEqual;
        if (symbol == ">")
            return Comparison::Greater;
        // Only ">=" can remain: the lexer makes no other comparison symbol, and predicate() keeps
        // "-" out.
        return Comparison::GreaterOrEqual;
    }

    bool accept(TokenKind kind) {
        if (token_.kind != kind)
            return false;
        advance();
        return true;
    }

    void expect(TokenKind kind, const char* what) {
        if (!accept(kind))
            fail(token_.position, what);
    }

    Lexer lexer_;
    const DataSet& dataSet_;
    Token token_;
};

}  // namespace

Filter::Filter(const QString& condition, const DataSet& dataSet) {
    // A blank condition leaves the tree unset, and matches() then accepts each row. The parser
    // borrows `condition` only for this statement; the tree keeps its own constants.
    if (!isBlank(condition))
        root_ = Parser(condition, dataSet).parse();
}

// Defaulted below the definition of Node, because deleting the tree needs the complete type.
Filter::~Filter() = default;

bool Filter::matches(const Row& row, bool ignoreCase) const {
    if (!root_)
        return true;
    // Values are converted while a row is tested, so a condition that parsed well can still fail
    // here on the contents of a row.
    try {
        return root_->evaluate(row, ignoreCase);
    } catch (const ConvertError& error) {
        throw DataSetError(QString("Não foi possível aplicar o filtro: %1").arg(error.Message()));
    }
}

}  // namespace novaprox
