/*
 * Runs the data-access layer of persistent objects against a test database and compares the
 * outcome with rows read or written by plain SQL. An object passes saving, loading and deleting to
 * its data-access object, which builds the statements from the class description, the table and
 * the key column. New keys come from a generator where one is named, otherwise from the counter
 * table TSEQUENCIAL. The tests expect exact key numbers and so rely on starting with empty tables
 * and unused counters.
 */
#include "SampleObjects.h"
#include "core/Log.h"
#include "framework/UClassePadraoLog.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// Gives the base class the sample description, table, key column and generator. Its own name
// matters too: the mismatch test expects it in the error text.
class TDAOClasseAmostra : public TClassePadraoDAO {
public:
    TDAOClasseAmostra() : TClassePadraoDAO(TClasseAmostra::Info(), "TAMOSTRA_OBJ", "ID", "GEN_AMOSTRA_OBJ") {}
};

class ClassePadraoDAOTest : public DataObjectFixture {
protected:
    ClassePadraoDAOTest() : DataObjectFixture({"sequencial", "objetos_amostra"}) {}

    // SQL takes no parameter for an identifier, so the column name is joined into the text and
    // must be a literal one; the id is bound.
    QVariant valor(const QString& coluna, int id) {
        return db.scalar("SELECT " + coluna + " FROM TAMOSTRA_OBJ WHERE ID = ?", {id});
    }
    int linhas() { return db.scalar("SELECT COUNT(*) FROM TAMOSTRA_OBJ").toInt(); }
};

TEST_F(ClassePadraoDAOTest, SavingANewObjectDrawsItsKeyInsertsAndSavingAgainUpdates) {
    TClasseAmostra amostra;
    amostra.SetInsercao();
    amostra.Nome = "Primeira";
    amostra.Quantidade = 0;
    amostra.Ativo = true;
    ASSERT_TRUE(amostra.Salvar());
    EXPECT_EQ(amostra.Id, 1);
    EXPECT_EQ(amostra.salvos, 1);
    EXPECT_EQ(valor("NOME", 1), "Primeira");
    // Stored as 1/0; a zero quantity is a value, a zero group and an empty date are NULL.
    EXPECT_EQ(valor("ATIVO", 1), 1);
    EXPECT_EQ(valor("QUANTIDADE", 1), 0);
    EXPECT_TRUE(isNull(valor("ID_GRUPO", 1)));
    EXPECT_TRUE(isNull(valor("DATA_HORA", 1)));

    amostra.SetEdicao();
    amostra.Nome = "Alterada";
    ASSERT_TRUE(amostra.Salvar());
    EXPECT_EQ(amostra.Id, 1);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(valor("NOME", 1), "Alterada");
}

// The object is never put into insert mode, so the save itself has to find that no row has key 40
// and insert one.
TEST_F(ClassePadraoDAOTest, APresetKeyThatTheTableLacksIsInsertedWithThatKey) {
    TClasseAmostra amostra;
    amostra.Id = 40;
    amostra.Nome = "Com chave";
    ASSERT_TRUE(amostra.Salvar());
    EXPECT_EQ(valor("NOME", 40), "Com chave");
    // A step of 0 reads the generator without advancing it, and RDB$DATABASE has exactly one row.
    // The value is still 0 because a preset key needs no draw.
    EXPECT_EQ(db.scalar("SELECT GEN_ID(GEN_AMOSTRA_OBJ, 0) FROM RDB$DATABASE").toInt(), 0);
}

// The unused generator draws 1, which is taken, so the insert fails. The repair leaves the
// generator one past the highest key, 7, at 8; the next save steps it to 9, and 8 stays unused.
TEST_F(ClassePadraoDAOTest, AKeyCollisionRepairsTheGeneratorAndTheObjectGetsItsEmptyKeyBack) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (1, 'Ocupada')");
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (7, 'Ocupada')");
    TClasseAmostra amostra;
    amostra.SetInsercao();
    amostra.Nome = "Nova";
    EXPECT_THAT(errorOf([&] { amostra.Salvar(); }), HasText("violation of PRIMARY or UNIQUE KEY"));
    // The drawn 1 belongs to the row 'Ocupada', so it must not remain in Id; the retry needs an
    // empty key to draw another.
    EXPECT_EQ(amostra.Id, 0);
    EXPECT_EQ(amostra.salvos, 0);
    EXPECT_EQ(db.scalar("SELECT GEN_ID(GEN_AMOSTRA_OBJ, 0) FROM RDB$DATABASE").toInt(), 8);
    EXPECT_EQ(valor("NOME", 1), "Ocupada");

    ASSERT_TRUE(amostra.Salvar());
    EXPECT_EQ(amostra.Id, 9);
    EXPECT_EQ(valor("NOME", 9), "Nova");
}

TEST_F(ClassePadraoDAOTest, ValuesOfEveryKindSurviveARoundTrip) {
    TClasseAmostra amostra;
    amostra.Nome = "Ação ½ — € ç";
    amostra.IdGrupo = 3;
    // This is 2 to the power of 53 plus 1, the smallest positive integer a double cannot hold; a
    // detour through floating point would change it.
    amostra.Contador = 9'007'199'254'740'993;
    amostra.Preco = 1234.5678;
    amostra.Situacao = tlSim;
    amostra.DataHora = DateTime(2024, 2, 29, 13, 5, 7);
    amostra.Hora = DateTime::fromTime(0, 0);
    amostra.Obs = QString("linha 1\r\nlinha 2");
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    amostra.Foto = QByteArray("\x00\xff\x80\x1a\r\n", 6);
    ASSERT_TRUE(amostra.Salvar());
    // Checked in the column itself, because midnight must not be taken for an empty date and
    // stored as NULL, which a load would skip.
    EXPECT_EQ(valor("HORA", amostra.Id).value<DateTime>(), DateTime::fromTime(0, 0));

    TClasseAmostra lida;
    lida.Buscar(amostra.Id);
    EXPECT_FALSE(lida.IsEmpty);
    EXPECT_EQ(lida.Nome, amostra.Nome);
    EXPECT_EQ(lida.IdGrupo, 3);
    EXPECT_EQ(lida.Contador, 9'007'199'254'740'993);
    EXPECT_DOUBLE_EQ(lida.Preco, 1234.5678);
    EXPECT_EQ(lida.Situacao, tlSim);
    EXPECT_EQ(lida.DataHora, amostra.DataHora);
    EXPECT_EQ(lida.Obs, amostra.Obs);
    EXPECT_EQ(lida.Foto, amostra.Foto);
    EXPECT_EQ(lida.Operacao(), OpVisualizar);
}

TEST_F(ClassePadraoDAOTest, LoadingLeavesPropertiesOfNullColumnsAloneAndAMissingRowLoadsNothing) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (5, 'Cinco')");
    TClasseAmostra amostra;
    // Row 5 has no QUANTIDADE, so the load keeps the 77 set here. An object reused for another row
    // can carry over old values in this way.
    amostra.Quantidade = 77;
    amostra.Buscar(5);
    EXPECT_EQ(amostra.Nome, "Cinco");
    EXPECT_EQ(amostra.Quantidade, 77);

    TClasseAmostra vazia;
    vazia.Buscar(0);
    EXPECT_TRUE(vazia.IsEmpty);
    // A blank text has the statement read every row: one object loads none of them, a list takes them all.
    vazia.Buscar(QString());
    vazia.Buscar("  ", "NOME");
    EXPECT_TRUE(vazia.IsEmpty);
    EXPECT_EQ(vazia.Nome, "");
    TListaPadrao<TClasseAmostra> todas;
    TClassePadrao::BuscarLista(TClasseAmostra::Info(), QString(), todas, "ID");
    EXPECT_EQ(todas.Count(), 1);

    TClasseAmostra porNome;
    porNome.Buscar("Cinco", "NOME");
    EXPECT_EQ(porNome.Id, 5);
}

TEST_F(ClassePadraoDAOTest, SearchStatementsForOneValueSeveralValuesAndSeveralKeys) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME, QUANTIDADE) VALUES (1, 'A', 10)");
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME, QUANTIDADE) VALUES (2, 'B', 20)");
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME, QUANTIDADE) VALUES (3, 'B', 30)");
    TClasseAmostra amostra;
    TClassePadraoDAO& dao = amostra.GetDAO();
    EXPECT_EQ(dao.GetQueryBuscar({2, 3}, "ID")->sql(), "SELECT * FROM TAMOSTRA_OBJ WHERE ID IN (:P0, :P1)");
    EXPECT_EQ(dao.GetQueryBuscar({2, 3}, "ID")->rowCount(), 2);
    // With several columns, values and columns pair up by position and the conditions are joined
    // with AND: B, 30 and 3 together fit only row 3.
    const auto chaves = dao.GetQueryBuscar({"B", 30, 3}, {"NOME", "QUANTIDADE", "ID"}, false);
    EXPECT_EQ(chaves->sql(), "SELECT * FROM TAMOSTRA_OBJ WHERE NOME = :P0 AND QUANTIDADE = :P1 AND ID = :P2");
    EXPECT_EQ(chaves->rowCount(), 1);
    // The message names the data-access class itself, whichever way its name is made.
    EXPECT_EQ(errorOf([] {
                  TDAOClasseAmostra().GetQueryBuscar({"B", 30, 3}, {"NOME", "ID"}, false);
              }),
              "A quantidade de Valores e KeyFields é diferente. (TDAOClasseAmostra)");
    // A null value with a blank column falls back to the key column and still keeps a condition;
    // with no arguments at all, every row is read.
    EXPECT_EQ(dao.GetQueryBuscar(QVariant(), "")->sql(), "SELECT * FROM TAMOSTRA_OBJ WHERE ID = :P0");
    EXPECT_EQ(dao.GetQueryBuscar()->rowCount(), 3);

    dao.Buscar(QVariantList{"B", 20}, amostra, QStringList{"NOME", "QUANTIDADE"}, nullptr, false);
    EXPECT_EQ(amostra.Id, 2);
    TListaPadrao<TClasseAmostra> lista;
    // Only B is searched, which gives rows 2 and 3. Had A taken part, as in the IN form above, the
    // count would be 3.
    dao.BuscarLista(QVariantList{"B", "A"}, lista, QStringList{"NOME"});
    EXPECT_EQ(lista.Count(), 2) << "the list form takes only the first value";
}

TEST_F(ClassePadraoDAOTest, DeletingUsesTheKeyedStatementEvenForABlankKey) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (1, 'A')");
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (2, 'B')");
    TClasseAmostra vazia;
    // The blank object has Id 0: the delete runs with its key condition, matches no row and
    // answers true. True therefore does not prove that a row was removed.
    EXPECT_TRUE(vazia.Excluir());
    EXPECT_EQ(linhas(), 2);
    TClasseAmostra segunda;
    segunda.Buscar(2);
    EXPECT_TRUE(segunda.Excluir());
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(valor("NOME", 1), "A");
}

TEST_F(ClassePadraoDAOTest, AnOpenDatasetIsReadAndWrittenAtItsCurrentRow) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (1, 'A')");
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (2, 'B')");
    const std::unique_ptr<Query> query = Sistema->DBUtil->GetQuery("SELECT * FROM TAMOSTRA_OBJ ORDER BY ID", true);
    // The cursor is moved to ID 2, so that reading B proves the current row was used; the first
    // row would give A.
    query->last();
    TClasseAmostra amostra;
    amostra.Buscar(QVariant(), {}, query.get());
    EXPECT_EQ(amostra.Nome, "B");
    amostra.Nome = "B2";
    ASSERT_TRUE(amostra.Salvar(query.get()));
    EXPECT_EQ(valor("NOME", 2), "B2");
    // The data-access object still points at the caller's query after the calls. The unique_ptr
    // keeps ownership and, being declared before amostra, outlives it.
    EXPECT_EQ(amostra.GetDAO().Dataset, query.get());
}

// In insert mode only the missing name is reported, although Id is 0 and has a rule of its own,
// because the key is still to be drawn.
TEST_F(ClassePadraoDAOTest, ARequiredNameStopsTheSaveButARequiredKeyAboutToBeDrawnDoesNot) {
    TClasseAmostra amostra;
    amostra.SetInsercao();
    EXPECT_EQ(errorOf([&] { amostra.Salvar(); }),
              "Ocorreram os seguintes erros ao salvar o registro.  Por favor, preencha o campo Nome da amostra.\r\n");
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(amostra.salvos, 0);

    // A general message stays until it is cleared, and stops the save as well.
    amostra.Nome = "Com nome";
    amostra.AddMsgValidacao("Informe o grupo.");
    EXPECT_EQ(errorOf([&] { amostra.Salvar(); }),
              "Ocorreram os seguintes erros ao salvar o registro.  Informe o grupo.\r\n");
    EXPECT_EQ(linhas(), 0);
    amostra.ClearMsgValidacao();
    EXPECT_TRUE(amostra.Salvar());
    EXPECT_EQ(linhas(), 1);

    // Nor does the key of a detail row, which is drawn when its master writes it.
    TClasseAmostraItem item;
    item.SetInsercao();
    EXPECT_TRUE(item.SalvarDetalhe());
}

TEST_F(ClassePadraoDAOTest, KeysFromTheSequenceTableAndGeneratorUtilities) {
    TClasseAmostraItem item;
    item.IdAmostra = 1;
    // The key is counted in TSEQUENCIAL under the table's name, and that row holds the last number
    // handed out: 1 after the first save.
    ASSERT_TRUE(item.Salvar());
    EXPECT_EQ(item.Id, 1);
    EXPECT_EQ(db.scalar("SELECT SEQUENCIA FROM TSEQUENCIAL WHERE TABELA = 'TAMOSTRA_OBJ_ITEM'").toInt(), 1);

    TClasseAmostra amostra;
    TClassePadraoDAO& dao = amostra.GetDAO();
    EXPECT_EQ(dao.GetMax(), 1);
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (41, 'A')");
    // With 41 as the highest key the generator is set to 42, and GetId advances it before
    // answering, hence 43.
    dao.ReindexaGenerator();
    EXPECT_EQ(dao.GetId(), 43);
    // A table without an ID column is no empty table.
    EXPECT_EQ(errorOf([&] { dao.GetMax("TAMOSTRA_COD"); }), "Não foi possível ler o maior ID da tabela TAMOSTRA_COD.");
    // The flag decides how an invalid statement is reported: false gives it as the return value,
    // true throws an error that quotes the statement.
    EXPECT_TRUE(dao.ValidarQuery("SELECT ID FROM TAMOSTRA_OBJ", false));
    EXPECT_FALSE(dao.ValidarQuery("SELECT NADA FROM TAMOSTRA_OBJ", false));
    EXPECT_EQ(errorOf([&] { dao.ValidarQuery("SELECT NADA FROM TAMOSTRA_OBJ", true); }),
              "Erro ao validar a query: SELECT NADA FROM TAMOSTRA_OBJ");
    EXPECT_EQ(dao.GetPropertyName("ID_GRUPO"), "IdGrupo");
    EXPECT_EQ(dao.GetPropertyChavePrimaria(), "Id");
}

TEST_F(ClassePadraoDAOTest, WithNoConnectionToDrawAKeyFromANewObjectIsNotWrittenIntoAnOpenDataset) {
    const std::unique_ptr<Query> itens = Sistema->DBUtil->GetQuery("SELECT * FROM TAMOSTRA_OBJ_ITEM", true);
    const std::unique_ptr<Query> amostras = Sistema->DBUtil->GetQuery("SELECT * FROM TAMOSTRA_OBJ", true);
    ASSERT_TRUE(itens && amostras);
    // The caller's datasets stay open on their own connection while the one that keys are drawn from is gone.
    const std::shared_ptr<TDbUtil> principal = Sistema->DBUtil;
    // Use only EXPECT checks until the utility is put back: a failing ASSERT would leave the test
    // at once with the unconnected one in place.
    Sistema->DBUtil = std::make_shared<TDbUtil>();
    TClasseAmostraItem item;
    item.IdAmostra = 1;
    EXPECT_FALSE(item.Salvar(itens.get())) << "a key from the counter table";
    EXPECT_EQ(item.Id, 0);
    TClasseAmostra amostra;
    amostra.Nome = "Sem chave";
    EXPECT_FALSE(amostra.Salvar(amostras.get())) << "a key from a generator";
    EXPECT_EQ(amostra.Id, 0);
    EXPECT_EQ(amostra.salvos, 0);
    Sistema->DBUtil = principal;
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TAMOSTRA_OBJ_ITEM").toInt(), 0);
    EXPECT_EQ(linhas(), 0);
}

TEST(ClassePadraoDAOWithoutConnection, NothingIsLoadedOrWrittenAndSavingAnswersFalse) {
    TestSistema sistema;
    TClasseAmostra amostra;
    amostra.SetInsercao();
    amostra.Nome = "Sem banco";
    amostra.Buscar(1);
    EXPECT_TRUE(amostra.IsEmpty);
    EXPECT_FALSE(amostra.Salvar());
    EXPECT_EQ(amostra.Id, 0);
    EXPECT_EQ(amostra.salvos, 0);
    EXPECT_EQ(TClasseAmostraItem().GetDAO().GetId(), 0) << "no key is drawn from the counter table";
    // False means here that nothing could be run, unlike the blank key on a live connection, which
    // answers true.
    EXPECT_FALSE(amostra.Excluir());
    TListaPadrao<TClasseAmostra> lista;
    EXPECT_TRUE(lista.SalvarTodos());
    lista.Adicionar(std::make_unique<TClasseAmostra>())->Nome = "X";
    EXPECT_FALSE(lista.SalvarTodos());
}

TEST(MapaMVCTest, AClassIsMappedOnceFromItsColumnAttributes) {
    TestSistema sistema;
    TClasseAmostra amostra;
    amostra.GetDAO();
    // Counted after the first GetDAO, which maps the class if needed, and compared with a later
    // count, so classes mapped earlier do not matter.
    const int classes = RepositorioMVC().CountClasses();
    TClasseAmostra().GetDAO();
    EXPECT_EQ(RepositorioMVC().CountClasses(), classes);
    const TDicionarioDadosDAO* mapa = RepositorioMVC().GetMapa("TClasseAmostra");
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(mapa->Dados().size(), 12u) << "the unmapped annotation, the list and IDCLASS have no column";
    EXPECT_EQ(mapa->GetChavePrimaria().NomePropriedade, "Id");
    EXPECT_EQ(mapa->GetDado("ID_GRUPO")->NomePropriedade, "IdGrupo");
    // Column names are matched in their exact case, unlike the property names given to
    // SetPropertyValue.
    EXPECT_EQ(mapa->GetDado("id_grupo"), nullptr);
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

/// Maps a column that the table lacks.
class TClasseAmostraErrada : public TClassePadrao {
public:
    TClasseAmostraErrada() : TClassePadrao(Info()) {}
    // The static is built on the first call and shared afterwards. The constructor calls this
    // function, so the description exists before the base class receives it, whatever order files
    // are initialised in.
    static const ClassInfo& Info() {
        using C = TClasseAmostraErrada;
        static const ClassInfo info = describe<C>("TClasseAmostraErrada", &TClassePadrao::Info())
                                          .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
                                          .field("Nome", &C::Nome, TAtributo("NOMEE"))
                                          .field("Quantidade", &C::Quantidade, TAtributo("QUANTIDADE"));
        return info;
    }
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override {
        return std::make_shared<TClassePadraoDAO>(Info(), "TAMOSTRA_OBJ", "ID", "GEN_AMOSTRA_OBJ");
    }
    int Id = 0;
    QString Nome;
    int Quantidade = 0;
};

// Described with TClasseAmostra as its parent, so it is two levels below TClassePadrao. Only the
// description is used; no object is made.
class Derivada : public TClasseAmostra {
public:
    static const ClassInfo& Info() {
        static const ClassInfo info = describe<Derivada>("Derivada", &TClasseAmostra::Info());
        return info;
    }
};

TEST_F(ClassePadraoDAOTest, AColumnThatTheTableLacksIsLoggedShownAndSkipped) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME, QUANTIDADE) VALUES (1, 'A', 4)");
    TClasseAmostraErrada errada;
    errada.Buscar(1);
    // Quantidade is mapped after the unknown NOMEE, so the 4 shows that the load went on past it.
    EXPECT_EQ(errada.Quantidade, 4);
    const QString mensagem = "Campo não encontrado no Banco de Dados para a classe TClasseAmostraErrada: NOMEE";
    EXPECT_EQ(shownErrors(), QStringList{"error: " + mensagem});
    EXPECT_THAT(sistema.folder.log("LOG_MVC.log"), HasText(mensagem));

    errada.Quantidade = 5;
    ASSERT_TRUE(errada.Salvar());
    EXPECT_EQ(valor("QUANTIDADE", 1), 5);
    // Still one message: the load reported the column, and the save skips it without reporting it
    // again.
    EXPECT_EQ(shownErrors().size(), 1);
}

TEST(ClassePadraoDAOMapping, OnlyDirectDescendantsGetADataAccessObject) {
    TestSistema sistema;
    EXPECT_EQ(errorOf([] { TClassePadraoDAO(Derivada::Info(), "T"); }),
              "A classe Derivada não é herdada de uma TClassePadrao.");
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

/// Keyed by a text.
class TClasseAmostraCodigo : public TClassePadrao {
public:
    TClasseAmostraCodigo() : TClassePadrao(Info()) {}
    static const ClassInfo& Info() {
        using C = TClasseAmostraCodigo;
        static const ClassInfo info = describe<C>("TClasseAmostraCodigo", &TClassePadrao::Info())
                                          .field("Codigo", &C::Codigo, TAtributo("CODIGO", tcrChavePrimaria))
                                          .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"));
        return info;
    }
    // No generator is passed, so new keys come from TSEQUENCIAL. The table name is read when this
    // runs, so a test that wants another table sets tabela before its first save, load or delete.
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override {
        return std::make_shared<TClassePadraoDAO>(Info(), tabela, "CODIGO");
    }
    QString Codigo;
    QString Descricao;
    QString tabela = "TAMOSTRA_COD";
};

TEST_F(ClassePadraoDAOTest, ABlankTextKeyNeverReachesTheFirstRow) {
    db.execute("INSERT INTO TAMOSTRA_COD (CODIGO, DESCRICAO) VALUES ('7', 'primeira')");
    TClasseAmostraCodigo vazia;
    // A search for a blank text reads every row, so a delete or save that looked up its row that
    // way would land on '7'. The delete has to match nothing instead, and still answers true.
    EXPECT_TRUE(vazia.Excluir());
    EXPECT_EQ(db.scalar("SELECT DESCRICAO FROM TAMOSTRA_COD WHERE CODIGO = '7'"), "primeira");

    vazia.Descricao = "nova";
    ASSERT_TRUE(vazia.Salvar());
    // The drawn number goes past the existing '7' and is stored as text.
    EXPECT_EQ(vazia.Codigo, "8") << "a new key drawn from TSEQUENCIAL";
    EXPECT_EQ(db.scalar("SELECT DESCRICAO FROM TAMOSTRA_COD WHERE CODIGO = '7'"), "primeira");
    EXPECT_EQ(db.scalar("SELECT DESCRICAO FROM TAMOSTRA_COD WHERE CODIGO = '8'"), "nova");
}

TEST_F(ClassePadraoDAOTest, AStatementThatDoesNotPrepareWritesNothingAndSaysSo) {
    TClasseAmostraCodigo perdida;
    perdida.tabela = "TNAO_EXISTE";
    perdida.Codigo = "X";
    // A key violation throws, but a statement that cannot be prepared gives false, or an object
    // left empty when loading, and the cause goes to the database log.
    EXPECT_FALSE(perdida.Salvar());
    EXPECT_FALSE(perdida.Excluir());
    perdida.Buscar("X");
    EXPECT_TRUE(perdida.IsEmpty);
    EXPECT_THAT(sistema.folder.log(GetNomeLogDB()), HasText("Erro ao preparar query: "));
}

}  // namespace
}  // namespace novaprox
