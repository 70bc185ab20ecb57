#include <QFile>

#include "SampleObjects.h"
#include "framework/DataSetMVC.h"
#include "framework/UClassePadraoExportar.h"
#include "framework/UClassePadraoImportar.h"
#include "framework/UClassePadraoLog.h"
#include "platform/text/Json.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class ExportarTest : public testing::Test {
protected:
    ExportarTest() {
        amostra.Id = 3;
        amostra.Nome = "Ação \"citada\" 漢";
        amostra.Contador = 9'007'199'254'740'993;
        amostra.Preco = 2.5;
        amostra.DataHora = DateTime(2024, 2, 29, 13, 5);
    }

    static Json parse(const QString& text) { return *parseJson(text.toUtf8()); }

    TestSistema sistema;
    TClasseAmostra amostra;
};

TEST_F(ExportarTest, AnObjectIsAnArrayOfOneObjectWithTextValuesInAttributeOrder) {
    const Json json = parse(amostra.Exportar().ToJson(1));
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 1u);
    const Json& objeto = json[0];
    std::vector<std::string> chaves;
    for (const auto& [chave, valor] : objeto.items()) {
        chaves.push_back(chave);
        EXPECT_TRUE(valor.is_string()) << chave;
    }
    EXPECT_EQ(chaves, (std::vector<std::string>{"ID", "NOME", "ID_GRUPO", "QUANTIDADE", "CONTADOR", "PRECO", "preco",
                                                "ATIVO", "SITUACAO", "DATA_HORA", "HORA", "OBS", "FOTO", "IDCLASS"}));
    EXPECT_EQ(objeto["NOME"], "Ação \"citada\" 漢");
    EXPECT_EQ(objeto["CONTADOR"], "9007199254740993");
    EXPECT_EQ(objeto["PRECO"], "2,5");
    EXPECT_EQ(objeto["ATIVO"], "False");
    EXPECT_EQ(objeto["DATA_HORA"], "29/02/2024 13:05:00");
    EXPECT_EQ(objeto["IDCLASS"], amostra.IDCLASS.toStdString());
    EXPECT_THAT(amostra.Exportar().ToJson(1), HasText("\n    {\n        \"ID\": \"3\""));
}

TEST_F(ExportarTest, DetailListsGoOneLevelDeeperAndEachCallUsesItsOwnDepth) {
    auto item = std::make_unique<TClasseAmostraItem>();
    item->Descricao = "vivo";
    amostra.Itens.Adicionar(std::move(item));
    amostra.Itens.Adicionar(std::make_unique<TClasseAmostraItem>())->OperacaoDetalhe = opdCancelado;
    TClassePadraoExportar& exportar = amostra.Exportar();
    // Past the depth each live item is an empty object.
    EXPECT_EQ(parse(exportar.ToJson(1))[0]["Itens"], Json::parse("[{}]"));
    const Json fundo = parse(exportar.ToJson(2))[0];
    ASSERT_EQ(fundo["Itens"].size(), 1u);
    EXPECT_EQ(fundo["Itens"][0]["DESCRICAO"], "vivo");
    EXPECT_EQ(parse(exportar.ToJson(1))[0]["Itens"], Json::parse("[{}]"));

    amostra.Itens.Clear();
    EXPECT_EQ(amostra.Itens.Exportar().ToJson(1), "[]");
    EXPECT_FALSE(parse(exportar.ToJson(2))[0].contains("Itens"));
}

TEST_F(ExportarTest, ToJsonWritesTheFileWithAByteOrderMark) {
    const QString caminho = sistema.folder.path("amostra.json");
    const QString json = amostra.Exportar().ToJson(caminho, 1);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "\xEF\xBB\xBF" + json.toUtf8() + "\r\n");
    EXPECT_THROW(amostra.Exportar().ToJson(sistema.folder.path("nao/existe/x.json"), 1), FileError);
}

TEST_F(ExportarTest, ImportingSetsByJsonKeyThenByColumnAndIgnoresTheRest) {
    TClasseAmostra destino;
    destino.Obs = "antes";
    EXPECT_TRUE(destino.Importar().FromJson(R"({"NOME": "Importada", "preco": "3,25", "QUANTIDADE": 4,
                                                "DESCONHECIDA": "x", "Itens": [1], "OBS": {"NOME": "x"}})"));
    EXPECT_EQ(destino.Nome, "Importada");
    EXPECT_EQ(destino.Obs, "antes") << "a nested value is not read";
    EXPECT_DOUBLE_EQ(destino.Preco, 3.25);
    EXPECT_EQ(destino.Quantidade, 4);
    EXPECT_FALSE(destino.Importar().FromJson("[1]"));

    // What an object exports, another imports.
    TClasseAmostra copia;
    EXPECT_TRUE(copia.Importar().FromJson(QString::fromStdString(parse(amostra.Exportar().ToJson(1))[0].dump())));
    EXPECT_EQ(copia.Nome, amostra.Nome);
    EXPECT_EQ(copia.Contador, amostra.Contador);
    EXPECT_EQ(copia.DataHora, amostra.DataHora);
    EXPECT_EQ(copia.IDCLASS, amostra.IDCLASS);
    EXPECT_FALSE(TListaPadrao<TClasseAmostra>().Importar().FromJson("{}"));
}

TEST_F(ExportarTest, TheLogWritesTheKindWordBeforeTheText) {
    TClassePadraoLog log;
    log.AdicionarLog({"Erro ao ler", logErro});
    log.AdicionarLog({"pronto", logInfo});
    log.AdicionarLog({"cuidado", logAlerta});
    log.AdicionarLog({"?", static_cast<TTipoLog>(9)});
    EXPECT_EQ(log.Linhas(), (QStringList{"ErroErro ao ler", "Infopronto", "Alertacuidado", "Outro?"}));
}

TEST_F(ExportarTest, AListDatasetFollowsEveryChangeAndLeavesItsExporterWhenDestroyed) {
    TListaPadrao<TClasseAmostra> lista;
    for (const char* nome : {"A", "B", "C"}) {
        auto item = std::make_unique<TClasseAmostra>();
        item->Nome = nome;
        lista.Adicionar(std::move(item));
    }
    TDataSetMVC grade;
    ASSERT_TRUE(lista.Exportar().ToDataset(&grade));
    EXPECT_EQ(sistema.ui.shown(), (QStringList{"busy: on", "busy: off"})) << "the busy pointer shows while it fills";
    ASSERT_TRUE(lista.Exportar().ToDataset(&grade));
    EXPECT_EQ(grade.rowCount(), 3);
    EXPECT_EQ(grade.field("NOME").asString(), "A");
    EXPECT_FALSE(grade.field("IDCLASS").visible);
    EXPECT_EQ(grade.field("ID_GRUPO").label, "Id.Grupo") << "labels come from the dictionary";
    EXPECT_EQ(grade.JsonOrigem, lista.Exportar().ToJson(1));

    grade.moveTo(2);
    EXPECT_EQ(grade.GetSelected(), &lista[2]);
    grade.Select(lista[1].IDCLASS);
    EXPECT_EQ(grade.currentRow(), 1);
    grade.Select("{NAO-EXISTE}");
    EXPECT_EQ(grade.currentRow(), 1);

    lista[1].SetEdicao();
    lista[1].SetPropertyValue("Nome", "B2");
    EXPECT_EQ(grade.field("NOME").asString(), "B2");
    EXPECT_EQ(grade.currentRow(), 1);
    {
        TDataSetMVC outra;
        ASSERT_TRUE(lista.Exportar().ToDataset(&outra));
        lista.Remover(&lista[0]);
        EXPECT_EQ(grade.rowCount(), 2);
        EXPECT_EQ(outra.rowCount(), 2);
    }
    // The second grid is gone; a change must not reach it.
    lista[2].SetEdicao();
    lista[2].SetPropertyValue("Nome", "C2");
    grade.last();
    EXPECT_EQ(grade.field("NOME").asString(), "C2");
    EXPECT_EQ(grade.currentRow(), 1);
}

TEST_F(ExportarTest, AnObjectDatasetHasOneRowAndWithoutAListNoSelection) {
    TDataSetMVC grade;
    EXPECT_EQ(grade.GetIDCLASS(), "");
    ASSERT_TRUE(amostra.Exportar().ToDataset(&grade));
    EXPECT_EQ(grade.rowCount(), 1);
    EXPECT_EQ(grade.GetIDCLASS(), amostra.IDCLASS);
    EXPECT_EQ(grade.GetSelected(), nullptr);
    grade.close();
    grade.AdicionarCampo(" EXTRA ", FieldType::Integer, 0, false);
    grade.AdicionarCampo("EXTRA", FieldType::Text, 10, true);
    grade.AdicionarCampo("LOGICO", FieldType::Boolean, 0, true);
    EXPECT_EQ(grade.findField("LOGICO"), nullptr);
    EXPECT_EQ(grade.field("EXTRA").type(), FieldType::Integer);
    EXPECT_FALSE(grade.field("EXTRA").visible);
    EXPECT_FALSE(TClasseAmostra().Exportar().ToTreeView()) << "no user interface is installed";
}

TEST_F(ExportarTest, AFillThatFailsIsLoggedAndAnswersFalse) {
    TDataSetMVC grade;
    grade.AdicionarCampo("NOME", FieldType::Integer, 0, true);
    EXPECT_FALSE(amostra.Exportar().ToDataset(&grade));
    EXPECT_EQ(sistema.ui.shown(), (QStringList{"busy: on", "busy: off"}));
    ASSERT_EQ(amostra.Log().Linhas().size(), 1);
    EXPECT_THAT(amostra.Log().Linhas()[0], HasText("ErroErro ao exportar classe TClasseAmostra para Dataset. (Msg: "));
    TListaPadrao<TClasseAmostra> vazia;
    EXPECT_FALSE(vazia.Exportar().ToDataset(nullptr)) << "nothing registered";
}

}  // namespace
}  // namespace novaprox
