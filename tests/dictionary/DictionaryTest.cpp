/*
 * Checks a table that maps column names to label, visibility, width, edit mask and number format.
 * The shared instance from CreateDM is raced for by several threads, probed with sample keys and
 * then counted as a whole. The shared table is only read here; rows are added to a separate
 * TDicionarioEstilo, so the totals do not depend on which test ran before.
 */
#include <map>
#include <thread>
#include <tuple>

#include "dictionary/UDmDicDataSet.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

// First, so that the threads race for the very first build.
TEST(Dictionary, IsBuiltOnceWhateverThreadAsksFirst) {
    // Sized before the threads start, so the captured references stay valid and each thread writes
    // an element of its own.
    std::vector<const TDmDicDataSet*> holders(8);
    std::vector<std::thread> threads;
    for (auto& holder : holders)
        threads.emplace_back([&holder] { holder = &TDmDicDataSet::CreateDM(); });
    // Joining makes the threads' writes visible to the comparison below, and a std::thread
    // destroyed while still joinable would end the program.
    for (std::thread& thread : threads)
        thread.join();
    for (const TDmDicDataSet* holder : holders)
        EXPECT_EQ(holder, &DmDicDataSet());
}

struct Row {
    const char* key;
    const char* label;
    bool visible;
    int width;
    const char* mask;
    const char* format;
};

TEST(Dictionary, AnswersFromItsRows) {
    // A format belongs to the row and not to the name's prefix: VLR_PIS has one and VLR_TOTAL has
    // none. The empty key has a row too, visible and 64 wide with an empty label.
    const Row rows[] = {
        {"ID_CLIENTE", "Cód.Cliente", true, 64, "", ""},
        {"ID_FILIAL", "Id.Filial", true, 64, "", ""},
        {"ID_EMPRESA", "Id.Empresa", true, 64, "", ""},
        {"ID_PRODUTO", "Id.Produto", false, 64, "", ""},
        {"ID_CONHECIMENTO", "Id.Conhecimento", false, 64, "", ""},
        {"ID_MDFE", "Id.MDF-e", false, 64, "", ""},
        {"APURAR_DRE", "Apurar DRE?", true, 64, "", ""},
        {"EXIBE_CONS_ESTOQUE", "Exibe.Cons.Estoque", false, 64, "", ""},
        {"UUID_ETIQUETA", "UUID_ETIQUETA", false, 64, "", ""},
        {"CNPJ_CPF", "CPF / CNPJ", true, 64, "", ""},
        {"CPF_CNPJ", "CPF / CNPJ", true, 64, "", ""},
        {"DESCRICAO", "Descrição", true, 256, "", ""},
        {"NOME_RAZAO", "Nome/Razão Social", true, 256, "", ""},
        {"DATA_VENCIMENTO", "Vencimento", true, 0, "!99/99/0000;1;_", ""},
        {"VENCIMENTO", "Dt.Vencto", true, 0, "!99/99/0000;1;_", ""},
        {"VLR_PIS", "Vl.PIS", true, 64, "", "#,##0.00"},
        {"VLR_TOTAL", "Vl.Total", true, 64, "", ""},
        {"PC_ISS", "% ISS", true, 64, "", "0.00 \"%\""},
        {"QTD_ITENS", "Qtd.Itens", true, 64, "", "#,##0"},
        {"ZONA ELEITORAL", "Zona eleitoral", true, 64, "", ""},
        {"WARNINGS                 WNG", "Warnings                 wng", true, 64, "", ""},
        {"", "", true, 64, "", ""},
        // Not in the table: the name itself, visible unless it begins with "UUID_" in that case.
        {"descricao", "descricao", true, 64, "", ""},
        {"UUID_NOVO", "UUID_NOVO", false, 64, "", ""},
        {"uuid_novo", "uuid_novo", true, 64, "", ""},
        {"UUID", "UUID", true, 64, "", ""},
    };
    const TDmDicDataSet& dictionary = TDmDicDataSet::CreateDM();
    for (const Row& row : rows) {
        const QString key = QString::fromUtf8(row.key);
        EXPECT_EQ(dictionary.GetDisplayLabel(key), QString::fromUtf8(row.label)) << row.key;
        EXPECT_EQ(dictionary.GetDisplayVisible(key), row.visible) << row.key;
        EXPECT_EQ(dictionary.Dicionario.GetDisplayVisible(key), row.visible) << row.key;
        EXPECT_EQ(dictionary.GetDisplayWidth(key), row.width) << row.key;
        EXPECT_EQ(dictionary.GetEditMask(key), row.mask) << row.key;
        EXPECT_EQ(dictionary.GetDisplayFormat(key), QString::fromUtf8(row.format)) << row.key;
    }
    EXPECT_EQ(dictionary.GetDisplayLabel(QString()), "") << "the null text is the empty key";
    // The trailing blank is part of the stored key, yet a lookup with or without it gives the same
    // label.
    EXPECT_EQ(dictionary.GetDisplayLabel("VALOR "), "Valor");
    EXPECT_EQ(dictionary.GetDisplayLabel("VALOR"), "Valor");
    EXPECT_TRUE(dictionary.Dicionario.Dicionario().contains("VALOR "));
    EXPECT_FALSE(dictionary.Dicionario.Dicionario().contains("VALOR  "));
}

TEST(Dictionary, HoldsEveryKeyOnceInItsGroups) {
    const TDicionarioEstilo& dictionary = TDmDicDataSet::CreateDM().Dicionario;
    std::map<std::tuple<bool, int, QString, QString>, int> groups;
    for (const TEstilo& row : dictionary.ListaEstilos()) {
        ++groups[{row.Visivel, row.Tamanho, row.EditMask, row.DisplayFormat}];
        // The index must hold the address of the list's own element, not of a copy. A key listed
        // twice would fail here for one of its rows, since the index can point at just one of
        // them.
        EXPECT_EQ(dictionary.Dicionario().value(row.Tupla), &row) << row.Tupla;
        EXPECT_TRUE(row.EditFormat.isEmpty()) << row.Tupla;
    }
    // The groups add up to the total: 11315 + 1030 + 670 + 226 + 6 + 3 + 2 = 13252. A row added to
    // the table changes one group, both sizes below and the 13253 of the next test.
    const std::map<std::tuple<bool, int, QString, QString>, int> expected = {
        {{true, 64, "", ""}, 11'315},      {{false, 64, "", ""}, 1'030},
        {{true, 64, "", "#,##0.00"}, 670}, {{true, 64, "", "0.00 \"%\""}, 226},
        {{true, 64, "", "#,##0"}, 6},      {{true, 0, "!99/99/0000;1;_", ""}, 3},
        {{true, 256, "", ""}, 2},
    };
    EXPECT_EQ(dictionary.ListaEstilos().size(), 13'252U);
    EXPECT_EQ(dictionary.Dicionario().size(), 13'252);
    EXPECT_TRUE(groups == expected);
}

TEST(Dictionary, TheFirstRowOfAKeyWins) {
    // A new object already starts with the full table. Of the three rows added, the first meets an
    // existing key and the third repeats the second, so the size grows by one, from 13252 to
    // 13253.
    TDicionarioEstilo dictionary;
    dictionary.Adicionar({.Tupla = "DESCRICAO", .Legenda = "Outra", .Visivel = false, .Tamanho = 10});
    dictionary.Adicionar({.Tupla = "NOVA_COLUNA", .Legenda = "Nova", .Visivel = false});
    dictionary.Adicionar({.Tupla = "NOVA_COLUNA", .Legenda = "Segunda"});

    EXPECT_EQ(dictionary.GetDisplayLabel("DESCRICAO"), "Descrição");
    EXPECT_EQ(dictionary.GetDisplayWidth("DESCRICAO"), 256);
    EXPECT_EQ(dictionary.GetDisplayLabel("NOVA_COLUNA"), "Nova");
    EXPECT_FALSE(dictionary.GetDisplayVisible("NOVA_COLUNA"));
    EXPECT_EQ(dictionary.ListaEstilos().size(), 13'253U);
}

}  // namespace
}  // namespace novaprox
