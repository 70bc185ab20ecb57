#include "LayoutFixture.h"
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

/// Every text that the operator line held, in order.
class OperatorLine : public Pattern::IObserver {
public:
    void ReceberAtualizacao() override { texts << Sistema->MsgOperador(); }
    QStringList texts;
};

class SistemaConfigEmpresaTest : public DataObjectFixture {
protected:
    SistemaConfigEmpresaTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "empresas", "usuarios", "referencias", "sequencial", "param_empresa", "param_pdv",
                             "param_secoes"}) {
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ) "
            "VALUES (1, 'Loja Um Ltda', 'Loja Um', '11.111.111/0001-11')");
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ) "
            "VALUES (2, 'Loja Dois Ltda', 'Loja Dois', '22.222.222/0001-22')");
        db.execute("INSERT INTO TUSUARIOS (ID, LOGIN, STATUS) VALUES (5, 'ana', 1)");
        db.execute("INSERT INTO TUSUARIOS (ID, LOGIN, STATUS) VALUES (6, 'bia', 1)");
        Sistema->_INIT = false;
        Sistema->Observers.add(&linha);
    }
    ~SistemaConfigEmpresaTest() override {
        TDmCfgLayout::Destroy();
        Sistema->SetEmpresa(nullptr);
    }

    LayoutFixture layout;
    OperatorLine linha;
};

TEST_F(SistemaConfigEmpresaTest, ALoginLoadsTheCompanyAndOpensTheLayoutsOfItsUser) {
    Sistema->CarregaConfigEmpresa(1, "ana");
    EXPECT_TRUE(Sistema->_INIT);
    EXPECT_EQ(Sistema->_CodigoEmpresaLogada, 1);
    ASSERT_NE(Sistema->Empresa(), nullptr);
    EXPECT_EQ(Sistema->Empresa()->id, 1);
    ASSERT_NE(Sistema->Empresa()->UsuarioLogado, nullptr);
    EXPECT_EQ(Sistema->Empresa()->UsuarioLogado->ID, 5);
    ASSERT_NE(TDmCfgLayout::Instance(), nullptr);
    EXPECT_TRUE(TDmCfgLayout::Instance()->Conectado());
    EXPECT_EQ(TDmCfgLayout::Escopo().IdEmpresa, 1);
    EXPECT_EQ(TDmCfgLayout::Escopo().CNPJEmpresa, "11.111.111/0001-11");
    EXPECT_EQ(TDmCfgLayout::Escopo().Login, "ana");
    ASSERT_GE(linha.texts.size(), 3);
    EXPECT_EQ(linha.texts.first(), "Carregando confirgurações da Empresa");
    EXPECT_EQ(linha.texts.mid(linha.texts.size() - 2), (QStringList{"Carregando cache de layout global...", ""}));
    TDmCfgLayout::Instance()->GravarPropriedade("FRM", "K", "de ana");

    // The same login again, then another company and user: the store follows the new login.
    Sistema->CarregaConfigEmpresa();
    EXPECT_EQ(TDmCfgLayout::Instance()->LerPropriedade("FRM", "K"), "de ana");
    const std::shared_ptr<TEmpresa> primeira = Sistema->Empresa();
    primeira->Permissoes.Add("VENDAS");
    primeira->UsuarioLogado->Permissoes.Add("VENDAS", "PEDIDOS");
    const TParametros* parametros = primeira->Parametros.get();
    Sistema->CarregaConfigEmpresa(2, "bia");
    // The company object that the program holds is refilled with the new company.
    const std::shared_ptr<TEmpresa>& segunda = Sistema->Empresa();
    ASSERT_EQ(segunda.get(), primeira.get());
    EXPECT_EQ(segunda->id, 2);
    EXPECT_EQ(segunda->CNPJ, "22.222.222/0001-22");
    EXPECT_EQ(segunda->Permissoes.Count(), 1);
    ASSERT_NE(segunda->UsuarioLogado, nullptr);
    EXPECT_EQ(segunda->UsuarioLogado->ID, 6);
    EXPECT_EQ(segunda->UsuarioLogado->Permissoes.Count(), 0);
    EXPECT_EQ(segunda->Parametros.get(), parametros);
    EXPECT_EQ(TDmCfgLayout::Escopo().IdEmpresa, 2);
    EXPECT_EQ(TDmCfgLayout::Escopo().Login, "bia");
    EXPECT_EQ(TDmCfgLayout::Instance()->LerPropriedade("FRM", "K"), "");
}

TEST_F(SistemaConfigEmpresaTest, AFailedLoadReachesTheCallerWithTheOperatorLineCleared) {
    EXPECT_THAT(errorOf([] { Sistema->CarregaConfigEmpresa(9, "ana"); }),
                HasText("Não foi possível carregar dados da Empresa!"));
    EXPECT_EQ(Sistema->_CodigoEmpresaLogada, 0);
    ASSERT_FALSE(linha.texts.isEmpty());
    EXPECT_EQ(linha.texts.first(), "Carregando confirgurações da Empresa");
    EXPECT_FALSE(linha.texts.contains("Carregando cache de layout global..."));
    EXPECT_TRUE(Sistema->MsgOperador().isEmpty());
}

TEST_F(SistemaConfigEmpresaTest, AFailedChangeOfCompanyKeepsTheIdsThatRowsAreStampedWith) {
    Sistema->CarregaConfigEmpresa(1, "ana");
    EXPECT_THAT(errorOf([] { Sistema->CarregaConfigEmpresa(9, "bia"); }),
                HasText("Não foi possível carregar dados da Empresa!"));
    // Every loaded object is still the first company's, and so are the ids that new rows take.
    EXPECT_EQ(Sistema->Empresa()->id, 1);
    EXPECT_EQ(Sistema->_CodigoEmpresaLogada, 1);
    EXPECT_EQ(Sistema->_LoginUsuarioLogado, "ana");
}

}  // namespace
}  // namespace novaprox
