/*
 * Checks the stored company record: saving and reloading, the data set joined with the city, the
 * lists of companies and the option lists for the screens. Most rows are inserted with plain SQL
 * through the fixture's helper, so reading is tested without relying on the class's own saving.
 * The list functions are static and take the logged-in company and the database from Sistema, so
 * their test changes that shared state step by step and the order of its steps matters.
 */
#include "RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class EmpresasGrupoEmpresarialTest : public DataObjectFixture {
protected:
    EmpresasGrupoEmpresarialTest() : DataObjectFixture({"paises", "cidades", "empresas"}) {}

    // The status is a QVariant so that a test can store NULL by passing an empty one. Without a
    // city the column gets 0, not NULL.
    void empresa(int id, const QString& nome, const QString& cnpj, const QVariant& situacao, int idCidade = 0) {
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_FANTASIA, CNPJ, SITUACAO, ID_CIDADE) "
            "VALUES (?, ?, ?, ?, ?)",
            {id, nome, cnpj, situacao, idCidade});
    }
};

TEST_F(EmpresasGrupoEmpresarialTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    // The count covers the whole data dictionary, so adding or dropping a column means changing
    // this number.
    EXPECT_EQ(TClasseEmpresasGrupoEmpresarial().GetDAO().DicionarioDados().Dados().size(), 71u);
    expectRoundTrip<TClasseEmpresasGrupoEmpresarial>(db);
}

TEST_F(EmpresasGrupoEmpresarialTest, AMissingCompanyLeavesTheNameBlank) {
    empresa(1, "Loja", "11", 1);
    EXPECT_EQ(TClasseEmpresasGrupoEmpresarial(1).NomeFantasia, "Loja");
    const TClasseEmpresasGrupoEmpresarial ausente(9);
    EXPECT_TRUE(ausente.IsEmpty);
    EXPECT_EQ(ausente.NomeRazao, "");
}

TEST_F(EmpresasGrupoEmpresarialTest, SavingNeedsTheRequiredColumns) {
    TClasseEmpresasGrupoEmpresarial nova;
    nova.SetInsercao();
    // Only a fragment of the message is checked, so the test does not depend on which required
    // column is named.
    EXPECT_THAT(errorOf([&] { nova.Salvar(); }), HasText("preencha o campo"));
}

TEST_F(EmpresasGrupoEmpresarialTest, TheDataSetCarriesTheCitysCodeAndNeedsTheCity) {
    db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE) VALUES (1, 'Campinas', 'SP', '3509502')");
    empresa(1, "Loja", "11", 1, 1);
    // City 7 does not exist. The company row is there, yet its data set comes back empty, because
    // a company is returned only together with its city.
    empresa(2, "Filial", "22", 1, 7);
    TClasseEmpresasGrupoEmpresarial loja(1);
    const std::unique_ptr<Query> dados = loja.GetDataSet();
    ASSERT_TRUE(dados);
    ASSERT_EQ(dados->rowCount(), 1);
    EXPECT_EQ(dados->field("COD_IBGE").asString(), "3509502");
    EXPECT_EQ(dados->field("NOME_FANTASIA").asString(), "Loja");
    TClasseEmpresasGrupoEmpresarial semCidade(2);
    EXPECT_TRUE(semCidade.GetDataSet()->isEmpty());
}

TEST_F(EmpresasGrupoEmpresarialTest, TheListsOfCompanies) {
    // With no companies the list is an empty pair of parentheses.
    EXPECT_EQ(TClasseEmpresasGrupoEmpresarial::getIdsEmp(true), "()");
    empresa(1, "Loja", "11", 1);
    // Status 0 keeps this company out of the lists of tax numbers and names, while the NULL status
    // of the next one does not. The list of ids ignores the status and holds all three.
    empresa(3, "Antiga", "33", 0);
    empresa(4, "Nova", "44", QVariant());
    EXPECT_THAT(TClasseEmpresasGrupoEmpresarial::getEmpCNPJs(), testing::UnorderedElementsAre("11", "44"));
    EXPECT_THAT(TClasseEmpresasGrupoEmpresarial::getEmpNOMEs(), testing::UnorderedElementsAre("Loja", "Nova"));
    const QString ids = TClasseEmpresasGrupoEmpresarial::getIdsEmp(true);
    ASSERT_TRUE(ids.startsWith("(") && ids.endsWith(")")) << ids.toStdString();
    // The outer parentheses are cut off before splitting: "(1,3,4)" has 7 characters, so mid(1, 5)
    // leaves "1,3,4". The order of the ids is not checked.
    EXPECT_THAT(ids.mid(1, ids.size() - 2).split(","), testing::UnorderedElementsAre("1", "3", "4"));
    // With false only the logged-in company counts, and its id comes without parentheses, or "0"
    // when nobody is logged in.
    EXPECT_EQ(TClasseEmpresasGrupoEmpresarial::getIdsEmp(false), "0");
    auto logada = std::make_shared<TEmpresa>();
    logada->id = 3;
    Sistema->SetEmpresa(logada);
    EXPECT_EQ(TClasseEmpresasGrupoEmpresarial::getIdsEmp(false), "3");
    Sistema->SetEmpresa(nullptr);

    // Without database access the functions return empty results instead of failing. This comes
    // last because the steps above need DBUtil.
    Sistema->DBUtil.reset();
    EXPECT_TRUE(TClasseEmpresasGrupoEmpresarial::getEmpCNPJs().isEmpty());
    EXPECT_EQ(TClasseEmpresasGrupoEmpresarial::getIdsEmp(true), "()");
}

TEST_F(EmpresasGrupoEmpresarialTest, TheScreensListsStoreWhatTheColumnsHold) {
    using C = TClasseEmpresasGrupoEmpresarial;
    // Collects the stored values in list order, so the comparisons below also fix the order of the
    // options.
    const auto valores = [](const std::vector<TOpcaoComboBox>& opcoes) {
        QStringList lista;
        for (const TOpcaoComboBox& opcao : opcoes)
            lista << opcao.Value.toString();
        return lista;
    };
    EXPECT_EQ(valores(C::GetListCRT()), QStringList({"1", "2", "3", "4", "5", "6"}));
    // Here position and value differ: the option at index 2 stores "3".
    EXPECT_EQ(C::GetListCRT()[2].Descricao, "Lucro Real");
    EXPECT_EQ(valores(C::GetListIndicadorTipoAtividade()), QStringList({"0", "1", "2", "3", "4", "9"}));
    EXPECT_EQ(valores(C::GetListSituacao()), QStringList({"1", "0"}));
    EXPECT_EQ(valores(C::GetListPerfil()), QStringList({"A", "B", "C"}));
    // The library lists store the ordinals that the company's defaults use.
    EXPECT_EQ(C::GetListSSLLib()[libWinCrypt].Descricao, "libWinCrypt");
    // Indexing with the enum value works only while each option stands at its own ordinal, so
    // reordering one of these lists breaks the match.
    EXPECT_EQ(C::GetListCryptLib()[cryWinCrypt].Descricao, "cryWinCrypt");
    EXPECT_EQ(C::GetListHttpLib()[httpWinHttp].Descricao, "httpWinHttp");
    EXPECT_EQ(C::GetListXmlSign()[xsLibXml2].Descricao, "xsLibXml2");
    EXPECT_EQ(C::GetListSSLType()[LT_TLSv1_2].Value, QString::number(LT_TLSv1_2));
    EXPECT_EQ(valores(C::GetListTipo()), QStringList({"0", "1"}));
    for (const auto lista :
         {&C::GetListGrupoTensao, &C::GetListRegimeTributacao, &C::GetListSubTipoAtividade, &C::GetListTipoLigacao}) {
        const std::vector<TOpcaoComboBox> opcoes = lista();
        ASSERT_EQ(opcoes.size(), 1u);
        EXPECT_EQ(opcoes[0].Descricao, "Teste");
        EXPECT_EQ(opcoes[0].Value, "0");
    }
}

}  // namespace
}  // namespace novaprox
