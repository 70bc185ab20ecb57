/*
 * Checks two objects in memory, with no rows stored. A commercial point whose properties all
 * received distinct values must give the same JSON after being read back, and the fiscal printer's
 * MD5 must follow from its identity fields and change with them.
 */
#include "RoundTrip.h"
#include "business/cadastros/UClasseECF.h"
#include "business/cadastros/UClassePontoComercial.h"

namespace novaprox {
namespace {

TEST(PontoComercialECFTest, ACommercialPointTravelsWholeThroughItsJson) {
    TPontoComercial ponto;
    int index = 0;
    for (const PropertyInfo* propriedade : TPontoComercial::Info().properties())
        fillDistinct(ponto, *propriedade, 1, index++);
    EXPECT_EQ(index, 36);
    const QString json = ponto.ToJsonString();
    const std::unique_ptr<TPontoComercial> lido = TPontoComercial::FromJsonString(json);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ToJsonString(), json);
    EXPECT_EQ(lido->permiteCartao, tlSim);
    EXPECT_EQ(lido->hrAbertura, ponto.hrAbertura);
    // Empty text gives a null pointer, while text that parses to something other than an object
    // raises an error, so callers have both outcomes to handle.
    EXPECT_FALSE(TPontoComercial::FromJsonString(""));
    EXPECT_THAT(errorOf([] { TPontoComercial::FromJsonString("3"); }),
                HasText("The input value is not a valid Object"));
}

TEST(PontoComercialECFTest, ThePrintersFingerprintJoinsItsIdentityTrimmed) {
    TECF ecf;
    ecf.NrSerie = " SN";
    ecf.NrECF = 12;
    ecf.VersaoSB = "v1";
    ecf.Marca = "Mk";
    ecf.Modelo = "Md";
    ecf.CodFab = "Fab ";
    EXPECT_EQ(ecf.MD5(), "CEAE094504A141B9B717D94AC5781E06");
    ecf.NrECF = 13;
    EXPECT_NE(ecf.MD5(), "CEAE094504A141B9B717D94AC5781E06");
    EXPECT_EQ(TECF::Info().properties().size(), 21u);
}

}  // namespace
}  // namespace novaprox
