/*
 * Saves and reloads the terminal and point-of-sale parameter classes against a test database and
 * checks the rows they write. A table of cases gives each class the same two operations, an empty
 * object to fill and an object looked up by id, so that one loop can drive them all. The other
 * tests cover which row a save or delete reaches once the caller changes the id, how two classes
 * share one TPARAM_NFCE row, what an object holds without a row, and how a reload works. Rows are
 * planted and counted with plain SQL, independently of the classes under test.
 */
#include "business/parametros/ParametroRoundTrip.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamBalCodBarras.h"
#include "business/parametros/UClasseParamBalanca.h"
#include "business/parametros/UClasseParamGaveta.h"
#include "business/parametros/UClasseParamPDV.h"
#include "business/parametros/UClasseParamPIX.h"
#include "business/parametros/UClasseParamPinPad.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamSAT.h"
#include "business/parametros/UClasseParamTEF.h"
#include "business/parametros/UClasseParamTEF_ConvCard.h"
#include "business/parametros/UClasseParamTefApi.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParamTotemPDV.h"
#include "core/TextRoutines.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// Classes that are looked up through a constructor go through porConstrutor; those with a static
// creator hand it to porFabrica as a template argument. TClasseParamTotemPDV appears twice because
// it can be looked up by company or by terminal. Terminal is spelled out by hand because its
// constructor takes two numbers: for id 7 it is given 7 and 57.
std::vector<ParametroCaso> casosPdv() {
    return {
        porConstrutor<TClasseParamBalanca>("Balanca", {"ID_TERMINAL"}),
        porConstrutor<TClasseParamBalCodBarras>("BalCodBarras", {"ID_EMPRESA"}),
        porConstrutor<TClasseParamGaveta>("Gaveta", {"ID_TERMINAL"}),
        porConstrutor<TClasseParamPosPrinter>("PosPrinter", {"ID_TERMINAL"}),
        porFabrica<TClasseParamSAT, &TClasseParamSAT::CreatebyTerm>("SAT", {"ID_TERMINAL"}),
        porConstrutor<TClasseParamTEF>("TEF", {"ID_TERMINAL"}),
        porConstrutor<TClasseParamTefApi>("TefApi", {"ID_TERMINAL"}),
        porConstrutor<TClasseParamPinPad>("PinPad", {"ID_TERMINAL"}),
        porFabrica<TClasseParamTEF_ConvCard, &TClasseParamTEF_ConvCard::CreateByEmpresa>("ConvCard", {"ID_EMPRESA"}),
        porFabrica<TClasseParamPIX, &TClasseParamPIX::CreateByEmpresa>("PIX", {"ID_EMPRESA"}),
        porFabrica<TClasseParamTotemPDV, &TClasseParamTotemPDV::CreateByEmpresa>("TotemPorEmpresa", {"ID_EMPRESA"}),
        porFabrica<TClasseParamTotemPDV, &TClasseParamTotemPDV::CreateByTerminal>("TotemPorTerminal", {"ID_TERMINAL"}),
        porConstrutor<TClasseParamPDV>("PDV", {"ID_EMPRESA"}),
        porConstrutor<TClassePARAM_NFCE>("PARAM_NFCE", {"ID_EMPRESA"}),
        {"Terminal",
         [](int) { return std::make_unique<TClasseParamTerminal>(); },
         [](int id) { return std::make_unique<TClasseParamTerminal>(id, id + 50); },
         {"ID_TERMINAL", "ID_EMPRESA"},
         {"OPERADOR", "DT_HR_ATUALIZACAO"}},
    };
}

class ParametrosPdvTest : public DataObjectFixture {
protected:
    ParametrosPdvTest() : DataObjectFixture({"sequencial", "param_pdv", "param_terminal"}) {}

    int contar(const QString& sql) { return db.scalar(sql).toInt(); }
};

TEST_F(ParametrosPdvTest, EveryClassSavesAndReloadsEachColumnAndLeavesTheNeighbouringRowAlone) {
    for (const ParametroCaso& caso : casosPdv()) {
        SCOPED_TRACE(caso.nome);
        // TPARAM_NFCE serves both the PDV and the PARAM_NFCE case, and TPARAM_TOTEM_PDV both Totem
        // cases. Without these deletes the later case of a pair would find rows 7 and 8 already
        // there, and its first saves would no longer be tested as inserts.
        db.execute("DELETE FROM TPARAM_NFCE");
        db.execute("DELETE FROM TPARAM_TOTEM_PDV");
        // The first element names std::pair so that the list has a type; the bare braces after it
        // then convert to the same pair. Each pair is an id and the seed for its values.
        for (const auto& [id, seed] : {std::pair{7, 1}, {8, 2}}) {
            const auto novo = caso.novo(id);
            semeia(*novo, caso, id, seed);
            ASSERT_TRUE(novo->Salvar());
        }
        // An update through a looked-up object touches its own row only.
        const auto oito = caso.carregar(8);
        // The row must have been found, or the save below would test a second insert instead of an
        // update.
        ASSERT_FALSE(oito->IsEmpty);
        semeia(*oito, caso, 8, 3);
        ASSERT_TRUE(oito->Salvar());

        // Row 7 must still hold the values of seed 1 after row 8 went from seed 2 to seed 3. Id 9
        // was not saved by this case, so its lookup must come back empty.
        EXPECT_EQ(diferencas(*caso.carregar(7), caso, 7, 1), QStringList());
        EXPECT_EQ(diferencas(*caso.carregar(8), caso, 8, 3), QStringList());
        EXPECT_TRUE(caso.carregar(9)->IsEmpty);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TSEQUENCIAL WHERE TUPLA <> 'ID'"), 0);
}

TEST_F(ParametrosPdvTest, TheTablesMapTheirColumns) {
    int colunas = 0;
    for (const ParametroCaso& caso : casosPdv()) {
        // TotemPorTerminal maps the same table as TotemPorEmpresa and would count its columns
        // twice. Terminal is left out of the sum because it is checked alone below, with 22
        // columns.
        if (QString(caso.nome) != "TotemPorTerminal" && QString(caso.nome) != "Terminal")
            colunas += static_cast<int>(caso.novo(0)->GetDAO().DicionarioDados().Dados().size());
    }
    EXPECT_EQ(colunas, 209);
    EXPECT_EQ(TClasseParamTerminal().GetDAO().DicionarioDados().Dados().size(), 22U);
}

TEST_F(ParametrosPdvTest, AnObjectSavesUnderTheIdItWasLookedUpForOrGivenAndWithoutOneWritesNothing) {
    // No row yet: the object keeps its defaults, and its save makes the row of the terminal it was looked up for.
    TClasseParamGaveta gaveta(4);
    EXPECT_TRUE(gaveta.IsEmpty);
    EXPECT_EQ(gaveta.ID_TERMINAL, 0);
    gaveta.GAV_NUM = 2;
    ASSERT_TRUE(gaveta.Salvar());
    // The lookup found nothing and left ID_TERMINAL at 0, but the object remembers the 4 it was
    // asked for, and the save fills it in.
    EXPECT_EQ(gaveta.ID_TERMINAL, 4);
    EXPECT_EQ(TClasseParamGaveta(4).GAV_NUM, 2);

    // An id that the caller changes names the row to write, made where there is none; the loaded row stays as it
    // was, and the object then stands for the new one.
    db.execute("INSERT INTO TPARAM_GAVETA (ID_TERMINAL, GAV_NUM) VALUES (7, 1)");
    TClasseParamGaveta mudada(4);
    mudada.ID_TERMINAL = 5;
    mudada.GAV_NUM = 5;
    ASSERT_TRUE(mudada.Salvar());
    mudada.GAV_NUM = 6;
    ASSERT_TRUE(mudada.Salvar());
    EXPECT_EQ(TClasseParamGaveta(4).GAV_NUM, 2);
    // The first save created row 5 with GAV_NUM 5; the second had to update that same row to 6,
    // while row 4 keeps its 2.
    EXPECT_EQ(TClasseParamGaveta(5).GAV_NUM, 6);
    mudada.ID_TERMINAL = 7;
    ASSERT_TRUE(mudada.Salvar());
    // Row 7 already existed with GAV_NUM 1, so this save overwrites it instead of adding one. The
    // table then holds terminals 4, 5 and 7.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_GAVETA WHERE ID_TERMINAL = 7 AND GAV_NUM = 6"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_GAVETA"), 3);
    // A row that the lookup did not find is made under the id that the caller gave instead.
    TClasseParamGaveta outra(8);
    outra.ID_TERMINAL = 9;
    ASSERT_TRUE(outra.Salvar());
    EXPECT_FALSE(TClasseParamGaveta(9).IsEmpty);
    EXPECT_TRUE(TClasseParamGaveta(8).IsEmpty);
    // A delete takes the row that the object last wrote, not the row of an id given since.
    mudada.ID_TERMINAL = 4;
    ASSERT_TRUE(mudada.Excluir());
    EXPECT_TRUE(TClasseParamGaveta(7).IsEmpty);
    EXPECT_FALSE(TClasseParamGaveta(4).IsEmpty);

    TClasseParamGaveta semTerminal;
    semTerminal.GAV_NUM = 3;
    EXPECT_FALSE(semTerminal.Salvar());
    EXPECT_FALSE(TClasseParamGaveta(0).Salvar());
    // Terminal 9 was added and terminal 7 deleted, so 4, 5 and 9 remain. The two refused saves,
    // without an id and with id 0, must not have added a fourth row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_GAVETA"), 3);

    // A kiosk looked up by its terminal saves to that terminal's row, whatever company the other rows name.
    db.execute("INSERT INTO TPARAM_TOTEM_PDV (ID_TERMINAL, ID_EMPRESA, TEMPO_STANDBY) VALUES (1, 1, 9)");
    db.execute("INSERT INTO TPARAM_TOTEM_PDV (ID_TERMINAL, ID_EMPRESA, TEMPO_STANDBY) VALUES (2, 1, 9)");
    const auto totem = TClasseParamTotemPDV::CreateByTerminal(2);
    ASSERT_EQ(totem->TEMPO_STANDBY, 9);
    totem->TEMPO_STANDBY = 12;
    ASSERT_TRUE(totem->Salvar());
    // Both kiosks belong to company 1, so a save that matched on the company could reach terminal
    // 1 as well. Its 9 must survive while terminal 2 goes to 12.
    EXPECT_EQ(contar("SELECT TEMPO_STANDBY FROM TPARAM_TOTEM_PDV WHERE ID_TERMINAL = 1"), 9);
    EXPECT_EQ(contar("SELECT TEMPO_STANDBY FROM TPARAM_TOTEM_PDV WHERE ID_TERMINAL = 2"), 12);
    const auto novoTotem = TClasseParamTotemPDV::CreateByTerminal(3);
    ASSERT_TRUE(novoTotem->Salvar());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_TOTEM_PDV WHERE ID_TERMINAL = 3 AND ID_EMPRESA = 0"), 1);

    // The NFC-e row has a key of its own that the class does not map; the save finds the row by the company.
    db.execute("INSERT INTO TPARAM_NFCE (ID, ID_EMPRESA, SERIE) VALUES (40, 2, 3)");
    db.execute("INSERT INTO TPARAM_NFCE (ID, ID_EMPRESA, SERIE, ID_TERMINAL) VALUES (41, 3, 4, 6)");
    TClassePARAM_NFCE nfce(2);
    nfce.Serie = 5;
    ASSERT_TRUE(nfce.Salvar());
    EXPECT_EQ(contar("SELECT SERIE FROM TPARAM_NFCE WHERE ID = 40"), 5);
    EXPECT_EQ(contar("SELECT SERIE FROM TPARAM_NFCE WHERE ID = 41"), 4);
    const auto pdvDoTerminal = TClasseParamPDV::CreatebyTerm(6);
    // The lookup by terminal 6 finds row 41 and takes the company from it, so the save below can
    // find the row again by company 3.
    EXPECT_EQ(pdvDoTerminal->ID_EMPRESA, 3);
    pdvDoTerminal->SERIE = 8;
    ASSERT_TRUE(pdvDoTerminal->Salvar());
    EXPECT_EQ(contar("SELECT SERIE FROM TPARAM_NFCE WHERE ID = 41"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_NFCE"), 2);

    ASSERT_TRUE(nfce.Excluir());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_NFCE"), 1);
    // A new row draws its own number, and keeps it through the next save of either view.
    TClassePARAM_NFCE nova(9);
    ASSERT_TRUE(nova.Salvar());
    // Row 40 has just been deleted and 41 is the highest ID left, so the new row is expected to
    // get 42.
    EXPECT_EQ(contar("SELECT ID FROM TPARAM_NFCE WHERE ID_EMPRESA = 9"), 42);
    TClasseParamPDV pdv(9);
    pdv.SERIE = 4;
    ASSERT_TRUE(pdv.Salvar());
    ASSERT_TRUE(nova.Salvar());
    // nova still holds its own series in memory, so its second save puts 1 over the 4 that pdv
    // wrote. The ID must stay 42 through both saves.
    EXPECT_EQ(contar("SELECT ID FROM TPARAM_NFCE WHERE ID_EMPRESA = 9 AND SERIE = 1"), 42);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TSEQUENCIAL WHERE TUPLA <> 'ID'"), 0);
}

TEST_F(ParametrosPdvTest, ConstructionDefaultsAndDerivedValues) {
    const TClasseParamPosPrinter impressora(5);
    EXPECT_TRUE(impressora.IsEmpty);
    EXPECT_EQ(impressora.COLUNAS, 48);
    EXPECT_TRUE(impressora.CORTAR_PAPEL);
    EXPECT_TRUE(impressora.TRADUZIR_TAGS);
    EXPECT_EQ(impressora.PAG_CODIGO, pc850);
    EXPECT_EQ(impressora.LARGURABOBINA, 300);
    EXPECT_EQ(impressora.TIPO_DANFE, tiNFCe);
    EXPECT_EQ(impressora.MODO_IMP, miDetalhado);
    EXPECT_TRUE(impressora.MOSTRAPREVIEW);

    TClasseParamPosPrinter tipos;
    for (const auto& [componente, pagina] : {std::pair{tciESCPOS, TipCupomFiscalEscPos},
                                             {tciFortesCupom, TipCupomFiscalFortes},
                                             {tciFortesA4, tipDANFCeA4},
                                             {tciFast, tipRetrato},
                                             {tciNI, TipNI}}) {
        tipos.TIPO_COMP_IMP = componente;
        EXPECT_EQ(tipos.TipoImpressDfe(), pagina);
    }

    const auto totem = TClasseParamTotemPDV::CreateByTerminal(4);
    EXPECT_TRUE(totem->EXIBIR_DESC_GRUPO_MENU);
    EXPECT_TRUE(totem->EXIBIR_HEADER_MENU_PRINCIPAL);
    EXPECT_EQ(totem->LIMITE_REG_POR_GRUPO, 30);
    EXPECT_EQ(totem->TEMPO_STANDBY, 5);
    EXPECT_EQ(totem->COLS_IMP_PEDIDO, 32);

    // The two views of the NFC-e row agree on what the row holds, and differ without one.
    EXPECT_EQ(TClasseParamPDV(1).TIPO_AMBIENTE, taProducao);
    // Without a row each class falls back to its own default, production for one and homologation
    // for the other, so callers can't swap the two classes for a company that has no row.
    EXPECT_EQ(TClassePARAM_NFCE(1).TipoAmbiente, taHomologacao);
    db.execute(
        "INSERT INTO TPARAM_NFCE (ID, ID_EMPRESA, SERIE, TIPO_AMBIENTE, TIPO_EMISSAO, DECIMAIS_QTDADE) "
        "VALUES (1, 1, 9, 1, 8, 4)");
    const TClasseParamPDV pdv(1);
    const TClassePARAM_NFCE nfce(1);
    EXPECT_EQ(pdv.SERIE, 9);
    EXPECT_EQ(nfce.Serie, 9);
    EXPECT_EQ(pdv.TIPO_AMBIENTE, taHomologacao);
    EXPECT_EQ(nfce.TipoAmbiente, taHomologacao);
    EXPECT_EQ(nfce.TipoEmissaoOriginal, teOffLine);
    EXPECT_EQ(nfce.CodModeloPadrao, "65");
    EXPECT_EQ(nfce.descNatOp, "VENDA DE MERCADORIAS");
    // The quantity mask follows the 4 in DECIMAIS_QTDADE. The INSERT gives no decimals for values,
    // and the mask for two decimals is expected there.
    EXPECT_EQ(nfce.maskQtdade(), GetMascaraDecimais(4));
    EXPECT_EQ(nfce.maskValor(), GetMascaraDecimais(2));
    EXPECT_EQ(pdv.LIMITE_PEND_DFE_PDV, 5);
    EXPECT_EQ(pdv.MONITORA_MODO_EMISSAO, tlSim);

    TClasseParamPDV tokens;
    tokens.ID_TOKEN_PROD = "P1";
    tokens.TOKEN_PROD = "tp";
    tokens.ID_TOKEN_HOM = "H1";
    tokens.TOKEN_HOM = "th";
    // A fresh object is in production, so the production pair is returned. The choice is made at
    // each call: changing TIPO_AMBIENTE below is enough to get the homologation pair, with no
    // reload.
    EXPECT_EQ(tokens.ID_TOKEN(), "P1");
    EXPECT_EQ(tokens.TOKEN(), "tp");
    tokens.TIPO_AMBIENTE = taHomologacao;
    EXPECT_EQ(tokens.ID_TOKEN(), "H1");
    EXPECT_EQ(tokens.TOKEN(), "th");
}

TEST_F(ParametrosPdvTest, AtualizarDadosReadsTheRowAgain) {
    db.execute("INSERT INTO TPARAM_BALANCA (ID_TERMINAL, PORTA) VALUES (3, 'COM1')");
    TClasseParamBalanca balanca(3);
    ASSERT_EQ(balanca.PORTA, "COM1");
    db.execute("UPDATE TPARAM_BALANCA SET PORTA = 'COM2' WHERE ID_TERMINAL = 3");
    // A loaded object is a snapshot, so an update made behind its back shows only after
    // AtualizarDados.
    EXPECT_EQ(balanca.PORTA, "COM1");
    balanca.AtualizarDados();
    EXPECT_EQ(balanca.PORTA, "COM2");

    // A kiosk of a terminal reads its own row again, not the first row of its company.
    db.execute("INSERT INTO TPARAM_TOTEM_PDV (ID_TERMINAL, ID_EMPRESA, TEMPO_STANDBY) VALUES (1, 1, 9)");
    db.execute("INSERT INTO TPARAM_TOTEM_PDV (ID_TERMINAL, ID_EMPRESA, TEMPO_STANDBY) VALUES (2, 1, 9)");
    const auto totem = TClasseParamTotemPDV::CreateByTerminal(2);
    db.execute("UPDATE TPARAM_TOTEM_PDV SET TEMPO_STANDBY = 14 WHERE ID_TERMINAL = 2");
    totem->AtualizarDados();
    // Both rows name company 1, so a reload by company could return terminal 1 with its 9.
    // Terminal 2 and the new 14 together prove that the right row was read.
    EXPECT_EQ(totem->ID_TERMINAL, 2);
    EXPECT_EQ(totem->TEMPO_STANDBY, 14);
}

}  // namespace
}  // namespace novaprox
