/*
 * Checks the answers a company object derives from its fields: tax regime, tax reform, IPI,
 * service provider, customer rules, texts and JSON. Most tests fill a fresh TEmpresa and compare
 * its answers with a table of cases, one row for each combination that matters. Where the answer
 * also depends on the logged-in company, the date or the deployment file, the test first creates a
 * TestSistema, and for the date a FakeClock, then sets that state before asking. An answer can
 * therefore change while the company object itself stays the same.
 */
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePontoComercial.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(EmpresaTest, ANewCompanyHasTheLibrarySettingsAndTheFinalEnvironment) {
    const TEmpresa empresa;
    EXPECT_EQ(empresa.Ambiente, tambFinal);
    // The parentheses around the braced lists are needed: without them the macro would split its
    // arguments at the commas. One comparison of whole lists also shows all five values when one
    // of them differs.
    EXPECT_EQ(std::vector<int>({empresa.CERT_SSLLIB, empresa.CERT_CRYPTLIB, empresa.CERT_HTTPLIB,
                                empresa.CERT_XMLSIGNLIB, empresa.CERT_SSLTYPE}),
              std::vector<int>({4, 3, 2, 4, 5}));
    EXPECT_TRUE(empresa.InscricoesEstaduais.empty());
    EXPECT_FALSE(empresa.UsuarioLogado);
    EXPECT_FALSE(empresa.Parametros);
}

TEST(EmpresaTest, TheTaxRegimeTests) {
    // One row holds the regime, the hybrid option and the answers expected from them.
    struct Caso {
        TipoTributacaoEmpresa crt;
        int hibrido;
        bool simples, normal, simplesHibrido, simplesPuro;
        const char* perfil;
    };
    // Both Simples regimes count as Simples whatever the option says. The option only splits them:
    // 0 is pure, 1 is hybrid, and 2 is neither, so that row answers true for Simples but has the
    // profile OUTRO. Outside Simples the option has no effect: Lucro Real with 1 stays NORMAL and
    // MEI with 1 stays OUTRO.
    const std::vector<Caso> casos{
        {CRT_Simples, 0, true, false, false, true, "SIMPLES_PURO"},
        {CRT_Simples, 1, true, false, true, false, "SIMPLES_HIBRIDO"},
        {CRT_Simples, 2, true, false, false, false, "OUTRO"},
        {CRT_SimplesSubLimite, 1, true, false, true, false, "SIMPLES_HIBRIDO"},
        {CRT_LucroReal, 1, false, true, false, false, "NORMAL"},
        {CRT_LucroPresumido, 0, false, true, false, false, "NORMAL"},
        {CRT_NaoInformado, 0, false, false, false, false, "OUTRO"},
        {CRT_MEI, 1, false, false, false, false, "OUTRO"},
    };
    for (const Caso& caso : casos) {
        TEmpresa empresa;
        empresa.crt = caso.crt;
        empresa.OPTANTE_SIMPLES_HIBRIDO = caso.hibrido;
        // The trace adds the case to each failure message below, since the checks themselves do
        // not tell which row they belong to.
        SCOPED_TRACE(testing::Message() << "crt " << caso.crt << ", hibrido " << caso.hibrido);
        EXPECT_EQ(empresa.IsSimplesNacional(), caso.simples);
        // Each Is method has a twin starting with Eh, and the two must agree, so a change to one
        // has to reach the other.
        EXPECT_EQ(empresa.EhSimplesNacional(), caso.simples);
        EXPECT_EQ(empresa.IsRegimeNormal(), caso.normal);
        EXPECT_EQ(empresa.EhRegimeNormal(), caso.normal);
        EXPECT_EQ(empresa.IsSimplesHibrido(), caso.simplesHibrido);
        EXPECT_EQ(empresa.EhSimplesHibrido(), caso.simplesHibrido);
        EXPECT_EQ(empresa.IsSimplesPuro(), caso.simplesPuro);
        EXPECT_EQ(empresa.EhSimplesPuro(), caso.simplesPuro);
        EXPECT_EQ(empresa.PerfilReformaTributaria(), caso.perfil);
    }
}

/// Gives the company an NF-e section with these two switches.
void parametrosNFe(TEmpresa& empresa, TLogico reforma, TLogico tagIPI) {
    // The parameters must exist before their NF-e section can be attached. Any parameters the
    // company had before are replaced, so each call starts from a new section.
    empresa.Parametros = std::make_shared<TParametros>();
    empresa.Parametros->paramNFe = std::make_unique<TClasseParamNFe>(0);
    empresa.Parametros->paramNFe->ATIVAR_REFORMA_TRIBUTARIA = reforma;
    empresa.Parametros->paramNFe->habilitartagIPI = tagIPI;
}

TEST(EmpresaTest, TheTaxReformAppliesByParameterOrByRegimeAndYear) {
    struct Caso {
        TipoTributacaoEmpresa crt;
        int hibrido;
        int ano;
        TLogico parametro;
        bool ativa;
    };
    // With the parameter off, the year decides by regime. The two normal regimes start in 2026,
    // and plain Simples in 2027, so 2026 is still false for it. Hybrid Simples is already active
    // in 2025. MEI and a regime not informed stay off even in 2030, as does Simples with option 2.
    // The parameter alone turns the reform on, as for MEI in 2025.
    const std::vector<Caso> casos{
        {CRT_LucroReal, 0, 2025, tlNao, false},     {CRT_LucroReal, 0, 2026, tlNao, true},
        {CRT_LucroPresumido, 0, 2026, tlNao, true}, {CRT_Simples, 0, 2026, tlNao, false},
        {CRT_Simples, 0, 2027, tlNao, true},        {CRT_SimplesSubLimite, 1, 2025, tlNao, true},
        {CRT_MEI, 0, 2030, tlNao, false},           {CRT_MEI, 0, 2025, tlSim, true},
        {CRT_NaoInformado, 0, 2030, tlNao, false},  {CRT_Simples, 2, 2030, tlNao, false},
    };
    TestSistema sistema;
    FakeClock relogio;
    for (const Caso& caso : casos) {
        // The company is held by a shared pointer because Sistema is given it as the logged-in
        // company while the test goes on using it.
        auto empresa = std::make_shared<TEmpresa>();
        empresa->crt = caso.crt;
        empresa->OPTANTE_SIMPLES_HIBRIDO = caso.hibrido;
        parametrosNFe(*empresa, caso.parametro, tlNao);
        // The login comes before the question, since the switch is looked up through Sistema and
        // not in the company being asked.
        Sistema->SetEmpresa(empresa);
        relogio.set(DateTime(caso.ano, 6, 1));
        EXPECT_EQ(empresa->AtivarReformatributaria(), caso.ativa)
            << "crt " << caso.crt << ", hibrido " << caso.hibrido << ", " << caso.ano;
    }
    // The switch is read from the logged-in company's parameters, and without any the regime alone decides.
    Sistema->Empresa()->Parametros->paramNFe->ATIVAR_REFORMA_TRIBUTARIA = tlSim;
    // This company has no parameters of its own, and the clock still stands in 2030, a year in
    // which MEI gets no reform by regime. The true below can only come from the logged-in
    // company's switch, and it is gone once nobody is logged in.
    TEmpresa outra;
    outra.crt = CRT_MEI;
    EXPECT_TRUE(outra.AtivarReformatributaria());
    Sistema->SetEmpresa(nullptr);
    EXPECT_FALSE(outra.AtivarReformatributaria());
}

TEST(EmpresaTest, IPIIsTaxedByRegimeActivityParameterOrRule) {
    struct Caso {
        TipoTributacaoEmpresa crt;
        TipoAtividadeEmpresa atividade;
        TLogico tagIPI;
        bool regra;
        bool tributa;
    };
    // Each true row has just one reason: the regime in the first two, then the activity, the NF-e
    // switch and the customer rule. The fourth row has none of them and must be false.
    const std::vector<Caso> casos{
        {CRT_LucroReal, TpAtiv_Comercios, tlNao, false, true},
        {CRT_LucroPresumido, TpAtiv_Comercios, tlNao, false, true},
        {CRT_Simples, TpAtiv_Industrialouequiparado, tlNao, false, true},
        {CRT_Simples, TpAtiv_Comercios, tlNao, false, false},
        {CRT_MEI, TpAtiv_Outros, tlSim, false, true},
        {CRT_Simples, TpAtiv_Comercios, tlNao, true, true},
    };
    for (const Caso& caso : casos) {
        TEmpresa empresa;
        empresa.crt = caso.crt;
        empresa.indAtividade = caso.atividade;
        // The tax number is punctuated while the rule below lists bare digits, so the rule matches
        // only if punctuation is ignored.
        empresa.CNPJ = "11.111.111/0001-11";
        parametrosNFe(empresa, tlNao, caso.tagIPI);
        if (caso.regra)
            empresa.RegrasCliente.Definir(regra_cliente::IPI_SEM_TAG, {"11111111000111"});
        EXPECT_EQ(empresa.TributarIPI(), caso.tributa) << "crt " << caso.crt << ", atividade " << caso.atividade;
    }
    // Without parameters only the regime, the activity and the rule count.
    TEmpresa semParametros;
    // The activity is set so that its default cannot decide the answer. The call must also cope
    // with a null Parametros.
    semParametros.indAtividade = TpAtiv_Comercios;
    EXPECT_FALSE(semParametros.TributarIPI());
}

TEST(EmpresaTest, TheServiceProviderSubtypes) {
    TEmpresa empresa;
    // The loop runs from 0 to 11, past the highest accepted subtype, 10, so the gaps at 3, 4, 5, 8
    // and 11 are checked too.
    for (int subtipo = 0; subtipo <= 11; ++subtipo) {
        empresa.indSuTipoAtividade = subtipo;
        const bool prestador = QList<int>{0, 1, 2, 6, 7, 9, 10}.contains(subtipo);
        EXPECT_EQ(empresa.EhPrestadorServico(), prestador) << subtipo;
    }
    // Only the low byte counts.
    empresa.indSuTipoAtividade = 0x107;
    // 0x107 is 263, and its low byte is 7, one of the accepted subtypes.
    EXPECT_TRUE(empresa.EhPrestadorServico());
    // Subtype 1 is accepted on its own, as the loop showed, so the false below comes from the
    // rule, which overrides the subtype.
    empresa.indSuTipoAtividade = 1;
    empresa.CNPJ = "11.111.111/0001-11";
    empresa.RegrasCliente.Definir(regra_cliente::FINANCEIRO_NA_CONSULTA_PESSOA, {"11111111000111"});
    EXPECT_FALSE(empresa.EhPrestadorServico());
}

TEST(EmpresaTest, CustomerRulesCompareTheDigitsOfTheTaxNumber) {
    TestSistema sistema;
    // The file has to be written before FromDeployment reads it. Its values cover a list with a
    // space after the comma, a punctuated number and a rule with no number at all.
    sistema.folder.write("Implantacao.ini",
                         "[IMPLANTACAO]\n"
                         "CodigoDebug=X\n"
                         "[REGRAS_CLIENTE]\n"
                         "IPI_SEM_TAG=22222222000122, 11111111000111\n"
                         "RESPONSAVEL_VENDAS=33.333.333/0003-33\n"
                         "VAZIA=\n");
    TEmpresa empresa;
    empresa.RegrasCliente = TRegrasCliente::FromDeployment();
    empresa.CNPJ = "11.111.111/0001-11";
    EXPECT_TRUE(empresa.TemRegraCliente(regra_cliente::IPI_SEM_TAG));
    // A rule that exists but lists another company, an unknown rule and one with an empty value
    // all give false.
    EXPECT_FALSE(empresa.TemRegraCliente(regra_cliente::RESPONSAVEL_VENDAS));
    EXPECT_FALSE(empresa.TemRegraCliente("DESCONHECIDA"));
    EXPECT_FALSE(empresa.TemRegraCliente("VAZIA"));
    // This is the reverse of the first case: the company's number is bare digits and the rule's is
    // punctuated.
    empresa.CNPJ = "33333333000333";
    EXPECT_TRUE(empresa.TemRegraCliente(regra_cliente::RESPONSAVEL_VENDAS));
    // A prefix of a listed number, and a company without a tax number, hold no rule.
    empresa.CNPJ = "1111111100011";
    EXPECT_FALSE(empresa.TemRegraCliente(regra_cliente::IPI_SEM_TAG));
    empresa.CNPJ = "";
    EXPECT_FALSE(empresa.TemRegraCliente(regra_cliente::IPI_SEM_TAG));

    // Without the rules section the result is an empty set and not an error.
    sistema.folder.write("Implantacao.ini", "[IMPLANTACAO]\nCodigoDebug=X\n");
    EXPECT_TRUE(TRegrasCliente::FromDeployment().IsEmpty());
}

TEST(EmpresaTest, RegistrationsAddressAndTexts) {
    TEmpresa empresa;
    empresa.NomeRazao = "Loja Um Ltda";
    empresa.nomeFantasia = "Loja Um";
    empresa.CNPJ = "11.111.111/0001-11";
    empresa.InscricoesEstaduais.emplace_back("SP", "111.222.333.444");
    // PR is registered twice and the first entry wins, reduced to its digits: "90.1-2" becomes
    // "9012". The state is compared with its case, so "pr" finds nothing, and a state that is not
    // found gives an empty text.
    empresa.InscricoesEstaduais.emplace_back("PR", "90.1-2");
    empresa.InscricoesEstaduais.emplace_back("PR", "555");
    EXPECT_EQ(empresa.GetIEUF("PR"), "9012");
    EXPECT_EQ(empresa.GetIEUF("pr"), "");
    EXPECT_EQ(empresa.GetIEUF("RJ"), "");
    EXPECT_EQ(empresa.GetCNPJ_Limpo(), "11111111000111");
    EXPECT_EQ(empresa.StrInfo(), "Loja Um");
    EXPECT_EQ(empresa.ToString(), "Nome: Loja Um Ltda, CNPJ: 11.111.111/0001-11");

    empresa.ENDERECO = "Rua A";
    empresa.numero = "10";
    empresa.CEP = "13000-000";
    empresa.BAIRRO = "Centro";
    // Without a city or a user the two texts that need them leave those parts empty.
    EXPECT_EQ(empresa.GetEndereco(), "Rua A, 10, 13000-000, Centro,  - ");
    EXPECT_EQ(empresa.GetUser_Nome(), "");
    // The city is filled by hand, with no lookup. Name and state go on either side of " - ", which
    // is why the text without a city ended in a bare " - ".
    empresa.Municipio = std::make_shared<TClasseCidade>();
    empresa.Municipio->Nome = "Campinas";
    empresa.Municipio->UF = "SP";
    EXPECT_EQ(empresa.GetEndereco(), "Rua A, 10, 13000-000, Centro, Campinas - SP");
}

TEST(EmpresaTest, TheJsonCarriesTheDataButNotTheCertificatesPassword) {
    TEmpresa empresa;
    empresa.id = 4;
    empresa.nomeFantasia = "Loja";
    empresa.crt = CRT_MEI;
    // The hour is set so that a copy keeping only the date would fail the comparison below.
    empresa.validadeCertificado = DateTime(2027, 1, 31, 10);
    empresa.senhaCertificado = "segredo";
    empresa.InscricoesEstaduais.emplace_back("PR", "55");
    empresa.pontoComercial = std::make_shared<TPontoComercial>();
    empresa.pontoComercial->Codigo = "P1";
    empresa.Municipio = std::make_shared<TClasseCidade>();
    empresa.Municipio->Nome = "Campinas";

    const QString json = empresa.ToJsonString();
    // Searching the whole text finds the password under whatever key it might be written. The
    // copy's empty password further down confirms that it does not travel.
    EXPECT_THAT(json, testing::Not(HasText("segredo")));
    const std::unique_ptr<TEmpresa> copia = TEmpresa::FromJsonString(json);
    // The test stops here if there is no copy, because the lines below dereference it. The same
    // goes for the nested objects.
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->id, 4);
    EXPECT_EQ(copia->nomeFantasia, "Loja");
    EXPECT_EQ(copia->crt, CRT_MEI);
    EXPECT_EQ(copia->validadeCertificado, DateTime(2027, 1, 31, 10));
    ASSERT_EQ(copia->InscricoesEstaduais.size(), 1u);
    EXPECT_EQ(copia->InscricoesEstaduais[0].IE, "55");
    ASSERT_TRUE(copia->pontoComercial);
    EXPECT_EQ(copia->pontoComercial->Codigo, "P1");
    ASSERT_TRUE(copia->Municipio);
    EXPECT_EQ(copia->Municipio->Nome, "Campinas");
    EXPECT_EQ(copia->senhaCertificado, "");

    // Empty text and a JSON null both give a null pointer. Valid JSON of another kind, such as an
    // array, raises an exception, so callers have to expect both outcomes.
    EXPECT_FALSE(TEmpresa::FromJsonString(""));
    EXPECT_FALSE(TEmpresa::FromJsonString("null"));
    EXPECT_EQ(errorOf([] { TEmpresa::FromJsonString("[1]"); }), "The input value is not a valid Object");
}

}  // namespace
}  // namespace novaprox
