/*
 * Exercises a person record on its way from database rows to a TPessoa: the search by code or tax
 * number, the loading of addresses, contacts and financial figures, and the values derived from
 * them. Small helpers insert the rows, and the tests compare the loaded object with them, partly
 * through the property table in TPessoa::Info(). Several results depend on the company held in
 * Sistema, so tests change its parameters and rules between calls. A null pointer means there was
 * nothing to search by, while an empty person with Codigo 0 means the search found no row. The
 * last two tests cover JSON, cloning and derived text without loading a person.
 */
#include "RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// Gives each test a company in SP and two cities, one in that state and one outside it. Entities,
// addresses, contacts and receivables are left to the helpers, so a test states just the rows that
// matter to it.
class PessoaTest : public DataObjectFixture {
protected:
    PessoaTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "param_empresa"}) {
        db.execute(
            "INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE, CODIGO_TOM, CODIGO_PAIS) "
            "VALUES (1, 'Campinas', 'SP', '3509502', 6291, 1058)");
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (2, 'Curitiba', 'PR')");
        empresa->CEP = "13010-000";
        empresa->CNPJ = "11.111.111/0001-11";
        // Reads city 1 from the database, so this has to come after the insert above. It puts the
        // company in SP, the state that the interstate checks compare with.
        empresa->Municipio = std::make_shared<TClasseCidade>(1);
        empresa->Parametros = std::make_shared<TParametros>();
        // The parameter objects are built in memory with their defaults. Tests switch single
        // settings on them afterwards, through the same empresa that Sistema holds.
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        empresa->Parametros->paramFinanceiro = std::make_unique<TClassePARAM_FINANCEIRO>();
        Sistema->SetEmpresa(empresa);
    }
    // Runs before the base fixture is torn down, so the company is out of Sistema by then.
    ~PessoaTest() override { Sistema->SetEmpresa(nullptr); }

    // The name is fixed to 'Outro', which lets a test recognise a row made here. By default the
    // entity has tax form 0 and an empty rural registration.
    void entidade(int id, const QString& cnpj, int forma = 0, const QString& rural = {}) {
        db.execute(
            "INSERT INTO TENTIDADE (ID, NOME_RAZAO, CNPJ_CPF, FORMA_TRIBUTACAO, NR_INSC_PRODUTOR_RURAL) "
            "VALUES (?, 'Outro', ?, ?, ?)",
            {id, cnpj, forma, rural});
    }
    // The street, number, district and postal code are fixed, so two addresses differ in text just
    // by their city. The city does not have to exist: one test passes 99, which has no row.
    void endereco(int id, int idEntidade, int tipo, int idCidade) {
        db.execute(
            "INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, TIPO_ENDERECO, CEP, ENDERECO, NUMERO, BAIRRO, "
            "ID_CIDADE) VALUES (?, ?, ?, '13000-000', 'Rua A', '10', 'Centro', ?)",
            {id, idEntidade, tipo, idCidade});
    }
    void contato(int id, int idEntidade, int tipo, const QString& fone, const QString& email,
                 const QString& nome = "Ana") {
        db.execute(
            "INSERT INTO TENTIDADE_CONTATO (ID, ID_ENTIDADE, TIPO_FONE, FONE, EMAIL, CONTATO) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {id, idEntidade, tipo, fone, email, nome});
    }
    /// A receivable of the customer with the given payment type, due that many days ago.
    void receber(int id, int idCliente, int tipo, int diasVencido, double valor, int status = 0) {
        // The negated day count moves the due date back from the database's current date: 6 gives
        // a date six days ago. The overdue checks therefore do not depend on the day they run.
        db.execute(
            "INSERT INTO TCONTAS_RECEBER (ID, ID_EMPRESA, ID_CLIENTE, ID_TIPO_DOCUMENTO, STATUS, "
            "DATA_VENCIMENTO, VLR_PARCELA) VALUES (?, 1, ?, ?, ?, DATEADD(? DAY TO CURRENT_DATE), ?)",
            {id, idCliente, tipo, status, -diasVencido, valor});
    }

    // Reads a property by its registered name, so a table of names can drive the comparison. An
    // unknown name fails the test and yields an invalid QVariant, which avoids following a null
    // pointer.
    static QVariant valor(TPessoa& pessoa, const char* propriedade) {
        const PropertyInfo* info = TPessoa::Info().property(propriedade);
        EXPECT_NE(info, nullptr) << propriedade;
        return info ? info->get(pessoa) : QVariant();
    }

    // Created before the constructor body runs, which already fills it in.
    std::shared_ptr<TEmpresa> empresa = std::make_shared<TEmpresa>();
};

TEST_F(PessoaTest, EveryColumnOfTheEntityIsReadIntoItsPropertyAndTheNextRowKeepsItsOwn) {
    // Ties a column to the SQL literal written into it, the property that should receive it and
    // the value expected there. The id columns hold different numbers, 21 to 32, so two swapped
    // mappings would show up.
    struct Coluna {
        const char* coluna;
        const char* literal;
        const char* propriedade;
        QVariant esperado;
    };
    const std::vector<Coluna> colunas{
        {"OPERADOR", "'op'", "Operador", "op"},
        {"NOME_RAZAO", "'Razao'", "Nome", "Razao"},
        {"NOME_FANTASIA", "'Fantasia'", "NomeFant", "Fantasia"},
        {"CNPJ_CPF", "'12.345.678/0001-90'", "CPFCNPJ", "12.345.678/0001-90"},
        {"IE_RG", "'ie'", "RGIE", "ie"},
        {"IM", "'im'", "Insc_Municipal", "im"},
        {"SUFRAMA", "'sf'", "Suframa", "sf"},
        {"RNTRC", "'rn'", "RNTRC", "rn"},
        {"FORMA_TRIBUTACAO", "2", "TipoTributacaoEntidade", int(Trib_SimplesST)},
        {"SITUACAO", "3", "Situacao", 3},
        {"TEM_ENDERECO_ECONOMICO", "1", "TemEnderecoEconomico", true},
        {"CONFIRMA_EMALAGEM", "1", "ConfirmaEmbalagem", true},
        {"EH_ORGAO_PUBLICO", "1", "ehOrgaoPublico", true},
        {"ID_TABELA_PRECO", "21", "ID_TabPreco", 21},
        {"ID_TRANSPORTADORA_VENDA", "22", "ID_TranspVenda", 22},
        {"ID_TRANSPORTADORA_COMPRA", "23", "ID_TranspCompra", 23},
        {"ID_TRANSPORTADORA_REDESPACHO", "24", "ID_TranspRedespacho", 24},
        {"TIPO_FRETE_VENDA", "2", "TipoFreteVenda", 2},
        {"TIPO_FRETE_COMPRA", "3", "TipoFreteCompra", 3},
        {"ID_REPRESENTANTE", "25", "ID_Vendedor", 25},
        {"ID_CONDICAO_PGTO", "26", "ID_CondPagamento", 26},
        {"ID_CONTA", "27", "ID_Conta", 27},
        {"ID_TIPO_PAGAMENTO", "28", "ID_TipoPagamento", 28},
        {"DIA_VENCTO_PADRAO", "15", "DiaVecntoPadrao", 15},
        {"PC_DESCONTO_PADRAO", "1.25", "DescontoAVista", 1.25},
        {"NR_INSC_PRODUTOR_RURAL", "'pr'", "Insc_ProdutorRural", "pr"},
        {"PC_DESCONTO_PADRAO_APRAZO", "2.5", "DescontoAPrazo", 2.5},
        {"OBS", "'nota'", "OBS", "nota"},
        {"OBS_FATURAMENTO", "'fat'", "OBS_Fatuamento", "fat"},
        {"PERC_COMISSAO_SERVICO", "3.75", "PercComissaoServico", 3.75},
        {"PC_CARGA_MEDIA_ICMSST", "4.5", "PcCargaMediaICMSST", 4.5},
        {"ID_HISTORICO_FINANCEIRO", "29", "ID_HistoricoFinanceiro", 29},
        {"RETENCAO_INSS", "1", "RetencaoINSS", int(tlSim)},
        {"RETENCAO_PIS", "1", "RetencaoPIS", int(tlSim)},
        {"RETENCAO_COFINS", "1", "RetencaoCOFINS", int(tlSim)},
        {"RETENCAO_CSLL", "1", "RetencaoCSLL", int(tlSim)},
        {"RETENCAO_IR", "1", "RetencaoIR", int(tlSim)},
        {"ID_CLASS_ENTIDADE", "30", "ID_ClassEntidade", 30},
        {"ID_CLASS_PEDIDO", "31", "ID_ClassPedido", 31},
        {"PC_DESCONTO_PADRAO_BOLETO", "5.25", "PercDescontoPrefBoleto", 5.25},
        {"PC_DESCONTO_PADRAO_PEDIDO_VENDA", "6.5", "PercDescontoPrefPedidoVenda", 6.5},
        {"TEM_DESONERACAO_ICMS", "1", "TEM_DESONERACAO_ICMS", int(tlSim)},
        {"TEM_SUSPENSAO_IPI", "1", "TEM_SUSPENSAO_IPI", int(tlSim)},
        {"COD_MOTIVO_DESONERACAO_ICMS", "9", "COD_MOTIVO_DESONERACAO_ICMS", 9},
        {"CODIGO_BENEFICIO_IPI", "'bi'", "CODIGO_BENEFICIO_IPI", "bi"},
        {"ID_MARCADOR", "32", "ID_Marcador", 32},
    };
    // Names and literals grow in step, because the position in one list decides the column for the
    // other. These first three stay out of the table above and are checked by hand further down,
    // the dates as DateTime values.
    QStringList nomes{"ID", "DATACADASTRO", "DATA_ATUALIZACAO"}, literais{"11", "'2021-03-04'", "'2022-05-06'"};
    for (const Coluna& coluna : colunas) {
        nomes << coluna.coluna;
        literais << coluna.literal;
    }
    db.execute("INSERT INTO TENTIDADE (" + nomes.join(", ") + ") VALUES (" + literais.join(", ") + ")");
    // A second entity with its own address and contact shows that loading one person does not pick
    // up rows of the other.
    entidade(12, "111.222.333-44");
    db.execute(
        "INSERT INTO TENTIDADE_ADICIONAL (ID, ID_ENTIDADE, DATA_NASCIMENTO, LIMITE_CREDITO, "
        "INFORMAR_PED_COMPRA_NF) VALUES (1, 11, '1990-07-08', 900.5, 1)");
    // The main address is in PR and the other two are in SP, so the interstate result below can
    // only be true if the main one is used.
    endereco(1, 11, tepPrincipal, 2);
    endereco(2, 11, tepEntrega, 1);
    endereco(3, 11, tepCobranca, 1);
    endereco(4, 12, tepPrincipal, 1);
    contato(1, 11, conPrincipal, "1111", "");
    contato(2, 11, conFax, "2222", "");
    contato(3, 11, conOutros, "3333", "");
    contato(4, 11, conCelular, "4444", "");
    contato(5, 11, conTrabalho, "5555", "");
    contato(6, 11, conEmail, "", "  Ana@Mail.COM ");
    // Contact type 7 feeds Email_Cobranca, not Email, and gets the same trimming and lower case.
    contato(7, 11, 7, "", " Cobra@Mail.com");
    contato(8, 12, conPrincipal, "9999", "x@y.com");

    // Passing false asks for the full person, with addresses, contacts and the extra data of
    // TENTIDADE_ADICIONAL. Passing true gives the summary tested further down.
    const std::shared_ptr<TPessoa> pessoa = TClassePessoa::GetPessoa(11, false);
    ASSERT_TRUE(pessoa);
    EXPECT_EQ(pessoa->Codigo, 11);
    for (const Coluna& coluna : colunas)
        EXPECT_EQ(valor(*pessoa, coluna.propriedade), coluna.esperado) << coluna.coluna;
    EXPECT_EQ(pessoa->DtCadastro, DateTime(2021, 3, 4));
    EXPECT_EQ(pessoa->DtAtualizacao, DateTime(2022, 5, 6));
    EXPECT_EQ(pessoa->DtNasc, DateTime(1990, 7, 8));
    EXPECT_DOUBLE_EQ(pessoa->LimiteCredito, 900.5);
    EXPECT_TRUE(pessoa->PED_COMPRA_NF);
    // No column was set for this: the person type follows from the tax number, which here is a
    // CNPJ.
    EXPECT_EQ(pessoa->TipoPessoa, tpJuridica);
    EXPECT_EQ(pessoa->RegimeEntidade, Trib_SimplesST);
    EXPECT_EQ(pessoa->DescSituacao(), "Protestado");

    EXPECT_EQ(pessoa->EnderecoPrincipal->Id, 1);
    EXPECT_EQ(pessoa->EnderecoEntrega->Id, 2);
    EXPECT_EQ(pessoa->EnderecoCobranca->Id, 3);
    // Curitiba is in PR and the company's city in SP, so the person counts as interstate.
    EXPECT_TRUE(pessoa->InterEstadual);
    EXPECT_EQ(pessoa->Endereco, "Rua A, 10, Centro, 13000-000, Curitiba, PR");
    EXPECT_EQ(pessoa->StrEndereco(), pessoa->Endereco);
    EXPECT_EQ(pessoa->StrEnderecoCobranca(), "Rua A, 10, Centro, 13000-000, Campinas, SP");
    EXPECT_EQ(pessoa->StrEnderecoEntrega(), pessoa->StrEnderecoCobranca());
    EXPECT_EQ(pessoa->ContatoTelefone->Fone, "1111");
    EXPECT_EQ(pessoa->ContatoFax->Fone, "2222");
    EXPECT_EQ(pessoa->ContatoOutros->Fone, "3333");
    EXPECT_EQ(pessoa->ContatoCelular->Fone, "4444");
    EXPECT_EQ(pessoa->ContatoTrabalho->Fone, "5555");
    // The telephone wins over the mobile number 4444 when both are present.
    EXPECT_EQ(pessoa->Fone(), "1111");
    EXPECT_EQ(pessoa->Email, "ana@mail.com");
    EXPECT_EQ(pessoa->Email_Cobranca, "cobra@mail.com");

    const std::shared_ptr<TPessoa> vizinho = TClassePessoa::GetPessoa(12, false);
    EXPECT_EQ(vizinho->Nome, "Outro");
    EXPECT_EQ(vizinho->EnderecoPrincipal->Id, 4);
    EXPECT_FALSE(vizinho->InterEstadual);
    // After a full load a missing address is an empty object, not a null pointer. Its text is
    // empty too and does not fall back to the main address.
    EXPECT_TRUE(vizinho->EnderecoEntrega->IsEmpty);
    EXPECT_EQ(vizinho->StrEnderecoEntrega(), "");
    EXPECT_EQ(vizinho->ContatoTelefone->Fone, "9999");
    EXPECT_TRUE(vizinho->ContatoFax->IsEmpty);
    // The main contact of entity 12 does have an e-mail, but Email is not taken from that contact
    // type.
    EXPECT_EQ(vizinho->Email, "");
    EXPECT_DOUBLE_EQ(vizinho->LimiteCredito, 0);
    // Column values of entity 11, such as price table 21, have not leaked into a person whose own
    // columns are NULL.
    EXPECT_EQ(vizinho->ID_TabPreco, 0);
    EXPECT_EQ(vizinho->TipoTributacaoEntidade, Trib_NaoContribuinte);
}

TEST_F(PessoaTest, ThePhoneFallsBackToTheMobileWhenTheEntityHasNoTelephone) {
    entidade(6, "123.456.789-01");
    contato(1, 6, conCelular, "(19) 99999-0000", "");
    const std::shared_ptr<TPessoa> pessoa = TClassePessoa::GetPessoa(6, false);
    // The contact object exists but is empty, so Fone() has to look at its content and not just at
    // the pointer.
    ASSERT_TRUE(pessoa->ContatoTelefone);
    EXPECT_TRUE(pessoa->ContatoTelefone->IsEmpty);
    EXPECT_EQ(pessoa->Fone(), "(19) 99999-0000");
}

TEST_F(PessoaTest, ASummarisedLookupLeavesAddressesContactsAndDefaultsEmpty) {
    db.execute(
        "INSERT INTO TENTIDADE (ID, NOME_RAZAO, CNPJ_CPF, ID_TABELA_PRECO, ID_MARCADOR) "
        "VALUES (5, 'Ana', '123.456.789-01', 7, 8)");
    endereco(1, 5, tepPrincipal, 1);
    contato(1, 5, conEmail, "", "a@b.com");
    db.execute("INSERT INTO TENTIDADE_ADICIONAL (ID, ID_ENTIDADE, LIMITE_CREDITO) VALUES (1, 5, 10)");
    const std::shared_ptr<TPessoa> resumo = TClassePessoa::GetPessoa(5, true);
    EXPECT_EQ(resumo->Nome, "Ana");
    EXPECT_EQ(resumo->ID_Marcador, 8);
    // The row holds price table 7, yet the summary leaves the property at 0. ID_Marcador, stored
    // in the same row, is read.
    EXPECT_EQ(resumo->ID_TabPreco, 0);
    // In a summary the address and contact pointers stay null, unlike the empty objects of a full
    // load. Fone() and EnderecoValido() have to cope with that, as the checks below show.
    EXPECT_FALSE(resumo->EnderecoPrincipal);
    EXPECT_FALSE(resumo->ContatoTelefone);
    EXPECT_EQ(resumo->Email, "");
    EXPECT_DOUBLE_EQ(resumo->LimiteCredito, 0);
    EXPECT_EQ(resumo->Fone(), "");
    EXPECT_FALSE(resumo->EnderecoValido());
}

TEST_F(PessoaTest, TheFinancialSumsFollowTheCompanysSettings) {
    entidade(5, "123.456.789-01");
    // Type 1 counts towards the credit limit and type 2 towards default. Keeping the two flags on
    // separate types shows which figure each of them drives.
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, CONTROLA_LIM_CRED, CONTROLA_INADIMPLENTE) VALUES (1, 1, 0)");
    db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, CONTROLA_LIM_CRED, CONTROLA_INADIMPLENTE) VALUES (2, 0, 1)");
    // Five days of tolerance: a receivable six days late counts as in default, one exactly five
    // days late does not.
    db.execute("INSERT INTO TPARAM_FINANCEIRO (ID, ID_EMPRESA, DIAS_INADIMPLENCIA) VALUES (1, 1, 5)");
    receber(1, 5, 1, 0, 100);
    receber(2, 5, 2, 6, 20);       // overdue beyond the tolerance
    receber(3, 5, 2, 5, 3);        // within it
    receber(4, 5, 1, 0, 1000, 1);  // paid
    receber(5, 6, 1, 0, 7);        // another customer

    // Puts the four figures into one list, in the order debt, default, open total and default
    // flag, with the flag as 0 or 1.
    const auto figuras = [](const std::shared_ptr<TPessoa>& pessoa) {
        return std::vector<double>{pessoa->VlrDebito, pessoa->VlrTotalInadimplente, pessoa->VlrAberto,
                                   double(pessoa->Inadimplente)};
    };
    // With the setting at its default nothing is summed, although matching receivables exist.
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(5, false)), (std::vector<double>{0, 0, 0, 0}));
    empresa->Parametros->paramFinanceiro->habLimiteCredInad = tlSim;
    // Debt is the 100 of type 1. Default is the 20 that is six days late. The open total is 100 +
    // 20 + 3 = 123, without the paid 1000 and without the 7 of customer 6.
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(5, false)), (std::vector<double>{100, 20, 123, 1}));
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(5, true)), (std::vector<double>{100, 20, 123, 1}));
    // A summary found by tax number carries no figures, whereas the summary found by code above
    // does. The full load by tax number has them again.
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(QVariant(), "123.456.789-01", true)), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(QVariant(), "123.456.789-01", false)),
              (std::vector<double>{100, 20, 123, 1}));
    empresa->Parametros->paramFinanceiro->habLimiteCredInad = tlNao;
    // With the setting off, a rule that names the company is enough to bring the sums back. The
    // rule lists the CNPJ as bare digits while the company holds it with punctuation, so the
    // comparison has to ignore the punctuation.
    empresa->RegrasCliente.Definir(regra_cliente::FINANCEIRO_NA_CONSULTA_PESSOA, {"11111111000111"});
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(QVariant("5"), "", false)), (std::vector<double>{100, 20, 123, 1}));
    // A company whose parameters are not loaded yet only has its rule.
    empresa->Parametros.reset();
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(5, false)), (std::vector<double>{100, 20, 123, 1}));
    // Neither the rule nor the parameters are left now, and the load falls back to zeros instead
    // of following the null Parametros.
    empresa->RegrasCliente = TRegrasCliente();
    EXPECT_EQ(figuras(TClassePessoa::GetPessoa(5, false)), (std::vector<double>{0, 0, 0, 0}));
    // The statement is compared line by line, so the four leading spaces and the closing comma are
    // part of the match.
    EXPECT_THAT(TClassePessoa::MontaSQL("WHERE 1 = 1", false).split("\n"),
                testing::Contains("    CASE ENT.CLIENTE WHEN 1 THEN 'Sim' ELSE 'Nao' END AS CLIENTE,"));
}

TEST_F(PessoaTest, TheFinalConsumerIsBuiltFromTheCompanyWithoutTheDatabase) {
    empresa->Parametros->paramGeral->idConsFinal = 99;
    // With the connection gone, whatever the person holds below must come from memory: fixed text
    // for name and tax number, and the company for postal code and city.
    Sistema->DBUtil.reset();
    const std::shared_ptr<TPessoa> consumidor = TClassePessoa::GetPessoa(99, false);
    EXPECT_EQ(consumidor->Codigo, 99);
    EXPECT_EQ(consumidor->Nome, "CONSUMIDOR FINAL");
    EXPECT_EQ(consumidor->CPFCNPJ, "000.000.000-00");
    EXPECT_EQ(consumidor->EnderecoPrincipal->CEP, "13010-000");
    TClasseCidade* cidade = consumidor->EnderecoPrincipal->Cidade();
    EXPECT_EQ(cidade->Nome, "Campinas");
    EXPECT_EQ(cidade->UF, "SP");
    EXPECT_EQ(cidade->CodigoIBGE, "3509502");
    EXPECT_EQ(cidade->CodigoTom, 6291);
    EXPECT_EQ(cidade->CodigoPais, 1058);
    // The values are equal but the object is not the company's own, so changing the consumer's
    // city leaves the company's untouched.
    EXPECT_NE(cidade, empresa->Municipio.get());
    // Without a connection any other code gives an empty person.
    EXPECT_EQ(TClassePessoa::GetPessoa(98, false)->Codigo, 0);
}

TEST_F(PessoaTest, NothingIsLookedUpWithoutACodeOrATaxNumberOrACompany) {
    entidade(5, "123.456.789-01");
    // Code 0, a text that is no number and a negative code all count as no code. With a blank tax
    // number beside them there is nothing to search by, and the result is null.
    EXPECT_FALSE(TClassePessoa::GetPessoa(0, false));
    EXPECT_FALSE(TClassePessoa::GetPessoa(QVariant("abc"), "  ", false));
    EXPECT_FALSE(TClassePessoa::GetPessoa(QVariant(-3), "", false));
    EXPECT_FALSE(TClassePessoa::GetLeads_Pessoa(QVariant(0), " "));
    EXPECT_FALSE(TClassePessoa::PessoaExiste(" "));
    EXPECT_FALSE(TClassePessoa::GetPessoaCNPJ(""));
    EXPECT_TRUE(TClassePessoa::PessoaExiste("123.456.789-01"));
    // The tax number is matched as stored: the same digits without punctuation find nothing.
    EXPECT_FALSE(TClassePessoa::PessoaExiste("12345678901"));
    EXPECT_FALSE(TClassePessoa::GetPessoaCNPJ("12345678901"));
    EXPECT_EQ(TClassePessoa::GetPessoaCNPJ("123.456.789-01")->Codigo, 5);
    // A usable code without a row gives an empty person, not null, so callers have to check Codigo
    // as well as the pointer.
    EXPECT_EQ(TClassePessoa::GetPessoa(77, false)->Codigo, 0);

    // No company: no final consumer and no interstate test, and code 0 stays no person.
    Sistema->SetEmpresa(nullptr);
    // City 2 is in PR, so this person would be interstate if a company were set.
    endereco(1, 5, tepPrincipal, 2);
    const std::shared_ptr<TPessoa> pessoa = TClassePessoa::GetPessoa(5, false);
    EXPECT_EQ(pessoa->Nome, "Outro");
    EXPECT_FALSE(pessoa->InterEstadual);
    EXPECT_FALSE(TClassePessoa::GetPessoa(0, false));
}

TEST_F(PessoaTest, TheTaxClassificationFollowsTheTaxNumberAndTheRuralRegistration) {
    // Pairs the stored tax number, tax form and rural registration with the person type, tax
    // classification, regime and contributor flag that should result.
    struct Caso {
        const char* cnpj;
        int forma;
        const char* rural;
        TTipoPessoa tipo;
        TipoTributacaoEntidade tributacao;
        TipoTributacaoEntidade regime;
        bool contribuinte;
    };
    // A CPF without rural registration is a non-contributor whatever its form says: form 1 gives
    // Trib_NaoContribuinte. With a registration the form counts, so 2 gives Trib_SimplesST, and 7
    // ends up as Trib_Normal. The last row shows that a CNPJ is recognised without punctuation
    // too.
    const std::vector<Caso> casos{
        {"123.456.789-01", 1, "", tpFisica, Trib_NaoContribuinte, Trib_Normal, false},
        {"123.456.789-01", 2, " 77 ", tpFisica, Trib_SimplesST, Trib_SimplesST, true},
        {"123.456.789-01", 7, "77", tpFisica, Trib_Normal, Trib_Normal, true},
        {"12.345.678/0001-90", 5, "", tpJuridica, Trib_MEI_NaoContribuinte, Trib_MEI_NaoContribuinte, false},
        {"12345678000190", 9, "", tpJuridica, Trib_Mei_Contribuinte, Trib_Mei_Contribuinte, true},
    };
    int id = 0;
    for (const Caso& caso : casos) {
        // Three cases share one tax number, so each gets a new id and is loaded by that id.
        entidade(++id, caso.cnpj, caso.forma, caso.rural);
        // The summary is enough here: the classification needs no address or contact.
        const std::shared_ptr<TPessoa> pessoa = TClassePessoa::GetPessoa(id, true);
        SCOPED_TRACE(id);
        EXPECT_EQ(pessoa->TipoPessoa, caso.tipo);
        EXPECT_EQ(pessoa->EhPessoaJuridica(), caso.tipo == tpJuridica);
        EXPECT_EQ(pessoa->TipoTributacaoEntidade, caso.tributacao);
        EXPECT_EQ(pessoa->RegimeEntidade, caso.regime);
        EXPECT_EQ(pessoa->EhContribuinte(), caso.contribuinte);
    }
}

TEST_F(PessoaTest, TheInterstateTestIgnoresLetterCaseAndNeedsTheAddresssState) {
    // The state is stored in lower case, while the company's is 'SP'. A comparison that minded
    // case would call this person interstate.
    db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (3, 'Santos', 'sp')");
    entidade(5, "123.456.789-01");
    endereco(1, 5, tepPrincipal, 3);
    EXPECT_FALSE(TClassePessoa::GetPessoa(5, false)->InterEstadual);

    // Without a main address, or with one whose city is unknown, the state is unknown: not another one.
    entidade(6, "123.456.789-02");
    entidade(7, "123.456.789-03");
    // No city has id 99, so the address exists but its state cannot be found.
    endereco(2, 7, tepPrincipal, 99);
    for (const int codigo : {6, 7}) {
        const std::shared_ptr<TPessoa> pessoa = TClassePessoa::GetPessoa(codigo, false);
        ASSERT_TRUE(pessoa) << codigo;
        // Entity 6 has no address row at all, and EnderecoPrincipal is still an object that can be
        // asked for its state.
        EXPECT_EQ(pessoa->EnderecoPrincipal->UF(), "") << codigo;
        EXPECT_FALSE(pessoa->InterEstadual) << codigo;
    }
}

TEST_F(PessoaTest, ALeadIsReadWithItsFixedValues) {
    db.execute(
        "INSERT INTO TPRE_ENTIDADE (ID, DATA_CADASTRO, NOME_RAZAO, CPF_CNPJ, OBS, OBSERVACOES, CEP, ENDERECO, "
        "NUMERO, COMPLEMENTO, BAIRRO, ID_CIDADE, FONE, CELULAR, EMAIL) VALUES (4, '2023-01-02', 'Lead', "
        "'123.456.789-01', 'a', 'b', '80000-000', 'Rua B', '5', 'c1', 'Batel', 2, '4111', '4199', 'L@x.com')");
    db.execute("INSERT INTO TPRE_ENTIDADE (ID, NOME_RAZAO, CPF_CNPJ) VALUES (5, 'Outro', '12.345.678/0001-90')");
    // The tax number is empty here, so the lead is found by its code alone.
    const std::shared_ptr<TPessoa> lead = TClassePessoa::GetLeads_Pessoa(QVariant(4), "");
    EXPECT_EQ(lead->Codigo, 4);
    EXPECT_EQ(lead->DtCadastro, DateTime(2023, 1, 2));
    EXPECT_EQ(lead->Nome, "Lead");
    // The insert sets no trade name, so the lead's only name serves for both properties.
    EXPECT_EQ(lead->NomeFant, "Lead");
    // OBS joins two columns, OBS and OBSERVACOES, with nothing between them: 'a' and 'b' give
    // "ab".
    EXPECT_EQ(lead->OBS, "ab");
    EXPECT_EQ(lead->TipoTributacaoEntidade, Trib_NaoContribuinte);
    EXPECT_EQ(lead->EnderecoPrincipal->Bairro, "Batel");
    EXPECT_EQ(lead->Endereco, "Rua B, 5, c1, Batel, 80000-000, Curitiba, PR");
    EXPECT_TRUE(lead->InterEstadual);
    EXPECT_EQ(lead->ContatoTelefone->Fone, "4111");
    EXPECT_EQ(lead->ContatoCelular->Fone, "4199");
    // Unlike the e-mail of an entity, that of a lead keeps its capitals.
    EXPECT_EQ(lead->Email, "L@x.com");
    // Neither the situation nor the credit limit below comes from the row: a lead gets fixed
    // values for both.
    EXPECT_EQ(lead->Situacao, 1);
    EXPECT_DOUBLE_EQ(lead->LimiteCredito, 150000.00);
    // Code 4 and the tax number of lead 5 are given together, and the tax number decides.
    const std::shared_ptr<TPessoa> porCnpj = TClassePessoa::GetLeads_Pessoa(QVariant(4), "12.345.678/0001-90");
    EXPECT_EQ(porCnpj->Codigo, 5);
    EXPECT_EQ(porCnpj->TipoPessoa, tpJuridica);
    EXPECT_EQ(TClassePessoa::GetLeads_Pessoa(QVariant(9), "")->Codigo, 0);
}

TEST_F(PessoaTest, TheOtherStatementsRun) {
    entidade(5, "123.456.789-01");
    contato(1, 5, conPrincipal, "1", "a@b.com");
    contato(2, 5, conCelular, "2", "c@d.com");
    // This contact belongs to entity 6, so its address must not appear in the list of entity 5.
    contato(3, 6, conCelular, "3", "e@f.com");
    db.execute("INSERT INTO TENTIDADE_CRAF (ID, ID_ENTIDADE, ID_LINHA) VALUES (1, 5, 3)");
    db.execute(
        "INSERT INTO TENTIDADE_HISTORICO (ID, ID_ENTIDADE, DATA_HORA, DESCRICAO) VALUES (1, 5, "
        "'2024-01-01', 'h1')");
    db.execute("INSERT INTO TDAV_PRE_VENDA_STATUS (COD_STATUS, STR_STATUS) VALUES (0, 'Aberto')");
    // Thirty-three rows are three more than the history returns, so both the limit and the order
    // become visible.
    for (int id = 1; id <= 33; ++id)
        db.execute(
            "INSERT INTO TDAV_PRE_VENDA (ID, NR_PRE_VENDA, STATUS, ID_CLIENTE, ID_EMPRESA, VLR_TOTAL) "
            "VALUES (?, ?, 0, 5, 1, 10)",
            {id, id});
    // This row has status 2 and the next belongs to company 2. Their ids 40 and 41 are above 33,
    // so either would come first if the query let it through.
    db.execute("INSERT INTO TDAV_PRE_VENDA (ID, STATUS, ID_CLIENTE, ID_EMPRESA) VALUES (40, 2, 5, 1)");
    db.execute("INSERT INTO TDAV_PRE_VENDA (ID, STATUS, ID_CLIENTE, ID_EMPRESA) VALUES (41, 0, 5, 2)");
    Sistema->_CodigoEmpresaLogada = 1;

    TPessoa pessoa;
    pessoa.Codigo = 5;
    const QStringList emails = pessoa.ListaEmail().split(";");
    // The order of the addresses is left open; just the set is checked.
    EXPECT_THAT(emails, testing::UnorderedElementsAre("a@b.com", "c@d.com"));
    EXPECT_TRUE(pessoa.TemCraf(3));
    EXPECT_FALSE(pessoa.TemCraf(4));
    pessoa.Codigo = 9;
    EXPECT_EQ(pessoa.ListaEmail(), "");

    const std::unique_ptr<Query> historico = TClassePessoa::GetHistorico(5);
    ASSERT_TRUE(historico);
    EXPECT_EQ(historico->rowCount(), 1);
    EXPECT_EQ(historico->field("DESCRICAO").asString(), "h1");

    const std::unique_ptr<Query> pv = TClassePessoa::GetHistoricoPV(5);
    ASSERT_TRUE(pv);
    EXPECT_EQ(pv->rowCount(), 30);
    // The newest pre-sale comes first, so the 30 rows kept are ids 33 down to 4.
    EXPECT_EQ(pv->field("ID").asInt(), 33);
    // The stored status is 0; the query shows the text that TDAV_PRE_VENDA_STATUS has for it.
    EXPECT_EQ(pv->field("STATUS").asString(), "Aberto");
    EXPECT_FALSE(pv->field("ID").visible);
    EXPECT_EQ(pv->field("VLR_TOTAL").displayFormat, ",0.00");

    Sistema->DBUtil.reset();
    // Codigo is 9 by now, so this call shows that a missing connection gives false and no
    // exception. The two checks below use entity 5, whose rows do exist.
    EXPECT_FALSE(pessoa.TemCraf(3));
    EXPECT_FALSE(TClassePessoa::GetHistorico(5));
    EXPECT_FALSE(TClassePessoa::PessoaExiste("123.456.789-01"));
}

TEST_F(PessoaTest, TheOnDemandObjectsFollowTheirIds) {
    db.execute("INSERT INTO TCLASSIFICACAO_ENTIDADE (ID, DESCRICAO) VALUES (1, 'Varejo')");
    db.execute("INSERT INTO TCLASSIFICACAO_ENTIDADE (ID, DESCRICAO) VALUES (2, 'Atacado')");
    db.execute("INSERT INTO TCLASSIFICACAO_PEDIDO (ID, DESCRICAO) VALUES (3, 'Balcao')");
    db.execute("INSERT INTO TCREDITO_ENTIDADE (ID, SALDO) VALUES (5, 12.5)");
    TPessoa pessoa;
    pessoa.ID_ClassEntidade = 1;
    pessoa.ID_ClassPedido = 3;
    pessoa.Codigo = 5;
    TClasseClassificacaoEntidade* varejo = pessoa.ClassificacaoEntidade();
    EXPECT_EQ(varejo->DESCRICAO, "Varejo");
    // While the id stays the same, the object loaded by the first call is returned again.
    EXPECT_EQ(pessoa.ClassificacaoEntidade(), varejo);
    // A new id makes the next call load another classification, so callers should ask again and
    // not hold on to an earlier pointer.
    pessoa.ID_ClassEntidade = 2;
    EXPECT_EQ(pessoa.ClassificacaoEntidade()->DESCRICAO, "Atacado");
    EXPECT_EQ(pessoa.ClassificacaoPedido()->DESCRICAO, "Balcao");
    EXPECT_DOUBLE_EQ(pessoa.ViewCreditoEntidade()->SALDO, 12.5);
    // The credit view follows Codigo, not an id of its own. Code 6 has no row, which gives an
    // empty object and not null.
    pessoa.Codigo = 6;
    EXPECT_TRUE(pessoa.ViewCreditoEntidade()->IsEmpty);
}

TEST_F(PessoaTest, TheJsonCarriesEveryStoredPropertyAndACloneIsDeep) {
    TPessoa pessoa;
    EXPECT_TRUE(pessoa.DadosBancario);
    EXPECT_FALSE(pessoa.DtCadastro.isEmpty());
    int index = 0;
    for (const PropertyInfo* propriedade : TPessoa::Info().properties()) {
        // Nested objects and read-only properties are skipped: the first are set by hand below,
        // the second cannot be written. The index advances just for filled properties.
        if (propriedade->kind == PropertyInfo::Kind::Value && !propriedade->readOnly)
            fillDistinct(pessoa, *propriedade, 1, index++);
    }
    pessoa.EnderecoPrincipal = std::make_unique<TENTIDADE_ENDERECO>();
    pessoa.EnderecoPrincipal->Bairro = "Centro";
    pessoa.ContatoCelular = std::make_unique<TClasseContato>();
    pessoa.ContatoCelular->Fone = "4199";

    const QString json = pessoa.ToJsonString();
    const std::unique_ptr<TPessoa> lido = TPessoa::FromJsonString(json);
    ASSERT_TRUE(lido);
    // Writing the reloaded person again must give the same text, which covers the filled
    // properties without naming them.
    EXPECT_EQ(lido->ToJsonString(), json);
    EXPECT_EQ(lido->ContatoCelular->Fone, "4199");
    // A contact that was never set stays null through the round trip; no empty object takes its
    // place.
    EXPECT_FALSE(lido->ContatoTelefone);

    const std::unique_ptr<TPessoa> copia = pessoa.Clone();
    EXPECT_EQ(copia->ToJsonString(), json);
    // The address has been copied, not shared, so editing the clone cannot change the original.
    EXPECT_NE(copia->EnderecoPrincipal.get(), pessoa.EnderecoPrincipal.get());
    EXPECT_EQ(copia->EnderecoPrincipal->Bairro, "Centro");

    // Empty text and a JSON null both give a null pointer, while an array is an error and throws.
    EXPECT_FALSE(TPessoa::FromJsonString(""));
    EXPECT_FALSE(TPessoa::FromJsonString("null"));
    EXPECT_THAT(errorOf([] { TPessoa::FromJsonString("[1]"); }), HasText("The input value is not a valid Object"));
    EXPECT_TRUE(TClassePessoa().Clone());
    // Pins the number of registered properties, so adding or removing one has to be reflected
    // here.
    EXPECT_EQ(TPessoa::Info().properties().size(), 92u);
}

TEST_F(PessoaTest, SmallDerivedValues) {
    TPessoa pessoa;
    pessoa.Nome = "Razao";
    pessoa.CPFCNPJ = "1";
    pessoa.RGIE = "ie";
    pessoa.Endereco = "Rua";
    pessoa.enderecoAlt = "Alt";
    pessoa.IdCidadeCliente = 4;
    pessoa.OBS = "nota";
    // Without a trade name StrNome() falls back to Nome; once NomeFant is set, it wins.
    EXPECT_EQ(pessoa.StrNome(), "Razao");
    pessoa.NomeFant = "Fant";
    EXPECT_EQ(pessoa.StrNome(), "Fant");
    EXPECT_EQ(pessoa.ToString(), "Razao, 1");
    // GetInstance() gives a reduced copy: the name, document and address fields checked below come
    // along, but OBS stays behind. Clone() is the one that keeps it.
    const std::shared_ptr<TPessoa> resumo = pessoa.GetInstance();
    EXPECT_EQ(resumo->NomeFant, "Fant");
    EXPECT_EQ(resumo->RGIE, "ie");
    EXPECT_EQ(resumo->Endereco, "Rua");
    EXPECT_EQ(resumo->enderecoAlt, "Alt");
    EXPECT_EQ(resumo->IdCidadeCliente, 4);
    EXPECT_EQ(resumo->OBS, "");
    // Runs one step past each end of the named values 0 to 4. Outside them the text is empty, with
    // no failure.
    for (int situacao = -1; situacao <= 5; ++situacao) {
        pessoa.Situacao = situacao;
        const char* esperado[] = {"", "Inativo", "Ativo", "Bloqueado", "Protestado", "Pendência", ""};
        // The list starts at situation -1, hence the shift by one: situation 3 reads index 4,
        // "Protestado".
        EXPECT_EQ(pessoa.DescSituacao(), QString::fromUtf8(esperado[situacao + 1]));
    }
    pessoa.ContatoCelular = std::make_unique<TClasseContato>();
    pessoa.ContatoCelular->Fone = "9";
    // ContatoTelefone is null on a person built by hand, and the mobile number is used just as it
    // is for an empty telephone contact.
    EXPECT_EQ(pessoa.Fone(), "9");
}

}  // namespace
}  // namespace novaprox
