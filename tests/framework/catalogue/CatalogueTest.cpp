#include "core/SystemRoutines.h"
#include "framework/UBancoDados.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

using testing::ElementsAre;

/// A memory set with one record holding the values, by field name.
std::unique_ptr<ClientDataSet> recordOf(const std::vector<std::pair<QString, QVariant>>& values) {
    auto dataSet = std::make_unique<ClientDataSet>();
    for (const auto& [name, value] : values)
        dataSet->addField(name, value.typeId() == QMetaType::Int ? FieldType::Integer : FieldType::Text, 0);
    dataSet->open();
    dataSet->append();
    for (const auto& [name, value] : values)
        dataSet->field(name).setValue(value);
    dataSet->post();
    return dataSet;
}

TEST(Catalogue, HoldsEveryTableInItsOrder) {
    const TBancoDados bd;
    ASSERT_EQ(bd.TabelasCount(), 49);
    EXPECT_EQ(bd.GetTabela(0).Nome, "TCORES");
    EXPECT_EQ(bd.GetTabela(48).Nome, "TENTIDADE");
    EXPECT_THROW(bd.GetTabela(49), Exception);

    int fields = 0, generators = 0, foreignKeys = 0, coded = 0, reports = 0, reportClasses = 0, results = 0;
    for (const auto& tabela : bd.Tabelas) {
        EXPECT_EQ(tabela->BD, &bd);
        fields += tabela->CamposCount();
        generators += !tabela->Generator.isEmpty();
        reports += !tabela->ArquivoRel.isEmpty();
        reportClasses += !tabela->ClasseRel.isEmpty();
        results += tabela->CamposPadraoResultCount();
        for (int i = 0; i < tabela->CamposCount(); ++i) {
            foreignKeys += tabela->GetCampo(i).ChaveEstrangeira != nullptr;
            coded += tabela->GetCampo(i).CaseConsulta->CondicoesCount() > 0;
        }
        EXPECT_NE(tabela->GetChavePrimaria(), nullptr) << tabela->Nome;
    }
    EXPECT_EQ(fields, 159);
    EXPECT_EQ(generators, 21);
    EXPECT_EQ(foreignKeys, 10);
    EXPECT_EQ(coded, 10);
    EXPECT_EQ(reports, 26);
    EXPECT_EQ(reportClasses, 17);
    EXPECT_EQ(results, 9);
}

TEST(Catalogue, FindsTablesByTheirExactNames) {
    const TBancoDados bd;
    EXPECT_EQ(bd.GetTabela("TCidades"), bd.Cidade);
    EXPECT_EQ(bd.GetTabela("TCIDADES"), nullptr);
    EXPECT_EQ(bd.GetTabela("TENTIDADE"), bd.Intermediador);
    // The row's own Descricao hides the caption.
    EXPECT_EQ(bd.Intermediador->Descricao, "");
    EXPECT_EQ(bd.GetTabela(48).Descricao, "Intermediador");
    EXPECT_EQ(bd.AcoesProducao->Generator, "TACOES_PRODUCAO");
    EXPECT_EQ(bd.GetFlag(*bd.Pais), MD5Texto("TPAIS"));
    EXPECT_EQ(bd.Cidade->GetCampo("cidade"), nullptr);
}

TEST(Catalogue, DescribesEachColumnAsWritten) {
    const TBancoDados bd;
    const TCampo& indice = *bd.Linha->GetCampo("INDICE_PRECO");
    EXPECT_EQ(indice.DisplayLabel, "Indice de Preço");
    EXPECT_EQ(indice.TipoDado, tdsNumerico);
    EXPECT_EQ(indice.Tamanho, 60);
    EXPECT_EQ(indice.Mascara, ",0.00");
    EXPECT_EQ(bd.CEST->GetCampo("CODIGO")->Mascara, "99.999.99");

    const TCampo& hidden = *bd.Cidade->GetCampo("DT_HR_ATUALIZACAO");
    EXPECT_FALSE(hidden.VisivelConsulta || hidden.VisivelCadastro);
    EXPECT_TRUE(bd.Cidade->GetCampo("CIDADE")->VisivelCadastro);

    // Keys are read-only, unless the screen must let the user type them.
    EXPECT_TRUE(bd.Pais->GetChavePrimaria()->ApenasVisualizacao);
    EXPECT_TRUE(bd.TabReceitaGNR->GetChavePrimaria()->ApenasVisualizacao);
    EXPECT_FALSE(bd.UnidadeMedida->GetChavePrimaria()->ApenasVisualizacao);
    EXPECT_FALSE(bd.ModeloDocFiscal->GetChavePrimaria()->ApenasVisualizacao);

    EXPECT_EQ(bd.CategoriaTarefa->GetCampo("TRIBUTAVEL")->ValorDefault, QVariant(0));
    EXPECT_FALSE(bd.CategoriaTarefa->GetCampo("DESCRICAO")->ValorDefault.isValid());
    EXPECT_EQ(bd.CEST->GetCampo("SITUACAO")->CaseConsulta->GetCondicao("1")->Resultado, "Ativo");
    EXPECT_EQ(bd.CEST->GetCampo("SITUACAO")->CaseConsulta->GetCondicao("2"), nullptr);
}

TEST(Catalogue, DefaultResultFieldsAreCopiesWithoutCodesOrKeys) {
    TBancoDados bd;
    ASSERT_EQ(bd.Pais->CamposPadraoResultCount(), 2);
    EXPECT_EQ(bd.Pais->GetCampoPadraoResult(0).Nome, "NOME");
    EXPECT_EQ(bd.Pais->GetCampoPadraoResult(1).DisplayLabelFK, "Sigla País");
    EXPECT_THROW(bd.Pais->GetCampoPadraoResult(2), Exception);

    TTabelaGenerica tabela;
    auto campo = TCampo::CreateCompleto("SITUACAO", "Situação", tdsCase, 0, "", true, true, false);
    campo->CaseConsulta->AdicionaCondicao("0", "Não");
    campo->ChaveEstrangeira = std::make_unique<TChaveEstrangeira>("TPAIS", "COD_BACEN");
    campo->ValorDefault = 0;
    tabela.AdicionaCampoPadraoResult(*campo);
    const TCampo& copia = tabela.GetCampoPadraoResult(0);
    EXPECT_EQ(copia.ValorDefault, QVariant(0));
    EXPECT_EQ(copia.TipoDado, tdsCase);
    EXPECT_EQ(copia.CaseConsulta, nullptr);
    EXPECT_EQ(copia.ChaveEstrangeira, nullptr);
}

TEST(ConsultStatement, JoinsAReferencedTableInPlaceOfItsKey) {
    TBancoDados bd;
    TTabelaGenerica t;
    t.Nome = "T";
    t.BD = &bd;
    t.AdicionaCampo("ID", "Código", "");
    auto pais = TCampo::CreateSimples("CODIGO_PAIS", "País", "", true);
    pais->ChaveEstrangeira = std::make_unique<TChaveEstrangeira>("TPAIS", "COD_BACEN");
    t.AdicionaCampo(std::move(pais));
    t.AdicionaCampo("UF", "UF", "");
    EXPECT_THAT(
        t.MontaSQLConsulta(),
        ElementsAre("SELECT ", "T.ID, ",
                    "TPAIS.COD_BACEN AS TPAIS$COD_BACEN, TPAIS.NOME AS TPAIS$NOME, TPAIS.SIGLA AS TPAIS$SIGLA , ",
                    "T.UF ", "FROM T", "LEFT JOIN TPAIS ON (TPAIS.COD_BACEN = T.CODIGO_PAIS)"));

    // Without a catalogue the key is a column like any other.
    t.BD = nullptr;
    EXPECT_THAT(t.MontaSQLConsulta(), ElementsAre("SELECT ", "T.ID, ", "T.CODIGO_PAIS, ", "T.UF ", "FROM T"));
}

TEST(ConsultStatement, ReadsCodedColumnsAsTheirTexts) {
    const TBancoDados bd;
    EXPECT_THAT(bd.CategoriaTarefa->MontaSQLConsulta(),
                ElementsAre("SELECT ", "TCATEGORIA_TAREFA.ID, ", "TCATEGORIA_TAREFA.DESCRICAO, ",
                            "CASE TRIBUTAVEL WHEN 0 THEN 'NãO' WHEN 1 THEN 'SIM' END AS TRIBUTAVEL ",
                            "FROM TCATEGORIA_TAREFA"));
    EXPECT_EQ(bd.CEST->MontaSQLConsulta().at(5),
              "CASE SITUACAO WHEN 0 THEN 'INATIVO' WHEN 1 THEN 'ATIVO' END AS SITUACAO ");

    TTabelaGenerica t;
    t.Nome = "T";
    auto campo = TCampo::CreateSimples("X", "X", "", true);
    campo->CaseConsulta->AdicionaCondicao("a", "D'água");
    t.AdicionaCampo(std::move(campo));
    EXPECT_EQ(t.MontaSQLConsulta().at(1), "CASE X WHEN A THEN 'D''áGUA' END AS X ");
}

TEST(ConsultStatement, JoinsOneTableTwiceUnderItsAliases) {
    const TBancoDados bd;
    const QStringList lines = bd.SetorDestino->MontaSQLConsulta();
    EXPECT_EQ(lines.at(7), "TSIT_PROJ.ID AS TPROJETO_PLANO_SIT_PROJ$ID, TSIT_PROJ.DESCRICAO AS F$1 , ");
    EXPECT_EQ(lines.at(8), "TSIT_PROJ_AUX.ID AS TPROJETO_PLANO_SIT_PROJ$ID, TSIT_PROJ_AUX.DESCRICAO AS F$2  ");
    EXPECT_THAT(
        lines.mid(9),
        ElementsAre("FROM TSETOR_DESTINO",
                    "LEFT JOIN TPROJETO_PLANO_SIT_PROJ AS TSIT_PROJ ON (TSIT_PROJ.ID = TSETOR_DESTINO.SIT_PROJ)",
                    "LEFT JOIN TPROJETO_PLANO_SIT_PROJ AS TSIT_PROJ_AUX ON (TSIT_PROJ_AUX.ID = "
                    "TSETOR_DESTINO.SIT_PROJ_PROX)"));

    // The nature of operation refers to itself twice; each reference has an alias of its own.
    const QStringList natureza = bd.NatOperacao->MontaSQLConsulta();
    EXPECT_THAT(natureza.mid(natureza.indexOf("FROM TNATUREZA_OPERACAO")),
                ElementsAre("FROM TNATUREZA_OPERACAO",
                            "LEFT JOIN TNATUREZA_OPERACAO AS NAT_ESTORNO ON (NAT_ESTORNO.ID = "
                            "TNATUREZA_OPERACAO.ID_CFOP_ESTORNO)",
                            "LEFT JOIN TNATUREZA_OPERACAO AS NAT_DEVOLUCAO ON (NAT_DEVOLUCAO.ID = "
                            "TNATUREZA_OPERACAO.ID_CFOP_DEVOLUCAO)"));
}

TEST(Validation, ReportsEachFailedCheckInOrder) {
    const TBancoDados bd;
    struct Case {
        const TTabelaGenerica* tabela;
        std::vector<std::pair<QString, QVariant>> record;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {bd.CEST, {{"CODIGO", "  "}, {"DESCRICAO", ""}}, {"Informe o Código!", "Informe a descrição!"}},
        {bd.Cidade,
         {{"CIDADE", ""}, {"UF", ""}, {"COD_IBGE", ""}},
         {"Informe o valor do campo Cidade.", "Informe o valor do campo UF.", "Informe o valor do campo Código IBGE."}},
        {bd.SetorCC, {{"ID", 0}, {"DESCRICAO", "Caixa"}}, {"Informe o valor do campo Código."}},
        // The standard check does not trim.
        {bd.Cargo, {{"DESCRICAO", " "}}, {}},
        {bd.Cor, {{"DESCRICAO", " "}}, {"Informe a descrição!"}},
        {bd.ModeloDocFiscal,
         {{"COD_MODELO", ""}, {"DESCRICAO", ""}},
         {"Informe o valor do campo Descrição.", "Informe o valor do campo Código Modelo."}},
        {bd.Departamento, {{"DESCRICAO", ""}}, {}},
        {bd.Pais, {{"NOME", ""}}, {}},
    };
    for (const Case& c : cases) {
        const auto record = recordOf(c.record);
        const std::optional<QStringList> messages = c.tabela->ValidaCadastro(*record);
        if (c.messages.isEmpty())
            EXPECT_FALSE(messages.has_value()) << c.tabela->Nome;
        else
            EXPECT_EQ(messages.value_or(QStringList{"(none)"}), c.messages) << c.tabela->Nome;
    }
}

TEST(Validation, QueriesNeedADatabase) {
    const TBancoDados bd;
    EXPECT_THAT(errorOf([&] { bd.Cor->GetQryCons(); }), HasText("Sem conexão válida"));
    EXPECT_THAT(errorOf([&] { bd.Cor->GetQryCad(); }), HasText("Sem conexão válida"));
    EXPECT_THAT(errorOf([&] { bd.Cor->GetQryRel("SELECT 1 FROM RDB$DATABASE"); }), HasText("Sem conexão válida"));
}

}  // namespace
}  // namespace novaprox
