/*
 * Checks the number a customer's order gets from a company's running sequence, which is kept in
 * one row per company and starts again at 1 after the capacity. The fixture logs in company 3 with
 * a capacity of 3, and the tests alter that capacity, or the stored row, before they ask for
 * numbers. One test holds the row in a second connection's open transaction to show that two
 * terminals do not get the same number.
 */
#include <thread>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseSequenciaAtendimento.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

constexpr int kEmpresa = 3;

class SequenciaAtendimentoTest : public DataObjectFixture {
protected:
    SequenciaAtendimentoTest() : DataObjectFixture({"sequencia_atendimento"}) {
        Sistema->_CodigoEmpresaLogada = kEmpresa;
        auto empresa = std::make_shared<TEmpresa>();
        empresa->id = kEmpresa;
        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramNFCe = std::make_unique<TClassePARAM_NFCE>();
        // A borrowed pointer: the parameters belong to the company that Sistema holds, so pdv may
        // be used only until SetEmpresa replaces or clears it.
        pdv = empresa->Parametros->paramNFCe.get();
        pdv->Usa_comandas = 1;
        pdv->Capacidade_comandas = 3;
        Sistema->SetEmpresa(std::move(empresa));
    }
    ~SequenciaAtendimentoTest() override { Sistema->SetEmpresa(nullptr); }

    std::vector<int> proximos(int quantos) {
        std::vector<int> numeros;
        for (int vez = 0; vez < quantos; ++vez)
            numeros.push_back(TClasseSequenciaAtendimento::GeraNrSenhaAtendimento());
        return numeros;
    }

    TClassePARAM_NFCE* pdv = nullptr;
};

TEST_F(SequenciaAtendimentoTest, NumbersRunUpToTheCapacityAndStartAgain) {
    // Only company 4 has a row, so the first number of company 3 is drawn without one.
    db.execute("INSERT INTO TSEQUENCIAL_COMANDA VALUES (4, 2, NULL)");
    EXPECT_EQ(proximos(5), (std::vector<int>{1, 2, 3, 1, 2}));
    // Committed, so that the other terminals see it.
    EXPECT_EQ(db.scalar("SELECT NR_COMANDA FROM TSEQUENCIAL_COMANDA WHERE ID_EMPRESA = ?", {kEmpresa}).toInt(), 2);
    const TClasseSequenciaAtendimento linha(kEmpresa);
    EXPECT_EQ(linha.NR_COMANDA, 2);
    EXPECT_FALSE(linha.DT_HR_ATUALIZACAO.isEmpty());
    EXPECT_EQ(TClasseSequenciaAtendimento::StrGeraNrSenhaAtendimento(), "Nr.Comanda / Senha: 3");
    // Another company's sequence is its own.
    EXPECT_EQ(TClasseSequenciaAtendimento(4).NR_COMANDA, 2);
}

TEST_F(SequenciaAtendimentoTest, ALoweredCapacityStartsAgainAtOne) {
    // The stored 7 lies above the capacity of 3, so the next number is 1 and not 8.
    db.execute("INSERT INTO TSEQUENCIAL_COMANDA VALUES (?, 7, NULL)", {kEmpresa});
    EXPECT_EQ(proximos(2), (std::vector<int>{1, 2}));
    // With a capacity of 0 the sequence cannot advance and repeats 1.
    pdv->Capacidade_comandas = 0;
    EXPECT_EQ(proximos(3), (std::vector<int>{1, 1, 1}));
}

TEST_F(SequenciaAtendimentoTest, ATerminalThatMeetsAnotherOnesNumberTakesTheNextOne) {
    db.execute("INSERT INTO TSEQUENCIAL_COMANDA VALUES (?, 1, NULL)", {kEmpresa});
    // Another terminal has taken number 2 and has not committed yet.
    Connection& outroTerminal = db.connection();
    // The uncommitted update keeps the row locked. The last committed number is still 1, so a
    // terminal that went by it alone would hand out 2 a second time.
    outroTerminal.startTransaction();
    outroTerminal.execute("UPDATE TSEQUENCIAL_COMANDA SET NR_COMANDA = 2 WHERE ID_EMPRESA = ?", {kEmpresa});
    std::jthread confirma([&outroTerminal] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outroTerminal.commit();
    });
    EXPECT_EQ(TClasseSequenciaAtendimento::GeraNrSenhaAtendimento(), 3);
    // The commit must be over before the row is read again and before the connection is used
    // elsewhere.
    confirma.join();
    EXPECT_EQ(TClasseSequenciaAtendimento(kEmpresa).NR_COMANDA, 3);
}

TEST_F(SequenciaAtendimentoTest, ACompanyWithoutTabNumbersGetsNone) {
    pdv->Usa_comandas = 0;
    EXPECT_EQ(TClasseSequenciaAtendimento::GeraNrSenhaAtendimento(), 0);
    EXPECT_EQ(TClasseSequenciaAtendimento::StrGeraNrSenhaAtendimento(), "");
    // Nothing is written either: a company without these numbers does not even get a row.
    EXPECT_TRUE(db.execute("SELECT * FROM TSEQUENCIAL_COMANDA").rows.empty());
    Sistema->SetEmpresa(nullptr);
    EXPECT_EQ(TClasseSequenciaAtendimento::GeraNrSenhaAtendimento(), 0);
}

}  // namespace
}  // namespace novaprox
