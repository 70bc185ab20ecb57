#include "SampleObjects.h"
#include "platform/Lists.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class ListaPadraoTest : public testing::Test {
protected:
    TClasseAmostra* adicionar(const QString& nome, double preco, TOperacaoDetalhe estado = opdNenhum) {
        auto item = std::make_unique<TClasseAmostra>();
        item->Nome = nome;
        item->Preco = preco;
        TClasseAmostra* adicionado = lista.Adicionar(std::move(item));
        if (adicionado && estado != opdNenhum)
            adicionado->OperacaoDetalhe = estado;
        return adicionado;
    }

    TestSistema sistema;
    TListaPadrao<TClasseAmostra> lista;
};

TEST_F(ListaPadraoTest, AddingMarksTheItemInsertedObservesItAndFiresTheEvents) {
    int adicionados = 0;
    int mudancas = 0;
    lista.OnAfterAdicionar = [&] { ++adicionados; };
    lista.OnChangeLista = [&] { ++mudancas; };
    ContadorNotificacoes observador;
    lista.AdicionarObserver(&observador);

    TClasseAmostra* item = adicionar("A", 1);
    EXPECT_EQ(item->OperacaoDetalhe, opdInserido);
    EXPECT_EQ(adicionados, 1);
    EXPECT_EQ(mudancas, 1);
    EXPECT_EQ(observador.vezes, 1);
    EXPECT_EQ(observador.ultima, &lista);

    item->SetEdicao();
    item->SetPropertyValue("Nome", "B");
    EXPECT_EQ(mudancas, 2);

    auto cancelado = std::make_unique<TClasseAmostra>();
    cancelado->OperacaoDetalhe = opdCancelado;
    EXPECT_EQ(lista.Adicionar(std::move(cancelado)), nullptr);
    EXPECT_EQ(lista.Adicionar(nullptr), nullptr);
    EXPECT_EQ(lista.Count(), 1);
    lista.RemoverObserver(&observador);
}

TEST_F(ListaPadraoTest, RemovingKeepsTheItemMarkedFiresAfterRemoverTwiceAndClearIsSilent) {
    int removidos = 0;
    int mudancas = 0;
    lista.OnAfterRemover = [&] { ++removidos; };
    lista.OnChangeLista = [&] { ++mudancas; };
    TClasseAmostra* a = adicionar("A", 1);
    adicionar("B", 2);
    mudancas = 0;
    lista.Remover(a);
    EXPECT_EQ(removidos, 2);
    EXPECT_EQ(mudancas, 1);
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.CountActive(), 1);
    EXPECT_EQ(lista.GetActiveItem(0)->Nome, "B");
    EXPECT_EQ(lista.GetActiveItem(1), nullptr);
    EXPECT_EQ(lista.GetItemByID(a->IDCLASS), a);

    lista.Clear();
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.CountActive(), 0);
    EXPECT_EQ(lista.GetActiveItem(0), nullptr);
    EXPECT_EQ(removidos, 2);
    EXPECT_THROW(lista.GetItem(2), RangeError);
}

TEST_F(ListaPadraoTest, SortingComparesTexts) {
    for (const char* nome : {"10", "b", "9", "1", "B", "a"})
        adicionar(nome, 0);
    lista.Ordenar("Nome", true);
    QStringList nomes;
    for (int index = 0; index < lista.Count(); ++index)
        nomes << lista[index].Nome;
    EXPECT_EQ(nomes.mid(0, 3), (QStringList{"1", "10", "9"}));
    EXPECT_EQ(nomes.mid(3, 1), QStringList{"a"});
    EXPECT_EQ(lista.PropUltimaOrdenacao(), "Nome");
    lista.Ordenar("Nome", false);
    EXPECT_EQ(lista[0].Nome.toUpper(), "B");
    EXPECT_EQ(lista[5].Nome, "1");
    lista.Ordenar("", true);
    EXPECT_EQ(lista.PropUltimaOrdenacao(), "Nome");
}

/// An object whose derived value cannot be read for one code.
class TClasseLeituraFalha : public TClassePadrao {
public:
    TClasseLeituraFalha() : TClassePadrao(Info()) {}
    static const ClassInfo& Info() {
        using C = TClasseLeituraFalha;
        static const ClassInfo info = describe<C>("TClasseLeituraFalha", &TClassePadrao::Info())
                                          .field("Codigo", &C::Codigo)
                                          .getter("Rotulo", &C::Rotulo);
        return info;
    }
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override { return nullptr; }
    QString Rotulo() const {
        if (Codigo == 2)
            throw Exception("ilegível");
        return QString::number(Codigo);
    }
    int Codigo = 0;
};

TEST(ListaPadraoOrdenacao, ASortThatCannotReadAValueRaisesAndLeavesTheListWhole) {
    TListaPadrao<TClasseLeituraFalha> lista;
    for (const int codigo : {3, 2, 1})
        lista.Adicionar(std::make_unique<TClasseLeituraFalha>())->Codigo = codigo;
    EXPECT_THROW(lista.Ordenar("Rotulo", true), Exception);
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista[0].Codigo, 3);
    EXPECT_EQ(lista[1].Codigo, 2);
    EXPECT_EQ(lista[2].Codigo, 1);
    EXPECT_EQ(lista.PropUltimaOrdenacao(), "");
}

TEST_F(ListaPadraoTest, SumsSkipDeletedAndCancelledItemsAndObeyTheCondition) {
    adicionar("A", 10);
    adicionar("B", 20);
    adicionar("C", 40, opdCancelado);
    lista.Remover(adicionar("D", 80));
    EXPECT_DOUBLE_EQ(lista.GetSum("Preco"), 30);
    EXPECT_DOUBLE_EQ(lista.GetSum("NaoExiste"), 0);
    EXPECT_DOUBLE_EQ(lista.GetSum("Preco", "Nome", fopIgual, "B"), 20);
    EXPECT_DOUBLE_EQ(lista.GetSum("Preco", "Preco", fopMaior, 10), 20);
    EXPECT_DOUBLE_EQ(lista.GetSum("Preco", "Preco", fopMenorIgual, 10), 10);
    EXPECT_DOUBLE_EQ(lista.GetSum("Preco", "Nome", fopDiferente, "A"), 20);
    EXPECT_DOUBLE_EQ(lista.GetSum("Preco", "Nome", fopContendo, "A"), 0);
    EXPECT_EQ(lista.FindItem("Nome", "B")->Preco, 20);
    EXPECT_EQ(lista.FindItem("Nome", "D"), nullptr);
}

class ListaMestreDetalheTest : public DataObjectFixture {
protected:
    ListaMestreDetalheTest() : DataObjectFixture({"sequencial", "objetos_amostra"}) {}
};

TEST_F(ListaMestreDetalheTest, DetailsTakeTheMasterKeyAndTheListSavesDeletesAndSkipsByRowState) {
    TClasseAmostra mestre;
    mestre.Nome = "Pedido";
    for (const char* descricao : {"um", "dois", "tres"}) {
        auto item = std::make_unique<TClasseAmostraItem>();
        item->Descricao = descricao;
        mestre.Itens.Adicionar(std::move(item));
    }
    EXPECT_EQ(mestre.Itens[0].IdAmostra, 0);
    EXPECT_EQ(mestre.Itens[0].Mestre, &mestre);
    ASSERT_TRUE(mestre.Salvar());
    ASSERT_TRUE(mestre.Itens.SalvarTodos());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TAMOSTRA_OBJ_ITEM WHERE ID_AMOSTRA = ?", {mestre.Id}).toInt(), 3);

    TClasseAmostra lido;
    lido.Buscar(mestre.Id);
    TClassePadrao::BuscarLista(TClasseAmostraItem::Info(), lido.Id, lido.Itens, "ID_AMOSTRA");
    lido.Itens.PropriedadeOrdemPadrao = "Descricao";
    lido.Itens.Ordenar("Descricao", true);
    ASSERT_EQ(lido.Itens.Count(), 3);
    EXPECT_EQ(lido.Itens[0].OperacaoDetalhe, opdInserido);
    EXPECT_EQ(lido.Itens[0].Descricao, "dois");
    lido.Itens.Remover(&lido.Itens[0]);
    lido.Itens[1].Descricao = "tres!";
    lido.Itens[2].OperacaoDetalhe = opdCancelado;
    lido.Itens[2].Descricao = "nao gravado";
    ASSERT_TRUE(lido.Itens.SalvarTodos());
    const ResultSet linhas = db.execute("SELECT DESCRICAO FROM TAMOSTRA_OBJ_ITEM ORDER BY DESCRICAO");
    ASSERT_EQ(linhas.rows.size(), 2u);
    EXPECT_EQ(linhas.rows[0][0], "tres!");
    EXPECT_EQ(linhas.rows[1][0], "um");
    EXPECT_EQ(lido.Itens.Count(), 3) << "row states stay and deleted items stay in the list";
}

TEST_F(ListaMestreDetalheTest, ListingChecksTheElementClassAndSortsByTheDefaultOrder) {
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (1, 'b')");
    db.execute("INSERT INTO TAMOSTRA_OBJ (ID, NOME) VALUES (2, 'A')");
    TListaPadrao<TClasseAmostraItem> errada;
    EXPECT_EQ(errorOf([&] { TClassePadrao::BuscarLista(TClasseAmostra::Info(), errada); }),
              "A classe da lista (TClasseAmostraItem) não é compatível com a classe informada (TClasseAmostra).");
    TClasseAmostra amostra;
    const std::unique_ptr<Query> todas = amostra.GetDAO().GetQueryBuscar();
    ASSERT_NE(todas, nullptr);
    EXPECT_THROW(amostra.GetDAO().BuscarLista(*todas, errada), Exception) << "the list's own statement is checked too";
    EXPECT_EQ(errada.Count(), 0);
    TListaPadrao<TClasseAmostra> lista;
    lista.PropriedadeOrdemPadrao = "Nome";
    int eventos = 0;
    lista.OnChangeLista = [&] { ++eventos; };
    TClassePadrao::BuscarLista(TClasseAmostra::Info(), lista);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0].Nome, "A");
    EXPECT_FALSE(lista[0].IsEmpty);
    EXPECT_EQ(eventos, 0) << "loading is silent";
}

}  // namespace
}  // namespace novaprox
