/*
 * Checks city records, and the countries they point to, against a small set of rows: lookups,
 * values derived from fields, saving with a generated key, JSON, and a list shown live in a grid.
 * Google Test builds the fixture anew for each test, so the constructor's inserts run before each
 * body, and the literal ids and counts below rest on them. The tests load a record, change its
 * fields directly or by property name, then read the result back through the same object, a second
 * one or plain SQL.
 */
#include "business/cadastros/UClasseCidade.h"
#include "framework/DataSetMVC.h"
#include "framework/UClassePadraoExportar.h"
#include "framework/UClassePadraoImportar.h"
#include "platform/text/Json.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// The rows are chosen to tell the lookups apart. Two cities are called Santos, in different
// states, and only the first has a country. Assunção has no IBGE code and lies in the state EX. A
// row added here changes the counts and generated keys expected below.
class CidadeTest : public DataObjectFixture {
protected:
    CidadeTest() : DataObjectFixture({"paises", "cidades"}) {
        db.execute("INSERT INTO TPAIS (COD_BACEN, NOME, SIGLA) VALUES (1058, 'Brasil', 'BRA')");
        db.execute("INSERT INTO TPAIS (COD_BACEN, NOME, SIGLA) VALUES (5860, 'Paraguai', 'PRY')");
        db.execute(
            "INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE, CODIGO_TOM, DDD, CODIGO_PAIS) "
            "VALUES (1, 'Campinas', 'SP', '3509502', 6291, 19, 1058)");
        db.execute(
            "INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE, CODIGO_PAIS) VALUES (2, 'Santos', 'SP', '3548500', 1058)");
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE) VALUES (3, 'Santos', 'PR', '4125555')");
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, CODIGO_PAIS) VALUES (4, 'Assunção', 'EX', 5860)");
    }
};

TEST_F(CidadeTest, EachLookupLoadsItsRowAndABlankTextLoadsNothing) {
    const TClasseCidade campinas(1);
    EXPECT_FALSE(campinas.IsEmpty);
    EXPECT_EQ(campinas.Nome, "Campinas");
    EXPECT_EQ(campinas.UF, "SP");
    EXPECT_EQ(campinas.CodigoIBGE, "3509502");
    EXPECT_EQ(campinas.CodigoTom, 6291);
    EXPECT_EQ(campinas.DDD, 19);
    EXPECT_EQ(campinas.CodigoPais, 1058);
    EXPECT_EQ(campinas.CodigoIBGEUF(), 35);

    EXPECT_EQ(TClasseCidade::CreateFromIBGE("3548500")->Id, 2);
    // Rows 2 and 3 both match the name alone, and row 2 is the one expected. Adding the state PR
    // singles out row 3.
    EXPECT_EQ(TClasseCidade::CreateFromNome("Santos")->Id, 2);
    EXPECT_EQ(TClasseCidade::CreateFromNomeUF("Santos", "PR")->Id, 3);
    EXPECT_TRUE(TClasseCidade::CreateFromNomeUF("Santos", "RJ")->IsEmpty);
    EXPECT_TRUE(TClasseCidade(99).IsEmpty);
    // A null text and one of only spaces both count as no key: the result is an empty object,
    // never a null pointer.
    for (const QString& blank : {QString(), QString("  ")}) {
        EXPECT_TRUE(TClasseCidade::CreateFromIBGE(blank)->IsEmpty);
        EXPECT_TRUE(TClasseCidade::CreateFromNome(blank)->IsEmpty);
        EXPECT_TRUE(TClassePais(blank).IsEmpty);
        EXPECT_TRUE(TClassePais::CreateFromNome(blank)->IsEmpty);
    }
    EXPECT_EQ(TClassePais("5860").Nome, "Paraguai");
    EXPECT_EQ(TClassePais::CreateFromNome("Brasil")->CodigoBacen, 1058);
}

TEST_F(CidadeTest, DerivedValues) {
    TClasseCidade cidade;
    // The state's code is the number in the first two characters: "3509502" gives 35. A shorter
    // text is used as it is, so "5" gives 5, and text that is no number gives 0.
    for (const auto& [codigo, uf] : {std::pair{"3509502", 35}, {"", 0}, {"A1", 0}, {"5", 5}}) {
        cidade.CodigoIBGE = codigo;
        EXPECT_EQ(cidade.CodigoIBGEUF(), uf) << codigo;
    }
    // The whole text is compared, ignoring case, so neither a prefix of EX nor a longer text
    // starting with it counts.
    for (const auto& [uf, exportacao] : {std::pair{"ex", true}, {"EX", true}, {"E", false}, {"EXT", false}}) {
        cidade.UF = uf;
        EXPECT_EQ(cidade.IsExportacao(), exportacao) << uf;
    }
}

TEST_F(CidadeTest, TheCountryIsLoadedOnDemandAndKeptWhileItsCodeStays) {
    TClasseCidade cidade(1);
    TClassePais* brasil = cidade.Pais();
    EXPECT_EQ(brasil->Nome, "Brasil");
    // Equal pointers show that the second call hands back the object already loaded.
    EXPECT_EQ(cidade.Pais(), brasil);
    cidade.CodigoPais = 5860;
    EXPECT_EQ(cidade.Pais()->Nome, "Paraguai");
    EXPECT_EQ(cidade.GetPropertyValue("Pais.Sigla"), "PRY");
    // No country has code 1. The city still returns an object, an empty one, so callers can read
    // its fields without a null check.
    cidade.CodigoPais = 1;
    EXPECT_TRUE(cidade.Pais()->IsEmpty);
    EXPECT_EQ(cidade.GetPropertyValue("IsExportacao"), false);
}

TEST_F(CidadeTest, ANewCityGetsItsIdFromTheGeneratorAndNeedsAName) {
    TClasseCidade cidade;
    cidade.SetInsercao();
    // The state is blank here too, yet the message names only the city's name.
    EXPECT_EQ(errorOf([&] { cidade.Salvar(); }),
              "Ocorreram os seguintes erros ao salvar o registro.  Por favor, preencha o campo Cidade.\r\n");
    cidade.Nome = "Jundiaí";
    cidade.UF = "SP";
    // The generator stands below the table's rows: the first key drawn collides and repairs it.
    EXPECT_THAT(errorOf([&] { cidade.Salvar(); }), HasText("violation of PRIMARY or UNIQUE KEY"));
    // The failed save leaves the key at 0, so the same object can simply be saved again. The next
    // two keys drawn are 6 and 7.
    EXPECT_EQ(cidade.Id, 0);
    ASSERT_TRUE(cidade.Salvar());
    EXPECT_EQ(cidade.Id, 6);
    EXPECT_EQ(TClasseCidade(6).Nome, "Jundiaí");
    // This object never calls SetInsercao and is still inserted as a new row.
    TClasseCidade outra;
    outra.Nome = "Itu";
    ASSERT_TRUE(outra.Salvar());
    EXPECT_EQ(outra.Id, 7);
}

TEST_F(CidadeTest, ListingByStateAndTheTwoJsonDepths) {
    const auto paulistas = TClasseCidade::ListarCidadeUF("sp");
    ASSERT_EQ(paulistas->Count(), 2);
    EXPECT_EQ(paulistas->GetItem(0)->OperacaoDetalhe, opdInserido);
    // The state holds the text: a part of a code lists every state that has it, and a wildcard is a plain character.
    for (const auto& [texto, quantas] : {std::pair{"p", 3}, {"", 4}, {"%", 0}, {"_", 0}, {"spx", 0}})
        EXPECT_EQ(TClasseCidade::ListarCidadeUF(texto)->Count(), quantas) << texto;

    TClasseCidade campinas(1);
    const Json raso = *parseJson(campinas.Exportar().ToJson(1).toUtf8());
    // The keys are compared in order, so a column that is added or moved has to be changed here as
    // well. At depth 1 the country appears only as its code.
    std::vector<std::string> chaves;
    for (const auto& [chave, valor] : raso[0].items())
        chaves.push_back(chave);
    EXPECT_EQ(chaves, (std::vector<std::string>{"ID", "CIDADE", "UF", "COD_IBGE", "CODIGO_TOM", "DDD", "CODIGO_PAIS",
                                                "IDCLASS"}));
    const Json fundo = *parseJson(campinas.Exportar().ToJson(2).toUtf8());
    EXPECT_EQ(fundo[0]["Pais"]["NOME"], "Brasil");
    // The nested code comes out as text, although the column was filled with a number.
    EXPECT_EQ(fundo[0]["Pais"]["COD_BACEN"], "1058");

    TClasseCidade importada;
    // The unknown key OUTRA is passed over and the import still reports success.
    EXPECT_TRUE(importada.Importar().FromJson(R"({"CIDADE": "Sorocaba", "OUTRA": "x"})"));
    EXPECT_EQ(importada.Nome, "Sorocaba");
}

TEST_F(CidadeTest, AListedStateFollowsItsEditsLiveInAGridAndIsSavedBack) {
    const auto paulistas = TClasseCidade::ListarCidadeUF("SP");
    // Declared after the list, the grid is destroyed before it and so does not outlive the objects
    // it shows.
    TDataSetMVC grade;
    ASSERT_TRUE(paulistas->Exportar().ToDataset(&grade));
    ASSERT_EQ(grade.rowCount(), 2);
    EXPECT_GE(grade.findRow("CIDADE", "Campinas"), 0);

    TClasseCidade* santos = paulistas->FindItem("Id", 2);
    ASSERT_NE(santos, nullptr);
    santos->SetEdicao();
    santos->SetPropertyValue("Nome", "Santos do Mar");
    // Select moves the grid to the row of this object, so the field read next is that of Santos
    // and shows the unsaved edit.
    grade.Select(santos);
    EXPECT_EQ(grade.field("CIDADE").asString(), "Santos do Mar");
    EXPECT_EQ(grade.GetSelected(), santos);

    // The row leaves the grid before anything is saved. After SalvarTodos the table holds 4 - 1 =
    // 3 cities, so the two outside this list were left alone.
    paulistas->Remover(paulistas->FindItem("Id", 1));
    EXPECT_EQ(grade.rowCount(), 1);
    ASSERT_TRUE(paulistas->SalvarTodos());
    EXPECT_EQ(TClasseCidade(2).Nome, "Santos do Mar");
    EXPECT_TRUE(TClasseCidade(1).IsEmpty);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TCIDADES").toInt(), 3);
}

}  // namespace
}  // namespace novaprox
