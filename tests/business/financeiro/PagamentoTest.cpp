#include "business/cadastros/RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"
#include "platform/Lists.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class PagamentoTest : public DataObjectFixture {
protected:
    PagamentoTest() : DataObjectFixture({"sequencial", "pagamentos"}) {}

    int count(const QString& tabela) { return db.execute("SELECT COUNT(*) FROM " + tabela).rows[0][0].toInt(); }
};

TEST_F(PagamentoTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    // Each class's columns, and the base's IDCLASS (and the type's derived financing text).
    EXPECT_EQ(TClasseTipoPagamento::Info().properties().size(), 38u + 2);
    EXPECT_EQ(TClasseCondicaoPagamento::Info().properties().size(), 15u + 1);
    expectRoundTrip<TClasseTipoPagamento>(db);
    expectRoundTrip<TClasseCondicaoPagamento>(db);
}

TEST_F(PagamentoTest, APaymentTypeIsFoundByExactTextAndABlankOneFindsNothing) {
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO, TECLA_ATALHO, CODIGO_ECOMMERCE) VALUES (1, '', '', '')");
    db.execute(
        "INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO, TECLA_ATALHO, CODIGO_ECOMMERCE) "
        "VALUES (2, 'Dinheiro', 'F2', 'dn')");
    EXPECT_EQ(TClasseTipoPagamento(2).Descricao, "Dinheiro");
    EXPECT_EQ(TClasseTipoPagamento(QString("Dinheiro")).Id, 2);
    EXPECT_EQ(TClasseTipoPagamento::CreateByAtalhoTeclado("F2")->Id, 2);
    EXPECT_EQ(TClasseTipoPagamento::CreateByCodigoECommerce("dn")->Id, 2);
    EXPECT_EQ(TClasseTipoPagamento(QString("dinheiro")).Id, 0);
    EXPECT_EQ(TClasseTipoPagamento(3).Id, 0);
    for (const QString& branco : {QString(), QString(" ")}) {
        EXPECT_EQ(TClasseTipoPagamento(branco).Id, 0);
        EXPECT_EQ(TClasseTipoPagamento::CreateByAtalhoTeclado(branco)->Id, 0);
        EXPECT_EQ(TClasseTipoPagamento::CreateByCodigoECommerce(branco)->Id, 0);
    }
}

TEST_F(PagamentoTest, TheReservedTypesAndTermsAreCreatedOnceAsInternal) {
    const auto ni = TClasseTipoPagamento::CreateNI();
    EXPECT_GT(ni->Id, 0);
    EXPECT_EQ(ni->Descricao, "NI");
    EXPECT_EQ(TClasseTipoPagamento::CreateNI()->Id, ni->Id);
    EXPECT_EQ(count("TTIPO_PAGAMENTO"), 1);
    const auto multi = TClasseTipoPagamento::CreateMultiPagto();
    const auto sem = TClasseTipoPagamento::CreateSemPagamento();
    EXPECT_EQ(TClasseTipoPagamento::CreateSemPagamento()->Id, sem->Id);
    EXPECT_EQ(count("TTIPO_PAGAMENTO"), 3);
    const ResultSet tipos = db.execute("SELECT DESCRICAO, USO_INTERNO, TIPO_USO FROM TTIPO_PAGAMENTO ORDER BY ID");
    EXPECT_EQ(tipos.rows[1][0].toString(), "MULTI-PAGTO");
    EXPECT_EQ(tipos.rows[2][0].toString(), "SEM PAGAMENTO");
    for (const auto& linha : tipos.rows) {
        EXPECT_EQ(linha[1].toInt(), 1);
        EXPECT_EQ(linha[2].toInt(), tupAmbos);
    }

    const auto condicao = TClasseCondicaoPagamento::CreateSemPagamento();
    EXPECT_GT(condicao->Id, 0);
    EXPECT_EQ(TClasseCondicaoPagamento::CreateSemPagamento()->Id, condicao->Id);
    TClasseCondicaoPagamento::CreateNI();
    TClasseCondicaoPagamento::CreateMultiPagto();
    EXPECT_EQ(count("TCONDICAO_PGTO"), 3);
    const ResultSet condicoes = db.execute("SELECT DESCRICAO, USO_INTERNO, TIPO_USO FROM TCONDICAO_PGTO ORDER BY ID");
    EXPECT_EQ(condicoes.rows[0][0].toString(), "SEM PAGAMENTO");
    EXPECT_EQ(condicoes.rows[1][0].toString(), "NI");
    for (const auto& linha : condicoes.rows) {
        EXPECT_EQ(linha[1].toInt(), 1);
        EXPECT_EQ(linha[2].toInt(), tucpAmbos);
    }
}

TEST_F(PagamentoTest, ABoletoIsFiscalType10OrADescriptionThatSaysSo) {
    struct Caso {
        const char* descricao;
        int fiscal;
        bool boleto;
    };
    int id = 0;
    for (const Caso& caso : {Caso{"Boleto Bancário", 0, true}, Caso{"PIX ou boLeto", 1, true},
                             Caso{"Cobrança", 10, true}, Caso{"Cartão", 15, false}, Caso{"", 0, false}}) {
        db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO, TIPO_PAGAMENTO_FISCAL) VALUES (?, ?, ?)",
                   {++id, caso.descricao, caso.fiscal});
        EXPECT_EQ(TClasseTipoPagamento(id).EhBoleto(), caso.boleto) << caso.descricao;
        EXPECT_EQ(TClasseTipoPagamento::IsBoleto(id), caso.boleto) << caso.descricao;
    }
    EXPECT_FALSE(TClasseTipoPagamento::IsBoleto(0));
    EXPECT_FALSE(TClasseTipoPagamento::IsBoleto(99));
}

TEST_F(PagamentoTest, CreditIsControlledOnlyWhereTheCompanyAndTheTypeBothSaySo) {
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, CONTROLA_LIM_CRED, CONTROLA_INADIMPLENTE) VALUES (1, 1, 0)");
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, CONTROLA_LIM_CRED, CONTROLA_INADIMPLENTE) VALUES (2, 0, 1)");
    EXPECT_TRUE(TClasseTipoPagamento::ControlaCredito(1, tpLimiteCredito, tlSim));
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(1, tpInadimplencia, tlSim));
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(2, tpLimiteCredito, tlSim));
    EXPECT_TRUE(TClasseTipoPagamento::ControlaCredito(2, tpInadimplencia, tlSim));
    for (int id : {1, 2}) {
        EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(id, tpLimiteCredito, tlNao));
        EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(id, tpInadimplencia, tlNao));
    }
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(0, tpLimiteCredito, tlSim));
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(3, tpLimiteCredito, tlSim));
}

TEST_F(PagamentoTest, WithoutAnArgumentCreditFollowsTheLoggedInCompanysParameter) {
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, CONTROLA_LIM_CRED, CONTROLA_INADIMPLENTE) VALUES (1, 1, 0)");
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(1, tpLimiteCredito)) << "no company";
    auto empresa = std::make_shared<TEmpresa>();
    Sistema->SetEmpresa(empresa);
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(1, tpLimiteCredito)) << "no parameters";
    empresa->Parametros = std::make_shared<TParametros>();
    empresa->Parametros->paramFinanceiro = std::make_unique<TClassePARAM_FINANCEIRO>();
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(1, tpLimiteCredito));
    empresa->Parametros->paramFinanceiro->habLimiteCredInad = tlSim;
    EXPECT_TRUE(TClasseTipoPagamento::ControlaCredito(1, tpLimiteCredito));
    EXPECT_FALSE(TClasseTipoPagamento::ControlaCredito(1, tpInadimplencia));
    Sistema->SetEmpresa(nullptr);
}

TEST_F(PagamentoTest, TheFinancingModeHasItsName) {
    TClasseTipoPagamento tipo;
    const std::vector<std::pair<TModalidadeFinanciamentoTEF, QString>> nomes = {
        {mfTefNI, "NI"},
        {mfTefAVista, "À Vista"},
        {mfTefParceladoEmissor, "Parcelado ADM"},
        {mfTefParceladoEstab, "Parcelado Loja"},
        {mfTefPreDatado, ""},
        {mfTefCreditoEmissor, ""}};
    for (const auto& [modalidade, nome] : nomes) {
        tipo.ModalidadeFinanciamento = modalidade;
        EXPECT_EQ(tipo.StrModalidadeFinanciamento(), nome);
        EXPECT_EQ(tipo.GetPropertyValue("StrModalidadeFinanciamento").toString(), nome);
    }
}

TEST_F(PagamentoTest, TermsAreFoundByDescriptionAndByNumberOfInstalments) {
    db.execute("INSERT INTO TCONDICAO_PGTO (ID, DESCRICAO, NR_PARCALAS) VALUES (1, '', 1)");
    db.execute("INSERT INTO TCONDICAO_PGTO (ID, DESCRICAO, NR_PARCALAS) VALUES (2, '30/60', 2)");
    db.execute("INSERT INTO TCONDICAO_PGTO (ID, DESCRICAO, NR_PARCALAS, CODIGO_ECOMMERCE) VALUES (3, 'Loja', 2, '99')");
    EXPECT_EQ(TClasseCondicaoPagamento(3).Descricao, "Loja");
    EXPECT_EQ(TClasseCondicaoPagamento(QString("30/60")).Id, 2);
    EXPECT_EQ(TClasseCondicaoPagamento::CreatebyParcela(2)->Id, 2);
    EXPECT_EQ(TClasseCondicaoPagamento::CreatebyParcelaLojaIntegrada(2)->Id, 3);
    EXPECT_EQ(TClasseCondicaoPagamento::CreatebyParcelaLojaIntegrada(1)->Id, 0);
    EXPECT_EQ(TClasseCondicaoPagamento::CreatebyParcela(5)->Id, 0);
    for (const QString& branco : {QString(), QString(" ")})
        EXPECT_EQ(TClasseCondicaoPagamento(branco).Id, 0);
}

TEST_F(PagamentoTest, ThePlanOfTermsHoldsTheirInstalmentsInInstalmentOrder) {
    db.execute(
        "INSERT INTO TCONDICAO_PGTO (ID, DESCRICAO, NR_PARCALAS, PERC_ACRESCIMO, TAXA_OPERADORA, "
        "DIAS_LIBERACAO, QTD_PARCELAS_TEF, TIPO_USO_TEF) VALUES (5, '30/60/90', 3, 2.5, 3.5, 30, 3, 1)");
    // Stored out of order: a plan read in the database's order would pay the last instalment first.
    db.execute("INSERT INTO TCONDICAO_PGTOI VALUES (5, 3, 90, 33.34)");
    db.execute("INSERT INTO TCONDICAO_PGTOI VALUES (5, 1, 30, 33.33)");
    db.execute("INSERT INTO TCONDICAO_PGTOI VALUES (5, 2, 60, 33.33)");
    db.execute("INSERT INTO TCONDICAO_PGTOI VALUES (6, 1, 0, 100)");
    TClasseCondicaoPagamento condicao(5);
    const std::shared_ptr<TCondPgto> plano = condicao.ToCondPagto();
    ASSERT_TRUE(plano);
    EXPECT_EQ(plano->ToString(), "5 - 30/60/90");
    EXPECT_EQ(plano->NrParcelas, 3);
    EXPECT_DOUBLE_EQ(plano->PerAcrescimo, 2.5);
    EXPECT_DOUBLE_EQ(plano->TaxaOperadora, 0);
    EXPECT_EQ(plano->DiasLiberacao, 0);
    EXPECT_EQ(plano->QtdParcelasTEF, 3);
    EXPECT_EQ(plano->TipoUsoParcelaTEF, tupTEF);
    EXPECT_TRUE(plano->TipoFechamento.isEmpty());
    ASSERT_EQ(plano->Parcelas.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(plano->GetParcela(index)->Parcela, index + 1);
        EXPECT_EQ(plano->GetParcela(index)->NrDias, 30 * (index + 1));
    }
    EXPECT_DOUBLE_EQ(plano->GetParcela(2)->PerParcela, 33.34);

    EXPECT_FALSE(TClasseCondicaoPagamento().ToCondPagto());
    Sistema->DBUtil.reset();
    const std::shared_ptr<TCondPgto> semConexao = condicao.ToCondPagto();
    ASSERT_TRUE(semConexao);
    EXPECT_EQ(semConexao->CodCondicao, 5);
    EXPECT_TRUE(semConexao->Parcelas.empty());
}

TEST_F(PagamentoTest, APlanGeneratesFindsAndCopiesItsInstalments) {
    TCondPgto plano;
    EXPECT_EQ(plano.GetParcela(0), nullptr);
    EXPECT_EQ(plano.FindParcela(1), nullptr);
    plano.NrParcelas = 3;
    plano.GerarParcelas(30);
    ASSERT_EQ(plano.Parcelas.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(plano.GetParcela(index)->Parcela, index + 1);
        EXPECT_EQ(plano.GetParcela(index)->NrDias, 30);
        EXPECT_DOUBLE_EQ(plano.GetParcela(index)->PerParcela, 100.0 / 3);
    }
    EXPECT_THROW(plano.GetParcela(3), RangeError);
    EXPECT_THROW(plano.GetParcela(-1), RangeError);
    EXPECT_EQ(plano.FindParcela(2), plano.GetParcela(1));
    EXPECT_EQ(plano.FindParcela(4), nullptr);

    const std::unique_ptr<TParcCondPgto> solta = TCondPgto::AddParcela(45, 12.5, 7);
    EXPECT_EQ(plano.Parcelas.size(), 3u);
    EXPECT_EQ(solta->Parcela, 7);
    EXPECT_EQ(solta->NrDias, 45);
    EXPECT_DOUBLE_EQ(solta->PerParcela, 12.5);
    const TParcCondPgto* nova = plano.AddParcela();
    EXPECT_EQ(plano.Parcelas.size(), 4u);
    EXPECT_EQ(nova->Parcela, 1);
    EXPECT_EQ(nova->NrDias, 0);

    plano.CodCondicao = 8;
    plano.DESCRICAO = "Três vezes";
    plano.TipoUsoParcelaTEF = tupTEF;
    const std::shared_ptr<TCondPgto> copia = plano.Clone();
    plano.ClearParcelas();
    EXPECT_TRUE(plano.Parcelas.empty());
    EXPECT_EQ(copia->ToString(), "8 - Três vezes");
    EXPECT_EQ(copia->TipoUsoParcelaTEF, tupTEF);
    ASSERT_EQ(copia->Parcelas.size(), 4u);
    EXPECT_EQ(copia->GetParcela(2)->Parcela, 3);

    const std::shared_ptr<TCondPgto> lido = TCondPgto::FromJsonString(copia->ToJsonString());
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ToJsonString(), copia->ToJsonString());
    EXPECT_EQ(lido->GetParcela(1)->NrDias, 30);
    EXPECT_EQ(TParcCondPgto::FromJsonString(solta->ToJsonString())->NrDias, 45);
    for (const QString& vazio : {QString(), QString("null")}) {
        EXPECT_FALSE(TCondPgto::FromJsonString(vazio));
        EXPECT_FALSE(TParcCondPgto::FromJsonString(vazio));
    }
    for (const QString& errado : {QString("[1]"), QString("12")}) {
        EXPECT_THAT(errorOf([&] { TCondPgto::FromJsonString(errado); }),
                    HasText("The input value is not a valid Object"));
        EXPECT_THROW(TParcCondPgto::FromJsonString(errado), ConvertError);
    }
}

}  // namespace
}  // namespace novaprox
