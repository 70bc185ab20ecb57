/*
 * Checks a filter condition from its text to its verdict: a case parses the condition against a
 * small data set and either asks whether a row satisfies it or catches the error that comes out.
 * The data set supplies the field names and types, while the row is handed over separately, so its
 * values must stand in the order in which the fields were added. Well-formed conditions come
 * first, then malformed ones, very deep or long ones and random text.
 */
#include <random>

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Filter.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class FilterTest : public testing::Test {
protected:
    FilterTest() {
        dataSet.addField("ID", FieldType::Integer);
        dataSet.addField("NOME", FieldType::Text, 40);
        dataSet.addField("ATIVO", FieldType::Boolean);
        dataSet.addField("TPAIS$NOME", FieldType::Text, 40);
    }

    bool matches(const QString& condition, const Row& row, bool ignoreCase = false) {
        return Filter(condition, dataSet).matches(row, ignoreCase);
    }

    DataSet dataSet;
    // Matched to the fields by position: ID, NOME, ATIVO, TPAIS$NOME. The apostrophe in the name
    // makes a condition double it, and the accents test matching beyond ASCII.
    const Row row{7, "Sílvia D'Ávila", true, "Brasil"};
};

TEST_F(FilterTest, ReadsTextsNumbersAndNamesAsTheyAreWritten) {
    EXPECT_TRUE(matches("NOME = 'Sílvia D''Ávila'", row));
    EXPECT_TRUE(matches("nome like 'S%a%''%'", row));
    // The underscore takes the single character í, and just the small s differs from the row, so
    // the pattern matches with ignoreCase and fails without it on the next line.
    EXPECT_TRUE(matches("NOME LIKE 's_lvia%'", row, true));
    EXPECT_FALSE(matches("NOME LIKE 's_lvia%'", row));
    EXPECT_TRUE(matches("TPAIS$NOME = 'Brasil' and \"TPAIS$NOME\" <> [NOME]", row));
    // 7e1 is 70, so the four comparisons on ID 7 hold: 7 = 7.0, 7 > -7, 7 < 70 and 7 != 8.
    EXPECT_TRUE(matches("ID = 7.0 AND ID > -7 AND ID < 7e1 AND ID != 8", row));
    EXPECT_TRUE(matches("ATIVO = TRUE AND NOT ATIVO = FALSE", row));
    EXPECT_FALSE(matches("ID = NULL OR ID <> NULL", row)) << "a comparison with null is false";
    EXPECT_TRUE(matches("ID NOT IN (1, 2) AND NOME NOT LIKE 'x%'", row));
    EXPECT_TRUE(matches("NOME LIKE '%%%'", row));
    EXPECT_TRUE(matches("NOME LIKE '%v%a%'", row));
    // The value ends in a, not x, so no way of sharing the text among the % signs fits and the
    // matcher has to give up.
    EXPECT_FALSE(matches("NOME LIKE '%v%a%x'", row));
    EXPECT_TRUE(matches("  ", row));
}

TEST_F(FilterTest, RefusesWhatIsNotWellFormedWithItsPlace) {
    // Positions count characters from 1: in the first case the apostrophe is the eighth, after
    // NOME, a space, the equals sign and another space.
    const std::pair<QString, QString> cases[] = {
        {"NOME = 'aberto", "posição 8: texto sem o apóstrofo final"},
        {"[NOME = 1", "nome de campo sem o fechamento"},
        {"[] = 1", "nome de campo vazio"},
        {"ID = 1 ID", "posição 8: esperava-se AND, OR ou o fim do filtro"},
        {"ID", "posição 1: esperava-se uma condição"},
        {"'x'", "esperava-se uma condição"},
        {"ID = ", "esperava-se um valor"},
        {"ID = 1 AND", "esperava-se um valor"},
        {"(ID = 1", "esperava-se ')'"},
        {"ID IN 1", "esperava-se '(' depois de IN"},
        {"ID IN (1,", "esperava-se um valor"},
        {"ID IS 1", "esperava-se NULL depois de IS"},
        {"ID NOT = 1", "esperava-se LIKE ou IN depois de NOT"},
        {"ID = -'1'", "esperava-se um número depois de '-'"},
        {"ID = 12abc", "número mal formado"},
        {"ID = 1e999", "número fora do limite"},
        {"ID # 1", "caractere inesperado '#'"},
        {"CIDADE = 1", "campo 'CIDADE' não encontrado"},
    };
    for (const auto& [condition, message] : cases)
        EXPECT_THAT(errorOf([&] { Filter(condition, dataSet); }), HasText(message)) << condition;
}

TEST_F(FilterTest, BoundsNestingAndTakesLongChainsInItsStride) {
    // Depth 2 with "(" gives ((ID = 7)), while "NOT " has nothing to close and so repeats ")" zero
    // times.
    const auto nested = [](int depth, const QString& opening) {
        return opening.repeated(depth) + "ID = 7" + QString(")").repeated(opening == "(" ? depth : 0);
    };
    EXPECT_TRUE(matches(nested(Filter::kMaxDepth, "("), row));
    EXPECT_THAT(errorOf([&] { Filter(nested(Filter::kMaxDepth + 1, "("), dataSet); }), HasText("aninhamento"));
    EXPECT_THAT(errorOf([&] { Filter(nested(100000, "("), dataSet); }), HasText("aninhamento"));
    EXPECT_THAT(errorOf([&] { Filter(nested(100000, "NOT "), dataSet); }), HasText("aninhamento"));

    QStringList terms;
    // The numbers run from 100 to 50099 and miss 7, so neither the AND chain nor the OR chain can
    // be settled before its last term.
    for (int i = 0; i < 50000; ++i)
        terms << QString("ID <> %1").arg(i + 100);
    EXPECT_TRUE(matches(terms.join(" AND "), row));
    EXPECT_FALSE(matches(terms.join(" OR ").replace("<>", "="), row));
}

TEST_F(FilterTest, SurvivesHostileText) {
    // Every prefix and a few mutations of a condition that uses the whole language: a clear error or a result.
    const QString condition =
        "NOT (ID IN (1, -2.5, 3e2) OR [NOME] LIKE '%x_''y%') AND \"TPAIS$NOME\" IS NOT NULL AND ATIVO <> FALSE";
    for (qsizetype length = 0; length <= condition.size(); ++length) {
        for (const QString& text : {condition.left(length), condition.mid(length), condition.left(length) + "\x01)"}) {
            try {
                Filter(text, dataSet).matches(row, length % 2 == 0);
            } catch (const DataSetError&) {
            }
        }
    }
    // Random sentences of the language's own words, which reach far more of the parser than mutations do.
    const QStringList words = {
        "ID",  "NOME", "ATIVO", "[TPAIS$NOME]", "\"ID\"", "'x%'", "'7'", "''",   "7",  "-",  "-3.5",
        "1e3", "NULL", "TRUE",  "FALSE",        "AND",    "OR",   "NOT", "LIKE", "IN", "IS", "(",
        ")",   ",",    "=",     "<>",           "!=",     "<",    "<=",  ">",    ">=", "'",  "[",
        "\"",  "$",    "."};
    // The fixed seed and the plain modulo below repeat the same sentences on each run, so a
    // failure can be reproduced.
    std::mt19937 random(20260305);
    int parsed = 0;
    for (int sentence = 0; sentence < 20000; ++sentence) {
        QStringList text;
        const int length = static_cast<int>(random() % 12) + 1;
        for (int i = 0; i < length; ++i)
            text << words[static_cast<qsizetype>(random() % static_cast<unsigned>(words.size()))];
        try {
            // Joining without spaces fuses words, so that ID and 7 become ID7 and the tokenizer
            // meets borders that spaced text would hide.
            Filter filter(text.join(random() % 2 ? " " : ""), dataSet);
            // Counted before matching, so a sentence that parses counts even if its comparison
            // then raises an error.
            ++parsed;
            filter.matches(row, random() % 2 == 0);
        } catch (const DataSetError&) {
        }
    }
    EXPECT_GT(parsed, 100) << "the sentences reach past the parser's first checks";
    EXPECT_THROW(Filter("NOME > 3", dataSet).matches(row, false), DataSetError);
    EXPECT_FALSE(Filter("ID = 7", dataSet).matches(Row{QVariant(), QVariant(), QVariant(), QVariant()}, false));
}

}  // namespace
}  // namespace novaprox
