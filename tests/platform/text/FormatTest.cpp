#include "platform/text/DateFormat.h"
#include "platform/text/EditMask.h"
#include "platform/text/NumberFormat.h"
#include "support/FakeClock.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(NumberFormat, FollowsThePicture) {
    const struct {
        const char* picture;
        double value;
        const char* text;
    } cases[] = {
        {",0.00", 1234567.891, "1.234.567,89"},
        {",0.00", 0.5, "0,50"},
        {",0.00", 999.995, "1.000,00"},
        {"0.00", 2.675, "2,68"},
        {"0.00", 0.005, "0,01"},
        {"0.00", -1234.5, "-1234,50"},
        {"0.00", -0.001, "0,00"},
        {",0.000;-,0.000", -1234.5, "-1.234,500"},
        {",0.00;(,0.00)", -12, "(12,00)"},
        {"0.0;(0.0);'zero'", 0.01, "zero"},
        {"#0", 0, "0"},
        {"#,##0 Kb", 20480.4, "20.480 Kb"},
        {"#,###,##0.", 1234.6, "1.235"},
        {"#.##", 0.5, ",5"},
        {"000\\-00", 42, "000\\-42"},
        {",0.00", 1e17, "100.000.000.000.000.000,00"},
        {"", 1234.5, "1234,5"},
    };
    for (const auto& [picture, value, text] : cases)
        EXPECT_EQ(formatFloat(picture, value), text) << picture;
    EXPECT_EQ(formatFloat(",0.00", 1234.5, FormatSettings::american()), "1,234.50");
}

TEST(NumberFormat, PlacesTheCurrencySymbolByLocale) {
    EXPECT_EQ(formatCurrency(1234.5), "R$ 1.234,50");
    EXPECT_EQ(formatCurrency(-2), "-2,00 R$");
    EXPECT_EQ(formatCurrency(-2, FormatSettings::american()), "($2.00)");
}

TEST(NumberFormat, ReadsOnlyPlainNumbersOfTheLocale) {
    EXPECT_EQ(parseFloat(" -12,5 "), -12.5);
    for (const char* text : {"", "1.234,5", "12.5", "nan", "inf", "1,2,3", "12a"})
        EXPECT_EQ(parseFloat(text), std::nullopt) << text;
    EXPECT_EQ(parseInt("2147483648"), std::nullopt);
    EXPECT_EQ(floatToText(0.1 + 0.2), "0,3");
}

TEST(DateFormat, FollowsThePicture) {
    const DateTime moment(2026, 3, 5, 14, 7, 9, 42);
    const std::pair<const char*, const char*> cases[] = {
        {"dd/MM/yyyy - HH:nn:ss", "05/03/2026 - 14:07:09"},
        {"dd/MM/yyyy hh:mm:ss", "05/03/2026 14:07:09"},
        {"MMYYYY", "032026"},
        {"[hh:nn:ss.zzz] ", "[14:07:09.042] "},
        {"dddd, d 'de' mmmm 'de' yy", "Quinta, 5 de Marco de 26"},
    };
    for (const auto& [picture, text] : cases)
        EXPECT_EQ(formatDateTime(picture, moment), text);
    EXPECT_EQ(dateTimeToText(moment.dateOnly()), "05/03/2026");
    EXPECT_EQ(dateTimeToText(moment, FormatSettings::american()), "03/05/2026 14:07:09");
}

TEST(DateFormat, ReadsDatesAndTimes) {
    const FakeClock clock(DateTime(2026, 3, 5));
    EXPECT_EQ(parseDateTime("1/2/2024 8:30"), DateTime(2024, 2, 1, 8, 30));
    EXPECT_EQ(parseDateTime("1/2/2024", FormatSettings::american()), DateTime(2024, 1, 2));
    EXPECT_EQ(parseDateTime("01/02/75"), DateTime(2075, 2, 1));
    EXPECT_EQ(parseDateTime("01/02/76"), DateTime(1976, 2, 1));
    EXPECT_EQ(parseDateTime("01/02"), DateTime(2026, 2, 1));
    EXPECT_EQ(parseDateTime("23:59:58"), DateTime::fromTime(23, 59, 58));
    EXPECT_EQ(parseIsoDateTime("2024-02-29T08:30:01.5-03:00"), DateTime(2024, 2, 29, 8, 30, 1, 500));
    EXPECT_EQ(parseDate(" 1/2/2024 "), DateTime(2024, 2, 1));
    EXPECT_EQ(parseDate("1/2/2024 8:30"), std::nullopt) << "a date alone";
    EXPECT_EQ(parseDate("23:59:58"), std::nullopt);
    for (const char* text : {"", "  /  /    ", "29/02/2023", "01/02/2024 24:00", "01/02/2024x", "2023-02-29"}) {
        EXPECT_EQ(parseDateTime(text), std::nullopt) << text;
        EXPECT_EQ(parseIsoDateTime(text), std::nullopt) << text;
    }
}

TEST(DateTime, CountsFromItsEmptyDayInBothDirections) {
    EXPECT_TRUE(DateTime(1899, 12, 30).isEmpty());
    EXPECT_EQ(DateTime(1900, 1, 1, 12).days(), 2.5);
    EXPECT_EQ(DateTime(1850, 6, 1, 6).date(), QDate(1850, 6, 1));
    EXPECT_EQ(DateTime(1850, 6, 1, 6).time(), QTime(6, 0));
    EXPECT_EQ(DateTime(2024, 1, 31, 9).addMonths(1), DateTime(2024, 2, 29, 9));
    EXPECT_EQ(daysBetween(DateTime(2024, 1, 3, 8), DateTime(2024, 1, 1, 9)), 1);
}

TEST(EditMask, LaysValuesOverThePatternAndTakesThemBack) {
    const EditMask document("000.000.000-00;0;_");
    EXPECT_EQ(document.format("12345678909"), "123.456.789-09");
    EXPECT_EQ(document.valueOf("123.45_.___-__"), "12345");

    const EditMask date("!99/99/0000;1;_");
    EXPECT_EQ(date.format("05/03/2026"), "05/03/2026");
    EXPECT_EQ(date.format(""), "  /  /    ");
    EXPECT_EQ(date.valueOf("05/03/2026"), "05/03/2026");
    EXPECT_EQ(date.toInputMask(), "00\\/00\\/9999;_");
}

}  // namespace
}  // namespace novaprox
