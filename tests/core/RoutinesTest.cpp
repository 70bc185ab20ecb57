/*
 * Pins the exact results of the text, validation, rounding and conversion routines, mostly at
 * their edges: empty input, input that is too long, odd letters and exact halves. Every test
 * passes literals and compares what comes back, with no state shared between tests. Several
 * neighbouring routines differ in small ways that callers may depend on, so a changed expectation
 * here means changed behaviour for them.
 */
#include "core/TextRoutines.h"
#include "core/Validation.h"
#include "core/ValueRoutines.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(TextRoutines, CleanAndPad) {
    // The hyphen goes but the blanks on both sides of it stay, hence the two spaces. Outer blanks
    // are trimmed.
    EXPECT_EQ(NormalizaTexto(" São Paulo - SP."), "SAO PAULO  SP");
    EXPECT_EQ(RemoveAcentos("1º ação € è"), "1o acao C è");
    EXPECT_EQ(SomenteAlfanumericos("a-é1 Z"), "A1Z");
    // The three kinds of line break differ: a CR LF pair becomes " - ", a lone CR a blank, and a
    // lone LF stays.
    EXPECT_EQ(SubstituiQuebraLinha("a\r\nb\rc\nd"), "a - b c\nd");
    // Padding with zeros never cuts a longer text, while PreencheTexto below cuts it to the width.
    EXPECT_EQ(ZerosEsquerda("1234", 3), "1234");
    EXPECT_EQ(ZerosDireita("12", 3), "120");
    EXPECT_EQ(PreencheTexto(u'-', "abcdef", 3, true), "abc");
    EXPECT_EQ(PreencheTexto(u'-', "a", 3, true), "--a");
    EXPECT_EQ(RemoveZerosEsquerda("0120"), "120");
    EXPECT_EQ(RemoveZerosEsquerda(" 012"), " 012");
    EXPECT_EQ(RemoveZerosEsquerda("000"), "");
    // An empty part between separators is kept, but a final separator adds none.
    EXPECT_EQ(DivideTexto("a;;b;", u';'), QStringList({"a", "", "b"}));
    EXPECT_EQ(DivideTexto("", u';'), QStringList());
    EXPECT_EQ(SomenteNumeros("(11) 9876-5432 ²"), "1198765432");
    // Empty text counts as numeric, so a caller that needs a number must also test for emptiness.
    EXPECT_TRUE(EhNumerico(""));
    EXPECT_FALSE(EhNumerico("12a"));
    EXPECT_EQ(CriaStringStream("ação€"), "a\xE7\xE3o\x80");
}

TEST(TextRoutines, DecimalPictures) {
    EXPECT_EQ(GetMascaraDecimais(0), "#0");
    EXPECT_EQ(GetMascaraDecimais(-1), "#0");
    EXPECT_EQ(GetMascaraDecimais(2), ",0.00;-,0.00");
    EXPECT_EQ(GetMascaraDecimais(3), ",0.000;-,0.000");
}

TEST(TextRoutines, PunctuateTaxNumbers) {
    EXPECT_EQ(FormataCNPJCPF("12abc34501de35"), "12.ABC.345/01DE-35");
    EXPECT_EQ(FormataCNPJCPF("529 982 247 25"), "529.982.247-25");
    // Neither 11 nor 14 characters remain, so the text is only stripped and gets no punctuation.
    EXPECT_EQ(FormataCNPJCPF("1.2.3"), "123");
    EXPECT_EQ(AplicaMascaraCPFCNPJ("123", "CPF"), "123");
    // The mask is filled as far as the characters reach. The letter is dropped for a CPF, leaving
    // 1234567, and digits beyond the eleventh are cut in the next case.
    EXPECT_EQ(AplicaMascaraCPFCNPJ("12.34a567", "CPF"), "123.456.7");
    EXPECT_EQ(AplicaMascaraCPFCNPJ("1234567890123", "CPF"), "123.456.789-01");
    // The kind is compared in exact case: "cpf" does not select the CPF mask, so the other one
    // applies and the letter is kept.
    EXPECT_EQ(AplicaMascaraCPFCNPJ("12345a", "cpf"), "12.345.A");
}

TEST(Validation, TaxNumbers) {
    for (const char* valid :
         {"529.982.247-25", "52998224725", " 11.222.333/0001-81 ", "12.ABC.345/01DE-35", "12abc34501de35"})
        EXPECT_TRUE(ValidaCPFCNPJ(valid, true)) << valid;
    // In order: empty, a wrong last check digit, twelve digits, a wrong first check digit, a wrong
    // last digit after letters, and letters where the check digits belong.
    for (const char* invalid :
         {"", "52998224726", "529982247250", "11222333000191", "12ABC34501DE36", "AAAAAAAAAAAAAA"})
        EXPECT_FALSE(ValidaCPFCNPJ(invalid, false)) << invalid;
    // Eleven ones satisfy the check digits: the first sum is 54, and 540 mod 11 is 1. Only the
    // second argument makes repeated digits invalid.
    EXPECT_TRUE(ValidaCPFCNPJ("11111111111", false));
    EXPECT_FALSE(ValidaCPFCNPJ("11111111111", true));
}

TEST(Validation, EmailAddresses) {
    for (const char* valid : {"ana.lu@loja.com.br", "josé+1@a--b.c", R"("a \" b".c@d.e)"})
        EXPECT_TRUE(ValidaEmail(valid, false)) << valid;
    for (const char* invalid :
         {"", "a@b", "a.b@c", "a@b.", "a.@b.c", "a..b@c.d", "a@b-.c", "a@-b.c", "a b@c.d", "a@é.c", "a@b.c "})
        EXPECT_FALSE(ValidaEmail(invalid, false)) << invalid;
    // With true, the text is a list split at semicolons: entries are trimmed and blank ones
    // skipped, so an empty list passes. One bad entry fails the whole list.
    EXPECT_TRUE(ValidaEmail("a@b.c; ;d@e.f ;", true));
    EXPECT_TRUE(ValidaEmail("", true));
    EXPECT_FALSE(ValidaEmail("a@b.c;d", true));
}

TEST(Rounding, AbntTakesAnExactHalfToTheEvenDigit) {
    // A value very close to a half counts as one, because most decimal halves have no exact binary
    // form. 2.675 is stored slightly below the half and still goes to the even 2.68; 2.345000005
    // is taken as a half and gives 2.34, but 2.34500002 is far enough above it to give 2.35.
    const std::pair<double, double> cases[] = {{2.345, 2.34},
                                               {2.355, 2.36},
                                               {2.3451, 2.35},
                                               {-2.355, -2.36},
                                               {2.675, 2.68},
                                               {1.005, 1.0},
                                               {0.1 * 3, 0.3},
                                               {2.3449, 2.34},
                                               {2.345000005, 2.34},
                                               {2.34500002, 2.35},
                                               {12345678.915, 12345678.92},
                                               {12345678.935, 12345678.94},
                                               {987654.325, 987654.32}};
    // Compared without tolerance: 0.1 * 3 is not the same double as 0.3, and the result must be
    // exactly 0.3.
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(ArredondaABNT(value, 2), rounded) << value;
}

TEST(Rounding, ArredondaTakesAHalfAwayFromZero) {
    EXPECT_EQ(Arredonda(2.5, 0), 3);
    EXPECT_EQ(Arredonda(-2.5, 0), -3);
    // The second argument is a power of ten, not a count of decimals as in ArredondaABNT: 1 rounds
    // to tens and -2 to hundredths.
    EXPECT_EQ(Arredonda(25, 1), 30);
    EXPECT_EQ(Arredonda(100.0 / 3, -2), 33.33);
}

TEST(ValueRoutines, EmptinessAndEquality) {
    for (const QVariant& empty : {QVariant(), QVariant(""), QVariant(false), QVariant(0.0), QVariant(DateTime())})
        EXPECT_TRUE(VariantVazio(empty));
    EXPECT_FALSE(VariantVazio("0"));
    EXPECT_FALSE(VariantVazio(" "));

    EXPECT_TRUE(VariantsIguais(12, "12"));
    EXPECT_TRUE(VariantsIguais(2, 2.0));
    EXPECT_FALSE(VariantsIguais("a", "A"));
    // The two numbers share their low 32 bits, so a comparison narrowed to int would call them
    // equal.
    EXPECT_FALSE(VariantsIguais(qint64{1}, (qint64{1} << 32) + 1));
}

TEST(ValueRoutines, FlagsAndFieldKinds) {
    EXPECT_TRUE(IntToBool(1));
    EXPECT_FALSE(IntToBool(2));
    EXPECT_TRUE(LogicoToBool(tlSim));
    for (const char* quantity : {"QTDE_ITEM", "estoque", " peso_liq", "SALDO"})
        EXPECT_TRUE(EhCampoQuantidade(quantity)) << quantity;
    // The last name starts with a long s, whose Unicode upper case is S. It must not match SALDO.
    for (const char* other : {"VLR_TOTAL", "ID", "ſaldo"})
        EXPECT_FALSE(EhCampoQuantidade(other)) << other;
    EXPECT_TRUE(EhCampoValor("ID"));
}

TEST(ValueRoutines, ConvertForAProperty) {
    EXPECT_EQ(VariantParaTValue("", QMetaType::fromType<int>()), QVariant(0));
    EXPECT_EQ(VariantParaTValue("1", QMetaType::fromType<TLogico>()), QVariant(1));
    // The number counts days from 30 December 1899: 2 gives 1 January 1900 and .5 gives noon.
    EXPECT_EQ(VariantParaTValue(2.5, QMetaType::fromType<DateTime>()), QVariant(DateTime(1900, 1, 1, 12)));
    EXPECT_EQ(errorOf([] { VariantParaTValue("abc", QMetaType::fromType<int>()); }),
              "Error ao converter para Variant.");
}

}  // namespace
}  // namespace novaprox
