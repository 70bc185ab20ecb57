/*
 * Saves, reloads and edits the parameter classes that hold a company's settings, against a test
 * database. A table of cases drives the first tests: the columns of each class are seeded with
 * values that depend on row and position, saved, loaded by id and compared, and differences are
 * reported by column name. The later tests take single classes for what the table does not
 * express, such as defaults, masks, user stamps, generated numbers and related objects. Session
 * and installation settings are shared state, so a test sets them before the save or lookup that
 * reads them.
 */
#include "business/cadastros/UClasseProduto.h"
#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/ParametroRoundTrip.h"
#include "business/parametros/UClassePARAM_COMPRAS.h"
#include "business/parametros/UClassePARAM_DAV.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClassePARAM_INTEGRACAO.h"
#include "business/parametros/UClassePARAM_OV.h"
#include "business/parametros/UClasseParamApiKavrin.h"
#include "business/parametros/UClasseParamCtrlSup.h"
#include "business/parametros/UClasseParamEmail.h"
#include "business/parametros/UClasseParamEntidades.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPCP.h"
#include "business/parametros/UClasseParamPED_Contrato.h"
#include "core/DeploymentSettings.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "support/DataObjectFixture.h"
#include "support/LoggedInUser.h"

namespace novaprox {
namespace {

// The save writes these two itself, so a seeded value would not come back. They go to the cases
// whose class stamps its rows.
const QStringList carimbo{"OPERADOR", "DT_HR_ATUALIZACAO"};

// Each case holds functions that make objects, not objects, so every call starts from a fresh one.
// Cases are spelled out where porConstrutor does not fit: the NF-e class takes the id even for a
// new object, and others need columns that are stamped, stay empty or hold a time of day.
std::vector<ParametroCaso> casosEmpresa() {
    // The e-mail class appears twice, for the company's row and for a user's, where id 8 means
    // company 8 and user 58. The company case must come first: the test that changes ids counts
    // its rows by ID_EMPRESA alone, and a user's row already saved would be counted too.
    return {
        {"NFe",
         [](int id) { return std::make_unique<TClasseParamNFe>(id); },
         [](int id) { return std::make_unique<TClasseParamNFe>(id); },
         {"ID_EMPRESA"}},
        porConstrutor<TClassePARAM_FINANCEIRO>("FINANCEIRO", {"ID_EMPRESA"}),
        porConstrutor<TClassePARAM_COMPRAS>("COMPRAS", {"ID_EMPRESA"}),
        porConstrutor<TClassePARAM_DAV>("DAV", {"ID_EMPRESA"}),
        porConstrutor<TClassePARAM_OV>("OV", {"ID_EMPRESA"}),
        porConstrutor<TClasseParamPED_Contrato>("PED_Contrato", {"ID_EMPRESA"}),
        porConstrutor<TClasseParamEntidades>("Entidades", {"ID_EMPRESA"}),
        {"CtrlSup",
         [](int) { return std::make_unique<TClasseParamCtrlSup>(); },
         [](int id) { return std::make_unique<TClasseParamCtrlSup>(id); },
         {"ID_EMPRESA"},
         carimbo},
        {"EmailDaEmpresa",
         [](int) { return std::make_unique<TClasseParamEmail>(); },
         [](int id) { return std::make_unique<TClasseParamEmail>(id); },
         {"ID_EMPRESA"},
         carimbo,
         {"ID_USUARIO"}},
        {"EmailDoUsuario",
         [](int) { return std::make_unique<TClasseParamEmail>(); },
         [](int id) { return std::make_unique<TClasseParamEmail>(id, id + 50); },
         {"ID_EMPRESA", "ID_USUARIO"},
         carimbo},
        {"PCP",
         [](int) { return std::make_unique<TClasseParamPCP>(); },
         [](int id) { return std::make_unique<TClasseParamPCP>(id); },
         {"ID_EMPRESA"},
         carimbo,
         {},
         {"TEMPO_TURNO"}},
        porConstrutor<TClasseParamApiKavrin>("ApiKavrin", {"ID_EMPRESA"}),
        porConstrutor<TClassePARAM_INTEGRACAO>("INTEGRACAO", {"ID_EMPRESA"}),
    };
}

// The tests here write the company code and the login straight into Sistema, so the destructor
// resets both, along with the company object.
class ParametrosEmpresaTest : public DataObjectFixture {
protected:
    ParametrosEmpresaTest() : DataObjectFixture({"sequencial", "param_empresa"}) {}
    ~ParametrosEmpresaTest() override {
        Sistema->SetEmpresa(nullptr);
        Sistema->_CodigoEmpresaLogada = 0;
        Sistema->_LoginUsuarioLogado.clear();
    }

    int contar(const QString& sql) { return db.scalar(sql).toInt(); }
};

TEST_F(ParametrosEmpresaTest, EveryClassSavesAndReloadsEachColumnAndLeavesTheNeighbouringRowAlone) {
    for (const ParametroCaso& caso : casosEmpresa()) {
        SCOPED_TRACE(caso.nome);
        // The seed makes the two rows differ: an integer column at position 5 holds 105 in row 7
        // and 205 in row 8. A value read from the wrong row or column then shows up.
        for (const auto& [id, seed] : {std::pair{7, 1}, {8, 2}}) {
            const auto novo = caso.novo(id);
            semeia(*novo, caso, id, seed);
            ASSERT_TRUE(novo->Salvar());
        }
        // Row 8 is edited through an object loaded from the database, so this save has to update
        // and not insert. The integer at position 5 becomes 305.
        const auto oito = caso.carregar(8);
        ASSERT_FALSE(oito->IsEmpty);
        semeia(*oito, caso, 8, 3);
        ASSERT_TRUE(oito->Salvar());

        // Row 7 must still hold the values of seed 1, which fails if the update of row 8 reached
        // more than its own row.
        EXPECT_EQ(diferencas(*caso.carregar(7), caso, 7, 1), QStringList());
        EXPECT_EQ(diferencas(*caso.carregar(8), caso, 8, 3), QStringList());
        EXPECT_TRUE(caso.carregar(9)->IsEmpty);
    }
    // These rows are identified by their company, so no sequence may be drawn for a column other
    // than ID.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TSEQUENCIAL WHERE TUPLA <> 'ID'"), 0);
    // The company's e-mail row and its user's are two rows.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_EMAIL WHERE ID_EMPRESA = 8"), 2);
}

TEST_F(ParametrosEmpresaTest, AnIdChangedAfterTheLookupWritesThatRowAndLeavesTheLoadedOneAsItWas) {
    int mudados = 0;
    for (const ParametroCaso& caso : casosEmpresa()) {
        SCOPED_TRACE(caso.nome);
        // A class that maps no property to its company stands for the row of its lookup whatever happens.
        if (!caso.novo(0)->GetDAO().DicionarioDados().GetDado("ID_EMPRESA"))
            continue;
        ++mudados;
        for (const auto& [id, seed] : {std::pair{7, 1}, {8, 2}}) {
            const auto novo = caso.novo(id);
            semeia(*novo, caso, id, seed);
            ASSERT_TRUE(novo->Salvar());
        }
        // Company 7's object is given company 8, which has a row, then company 9, which has none.
        const auto mudado = caso.carregar(7);
        // The same object is used for both steps, so it must look at its current company at every
        // save: 8 leads to an update and 9 to an insert.
        for (const auto& [id, seed] : {std::pair{8, 3}, {9, 4}}) {
            semeia(*mudado, caso, id, seed);
            ASSERT_TRUE(mudado->Salvar());
            EXPECT_EQ(diferencas(*caso.carregar(id), caso, id, seed), QStringList()) << id;
            // The condition is built from the identity columns, for example "ID_EMPRESA = 8 AND
            // ID_USUARIO = 58" for a user's e-mail. Exactly one match shows that the save made no
            // second row for an existing id.
            QStringList condicoes;
            for (const QString& coluna : caso.identidade)
                condicoes << QString("%1 = %2").arg(coluna, identidadeDe(caso, coluna, id).toString());
            EXPECT_EQ(contar(QString("SELECT COUNT(*) FROM %1 WHERE %2")
                                 .arg(mudado->GetDAO().NomeTabela, condicoes.join(" AND "))),
                      1)
                << id;
        }
        // The object was loaded from row 7, but that row must keep seed 1 after both saves.
        EXPECT_EQ(diferencas(*caso.carregar(7), caso, 7, 1), QStringList());
    }
    // Keeps the test from passing with little checked: at least 10 of the 13 cases must get past
    // the skip above.
    EXPECT_GE(mudados, 10);
}

TEST_F(ParametrosEmpresaTest, TheTablesMapFourHundredAndNinetyFourColumns) {
    int colunas = 0;
    for (const ParametroCaso& caso : casosEmpresa()) {
        // The user's e-mail case has the same class as the company's, so counting it would add the
        // same columns twice. An object for id 0 is enough, since only its mapping is read.
        if (QString(caso.nome) != "EmailDoUsuario")
            colunas += static_cast<int>(caso.novo(0)->GetDAO().DicionarioDados().Dados().size());
    }
    // The total changes with any column mapped or dropped in these classes, so this number has to
    // be changed together with the mapping.
    EXPECT_EQ(colunas, 494);
}

TEST_F(ParametrosEmpresaTest, NFeLooksUpOnlyAPositiveCompanyAndDerivesItsCopiesAndMasks) {
    db.execute("INSERT INTO TPARAM_NFE (ID_EMPRESA, SERIE, QTD_ITENS_DANFE, DECIMAIS_QTDADE) VALUES (5, '2', 30, 4)");
    // Company 0 stands for no company: nothing is loaded, and the save is refused instead of
    // writing a row under 0.
    TClasseParamNFe semEmpresa(0);
    EXPECT_TRUE(semEmpresa.IsEmpty);
    EXPECT_FALSE(semEmpresa.Salvar());
    TClasseParamNFe semLinha(6);
    EXPECT_TRUE(semLinha.IsEmpty);
    EXPECT_EQ(semLinha.serie, "");
    EXPECT_EQ(semLinha.decimaisQtdade, 0);

    TClasseParamNFe nfe(5);
    EXPECT_EQ(nfe.serie, "2");
    EXPECT_EQ(nfe.nrItensNF, 30);
    // nrItensNF and qtdItensDanfe are two names for one value. Writing 40 to the first must show
    // in the second and, after the save, in the column QTD_ITENS_DANFE.
    nfe.nrItensNF = 40;
    EXPECT_EQ(nfe.qtdItensDanfe, 40);
    EXPECT_EQ(nfe.maskQtdade(), GetMascaraDecimais(4));
    // The number of copies is 2 or 3 for the options that ask for it. The others give 1, including
    // those that print nothing, such as taenSemAcao.
    for (const auto& [apos, vias] :
         {std::pair{taenAbrePDF, 1}, {taenImp1via, 1}, {taenImp2via, 2}, {taenImp3via, 3}, {taenSemAcao, 1}}) {
        nfe.aposEnvioNF = apos;
        EXPECT_EQ(nfe.getNumeroViasNFE(), vias) << apos;
    }
    ASSERT_TRUE(nfe.Salvar());
    EXPECT_EQ(contar("SELECT QTD_ITENS_DANFE FROM TPARAM_NFE WHERE ID_EMPRESA = 5"), 40);
}

TEST_F(ParametrosEmpresaTest, SaveHooksStampTheUserAndTheLoggedInCompany) {
    Sistema->_CodigoEmpresaLogada = 4;
    // The stamp is the login of the user that the login found, not the text that was typed.
    Sistema->_LoginUsuarioLogado = "ANA";
    logInUser("ana.lima");
    // No company is set on this object. That the row is found under company 4 shows the save took
    // it from the session.
    TClasseParamCtrlSup ctrlSup;
    ctrlSup.habCtrlSupCaixa = true;
    ASSERT_TRUE(ctrlSup.Salvar());
    const TClasseParamCtrlSup salvo(4);
    EXPECT_TRUE(salvo.habCtrlSupCaixa);
    EXPECT_EQ(salvo.OPERADOR, "ana.lima");
    EXPECT_FALSE(salvo.DT_HR_ATUALIZACAO.isEmpty());

    // A row being inserted on a screen belongs to the logged-in company.
    TClasseParamCtrlSup nova;
    // The 9 is there to be overwritten: SetInsercao itself puts the logged-in company and the time
    // in place, before any save.
    nova.ID_EMPRESA = 9;
    nova.SetInsercao();
    EXPECT_EQ(nova.ID_EMPRESA, 4);
    EXPECT_FALSE(nova.DT_HR_ATUALIZACAO.isEmpty());

    TClasseParamEmail email(4);
    email.smtp = "smtp.exemplo";
    ASSERT_TRUE(email.Salvar());
    EXPECT_EQ(TClasseParamEmail(4).OPERADOR, "ana.lima");
    TClasseParamPCP producao(4);
    ASSERT_TRUE(producao.Salvar());
    EXPECT_EQ(TClasseParamPCP(4).OPERADOR, "ana.lima");
    // Nobody logged in: the stamp is empty, whatever was typed.
    Sistema->SetEmpresa(nullptr);
    // This object was already saved with the stamp "ana.lima", so the save has to clear the old
    // stamp and not just skip it.
    ASSERT_TRUE(email.Salvar());
    EXPECT_EQ(TClasseParamEmail(4).OPERADOR, "");

    // Removing the company object leaves the company code at 4, and a new PCP object takes its
    // company from that code when it is constructed. With the code at 0 it starts at 0.
    const TClasseParamPCP pcp;
    EXPECT_EQ(pcp.ID_EMPRESA, 4);
    EXPECT_EQ(pcp.TIPO_CUSTO_FICHA_TECNICA, tcftCustoMedio);
    Sistema->_CodigoEmpresaLogada = 0;
    EXPECT_EQ(TClasseParamPCP().ID_EMPRESA, 0);
    // Nobody logged in and no company: nothing to save under.
    TClasseParamCtrlSup semEmpresa;
    EXPECT_FALSE(semEmpresa.Salvar());
    // The one row is that of company 4 from the first save. The object put in insertion was never
    // saved, and the last save was refused.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_CTRL_SUP"), 1);
}

TEST_F(ParametrosEmpresaTest, TheCompanysEmailNeverLoadsAUsersRow) {
    // The user's row is inserted alone at first, so a lookup by company without a filter on the
    // user would find it and fail the check below.
    db.execute("INSERT INTO TPARAM_EMAIL (ID_EMPRESA, ID_USUARIO, SMTP) VALUES (2, 9, 'usuario')");
    EXPECT_TRUE(TClasseParamEmail(2).IsEmpty);
    db.execute("INSERT INTO TPARAM_EMAIL (ID_EMPRESA, ID_USUARIO, SMTP) VALUES (2, NULL, 'empresa')");
    TClasseParamEmail daEmpresa(2);
    EXPECT_EQ(daEmpresa.smtp, "empresa");
    EXPECT_EQ(TClasseParamEmail(2, 9).smtp, "usuario");
    daEmpresa.conta = "loja";
    ASSERT_TRUE(daEmpresa.Salvar());
    // The account was saved on the company's row, so the user's row of the same company must still
    // have none.
    EXPECT_EQ(db.scalar("SELECT CONTA FROM TPARAM_EMAIL WHERE ID_USUARIO = 9"), QVariant());
    // A company's row may be stored with no user or with user 0, and the condition accepts both.
    EXPECT_EQ(db.scalar("SELECT CONTA FROM TPARAM_EMAIL WHERE ID_USUARIO IS NULL OR ID_USUARIO = 0").toString(),
              "loja");
}

TEST_F(ParametrosEmpresaTest, DefaultsAndDerivedValues) {
    db.execute("INSERT INTO TPARAM_API_KAVRIN (ID_EMPRESA, HOST) VALUES (3, '')");
    TClasseParamApiKavrin api(3);
    EXPECT_EQ(api.GetHOST(), "0.0.0.0");
    ASSERT_TRUE(api.Salvar());
    EXPECT_EQ(db.scalar("SELECT HOST FROM TPARAM_API_KAVRIN WHERE ID_EMPRESA = 3").toString(), "0.0.0.0");
    const TClasseParamApiKavrin padrao;
    EXPECT_EQ(padrao.EXPIRATION_TOKEN, 24);
    EXPECT_EQ(padrao.TIME_OUT, 1000);
    EXPECT_EQ(padrao.PORTA, 9000);

    TClasseParamPCP pcp;
    struct Caso {
        TTipoCustoFichaTecnica tipo;
        double custo;
        double medio;
        double esperado;
    };
    // The type names the preferred cost, and the other one is used when the preferred is zero.
    // With tcftCusto, 0 and 12.5 give 12.5, while 3 and 12.5 give 3; two zeros give 0.
    for (const Caso& caso :
         {Caso{tcftCusto, 0, 0, 0}, Caso{tcftCustoMedio, 0, 0, 0}, Caso{tcftCusto, 0, 12.5, 12.5},
          Caso{tcftCusto, 3, 12.5, 3}, Caso{tcftCustoMedio, 3, 0, 3}, Caso{tcftCustoMedio, 3, 12.5, 12.5}}) {
        pcp.TIPO_CUSTO_FICHA_TECNICA = caso.tipo;
        EXPECT_DOUBLE_EQ(pcp.ObterCustoMateriaPrima(caso.custo, caso.medio), caso.esperado);
    }
    const std::vector<TOpcaoComboBox> decimais = TClasseParamPCP::GetListDecimais();
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(decimais.size(), 11U);
    EXPECT_EQ(decimais.front().Descricao, "Inteiro");
    EXPECT_EQ(decimais[1].Descricao, "01 Casa decimal");
    EXPECT_EQ(decimais[2].Descricao, "02 Casas decimais");
    EXPECT_EQ(decimais.back().Descricao, "10 Casas decimais");
    // The position in the list equals the number of decimals and the stored value is that number
    // as text, so entry 3 holds "3".
    for (int casas = 0; casas <= 10; ++casas)
        EXPECT_EQ(decimais[casas].Value, QString::number(casas));
    // The options are read by position, so reordering one of these lists breaks the checks even if
    // its texts stay the same.
    EXPECT_EQ(TClasseParamPCP::GetListTipoControleProducao()[1].Descricao, "Por Operação");
    EXPECT_EQ(TClasseParamPCP::GetListTipoCustoFichaTecnica()[0].Descricao, "Custo Medio");
    EXPECT_EQ(TClasseParamPCP::GetListTipoProducao()[0].Value, "1");
    EXPECT_EQ(TClasseParamPCP::GetListTipoQuebra()[1].Descricao, "Baixo para cima");
    EXPECT_EQ(TClasseParamPCP::GetListMetodoPlanejamentoProd()[0].Descricao, "Por Pedido de Venda");
    // This overload takes the costs from the object it is given: the product's cost of 3 is not
    // zero, so it wins over the average of 12.5. A null pointer, or an object that is not a
    // product such as pcp itself, gives 0.
    TProdutos produto;
    produto.custo = 3;
    produto.CustoMedio = 12.5;
    pcp.TIPO_CUSTO_FICHA_TECNICA = tcftCusto;
    EXPECT_DOUBLE_EQ(pcp.ObterCustoMateriaPrima(&produto), 3);
    EXPECT_DOUBLE_EQ(pcp.ObterCustoMateriaPrima(nullptr), 0);
    EXPECT_DOUBLE_EQ(pcp.ObterCustoMateriaPrima(&pcp), 0);

    TClassePARAM_COMPRAS compras;
    // The mask follows the decimals field at the moment of the call, so no save or reload is
    // needed after changing it.
    compras.decimaisValor = 3;
    EXPECT_EQ(compras.maskValor(), GetMascaraDecimais(3));
    TClasseParamPED_Contrato pedidos;
    pedidos.decimaisQtdade = 1;
    EXPECT_EQ(pedidos.maskQtdade(), GetMascaraDecimais(1));

    TClassePARAM_OV ov;
    ov.ID_EMPRESA = 2;
    ov.HAB_EDT_DESCRICAO_ITEM = tlSim;
    ov.ATIVAR_VENDA_RAPIDA = tlNao;
    ASSERT_TRUE(ov.Salvar());
    EXPECT_EQ(contar("SELECT HAB_EDT_DESCRICAO_ITEM FROM TPARAM_OV WHERE ID_EMPRESA = 2"), 1);
    EXPECT_EQ(contar("SELECT ATIVAR_VENDA_RAPIDA FROM TPARAM_OV WHERE ID_EMPRESA = 2"), 0);
}

TEST_F(ParametrosEmpresaTest, TheIntegrationsTakeTheInstallationsMarketplaceApplicationOnce) {
    // Without the installation's application nothing is stored.
    EXPECT_TRUE(TClassePARAM_INTEGRACAO(1).IsEmpty);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_INTEGRACAO"), 0);

    sistema.folder.set(deployment::MarketplaceAppId, "1234567890123456");
    sistema.folder.set(deployment::MarketplaceClientSecret, "abcdefghijklmnopqrstuvwxyz012345");
    // Constructing the object is enough to create the company's row with both settings. Salvar is
    // not called here.
    const TClassePARAM_INTEGRACAO nova(1);
    EXPECT_EQ(nova.ID_EMPRESA, 1);
    EXPECT_EQ(db.scalar("SELECT ML_APP_ID FROM TPARAM_INTEGRACAO WHERE ID_EMPRESA = 1").toString(), "1234567890123456");
    EXPECT_EQ(db.scalar("SELECT ML_CLIENT_SECRET FROM TPARAM_INTEGRACAO WHERE ID_EMPRESA = 1").toString(),
              "abcdefghijklmnopqrstuvwxyz012345");

    // Company 2 already has an application of its own. The installation's must not replace it, nor
    // fill in the secret beside it, since the two values would then belong to different
    // applications.
    db.execute("INSERT INTO TPARAM_INTEGRACAO (ID, ID_EMPRESA, ML_APP_ID) VALUES (50, 2, '99')");
    const TClassePARAM_INTEGRACAO propria(2);
    EXPECT_EQ(propria.ML_APP_ID, "99");
    EXPECT_EQ(propria.ID, 50);
    EXPECT_EQ(db.scalar("SELECT ML_CLIENT_SECRET FROM TPARAM_INTEGRACAO WHERE ID_EMPRESA = 2"), QVariant());
    // One row was made by the constructor for company 1 and one was inserted for company 2, so
    // loading an existing row added none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_INTEGRACAO"), 2);
}

// Here the row has a number in ID apart from its company, so changing the company alone would
// leave the object pointing at the old row. The save must settle the number again from the
// company.
TEST_F(ParametrosEmpresaTest, ARowOfItsOwnNumberGivenAnotherCompanyTakesThatCompanysNumberOrANewOne) {
    db.execute("INSERT INTO TPARAM_INTEGRACAO (ID, ID_EMPRESA, ML_APP_ID) VALUES (50, 2, 'dois')");
    db.execute("INSERT INTO TPARAM_INTEGRACAO (ID, ID_EMPRESA, ML_APP_ID) VALUES (60, 3, 'tres')");
    TClassePARAM_INTEGRACAO integracao(2);
    ASSERT_EQ(integracao.ID, 50);

    // Company 3 already owns row 60, so the object changes from number 50 to 60 and updates that
    // row.
    integracao.ID_EMPRESA = 3;
    integracao.CHAVE_BLING = "B3";
    ASSERT_TRUE(integracao.Salvar());
    EXPECT_EQ(integracao.ID, 60);
    // Company 4 has no row, so the save needs a number that is neither the loaded 50 nor the 60
    // just used.
    integracao.ID_EMPRESA = 4;
    integracao.CHAVE_BLING = "B4";
    ASSERT_TRUE(integracao.Salvar());
    EXPECT_NE(integracao.ID, 50);
    EXPECT_NE(integracao.ID, 60);

    // Row 50 must still belong to company 2 and have no key. A save that went by the loaded number
    // would have moved it to company 3.
    EXPECT_EQ(db.scalar("SELECT ID_EMPRESA FROM TPARAM_INTEGRACAO WHERE ID = 50"), 2);
    EXPECT_EQ(db.scalar("SELECT CHAVE_BLING FROM TPARAM_INTEGRACAO WHERE ID = 50"), QVariant());
    EXPECT_EQ(db.scalar("SELECT CHAVE_BLING FROM TPARAM_INTEGRACAO WHERE ID = 60").toString(), "B3");
    EXPECT_EQ(db.scalar("SELECT ID_EMPRESA FROM TPARAM_INTEGRACAO WHERE ID = 60"), 3);
    EXPECT_EQ(db.scalar("SELECT CHAVE_BLING FROM TPARAM_INTEGRACAO WHERE ID_EMPRESA = 4").toString(), "B4");
    // The two inserted rows plus the one made for company 4.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TPARAM_INTEGRACAO"), 3);
}

class ParametrosFinanceiroTest : public DataObjectFixture {
protected:
    // There is no session clean-up here because the test sets neither a company nor a login.
    ParametrosFinanceiroTest() : DataObjectFixture({"param_empresa", "pagamentos", "contas"}) {}
};

TEST_F(ParametrosFinanceiroTest, ThePaymentTypeAndAccountFollowTheirIds) {
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (4, 'CREDITO LOJA')");
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (5, 'VALE')");
    db.execute("INSERT INTO TCONTAS (ID, ID_EMPRESA, DESCRICAO, TIPO_COBRANCA) VALUES (8, 1, 'PIX', 1)");
    TClassePARAM_FINANCEIRO param;
    // With no id set the getters still return an object, an empty one with Id 0, so a caller gets
    // a reference it can read without a null check.
    EXPECT_EQ(param.tipoPgtoCredito().Id, 0);
    EXPECT_EQ(param.ContaPixaPay().Id, 0);

    param.ID_TIPO_PGTO_CREDITO = 4;
    param.ID_CONTA_PIXAPAY = 8;
    TClasseTipoPagamento* credito = &param.tipoPgtoCredito();
    EXPECT_EQ(credito->Descricao, "CREDITO LOJA");
    // The addresses are compared because equal contents would not show whether the row had been
    // read again.
    EXPECT_EQ(&param.tipoPgtoCredito(), credito);
    EXPECT_EQ(param.ContaPixaPay().Descricao, "PIX");

    param.ID_TIPO_PGTO_CREDITO = 5;
    EXPECT_EQ(param.tipoPgtoCredito().Descricao, "VALE");

    // An id without a row gives an empty object, and the same one, edits and all, at every call while the id stays.
    param.ID_TIPO_PGTO_CREDITO = 9;
    param.ID_CONTA_PIXAPAY = 9;
    // The object's own Id is 0 while the id asked for is 9. The getter must therefore remember
    // which id it looked up: comparing with the object's Id would reload at every call and lose
    // the edits made below.
    EXPECT_EQ(param.tipoPgtoCredito().Id, 0);
    param.tipoPgtoCredito().Descricao = "NOVO";
    param.ContaPixaPay().Descricao = "NOVA";
    EXPECT_EQ(param.tipoPgtoCredito().Descricao, "NOVO");
    EXPECT_EQ(param.ContaPixaPay().Descricao, "NOVA");
}

}  // namespace
}  // namespace novaprox
