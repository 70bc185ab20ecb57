/*
 * Cuts scale-label barcodes into a product field and a value field with TClasseParamBalCodBarras,
 * then checks the quantity, price or explanation made from the value. The fixture sets up a layout
 * in memory, and the cases change its mode, prefix or positions before decoding. The plain getters
 * answer a code with the wrong prefix with placeholder results, while Decodifica raises and leaves
 * its reasons in the log list.
 */
#include "business/parametros/UClasseParamBalCodBarras.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class BalCodBarrasTest : public testing::Test {
protected:
    // Positions count from 1. In 2012340015006 the product takes characters 2 to 5, "0123", and
    // the value characters 8 to 12, "01500"; characters 6, 7 and 13 belong to neither field.
    BalCodBarrasTest() {
        layout.PREFIXO_VALIDO = "2";
        layout.INI_CODIGO = 2;
        layout.TAM_CODIGO = 4;
        layout.INI_PRECO = 8;
        layout.TAM_PRECO = 5;
    }

    // Checks the two fields, which are the same in every mode, and returns the log lines for the
    // caller to compare. The checks are non-fatal, so the log comes back even if one fails.
    QStringList decodifica(const QString& codigo) {
        QString produto;
        QString valor;
        QStringList log;
        EXPECT_TRUE(layout.Decodifica(codigo, produto, valor, log));
        EXPECT_EQ(produto, "0123");
        EXPECT_EQ(valor, "01500");
        return log;
    }

    // Declared before the layout, so it is constructed first and destroyed last.
    TestSistema sistema;
    TClasseParamBalCodBarras layout;
    const QString codigo = "2012340015006";
};

TEST_F(BalCodBarrasTest, TheQuantityFollowsTheModeAndTheUnit) {
    EXPECT_EQ(layout.DecodificaCodProd(codigo), "0123");
    // The value field counts hundredths: 01500 is 15.00.
    EXPECT_DOUBLE_EQ(layout.DecodificaValorEtiqueta(codigo), 15);
    struct Caso {
        TTipoVendaUnit tipo;
        const char* unidade;
        double preco;
        double quantidade;
    };
    // The unit sets the divisor of 1500 by weight: KG gives 1500/1000 = 1.5, GR 1500/100 = 15 and
    // UN the bare 1500. CX is none of these, so the value is taken as money and divided by the
    // price, 15/3 = 5. In price mode the unit plays no part, and 15/7 shows rounding to three
    // decimals, 2.143.
    for (const Caso& caso : {Caso{tvuPeso, "KG", 0, 1.5}, Caso{tvuPeso, "GR", 0, 15}, Caso{tvuPeso, "UN", 0, 1500},
                             Caso{tvuMisto, "KG", 0, 1.5}, Caso{tvuPeso, "CX", 3, 5}, Caso{tvuPreco, "KG", 10, 1.5},
                             Caso{tvuPreco, "UN", 3, 5}, Caso{tvuPreco, "KG", 7, 2.143}}) {
        layout.TIPO = caso.tipo;
        EXPECT_DOUBLE_EQ(layout.DecodificaQtd(codigo, caso.unidade, caso.preco), caso.quantidade)
            << caso.tipo << " " << caso.unidade;
    }
    // A mode that matches no case gives 0 and does not raise. Weight or price mode would both give
    // 1.5 here, from 1500/1000 or 15/10.
    layout.TIPO = static_cast<TTipoVendaUnit>(3);
    EXPECT_EQ(layout.DecodificaQtd(codigo, "KG", 10), 0);
    // The unit is compared exactly.
    layout.TIPO = tvuPeso;
    // "kg" is not recognised as "KG", so the result is 15/3 = 5 and not the weight 1.5.
    EXPECT_DOUBLE_EQ(layout.DecodificaPorPeso(codigo, "kg", 3), 5);
}

TEST_F(BalCodBarrasTest, AUnitPriceOfZeroRaises) {
    // The second label carries the value 00000, so 0/0 has to raise just as 15/0 does. CX is used
    // for the weight method because KG never divides by the price and accepts 0.
    for (const QString& etiqueta : {codigo, QString("2012340000006")}) {
        EXPECT_THAT(errorOf([&] { layout.DecodificaPorPreco(etiqueta, 0); }), HasText("Preço unitário"));
        EXPECT_THAT(errorOf([&] { layout.DecodificaPorPeso(etiqueta, "CX", 0); }), HasText("Preço unitário"));
    }
    layout.TIPO = tvuPreco;
    EXPECT_THAT(errorOf([&] { layout.DecodificaQtd(codigo, "KG", 0); }), HasText("Preço unitário"));
}

TEST_F(BalCodBarrasTest, APrefixThatDiffersRejectsTheCodeAndABlankOneAcceptsAny) {
    const QString outro = "7891234567895";
    EXPECT_EQ(layout.DecodificaCodProd(outro), "#???#");
    EXPECT_EQ(layout.DecodificaValorEtiqueta(outro), 0);
    QString produto;
    QString valor;
    QStringList log;
    EXPECT_EQ(errorOf([&] { layout.Decodifica(outro, produto, valor, log); }),
              "Código de Barras não é válido para decodificar produto / [qtd|preço], prefixo diferente de 2!");
    // The log is filled before the exception leaves, so a caller that catches it can still show
    // these lines.
    EXPECT_EQ(log, (QStringList{"Código na Etiqueta : " + outro, QString(50, '-'),
                                "ATENÇÃO: Prefixo inválido! Prefixo esperado: 2"}));

    // A prefix of spaces counts as blank. Any code is then cut by position alone: characters 2 to
    // 5 of 7891234567895 are "8912", and 8 to 12 are "56789".
    for (const QString& prefixo : {QString(), QString("  ")}) {
        layout.PREFIXO_VALIDO = prefixo;
        EXPECT_EQ(layout.DecodificaCodProd(outro), "8912");
        EXPECT_TRUE(layout.Decodifica(outro, produto, valor, log));
        EXPECT_EQ(valor, "56789");
    }
}

TEST_F(BalCodBarrasTest, FieldsOutsideTheCodeAreEmptyOrCut) {
    layout.PREFIXO_VALIDO.clear();
    layout.INI_CODIGO = 11;
    layout.TAM_CODIGO = 9;
    layout.INI_PRECO = 20;
    // Nine characters are asked for from position 11, but the code ends at 13, so the three that
    // remain are returned. A value field starting at 20 lies wholly outside and reads as 0.
    EXPECT_EQ(layout.DecodificaCodProd(codigo), "006");
    EXPECT_EQ(layout.DecodificaValorEtiqueta(codigo), 0);
    layout.INI_CODIGO = 1;
    layout.TAM_CODIGO = 6;
    // Six characters are asked for and two of them are separators; only the four digits remain in
    // the product code.
    EXPECT_EQ(layout.DecodificaCodProd("2-01.2"), "2012");
    EXPECT_EQ(layout.DecodificaValorEtiqueta("2A"), 0);
}

TEST_F(BalCodBarrasTest, TheExplanationOfEachMode) {
    const QString separador(50, '-');
    layout.TIPO = tvuPeso;
    // These three lines open the explanation in all modes, so each expectation below adds just its
    // own part.
    const QStringList cabecalho{"Código na Etiqueta : " + codigo, "Código do Produto  : 0123",
                                "Valor Bruto Lido   : 01500"};
    // The same 1500 is shown as 1,500 KG (divided by 1000) and as 1.500,000 UN (undivided), with a
    // point for thousands and a comma for decimals.
    EXPECT_EQ(
        decodifica(codigo),
        (cabecalho +
         QStringList{
             separador, "MODO DE OPERAÇÃO: POR PESO (QUANTIDADE)", separador,
             "[ VISÃO 1 ] SE O PRODUTO FOR POR QUILO (KG):", "* Exemplo : Pão Francês, Frios, Queijo, Frutas, Carnes",
             "  -> Peso Lido : 1,500 KG", "  -> No Caixa  : 1,500 KG x Preço/KG do Cadastro", "",
             "[ VISÃO 2 ] SE O PRODUTO FOR POR UNIDADE (UN):", "* Exemplo : Salgados ou pães pesados por contagem",
             "  -> Qtd Lida  : 1.500,000 UN", "  -> No Caixa  : 1.500,000 UN x Preço/UN do Cadastro"}));
    layout.TIPO = tvuPreco;
    EXPECT_EQ(decodifica(codigo),
              (cabecalho + QStringList{separador, "MODO DE OPERAÇÃO: POR PREÇO (VALOR TOTAL)", separador,
                                       "* A etiqueta contém o VALOR TOTAL da venda:", "  -> Valor / Total : R$ 15,00",
                                       "  -> No Caixa      : Lança o produto por R$ 15,00"}));
    layout.TIPO = tvuMisto;
    // In mixed mode the label alone does not settle the meaning, so all three readings of 01500
    // are listed: R$ 15,00, 1,500 KG and 1.500,000 UN.
    EXPECT_EQ(decodifica(codigo), (cabecalho + QStringList{separador,
                                                           "MODO DE OPERAÇÃO: MISTO (POR PRODUTO)",
                                                           separador,
                                                           "VISÕES DE VENDA NO CAIXA (CONFORME O CADASTRO):",
                                                           "",
                                                           "[ VISÃO 1 ] PRODUTO COM PREÇO NA ETIQUETA:",
                                                           "* Cadastro: Opção \"Preço Unitário na Etiqueta\" MARCADA",
                                                           "* Exemplo : Bolo confeitado, Torta, Pães especiais",
                                                           "  -> Qtd no Caixa : 1 UN",
                                                           "  -> Preço / Total: R$ 15,00",
                                                           "",
                                                           "[ VISÃO 2 ] PRODUTO PESÁVEL POR QUILO (KG):",
                                                           "* Cadastro: Unidade KG (\"Preço na Etiqueta\" DESMARCADO)",
                                                           "* Exemplo : Pão Francês, Queijo, Presunto, Carnes",
                                                           "  -> Peso no Caixa: 1,500 KG",
                                                           "  -> Total        : 1,500 KG x Preço/KG do Cadastro",
                                                           "",
                                                           "[ VISÃO 3 ] PRODUTO PESÁVEL POR UNIDADE (UN):",
                                                           "* Cadastro: Unidade UN (\"Preço na Etiqueta\" DESMARCADO)",
                                                           "* Exemplo : Salgados pesados por contagem/unidade",
                                                           "  -> Qtd no Caixa : 1.500,000 UN",
                                                           "  -> Total        : 1.500,000 UN x Preço/UN do Cadastro"}));
}

TEST_F(BalCodBarrasTest, WithoutADatabaseNothingIsLoadedOrWritten) {
    TClasseParamBalCodBarras semBanco(1);
    EXPECT_TRUE(semBanco.IsEmpty);
    EXPECT_EQ(semBanco.ID_EMPRESA, 0);
    // Giving it a company shows that the two refusals below come from the missing database and not
    // from an empty ID_EMPRESA.
    semBanco.ID_EMPRESA = 1;
    EXPECT_FALSE(semBanco.Salvar());
    EXPECT_FALSE(semBanco.Excluir());
}

}  // namespace
}  // namespace novaprox
