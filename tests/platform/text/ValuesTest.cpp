#include <numeric>

#include "platform/Exception.h"
#include "platform/text/Json.h"
#include "platform/text/Variant.h"
#include "platform/text/Windows1252.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(Variant, ConvertsWithoutLosingDigits) {
    const qint64 large = 9'007'199'254'740'993;
    EXPECT_EQ(variantToInt64(QString::number(large)), large);
    EXPECT_EQ(variantToText(large), "9007199254740993");
    EXPECT_TRUE(std::is_lt(compareVariants(large - 1, large)));
    EXPECT_EQ(variantToInt(2.5), 2);
    EXPECT_EQ(variantToDouble("1,5"), 1.5);
    EXPECT_EQ(variantToDouble("1.5"), 1.5);
    EXPECT_EQ(variantToDateTime("05/03/2026"), DateTime(2026, 3, 5));
    EXPECT_EQ(variantToText(DateTime::fromTime(8, 30)), "08:30:00");
}

TEST(Variant, RefusesWhatDoesNotFit) {
    EXPECT_THROW(variantToInt(qint64{1} << 31), ConvertError);
    EXPECT_THROW(variantToInt64(1e19), ConvertError);
    EXPECT_THROW(variantToDouble(""), ConvertError);
    EXPECT_THROW(variantToDateTime("ontem"), ConvertError);
    EXPECT_THROW(variantToDateTime(1e300), ConvertError);
}

TEST(Variant, OrdersNullFirstAndTextsByTheOtherKind) {
    EXPECT_TRUE(std::is_lt(compareVariants({}, -1)));
    EXPECT_TRUE(std::is_eq(compareVariants({}, {})));
    EXPECT_TRUE(std::is_lt(compareVariants("10", "9")));
    EXPECT_TRUE(std::is_gt(compareVariants("10", 9)));
    EXPECT_TRUE(std::is_eq(compareVariants(DateTime(2026, 3, 5), "2026-03-05")));
}

TEST(Windows1252, KeepsEveryByteAndMarksWhatItLacks) {
    QByteArray bytes(256, 0);
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_EQ(toWindows1252(fromWindows1252(bytes)), bytes);
    EXPECT_EQ(toWindows1252(u"€ç™✔😀"), "\x80\xE7\x99??");
    EXPECT_EQ(decodeText("a\xE7\xE3o"), "ação");
    EXPECT_EQ(decodeText("Jos\xE9"), "José");
    EXPECT_EQ(decodeText("\xEF\xBB\xBF"
                         "ação"),
              "ação");
}

TEST(Json, KeepsKeyOrderAndRefusesHostileNesting) {
    const auto value = parseJson(R"({"z":"é","a":[1,null]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(jsonToText(*value), R"({"z":"é","a":[1,null]})");
    EXPECT_EQ(jsonString(jsonMember(jsonMember(*value, "a"), "missing")), "");
    EXPECT_FALSE(parseJson("{\"a\":"));
    EXPECT_FALSE(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
}

[[gnu::noinline]] void failInsideANamedFunction() {
    throw Exception("não deu");
}

TEST(Exception, NamesTheFunctionThatRaisedIt) {
    try {
        failInsideANamedFunction();
    } catch (const std::exception& error) {
        EXPECT_EQ(messageOf(error), "não deu");
        EXPECT_THAT(stackTraceOf(error), HasText("failInsideANamedFunction"));
    }
}

}  // namespace
}  // namespace novaprox
