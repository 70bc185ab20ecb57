/*
 * Loads a person with addresses, contacts, credit figures and commercial defaults, and answers
 * questions about the loaded object. GetPessoa reads the logged-in company, which decides whether
 * sums of receivables enter the statement, then copies the main row and, for a full lookup, runs
 * further queries by the id just read. GetLeads_Pessoa fills the same kind of object from the
 * table of leads. Without a connection the lookups give up quietly; errors on opening a query
 * reach the caller, except in TemCraf. The credit view and the classifications are loaded on first
 * use and kept in the person.
 */
#include "business/cadastros/UClassePessoa.h"

#include <QStringList>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"
#include "platform/text/Variant.h"

namespace novaprox {

namespace {

/// What a person lookup reads of the logged-in company.
struct TEmpresaPessoa {
    /// The final consumer's entity id of the general parameters; 0 when unset.
    int idConsFinal = 0;
    /// The financial parameter that turns the credit and default sums on.
    TLogico HAB_LIMITE_CRED_INAD = tlNao;
    /// The customer rule under which every lookup carries the financial sums.
    bool FINANCEIRO_NA_CONSULTA_PESSOA = false;
    // Used for the address that is made up for the final consumer.
    QString CEP;
    /// The company's municipality; null when it has none.
    std::shared_ptr<const TClasseCidade> Municipio;
};

/// Nothing before a login; a section that is not loaded reads as unset.
std::optional<TEmpresaPessoa> loggedInCompany() {
    // The system object and its company are tested separately, as either can be null.
    const TEmpresa* empresa = Sistema ? Sistema->Empresa().get() : nullptr;
    if (!empresa)
        return std::nullopt;
    TEmpresaPessoa leitura;
    // Each section has its own test, so a missing financial section does not hide the final
    // consumer's id. What is not read keeps its default, 0 or tlNao.
    if (const TParametros* parametros = empresa->Parametros.get()) {
        if (parametros->paramGeral)
            leitura.idConsFinal = parametros->paramGeral->idConsFinal;
        if (parametros->paramFinanceiro)
            leitura.HAB_LIMITE_CRED_INAD = parametros->paramFinanceiro->habLimiteCredInad;
    }
    leitura.FINANCEIRO_NA_CONSULTA_PESSOA = empresa->TemRegraCliente(regra_cliente::FINANCEIRO_NA_CONSULTA_PESSOA);
    leitura.CEP = empresa->CEP;
    // The shared pointer is copied, so the municipality lives at least as long as this reading,
    // even if the company object lets go of it.
    leitura.Municipio = empresa->Municipio;
    return leitura;
}

/// Whether a lookup carries the credit and default sums: with the credit limit on, for anyone but the final consumer;
/// under the customer rule, always.
bool carriesFinancialSums(const std::optional<TEmpresaPessoa>& empresa, int codigo) {
    // With the credit limit on and final consumer 5, code 5 gives false and code 8 gives true. The
    // customer rule is tested last because it overrides that exception: under it code 5 gives true
    // as well. Without a company the answer is false. A search by CNPJ alone arrives with code 0,
    // which never equals a final consumer's id, since that must be above 0.
    bool financeiro = false;
    if (empresa) {
        if (empresa->HAB_LIMITE_CRED_INAD == tlSim)
            financeiro = !(empresa->idConsFinal > 0 && codigo == empresa->idConsFinal);
        if (empresa->FINANCEIRO_NA_CONSULTA_PESSOA)
            financeiro = true;
    }
    return financeiro;
}

TLogico logicalValue(const Field& field) {
    // Only 1 means yes; any other number, such as 2 or -1, reads as tlNao.
    return field.asInt() == 1 ? tlSim : tlNao;
}

QString emailOf(const Query& query) {
    // Lower case and trimmed, so that the person's e-mails come out in one form however they were
    // typed.
    return query.field("EMAIL").asString().toLower().trimmed();
}

bool isUsableAddress(TENTIDADE_ENDERECO* endereco) {
    // The null test has to stay first, since the other two read the object. IsEmpty separates an
    // address that was not found from one that was found but is not valid.
    return endereco && !endereco->IsEmpty && endereco->IsEnderecoValido();
}

/// Main-address follow-ups: interstate against the company's municipality, and the address's text.
void applyMainAddress(TPessoa& pessoa) {
    if (!pessoa.EnderecoPrincipal)
        return;
    const std::optional<TEmpresaPessoa> empresa = loggedInCompany();
    // An address without a state (none registered, or no city) says nothing of where the person is: counting it as
    // another state would give the person's documents interstate operations and rates.
    const QString uf = pessoa.EnderecoPrincipal->UF();
    // Both sides are put in upper case, so "sp" against "SP" is not interstate while "MG" against
    // "SP" is. With no company, no municipality or no state, InterEstadual keeps the value it had.
    if (empresa && empresa->Municipio && !uf.trimmed().isEmpty())
        pessoa.InterEstadual = uf.toUpper() != empresa->Municipio->UF.toUpper();
    // A snapshot of the text: changing the address object later does not change Endereco.
    pessoa.Endereco = pessoa.EnderecoPrincipal->AsString();
}

/// The tax classification from the tax number, the rural producer registration and FORMA_TRIBUTACAO.
void classifyTaxation(TPessoa& pessoa, int formaTributacao) {
    const auto forma = static_cast<TipoTributacaoEntidade>(formaTributacao);
    // A CPF has 11 digits and a CNPJ 14, so anything longer than 11 counts as a company. The
    // length is taken after RemoveCaracteresEspeciais because a CPF written as 000.000.000-00 has
    // 14 characters and would pass for a CNPJ. An empty number has length 0 and falls to the
    // natural person.
    if (RemoveCaracteresEspeciais(pessoa.CPFCNPJ).length() > 11) {
        pessoa.TipoPessoa = tpJuridica;
        // For a company the column's number is taken over as it is, without a range test.
        pessoa.TipoTributacaoEntidade = forma;
        pessoa.RegimeEntidade = forma;
    } else {
        pessoa.TipoPessoa = tpFisica;
        if (!pessoa.Insc_ProdutorRural.trimmed().isEmpty()) {
            // A natural person with a rural producer registration can be a taxpayer. Only 0 to 3
            // are accepted: 2 is taken over, while 7 or -1 becomes Trib_Normal.
            pessoa.TipoTributacaoEntidade = formaTributacao >= 0 && formaTributacao <= 3 ? forma : Trib_Normal;
            pessoa.RegimeEntidade = pessoa.TipoTributacaoEntidade;
        } else {
            // Without that registration the column is ignored. RegimeEntidade is not assigned in
            // this branch and keeps the value it had.
            pessoa.TipoTributacaoEntidade = Trib_NaoContribuinte;
        }
    }
}

/// The entity's own columns of a lookup's row, and the tax classification that they give.
void readRegistration(TPessoa& pessoa, const Query& row) {
    // The later queries of a full lookup use this id, so a person found by CNPJ is followed up by
    // the entity's real key.
    pessoa.Codigo = row.field("ID").asInt();
    pessoa.DtCadastro = row.field("DATACADASTRO").asDateTime();
    pessoa.DtAtualizacao = row.field("DATA_ATUALIZACAO").asDateTime();
    pessoa.Operador = row.field("OPERADOR").asString();
    pessoa.Nome = row.field("NOME_RAZAO").asString();
    pessoa.NomeFant = row.field("NOME_FANTASIA").asString();
    pessoa.CPFCNPJ = row.field("CNPJ_CPF").asString();
    pessoa.RGIE = row.field("IE_RG").asString();
    pessoa.Insc_Municipal = row.field("IM").asString();
    pessoa.Suframa = row.field("SUFRAMA").asString();
    pessoa.RNTRC = row.field("RNTRC").asString();
    pessoa.Situacao = row.field("SITUACAO").asInt();
    // The three sums are columns of every statement from MontaSQL, as 0.0 when they were not asked
    // for. A zero here can therefore mean "not calculated" as well as "nothing owed".
    pessoa.VlrTotalInadimplente = row.field("VLR_TOTAL_INADIMPLENCIA").asFloat();
    pessoa.VlrDebito = row.field("VLR_DEBITO").asFloat();
    pessoa.VlrAberto = row.field("VLR_ABERTO").asFloat();
    // Derived from the overdue sum alone: 0.01 overdue gives 1, and a large open amount that is
    // not overdue gives 0. When the sums were not asked for, it is 0 too.
    pessoa.Inadimplente = pessoa.VlrTotalInadimplente > 0 ? 1 : 0;
    pessoa.Insc_ProdutorRural = row.field("NR_INSC_PRODUTOR_RURAL").asString();
    pessoa.OBS = row.field("OBS").asString();
    pessoa.OBS_Fatuamento = row.field("OBS_FATURAMENTO").asString();
    pessoa.PercComissaoServico = row.field("PERC_COMISSAO_SERVICO").asFloat();
    pessoa.PcCargaMediaICMSST = row.field("PC_CARGA_MEDIA_ICMSST").asFloat();
    pessoa.RetencaoINSS = logicalValue(row.field("RETENCAO_INSS"));
    pessoa.RetencaoPIS = logicalValue(row.field("RETENCAO_PIS"));
    pessoa.RetencaoCOFINS = logicalValue(row.field("RETENCAO_COFINS"));
    pessoa.RetencaoCSLL = logicalValue(row.field("RETENCAO_CSLL"));
    pessoa.RetencaoIR = logicalValue(row.field("RETENCAO_IR"));
    pessoa.TEM_DESONERACAO_ICMS = logicalValue(row.field("TEM_DESONERACAO_ICMS"));
    pessoa.TEM_SUSPENSAO_IPI = logicalValue(row.field("TEM_SUSPENSAO_IPI"));
    pessoa.COD_MOTIVO_DESONERACAO_ICMS = row.field("COD_MOTIVO_DESONERACAO_ICMS").asInt();
    pessoa.CODIGO_BENEFICIO_IPI = row.field("CODIGO_BENEFICIO_IPI").asString();
    pessoa.ID_TranspRedespacho = row.field("ID_TRANSPORTADORA_REDESPACHO").asInt();
    pessoa.ID_Marcador = row.field("ID_MARCADOR").asInt();
    pessoa.TemEnderecoEconomico = row.field("TEM_ENDERECO_ECONOMICO").asInt() == 1;
    // The column's name is spelled this way in the statement as well; the two must agree.
    pessoa.ConfirmaEmbalagem = row.field("CONFIRMA_EMALAGEM").asInt() == 1;
    pessoa.ehOrgaoPublico = row.field("EH_ORGAO_PUBLICO").asInt() == 1;
    // Has to come after CPFCNPJ and Insc_ProdutorRural are filled, because the classification
    // reads both from the person.
    classifyTaxation(pessoa, row.field("FORMA_TRIBUTACAO").asInt());
}

/// The code as an integer above 0, or 0.
int validCode(const QVariant& codigo) {
    bool ok = false;
    // The whole text must be a number: " 12 " gives 12, while "12a", an empty text, "-3" and a
    // number too large for an int all give 0. Callers can thus take 0 as "no code".
    const int valor = variantToText(codigo).trimmed().toInt(&ok);
    return ok && valor > 0 ? valor : 0;
}

void loadAddresses(TPessoa& pessoa, int idEntidade) {
    // The position is the TIPO_ENDERECO code: 0 main, 1 delivery, 2 billing. Changing the order of
    // the entries would put addresses in the wrong member.
    std::unique_ptr<TENTIDADE_ENDERECO> TPessoa::*destinos[] = {&TPessoa::EnderecoPrincipal, &TPessoa::EnderecoEntrega,
                                                                &TPessoa::EnderecoCobranca};
    for (int tipo = 0; tipo < 3; ++tipo) {
        // The inner join leaves out an address whose city is not in TCIDADES, so such an address
        // counts as not registered.
        std::unique_ptr<Query> query = systemQuery(
            "SELECT * FROM TENTIDADE_ENDERECO EE INNER JOIN TCIDADES CID ON (CID.ID =  EE.ID_CIDADE) WHERE "
            "EE.ID_ENTIDADE = :PE_ID_ENT AND TIPO_ENDERECO = :PE_TIPO_END");
        // Leaving here also skips applyMainAddress, so InterEstadual and Endereco stay as they
        // were.
        if (!query)
            return;
        query->setParam("PE_ID_ENT", idEntidade);
        query->setParam("PE_TIPO_END", tipo);
        query->open();
        // The query only finds the id; the address object then loads itself by it. When nothing is
        // found an empty object is stored, so after a complete run none of the three pointers is
        // null.
        pessoa.*destinos[tipo] = query->isEmpty() ? std::make_unique<TENTIDADE_ENDERECO>()
                                                  : std::make_unique<TENTIDADE_ENDERECO>(query->field("ID").asInt());
    }
    // Runs once, after the loop, since it needs the main address in place.
    applyMainAddress(pessoa);
}

void loadContacts(TPessoa& pessoa, int idEntidade) {
    // Indexed by TIPO_FONE, so the code relies on conPrincipal being 0 and on the types before
    // conEmail being 0 to 4 in this order. A new type placed before conEmail needs an entry here,
    // or the index runs past the array.
    std::unique_ptr<TClasseContato> TPessoa::*destinos[] = {&TPessoa::ContatoTelefone, &TPessoa::ContatoFax,
                                                            &TPessoa::ContatoOutros, &TPessoa::ContatoCelular,
                                                            &TPessoa::ContatoTrabalho};
    for (int tipo = conPrincipal; tipo <= conEmail; ++tipo) {
        std::unique_ptr<Query> query =
            systemQuery("SELECT * FROM TENTIDADE_CONTATO WHERE ID_ENTIDADE = :PE_ID_ENT AND TIPO_FONE = :PE_TIPO_FONE");
        if (!query)
            return;
        query->setParam("PE_ID_ENT", idEntidade);
        query->setParam("PE_TIPO_FONE", tipo);
        query->open();
        // The e-mail is kept as text and has no contact object, so conEmail never reaches the
        // array. Without such a row Email keeps its value.
        if (tipo == conEmail) {
            if (!query->isEmpty())
                pessoa.Email = emailOf(*query);
        } else {
            pessoa.*destinos[tipo] = query->isEmpty() ? std::make_unique<TClasseContato>()
                                                      : std::make_unique<TClasseContato>(query->field("ID").asInt());
        }
    }
    // The billing e-mail is found by its type code or by the contact's label, so it needs a query
    // outside the loop. There is no ordering: if several rows fit, the one the database returns
    // first is used.
    std::unique_ptr<Query> cobranca = systemQuery(
        "SELECT * FROM TENTIDADE_CONTATO WHERE ID_ENTIDADE = :PE_ID_ENT AND (TIPO_FONE = 7 OR CONTATO = 'NFE')");
    if (!cobranca)
        return;
    cobranca->setParam("PE_ID_ENT", idEntidade);
    cobranca->open();
    if (!cobranca->isEmpty())
        pessoa.Email_Cobranca = emailOf(*cobranca);
}

void loadAdditionalData(TPessoa& pessoa, int idEntidade) {
    std::unique_ptr<Query> query = systemQuery("SELECT * FROM TENTIDADE_ADICIONAL WHERE ID_ENTIDADE = :PE_ID_ENT");
    if (!query)
        return;
    query->setParam("PE_ID_ENT", idEntidade);
    query->open();
    // An entity without additional data keeps the values it was constructed with, the credit limit
    // included.
    if (query->isEmpty())
        return;
    pessoa.DtNasc = query->field("DATA_NASCIMENTO").asDateTime();
    pessoa.LimiteCredito = query->field("LIMITE_CREDITO").asFloat();
    pessoa.PED_COMPRA_NF = query->field("INFORMAR_PED_COMPRA_NF").asInt() == 1;
}

// Reads further columns of the row that readRegistration has already used, so the lookup's query
// must still be open at that row. The column names and the member names differ in places:
// ID_REPRESENTANTE fills ID_Vendedor, and PC_DESCONTO_PADRAO fills DescontoAVista.
void loadCommercialDefaults(TPessoa& pessoa, const Query& row) {
    pessoa.ID_Vendedor = row.field("ID_REPRESENTANTE").asInt();
    pessoa.ID_CondPagamento = row.field("ID_CONDICAO_PGTO").asInt();
    pessoa.ID_TipoPagamento = row.field("ID_TIPO_PAGAMENTO").asInt();
    pessoa.ID_TabPreco = row.field("ID_TABELA_PRECO").asInt();
    pessoa.ID_HistoricoFinanceiro = row.field("ID_HISTORICO_FINANCEIRO").asInt();
    pessoa.ID_Conta = row.field("ID_CONTA").asInt();
    pessoa.ID_ClassPedido = row.field("ID_CLASS_PEDIDO").asInt();
    pessoa.ID_ClassEntidade = row.field("ID_CLASS_ENTIDADE").asInt();
    pessoa.ID_TranspVenda = row.field("ID_TRANSPORTADORA_VENDA").asInt();
    pessoa.ID_TranspCompra = row.field("ID_TRANSPORTADORA_COMPRA").asInt();
    pessoa.TipoFreteVenda = row.field("TIPO_FRETE_VENDA").asInt();
    pessoa.TipoFreteCompra = row.field("TIPO_FRETE_COMPRA").asInt();
    pessoa.DiaVecntoPadrao = row.field("DIA_VENCTO_PADRAO").asInt();
    pessoa.DescontoAVista = row.field("PC_DESCONTO_PADRAO").asFloat();
    pessoa.DescontoAPrazo = row.field("PC_DESCONTO_PADRAO_APRAZO").asFloat();
    pessoa.PercDescontoPrefBoleto = row.field("PC_DESCONTO_PADRAO_BOLETO").asFloat();
    pessoa.PercDescontoPrefPedidoVenda = row.field("PC_DESCONTO_PADRAO_PEDIDO_VENDA").asFloat();
}

// Deliberately left open: COALESCE and the inner SELECT are not closed here, so each use must add
// its conditions and end with "), 0)". The COALESCE turns the null sum of an entity without
// receivables into 0. The inner join drops receivables whose payment type is not registered.
const QString kReceivableSumsSql =
    "    COALESCE((SELECT SUM(CR.VLR_PARCELA) FROM TCONTAS_RECEBER CR"
    " INNER JOIN TTIPO_PAGAMENTO TPPAGTO ON (TPPAGTO.ID = CR.ID_TIPO_DOCUMENTO)";

/// Opens a query that takes either the CNPJ or CPF (`PE_CNPJ_ENT`) or the id (`PE_CODIGO`).
void openByCnpjOrCode(Query& query, bool porCnpj, const QString& cnpj, int codigo) {
    // The statement holds just one of the two parameters, so porCnpj must be the same value that
    // chose its WHERE clause.
    if (porCnpj)
        query.setParam("PE_CNPJ_ENT", cnpj);
    else
        query.setParam("PE_CODIGO", codigo);
    query.open();
}

/// The id of the entity registered with the CNPJ or CPF; none for a blank one, without a connection, or when no entity
/// has it.
std::optional<int> idByDocument(const QString& cnpj) {
    if (cnpj.trimmed().isEmpty())
        return std::nullopt;
    // The number is compared as text, exactly as given: 00000000000 does not find an entity stored
    // as 000.000.000-00.
    std::unique_ptr<Query> query = systemQuery("SELECT ID FROM TENTIDADE WHERE TENTIDADE.CNPJ_CPF = :CNPJ");
    if (!query)
        return std::nullopt;
    query->setParam("CNPJ", cnpj);
    query->open();
    if (query->isEmpty())
        return std::nullopt;
    return query->field("ID").asInt();
}

}  // namespace

// --- TPessoa ---

TPessoa::TPessoa()
    : DtCadastro(now()), DtAtualizacao(now()), DadosBancario(std::make_unique<TClasseEntidadeDadosBancario>()) {}

TPessoa::~TPessoa() = default;

const ClassInfo& TPessoa::Info() {
    using C = TPessoa;
    // Entries made with getter are computed when they are read, not stored: reading ListaEmail
    // runs a query, for instance. The ones made with object lead to a nested object, and three of
    // those, the credit view and the two classifications, load it on demand. DadosBancario has no
    // entry here.
    static const ClassInfo info = describe<C>("TPessoa")
                                      .field("Codigo", &C::Codigo)
                                      .field("Nome", &C::Nome)
                                      .field("NomeFant", &C::NomeFant)
                                      .field("CPFCNPJ", &C::CPFCNPJ)
                                      .field("RGIE", &C::RGIE)
                                      .field("Insc_Municipal", &C::Insc_Municipal)
                                      .field("Suframa", &C::Suframa)
                                      .field("RNTRC", &C::RNTRC)
                                      .field("TAF", &C::TAF)
                                      .field("NRE", &C::NRE)
                                      .field("Insc_ProdutorRural", &C::Insc_ProdutorRural)
                                      .field("Profissao", &C::Profissao)
                                      .field("TipoPessoa", &C::TipoPessoa)
                                      .field("DtCadastro", &C::DtCadastro)
                                      .field("DtAtualizacao", &C::DtAtualizacao)
                                      .field("DtNasc", &C::DtNasc)
                                      .field("Operador", &C::Operador)
                                      .field("Situacao", &C::Situacao)
                                      .getter("DescSituacao", &C::DescSituacao)
                                      .field("EhCliente", &C::EhCliente)
                                      .field("EhFuncionario", &C::EhFuncionario)
                                      .field("EhRepresentante", &C::EhRepresentante)
                                      .field("TipoTributacaoEntidade", &C::TipoTributacaoEntidade)
                                      .field("RegimeEntidade", &C::RegimeEntidade)
                                      .getter("EhContribuinte", &C::EhContribuinte)
                                      .getter("EhPessoaJuridica", &C::EhPessoaJuridica)
                                      .field("InterEstadual", &C::InterEstadual)
                                      .field("PcCargaMediaICMSST", &C::PcCargaMediaICMSST)
                                      .field("RetencaoINSS", &C::RetencaoINSS)
                                      .field("RetencaoPIS", &C::RetencaoPIS)
                                      .field("RetencaoCOFINS", &C::RetencaoCOFINS)
                                      .field("RetencaoCSLL", &C::RetencaoCSLL)
                                      .field("RetencaoIR", &C::RetencaoIR)
                                      .field("TEM_DESONERACAO_ICMS", &C::TEM_DESONERACAO_ICMS)
                                      .field("TEM_SUSPENSAO_IPI", &C::TEM_SUSPENSAO_IPI)
                                      .field("COD_MOTIVO_DESONERACAO_ICMS", &C::COD_MOTIVO_DESONERACAO_ICMS)
                                      .field("CODIGO_BENEFICIO_IPI", &C::CODIGO_BENEFICIO_IPI)
                                      .field("ehOrgaoPublico", &C::ehOrgaoPublico)
                                      .object("EnderecoPrincipal", &C::EnderecoPrincipal)
                                      .object("EnderecoEntrega", &C::EnderecoEntrega)
                                      .object("EnderecoCobranca", &C::EnderecoCobranca)
                                      .field("Endereco", &C::Endereco)
                                      .field("enderecoAlt", &C::enderecoAlt)
                                      .field("alterado", &C::alterado)
                                      .getter("StrEndereco", &C::StrEndereco)
                                      .getter("StrEnderecoEntrega", &C::StrEnderecoEntrega)
                                      .getter("StrEnderecoCobranca", &C::StrEnderecoCobranca)
                                      .field("IdCidadeCliente", &C::IdCidadeCliente)
                                      .field("TemEnderecoEconomico", &C::TemEnderecoEconomico)
                                      .object("ContatoTelefone", &C::ContatoTelefone)
                                      .object("ContatoFax", &C::ContatoFax)
                                      .object("ContatoCelular", &C::ContatoCelular)
                                      .object("ContatoOutros", &C::ContatoOutros)
                                      .object("ContatoTrabalho", &C::ContatoTrabalho)
                                      .field("Email", &C::Email)
                                      .field("Email_Cobranca", &C::Email_Cobranca)
                                      .getter("Fone", &C::Fone)
                                      .getter("ListaEmail", &C::ListaEmail)
                                      .field("LimiteCredito", &C::LimiteCredito)
                                      .field("VlrDebito", &C::VlrDebito)
                                      .field("VlrTotalInadimplente", &C::VlrTotalInadimplente)
                                      .field("VlrAberto", &C::VlrAberto)
                                      .field("Inadimplente", &C::Inadimplente)
                                      .object("ViewCreditoEntidade", &C::ViewCreditoEntidade)
                                      .field("ID_TipoPagamento", &C::ID_TipoPagamento)
                                      .field("ID_CondPagamento", &C::ID_CondPagamento)
                                      .field("ID_Vendedor", &C::ID_Vendedor)
                                      .field("ID_Representante", &C::ID_Representante)
                                      .field("ID_Responsavel", &C::ID_Responsavel)
                                      .field("ID_TranspVenda", &C::ID_TranspVenda)
                                      .field("ID_TranspCompra", &C::ID_TranspCompra)
                                      .field("ID_TranspRedespacho", &C::ID_TranspRedespacho)
                                      .field("TipoFreteVenda", &C::TipoFreteVenda)
                                      .field("TipoFreteCompra", &C::TipoFreteCompra)
                                      .field("ID_TabPreco", &C::ID_TabPreco)
                                      .field("ID_ClassPedido", &C::ID_ClassPedido)
                                      .field("ID_ClassEntidade", &C::ID_ClassEntidade)
                                      .field("ID_HistoricoFinanceiro", &C::ID_HistoricoFinanceiro)
                                      .field("ID_Conta", &C::ID_Conta)
                                      .field("ID_Marcador", &C::ID_Marcador)
                                      .field("DiaVecntoPadrao", &C::DiaVecntoPadrao)
                                      .field("DescontoAVista", &C::DescontoAVista)
                                      .field("DescontoAPrazo", &C::DescontoAPrazo)
                                      .field("PercComissaoServico", &C::PercComissaoServico)
                                      .field("PercDescontoPrefBoleto", &C::PercDescontoPrefBoleto)
                                      .field("PercDescontoPrefPedidoVenda", &C::PercDescontoPrefPedidoVenda)
                                      .field("PED_COMPRA_NF", &C::PED_COMPRA_NF)
                                      .field("ConfirmaEmbalagem", &C::ConfirmaEmbalagem)
                                      .object("ClassificacaoEntidade", &C::ClassificacaoEntidade)
                                      .object("ClassificacaoPedido", &C::ClassificacaoPedido)
                                      .field("OBS", &C::OBS)
                                      .field("OBS_Fatuamento", &C::OBS_Fatuamento);
    return info;
}

QString TPessoa::DescSituacao() const {
    // The numbers are those of the SITUACAO column. An unknown one gives an empty text and no
    // error.
    switch (Situacao) {
        case 0: return "Inativo";
        case 1: return "Ativo";
        case 2: return "Bloqueado";
        case 3: return "Protestado";
        case 4: return "Pendência";
        default: return {};
    }
}

bool TPessoa::EhPessoaJuridica() const {
    // Worked out from the number at each call, with the same limit as classifyTaxation, so it also
    // holds for a person whose TipoPessoa was never set, such as a copy from GetInstance.
    return RemoveCaracteresEspeciais(CPFCNPJ).length() > 11;
}

bool TPessoa::EhContribuinte() const {
    // Depends on classifyTaxation having run; before that it answers from the member's initial
    // value. Everything but the two non-taxpayer kinds counts as a taxpayer.
    return TipoTributacaoEntidade != Trib_NaoContribuinte && TipoTributacaoEntidade != Trib_MEI_NaoContribuinte;
}

QString TPessoa::Fone() const {
    // A lookup always holds both contacts, empty when the entity has no such row, so the mobile stands in
    // whenever the telephone carries no number.
    if (ContatoTelefone && !ContatoTelefone->Fone.trimmed().isEmpty())
        return ContatoTelefone->Fone;
    // The mobile number is returned even if it is blank, so an empty result means that neither
    // contact has a number.
    if (ContatoCelular)
        return ContatoCelular->Fone;
    return {};
}

QString TPessoa::ListaEmail() const {
    // Asks the database at every call, by Codigo, and takes the e-mails of all contact types, not
    // just the two kept in Email and Email_Cobranca. Firebird's LIST joins them with ";" into one
    // row and skips nulls. Unlike emailOf, it does not change case or blanks.
    std::unique_ptr<Query> query =
        systemQuery("SELECT LIST(C.email,';') AS EMAIL FROM TENTIDADE_CONTATO C WHERE C.ID_ENTIDADE =:ID_ENTIDADE");
    if (!query)
        return {};
    query->setParam("ID_ENTIDADE", Codigo);
    query->open();
    return query->isEmpty() ? QString() : query->field("EMAIL").asString();
}

bool TPessoa::EnderecoValido() const {
    return isUsableAddress(EnderecoPrincipal.get());
}

bool TPessoa::EnderecoCobrancaValido() const {
    return isUsableAddress(EnderecoCobranca.get());
}

QString TPessoa::StrEndereco() const {
    // The validity test also guards the pointer, so AsString is never called on a missing address.
    return EnderecoValido() ? EnderecoPrincipal->AsString() : QString();
}

QString TPessoa::StrEnderecoCobranca() const {
    return EnderecoCobrancaValido() ? EnderecoCobranca->AsString() : QString();
}

QString TPessoa::StrEnderecoEntrega() const {
    // The delivery address only has to be present; it is not put through IsEnderecoValido as the
    // main and billing ones are.
    return EnderecoEntrega && !EnderecoEntrega->IsEmpty ? EnderecoEntrega->AsString() : QString();
}

QString TPessoa::StrNome() const {
    // The trade name goes first and the registered name fills in when there is none.
    return NomeFant.isEmpty() ? Nome : NomeFant;
}

QString TPessoa::ToString() const {
    return Nome + ", " + CPFCNPJ;
}

TClasseViewCreditoEntidade* TPessoa::ViewCreditoEntidade() {
    // The id serves as the cache's key: when Codigo changes, the next call builds a new view and
    // the pointer handed out before becomes invalid. While it stays the same the view is not read
    // again, so later changes in the database are not seen. The person owns the object.
    if (!creditView_ || creditView_->ID != Codigo)
        creditView_ = std::make_unique<TClasseViewCreditoEntidade>(Codigo);
    // A view without this entity's row keeps the id it was sought for, so that it is not sought at every read.
    creditView_->ID = Codigo;
    return creditView_.get();
}

TClasseClassificacaoEntidade* TPessoa::ClassificacaoEntidade() {
    // Same cache as the credit view, keyed by ID_ClassEntidade. For class 4 without a row, setting
    // the ID to 4 afterwards makes the next call find a match instead of searching again.
    if (!classificacaoEntidade_ || classificacaoEntidade_->ID != ID_ClassEntidade) {
        classificacaoEntidade_ = std::make_unique<TClasseClassificacaoEntidade>(ID_ClassEntidade);
        classificacaoEntidade_->ID = ID_ClassEntidade;
    }
    return classificacaoEntidade_.get();
}

TClasseClassificacaoPedido* TPessoa::ClassificacaoPedido() {
    // Keyed by ID_ClassPedido; changing that id replaces the object at the next call, so the
    // returned pointer should not be kept across such a change.
    if (!classificacaoPedido_ || classificacaoPedido_->ID != ID_ClassPedido) {
        classificacaoPedido_ = std::make_unique<TClasseClassificacaoPedido>(ID_ClassPedido);
        classificacaoPedido_->ID = ID_ClassPedido;
    }
    return classificacaoPedido_.get();
}

bool TPessoa::TemCraf(int idLinha) const {
    // Both values are integers, so the statement can carry them as digits.
    std::unique_ptr<Query> query =
        systemQuery("SELECT CAST(COUNT(*) AS INTEGER) AS TOTAL_CRAF FROM TENTIDADE_CRAF WHERE ID_ENTIDADE = " +
                    QString::number(Codigo) + "  AND ID_LINHA = " + QString::number(idLinha));
    if (!query)
        return false;
    // An error on opening the query counts as "has none", so the caller gets false and no
    // exception. False can therefore also mean that the question could not be asked.
    try {
        query->open();
    } catch (const Exception&) {
        return false;
    }
    // COUNT returns one row even when nothing matches, so there is no test for an empty result.
    return query->field("TOTAL_CRAF").asInt() > 0;
}

std::shared_ptr<TPessoa> TPessoa::GetInstance() const {
    // A light copy with the identification and the address text only. Everything else has the
    // values of a new person: DtCadastro is the present moment, and addresses, contacts and tax
    // classification are not carried over. Use Clone when more than that is needed.
    auto copia = std::make_shared<TPessoa>();
    copia->Codigo = Codigo;
    copia->Nome = Nome;
    copia->NomeFant = NomeFant;
    copia->CPFCNPJ = CPFCNPJ;
    copia->RGIE = RGIE;
    copia->Endereco = Endereco;
    copia->enderecoAlt = enderecoAlt;
    copia->IdCidadeCliente = IdCidadeCliente;
    return copia;
}

std::unique_ptr<TPessoa> TPessoa::Clone() {
    // The copy goes through JSON text form and back, so the result is a separate object that
    // shares no pointer with this one.
    return ClonarViaJson(*this);
}

QString TPessoa::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TPessoa> TPessoa::FromJsonString(const QString& json) {
    return fromFieldJsonText<TPessoa>(json);
}

// --- TClassePessoa ---

const ClassInfo& TClassePessoa::Info() {
    static const ClassInfo info = describe<TClassePessoa>("TClassePessoa");
    return info;
}

std::unique_ptr<TClassePessoa> TClassePessoa::Clone() {
    return ClonarViaJson(*this);
}

bool TClassePessoa::PessoaExiste(const QString& cnpj) {
    // False can also mean that the number was blank or that there is no connection.
    return idByDocument(cnpj).has_value();
}

std::shared_ptr<TPessoa> TClassePessoa::GetPessoaCNPJ(const QString& cnpj) {
    const std::optional<int> id = idByDocument(cnpj);
    // An unknown number gives null here, while the general GetPessoa gives an empty person. Going
    // on by id also means that the final consumer is recognised if the number belongs to it. The
    // lookup is a full one.
    return id ? GetPessoa(*id, false) : nullptr;
}

std::shared_ptr<TPessoa> TClassePessoa::GetPessoa(int aCodigo, bool aResumido) {
    const std::optional<TEmpresaPessoa> empresa = loggedInCompany();
    // An unset final consumer (0) is no entity: code 0 then stays "no person".
    if (!empresa || empresa->idConsFinal <= 0 || aCodigo != empresa->idConsFinal)
        return GetPessoa(QVariant(aCodigo), QString(), aResumido);

    // The final consumer is put together in memory, without a query, and aResumido makes no
    // difference. It is treated as living in the company's own municipality. Contacts, commercial
    // defaults and sums stay as constructed.
    auto pessoa = std::make_shared<TPessoa>();
    pessoa->Codigo = empresa->idConsFinal;
    pessoa->Nome = "CONSUMIDOR FINAL";
    pessoa->CPFCNPJ = "000.000.000-00";
    auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
    endereco->TipoEndereco = tepPrincipal;
    endereco->CEP = empresa->CEP;
    auto cidade = std::make_unique<TClasseCidade>();
    // Copied member by member because the address takes ownership of its city, while the company's
    // municipality is shared and read-only. Without a municipality the address gets a blank city
    // instead of none.
    if (empresa->Municipio) {
        cidade->Id = empresa->Municipio->Id;
        cidade->Nome = empresa->Municipio->Nome;
        cidade->UF = empresa->Municipio->UF;
        cidade->CodigoIBGE = empresa->Municipio->CodigoIBGE;
        cidade->CodigoTom = empresa->Municipio->CodigoTom;
        cidade->CodigoPais = empresa->Municipio->CodigoPais;
        cidade->IsEmpty = empresa->Municipio->IsEmpty;
    }
    // Must precede the next line: after the move, cidade is null and its Id can no longer be read.
    endereco->IdCidade = cidade->Id;
    endereco->SetCidade(std::move(cidade));
    pessoa->EnderecoPrincipal = std::move(endereco);
    return pessoa;
}

std::shared_ptr<TPessoa> TClassePessoa::GetPessoa(const QVariant& aCodigo, const QString& aCNPJ, bool aResumido) {
    const int codigo = validCode(aCodigo);
    // A CNPJ that is not blank wins over the code: given both, the search goes by the number
    // alone.
    const bool porCnpj = !aCNPJ.trimmed().isEmpty();
    // Null means that nothing usable was asked for. A valid request that finds nothing returns a
    // person with Codigo 0, so callers need to test both.
    if (codigo == 0 && !porCnpj)
        return nullptr;

    const bool financeiro = carriesFinancialSums(loggedInCompany(), codigo);

    auto pessoa = std::make_shared<TPessoa>();
    std::unique_ptr<Query> query =
        systemQuery(porCnpj ? MontaSQL("WHERE ENT.CNPJ_CPF = :PE_CNPJ_ENT", financeiro && !aResumido)
                            : MontaSQL("WHERE ENT.ID = :PE_CODIGO", financeiro));
    if (!query)
        return pessoa;
    openByCnpjOrCode(*query, porCnpj, aCNPJ, codigo);
    if (query->isEmpty()) {
        pessoa->Codigo = 0;
        return pessoa;
    }

    const Query& row = *query;
    // Comes before the follow-up queries, since they take the id from pessoa->Codigo and not from
    // the arguments.
    readRegistration(*pessoa, row);

    if (!aResumido) {
        loadAddresses(*pessoa, pessoa->Codigo);
        loadContacts(*pessoa, pessoa->Codigo);
        loadAdditionalData(*pessoa, pessoa->Codigo);
        // Still reads the first query's row, which stays open beside the queries that the loaders
        // open for themselves.
        loadCommercialDefaults(*pessoa, row);
    }
    return pessoa;
}

QString TClassePessoa::MontaSQL(const QString& condicao, bool aDadosFinanceiro) {
    // Columns read by readRegistration and loadCommercialDefaults have to be part of this
    // statement, so a new read there needs a new entry here. The condition is appended as it
    // comes; both calls in GetPessoa pass fixed text with a parameter in it.
    QStringList sql{"SELECT",
                    "    ENT.ID,",
                    "    ENT.DATACADASTRO,",
                    "    ENT.OPERADOR,",
                    "    ENT.DATA_ATUALIZACAO,",
                    "    ENT.CODIGO,",
                    "    ENT.NOME_RAZAO,",
                    "    ENT.NOME_FANTASIA,",
                    "    ENT.CNPJ_CPF,",
                    "    ENT.IE_RG,",
                    "    ENT.IM,",
                    "    ENT.SUFRAMA,",
                    "    ENT.RNTRC,",
                    "    COALESCE(ENT.FORMA_TRIBUTACAO, 0) AS FORMA_TRIBUTACAO,",
                    "    ENT.SITUACAO,",
                    "    ENT.TEM_ENDERECO_ECONOMICO,",
                    "    ENT.CONFIRMA_EMALAGEM,",
                    "    ENT.EH_ORGAO_PUBLICO,"};
    if (aDadosFinanceiro) {
        // Shared by the three sums: receivables of this entity with STATUS 0. CR is the alias set
        // in kReceivableSumsSql.
        const QString aberta = " WHERE CR.ID_CLIENTE = ENT.ID AND CR.STATUS = 0";
        // The debt counts payment types that use up the credit limit, and the overdue sum those
        // that control default, each with the tolerance of the company that issued the receivable.
        // Due on the 1st with 5 days' tolerance, it counts from the 7th, since 1 + 5 = 6 has to be
        // before today. The third sum takes every type.
        sql << kReceivableSumsSql + aberta + " AND TPPAGTO.CONTROLA_LIM_CRED = 1), 0) AS VLR_DEBITO,"
            << kReceivableSumsSql + " INNER JOIN TPARAM_FINANCEIRO PARAM ON (PARAM.ID_EMPRESA = CR.ID_EMPRESA)" +
                   aberta +
                   " AND TPPAGTO.CONTROLA_INADIMPLENTE = 1"
                   " AND ((CAST(CR.DATA_VENCIMENTO AS DATE)+PARAM.DIAS_INADIMPLENCIA) < (CURRENT_DATE))), 0)"
                   " AS VLR_TOTAL_INADIMPLENCIA,"
            << kReceivableSumsSql + aberta + "), 0) AS VLR_ABERTO,";
    } else {
        // The same three column names as above, so that the code reading the row does not have to
        // know which form was used.
        sql << "    0.0 AS VLR_DEBITO,"
            << "    0.0 AS VLR_TOTAL_INADIMPLENCIA,"
            << "    0.0 AS VLR_ABERTO,";
    }
    // QString::arg replaces both occurrences of %1, giving the column and its alias. Null falls to
    // ELSE and reads 'Nao'. Each line may end in a comma because more columns follow.
    for (const char* flag : {"CLIENTE", "FORNECEDOR", "REPRESENTANTE", "FUNCIONARIO", "TRANSPORTADOR", "MOTORISTA",
                             "CONTABILIDADE", "OUTROS"})
        sql << QString("    CASE ENT.%1 WHEN 1 THEN 'Sim' ELSE 'Nao' END AS %1,").arg(flag);
    const QStringList colunas{"ID_TABELA_PRECO",
                              "PERIODICIDADE_CONTATO",
                              "ID_TRANSPORTADORA_VENDA",
                              "ID_TRANSPORTADORA_COMPRA",
                              "ID_TRANSPORTADORA_REDESPACHO",
                              "TIPO_FRETE_VENDA",
                              "TIPO_FRETE_COMPRA",
                              "ID_REPRESENTANTE",
                              "ID_CONDICAO_PGTO",
                              "ID_CONTA",
                              "ID_TIPO_PAGAMENTO",
                              "DIA_VENCTO_PADRAO",
                              "PC_DESCONTO_PADRAO",
                              "NR_INSC_PRODUTOR_RURAL",
                              "PC_DESCONTO_PADRAO_APRAZO",
                              "OBS",
                              "OBS_FATURAMENTO",
                              "PERC_COMISSAO_SERVICO",
                              "PC_CARGA_MEDIA_ICMSST",
                              "ID_HISTORICO_FINANCEIRO",
                              "COD_CARTAO_RELACIONAMENTO",
                              "SENHA_CARTAO_RELACIONAMENTO",
                              "RETENCAO_INSS",
                              "RETENCAO_PIS",
                              "RETENCAO_COFINS",
                              "RETENCAO_CSLL",
                              "RETENCAO_IR",
                              "ID_CLASS_ENTIDADE",
                              "ID_CLASS_PEDIDO",
                              "PC_DESCONTO_PADRAO_BOLETO",
                              "PC_DESCONTO_PADRAO_PEDIDO_VENDA",
                              "TEM_DESONERACAO_ICMS",
                              "TEM_SUSPENSAO_IPI",
                              "COD_MOTIVO_DESONERACAO_ICMS",
                              "CODIGO_BENEFICIO_IPI",
                              "ID_MARCADOR"};
    for (qsizetype index = 0; index < colunas.size(); ++index)
        sql << "    ENT." + colunas[index] + (index + 1 < colunas.size() ? "," : "");
    sql << "FROM"
        << "TENTIDADE ENT" << condicao;
    return sql.join("\n");
}

std::shared_ptr<TPessoa> TClassePessoa::GetLeads_Pessoa(const QVariant& aCodigo, const QString& aCNPJ) {
    // Same rules as GetPessoa: the CNPJ wins over the code, and null means that neither was
    // usable.
    const int codigo = validCode(aCodigo);
    const bool porCnpj = !aCNPJ.trimmed().isEmpty();
    if (codigo == 0 && !porCnpj)
        return nullptr;
    auto pessoa = std::make_shared<TPessoa>();
    std::unique_ptr<Query> query =
        systemQuery("SELECT * FROM TPRE_ENTIDADE ENT\n" +
                    QString(porCnpj ? "WHERE ENT.CPF_CNPJ = :PE_CNPJ_ENT" : "WHERE ENT.ID = :PE_CODIGO"));
    if (!query)
        return pessoa;
    openByCnpjOrCode(*query, porCnpj, aCNPJ, codigo);
    if (query->isEmpty())
        return pessoa;

    const Query& row = *query;
    // This is an id of TPRE_ENTIDADE, not of TENTIDADE.
    pessoa->Codigo = row.field("ID").asInt();
    pessoa->DtCadastro = row.field("DATA_CADASTRO").asDateTime();
    pessoa->Nome = row.field("NOME_RAZAO").asString();
    pessoa->NomeFant = pessoa->Nome;
    pessoa->CPFCNPJ = row.field("CPF_CNPJ").asString();
    // The two remarks are joined with nothing in between.
    pessoa->OBS = row.field("OBS").asString() + row.field("OBSERVACOES").asString();
    // Needs CPFCNPJ, set above. Leads have no tax form here, so 0 is passed: a company gets the
    // kind numbered 0, and a natural person, whose rural registration is still empty, becomes
    // Trib_NaoContribuinte.
    classifyTaxation(*pessoa, 0);

    auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
    endereco->TipoEndereco = tepPrincipal;
    endereco->CEP = row.field("CEP").asString();
    endereco->Endereco = row.field("ENDERECO").asString();
    endereco->Numero = row.field("NUMERO").asString();
    endereco->Complemento = row.field("COMPLEMENTO").asString();
    endereco->Bairro = row.field("BAIRRO").asString();
    endereco->IdCidade = row.field("ID_CIDADE").asInt();
    pessoa->EnderecoPrincipal = std::move(endereco);
    // The address must be filled and attached before this call, which reads it to set
    // InterEstadual and the address text.
    applyMainAddress(*pessoa);

    // Only telephone and mobile are created; the other contact pointers are not set for a lead.
    // Fone() works with these two.
    pessoa->ContatoTelefone = std::make_unique<TClasseContato>();
    pessoa->ContatoTelefone->TipoFone = conPrincipal;
    pessoa->ContatoTelefone->Fone = row.field("FONE").asString();
    pessoa->ContatoCelular = std::make_unique<TClasseContato>();
    pessoa->ContatoCelular->TipoFone = conCelular;
    pessoa->ContatoCelular->Fone = row.field("CELULAR").asString();
    pessoa->Email = row.field("EMAIL").asString();

    // Fixed values, as no row supplies them: situation 1 is "Ativo" in DescSituacao, and the
    // credit limit is the same 150000.00 for every lead.
    pessoa->Situacao = 1;
    pessoa->LimiteCredito = 150000.00;
    pessoa->VlrDebito = 0;
    pessoa->VlrTotalInadimplente = 0;
    pessoa->VlrAberto = 0;
    pessoa->PercComissaoServico = 0;
    pessoa->PcCargaMediaICMSST = 0;
    pessoa->Inadimplente = 0;
    pessoa->Insc_ProdutorRural.clear();
    pessoa->RetencaoINSS = pessoa->RetencaoPIS = pessoa->RetencaoCOFINS = pessoa->RetencaoCSLL = pessoa->RetencaoIR =
        tlNao;
    pessoa->ID_TranspRedespacho = 0;
    return pessoa;
}

std::unique_ptr<Query> TClassePessoa::GetHistorico(int aId) {
    std::unique_ptr<Query> query = systemQuery(
        "SELECT EH.DATA_HORA, EH.DESCRICAO FROM TENTIDADE_HISTORICO EH WHERE EH.ID_ENTIDADE = :ID_ENTIDADE");
    if (!query)
        return nullptr;
    query->setParam("ID_ENTIDADE", aId);
    // The query is returned open and belongs to the caller, who reads the rows from it. Null means
    // that there was no connection; an entity without history gives an open query with no rows.
    query->open();
    return query;
}

std::unique_ptr<Query> TClassePessoa::GetHistoricoPV(int aId) {
    // FIRST 30 with the descending order gives the 30 highest ids, the latest keys given out. The
    // left join keeps a pre-sale whose status has no text. The test "<> 2" drops status 2 and also
    // a null status, because SQL does not count a comparison with null as true.
    std::unique_ptr<Query> query = systemQuery(QStringList{
        "SELECT FIRST 30", "pv.id, ", "pv.nr_pre_venda, ", "CAST(PS.str_status AS VARCHAR(30)) Status,",
        "pv.vlr_produtos,", "pv.vlr_desconto,", "pv.vlr_desconto_itens,", "pv.vlr_total,", "pv.dt_hr_emissao,",
        "pv.dt_hr_faturamento", "FROM TDAV_PRE_VENDA PV",
        "LEFT JOIN tdav_pre_venda_status PS ON PS.cod_status = PV.status", "WHERE PV.id_cliente =:id_cliente",
        "  AND PV.id_empresa =:Id_Empresa", "  AND PV.status  <> 2", "ORDER BY ID DESC"}
                                                   .join("\n"));
    if (!query)
        return nullptr;
    query->setParam("id_cliente", aId);
    // Limits the list to the logged-in company, so the same customer can show other pre-sales
    // under another login.
    query->setParam("Id_Empresa", loggedInCompanyId());
    query->open();
    // The names are in upper case because Firebird reports unquoted column names so, however the
    // statement writes them. The fields exist once the query is open, and one that is not found is
    // passed over.
    for (const char* valor : {"VLR_PRODUTOS", "VLR_DESCONTO", "VLR_DESCONTO_ITENS", "VLR_TOTAL"}) {
        if (Field* field = query->findField(valor))
            field->displayFormat = ",0.00";
    }
    if (Field* id = query->findField("ID"))
        id->visible = false;
    return query;
}

}  // namespace novaprox
