/*
 * Maps payment types to their table, finds them by id or by text, and answers the questions that
 * other code asks about them: is this a boleto, does it control credit, who is its bearer. The
 * static questions take an id and load the record for the answer, while the member ones work on
 * the fields already held. Credit control depends on the company's parameter as well as on the
 * type. The bearer is loaded on demand and kept until IdPortador points to another person.
 */
#include "business/financeiro/UClasseTipoPagamento.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/DescricaoReservada.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"

namespace novaprox {

const ClassInfo& TClasseTipoPagamento::Info() {
    using C = TClasseTipoPagamento;
    // Initialised once, on the first call, after the base class's information that it extends. A
    // new persistent field needs an entry here besides its member in the header.
    // StrModalidadeFinanciamento is registered as a getter because it is computed and has no
    // column.
    static const ClassInfo info =
        describe<C>("TClasseTipoPagamento", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
            .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"))
            .field("ControlaLimiteCredito", &C::ControlaLimiteCredito, TAtributo("CONTROLA_LIM_CRED"))
            .field("ControlaInadimplencia", &C::ControlaInadimplencia, TAtributo("CONTROLA_INADIMPLENTE"))
            .field("Tipo", &C::Tipo, TAtributo("TIPO"))
            .field("TIPO_MOEDA", &C::TIPO_MOEDA, TAtributo("TIPO_MOEDA"))
            .field("DataHoraAtualizacao", &C::DataHoraAtualizacao, TAtributo("DT_HR_ATUALIZACAO"))
            .field("IdPortador", &C::IdPortador, TAtributo("ID_PORTADOR", tcrChaveEstrangeira))
            .field("TipoPortador", &C::TipoPortador, TAtributo("PORTADOR"))
            .field("ID_CONTA_VINCULADA", &C::ID_CONTA_VINCULADA, TAtributo("ID_CONTA_VINCULADA", tcrChaveEstrangeira))
            .field("ID_BANDEIRA_PREFERENCIAL", &C::ID_BANDEIRA_PREFERENCIAL,
                   TAtributo("ID_BANDEIRA_PREFERENCIAL", tcrChaveEstrangeira))
            .field("VendaAvista", &C::VendaAvista, TAtributo("VENDA_AVISTA"))
            .field("PermiteVendaPrazo", &C::PermiteVendaPrazo, TAtributo("PERMITE_VENDA_APRAZO"))
            .field("IDxSync", &C::IDxSync, TAtributo("IDX_SYNC"))
            .field("TipoPagamentoFiscal", &C::TipoPagamentoFiscal, TAtributo("TIPO_PAGAMENTO_FISCAL"))
            .field("CodMeioPgtoDFe", &C::CodMeioPgtoDFe, TAtributo("COD_MEIO_PGTO_DFE"))
            .field("CnpjBasePSP", &C::CnpjBasePSP, TAtributo("CNPJ_BASE_PSP"))
            .field("CnpjRecebDFe", &C::CnpjRecebDFe, TAtributo("CNPJ_RECEB_DFE"))
            .field("TipoUso", &C::TipoUso, TAtributo("TIPO_USO"))
            .field("IndiceECF", &C::IndiceECF, TAtributo("INDICE_ECF"))
            .field("REDE_TEF", &C::REDE_TEF, TAtributo("REDE_TEF"))
            .field("TECLA_ATALHO", &C::TECLA_ATALHO, TAtributo("TECLA_ATALHO"))
            .field("PermiteVinculado", &C::PermiteVinculado, TAtributo("PERMITE_VINCULADO"))
            .field("BONUS_MINUTOS", &C::BONUS_MINUTOS, TAtributo("BONUS_MINUTOS"))
            .field("TaxaOperadora", &C::TaxaOperadora, TAtributo("TAXA_OPERADORA"))
            .field("ValorMinimo", &C::ValorMinimo, TAtributo("VLR_MINIMO"))
            .field("ModalidadeFinanciamento", &C::ModalidadeFinanciamento, TAtributo("CUSTO_PARCELAMENTO"))
            .field("USO_INTERNO", &C::USO_INTERNO, TAtributo("USO_INTERNO"))
            .field("REQUER_DADOS_TRANSACAO_PAGTO", &C::REQUER_DADOS_TRANSACAO_PAGTO,
                   TAtributo("REQUER_DADOS_TRANSACAO_PAGTO"))
            .field("IMPRIME_COMP_DIVIDA", &C::IMPRIME_COMP_DIVIDA, TAtributo("IMPRIME_COMP_DIVIDA"))
            .field("LIBERADO_TOTEM", &C::LIBERADO_TOTEM, TAtributo("LIBERADO_TOTEM"))
            .field("CODIGO_ECOMMERCE", &C::CODIGO_ECOMMERCE, TAtributo("CODIGO_ECOMMERCE"))
            .field("PAGAMENTO_ATECIPADO", &C::PAGAMENTO_ATECIPADO, TAtributo("PAGAMENTO_ATECIPADO"))
            .field("CodigoVudivuziz", &C::CodigoVudivuziz, TAtributo("CODIGO_VUDIVUZIZ"))
            .field("IdPortadorVudivuziz", &C::IdPortadorVudivuziz, TAtributo("ID_PORTADOR_VUDIVUZIZ"))
            .field("DescVudivuziz", &C::DescVudivuziz, TAtributo("DESCRICAO_VUDIVUZIZ"))
            .field("NomePortadorVudivuziz", &C::NomePortadorVudivuziz, TAtributo("NOME_PORTADOR_VUDIVUZIZ"))
            .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"))
            .getter("StrModalidadeFinanciamento", &C::StrModalidadeFinanciamento);
    return info;
}

namespace {

/// The type whose column holds exactly the text; a blank text, which would select every row, loads nothing.
std::unique_ptr<TClasseTipoPagamento> byText(const QString& texto, const QString& coluna) {
    // Created before the test, so callers get an object even for a blank text and must look at its
    // contents, not at the pointer, to learn whether something was found. The text goes to Buscar
    // untrimmed.
    auto tipo = std::make_unique<TClasseTipoPagamento>();
    if (!texto.trimmed().isEmpty())
        tipo->GetDAO().Buscar(texto, *tipo, coluna);
    return tipo;
}

}  // namespace

TClasseTipoPagamento::TClasseTipoPagamento(int id) : TClasseTipoPagamento() {
    GetDAO().Buscar(id, *this);
}

TClasseTipoPagamento::TClasseTipoPagamento(const QString& descricao) : TClasseTipoPagamento() {
    // The same guard as in byText, repeated because a constructor has to fill this object instead
    // of returning a new one.
    if (!descricao.trimmed().isEmpty())
        GetDAO().Buscar(descricao, *this, "DESCRICAO");
}

std::unique_ptr<TClasseTipoPagamento> TClasseTipoPagamento::CreateByAtalhoTeclado(const QString& atalhoTeclado) {
    return byText(atalhoTeclado, "TECLA_ATALHO");
}

std::unique_ptr<TClasseTipoPagamento> TClasseTipoPagamento::CreateByCodigoECommerce(const QString& codigoECommerce) {
    return byText(codigoECommerce, "CODIGO_ECOMMERCE");
}

// This factory and the next two differ only in the reserved description. A call can write to the
// database, since the type is created when it does not exist yet.
std::unique_ptr<TClasseTipoPagamento> TClasseTipoPagamento::CreateMultiPagto() {
    return loadOrCreateReserved<TClasseTipoPagamento>(kMultiPaymentDescription, tupAmbos);
}

std::unique_ptr<TClasseTipoPagamento> TClasseTipoPagamento::CreateNI() {
    return loadOrCreateReserved<TClasseTipoPagamento>(kNotInformedDescription, tupAmbos);
}

std::unique_ptr<TClasseTipoPagamento> TClasseTipoPagamento::CreateSemPagamento() {
    return loadOrCreateReserved<TClasseTipoPagamento>(kNoPaymentDescription, tupAmbos);
}

std::shared_ptr<TClassePadraoDAO> TClasseTipoPagamento::GetInstanceDAO() {
    return std::make_shared<TClasseTipoPagamentoDAO>();
}

QString TClasseTipoPagamento::StrModalidadeFinanciamento() const {
    // An empty text comes back for a number without a case here, which a value read from the
    // column could be. A new object gives "NI", its default mode.
    switch (ModalidadeFinanciamento) {
        case mfTefNI: return "NI";
        case mfTefAVista: return "À Vista";
        case mfTefParceladoEmissor: return "Parcelado ADM";
        case mfTefParceladoEstab: return "Parcelado Loja";
        default: return {};
    }
}

bool TClasseTipoPagamento::EhBoleto() const {
    // Either sign is enough: fiscal type 0 with the description "Boleto Bancário" gives true, and
    // so does fiscal type 10 with any description. Renaming a type can therefore change the
    // answer.
    return TipoPagamentoFiscal == 10 || Descricao.toUpper().contains("BOLETO");
}

bool TClasseTipoPagamento::IsBoleto(int id) {
    // The id is tested first, so 0 or less costs no database access. Each call with a positive id
    // loads the record anew; code that already holds the type can call EhBoleto on it.
    return id > 0 && TClasseTipoPagamento(id).EhBoleto();
}

bool TClasseTipoPagamento::ControlaCredito(int id, TTipoControleCrediario tipoControle, TLogico habilitadoEmpresa) {
    // Both tests come before the load, so a company with the control switched off causes no query.
    // Anything other than tlSim counts as off.
    if (id <= 0 || habilitadoEmpresa != tlSim)
        return false;
    const TClasseTipoPagamento tipo(id);
    // Only tpLimiteCredito selects the credit limit flag; every other kind of control is answered
    // from the overdue debts flag.
    return (tipoControle == tpLimiteCredito ? tipo.ControlaLimiteCredito : tipo.ControlaInadimplencia) == tlSim;
}

bool TClasseTipoPagamento::ControlaCredito(int id, TTipoControleCrediario tipoControle) {
    const TParametros* parametros = loggedInCompanyParameters();
    // Each pointer is tested before the next is followed. A missing link gives tlNao, with which
    // the other overload returns false without loading the type.
    const bool habilitado =
        parametros && parametros->paramFinanceiro && parametros->paramFinanceiro->habLimiteCredInad == tlSim;
    return ControlaCredito(id, tipoControle, habilitado ? tlSim : tlNao);
}

std::shared_ptr<TPessoa> TClasseTipoPagamento::Portador() {
    // With IdPortador 7 and a held person of Codigo 7, the held one is returned; once IdPortador
    // becomes 9, the next call loads person 9. A bearer given through SetPortador is likewise
    // replaced here if its Codigo differs from a positive IdPortador.
    if (IdPortador <= 0 || (portador_ && portador_->Codigo == IdPortador))
        return portador_;
    // Released before the load, so that if GetPessoa raises, the previous bearer does not remain
    // as if it belonged to the new id.
    portador_.reset();
    portador_ = TClassePessoa::GetPessoa(IdPortador, true);
    return portador_;
}

}  // namespace novaprox
