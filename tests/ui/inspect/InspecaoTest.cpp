#include <QDialog>
#include <QTreeWidget>

#include "business/cadastros/UClasseCidade.h"
#include "framework/UClassePadraoExportar.h"
#include "support/TestSistema.h"
#include "support/Testing.h"
#include "ui/inspect/UClassePadraoExportarTreeView.h"

namespace novaprox {
namespace {

QStringList linhas(const QTreeWidget& tree) {
    QStringList textos;
    for (int index = 0; index < tree.topLevelItemCount(); ++index)
        textos << tree.topLevelItem(index)->text(0);
    return textos;
}

TEST(InspecaoTest, TheWindowListsEveryPropertyAndFollowsChangesWhileItShows) {
    TestSistema sistema;
    TClasseCidade cidade;
    cidade.Id = 7;
    cidade.UF = "ex";
    TClassePadraoExportarTreeView janela(cidade);
    janela.Mostrar();
    ASSERT_TRUE(janela.Janela()->isVisible());
    EXPECT_EQ(janela.Janela()->size(), QSize(320, 640));
    const QString endereco = QString::number(reinterpret_cast<quintptr>(&cidade));
    EXPECT_EQ(janela.Janela()->windowTitle(), "TClasseCidade - $" + endereco);
    const QStringList textos = linhas(*janela.Arvore());
    ASSERT_EQ(textos.size(), 11);
    EXPECT_EQ(textos[0], "Id: 7");
    EXPECT_EQ(textos[1], "Nome: ''");
    EXPECT_EQ(textos[2], "UF: ex");
    EXPECT_EQ(textos[7], "CodigoIBGEUF: 0");
    EXPECT_THAT(textos[8], HasText("Pais: ClassePadrao - $"));
    EXPECT_EQ(textos[9], "IsExportacao: True");
    EXPECT_EQ(textos[10], "IDCLASS: " + cidade.IDCLASS);

    cidade.SetEdicao();
    cidade.SetPropertyValue("Nome", "Assunção");
    EXPECT_EQ(linhas(*janela.Arvore())[1], "Nome: Assunção");

    janela.Janela()->move(40, 50);
    janela.Janela()->close();
    EXPECT_FALSE(janela.Janela()->isVisible());
    cidade.SetPropertyValue("Nome", "Outra");
    EXPECT_EQ(linhas(*janela.Arvore())[1], "Nome: Assunção") << "a hidden window is not rebuilt";
    janela.Mostrar();
    EXPECT_EQ(janela.Janela()->pos(), QPoint(40, 50));
    EXPECT_EQ(linhas(*janela.Arvore())[1], "Nome: Outra");
}

TEST(InspecaoTest, ToTreeViewOpensTheInstalledWindowForAnObjectOnly) {
    TestSistema sistema;
    TClassePadraoExportarTreeView::Instalar();
    TClasseCidade cidade;
    EXPECT_TRUE(cidade.Exportar().ToTreeView());
    EXPECT_TRUE(cidade.Exportar().ToTreeView(true));
    TListaPadrao<TClasseCidade> lista;
    EXPECT_FALSE(lista.Exportar().ToTreeView());
    TClassePadraoExportar::InstalarInspecao(nullptr);
}

}  // namespace
}  // namespace novaprox
