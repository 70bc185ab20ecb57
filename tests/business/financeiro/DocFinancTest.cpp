/*
 * Checks how a document's total is split into instalments by CalcDocs, and how those instalments
 * then travel to and from the grid, between card payments and through JSON. Most tests build
 * payment terms, attach them to a document issued at a fixed time, run CalcDocs with a parameter
 * object and compare the values, dates and returned sum with figures worked out by hand. CalcDocs
 * fills both the instalment list and the Dataset behind the grid, so several tests compare the
 * two. Others change the document and calculate again, since a repeated run has to start from the
 * caller's amounts and not from the previous result.
 */
#include <cmath>

#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "platform/Lists.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

// Money is compared as whole cents because a double seldom holds a decimal amount exactly.
// Rounding, not truncating, matters: 1.15 * 100 falls just under 115, and a cast would give 114.
qint64 cents(double value) {
    return std::llround(value * 100);
}

// Tells a value rounded to the cent from one that is not: 33.34 scales to 3334 within the
// tolerance, while 33.335 is half a cent away and fails. cents() would hide that difference.
bool wholeCents(double value) {
    return std::abs(value * 100 - std::round(value * 100)) < 1e-6;
}

/// Terms whose instalments fall due after those days, with those shares.
std::shared_ptr<TCondPgto> terms(const std::vector<std::pair<int, double>>& parcelas, double acrescimo = 0) {
    // The shares are passed on as given and need not add up to 100; some tests rely on that.
    // NrParcelas matches the number of instalments here, and tests that need a mismatch overwrite
    // it afterwards. Code 7 is what the instalments are later expected to carry.
    auto plano = std::make_shared<TCondPgto>();
    plano->CodCondicao = 7;
    plano->DESCRICAO = "PLANO";
    plano->PerAcrescimo = acrescimo;
    int numero = 0;
    for (const auto& [dias, parte] : parcelas)
        plano->Parcelas.push_back(TCondPgto::AddParcela(dias, parte, ++numero));
    plano->NrParcelas = numero;
    return plano;
}

// The shares are left unrounded, so 12 instalments get 8.333... each. For example (12, 30, 30)
// falls due after 30, 60 and so on to 360 days.
std::shared_ptr<TCondPgto> equalTerms(int count, int interval, int firstDays) {
    std::vector<std::pair<int, double>> parcelas;
    for (int index = 0; index < count; ++index)
        parcelas.emplace_back(firstDays + index * interval, 100.0 / count);
    return terms(parcelas);
}

std::vector<double> values(const TDocumentos& docs) {
    std::vector<double> result;
    for (const auto& parcela : docs.Parcelas)
        result.push_back(parcela->valor);
    return result;
}

class DocFinancTest : public DataObjectFixture {
protected:
    // Type 1 is the cash type expected on a down payment when the caller names none. Type 2 is the
    // card, and type 3 is the one document() gives to the document, so a test can tell from the Id
    // where an instalment's type came from.
    DocFinancTest() : DataObjectFixture({"pagamentos", "param_empresa"}) {
        db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (1, 'DINHEIRO')");
        db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO, PORTADOR) VALUES (2, 'CARTAO', 1)");
        db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (3, 'BOLETO')");
    }

    /// A document of that total, issued on a Wednesday afternoon.
    std::unique_ptr<TDocumentos> document(double total, std::shared_ptr<TCondPgto> plano) {
        auto docs = std::make_unique<TDocumentos>();
        docs->VlrDocumento = total;
        docs->DataEmissao = issue;
        docs->DtHrOperacao = issue;
        docs->CondPagto = std::move(plano);
        docs->TipoPagto = std::make_shared<TClasseTipoPagamento>(3);
        return docs;
    }

    // By default neither whole instalments nor business days are asked for, so a test turns on
    // just the rule it is about.
    static std::unique_ptr<TClassePARAM_FINANCEIRO> params(TTipoCalcJuros tipo, TLogico arredonda = tlNao,
                                                           TLogico diaUtil = tlNao) {
        auto param = std::make_unique<TClassePARAM_FINANCEIRO>();
        param->tipoCalcJuros = tipo;
        param->arredCentavosPrimParcela = arredonda;
        param->geraParcDiaUtil = diaUtil;
        return param;
    }

    // Members are initialised in the order they are declared, and the clock starts from issue, so
    // issue has to stay above it. The odd minutes and seconds make a lost time of day show up in a
    // comparison.
    const DateTime issue{2027, 1, 13, 14, 5, 9};
    FakeClock clock{issue};
};

TEST_F(DocFinancTest, InstalmentsAddUpToTheCentOverATableOfTotalsAndTerms) {
    struct Plano {
        const char* nome;
        // A function and not a ready plan, so each run gets its own terms and nothing a
        // calculation might change in them reaches the next case.
        std::shared_ptr<TCondPgto> (*fazer)();
    };
    const std::vector<Plano> planos = {
        {"30/60/90 of 33.33",
         [] {
             return terms({{30, 33.33}, {60, 33.33}, {90, 33.33}});
         }},
        {"0/30/60 with down payment",
         [] {
             return terms({{0, 33.33}, {30, 33.33}, {60, 33.34}});
         }},
        {"0/30 halves",
         [] {
             return terms({{0, 50}, {30, 50}});
         }},
        {"30",
         [] {
             return terms({{30, 100}});
         }},
        {"12 monthly", [] { return equalTerms(12, 30, 30); }},
        {"7 weekly uneven", [] { return equalTerms(7, 7, 7); }},
        {"shares short of 100",
         [] {
             return terms({{30, 40}, {60, 40}});
         }},
        {"shares over 100",
         [] {
             return terms({{30, 60}, {60, 60}});
         }},
    };
    // The totals include amounts smaller than one cent per instalment, such as 0.01 over twelve,
    // where rounding each share leaves more to correct than a single instalment can take.
    const std::vector<double> totais = {100.00, 0.01, 0.05, 99.99, 1234.57, 10.00, 0.10, 58741.33, 3.03};
    for (TTipoCalcJuros tipo : {juroSimples, juroComposto, juroSAC}) {
        for (TLogico arredonda : {tlNao, tlSim}) {
            for (const Plano& plano : planos) {
                for (double total : totais) {
                    const std::string caso = std::string(plano.nome) + " of " + std::to_string(total) + " calc " +
                                             std::to_string(tipo) + " round " + std::to_string(arredonda);
                    auto docs = document(total, plano.fazer());
                    const auto param = params(tipo, arredonda);
                    const double soma = docs->CalcDocs(param.get(), 0);
                    // With shares of 50 and a total of 0.01, half is 0.005, which can round up to
                    // the full cent. The case is accepted only if the down payment equals the
                    // total, so a plan that lost its instalments for another reason still fails.
                    if (docs->Count() == 0) {
                        // The plan's down payment took the whole total, and nothing is left to split.
                        EXPECT_EQ(cents(docs->VlrEntrada), cents(total)) << caso;
                        continue;
                    }

                    ASSERT_EQ(docs->Count(), static_cast<int>(docs->CondPagto->Parcelas.size())) << caso;
                    qint64 somaParcelas = 0;
                    // Starts empty, so the first due date has merely to be later than no date;
                    // from then on each must be strictly later than the one before.
                    DateTime anterior;
                    for (const auto& parcela : docs->Parcelas) {
                        EXPECT_TRUE(wholeCents(parcela->valor)) << caso << " " << parcela->valor;
                        EXPECT_GE(parcela->valor, 0) << caso;
                        EXPECT_GT(parcela->DataVencimento, anterior) << caso;
                        EXPECT_EQ(parcela->DataVencimento.time(), issue.time()) << caso;
                        anterior = parcela->DataVencimento;
                        somaParcelas += cents(parcela->valor);
                    }
                    // Three sums have to agree: the instalments added up, the value CalcDocs
                    // returns and the document's total. No rate, discount or tax is set, so all of
                    // them equal the amount given.
                    EXPECT_EQ(somaParcelas, cents(soma)) << caso;
                    EXPECT_EQ(cents(soma), cents(total)) << caso;
                    EXPECT_EQ(cents(docs->VlrDocumento), cents(total)) << caso;

                    // The grid shows the same instalments.
                    ASSERT_EQ(docs->Dataset->rowCount(), docs->Count()) << caso;
                    // Rows follow the order of the list. Column 0 holds the instalment number and
                    // column 2 its value.
                    for (int linha = 0; linha < docs->Count(); ++linha) {
                        EXPECT_EQ(docs->Dataset->valueAt(linha, 0).toInt(), docs->Items(linha).Parcela);
                        EXPECT_EQ(cents(docs->Dataset->valueAt(linha, 2).toDouble()), cents(docs->Items(linha).valor))
                            << caso;
                    }
                }
            }
        }
    }
}

TEST_F(DocFinancTest, CompoundInterestFollowsThePriceTableAndRecordsThePlansInterest) {
    auto docs = document(1000, terms({{30, 33.33}, {60, 33.33}, {90, 33.34}}, 2));
    // The rate is set on the terms and on the document. Other tests set it on the document alone
    // and still get interest.
    docs->PerAcrescimo = 2;
    const auto param = params(juroComposto);
    EXPECT_DOUBLE_EQ(docs->CalcDocs(param.get(), 0), 1040.25);
    // The level payment is 1000 x 0.02 / (1 - 1.02^-3) = 346.7547, rounded to 346.75; three of
    // them make 1040.25, and the 40.25 above the total is recorded as the increase.
    EXPECT_EQ(values(*docs), (std::vector<double>{346.75, 346.75, 346.75}));
    EXPECT_DOUBLE_EQ(docs->VlrAcrescimo, 40.25);
    // The first month's interest is 2% of 1000, or 20, which leaves 326.75 of the payment to
    // reduce the debt. The second month is charged on the remaining 673.25, about 13.47, and is
    // not rounded to the cent, hence the tolerance below.
    EXPECT_DOUBLE_EQ(docs->Items(0).ValorJuros, 20);
    EXPECT_DOUBLE_EQ(docs->Items(0).ValorAmort, 326.75);
    EXPECT_NEAR(docs->Items(1).ValorJuros, (1000 - 326.75) * 0.02, 1e-9);
    EXPECT_DOUBLE_EQ(docs->Items(0).PercJuros, 2);

    // With a down payment the rest is financed over the other instalments, to the cent.
    auto entrada = document(1000, terms({{0, 20}, {30, 40}, {60, 40}}, 2));
    entrada->PerAcrescimo = 2;
    entrada->VlrEntrada = 200;
    // The rate applies to the 800 left after the down payment: 800 x 0.02 / (1 - 1.02^-2) is
    // 412.04 for each of the two others. The down payment itself bears no interest.
    EXPECT_DOUBLE_EQ(entrada->CalcDocs(param.get(), 0), 200 + 2 * 412.04);
    EXPECT_EQ(values(*entrada), (std::vector<double>{200, 412.04, 412.04}));

    // SAC is calculated like the compound rate, but splits no interest.
    auto sac = document(1000, terms({{30, 50}, {60, 50}}, 2));
    sac->PerAcrescimo = 2;
    const auto paramSac = params(juroSAC);
    sac->CalcDocs(paramSac.get(), 0);
    // The same formula over two instalments: 1000 x 0.02 / (1 - 1.02^-2) = 515.05. They are level,
    // and ValorJuros stays 0, unlike in the compound case above.
    EXPECT_EQ(values(*sac), (std::vector<double>{515.05, 515.05}));
    EXPECT_DOUBLE_EQ(sac->Items(0).ValorJuros, 0);
}

TEST_F(DocFinancTest, RemaindersLandWhereTheRulesPutThem) {
    const auto simples = params(juroSimples);
    // A shortfall goes to the first instalment.
    auto terco = document(100, terms({{30, 33.33}, {60, 33.33}, {90, 33.33}}));
    EXPECT_DOUBLE_EQ(terco->CalcDocs(simples.get(), 0), 100);
    // Three shares of 33.33 make 99.99, and the missing cent is added to the first.
    EXPECT_EQ(values(*terco), (std::vector<double>{33.34, 33.33, 33.33}));

    // An excess smaller than the target instalment comes off it: the second when there is a down payment.
    auto excesso = document(10.05, terms({{0, 10}, {30, 45}, {60, 45}}));
    excesso->VlrEntrada = 10;
    EXPECT_DOUBLE_EQ(excesso->CalcDocs(simples.get(), 0), 10.05);
    // The 0.05 left after the down payment is halved to 0.025 and rounds to 0.03 twice, one cent
    // too much. The second instalment gives it up, because the down payment has to stay at the 10
    // already agreed.
    EXPECT_EQ(values(*excesso), (std::vector<double>{10, 0.02, 0.03}));

    // An excess as large as the target is spread over every instalment by its value.
    auto espalha = document(10, terms({{30, 10}, {60, 100}}));
    EXPECT_DOUBLE_EQ(espalha->CalcDocs(simples.get(), 0), 10);
    // The shares give 1.00 and 10.00, which is 1.00 over the total and as much as the whole first
    // instalment. Spread by value, the first gives 1 x 1 / 11 = 0.09 and the second 1 x 10 / 11 =
    // 0.91.
    EXPECT_EQ(values(*espalha), (std::vector<double>{0.91, 9.09}));
    // ...and what the last cannot give without falling below zero comes from those before it.
    auto pequeno = document(0.10, equalTerms(12, 30, 30));
    EXPECT_DOUBLE_EQ(pequeno->CalcDocs(simples.get(), 0), 0.10);
    // A twelfth of 0.10 rounds to 0.01, so twelve make 0.12. The excess of 0.02 spread over them
    // rounds to nothing each, so it is taken from the end: the last two fall to 0 and the other
    // ten keep their cent.
    std::vector<double> esperado(10, 0.01);
    esperado.insert(esperado.end(), {0, 0});
    EXPECT_EQ(values(*pequeno), esperado);

    // Whole instalments, the cents in the first.
    const auto arredonda = params(juroSimples, tlSim);
    auto inteiras = document(100, terms({{30, 33.33}, {60, 33.33}, {90, 33.33}}));
    EXPECT_DOUBLE_EQ(inteiras->CalcDocs(arredonda.get(), 0), 100);
    // Each 33.33 becomes 33, and the 1 missing from 99 goes to the first.
    EXPECT_EQ(values(*inteiras), (std::vector<double>{34, 33, 33}));
    // ...but not on a card, whose administrator splits it.
    auto cartao = document(100, terms({{30, 33.33}, {60, 33.33}, {90, 33.33}}));
    // A card administrator on the document is enough to switch off whole instalments, even though
    // the same parameters ask for them.
    cartao->CodAdmCartao = 4;
    cartao->CalcDocs(arredonda.get(), 0);
    EXPECT_EQ(values(*cartao), (std::vector<double>{33.34, 33.33, 33.33}));
}

TEST_F(DocFinancTest, TheFirstInstalmentAtZeroDaysBecomesACashDownPaymentSettledAtIssue) {
    const auto simples = params(juroSimples);
    auto docs = document(100, terms({{0, 50}, {30, 50}}));
    EXPECT_DOUBLE_EQ(docs->CalcDocs(simples.get(), 0), 100);
    // The caller left VlrEntrada unset; the 50 comes from the share of the instalment due after 0
    // days.
    EXPECT_DOUBLE_EQ(docs->VlrEntrada, 50);
    const TDocumento& entrada = docs->Items(0);
    EXPECT_EQ(entrada.DataVencimento, issue);
    // The down payment is marked as settled, with the issue as its payment date, and becomes cash
    // although the document's own type is 3. The second instalment stays open, with no payment
    // date and the document's type.
    EXPECT_EQ(entrada.status, "F");
    EXPECT_EQ(entrada.DataPgto, issue);
    EXPECT_EQ(entrada.TipoPagto->Descricao, "DINHEIRO");
    EXPECT_EQ(docs->Dataset->valueAt(0, 4).toString(), "DINHEIRO");
    const TDocumento& segunda = docs->Items(1);
    EXPECT_EQ(segunda.status, "A");
    EXPECT_TRUE(segunda.DataPgto.isEmpty());
    EXPECT_EQ(segunda.TipoPagto->Id, 3);
    EXPECT_EQ(segunda.CodCondPagto, 7);
    // Both instalments of one calculation carry the same group number, which later lets card data
    // be matched to the instalments of one transaction.
    EXPECT_EQ(segunda.IdGrupoTEF, entrada.IdGrupoTEF);
    EXPECT_TRUE(docs->EhAPrazo());

    // A down-payment type of the caller's, and its card administrator.
    auto cartao = document(100, terms({{0, 50}, {30, 50}}));
    cartao->TipoPagtoEntrada = std::make_shared<TClasseTipoPagamento>(2);
    cartao->CodAdmCartaoEnt = 9;
    // Under this description, recognised in spite of its spaces and lower case, the instalment
    // carries code 0 and not the 7 of the terms.
    cartao->CondPagto->DESCRICAO = " multi-pagto ";
    cartao->CalcDocs(simples.get(), 0);
    EXPECT_EQ(cartao->Items(0).TipoPagto->Id, 2);
    // The down payment's administrator stays on the down payment; the second instalment keeps the
    // document's own, which is not set here.
    EXPECT_EQ(cartao->Items(0).CodAdmCartao, 9);
    EXPECT_EQ(cartao->Items(1).CodAdmCartao, 0);
    EXPECT_EQ(cartao->Items(1).CodCondPagto, 0);

    // A down payment as large as the total leaves nothing to split.
    auto tudo = document(100, terms({{0, 50}, {30, 50}}));
    tudo->VlrEntrada = 100;
    // A result of 0 with an empty list means that nothing is left to split, not that the total is
    // 0: the 100 is in VlrEntrada.
    EXPECT_DOUBLE_EQ(tudo->CalcDocs(simples.get(), 0), 0);
    EXPECT_EQ(tudo->Count(), 0);

    // Terms that count one instalment while the plan has two: the rest is not divided by zero.
    auto uma = document(100, terms({{0, 40}, {30, 60}}));
    // The rest is shared over the counted instalments less the down payment, here 1 - 1 = 0. The
    // remaining 60 must then go whole to the second instalment, both with simple and with compound
    // calculation.
    uma->CondPagto->NrParcelas = 1;
    uma->VlrEntrada = 40;
    EXPECT_DOUBLE_EQ(uma->CalcDocs(simples.get(), 0), 100);
    EXPECT_EQ(values(*uma), (std::vector<double>{40, 60}));
    const auto composto = params(juroComposto);
    auto umaComposta = document(100, terms({{0, 40}, {30, 60}}));
    umaComposta->CondPagto->NrParcelas = 1;
    umaComposta->VlrEntrada = 40;
    EXPECT_DOUBLE_EQ(umaComposta->CalcDocs(composto.get(), 0), 100);
    EXPECT_EQ(values(*umaComposta), (std::vector<double>{40, 60}));

    // No terms: the total, and nothing made; terms without instalments: nothing at all.
    auto semPlano = document(100, nullptr);
    // The two cases return different values: without a plan the caller gets back the 100, while a
    // plan with no instalments gives 0. Neither creates an instalment.
    EXPECT_DOUBLE_EQ(semPlano->CalcDocs(simples.get(), 0), 100);
    EXPECT_EQ(semPlano->Count(), 0);
    auto vazio = document(100, terms({}));
    EXPECT_DOUBLE_EQ(vazio->CalcDocs(simples.get(), 0), 0);
}

TEST_F(DocFinancTest, DueDatesFollowTheStandardDayBusinessDaysAndStayInOrder) {
    struct Caso {
        const char* nome;
        DateTime emissao;
        std::vector<std::pair<int, double>> plano;
        // Day of the month on which instalments should fall due; 0 sets no such day and leaves the
        // dates as issue plus the term's days.
        int diaPadrao;
        TLogico diaUtil;
        std::vector<QDate> vencimentos;
        // 0 keeps the count that terms() worked out. It stands last and has a default, so most
        // cases can leave it out.
        int nrParcelas = 0;
    };
    // A standard day replaces the day within the month the term reaches. Issue 20 January plus 30
    // days is 19 February, so day 10 gives 10 February; plus 5 days is 25 January, whose day 10
    // lies before the issue and moves to 10 February. That day is already taken, so the date
    // becomes the 11th. The order is kept after moving off a weekend too: Saturday 16 goes to
    // Monday 18, and Sunday 17, which would land there as well, goes to the 19th.
    const std::vector<Caso> casos = {
        {"standard day 31 clamps to each month",
         DateTime(2027, 1, 15, 9, 30),
         {{30, 34}, {60, 33}, {90, 33}},
         31,
         tlNao,
         {QDate(2027, 2, 28), QDate(2027, 3, 31), QDate(2027, 4, 30)}},
        {"a leap February",
         DateTime(2028, 1, 15, 9, 30),
         {{30, 50}, {60, 50}},
         31,
         tlNao,
         {QDate(2028, 2, 29), QDate(2028, 3, 31)}},
        {"standard day before issue moves a month",
         DateTime(2027, 1, 20, 9, 30),
         {{0, 100}},
         10,
         tlNao,
         {QDate(2027, 2, 10)}},
        {"second form on the issue day moves a month",
         DateTime(2027, 1, 10, 9, 30),
         {{0, 50}, {5, 50}},
         10,
         tlNao,
         {QDate(2027, 1, 10), QDate(2027, 2, 10)},
         1},
        {"a later instalment on an earlier day follows the previous one",
         DateTime(2027, 1, 20, 9, 30),
         {{30, 50}, {5, 50}},
         10,
         tlNao,
         {QDate(2027, 2, 10), QDate(2027, 2, 11)}},
        {"same day twice",
         DateTime(2027, 1, 13, 9, 30),
         {{30, 50}, {30, 50}},
         0,
         tlNao,
         {QDate(2027, 2, 12), QDate(2027, 2, 13)}},
        {"Saturday moves to Monday",
         DateTime(2027, 1, 13, 9, 30),
         {{3, 50}, {4, 50}},
         0,
         tlSim,
         {QDate(2027, 1, 18), QDate(2027, 1, 19)}},
        {"Saturday kept without business days",
         DateTime(2027, 1, 13, 9, 30),
         {{3, 100}},
         0,
         tlNao,
         {QDate(2027, 1, 16)}},
        {"Sunday moves to Monday", DateTime(2027, 1, 13, 9, 30), {{4, 100}}, 0, tlSim, {QDate(2027, 1, 18)}},
        {"down payment before a standard day keeps its issue",
         DateTime(2027, 1, 20, 9, 30),
         {{0, 50}, {30, 50}},
         10,
         tlNao,
         {QDate(2027, 1, 20), QDate(2027, 2, 10)}},
    };
    for (const Caso& caso : casos) {
        auto docs = document(100, terms(caso.plano));
        docs->DataEmissao = caso.emissao;
        if (caso.nrParcelas > 0)
            docs->CondPagto->NrParcelas = caso.nrParcelas;
        // The clock runs an hour ahead of the issue, so a due time taken from the current time
        // instead of the issue would fail the time check below.
        clock.set(caso.emissao.addSeconds(3600));
        const auto param = params(juroSimples, tlNao, caso.diaUtil);
        docs->CalcDocs(param.get(), caso.diaPadrao);
        ASSERT_EQ(docs->Count(), static_cast<int>(caso.vencimentos.size())) << caso.nome;
        for (int index = 0; index < docs->Count(); ++index) {
            EXPECT_EQ(docs->Items(index).DataVencimento.date(), caso.vencimentos[static_cast<size_t>(index)])
                << caso.nome << " " << index;
            EXPECT_EQ(docs->Items(index).DataVencimento.time(), caso.emissao.time()) << caso.nome;
        }
    }
}

TEST_F(DocFinancTest, RunningTheCalculationAgainGivesTheSameInstalments) {
    const auto simples = params(juroSimples);
    auto docs = document(110, terms({{30, 50}, {60, 50}}));
    docs->VlrDesconto = 10;
    docs->VlrAcrescimo = 6;
    docs->Vlr_IcmsST = 4;
    // The 4 of tax is charged whole in the first instalment. The total is 110 - 10 + 6 = 106;
    // without the tax 102 is left, 51 for each, and the first becomes 55.
    docs->Cobrar_ST_Primeira_Parcela = tlSim;
    const double primeira = docs->CalcDocs(simples.get(), 0);
    const std::vector<double> antes = values(*docs);
    EXPECT_DOUBLE_EQ(primeira, 106);
    EXPECT_EQ(antes, (std::vector<double>{55, 51}));
    EXPECT_DOUBLE_EQ(docs->Dataset->valueAt(0, 2).toDouble(), 55);
    // A run that started from its own result would take the discount off again and add the
    // increase again: 106 - 10 + 6 = 102 instead of 106.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_DOUBLE_EQ(docs->CalcDocs(simples.get(), 0), primeira);
        EXPECT_EQ(values(*docs), antes);
        EXPECT_EQ(docs->Dataset->rowCount(), 2);
    }
    // A new discount applies once, to the same total.
    docs->VlrDesconto = 20;
    // The new discount replaces the old one: 110 - 20 + 6 = 96. With the new total below, the same
    // adjustments give 200 - 20 + 6 = 186.
    EXPECT_DOUBLE_EQ(docs->CalcDocs(simples.get(), 0), 96);
    // A new total is the caller's.
    docs->VlrDocumento = 200;
    EXPECT_DOUBLE_EQ(docs->CalcDocs(simples.get(), 0), 186);

    // Simple interest is worked out again from what it is charged on.
    auto juros = document(100, terms({{30, 50}, {60, 50}}));
    juros->PerAcrescimo = 10;
    EXPECT_DOUBLE_EQ(juros->CalcDocs(simples.get(), 0), 110);
    // Interest charged on the previous result would give 121 here. The rate applies to the
    // original 100, and after the discount to 50, so the increase drops from 10 to 5 instead of
    // adding up.
    EXPECT_DOUBLE_EQ(juros->CalcDocs(simples.get(), 0), 110);
    juros->VlrDesconto = 50;
    EXPECT_DOUBLE_EQ(juros->CalcDocs(simples.get(), 0), 55);
    EXPECT_DOUBLE_EQ(juros->VlrAcrescimo, 5);

    // A run that fails half-way changes none of the values it was given.
    auto falha = document(110, terms({{30, 50}, {60, 50}}));
    falha->VlrDesconto = 10;
    // The set has no VENCIMENTO field, so the calculation breaks off at the grid, when the amounts
    // have been worked with. VlrDocumento must still be 110, or the next run would take the
    // discount of 10 off a wrong base.
    auto semVencimento = std::make_shared<ClientDataSet>();
    semVencimento->addField("PARCELA", FieldType::Integer);
    semVencimento->addField("VALOR", FieldType::Float);
    falha->Dataset = semVencimento;
    EXPECT_THAT(errorOf([&] { falha->CalcDocs(simples.get(), 0); }), HasText("VENCIMENTO"));
    EXPECT_DOUBLE_EQ(falha->VlrDocumento, 110);
    // With no set assigned the document provides its own, so the retry can go through: 110 - 10 =
    // 100.
    falha->Dataset.reset();
    EXPECT_DOUBLE_EQ(falha->CalcDocs(simples.get(), 0), 100);

    // The plan's down payment is worked out again as well.
    auto entrada = document(100, terms({{0, 50}, {30, 50}}));
    entrada->CalcDocs(simples.get(), 0);
    entrada->VlrDesconto = 20;
    entrada->CalcDocs(simples.get(), 0);
    // The plan's half is taken of the discounted 80. A down payment kept from the first run would
    // give 50 and 30. One set by the caller is different: it is an amount and not a share.
    EXPECT_EQ(values(*entrada), (std::vector<double>{40, 40}));
}

TEST_F(DocFinancTest, TheTaxChargedInTheFirstInstalmentIsNoInterest) {
    const auto composto = params(juroComposto);
    auto docs = document(103, terms({{30, 50}, {60, 50}}));
    docs->Vlr_IcmsST = 3;
    docs->Cobrar_ST_Primeira_Parcela = tlSim;
    EXPECT_DOUBLE_EQ(docs->CalcDocs(composto.get(), 0), 103);
    // The tax of 3 is set aside, the other 100 is split in two, and the tax then goes onto the
    // first instalment. The 3 between 100 and 103 must not be recorded as an increase, because a
    // second run would then add it again.
    EXPECT_EQ(values(*docs), (std::vector<double>{53, 50}));
    EXPECT_DOUBLE_EQ(docs->VlrAcrescimo, 0);
    EXPECT_DOUBLE_EQ(docs->CalcDocs(composto.get(), 0), 103);
    EXPECT_EQ(values(*docs), (std::vector<double>{53, 50}));
}

TEST_F(DocFinancTest, WithoutParametersTheCompanysAreReadAndThePlainRulesApply) {
    db.execute(
        "INSERT INTO TPARAM_FINANCEIRO (ID, ID_EMPRESA, TIPO_CALC_JUROS, ARRED_CENTAVOS_PRIM_PARCELA) "
        "VALUES (1, 1, 1, 1)");
    // Has to match the ID_EMPRESA of the row above: with no parameters passed, the logged-in
    // company decides which are read.
    Sistema->_CodigoEmpresaLogada = 1;
    auto docs = document(100, terms({{30, 33.33}, {60, 33.33}, {90, 33.33}}));
    EXPECT_DOUBLE_EQ(docs->CalcDocs(nullptr, 0), 100);
    // The row has ARRED_CENTAVOS_PRIM_PARCELA at 1, yet the cents stay spread as in the plain
    // split; whole instalments would be 34, 33 and 33.
    EXPECT_EQ(values(*docs), (std::vector<double>{33.34, 33.33, 33.33}));
}

TEST_F(DocFinancTest, TheGridsEditsComeBackToTheInstalments) {
    const auto simples = params(juroSimples);
    auto docs = document(100, terms({{30, 50}, {60, 50}}));
    docs->CalcDocs(simples.get(), 0);
    // A reference to the set the document holds at this point; it must not be used after another
    // set is assigned to Dataset further down.
    DataSet& grid = *docs->Dataset;
    ASSERT_TRUE(grid.locate("PARCELA", 2));
    grid.edit();
    grid.field("VENCIMENTO").setValue(DateTime(2027, 5, 2, 0, 0));
    grid.field("VALOR").setValue(45.5);
    grid.field("COD_PAGTO").setValue(2);
    grid.field("NSU").setValue("778");
    grid.field("ID_BANDEIRA").setValue(5);
    // The edit is still open, with no post before this call, and its values must reach the
    // instalment all the same.
    docs->SincronizaDatasetParcelas();
    const TDocumento& segunda = docs->Items(1);
    // The grid's date came with midnight as its time; the instalment takes the new day and keeps
    // the time of day of the issue.
    EXPECT_EQ(segunda.DataVencimento, DateTime(2027, 5, 2, 14, 5, 9));
    EXPECT_DOUBLE_EQ(segunda.valor, 45.5);
    // The grid holds only the type's code. The description shows that the whole payment type was
    // loaded again for it.
    EXPECT_EQ(segunda.TipoPagto->Descricao, "CARTAO");
    EXPECT_EQ(segunda.NSU, "778");
    EXPECT_EQ(segunda.IdBandeira, 5);
    EXPECT_EQ(docs->Items(0).TipoPagto->Id, 3);

    // A grid of the caller's with the other card field names.
    auto propria = std::make_shared<ClientDataSet>();
    propria->addField("PARCELA", FieldType::Integer);
    propria->addField("VENCIMENTO", FieldType::Timestamp);
    propria->addField("VALOR", FieldType::Float);
    propria->addField("COD_BAND", FieldType::Integer);
    propria->addField("ID_TRANSACAO_PGTO", FieldType::Text, 64);
    propria->open();
    docs->Dataset = propria;
    docs->Items(0).IdBandeira = 8;
    docs->Items(0).IdTransacaoPgto = "tx-1";
    // Fields are filled by name, so a set with fewer columns, or with COD_BAND where the
    // document's own has ID_BANDEIRA, is served as well. The rows are created here, since the set
    // starts empty.
    docs->SincronizaItensParaDataset();
    ASSERT_EQ(propria->rowCount(), 2);
    EXPECT_EQ(propria->valueAt(0, 3).toInt(), 8);
    EXPECT_EQ(propria->valueAt(0, 4).toString(), "tx-1");
    EXPECT_EQ(variantToDateTime(propria->valueAt(1, 1)), DateTime(2027, 5, 2, 14, 5, 9));
}

TEST_F(DocFinancTest, CardDataReachOnlyTheBlankFieldsOfTheSameTransaction) {
    TDocumentos docs;
    const auto cartao = std::make_shared<TClasseTipoPagamento>(2);
    const auto dinheiro = std::make_shared<TClasseTipoPagamento>(1);
    // Five card instalments of one transaction. The lines below then make one exception each:
    // index 2 has its own NSU, index 3 is in another group and index 4 is paid in cash. Index 1 is
    // the source, so index 0 shows that data also reach an instalment before it.
    for (int numero = 1; numero <= 5; ++numero) {
        auto parcela = std::make_unique<TDocumento>();
        parcela->Parcela = numero;
        parcela->valor = 10 * numero;
        parcela->TipoPagto = cartao;
        parcela->IdGrupoTEF = 77;
        docs.AddItem(std::move(parcela));
    }
    docs.Items(2).NSU = "kept";
    docs.Items(3).IdGrupoTEF = 78;
    docs.Items(4).TipoPagto = dinheiro;
    TDocumento& origem = docs.Items(1);
    origem.NSU = "123";
    origem.CodigoAutorizacaoTransacao = "AUT";
    origem.Bandeira = "VISA";
    origem.IdBandeira = 3;
    origem.Rede = "REDE";
    origem.Pagou = true;

    docs.SanearParcelasTransacaoCartao();
    EXPECT_EQ(docs.Items(0).NSU, "123");
    EXPECT_EQ(docs.Items(0).CodigoAutorizacaoTransacao, "AUT");
    EXPECT_EQ(docs.Items(0).IdBandeira, 3);
    EXPECT_TRUE(docs.Items(0).Pagou);
    // The amount paid is the instalment's own 10, not the 20 of the source.
    EXPECT_DOUBLE_EQ(docs.Items(0).ValorPago, 10);
    EXPECT_EQ(docs.Items(2).NSU, "kept");
    // Blank fields are judged one by one: the NSU already there is kept, while the missing Rede is
    // still filled in.
    EXPECT_EQ(docs.Items(2).Rede, "REDE");
    EXPECT_EQ(docs.Items(3).NSU, "");
    EXPECT_EQ(docs.Items(4).NSU, "");

    // A cash down payment is left alone.
    TDocumentos comEntrada;
    comEntrada.VlrEntrada = 10;
    comEntrada.TipoPagtoEntrada = std::make_shared<TClasseTipoPagamento>(1);
    for (int numero = 1; numero <= 2; ++numero) {
        auto parcela = std::make_unique<TDocumento>();
        parcela->Parcela = numero;
        parcela->TipoPagto = cartao;
        comEntrada.AddItem(std::move(parcela));
    }
    comEntrada.Items(1).NSU = "9";
    // Both instalments are of the card type and share the default group, so the cash type of the
    // down payment is what keeps the first one out. The next call passes an index beyond the list,
    // which must be ignored and not raise an error.
    comEntrada.PropagarDadosTransacao(1);
    comEntrada.PropagarDadosTransacao(5);
    EXPECT_EQ(comEntrada.Items(0).NSU, "");
}

TEST_F(DocFinancTest, TheListFindsInstalmentsByNumberAndValue) {
    TDocumentos docs;
    EXPECT_EQ(docs.GetNovaParcela(), 1);
    EXPECT_EQ(docs.GetIndexByParcela(1), -1);
    EXPECT_FALSE(docs.EhAPrazo());
    // The numbers are out of order on purpose, so that a position in the list cannot be mistaken
    // for an instalment number.
    for (const auto& [numero, valor] : std::vector<std::pair<int, double>>{{3, 10}, {1, 20}, {2, 10}}) {
        auto parcela = std::make_unique<TDocumento>();
        parcela->Parcela = numero;
        parcela->valor = valor;
        parcela->DataEmissao = DateTime(2027, 1, 1, 10, 0);
        parcela->DataVencimento = parcela->DataEmissao;
        docs.AddItem(std::move(parcela));
    }
    // Number 4 follows the highest in the list; one more than the last added would be 3, which is
    // taken.
    EXPECT_EQ(docs.GetNovaParcela(), 4);
    // Instalments 3 and 2 are both worth 10, and the answer is 2 although 3 comes first in the
    // list. A miss gives 0 here, as instalment numbers start at 1, whereas GetIndexByParcela
    // answers -1 because 0 is a valid index.
    EXPECT_EQ(docs.GetParcelaByValor(10), 2);
    EXPECT_EQ(docs.GetParcelaByValor(10.001), 0);
    EXPECT_EQ(docs.GetIndexByParcela(1), 1);
    EXPECT_FALSE(docs.EhAPrazo());
    // One minute after the issue already counts as payment on terms, so dates are compared
    // together with their time.
    docs.Items(2).DataVencimento = DateTime(2027, 1, 1, 10, 1);
    EXPECT_TRUE(docs.EhAPrazo());
    EXPECT_EQ(errorOf([&] { docs.Items(3); }), "Argument out of range");
    EXPECT_EQ(errorOf([&] { docs.Delete(-1); }), "Argument out of range");
    docs.Delete(0);
    EXPECT_EQ(docs.NrParcelas(), 2);
    EXPECT_EQ(errorOf([&] { docs.GetAdiantamento(0); }), "Argument out of range");
    docs.Clear();
    EXPECT_EQ(docs.Count(), 0);
    EXPECT_FALSE(docs.Dataset);
}

TEST_F(DocFinancTest, TheJsonKeepsTimesOfDayAndLeavesOutTheAccountsCredentials) {
    const auto simples = params(juroSimples);
    auto docs = document(100, terms({{0, 50}, {30, 50}}));
    docs->CalcDocs(simples.get(), 0);
    auto adiantamento = std::make_unique<TAdiantamentoPgto>();
    adiantamento->valor = 5;
    adiantamento->Nome = "Vale";
    docs->AddAdiantamento(std::move(adiantamento));
    auto conta = std::make_shared<TClasseConta>();
    conta->Descricao = "Pagamentos";
    // These five fields must stay out of the text, both when the account is written through one
    // instalment and when it is reached through the whole document. The description is there to
    // prove that the account itself was written.
    conta->PIXAPAY_TOKEN_BASIC = "dG9rZW4tc2VjcmV0bw==";
    conta->BENEFICIARIOWS_CLIENTSECRET = "segredo-do-banco";
    conta->TOKEN_JWT = "eyJhbGciOi";
    conta->AccessToken = "acesso-123";
    conta->SenhaCooperado = "senha-coop";
    docs->Items(1).Conta = conta;

    const QString parcela = docs->Items(1).ToJsonString();
    const QString documento = docs->ToJsonString();
    for (const QString& texto : {parcela, documento}) {
        EXPECT_THAT(texto, HasText("Pagamentos"));
        for (const char* segredo :
             {"dG9rZW4tc2VjcmV0bw==", "segredo-do-banco", "eyJhbGciOi", "acesso-123", "senha-coop"})
            EXPECT_THAT(texto.toStdString(), testing::Not(testing::HasSubstr(segredo)));
    }
    // The fields are left out of the text without being cleared in the account, which stays in use
    // after the call.
    EXPECT_EQ(conta->PIXAPAY_TOKEN_BASIC, "dG9rZW4tc2VjcmV0bw==");

    const std::unique_ptr<TDocumento> lida = TDocumento::FromJsonString(parcela);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->DataVencimento, docs->Items(1).DataVencimento);
    // The issue has minutes and seconds, so the equality fails if the text keeps no more than the
    // date.
    EXPECT_EQ(lida->DataEmissao, issue);
    EXPECT_DOUBLE_EQ(lida->valor, 50);
    EXPECT_EQ(lida->TipoPagto->Id, 3);
    EXPECT_EQ(lida->Conta->Descricao, "Pagamentos");

    EXPECT_THAT(documento, HasText(R"("condPagto":)"));
    const std::unique_ptr<TDocumentos> copia = TDocumentos::FromJsonString(documento);
    ASSERT_TRUE(copia);
    ASSERT_EQ(copia->Count(), 2);
    EXPECT_EQ(copia->Items(0).DataVencimento, issue);
    EXPECT_EQ(copia->Items(0).status, "F");
    EXPECT_DOUBLE_EQ(copia->VlrEntrada, 50);
    EXPECT_EQ(copia->CondPagto->Parcelas.size(), 2u);
    ASSERT_EQ(copia->CountAdiantamento(), 1);
    EXPECT_EQ(copia->GetAdiantamento(0).Nome, "Vale");
    // Empty text gives no object, while valid JSON of another kind, such as an array, raises an
    // error.
    EXPECT_FALSE(TDocumentos::FromJsonString(""));
    EXPECT_EQ(errorOf([] { TDocumentos::FromJsonString("[1]"); }), "The input value is not a valid Object");
}

TEST_F(DocFinancTest, EachRoundingTreatsAnExactHalfByItsOwnRule) {
    struct Caso {
        const char* nome;
        double total;
        std::vector<std::pair<int, double>> plano;
        TTipoCalcJuros tipo;
        TLogico arredonda;
        double acrescimo;
        std::vector<double> valores;
        // The expected return value, kept apart from valores because interest makes it differ from
        // the total.
        double soma;
    };
    // In the simple share case both halves of 0.05 become 0.03, and the cent over leaves 0.02 in
    // the first. Under the even rule the same halves become 0.02, and the missing cent makes the
    // first 0.03. With 0.07, two times 0.04 is a cent too much and the first drops to 0.03. In the
    // spread case each 0.05 gives 0.02, which leaves 0.06, and the last cent comes off the second.
    // At 1% the payment is 34.0022, so three times 34.00 make 102.
    const std::vector<Caso> casos = {
        // 32.50 to a whole number goes to the even 32; the shortfall then lands on the first.
        {"whole instalments", 65, {{30, 50}, {60, 50}}, juroSimples, tlSim, 0, {33, 32}, 65},
        // Simple shares round 0.025 away from zero, and the excess comes off the first.
        {"simple share", 0.05, {{30, 50}, {60, 50}}, juroSimples, tlNao, 0, {0.02, 0.03}, 0.05},
        // The even rule keeps 0.02 and raises 0.035 to 0.04.
        {"equal share, even digit", 0.05, {{30, 50}, {60, 50}}, juroComposto, tlNao, 0, {0.03, 0.02}, 0.05},
        {"equal share, odd digit", 0.07, {{30, 50}, {60, 50}}, juroComposto, tlNao, 0, {0.03, 0.04}, 0.07},
        // An excess as large as the first is spread: 0.05 x 0.05 / 0.10 is half a cent, which goes to the even 0.02.
        {"spread excess", 0.05, {{30, 100}, {60, 100}}, juroSimples, tlNao, 0, {0.03, 0.02}, 0.05},
        // Simple interest on what the down payment leaves: 10% of 66.67 is 6.67.
        {"simple interest after a down payment",
         100,
         {{0, 33.33}, {30, 33.33}, {60, 33.34}},
         juroSimples,
         tlNao,
         10,
         {33.33, 36.67, 36.67},
         106.67},
        // 66.67 over two is 33.335, to 33.34 each; the cent over comes off the second.
        {"no rate after a down payment",
         100,
         {{0, 33.33}, {30, 33.33}, {60, 33.34}},
         juroComposto,
         tlNao,
         0,
         {33.33, 33.33, 33.34},
         100},
        // A compound rate keeps the sum of its rounded instalments.
        {"compound rate", 100, {{30, 33.33}, {60, 33.33}, {90, 33.34}}, juroComposto, tlNao, 1, {34, 34, 34}, 102},
    };
    for (const Caso& caso : casos) {
        auto docs = document(caso.total, terms(caso.plano));
        docs->PerAcrescimo = caso.acrescimo;
        const auto param = params(caso.tipo, caso.arredonda);
        EXPECT_DOUBLE_EQ(docs->CalcDocs(param.get(), 0), caso.soma) << caso.nome;
        // The values are compared exactly as doubles, so each instalment has to be the nearest
        // double to its cents, with no leftover from the additions before it.
        EXPECT_EQ(values(*docs), caso.valores) << caso.nome;
    }

    // Terms of fewer instalments leave no row of the earlier ones in the grid, edited or not.
    const auto simples = params(juroSimples);
    auto docs = document(90, terms({{30, 33.33}, {60, 33.33}, {90, 33.34}}));
    docs->CalcDocs(simples.get(), 0);
    // The third row is changed and posted because the shorter plan drops it: an edited row must
    // vanish from the grid like an untouched one.
    docs->Dataset->last();
    docs->Dataset->edit();
    docs->Dataset->field("VALOR").setValue(1.0);
    docs->Dataset->post();
    docs->CondPagto = terms({{30, 50}, {60, 50}});
    docs->CalcDocs(simples.get(), 0);
    ASSERT_EQ(docs->Dataset->rowCount(), 2);
    // Half of 90 under the new terms; the row held 30 before.
    EXPECT_DOUBLE_EQ(docs->Dataset->valueAt(1, 2).toDouble(), 45);
}

}  // namespace
}  // namespace novaprox
