#include "../cadastros/RoundTrip.h"
#include "business/acesso/UClasseUsuEmp.h"
#include "business/acesso/UFuncoes.Criptografia.h"
#include "business/cadastros/UClassePessoa.h"
#include "core/USistema.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class UsuarioTest : public DataObjectFixture {
protected:
    UsuarioTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "param_empresa", "empresas", "usuarios"}) {
        sistema.folder.setPasswordAlphabets();
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO, CNPJ_CPF) VALUES (70, 'Ana Lima', '123.456.789-09')");
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO, CNPJ_CPF) VALUES (71, 'Bia Reis', '987.654.321-00')");
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, SITUACAO) VALUES (1, 'Loja "
            "Um Ltda', 'Loja Um', "
            "'11.111.111/0001-11', 1)");
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, SITUACAO) VALUES (2, 'Loja "
            "Dois Ltda', 'Loja Dois', "
            "'22.222.222/0001-22', 1)");
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, SITUACAO) VALUES (3, 'Loja "
            "Tres Ltda', 'Loja Tres', "
            "'33.333.333/0001-33', 0)");
        // "Senha1" is stored as "Vhqkd4"; "Senha!1" encodes to the same, the "!" being outside the alphabet.
        db.execute(
            "INSERT INTO TUSUARIOS (ID, ID_ENTIDADE, LOGIN, SENHA, NIVEL, STATUS) "
            "VALUES (5, 70, 'ana', 'Vhqkd4', 1, 1)");
        db.execute("INSERT INTO TUSUARIOS (ID, LOGIN, SENHA, STATUS) VALUES (6, 'bia', 'Vhqkd4', 2)");
        db.execute("INSERT INTO TUSUARIOS (ID, LOGIN, SENHA, STATUS) VALUES (7, 'caio', 'Vhqkd4', 0)");
        db.execute("INSERT INTO TUSUARIOS (ID, LOGIN, SENHA, STATUS) VALUES (8, 'davi', '', 1)");
        for (const char* link : {"(1, 5, 1)", "(2, 6, 1)", "(3, 7, 1)", "(4, 8, 1)", "(5, 5, 3)"})
            db.execute(QString("INSERT INTO TPERM_USU_EMP (ID, ID_USUARIO, ID_EMPRESA) VALUES ") + link);
    }
};

TEST_F(UsuarioTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    db.execute("DELETE FROM TUSUARIOS");
    db.execute("DELETE FROM TPERM_USU_EMP");
    db.execute("DELETE FROM TEMPRESAS_GRUPO_EMPRESARIAL");
    expectRoundTrip<TClasseUsuario>(db);
    expectRoundTrip<TClasseUsuEmp>(db);
}

TEST_F(UsuarioTest, PasswordsEncodeThroughTheThreeSubstitutions) {
    for (const auto& [senha, codificada] :
         {std::pair{"abc", "def"}, {"Senha1", "Vhqkd4"}, {"Senha!1", "Vhqkd4"}, {"çã!", ""}, {"", ""}})
        EXPECT_EQ(CodificaSenha(senha), codificada) << senha;
}

TEST_F(UsuarioTest, AnUnsetOrMisshapenAlphabetIsAClearError) {
    sistema.folder.set(deployment::SubstituicaoSenha2, "");
    EXPECT_EQ(errorOf([] { CodificaSenha("abc"); }),
              "A configuração SubstituicaoSenha2 não foi definida em Implantacao.ini.");
    sistema.folder.set(deployment::SubstituicaoSenha2, "ABC");
    EXPECT_EQ(errorOf([] { CodificaSenha("abc"); }),
              "A configuração SubstituicaoSenha2 de Implantacao.ini deve ter 64 caracteres, e tem 3.");
    TClasseUsuEmp link;
    EXPECT_THAT(errorOf([&] { link.Autenticar("ana", "Senha1", 1); }), HasText("SubstituicaoSenha2"));
}

TEST_F(UsuarioTest, UsersAreFoundByIdLoginAndPasswordAndABlankLoginFindsNothing) {
    const TClasseUsuario ana(5);
    EXPECT_EQ(ana.Login, "ana");
    EXPECT_EQ(ana.IdEntidade, 70);
    EXPECT_EQ(ana.nivel, nuSupervisor);
    EXPECT_EQ(ana.Situacao, stAtivo);
    EXPECT_TRUE(TClasseUsuario(99).IsEmpty);
    EXPECT_EQ(TClasseUsuario::CreateFromLogin("bia")->ID, 6);
    EXPECT_TRUE(TClasseUsuario::CreateFromLogin("Bia")->IsEmpty);
    EXPECT_EQ(TClasseUsuario::CreateFromUsuPwd("ana", "Senha1")->ID, 5);
    for (const auto& [login, senha] : {std::pair{"ana", "senha1"},
                                       {"zeca", "Senha1"},
                                       {"", "Senha1"},
                                       {" ", "abc"},
                                       // Encodes to nothing, which must not match davi's empty password.
                                       {"davi", ""},
                                       {"davi", "!!"}}) {
        const auto usuario = TClasseUsuario::CreateFromUsuPwd(login, senha);
        EXPECT_TRUE(usuario->IsEmpty) << login << " " << senha;
        EXPECT_TRUE(usuario->Login.isEmpty());
    }
    for (const QString& blank : {QString(), QString("  ")})
        EXPECT_TRUE(TClasseUsuario::CreateFromLogin(blank)->IsEmpty);
}

TEST_F(UsuarioTest, AnInactiveUserIsValidAndAStatusOutsideTheThreeIsNot) {
    TClasseUsuario usuario;
    usuario.Login = "eva";
    usuario.Senha = "def";
    usuario.Situacao = stInativo;
    usuario.SetInsercao();
    ASSERT_TRUE(usuario.Salvar());
    EXPECT_EQ(TClasseUsuario::CreateFromLogin("eva")->Situacao, stInativo);
    TClasseUsuario invalido;
    invalido.Login = "fia";
    invalido.Senha = "def";
    invalido.Situacao = static_cast<TSituacaoRegistro>(7);
    invalido.SetInsercao();
    EXPECT_THAT(errorOf([&] { invalido.Salvar(); }), HasText("Por favor, preencha o campo Status."));
}

TEST_F(UsuarioTest, EveryLoginFormRunsTheChecksInOrder) {
    struct Caso {
        const char* login;
        const char* senha;
        int empresa;
        const char* erro;
    };
    const Caso casos[] = {
        {"zeca", "Senha1", 9, "Empresa não localizada!"},
        {"ana", "Senha1", 0, "Empresa não localizada!"},
        {"zeca", "Senha1", 1, "Usuário não localizado!"},
        {"ana", "errada", 1, "Usuário não localizado!"},
        {"bia", "Senha1", 1, "Usuário bloqueado!"},
        {"caio", "Senha1", 1, "Usuário desativado!"},
        {"ana", "Senha1", 2, "Usuário sem permissão de acesso a empresa: Loja Dois"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.login) + " " + std::to_string(caso.empresa));
        TClasseUsuEmp link;
        EXPECT_EQ(errorOf([&] { link.Autenticar(caso.login, caso.senha, caso.empresa); }), caso.erro);
        EXPECT_EQ(errorOf([&] { link.AutenticarApp(caso.login, caso.senha, caso.empresa); }), caso.erro);
        EXPECT_EQ(errorOf([&] { TClasseUsuEmp::DoAutenticar(caso.login, caso.senha, caso.empresa); }), caso.erro);
    }

    TClasseUsuEmp link;
    EXPECT_TRUE(link.Autenticar("ana", "Senha1", 1));
    EXPECT_EQ(link.Id, 1);
    EXPECT_EQ(link.ClasseEmp->NomeFantasia, "Loja Um");
    EXPECT_EQ(link.ClasseUsu->ID, 5);
    EXPECT_EQ(link.AutenticarApp("ana", "Senha1", 3), 70);
    EXPECT_EQ(link.Id, 5);
    // The first login's link does not let the second one through.
    db.execute("DELETE FROM TPERM_USU_EMP WHERE ID = 5");
    EXPECT_EQ(errorOf([&] { link.Autenticar("ana", "Senha1", 3); }),
              "Usuário sem permissão de acesso a empresa: Loja Tres");
    EXPECT_EQ(link.Id, 0);

    const auto feito = TClasseUsuEmp::DoAutenticar("ana", "Senha1", 1);
    EXPECT_EQ(feito->IdUsuario, 5);
    EXPECT_EQ(feito->IdEmpresa, 1);
    EXPECT_EQ(feito->ClasseEmp->IDd, 1);
    EXPECT_EQ(feito->ClasseUsu->Login, "ana");
    db.execute("UPDATE TUSUARIOS SET ID_ENTIDADE = NULL WHERE ID = 5");
    EXPECT_EQ(link.AutenticarApp("ana", "Senha1", 1), 0);
}

TEST_F(UsuarioTest, LinksAreFoundByIdOrByCompanyAndUser) {
    EXPECT_EQ(TClasseUsuEmp(2).IdUsuario, 6);
    EXPECT_EQ(TClasseUsuEmp(3, 5).Id, 5);
    EXPECT_TRUE(TClasseUsuEmp(5, 3).IsEmpty);
    EXPECT_TRUE(TClasseUsuEmp(99).IsEmpty);
}

TEST_F(UsuarioTest, TheActiveUsersAndCompaniesAreListed) {
    TClasseUsuEmp link;
    EXPECT_EQ(link.ListarUsuarios(), (QStringList{"ana", "davi"}));
    const std::vector<TOpcaoComboBox> opcoes = link.OpcoesEmpresas();
    ASSERT_EQ(opcoes.size(), 2u);
    EXPECT_EQ(opcoes[0].Descricao, "11.111.111/0001-11   // Loja Um");
    EXPECT_EQ(opcoes[0].Value, "1");
    EXPECT_EQ(opcoes[1].Value, "2");
    // Loaded once: a company made active later is not seen by the same object.
    db.execute("UPDATE TEMPRESAS_GRUPO_EMPRESARIAL SET SITUACAO = 1 WHERE ID = 3");
    EXPECT_EQ(link.Empresas().Count(), 2);
    EXPECT_EQ(TClasseUsuEmp().Empresas().Count(), 3);
}

TEST_F(UsuarioTest, TheDataSetJoinsTheUsersPerson) {
    TClasseUsuario ana(5);
    const std::unique_ptr<Query> query = ana.DataSet();
    ASSERT_TRUE(query);
    ASSERT_EQ(query->rowCount(), 1);
    EXPECT_EQ(query->field("NOME_RAZAO").asString(), "Ana Lima");
    EXPECT_EQ(query->field("CNPJ_CPF").asString(), "123.456.789-09");
    EXPECT_EQ(query->field("NIVEL").asInt(), 1);
    EXPECT_EQ(query->field("ID_ENTIDADE").asInt(), 70);
    TClasseUsuario sem;
    EXPECT_EQ(sem.DataSet()->rowCount(), 0);
}

TEST_F(UsuarioTest, TheUsersPersonFollowsItsIdAndIsNeverMissing) {
    TClasseUsuario ana(5);
    EXPECT_EQ(ana.funcionario()->Codigo, 70);
    EXPECT_EQ(ana.getStrUsuario(), "Ana Lima");
    EXPECT_EQ(ana.funcionario(), ana.funcionario());
    ana.IdEntidade = 71;
    EXPECT_EQ(ana.getStrUsuario(), "Bia Reis");
    for (const int semPessoa : {0, 99, -3}) {
        ana.IdEntidade = semPessoa;
        ASSERT_NE(ana.funcionario(), nullptr);
        EXPECT_EQ(ana.funcionario()->Codigo, 0) << semPessoa;
        EXPECT_EQ(ana.getStrUsuario(), "ana");
    }
    TClasseUsuario vazio;
    EXPECT_EQ(vazio.funcionario()->Codigo, 0);
    EXPECT_EQ(vazio.getStrUsuario(), "");
}

TEST_F(UsuarioTest, TheContextMakesItsLinkOnFirstUse) {
    TClasseUsuEmp& link = Sistema->ClasseUsuEmp();
    EXPECT_TRUE(link.IsEmpty);
    EXPECT_EQ(&Sistema->ClasseUsuEmp(), &link);
}

}  // namespace
}  // namespace novaprox
