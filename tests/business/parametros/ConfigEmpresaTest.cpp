/*
 * Loads the logged-in company, its user and its parameters into the context Sistema through
 * TClasseConfigEmpresa, and checks what happens to objects that callers already hold. entrar()
 * sets the company code and login in Sistema and then calls Carregar(), which reads both from
 * there. A successful load refills the same company and parameter objects, whereas a failed one
 * must leave them as they were. Tests of a single step call CarregaDadosEmpresa,
 * CarregaDadosUsuario or CarregaParametros directly. Logos and marker files go to the test's
 * program folder.
 */
#include <QDir>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClasseRamoAtividade.h"
#include "business/parametros/UClasseConfigEmpresa.h"
#include "business/parametros/UClassePARAM_INTEGRACAO.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class ConfigEmpresaTest : public DataObjectFixture {
protected:
    ConfigEmpresaTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "empresas", "usuarios", "referencias", "sequencial", "param_empresa", "param_pdv",
                             "param_secoes"}) {
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE) VALUES (10, 'Campinas', 'SP', '3509502')");
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE) VALUES (20, 'Londrina', 'PR', '4113700')");
        db.execute("INSERT INTO TRAMO_ATIVIDADE (ID, DESCRICAO) VALUES (4, 'Comércio')");
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (70, 'Ana Lima')");
        // User 5 takes a name from entity 70, while user 6 has no entity. No row exists for the
        // login "zeca", which the tests use as the unknown user.
        db.execute("INSERT INTO TUSUARIOS (ID, ID_ENTIDADE, LOGIN, STATUS) VALUES (5, 70, 'ana', 1)");
        db.execute("INSERT INTO TUSUARIOS (ID, LOGIN, STATUS) VALUES (6, 'bia', 1)");
        // No inserted column tells the environment; the company is expected to report
        // tambHomologacao with this file present in the program folder.
        sistema.folder.write("HOMOLOGA");
    }
    // The login code and name live in Sistema as well, so they are cleared together with the
    // company to keep them from the next test.
    ~ConfigEmpresaTest() override {
        Sistema->SetEmpresa(nullptr);
        Sistema->_CodigoEmpresaLogada = 0;
        Sistema->_LoginUsuarioLogado.clear();
    }

    /// Company 1 has every column that the loader reads, its logos and two state registrations.
    void empresaCompleta() {
        // Neighbouring columns mostly hold different values, so a field read from the wrong column
        // shows up. The site and e-mail addresses are written with capitals on purpose, since the
        // loader is expected to lower them. The three images are bound as parameters because they
        // are binary.
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, IE, IM, CNAE, "
            "RNTRC_EMPRESA, "
            "TAF, NRO_REG_ESTADUAL, NR_AUTORIZACAO_NF_CONJUGADA, CRT, PERC_APROV_ICMS, ID_CIDADE, CEP, ENDERECO, "
            "NUMERO, BAIRRO, COMPLEMENTO, LATITUDE, LONGITUDE, TELEFONE, FAX, CELULAR, HOME_PAGE, EMAIL, "
            "EMAIL_CONTABILIDADE, EMAIL_FATURAMENTO, EMAIL_FINANCEIRO, ID_RAMO_ATIVIDADE, CERTIFICADO_DIGITAL, "
            "VALIDADE_CERTIFICADO, DT_AVISO_CERTIFICADO, CERT_SSLLIB, CERT_CRYPTLIB, CERT_HTTPLIB, CERT_XMLSIGNLIB, "
            "CERT_SSLTYPE, IND_PERFIL, TIPO, IND_SIMPLES_HIBRIDO, TP_REGIME_IBSCBS_PENDENTE, CATIVSN_PADRAO, "
            "ALIQ_IBS_UF_SN, ALIQ_IBS_MUN_SN, ALIQ_CBS_SN, IND_ATIVIDADE, IND_SUBTIPO_ATIVIDADE, PERFIL_SPED, "
            "DT_HR_ATUALIZACAO, DATA_INICIO_BLOCOX, VLR_CAPITALSOCIAL, VLR_UNITARIOCOTAS, REGIME_TRIBUTACAO_ISS, "
            "COD_TABELA_SERVICO, PC_ISSQN, PC_INSS, PC_CSLL, PC_IR, TIPO_LIGACAO, GRUPO_TENSAO, COD_VINCULACAO_SAT, "
            "COR_PDV, LOGO, LOGO_MONO, LOGO_PDV) VALUES (1, 'Loja Um Ltda', 'Loja Um', '11.111.111/0001-11', "
            "'IE1', 'IM1', '4711', 'RN1', 'TAF1', 'NRE1', 'NFC1', 3, 12.5, 10, '13000-000', 'Rua A', '10', 'Centro', "
            "'Sala 2', -22.9, -47.06, '1911', '1912', '1913', 'WWW.LOJA.COM', 'Loja@Um.com', 'CONTA@Um.com', "
            "'Fat@Um.com', 'Fin@Um.com', 4, 'CERT1', '2027-01-31 10:00:00', '2026-12-01', 1, 2, 3, 1, 6, 'A', 1, 1, "
            "'PEND', 'CAT', 1.5, 2.5, 3.5, '2', 7, 2, '2026-02-03 04:05:06', '2025-01-01', 1000.0, 10.0, 3, 'SRV', "
            "2.0, 11.0, 1.0, 1.5, 2, 3, 'SAT-LINK', 7, ?, ?, ?)",
            {QByteArray("JPEG1"), QByteArray("BMP1"), QByteArray("PDV1")});
        // The punctuation is deliberate: GetIEUF is expected to return "90.1-2" as "9012".
        db.execute("INSERT INTO TEMPRESA_INSCRICAO_ESTADUAL (ID, ID_EMPRESA, UF, IE) VALUES (1, 1, 'PR', '90.1-2')");
        db.execute("INSERT INTO TEMPRESA_INSCRICAO_ESTADUAL (ID, ID_EMPRESA, UF, IE) VALUES (2, 1, 'MG', '7')");
    }

    /// Company 2 has only a name, a city and one state registration.
    void empresaSimples() {
        // A colour is stored here but no PDV image, a pairing that matters later: the loaded
        // colour stays 0 and does not become 9.
        db.execute(
            "INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ, ID_CIDADE, CRT, COR_PDV) "
            "VALUES (2, 'Loja Dois Ltda', 'Loja Dois', '22.222.222/0001-22', 20, 1, 9)");
        db.execute("INSERT INTO TEMPRESA_INSCRICAO_ESTADUAL (ID, ID_EMPRESA, UF, IE) VALUES (3, 2, 'SC', '55')");
    }

    // Both values must be in Sistema before Carregar() runs, since it takes no arguments. Errors
    // pass straight through, so tests that expect one set the values themselves and call
    // Carregar() inside errorOf.
    static void entrar(int empresa, const QString& login) {
        Sistema->_CodigoEmpresaLogada = empresa;
        Sistema->_LoginUsuarioLogado = login;
        TClasseConfigEmpresa::Carregar();
    }
};

TEST_F(ConfigEmpresaTest, TheCompanysRowRegistrationsCityBranchAndUserAreLoaded) {
    empresaCompleta();
    entrar(1, "ana");
    ASSERT_TRUE(Sistema->Empresa());
    const TEmpresa& e = *Sistema->Empresa();
    EXPECT_EQ(e.id, 1);
    EXPECT_EQ(e.NomeRazao, "Loja Um Ltda");
    EXPECT_EQ(e.nomeFantasia, "Loja Um");
    EXPECT_EQ(e.CNPJ, "11.111.111/0001-11");
    EXPECT_EQ(QStringList({e.IE, e.IM, e.cnae, e.RNTRC, e.TAF, e.NRE, e.nrAutorizacaoNfConjugada}),
              QStringList({"IE1", "IM1", "4711", "RN1", "TAF1", "NRE1", "NFC1"}));
    // The stored number 3 means the third regime, because the column counts from one.
    EXPECT_EQ(e.crt, CRT_LucroReal);
    EXPECT_DOUBLE_EQ(e.pcAprovICMS, 12.5);
    ASSERT_TRUE(e.Municipio);
    EXPECT_EQ(e.Municipio->Nome, "Campinas");
    ASSERT_TRUE(e.RamoAtividade);
    EXPECT_EQ(e.RamoAtividade->Descricao, "Comércio");
    EXPECT_EQ(QStringList({e.CEP, e.ENDERECO, e.numero, e.BAIRRO, e.COMPLEMENTO}),
              QStringList({"13000-000", "Rua A", "10", "Centro", "Sala 2"}));
    EXPECT_DOUBLE_EQ(e.Latitude, -22.9);
    EXPECT_DOUBLE_EQ(e.Longitude, -47.06);
    EXPECT_EQ(QStringList({e.telefone, e.fax, e.celular}), QStringList({"1911", "1912", "1913"}));
    EXPECT_EQ(QStringList({e.site, e.Email, e.emailContabilidade, e.emailFaturamento, e.emailFinanceiro}),
              QStringList({"www.loja.com", "loja@um.com", "conta@um.com", "fat@um.com", "fin@um.com"}));
    EXPECT_EQ(e.certificado, "CERT1");
    EXPECT_EQ(e.validadeCertificado, DateTime(2027, 1, 31, 10));
    EXPECT_EQ(e.dtAvisoCertificado, DateTime(2026, 12, 1));
    EXPECT_EQ(std::vector<int>({e.CERT_SSLLIB, e.CERT_CRYPTLIB, e.CERT_HTTPLIB, e.CERT_XMLSIGNLIB, e.CERT_SSLTYPE}),
              std::vector<int>({1, 2, 3, 1, 6}));
    EXPECT_EQ(e.indPerfil, "A");
    EXPECT_EQ(e.tipoEmpresa, teFilial);
    EXPECT_EQ(e.OPTANTE_SIMPLES_HIBRIDO, 1);
    EXPECT_EQ(e.TP_REGIME_IBSCBS_PENDENTE, "PEND");
    EXPECT_EQ(e.CATIVSN_PADRAO, "CAT");
    // The weights keep the three rates apart in one comparison: 1.5 + 2.5 x 10 + 3.5 x 100 =
    // 376.5, and swapping any two of them would change the sum.
    EXPECT_DOUBLE_EQ(e.ALIQ_IBS_UF_SN + e.ALIQ_IBS_MUN_SN * 10 + e.ALIQ_CBS_SN * 100, 1.5 + 25 + 350);
    EXPECT_EQ(e.indAtividade, TpAtiv_Comercios);
    EXPECT_EQ(e.indSuTipoAtividade, 7);
    EXPECT_EQ(e.perfilSped, 2);
    EXPECT_EQ(e.DtHrAtualizacao, DateTime(2026, 2, 3, 4, 5, 6));
    EXPECT_EQ(e.Ambiente, tambHomologacao);
    EXPECT_EQ(e.DataInicioBlocoX, DateTime(2025, 1, 1));
    EXPECT_DOUBLE_EQ(e.vlCapitalSocial, 1000);
    EXPECT_DOUBLE_EQ(e.vlUnitCotas, 10);
    EXPECT_EQ(e.regimeTributacaoIss, 3);
    EXPECT_EQ(e.codTabelaServico, "SRV");
    EXPECT_EQ(std::vector<double>({e.pcISQN, e.pcINSS, e.pcCsll, e.pcIR}), std::vector<double>({2, 11, 1, 1.5}));
    EXPECT_EQ(e.tipoLigacaoEletrica, 2);
    EXPECT_EQ(e.grupoTensaoEletrica, 3);
    EXPECT_EQ(e.COD_VINCULACAO_SAT, "SAT-LINK");
    EXPECT_EQ(e.corPDV, 7);

    ASSERT_EQ(e.InscricoesEstaduais.size(), 2u);
    EXPECT_EQ(e.GetIEUF("PR"), "9012");
    EXPECT_EQ(e.GetIEUF("MG"), "7");

    ASSERT_TRUE(e.UsuarioLogado);
    EXPECT_EQ(e.UsuarioLogado->ID, 5);
    // The login "ana" is followed directly by the name from entity 70, so this also shows that the
    // user's person was read.
    EXPECT_EQ(e.GetUser_Nome(), "anaAna Lima");
    // The city and state come from the TCIDADES row with id 10, and the complement "Sala 2" is not
    // part of this text.
    EXPECT_EQ(e.GetEndereco(), "Rua A, 10, 13000-000, Centro, Campinas - SP");
}

TEST_F(ConfigEmpresaTest, TheLogosAreWrittenUnderTheCompanysNamesAndStaleOnesGo) {
    empresaCompleta();
    empresaSimples();
    const ProgramFolder& pasta = sistema.folder;
    // Three of these names carry no company number and must go when company 1 loads. The two with
    // a 2 belong to company 2 and are only dealt with when that company loads.
    for (const char* antigo : {"logo.jpg", "logo_mono.bmp", "logo_pdv.jpg", "logo2.jpg", "logo_pdv2.jpg"})
        pasta.write(antigo, "velho");

    entrar(1, "ana");
    const TEmpresa& um = *Sistema->Empresa();
    // The company's id is placed before the extension, so the images of several companies can lie
    // in one folder.
    EXPECT_EQ(um.pathImgLogo, pasta.path("logo1.jpg"));
    EXPECT_EQ(um.pathImgLogoMono, pasta.path("logo_mono1.bmp"));
    EXPECT_EQ(um.pathImgPDV, pasta.path("logo_pdv1.jpg"));
    EXPECT_EQ(pasta.read("logo1.jpg"), "JPEG1");
    EXPECT_EQ(pasta.read("logo_mono1.bmp"), "BMP1");
    EXPECT_EQ(pasta.read("logo_pdv1.jpg"), "PDV1");
    for (const char* antigo : {"logo.jpg", "logo_mono.bmp", "logo_pdv.jpg"})
        EXPECT_FALSE(pasta.exists(antigo)) << antigo;

    // A company without images names its files all the same, and its own stale copies are deleted.
    entrar(2, "ana");
    const TEmpresa& dois = *Sistema->Empresa();
    EXPECT_EQ(dois.pathImgLogo, pasta.path("logo2.jpg"));
    EXPECT_EQ(dois.pathImgPDV, pasta.path("logo_pdv2.jpg"));
    EXPECT_FALSE(pasta.exists("logo2.jpg"));
    EXPECT_FALSE(pasta.exists("logo_pdv2.jpg"));
    // Cleaning up for company 2 must not touch the files that company 1 wrote.
    EXPECT_TRUE(pasta.exists("logo1.jpg"));
}

TEST_F(ConfigEmpresaTest, AnotherCompanyRefillsTheObjectsThatCallersHoldAndLeavesNothingElseOfTheFirst) {
    empresaCompleta();
    empresaSimples();
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, ID_CLI_CONS_FINAL, DECIMAIS_QTDADE) VALUES (1, 5, 4)");
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, ID_CLI_CONS_FINAL, DECIMAIS_QTDADE) VALUES (2, 8, 1)");
    entrar(1, "ana");
    // What the screens and services of a program hold once it has logged in.
    const std::shared_ptr<TEmpresa> empresa = Sistema->Empresa();
    const std::shared_ptr<TParametros> parametros = empresa->Parametros;
    // This plain pointer and the reference below stay usable only if the loader writes into the
    // existing objects; replacing them would leave both dangling.
    const TParamGeral* geral = parametros->paramGeral.get();
    const TPermissaoEmpresa& permissoes = empresa->Permissoes;
    // The permission, certificate path and password are set in memory and appear in no inserted
    // row. They show what a change of company keeps and what it resets: the permission stays, the
    // other two are emptied.
    empresa->Permissoes.Add("VENDAS");
    empresa->caminhoCertificado = "/certs/um.pfx";
    empresa->senhaCertificado = "segredo";
    empresa->UsuarioLogado->Permissoes.Add("VENDAS", "PEDIDOS");
    ASSERT_EQ(geral->idConsFinal, 5);

    entrar(2, "bia");
    // The same company object must now hold company 2, or the checks below would be reading stale
    // data.
    ASSERT_EQ(Sistema->Empresa().get(), empresa.get());
    EXPECT_EQ(empresa->id, 2);
    EXPECT_EQ(empresa->NomeRazao, "Loja Dois Ltda");
    EXPECT_EQ(empresa->crt, CRT_Simples);
    EXPECT_EQ(empresa->Municipio->Nome, "Londrina");
    // Company 2 has no activity branch, yet the field still points to an object, an empty one with
    // Id 0, so callers can read through it.
    EXPECT_EQ(empresa->RamoAtividade->Id, 0);
    ASSERT_EQ(empresa->InscricoesEstaduais.size(), 1u);
    EXPECT_EQ(empresa->InscricoesEstaduais[0].uf, "SC");
    EXPECT_EQ(empresa->pathImgLogo, sistema.folder.path("logo2.jpg"));
    // The company's areas stay with the object; the user is the new login's, without the first one's rights.
    EXPECT_EQ(&empresa->Permissoes, &permissoes);
    EXPECT_TRUE(permissoes.TemPermissaoArea("VENDAS"));
    ASSERT_TRUE(empresa->UsuarioLogado);
    EXPECT_EQ(empresa->UsuarioLogado->Login, "bia");
    EXPECT_EQ(empresa->UsuarioLogado->Permissoes.Count(), 0);
    // What the loader does not copy starts afresh rather than carrying the first company's values.
    EXPECT_EQ(empresa->corPDV, 0);
    EXPECT_EQ(empresa->caminhoCertificado, "");
    EXPECT_EQ(empresa->senhaCertificado, "");
    // IND_ATIVIDADE is NULL here, which leaves the starting value of a fresh company. An empty
    // text is different and gives TpAtiv_Outros.
    EXPECT_EQ(empresa->indAtividade, TpAtiv_Industrialouequiparado);
    EXPECT_EQ(empresa->Email, "");
    // The same aggregate and sections hold company 2's values; its integration object is its own.
    EXPECT_EQ(empresa->Parametros, parametros);
    // The address is unchanged while the value below goes from 5 to 8: the section was refilled,
    // not swapped.
    EXPECT_EQ(parametros->paramGeral.get(), geral);
    EXPECT_EQ(geral->idConsFinal, 8);
    EXPECT_EQ(geral->decimaisQtdade, 1);
    ASSERT_TRUE(parametros->paramIntegracao);
    EXPECT_EQ(parametros->paramIntegracao->ID_EMPRESA, 2);
    EXPECT_EQ(parametros->idEmpresa, 2);
}

TEST_F(ConfigEmpresaTest, AChangeThatFailsHalfwayLeavesEveryHeldObjectWithTheFirstCompany) {
    empresaCompleta();
    empresaSimples();
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, ID_CLI_CONS_FINAL) VALUES (1, 5)");
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, ID_CLI_CONS_FINAL) VALUES (2, 8)");
    entrar(1, "ana");
    const std::shared_ptr<TEmpresa> empresa = Sistema->Empresa();
    // Plain pointers are enough here, since they are compared with the addresses found after the
    // failed load.
    const TClasseUsuario* usuario = empresa->UsuarioLogado.get();
    const TParamGeral* geral = empresa->Parametros->paramGeral.get();
    const TClasseParamNFe* nfe = empresa->Parametros->paramNFe.get();
    empresa->Permissoes.Add("VENDAS");

    // Company 2's general parameters are read, then a later section cannot be.
    db.execute("ALTER TABLE TPARAM_SPED DROP EMPRESA_SEM_CREDITO_IPI");
    // Set by hand because entrar() would let the expected exception escape from the test.
    Sistema->_CodigoEmpresaLogada = 2;
    Sistema->_LoginUsuarioLogado = "bia";
    // The column name in the error confirms that the load stopped at the altered table and not
    // earlier, for instance at the company row.
    EXPECT_THAT(errorOf([] { TClasseConfigEmpresa::Carregar(); }), HasText("EMPRESA_SEM_CREDITO_IPI"));
    EXPECT_EQ(Sistema->Empresa().get(), empresa.get());
    // A loader that wrote into the held objects while it was still reading would show company 2
    // here. The new values have to be gathered apart and moved in only when nothing can fail any
    // more.
    EXPECT_EQ(empresa->id, 1);
    EXPECT_EQ(empresa->nomeFantasia, "Loja Um");
    EXPECT_EQ(empresa->Municipio->Nome, "Campinas");
    EXPECT_EQ(empresa->InscricoesEstaduais.size(), 2u);
    EXPECT_EQ(empresa->UsuarioLogado.get(), usuario);
    EXPECT_EQ(usuario->Login, "ana");
    EXPECT_TRUE(empresa->Permissoes.TemPermissaoArea("VENDAS"));
    EXPECT_EQ(empresa->Parametros->paramGeral.get(), geral);
    // Company 2's value 8 had already been read when the load failed, yet the held section still
    // says 5.
    EXPECT_EQ(geral->idConsFinal, 5);
    EXPECT_EQ(empresa->Parametros->paramNFe.get(), nfe);
    EXPECT_EQ(empresa->Parametros->idEmpresa, 1);
    // The progress message has to be cleared on the error path too, or the operator would go on
    // seeing a step that has ended.
    EXPECT_EQ(Sistema->MsgOperador(), "");
}

TEST_F(ConfigEmpresaTest, TheSameCompanyIsRefreshedInPlace) {
    empresaCompleta();
    entrar(1, "ana");
    const std::shared_ptr<TEmpresa> empresa = Sistema->Empresa();
    // Added in memory only, so finding it after the refresh shows that the reload leaves the
    // company's permissions alone.
    empresa->Permissoes.Add("VENDAS");
    // Three changes are made at once: a name that must be taken over, an activity text that is not
    // in the list, and a new colour whose image has been removed.
    db.execute(
        "UPDATE TEMPRESAS_GRUPO_EMPRESARIAL SET NOME_FANTASIA = 'Loja Um Nova', IND_ATIVIDADE = '7', "
        "LOGO_PDV = NULL, COR_PDV = 3 WHERE ID = 1");
    db.execute("DELETE FROM TEMPRESA_INSCRICAO_ESTADUAL WHERE ID = 2");

    // Reloads the company step by itself, with the code still set in Sistema by entrar().
    TClasseConfigEmpresa::CarregaDadosEmpresa();
    EXPECT_EQ(Sistema->Empresa().get(), empresa.get());
    EXPECT_EQ(empresa->nomeFantasia, "Loja Um Nova");
    EXPECT_EQ(empresa->InscricoesEstaduais.size(), 1u);
    EXPECT_EQ(empresa->Permissoes.Count(), 1);
    // An activity text outside the list leaves the activity, and a missing image leaves the colour, as they were.
    EXPECT_EQ(empresa->indAtividade, TpAtiv_Comercios);
    EXPECT_EQ(empresa->corPDV, 7);
    // Although the colour is kept, the file written by the first load is deleted, since the row no
    // longer has an image.
    EXPECT_FALSE(sistema.folder.exists("logo_pdv1.jpg"));
}

TEST_F(ConfigEmpresaTest, TheUsersPermissionsStayOnlyWithTheSameLogin) {
    empresaCompleta();
    entrar(1, "ana");
    // The user is read through the company each time and no pointer to it is kept, because loading
    // another login may put a different object there.
    TEmpresa& empresa = *Sistema->Empresa();
    empresa.UsuarioLogado->Permissoes.Add("VENDAS", "PEDIDOS");
    empresa.UsuarioLogado->Permissoes.CustoVisivel = true;

    // The login is still "ana", so rights that were added in memory survive the reload of the
    // user.
    TClasseConfigEmpresa::CarregaDadosUsuario();
    EXPECT_TRUE(empresa.UsuarioLogado->Permissoes.TemPermissaoSubArea("PEDIDOS"));
    EXPECT_TRUE(empresa.UsuarioLogado->Permissoes.CustoVisivel);

    Sistema->_LoginUsuarioLogado = "bia";
    TClasseConfigEmpresa::CarregaDadosUsuario();
    EXPECT_EQ(empresa.UsuarioLogado->Login, "bia");
    // Rights belong to the login: carrying them over to "bia" would give one user the access of
    // another. The flag for visible costs follows the same rule.
    EXPECT_EQ(empresa.UsuarioLogado->Permissoes.Count(), 0);
    EXPECT_FALSE(empresa.UsuarioLogado->Permissoes.CustoVisivel);

    // An unknown login is an empty user, and it inherits nothing either.
    empresa.UsuarioLogado->Permissoes.Add("VENDAS", "PEDIDOS");
    Sistema->_LoginUsuarioLogado = "zeca";
    TClasseConfigEmpresa::CarregaDadosUsuario();
    // An unknown login leaves an empty user object, not a null one, so callers may still read its
    // fields.
    ASSERT_TRUE(empresa.UsuarioLogado);
    EXPECT_EQ(empresa.UsuarioLogado->Login, "");
    EXPECT_EQ(empresa.UsuarioLogado->Permissoes.Count(), 0);
}

TEST_F(ConfigEmpresaTest, AMissingCompanyRaisesAndKeepsThePreviousOneIntact) {
    empresaCompleta();
    entrar(1, "ana");
    const std::shared_ptr<TEmpresa> empresa = Sistema->Empresa();

    // No row has id 9, and the detail that follows the fixed first line of the message must name
    // that id.
    Sistema->_CodigoEmpresaLogada = 9;
    const QString erro = errorOf([] { TClasseConfigEmpresa::Carregar(); });
    EXPECT_TRUE(erro.startsWith("Não foi possível carregar dados da Empresa!\r\n")) << erro.toStdString();
    EXPECT_THAT(erro, HasText("9"));
    // The failed load must neither clear the context nor put an empty company in it, so the
    // earlier session can go on.
    EXPECT_EQ(Sistema->Empresa().get(), empresa.get());
    EXPECT_EQ(empresa->id, 1);
    EXPECT_EQ(empresa->UsuarioLogado->Login, "ana");

    // Before any login there is no company object to hand over, nor one to load the parameters of.
    Sistema->SetEmpresa(nullptr);
    // The code in Sistema is still 9, so this load fails as well, this time with no earlier
    // company to fall back on; the context must stay empty and not receive a partly filled object.
    EXPECT_THAT(errorOf([] { TClasseConfigEmpresa::Carregar(); }), HasText("Não foi possível carregar"));
    EXPECT_FALSE(Sistema->Empresa());
    EXPECT_THAT(errorOf([] { TClasseConfigEmpresa::CarregaParametros(); }), HasText("Não foi possível carregar"));
    EXPECT_EQ(Sistema->MsgOperador(), "");
}

TEST_F(ConfigEmpresaTest, ACompanyThatFailsHalfwayNeverReachesTheContext) {
    empresaCompleta();
    empresaSimples();
    entrar(1, "ana");
    const std::shared_ptr<TEmpresa> primeira = Sistema->Empresa();
    // A folder where company 2's logo goes makes its writing fail.
    db.execute("UPDATE TEMPRESAS_GRUPO_EMPRESARIAL SET LOGO = ? WHERE ID = 2", {QByteArray("JPEG2")});
    // Creating x inside it makes logo2.jpg a directory with content, so it can be neither opened
    // for writing as a file nor removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(sistema.folder.path("logo2.jpg/x")));
    Sistema->_CodigoEmpresaLogada = 2;
    EXPECT_THAT(errorOf([] { TClasseConfigEmpresa::Carregar(); }),
                HasText("Não foi possível carregar dados da Empresa!\r\n"));
    // The images are written before the company is handed over, so an error at that point must
    // leave the old object untouched.
    EXPECT_EQ(Sistema->Empresa().get(), primeira.get());
    EXPECT_EQ(primeira->id, 1);
    EXPECT_EQ(primeira->nomeFantasia, "Loja Um");
}

TEST_F(ConfigEmpresaTest, AnUnreachableDatabaseIsTheCompanysError) {
    Sistema->DBUtil.reset();
    Sistema->_CodigoEmpresaLogada = 1;
    EXPECT_THAT(errorOf([] { TClasseConfigEmpresa::CarregaDadosEmpresa(); }),
                HasText("Não foi possível carregar dados da Empresa!\r\n"));
    // This query answers tlNao when the database is missing, while loading the company raises; a
    // caller cannot tell an empty table from a lost connection by it.
    EXPECT_EQ(TClasseConfigEmpresa::ExisteProdReferencia(), tlNao);
}

TEST_F(ConfigEmpresaTest, TheTaxRegimeColumnCountsFromOne) {
    struct Caso {
        QVariant coluna;
        TipoTributacaoEmpresa crt;
    };
    // The values 1 to 6 each have their regime. The neighbours 0, 7 and -1, as well as NULL, fall
    // outside that range and give CRT_NaoInformado, the same as the explicit 5.
    const std::vector<Caso> casos{{1, CRT_Simples},       {2, CRT_SimplesSubLimite},
                                  {3, CRT_LucroReal},     {4, CRT_LucroPresumido},
                                  {5, CRT_NaoInformado},  {6, CRT_MEI},
                                  {0, CRT_NaoInformado},  {7, CRT_NaoInformado},
                                  {-1, CRT_NaoInformado}, {QVariant(), CRT_NaoInformado}};
    db.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO) VALUES (1, 'Loja')");
    for (const Caso& caso : casos) {
        db.execute("UPDATE TEMPRESAS_GRUPO_EMPRESARIAL SET CRT = ? WHERE ID = 1", {caso.coluna});
        Sistema->_CodigoEmpresaLogada = 1;
        TClasseConfigEmpresa::CarregaDadosEmpresa();
        // All passes refresh one company object, so 0 right after 6 proves that an invalid number
        // overwrites the regime and does not leave CRT_MEI in place.
        EXPECT_EQ(Sistema->Empresa()->crt, caso.crt) << caso.coluna.toString().toStdString();
    }
}

TEST_F(ConfigEmpresaTest, TheActivityText) {
    struct Caso {
        QString coluna;
        TipoAtividadeEmpresa atividade;
    };
    // The order matters for the last pair. "A" is not a known text and leaves the activity
    // unchanged, so it reads TpAtiv_Financeira only because "3" was loaded just before. A new
    // unknown text would likewise show the result of the entry above it.
    const std::vector<Caso> casos{{"0", TpAtiv_Industrialouequiparado},
                                  {"1", TpAtiv_PrestadorServicos},
                                  {"4", TpAtiv_Imobiliaria},
                                  {"9", TpAtiv_Outros},
                                  {"99", TpAtiv_Outros},
                                  {"5", TpAtiv_Outros},
                                  {"", TpAtiv_Outros},
                                  {"3", TpAtiv_Financeira},
                                  {"A", TpAtiv_Financeira}};
    db.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO) VALUES (1, 'Loja')");
    Sistema->_CodigoEmpresaLogada = 1;
    for (const Caso& caso : casos) {
        db.execute("UPDATE TEMPRESAS_GRUPO_EMPRESARIAL SET IND_ATIVIDADE = ? WHERE ID = 1", {caso.coluna});
        TClasseConfigEmpresa::CarregaDadosEmpresa();
        EXPECT_EQ(Sistema->Empresa()->indAtividade, caso.atividade) << caso.coluna.toStdString();
    }
}

TEST_F(ConfigEmpresaTest, ProductReferencesExistWhenTheTableHasARow) {
    // With no row in the table the answer is tlNao; a single row is enough to turn it into tlSim.
    EXPECT_EQ(TClasseConfigEmpresa::ExisteProdReferencia(), tlNao);
    db.execute("INSERT INTO TREFERENCIASI (ID, DESCRICAO) VALUES (1, 'Ref')");
    EXPECT_EQ(TClasseConfigEmpresa::ExisteProdReferencia(), tlSim);
}

TEST_F(ConfigEmpresaTest, TheOperatorLineTellsEachStep) {
    empresaCompleta();
    QStringList linhas;
    // A local class cannot use the variables of the function around it, so the list is reached
    // through a pointer that is set before the observer is registered.
    struct Observador : Pattern::IObserver {
        QStringList* linhas;
        void ReceberAtualizacao() override {
            // Several notifications can arrive while one message is showing; only a change of text
            // is recorded.
            if (linhas->isEmpty() || linhas->last() != Sistema->MsgOperador())
                *linhas << Sistema->MsgOperador();
        }
    } observador;
    observador.linhas = &linhas;
    Sistema->AdicionarObserver(&observador);
    entrar(1, "ana");
    Sistema->RemoverObserver(&observador);
    // Only the presence of these three steps is required. Other messages may appear among them,
    // and their order is not checked.
    EXPECT_THAT(linhas,
                testing::IsSupersetOf({"Carregando informações da empresa.", "Carregando informações do usuário.",
                                       "Carregando parâmetros de sistema."}));
    EXPECT_EQ(Sistema->MsgOperador(), "");
}

TEST_F(ConfigEmpresaTest, TheLoginLoadsTheCompanysParametersWithItsUsersEmailAndCustomerRule) {
    empresaCompleta();
    empresaSimples();
    // The file holds company 1's CNPJ as bare digits: 11.111.111/0001-11 becomes 11111111000111.
    // It matches company 1 but not company 2, which is why the rule is expected as tlSim for one
    // and tlNao for the other. It must be written before the login that reads it.
    sistema.folder.write("Implantacao.ini", "[REGRAS_CLIENTE]\nVALIDACAO_TAG_PRODUTO=11111111000111\n");
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, DECIMAIS_QTDADE) VALUES (1, 4)");
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, DECIMAIS_QTDADE) VALUES (2, 1)");
    db.execute("INSERT INTO TPARAM_EMAIL (ID_EMPRESA, SMTP) VALUES (1, 'empresa')");
    // Company 1 now has two e-mail rows, a general one and one for user 5. The user's own row
    // takes precedence, so "ana" gets the SMTP "ana" and not "empresa".
    db.execute("INSERT INTO TPARAM_EMAIL (ID_EMPRESA, ID_USUARIO, SMTP, CONTA, SENHA) VALUES (1, 5, 'ana', 'a', 's')");

    entrar(1, "ana");
    const std::shared_ptr<TParametros> primeira = Sistema->Empresa()->Parametros;
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->paramGeral->decimaisQtdade, 4);
    EXPECT_EQ(primeira->paramGeral->habValidacaoTagProduto, tlSim);
    EXPECT_EQ(primeira->paramEmail->smtp, "ana");

    // An unknown login has no e-mail settings of its own.
    entrar(1, "zeca");
    EXPECT_EQ(Sistema->Empresa()->Parametros, primeira);
    // The aggregate is refilled in place, so the pointer taken at the first login already shows
    // the general row that now applies.
    EXPECT_EQ(primeira->paramEmail->smtp, "empresa");

    entrar(2, "ana");
    const std::shared_ptr<TParametros> segunda = Sistema->Empresa()->Parametros;
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda->paramGeral->decimaisQtdade, 1);
    EXPECT_EQ(segunda->paramGeral->habValidacaoTagProduto, tlNao);
    // Company 2 has no e-mail row, and user 5's settings are tied to company 1. Neither the user's
    // nor the general settings of the first company may carry over.
    EXPECT_EQ(segunda->paramEmail->smtp, "");
    EXPECT_EQ(segunda->idEmpresa, 2);
}

}  // namespace
}  // namespace novaprox
