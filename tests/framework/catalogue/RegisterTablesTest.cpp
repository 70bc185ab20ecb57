/*
 * Runs the registered tables of TBancoDados against the fixture's database: the queries they
 * build, the editing of a record and the numbering of new ones. Tables are reached through bd,
 * either by walking Tabelas or by a named member such as bd.Cor, and bd reaches the database
 * through the fixture's util. An editing set is handed out closed: PE_ID is set first, then it is
 * opened, and append numbers the new record. post keeps a change in the set, and applyUpdates
 * carries it to the database.
 */
#include "core/db/DbFixture.h"
#include "framework/UBancoDados.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/RecordingUserInterface.h"

namespace novaprox {
namespace {

/// Records each refusal that reaches it, and undoes the change.
class ReconcilingUserInterface : public RecordingUserInterface {
public:
    // The kind goes in as its number, so a refused update of the editing set reads
    // "CDSCadTCATEGORIA_TAREFA 0: TCATEGORIA_TAREFA". Cancel makes the set drop the pending
    // change.
    ReconcileAction reconcile(DataSet& dataSet, UpdateKind kind, ReconcileError& error) override {
        refusals << QString("%1 %2: %3").arg(dataSet.name).arg(static_cast<int>(kind)).arg(error.context);
        return ReconcileAction::Cancel;
    }
    QStringList refusals;
};

class RegisterTablesTest : public DbFixture {
protected:
    // bd holds only a pointer to the fixture's util, so a test that clears util.Conexao cuts these
    // tables off from the database.
    RegisterTablesTest() : DbFixture({"register_tables"}) { bd.DBUtil = &util; }

    TBancoDados bd;
};

TEST_F(RegisterTablesTest, EveryTableOpensItsConsultLookupAndReportQueries) {
    db.execute("INSERT INTO TPAIS (COD_BACEN, NOME, SIGLA) VALUES ('1058', 'Brasil', 'BR')");
    db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, CODIGO_PAIS) VALUES (1, 'Blumenau', 'SC', '1058')");
    db.execute("INSERT INTO TPROJETO_PLANO_SIT_PROJ (ID, DESCRICAO) VALUES (1, 'Aberto')");
    db.execute("INSERT INTO TPROJETO_PLANO_SIT_PROJ (ID, DESCRICAO) VALUES (2, 'Fechado')");
    // The sector points at two different rows of the same table, so that the two joined
    // descriptions can be told apart by value.
    db.execute("INSERT INTO TSETOR_DESTINO (ID, DESCRICAO, SIT_PROJ, SIT_PROJ_PROX) VALUES (1, 'Corte', 1, 2)");
    db.execute("INSERT INTO TNATUREZA_OPERACAO (ID, CFOP, DESCRICAO) VALUES (1, '5102', 'Venda')");
    // Operation 2 points back at operation 1 in its own table, which gives a self-join with a
    // known result.
    db.execute("INSERT INTO TNATUREZA_OPERACAO (ID, CFOP, DESCRICAO, ID_CFOP_ESTORNO) VALUES (2, '1202', 'Dev', 1)");
    db.execute("INSERT INTO TCATEGORIA_TAREFA (ID, DESCRICAO, TRIBUTAVEL) VALUES (1, 'Banho', 1)");

    for (const auto& tabela : bd.Tabelas) {
        SCOPED_TRACE(tabela->Nome.toStdString());
        int columns = 0;
        for (int i = 0; i < tabela->CamposCount(); ++i) {
            const TChaveEstrangeira* fk = tabela->GetCampo(i).ChaveEstrangeira.get();
            // A field with a foreign key counts as all the fields of the table it points at, any
            // other field as one. Three plain fields and one key to a table of four make 3 + 4 =
            // 7. The count goes one level deep: a key inside the joined table adds nothing
            // further.
            columns += fk ? bd.GetTabela(fk->Tabela)->CamposCount() : 1;
        }
        const auto consult = tabela->GetQryCons();
        EXPECT_EQ(consult->name, "DSTCons" + tabela->Nome);
        EXPECT_EQ(consult->fieldCount(), columns);
        const auto lookup = tabela->GetQryLkp();
        EXPECT_EQ(lookup->name, "");
        EXPECT_EQ(lookup->fieldCount(), columns);
        const auto report = tabela->GetQryRel();
        EXPECT_TRUE(report->isActive());
        EXPECT_EQ(report->fieldCount(), columns);
    }

    // Joined columns carry the labels of the tables they come from, under their full names also when those are
    // longer than the database takes for an alias.
    const auto cidades = bd.Cidade->GetQryCons();
    EXPECT_EQ(cidades->field("TPAIS$NOME").label, "Nome País");
    EXPECT_EQ(cidades->field("TPAIS$NOME").asString(), "Brasil");
    EXPECT_EQ(cidades->field("CIDADE").label, "Cidade");
    EXPECT_FALSE(cidades->field("DT_HR_ATUALIZACAO").visible);

    const auto setor = bd.SetorDestino->GetQryCons();
    EXPECT_EQ(setor->field("TPROJETO_PLANO_SIT_PROJ$DESCRICAO").asString(), "Aberto");
    EXPECT_EQ(setor->field("TPROJETO_PLANO_SIT_PROJ$DESCRICAO").label, "Sit. Projeto");
    // The second join to the same table would repeat the column name, so it gets the suffix _1.
    // The suffix follows the order of the joins: SIT_PROJ gives the plain name, SIT_PROJ_PROX the
    // numbered one.
    EXPECT_EQ(setor->field("TPROJETO_PLANO_SIT_PROJ$DESCRICAO_1").asString(), "Fechado");

    const auto natureza = bd.NatOperacao->GetQryCons();
    // The set holds two operations, and the checks below read the current row, so it must stand on
    // ID 2 first.
    ASSERT_TRUE(natureza->locate("ID", 2));
    EXPECT_EQ(natureza->field("CFOP").asString(), "1202");
    EXPECT_EQ(natureza->field("TNATUREZA_OPERACAO$CFOP").asString(), "5102");
    // The table refers to itself a second time. The insert left that reference unset, so its
    // joined column is null and the row is still listed.
    EXPECT_TRUE(natureza->field("TNATUREZA_OPERACAO$CFOP_1").isNull());

    const auto categorias = bd.CategoriaTarefa->GetQryCons();
    // The consult query turns the stored 1 into a word, whereas the editing set keeps the number.
    EXPECT_EQ(categorias->field("TRIBUTAVEL").asString(), "SIM");

    // A text of one's own replaces the built query and may read another table: bd.Cor counts the
    // one city here.
    const auto rel = bd.Cor->GetQryRel("SELECT COUNT(*) AS N FROM TCIDADES");
    EXPECT_EQ(rel->field("N").asInt(), 1);
    EXPECT_EQ(dbLog(), "");
}

TEST_F(RegisterTablesTest, ARecordGoesThroughItsEditingSet) {
    // Nothing below is given ui, so constructing it is what puts it in place; it must live until
    // the refused update.
    ReconcilingUserInterface ui;
    const auto cds = bd.CategoriaTarefa->GetQryCad();
    EXPECT_EQ(cds->name, "CDSCadTCATEGORIA_TAREFA");
    ASSERT_TRUE(cds->provider.has_value());
    EXPECT_EQ(cds->provider->name, "DSPCadTCATEGORIA_TAREFA");
    EXPECT_EQ(cds->provider->query->name, "DSTCadTCATEGORIA_TAREFA");
    EXPECT_EQ(cds->provider->query->sql(), "SELECT * FROM TCATEGORIA_TAREFA WHERE ID = :PE_ID");
    EXPECT_FALSE(cds->isActive());
    ASSERT_TRUE(cds->hasParam("PE_ID"));

    // No record has the key 0, so the set opens with its columns but no rows, ready for append.
    cds->setParam("PE_ID", 0);
    cds->open();
    EXPECT_EQ(cds->field("DESCRICAO").label, "Descrição");
    EXPECT_EQ(cds->field("ID").label, "Código") << "the table's label wins over the dictionary's";
    cds->append();
    EXPECT_EQ(cds->field("ID").asInt(), 1) << "the first number of GEN_CATEGORIA_TAREFA";
    EXPECT_EQ(cds->field("TRIBUTAVEL").value(), QVariant(0));
    cds->field("DESCRICAO").setValue("Tosa");
    cds->post();
    EXPECT_FALSE(bd.CategoriaTarefa->ValidaCadastro(*cds).has_value());
    // The answer is the number of changes refused: 0 here, 1 after the conflict below.
    EXPECT_EQ(cds->applyUpdates(), 0);
    EXPECT_EQ(db.scalar("SELECT DESCRICAO FROM TCATEGORIA_TAREFA WHERE ID = 1"), "Tosa");

    // Somebody else changes the row meanwhile: the update is refused and reaches the handler.
    cds->edit();
    cds->field("DESCRICAO").setValue("Banho e tosa");
    cds->post();
    db.execute("UPDATE TCATEGORIA_TAREFA SET DESCRICAO = 'Outra' WHERE ID = 1");
    EXPECT_EQ(cds->applyUpdates(), 1);
    EXPECT_THAT(ui.refusals, testing::ElementsAre("CDSCadTCATEGORIA_TAREFA 0: TCATEGORIA_TAREFA"));
    // Cancel goes back to the value the set last applied, not to 'Outra', which the database holds
    // by now.
    EXPECT_EQ(cds->field("DESCRICAO").asString(), "Tosa") << "the handler undid the change";
    EXPECT_EQ(db.scalar("SELECT DESCRICAO FROM TCATEGORIA_TAREFA WHERE ID = 1"), "Outra");
}

TEST_F(RegisterTablesTest, NewRecordsAreNumberedByGeneratorOrHighestKey) {
    db.execute("INSERT INTO TCORES (ID, DESCRICAO) VALUES (7, 'Azul')");
    db.execute("INSERT INTO TACOES_PRODUCAO (ID, DESCRICAO) VALUES (7, 'Cortar')");
    db.execute("SET GENERATOR TACOES_PRODUCAO TO 41");
    struct Case {
        const TTabelaGenerica* tabela;
        QString key;
        QVariant expected;
    };
    TTabelaGenerica semGerador;
    semGerador.Nome = "TCARGO";
    // The failing generator must give 0 and not fall back to the highest key: TCARGO is empty, so
    // a fallback would show as 1, as it does for bd.Cargo.
    semGerador.Generator = "GEN_QUE_NAO_EXISTE";
    semGerador.BD = &bd;
    semGerador.AdicionaCampo(TCampo::CreateCompleto("ID", "Código", tdsInteiro, 0, "", true, true, true));
    const std::vector<Case> cases = {
        {bd.Cor, "ID", 8},                          // the highest key plus one
        {bd.Cargo, "ID", 1},                        // an empty table
        {bd.AcoesProducao, "ID", 42},               // a generator named as its table
        {&semGerador, "ID", 0},                     // a generator that fails
        {bd.UnidadeMedida, "UNI_MED", QVariant()},  // not a key named ID
        {bd.TabReceitaGNR, "CODIGO", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabela->Nome.toStdString());
        const auto cds = c.tabela->GetQryCad();
        // In SQL a comparison with null is never true, so no existing row is loaded.
        cds->setParam("PE_ID", QVariant());
        cds->open();
        cds->append();
        EXPECT_EQ(cds->field(c.key).value(), c.expected);
        cds->cancel();
    }

    // Nor can a new record be numbered once the database is out of reach: it gets 0, not the "highest key" 0 plus 1.
    const auto cores = bd.Cor->GetQryCad();
    cores->setParam("PE_ID", QVariant());
    cores->open();
    // The connection goes away only after the set is open, so numbering is the one step that can
    // fail. With key 7 in the table, a working connection would give 8.
    util.Conexao = nullptr;
    cores->append();
    EXPECT_EQ(cores->field("ID").value(), QVariant(0));
    util.Conexao = &connection;
}

TEST_F(RegisterTablesTest, AFaultOfTheDatabaseReachesTheCaller) {
    TTabelaGenerica ausente;
    ausente.Nome = "TAUSENTE";
    ausente.BD = &bd;
    // The table is fully described but does not exist in the database, so the error arises when
    // the query runs.
    ausente.AdicionaCampo(TCampo::CreateCompleto("ID", "Código", tdsInteiro, 0, "", true, true, true));
    EXPECT_THAT(errorOf([&] { ausente.GetQryCons(); }), HasText("TAUSENTE"));
    EXPECT_THAT(errorOf([&] { ausente.GetQryRel("SELECT X FROM TAUSENTE"); }), HasText("TAUSENTE"));

    // A hidden column of the editing set stays hidden.
    const auto cidades = bd.Cidade->GetQryCad();
    // Visibility and labels belong to the columns, so no city with this key is needed.
    cidades->setParam("PE_ID", 1);
    cidades->open();
    EXPECT_FALSE(cidades->field("DT_HR_ATUALIZACAO").visible);
    EXPECT_EQ(cidades->field("COD_IBGE").label, "Código IBGE");
}

}  // namespace
}  // namespace novaprox
