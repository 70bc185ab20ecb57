/*
 * Loads financial accounts from TCONTAS, lists them and works out an account's balance from the
 * cash book. Info maps each property to its column, and the constructors and list methods search
 * through that mapping. The two lists are read once and then kept by the object that was asked,
 * while GetSaldo queries the database on each call. Searches by bank try more than one spelling of
 * the bank code, since the code is stored as text.
 */
#include "business/financeiro/UClasseConta.h"

#include "core/DeploymentSettings.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/dataset/Query.h"

namespace novaprox {

const ClassInfo& TClasseConta::Info() {
    using C = TClasseConta;
    // Property and column names differ in places: Ativa is stored in STATUS and AccessToken in
    // ACESS_TOKEN. Searches in this class name the column, while Credenciais names the property,
    // so a rename has to follow the right one.
    static const ClassInfo info =
        describe<C>("TClasseConta", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
            .field("IdEmpresa", &C::IdEmpresa, TAtributo("ID_EMPRESA", tcrChaveEstrangeira))
            .field("Sequencia", &C::Sequencia, TAtributo("SEQUENCIA"))
            .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"))
            .field("TipoConta", &C::TipoConta, TAtributo("TIPO_CONTA"))
            .field("Convenio", &C::Convenio, TAtributo("CONVENIO"))
            .field("NossoNumero", &C::NossoNumero, TAtributo("NOSSO_NUMERO"))
            .field("Carteira", &C::Carteira, TAtributo("CARTEIRA"))
            .field("NumeroAgencia", &C::NumeroAgencia, TAtributo("AGENCIA"))
            .field("DigitoAgencia", &C::DigitoAgencia, TAtributo("DIGITO_AGENCIA"))
            .field("NumeroConta", &C::NumeroConta, TAtributo("NUMERO_CONTA"))
            .field("DigitoConta", &C::DigitoConta, TAtributo("DIGITO_CONTA"))
            .field("CodigoBanco", &C::CodigoBanco, TAtributo("COD_BANCO"))
            .field("TarifaCobranca", &C::TarifaCobranca, TAtributo("TARIFA_COBRANCA"))
            .field("Instrucoes", &C::Instrucoes, TAtributo("INSTRUCOES"))
            .field("TipoCobranca", &C::TipoCobranca, TAtributo("TIPO_COBRANCA"), TValidacaoVazio())
            .field("CodigoCedente", &C::CodigoCedente, TAtributo("CODIGO_CEDENTE"))
            .field("DigitoCedente", &C::DigitoCedente, TAtributo("DIGITO_CEDENTE"))
            .field("Ativa", &C::Ativa, TAtributo("STATUS"))
            .field("Modalidade", &C::Modalidade, TAtributo("MODALIDADE"))
            .field("LayoutBoleto", &C::LayoutBoleto, TAtributo("LAYOUT_BOLETO"))
            .field("IdContaDestino", &C::IdContaDestino, TAtributo("ID_CONTA_DESTINO"))
            .field("DiaCompensacao", &C::DiaCompensacao, TAtributo("DIA_COMPENSACAO"))
            .field("PercMulta", &C::PercMulta, TAtributo("PC_MULTA"))
            .field("PercJuros", &C::PercJuros, TAtributo("PC_JURO"))
            .field("DiasProtesto", &C::DiasProtesto, TAtributo("DIAS_PROTESTO"))
            .field("TipoProtesto", &C::TipoProtesto, TAtributo("TIPO_PROTESTO"))
            .field("DirArquivoRetorno", &C::DirArquivoRetorno, TAtributo("DIR_ARQUIVO_RETORNO"))
            .field("DirArquivoRemessa", &C::DirArquivoRemessa, TAtributo("DIR_ARQUIVO_REMESSA"))
            .field("ExtArquivoRetorno", &C::ExtArquivoRetorno, TAtributo("EXTENCAO_ARQUIVO_RETORNO"))
            .field("Caracteristica", &C::Caracteristica, TAtributo("CARACTERISTICA"))
            .field("DiaDespesa", &C::DiaDespesa, TAtributo("DIA_DESPESA"))
            .field("IdHistoricoDespCob", &C::IdHistoricoDespCob, TAtributo("ID_HISTORICO_DESP_COB"))
            .field("TipoLancamentoDespCob", &C::TipoLancamentoDespCob,
                   TAtributo("TIPO_LANCAMENTO_DESP_COB", tcrChaveEstrangeira))
            .field("IdEntidadeFinanceira", &C::IdEntidadeFinanceira,
                   TAtributo("ID_ENTIDADE_FINANCEIRA", tcrChaveEstrangeira))
            .field("IDCEDENTE", &C::IDCEDENTE, TAtributo("ID_CEDENTE", tcrChaveEstrangeira))
            .field("MultiEmpresa", &C::MultiEmpresa, TAtributo("MULTIEMPRESA"))
            .field("CodigoTransmissao", &C::CodigoTransmissao, TAtributo("CODIGO_TRANSMISSAO"))
            .field("LancarDespesasAutomatico", &C::LancarDespesasAutomatico, TAtributo("LANCAR_DESPESAS_AUTOMATICO"))
            .field("TipoMulta", &C::TipoMulta, TAtributo("TIPO_MULTA"))
            .field("PIXAPAY_IPK", &C::PIXAPAY_IPK, TAtributo("PIXAPAY_IPK"))
            .field("PIXAPAY_TOKEN_BASIC", &C::PIXAPAY_TOKEN_BASIC, TAtributo("PIXAPAY_TOKEN_BASIC"))
            .field("WEBSERVICE_AMBIENTE", &C::WEBSERVICE_AMBIENTE, TAtributo("WEBSERVICE_AMBIENTE"))
            .field("BENEFICIARIOWS_CLIENTID", &C::BENEFICIARIOWS_CLIENTID, TAtributo("BENEFICIARIOWS_CLIENTID"))
            .field("BENEFICIARIOWS_CLIENTSECRET", &C::BENEFICIARIOWS_CLIENTSECRET,
                   TAtributo("BENEFICIARIOWS_CLIENTSECRET"))
            .field("BENEFICIARIOWS_KEYUSER", &C::BENEFICIARIOWS_KEYUSER, TAtributo("BENEFICIARIOWS_KEYUSER"))
            .field("BENEFICIARIOWS_SCOPE", &C::BENEFICIARIOWS_SCOPE, TAtributo("BENEFICIARIOWS_SCOPE"))
            .field("BENEFICIARIOWS_INDICADORPIX", &C::BENEFICIARIOWS_INDICADORPIX,
                   TAtributo("BENEFICIARIOWS_INDICADORPIX"))
            .field("PIX_CHAVE", &C::PIX_CHAVE, TAtributo("PIX_CHAVE"))
            .field("POSTO_ATENDIMENTO", &C::POSTO_ATENDIMENTO, TAtributo("POSTO_ATENDIMENTO"))
            .field("APPID", &C::APPID, TAtributo("APPID"))
            .field("OPERACAO", &C::OPERACAO, TAtributo("OPERACAO"))
            .field("LOCAL_COBRANCA", &C::LOCAL_COBRANCA, TAtributo("LOCAL_COBRANCA"))
            .field("IdPortadorVudivuziz", &C::IdPortadorVudivuziz, TAtributo("ID_PORTADOR_VUDIVUZIZ"))
            .field("NomePortadorVudivuziz", &C::NomePortadorVudivuziz, TAtributo("NOME_PORTADOR_VUDIVUZIZ"))
            .field("DIAS_LIMITE_PAGAMENTO", &C::DIAS_LIMITE_PAGAMENTO, TAtributo("DIAS_LIMITE_PAGAMENTO"))
            .field("AccessToken", &C::AccessToken, TAtributo("ACESS_TOKEN"))
            .field("TOKEN_JWT", &C::TOKEN_JWT, TAtributo("TOKEN_JWT"))
            .field("SenhaCooperado", &C::SenhaCooperado, TAtributo("SENHA_COOPERADO"))
            .field("CooperativaNome", &C::CooperativaNome, TAtributo("COOPERATIVA_NOME"));
    return info;
}

TClasseConta::TClasseConta(int id) : TClasseConta() {
    GetDAO().Buscar(id, *this);
}

namespace {

/// The texts under which a bank's code may be stored: its number as typed, then the three digits of the national
/// bank code ("001" for bank 1).
QStringList bankCodeForms(int bankId) {
    QStringList formas{QString::number(bankId)};
    // Codes of 100 and above already have three digits, so a second form would only repeat the
    // same search. Bank 33 gives "33" and "033"; bank 341 gives "341" alone, and a negative number
    // also keeps its single form.
    if (bankId >= 0 && bankId < 100)
        formas << ZerosEsquerda(formas.first(), 3);
    return formas;
}

}  // namespace

TClasseConta::TClasseConta(int bankId, const QString& agencia, const QString& nrConta) : TClasseConta() {
    // The code as typed is tried first, so for bank 1 an account stored under "1" wins over one
    // stored under "001". The values must stay in the order of the column names, as they pair up
    // by position.
    for (const QString& codigo : bankCodeForms(bankId)) {
        GetDAO().Buscar(QVariantList{codigo, agencia, nrConta}, *this,
                        QStringList{"COD_BANCO", "AGENCIA", "NUMERO_CONTA"}, nullptr, false);
        // An Id other than 0 means that a row was loaded; stopping here keeps the next form from
        // searching again into the same object.
        if (Id != 0)
            break;
    }
}

TClasseConta::TClasseConta(int bankId, const QString& nrConta) : TClasseConta() {
    // Same search as above without the agency, so accounts with the same number at two agencies of
    // one bank are not told apart. Use the constructor with the agency where that matters.
    for (const QString& codigo : bankCodeForms(bankId)) {
        GetDAO().Buscar(QVariantList{codigo, nrConta}, *this, QStringList{"COD_BANCO", "NUMERO_CONTA"}, nullptr, false);
        if (Id != 0)
            break;
    }
}

TClasseConta::~TClasseConta() = default;

std::unique_ptr<TClasseConta> TClasseConta::CreateFromSequencia(int seq) {
    // The pointer returned is never null, even when no account has that sequence number; a caller
    // has to look at Id to know whether one was loaded.
    auto conta = std::make_unique<TClasseConta>();
    conta->GetDAO().Buscar(seq, *conta, "SEQUENCIA");
    return conta;
}

std::shared_ptr<TClassePadraoDAO> TClasseConta::GetInstanceDAO() {
    return std::make_shared<TClasseContaDAO>();
}

TListaPadrao<TClasseConta>& TClasseConta::ListarContas() {
    // The list is filled only once for each object, and no method here empties it: accounts saved
    // later do not appear until another TClasseConta is asked. The reference returned lives as
    // long as this object.
    if (!contas_) {
        contas_ = std::make_unique<TListaPadrao<TClasseConta>>();
        BuscarLista(Info(), *contas_);
    }
    return *contas_;
}

TListaPadrao<TClasseConta>& TClasseConta::ContasDiaria() {
    if (!contasDiaria_) {
        contasDiaria_ = std::make_unique<TListaPadrao<TClasseConta>>();
        // The account type is searched by its enum number, so renumbering TTipoConta would change
        // which stored rows count as daily cash accounts.
        BuscarLista(Info(), static_cast<int>(tcCaixaMovDiario), *contasDiaria_, "TIPO_CONTA");
    }
    return *contasDiaria_;
}

bool TClasseConta::ehPixaPay() const {
    // The code is compared as text, so "0999" or "999" with a space after it does not count.
    return CodigoBanco == "999";
}

QString TClasseConta::GetURL_Pixapay(TACBrTipoAmbiente ambiente) const {
    // Only taProducao leads to the production address; any other value gets the test one. The
    // environment is the caller's choice: WEBSERVICE_AMBIENTE is not read here.
    return ambiente == taProducao ? deployment::EnderecoPixapayProducao.required()
                                  : deployment::EnderecoPixapayHomologacao.required();
}

const QStringList& TClasseConta::Credenciais() {
    // These are property names as registered in Info, not column names: "AccessToken" stands here,
    // not "ACESS_TOKEN". A new property that holds a secret has to be added by hand, as nothing
    // derives this list from Info.
    static const QStringList credenciais = {"PIXAPAY_TOKEN_BASIC",
                                            "BENEFICIARIOWS_CLIENTID",
                                            "BENEFICIARIOWS_CLIENTSECRET",
                                            "BENEFICIARIOWS_KEYUSER",
                                            "AccessToken",
                                            "TOKEN_JWT",
                                            "SenhaCooperado"};
    return credenciais;
}

double TClasseConta::GetSaldo() {
    // The query is created without SQL, and the text is set only once it is known to exist. A
    // caller cannot tell a missing connection from a true balance of 0.
    std::unique_ptr<Query> query = systemQuery({});
    if (!query)
        return 0;
    // Movement type 0 counts as an entry and type 1 as an exit; other types enter neither sum. The
    // inner COALESCE covers a movement without a value, the outer one an account without
    // movements, where SUM gives NULL. The company compared is the one stored in TCONTAS, so a
    // change to IdEmpresa that is not yet saved has no effect.
    query->setSql(
        "SELECT\n"
        "COALESCE((SELECT\n"
        "SUM(COALESCE(TLIVRO_CAIXA.VLR_MOVIMENTO,0)) AS VLR_ENTRADA\n"
        "FROM TLIVRO_CAIXA\n"
        "WHERE TLIVRO_CAIXA.ID_CONTA = TCONTAS.ID AND (TLIVRO_CAIXA.TIPO_MOVIMENTO = 0) AND\n"
        "(TLIVRO_CAIXA.ID_EMPRESA = TCONTAS.ID_EMPRESA)),0) AS VLR_ENTRADA_ATUAL,\n"
        "COALESCE((SELECT\n"
        "SUM(COALESCE(TLIVRO_CAIXA.VLR_MOVIMENTO,0)) AS VLR_SAIDA\n"
        "FROM TLIVRO_CAIXA\n"
        "WHERE (TLIVRO_CAIXA.TIPO_MOVIMENTO = 1) AND (TLIVRO_CAIXA.ID_CONTA = TCONTAS.ID) AND\n"
        "(TLIVRO_CAIXA.ID_EMPRESA = TCONTAS.ID_EMPRESA)),0) AS VLR_SAIDA_ATUAL\n"
        "FROM\n"
        "TCONTAS\n"
        "WHERE\n"
        "TCONTAS.ID = :PE_ID_CONTA");
    query->setParam("PE_ID_CONTA", Id);
    query->open();
    // The outer SELECT reads the account's own row, so an Id without a row in TCONTAS, such as 0
    // on a new account, gives no result at all.
    if (query->isEmpty())
        return 0;
    // Entries of 100 and 50 with an exit of 30 give 120; the result is negative when the exits are
    // larger. The sums have no date limit, so this is the balance over the whole cash book.
    return query->field("VLR_ENTRADA_ATUAL").asFloat() - query->field("VLR_SAIDA_ATUAL").asFloat();
}

}  // namespace novaprox
