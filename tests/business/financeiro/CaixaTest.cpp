/*
 * Exercises opening, closing and duplicate clean-up of cash periods against real TCAIXA and
 * TCONTAS rows. Tests insert rows through the fixture's two helpers, run one operation on
 * TClasseCaixa, then load the rows again by ID to check what was stored. The login, the clock and
 * the connection reached through Sistema are shared state: the login shows up as OPERADOR and the
 * clock as update and closing times. Two tests drop the connection, and do so only after their
 * other database checks.
 */
#include "business/cadastros/RoundTrip.h"
#include "business/financeiro/UClasseCaixa.h"
#include "business/financeiro/UClasseConta.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

class CaixaTest : public DataObjectFixture {
protected:
    CaixaTest() : DataObjectFixture({"caixa", "contas"}) { Sistema->_LoginUsuarioLogado = "MARIA"; }

    /// An open period. TERMINAL is stored as given, as a save stores it; an ID_TERMINAL of 0 is stored as NULL.
    void aberto(int id, int empresa, int terminal, int idTerminal, int conta, DateTime abertura, double saldo = 0,
                int usuario = 0) {
        // SITUACAO 0 is read back as ecAberto. A saldo or usuario of 0 becomes NULL, so a test can
        // create a period without an opening balance or opening user. JOAO differs from the
        // logged-in MARIA, which lets a test tell an untouched row from one that was saved again.
        db.execute(
            "INSERT INTO TCAIXA (ID, ID_EMPRESA, TERMINAL, ID_TERMINAL, ID_CONTA, DTHR_ABERTURA, SALDO_INICIAL, "
            "ID_USU_ABERTURA, SITUACAO, OPERADOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 'JOAO')",
            {id, empresa, terminal, idTerminal ? QVariant(idTerminal) : QVariant(), conta,
             QVariant::fromValue(abertura), saldo ? QVariant(saldo) : QVariant(),
             usuario ? QVariant(usuario) : QVariant()});
    }
    void fechado(int id, int empresa, int terminal, int conta, DateTime fechamento, double saldo) {
        // The opening is set one day before the closing, and the terminal goes into both columns.
        // SITUACAO 1 is the closed state.
        db.execute(
            "INSERT INTO TCAIXA (ID, ID_EMPRESA, TERMINAL, ID_TERMINAL, ID_CONTA, DTHR_ABERTURA, DTHR_FECHAMENTO, "
            "SALDO_FECHAMENTO, SITUACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {id, empresa, terminal, terminal, conta, QVariant::fromValue(fechamento.addDays(-1)),
             QVariant::fromValue(fechamento), saldo});
    }

    // Later than both manha and tarde, so a period opened or closed at clock.now() is the newest
    // of its test.
    FakeClock clock{DateTime(2026, 3, 5, 14, 5, 9)};
    const DateTime manha = DateTime(2026, 3, 5, 8, 0, 0);
    const DateTime tarde = DateTime(2026, 3, 5, 13, 0, 0);
};

TEST_F(CaixaTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    EXPECT_EQ(TClasseCaixa::Info().properties().size(), 32u);  // 31 columns and the base's IDCLASS
    expectRoundTrip<TClasseCaixa>(db);
}

TEST_F(CaixaTest, APeriodIsFoundByIdOrByCompanyTerminalAccountAndState) {
    aberto(1, 1, 0, 7, 3, manha);
    aberto(2, 1, 7, 0, 4, manha);  // only in the older column: this form does not see it
    EXPECT_EQ(TClasseCaixa(1).ID_TERMINAL, 7);
    EXPECT_EQ(TClasseCaixa(1, 7, 3, ecAberto).ID, 1);
    EXPECT_EQ(TClasseCaixa(1, 7, 3, ecFechado).ID, 0);
    EXPECT_EQ(TClasseCaixa(1, 7, 4, ecAberto).ID, 0);
    EXPECT_EQ(TClasseCaixa(9).ID, 0);
    const TClasseCaixa vazio;
    EXPECT_EQ(vazio.ID, 0);
    // An object with no row behind it starts without a state, not as open.
    EXPECT_EQ(vazio.SITUACAO, ecSemControle);
}

TEST_F(CaixaTest, SupersededOpenPeriodsOfATerminalAreClosedAsOfTheirOpening) {
    aberto(1, 1, 5, 0, 3, manha, 50, 8);  // superseded on the same account by 3
    aberto(2, 1, 0, 5, 4, manha);         // only in ID_TERMINAL, superseded by 3 on another account
    aberto(3, 1, 5, 5, 3, tarde);         // the newest: stays open
    aberto(4, 1, 0, 6, 3, manha);         // terminal 6, whose TERMINAL is unset like that of 2
    aberto(5, 1, 0, 6, 3, manha, 10);     // same opening time as 4 and a higher id: 4 goes
    aberto(6, 2, 5, 5, 3, manha);         // another company
    aberto(7, 1, 0, 8, 3, manha);         // terminal 8, alone
    // The helper can only write a number into TERMINAL, so NULL needs this update. Row 4 keeps 0,
    // and the two rows together cover both forms of an unset TERMINAL.
    db.execute("UPDATE TCAIXA SET TERMINAL = NULL WHERE ID = 2");
    TClasseCaixa::LimpaCaixasDuplicadosTerm(1, 5, 3);
    // Account 0 still cleans terminal 6, just as account 3 above does not spare row 2 on account
    // 4.
    TClasseCaixa::LimpaCaixasDuplicadosTerm(1, 6, 0);

    struct Esperado {
        int id;
        TEstadoCaixa situacao;
        int usuario;
        double saldo;
    };
    // The closing user is the one who opened the period, 8 for row 1, and falls back to 1 for rows
    // 2 and 4, which have none. The closing balance repeats the opening one: 50 for row 1, and 0
    // where it was NULL.
    for (const Esperado& esperado :
         {Esperado{1, ecFechado, 8, 50}, Esperado{2, ecFechado, 1, 0}, Esperado{3, ecAberto, 0, 0},
          Esperado{4, ecFechado, 1, 0}, Esperado{5, ecAberto, 0, 0}, Esperado{6, ecAberto, 0, 0},
          Esperado{7, ecAberto, 0, 0}}) {
        SCOPED_TRACE(esperado.id);
        const TClasseCaixa caixa(esperado.id);
        EXPECT_EQ(caixa.SITUACAO, esperado.situacao);
        if (esperado.situacao == ecAberto) {
            EXPECT_TRUE(caixa.DTHR_FECHAMENTO.isEmpty());
            EXPECT_EQ(caixa.OPERADOR, "JOAO");
            continue;
        }
        EXPECT_EQ(caixa.OPERADOR, "AUTO_CORRECAO_DUPLICADO");
        EXPECT_EQ(caixa.DTHR_FECHAMENTO, caixa.DTHR_ABERTURA);
        EXPECT_EQ(caixa.ID_USU_FECHAMENTO, esperado.usuario);
        EXPECT_DOUBLE_EQ(caixa.SALDO_FECHAMENTO, esperado.saldo);
        EXPECT_DOUBLE_EQ(caixa.VLR_INFORMADO, esperado.saldo);
        EXPECT_DOUBLE_EQ(caixa.VLR_DIFERENCA, 0);
    }

    // Rows 8 and 9 are duplicates that a call with company 1 and terminal 9 would reduce to one.
    // Row 8 staying open therefore shows that a company or terminal of 0 does nothing.
    aberto(8, 1, 9, 9, 3, manha);
    aberto(9, 1, 9, 9, 3, tarde);
    TClasseCaixa::LimpaCaixasDuplicadosTerm(0, 9, 3);
    TClasseCaixa::LimpaCaixasDuplicadosTerm(1, 0, 3);
    EXPECT_EQ(TClasseCaixa(8).SITUACAO, ecAberto);
    // With no connection the call only has to return, so no check follows it.
    Sistema->DBUtil.reset();
    TClasseCaixa::LimpaCaixasDuplicadosTerm(1, 9, 3);
}

TEST_F(CaixaTest, OpeningClosesWhatTheTerminalHasOpenOnAnyAccountAndLeavesOthersAlone) {
    aberto(1, 1, 5, 5, 3, manha, 80);
    aberto(2, 1, 0, 5, 4, tarde, 20);  // the newest before the opening, on another account
    // A closing user already on the row must survive the automatic closing; without this value, 9
    // could not be told from the opening user.
    db.execute("UPDATE TCAIXA SET ID_USU_FECHAMENTO = 9 WHERE ID = 2");
    aberto(3, 1, 6, 6, 3, manha, 30);  // another terminal
    // The next generated ID is then 11, clear of the rows inserted by hand.
    db.execute("SET GENERATOR GEN_CAIXA TO 10");

    TClasseCaixa novo;
    novo.ID_EMPRESA = 1;
    novo.TERMINAL = 5;
    novo.ID_TERMINAL = 5;
    novo.ID_CONTA = 3;
    novo.ID_USU_ABERTURA = 4;
    novo.DTHR_ABERTURA = clock.now();
    novo.SALDO_INICIAL = 100;
    ASSERT_TRUE(novo.AbreCaixa());
    EXPECT_EQ(novo.ID, 11);

    // Opening works in two steps: duplicates are cleaned first, so row 1 closes at its own opening
    // time, and then the remaining row 2 closes at the time of the new opening.
    const TClasseCaixa corrigido(1);  // superseded by 2 before the opening
    EXPECT_EQ(corrigido.OPERADOR, "AUTO_CORRECAO_DUPLICADO");
    EXPECT_EQ(corrigido.DTHR_FECHAMENTO, manha);
    const TClasseCaixa encerrado(2);
    EXPECT_EQ(encerrado.SITUACAO, ecFechado);
    EXPECT_EQ(encerrado.OPERADOR, "AUTO_ENCERRAMENTO_NOVA_ABERTURA");
    EXPECT_EQ(encerrado.DTHR_FECHAMENTO, clock.now());
    EXPECT_EQ(encerrado.ID_USU_FECHAMENTO, 9);
    EXPECT_DOUBLE_EQ(encerrado.SALDO_FECHAMENTO, 20);
    EXPECT_EQ(TClasseCaixa(3).SITUACAO, ecAberto);

    const TClasseCaixa novoLido(11);
    EXPECT_EQ(novoLido.SITUACAO, ecAberto);
    EXPECT_EQ(novoLido.OPERADOR, "MARIA");
    EXPECT_EQ(novoLido.DT_HR_ATUALIZACAO, clock.now());
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38.
    EXPECT_EQ(novoLido.UUID.size(), 38);
    EXPECT_TRUE(novoLido.UUID.startsWith('{') && novoLido.UUID.endsWith('}')) << novoLido.UUID.toStdString();
    // Matching either column catches periods recorded in just one of them; the single one left is
    // row 11.
    EXPECT_EQ(db.execute("SELECT COUNT(*) FROM TCAIXA WHERE SITUACAO = 0 AND (TERMINAL = 5 OR ID_TERMINAL = 5)")
                  .rows[0][0]
                  .toInt(),
              1);

    // A second opening on the same terminal takes the place of this one, and closing keeps the UUID.
    TClasseCaixa outro;
    outro.ID_EMPRESA = 1;
    // TERMINAL stays unset here, so period 11 has to be found through ID_TERMINAL, and on account
    // 3 although this one uses 4.
    outro.ID_TERMINAL = 5;
    outro.ID_CONTA = 4;
    outro.ID_USU_ABERTURA = 4;
    ASSERT_TRUE(outro.AbreCaixa());
    TClasseCaixa substituido(11);
    EXPECT_EQ(substituido.SITUACAO, ecFechado);
    EXPECT_EQ(substituido.ID_USU_FECHAMENTO, 4);
    EXPECT_EQ(substituido.UUID, novoLido.UUID);
    EXPECT_DOUBLE_EQ(substituido.SALDO_FECHAMENTO, 100);
}

TEST_F(CaixaTest, ClosingStoresWhatTheCallerFilledIn) {
    aberto(1, 1, 5, 5, 3, manha, 80);
    TClasseCaixa caixa(1);
    caixa.DTHR_FECHAMENTO = clock.now();
    caixa.ID_USU_FECHAMENTO = 4;
    caixa.LOGIN_USU_FECHAMENTO = "ANA";
    caixa.SALDO_FECHAMENTO = 310.5;
    caixa.VLR_INFORMADO = 300;
    // 300 counted less 310.5 expected gives -10.5. The test fills in the difference itself and
    // checks that it is stored as given.
    caixa.VLR_DIFERENCA = -10.5;
    caixa.QTD_DOC_CANCELADO = 2;
    ASSERT_TRUE(caixa.FechaCaixa());
    const TClasseCaixa lido(1);
    EXPECT_EQ(lido.SITUACAO, ecFechado);
    EXPECT_EQ(lido.LOGIN_USU_FECHAMENTO, "ANA");
    EXPECT_DOUBLE_EQ(lido.VLR_DIFERENCA, -10.5);
    EXPECT_EQ(lido.QTD_DOC_CANCELADO, 2);
    // Closing replaces JOAO with the current login.
    EXPECT_EQ(lido.OPERADOR, "MARIA");
}

TEST_F(CaixaTest, TheLastClosingIsThatOfTheSameCompanyTerminalAndAccount) {
    TClasseCaixa caixa;
    caixa.ID_EMPRESA = 1;
    caixa.TERMINAL = 5;
    caixa.ID_CONTA = 3;
    EXPECT_DOUBLE_EQ(caixa.getVlrUltimoFechamento(), 0);
    fechado(1, 1, 5, 3, manha, 40);
    fechado(2, 1, 5, 3, tarde, 75.25);
    // Rows 3 to 5 close later than row 2 but each differs in one key: account, company or
    // terminal. Row 6 matches all three but is still open. Their balances of 1 to 4 would show
    // which row was wrongly picked instead of 75.25.
    fechado(3, 1, 5, 4, clock.now(), 1);
    fechado(4, 2, 5, 3, clock.now(), 2);
    fechado(5, 1, 6, 3, clock.now(), 3);
    aberto(6, 1, 5, 5, 3, clock.now(), 4);
    EXPECT_DOUBLE_EQ(caixa.getVlrUltimoFechamento(), 75.25);
    Sistema->DBUtil.reset();
    // The matching closings still exist, but without a connection the result falls back to 0.
    EXPECT_DOUBLE_EQ(caixa.getVlrUltimoFechamento(), 0);
}

TEST_F(CaixaTest, TheDailyAccountFollowsIdConta) {
    db.execute("INSERT INTO TCONTAS (ID, DESCRICAO, TIPO_CONTA, TIPO_COBRANCA) VALUES (3, 'Caixa 1', 5, 0)");
    db.execute("INSERT INTO TCONTAS (ID, DESCRICAO, TIPO_CONTA, TIPO_COBRANCA) VALUES (4, 'Caixa 2', 5, 0)");
    TClasseCaixa caixa;
    EXPECT_EQ(caixa.GetContaDiaria(), nullptr);
    auto propria = std::make_unique<TClasseConta>();
    // Taken before the move, because ownership passes to caixa and only the address is needed for
    // the comparison.
    TClasseConta* dada = propria.get();
    caixa.SetContaDiaria(std::move(propria));
    EXPECT_EQ(caixa.GetContaDiaria(), dada);  // no account id: the one held

    caixa.ID_CONTA = 3;
    TClasseConta* primeira = caixa.GetContaDiaria();
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->Descricao, "Caixa 1");
    // While ID_CONTA is unchanged, a second call returns the same object; changing it to 4 below
    // must bring in the other account.
    EXPECT_EQ(caixa.GetContaDiaria(), primeira);
    caixa.ID_CONTA = 4;
    EXPECT_EQ(caixa.GetContaDiaria()->Descricao, "Caixa 2");
}

}  // namespace
}  // namespace novaprox
