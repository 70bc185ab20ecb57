/*
 * Checks how accounts and financial histories are saved, looked up and listed, and how an
 * account's balance is worked out, against tables the fixture sets up. Rows mostly go in by plain
 * SQL through the fixture's helpers and are read back through the business classes, so a lookup is
 * tested apart from the code that saves. A lookup that fails is expected to give an object with Id
 * 0 or IsEmpty set, not an exception.
 */
#include "business/cadastros/RoundTrip.h"
#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseHistoricoFinanceiro.h"
#include "core/DeploymentSettings.h"
#include "support/DataObjectFixture.h"
#include "support/ProgramFolder.h"

namespace novaprox {
namespace {

class ContaTest : public DataObjectFixture {
protected:
    ContaTest() : DataObjectFixture({"contas"}) {}

    // Inserts straight into the table, so Salvar and its required fields play no part; the charge
    // type is fixed at 1. Sequencia stays 0 unless a test searches by it.
    void conta(int id, int empresa, int tipo, const QString& banco, const QString& agencia, const QString& numero,
               int sequencia = 0) {
        db.execute(
            "INSERT INTO TCONTAS (ID, ID_EMPRESA, TIPO_CONTA, COD_BANCO, AGENCIA, NUMERO_CONTA, SEQUENCIA, "
            "TIPO_COBRANCA) VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
            {id, empresa, tipo, banco, agencia, numero, sequencia});
    }
    // The insert names no columns, so the values must keep the table's column order. As the
    // balance test shows, tipo 0 adds to the balance and 1 takes from it.
    void movimento(int id, int empresa, int conta, int tipo, double valor) {
        db.execute("INSERT INTO TLIVRO_CAIXA VALUES (?, ?, ?, ?, ?)", {id, empresa, conta, tipo, valor});
    }
};

TEST_F(ContaTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    EXPECT_EQ(TClasseConta::Info().properties().size(), 61u);  // 60 columns and the base's IDCLASS
    expectRoundTrip<TClasseConta>(db);
    expectRoundTrip<TClasseHistoricoFinanceiro>(db);
}

TEST_F(ContaTest, AnAccountIsFoundByIdSequenceAndBankAccount) {
    conta(1, 1, tcCorrente, "341", "0001", "12345", 7);
    conta(2, 1, tcCorrente, "341", "0002", "12345", 8);
    conta(3, 1, tcPoupanca, "1", "0001", "555", 9);
    EXPECT_EQ(TClasseConta(2).Id, 2);
    EXPECT_EQ(TClasseConta::CreateFromSequencia(9)->Id, 3);
    EXPECT_EQ(TClasseConta(341, "0002", "12345").Id, 2);
    // Without an agency, accounts 1 and 2 both match bank 341 and number 12345; the first is
    // expected.
    EXPECT_EQ(TClasseConta(341, "12345").Id, 1);
    EXPECT_EQ(TClasseConta(1, "555").TipoConta, tcPoupanca);
    // A bank's code is also stored in its three-digit form; the code as typed comes first.
    conta(14, 1, tcCorrente, "033", "0001", "777", 10);
    // Accounts 15 and 16 differ in nothing but the spelling of the bank code, \"1\" and \"001\".
    // Code 1 must give 15 while it exists, and 16 once that row is deleted.
    conta(15, 1, tcCorrente, "1", "0001", "777", 11);
    conta(16, 1, tcCorrente, "001", "0001", "777", 12);
    EXPECT_EQ(TClasseConta(33, "0001", "777").Id, 14);
    EXPECT_EQ(TClasseConta(33, "777").Id, 14);
    EXPECT_EQ(TClasseConta(1, "0001", "777").Id, 15);
    EXPECT_EQ(TClasseConta(1, "777").Id, 15);
    db.execute("DELETE FROM TCONTAS WHERE ID = 15");
    EXPECT_EQ(TClasseConta(1, "777").Id, 16);
    struct Missing {
        const char* caso;
        int id;
    };
    // Each search misses by one part of its key. The last shows that the padded form is compared
    // whole: 3 becomes \"003\", which must not match the stored \"033\" of account 14.
    for (const Missing& falta :
         {Missing{"id", TClasseConta(4).Id}, Missing{"sequence", TClasseConta::CreateFromSequencia(6)->Id},
          Missing{"agency", TClasseConta(341, "0003", "12345").Id}, Missing{"bank", TClasseConta(342, "12345").Id},
          Missing{"other bank of the same digits", TClasseConta(3, "777").Id}})
        EXPECT_EQ(falta.id, 0) << falta.caso;
}

TEST_F(ContaTest, TheBalanceCountsEntriesLessExitsOfTheAccountsOwnCompany) {
    conta(1, 1, tcCaixa, "", "", "");
    conta(2, 1, tcCaixa, "", "", "");
    conta(3, 2, tcCaixa, "", "", "");
    movimento(1, 1, 1, 0, 100.50);
    movimento(2, 1, 1, 0, 20);
    movimento(3, 1, 1, 1, 30.25);
    movimento(4, 2, 1, 0, 1000);  // another company on the same account id
    movimento(5, 1, 2, 0, 7);
    movimento(6, 1, 3, 1, 4);  // account 3 belongs to company 2
    movimento(7, 2, 3, 1, 5);
    // Entries 1 to 3 count: 100.50 + 20 - 30.25 = 90.25. The 1000 of entry 4 carries company 2,
    // while account 1 belongs to company 1.
    EXPECT_DOUBLE_EQ(TClasseConta(1).GetSaldo(), 90.25);
    EXPECT_DOUBLE_EQ(TClasseConta(2).GetSaldo(), 7);
    EXPECT_DOUBLE_EQ(TClasseConta(3).GetSaldo(), -5);
    conta(4, 1, tcCaixa, "", "", "");
    EXPECT_DOUBLE_EQ(TClasseConta(4).GetSaldo(), 0);
    EXPECT_DOUBLE_EQ(TClasseConta().GetSaldo(), 0);

    // The account is loaded before the database object is dropped, since loading needs it. Its
    // balance would be 90.25, so the 0 shows that GetSaldo answers without a connection instead of
    // failing.
    TClasseConta primeira(1);
    Sistema->DBUtil.reset();
    EXPECT_DOUBLE_EQ(primeira.GetSaldo(), 0);
}

TEST_F(ContaTest, TheDailyCashAccountsAreListedApartAndEachListIsReadOnce) {
    conta(1, 1, tcCaixa, "", "", "");
    conta(2, 1, tcCaixaMovDiario, "", "", "");
    conta(3, 1, tcCorrente, "001", "1", "2");
    conta(4, 1, tcCaixaMovDiario, "", "", "");
    TClasseConta contas;
    EXPECT_EQ(contas.ListarContas().Count(), 4);
    ASSERT_EQ(contas.ContasDiaria().Count(), 2);
    for (int index = 0; index < contas.ContasDiaria().Count(); ++index)
        EXPECT_EQ(contas.ContasDiaria()[index].TipoConta, tcCaixaMovDiario);
    // Account 5 arrives after both lists were read, so this object still gives 4 and 2. A new
    // object reads again and finds the third daily account.
    conta(5, 1, tcCaixaMovDiario, "", "", "");
    EXPECT_EQ(contas.ListarContas().Count(), 4);
    EXPECT_EQ(contas.ContasDiaria().Count(), 2);
    EXPECT_EQ(TClasseConta().ContasDiaria().Count(), 3);
}

TEST_F(ContaTest, OnlyBankCode999IsThePaymentServiceWhoseAddressesAreSettings) {
    struct Caso {
        const char* codigo;
        bool pagamento;
    };
    // The code is compared as exact text: a leading zero or space is enough to make it another
    // bank.
    for (const Caso& caso :
         {Caso{"999", true}, Caso{"0999", false}, Caso{"99", false}, Caso{" 999", false}, Caso{"", false}}) {
        TClasseConta conta;
        conta.CodigoBanco = caso.codigo;
        EXPECT_EQ(conta.ehPixaPay(), caso.pagamento) << caso.codigo;
    }

    ProgramFolder folder;
    TClasseConta conta;
    // Must run before the settings are written: the error has to name the missing key.
    EXPECT_THAT(errorOf([&] { conta.GetURL_Pixapay(taProducao); }), HasText("EnderecoPixapayProducao"));
    folder.set(deployment::EnderecoPixapayProducao, "https://producao.example");
    folder.set(deployment::EnderecoPixapayHomologacao, "https://sandbox.example");
    EXPECT_EQ(conta.GetURL_Pixapay(taProducao), "https://producao.example");
    EXPECT_EQ(conta.GetURL_Pixapay(taHomologacao), "https://sandbox.example");
}

TEST_F(ContaTest, AnAccountNeedsAChargeType) {
    TClasseConta conta;
    conta.SetInsercao();
    // The refused save leaves the object usable: once the charge type is filled in, the same
    // object is saved and gets Id 1 in the empty table.
    EXPECT_THAT(errorOf([&] { conta.Salvar(); }), HasText("preencha o campo"));
    conta.TipoCobranca = 2;
    conta.Descricao = "Caixa";
    ASSERT_TRUE(conta.Salvar());
    EXPECT_EQ(conta.Id, 1);
    EXPECT_EQ(TClasseConta(1).Descricao, "Caixa");
}

TEST_F(ContaTest, AHistorySavesWhetherOrNotItGeneratesFinancialEntries) {
    // False is a valid answer here and must not be taken for a field left blank, so both values
    // are saved and reloaded.
    for (const bool geraFinanceiro : {false, true}) {
        TClasseHistoricoFinanceiro historico;
        historico.SetInsercao();
        historico.Descricao = geraFinanceiro ? "Vendas" : "Reclassificação de estoque";
        historico.GeraFinanceiro = geraFinanceiro;
        ASSERT_TRUE(historico.Salvar()) << geraFinanceiro;
        EXPECT_EQ(TClasseHistoricoFinanceiro(historico.Id).GeraFinanceiro, geraFinanceiro);
    }
}

TEST_F(ContaTest, AHistoryIsFoundByExactDescriptionOrCodeAndABlankOneFindsNothing) {
    // Row 1 has a blank code and description on purpose. A blank search that reached the table
    // could match it, so the blank cases below would then fail.
    db.execute("INSERT INTO THISTORICO_FINANCEIRO (ID, CODIGO, DESCRICAO, GERA_FINANCEIRO) VALUES (1, '', '', 1)");
    db.execute(
        "INSERT INTO THISTORICO_FINANCEIRO (ID, CODIGO, DESCRICAO, GERA_FINANCEIRO, APURAR_DRE) "
        "VALUES (2, '1.01', 'Vendas', 1, 1)");
    EXPECT_EQ(TClasseHistoricoFinanceiro(2).ApurarDRE, ApDRE_Receita);
    EXPECT_EQ(TClasseHistoricoFinanceiro(QString("Vendas")).Id, 2);
    EXPECT_EQ(TClasseHistoricoFinanceiro::CreateFromDescricao("Vendas")->Id, 2);
    EXPECT_EQ(TClasseHistoricoFinanceiro::CreateFromCodigo("1.01")->Id, 2);
    // The match is exact: case counts, and \"1.0\" does not find \"1.01\" although it begins it.
    EXPECT_TRUE(TClasseHistoricoFinanceiro(QString("vendas")).IsEmpty);
    EXPECT_TRUE(TClasseHistoricoFinanceiro::CreateFromCodigo("1.0")->IsEmpty);
    for (const QString& branco : {QString(), QString(" ")}) {
        EXPECT_TRUE(TClasseHistoricoFinanceiro(branco).IsEmpty);
        EXPECT_TRUE(TClasseHistoricoFinanceiro::CreateFromDescricao(branco)->IsEmpty);
        EXPECT_TRUE(TClasseHistoricoFinanceiro::CreateFromCodigo(branco)->IsEmpty);
    }
}

}  // namespace
}  // namespace novaprox
