/*
 * Checks how promotion tables and their items are stored, and which item the lookup picks for a
 * product or group. The fixture logs in company 3, and its helpers write rows by plain SQL, so the
 * lookup runs on data that the business classes did not write. A test calls tabela, then item with
 * that table's id, then aplicado, which reduces the lookup's answer to an item id. The company is
 * not an argument on that path: it comes from Sistema, which the fixture sets first.
 */
#include "business/cadastros/RoundTrip.h"
#include "business/cadastros/UClasseGrupoProduto.h"
#include "business/vendas/UClasseTabelaPromocao.h"
#include "business/vendas/UClasseTabelaPromocaoItem.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

constexpr int kEmpresa = 3;
constexpr int kTabPreco = 1;

/// When a table is in force.
enum class Vigencia { Passada, Atual };
// Indexed by Firebird's WEEKDAY, which counts from 0 for Sunday: entry 5 is SEX and leads to the
// columns HAB_SEX, HR_SEX_INI and HR_SEX_FIM. The order must not change.
const char* const sufixos[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};

class PromocaoTest : public DataObjectFixture {
protected:
    PromocaoTest() : DataObjectFixture({"produtos", "promocoes"}) {
        Sistema->_CodigoEmpresaLogada = kEmpresa;
        // The weekday is read from the database server, the same clock that gives tabela its
        // CURRENT_DATE, so a time zone that differs between test and server cannot put them on
        // different days.
        hoje = db.scalar("SELECT EXTRACT(WEEKDAY FROM CURRENT_DATE) FROM RDB$DATABASE").toInt();
        db.execute("INSERT INTO TGRUPO_PRODUTOS (ID, DESCRICAO) VALUES (3, 'Bebidas')");
    }

    /// An active table of the company; `dia` enables that weekday (0 Sunday) for the whole day, -1 none.
    void tabela(int id, Vigencia vigencia, int todoDia = 0, int dia = -1, int tabPreco = kTabPreco, int situacao = 1) {
        const QString periodo = vigencia == Vigencia::Atual
                                    ? "DATEADD(-1 DAY TO CURRENT_DATE), DATEADD(1 DAY TO CURRENT_DATE)"
                                    : "'2020-01-01', '2020-12-31'";
        QString colunas = "ID, ID_EMPRESA, ID_REF_TAB_PRECO, SITUACAO, TODO_DIA, VIG_INI, VIG_FIM";
        // The period goes in as SQL text because it holds expressions. It has a comma of its own,
        // so the sixth placeholder fills both VIG_INI and VIG_FIM.
        QString valores = QString("%1, %2, %3, %4, %5, %6")
                              .arg(id)
                              .arg(kEmpresa)
                              .arg(tabPreco)
                              .arg(situacao)
                              .arg(todoDia)
                              .arg(periodo);
        // With -1 the weekday columns are left out of the INSERT altogether, and no day is enabled
        // by this helper.
        if (dia >= 0) {
            const QString sufixo = sufixos[dia];
            colunas += QString(", HAB_%1, HR_%1_INI, HR_%1_FIM").arg(sufixo);
            // Firebird keeps times to a ten-thousandth of a second, so this end is the last moment
            // of the day and the window leaves no gap before midnight.
            valores += ", 1, '00:00:00', '23:59:59.9999'";
        }
        db.execute("INSERT INTO TTAB_PROMOCAO (" + colunas + ") VALUES (" + valores + ")");
    }

    /// A fixed-price item of product `produto` or, when that is 0, of group `grupo`.
    void item(int id, int tabelaId, int produto, int grupo, double preco, int tipoPromocao = tpNormal,
              double qtdAplic = 0, double qtdLimite = 0) {
        // TIPO follows from produto: item(2, 1, 0, 3, 6) becomes an item of group 3. The discount
        // type is fixed at 0 with a percentage of 0, so preco alone carries the price.
        db.execute(
            "INSERT INTO TTAB_PROMOCAOI (ID, ID_TAB_PROMOCAO, TIPO, ID_PRODUTO, ID_GRUPO, TIPO_PROMOCAO, "
            "QTD_APLIC, QTD_LIMITE, TIPO_DESCONTO, VALOR_APLIC, PERC_APLIC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, "
            "?, 0)",
            {id, tabelaId, produto > 0 ? tbProduto : tbGrupo, produto, grupo, tipoPromocao, qtdAplic, qtdLimite,
             preco});
    }

    /// The id of the item that applies, 0 for none.
    static int aplicado(int grupo, int produto, double qtd = 1, bool validaLimite = false, int tabPreco = kTabPreco) {
        // The group comes before the product here, the reverse of item: aplicado(0, 7) asks for
        // product 7 and aplicado(3, 0) for group 3.
        const auto resultado =
            TClasseTabelaPromocaoItem::GetPrecoVendaPromocionalEmpresa(tabPreco, grupo, produto, qtd, validaLimite);
        return resultado ? resultado->ID : 0;
    }

    int hoje = 0;
};

TEST_F(PromocaoTest, ItemsAreSavedAndReloadedColumnByColumn) {
    expectRoundTrip<TClasseTabelaPromocaoItem>(db);
}

TEST_F(PromocaoTest, ATableKeepsItsHoursAsTimesOfDay) {
    TClasseTabelaPromocao promocao;
    promocao.ID_EMPRESA = kEmpresa;
    promocao.DESCRICAO = "Happy hour";
    promocao.VIG_INI = DateTime(2026, 1, 1);
    promocao.VIG_FIM = DateTime(2026, 12, 31, 23, 59, 59);
    promocao.HAB_SEX = 1;
    promocao.HR_SEX_INI = DateTime::fromTime(17, 30);
    promocao.HR_SEX_FIM = DateTime::fromTime(19, 45, 30);
    ASSERT_TRUE(promocao.Salvar());
    // The database starts without tables, so the first one saved gets id 1. The reload further
    // down relies on that number.
    EXPECT_EQ(promocao.ID, 1);

    // Read by plain SQL as well as through the class, since a mistake made alike in saving and
    // loading would cancel out in a reload.
    const ResultSet linha = db.execute("SELECT HR_SEX_INI, HR_SEX_FIM, HR_DOM_INI, VIG_FIM FROM TTAB_PROMOCAO");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_EQ(linha.columns[0].type, ColumnType::Time);
    EXPECT_EQ(linha.rows[0][0].value<DateTime>(), DateTime::fromTime(17, 30));
    EXPECT_EQ(linha.rows[0][1].value<DateTime>(), DateTime::fromTime(19, 45, 30));
    // A window may start at midnight.
    EXPECT_EQ(linha.rows[0][2].value<DateTime>(), DateTime::fromTime(0, 0));
    EXPECT_EQ(linha.rows[0][3].value<DateTime>(), DateTime(2026, 12, 31, 23, 59, 59));

    const TClasseTabelaPromocao lida(1);
    EXPECT_EQ(lida.DESCRICAO, "Happy hour");
    EXPECT_EQ(lida.HAB_SEX, 1);
    EXPECT_EQ(lida.HR_SEX_INI, promocao.HR_SEX_INI);
    EXPECT_EQ(lida.HR_SEX_FIM, promocao.HR_SEX_FIM);
    EXPECT_EQ(lida.VIG_INI, promocao.VIG_INI);
}

TEST_F(PromocaoTest, TheCompanyHasPromotionsOnlyWithAnActiveTableOfItsOwn) {
    EXPECT_FALSE(TClasseTabelaPromocao::TemPromocao());
    // Three tables that must not count: two of the company whose SITUACAO is not 1, and an active
    // one of company 4.
    tabela(1, Vigencia::Atual, 0, -1, kTabPreco, 0);
    tabela(2, Vigencia::Atual, 0, -1, kTabPreco, 2);
    db.execute("INSERT INTO TTAB_PROMOCAO (ID, ID_EMPRESA, SITUACAO) VALUES (3, 4, 1)");
    EXPECT_FALSE(TClasseTabelaPromocao::TemPromocao());
    // A table whose period ended in 2020 is enough, so TemPromocao looks at company and status and
    // not at the dates.
    tabela(4, Vigencia::Passada);
    EXPECT_TRUE(TClasseTabelaPromocao::TemPromocao());
}

TEST_F(PromocaoTest, ATableIsInForceInItsPeriodOnEveryDayOrInTodaysWindow) {
    // The remainder wraps Saturday to Sunday: (6 + 1) % 7 is 0.
    const int amanha = (hoje + 1) % 7;
    const struct {
        const char* caso;
        Vigencia vigencia;
        int todoDia;
        int dia;
        bool emVigor;
    } casos[] = {
        {"period", Vigencia::Atual, 0, -1, true},
        {"every day, outside its period", Vigencia::Passada, 1, -1, true},
        {"today's window, outside its period", Vigencia::Passada, 0, hoje, true},
        {"tomorrow's window", Vigencia::Passada, 0, amanha, false},
        {"none", Vigencia::Passada, 0, -1, false},
    };
    int id = 0;
    for (const auto& [caso, vigencia, todoDia, dia, emVigor] : casos) {
        ++id;
        tabela(id, vigencia, todoDia, dia);
        // The tables of earlier cases stay stored, so each case has a product of its own, 101 to
        // 105. Item and table share the id, which makes the expected answer the case's number.
        item(id, id, 100 + id, 0, 5);
        EXPECT_EQ(aplicado(0, 100 + id), emVigor ? id : 0) << caso;
    }
}

TEST_F(PromocaoTest, TheLookupComparesOnlyTheProductOrGroupThatIsAsked) {
    tabela(1, Vigencia::Atual);
    // A product item keeps 0 as its group, and a group item 0 as its product.
    item(1, 1, 7, 0, 5);
    item(2, 1, 0, 3, 6);
    EXPECT_EQ(aplicado(0, 7), 1);
    EXPECT_EQ(aplicado(3, 0), 2);
    EXPECT_EQ(aplicado(0, 8), 0);
    EXPECT_EQ(aplicado(4, 0), 0);
    // Item 1 holds group 0 and item 2 product 0. A lookup that compared an unasked 0 with the
    // columns would find one of them here.
    EXPECT_EQ(aplicado(0, 0), 0);
    EXPECT_EQ(aplicado(-1, -1), 0);
    // Another price table never matches.
    EXPECT_EQ(aplicado(0, 7, 1, false, kTabPreco + 1), 0);
}

TEST_F(PromocaoTest, TheNewestTableWinsAndQuantitiesAreChecked) {
    tabela(4, Vigencia::Atual);
    tabela(9, Vigencia::Atual);
    // Table 12 has the highest id and is valid every day, but its status of 0 takes it out of the
    // contest.
    tabela(12, Vigencia::Atual, 1, -1, kTabPreco, 0);
    item(1, 4, 7, 0, 1);
    item(2, 9, 7, 0, 8);
    item(3, 12, 7, 0, 2);
    // Table 9 wins with a price of 8 although table 4 offers 1: the newer table decides, not the
    // cheaper item.
    EXPECT_EQ(aplicado(0, 7), 2);
    const auto escolhido = TClasseTabelaPromocaoItem::GetPrecoVendaPromocionalEmpresa(kTabPreco, 0, 7, 1, false);
    ASSERT_TRUE(escolhido);
    EXPECT_DOUBLE_EQ(escolhido->VALOR_APLIC, 8);

    // A minimum of 3 is met by exactly 3 and missed by 2.9.
    item(4, 9, 20, 0, 5, tpQuantidade, 3);
    EXPECT_EQ(aplicado(0, 20, 3), 4);
    EXPECT_EQ(aplicado(0, 20, 2.9), 0);
    item(5, 9, 21, 0, 5, 2);
    EXPECT_EQ(aplicado(0, 21), 0);
    // The limit of 5 is looked at only when validaLimite is true: 8 units pass without the check
    // and fail with it, while exactly 5 still pass.
    item(6, 9, 22, 0, 5, tpNormal, 0, 5);
    EXPECT_EQ(aplicado(0, 22, 8, false), 6);
    EXPECT_EQ(aplicado(0, 22, 8, true), 0);
    EXPECT_EQ(aplicado(0, 22, 5, true), 6);
}

TEST_F(PromocaoTest, OnlyTheLoggedInCompanysTablesPriceItsLines) {
    tabela(4, Vigencia::Atual);
    item(1, 4, 7, 0, 5);
    item(2, 4, 0, 3, 6);
    // A newer table of another company, for the same price table, product and group, in force every day.
    db.execute(
        "INSERT INTO TTAB_PROMOCAO (ID, ID_EMPRESA, ID_REF_TAB_PRECO, SITUACAO, TODO_DIA) VALUES (9, ?, ?, 1, 1)",
        {kEmpresa + 1, kTabPreco});
    // Table 9 is newer than table 4, so these items would win the lookup if the company were not
    // compared.
    item(3, 9, 7, 0, 1);
    item(4, 9, 0, 3, 1);
    item(5, 9, 8, 0, 1);
    EXPECT_EQ(aplicado(0, 7), 1);
    EXPECT_EQ(aplicado(3, 0), 2);
    EXPECT_EQ(aplicado(0, 8), 0) << "a product that only the other company promotes";

    Sistema->_CodigoEmpresaLogada = kEmpresa + 1;
    EXPECT_EQ(aplicado(0, 7), 3);
}

TEST_F(PromocaoTest, ThePromotionTextNamesTheGroupTheDiscountAndTheLimit) {
    // Halves are rounded up in the text: 12.5 is shown as 13% and a limit of 1.5 as 2 un. A group
    // id of 0 and one that is not stored, 99, both fall back to the word Grupo.
    const struct {
        TTipoBasePromocao tipo;
        int grupo;
        TTipoDescontoPromocao desconto;
        double percentual;
        double limite;
        const char* texto;
    } casos[] = {
        {tbGrupo, 3, tdPercentual, 10, 5, "Item Promocional (Bebidas) - 10% (até 5 un.)"},
        {tbProduto, 0, tdValor, 10, 0, "Item Promocional"},
        {tbProduto, 0, tdPercentual, 12.5, 2, "Item Promocional - 13% (até 2 un.)"},
        {tbGrupo, 0, tdValor, 0, 0, "Item Promocional (Grupo)"},
        {tbGrupo, 99, tdValor, 0, 0, "Item Promocional (Grupo)"},
        {static_cast<TTipoBasePromocao>(2), 0, tdValor, 0, 1.5, "Item Promocional (?) (até 2 un.)"},
    };
    for (const auto& [tipo, grupo, desconto, percentual, limite, texto] : casos) {
        // A new item for each case, because an item keeps the group it has loaded.
        TClasseTabelaPromocaoItem promocional;
        promocional.TIPO = tipo;
        promocional.ID_GRUPO = grupo;
        promocional.TIPO_DESCONTO = desconto;
        promocional.PERC_APLIC = percentual;
        promocional.QTD_LIMITE = limite;
        EXPECT_EQ(promocional.GetStrTipoPromocao(), texto);
    }

    TClasseTabelaPromocaoItem promocional;
    EXPECT_EQ(promocional.GetGrupo(), nullptr);
    promocional.ID_GRUPO = 3;
    TClasseGrupoProduto* grupo = promocional.GetGrupo();
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->Descricao, "Bebidas");
    // The second call returns the same object, so the group is loaded once and kept by the item. A
    // changed ID_GRUPO makes the next call load again, which is why the old pointer is not read
    // after that.
    EXPECT_EQ(promocional.GetGrupo(), grupo);
    db.execute("INSERT INTO TGRUPO_PRODUTOS (ID, DESCRICAO) VALUES (4, 'Frios')");
    promocional.ID_GRUPO = 4;
    EXPECT_EQ(promocional.GetGrupo()->Descricao, "Frios");
}

}  // namespace
}  // namespace novaprox
