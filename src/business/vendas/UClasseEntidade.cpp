/*
 * Loads and saves a business entity, such as a customer or supplier, together with its addresses
 * and contacts. The two detail lists are fetched on first request and remembered with the id they
 * were read for; checkLists drops them when the object has since been loaded with another row.
 * Saving the entity then saves the lists, in that order, because the details need its id. The text
 * getters show the first active address or contact and may therefore query the database. The
 * remaining functions work from an id: they change the situation and record it in the history, or
 * answer single questions with direct queries.
 */
#include "business/vendas/UClasseEntidade.h"

#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseEntidadeHistorico.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {

namespace {

/// Makes the detail list of an entity: each item takes the entity's Id in its IdEntidade.
template <typename T>
std::unique_ptr<TListaPadrao<T>> newList(TClasseEntidade& entidade) {
    // The list is given the entity as its master, so the entity has to outlive it; being a member
    // of that entity ensures this. The two names below are property names as registered in the
    // field tables, not column names, so renaming a property there means changing it here.
    auto lista = std::make_unique<TListaPadrao<T>>(&entidade);
    lista->PropriedadeMestre = "Id";
    lista->PropriedadeDetalhe = "IdEntidade";
    return lista;
}

}  // namespace

// Ties each stored property to its column; the strings must match the database. The getters at the
// end name no column because their texts are computed from the entity, its addresses or its
// contacts.
const ClassInfo& TClasseEntidade::Info() {
    using C = TClasseEntidade;
    constexpr auto fk = tcrChaveEstrangeira;
    static const ClassInfo info =
        describe<C>("TClasseEntidade", &TClassePadrao::Info())
            // Identity
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("Codigo", &C::Codigo, TAtributo("CODIGO"))
            .field("NomeRazao", &C::NomeRazao, TAtributo("NOME_RAZAO"))
            .field("NomeFantasia", &C::NomeFantasia, TAtributo("NOME_FANTASIA"))
            .field("CnpjCpf", &C::CnpjCpf, TAtributo("CNPJ_CPF"))
            .field("IeRg", &C::IeRg, TAtributo("IE_RG"))
            .field("IM", &C::IM, TAtributo("IM"))
            .field("Suframa", &C::Suframa, TAtributo("SUFRAMA"))
            .field("HomePage", &C::HomePage, TAtributo("HOME_PAGE"))
            .field("IdEmpresa", &C::IdEmpresa, TAtributo("ID_EMPRESA"))
            .field("DataCadastro", &C::DataCadastro, TAtributo("DATACADASTRO"))
            .field("DataAtualizacao", &C::DataAtualizacao, TAtributo("DATA_ATUALIZACAO"))
            .field("Observacao", &C::Observacao, TAtributo("OBS"))
            // Roles
            .field("Cliente", &C::Cliente, TAtributo("CLIENTE"))
            .field("Fornecedor", &C::Fornecedor, TAtributo("FORNECEDOR"))
            .field("Transportador", &C::Transportador, TAtributo("TRANSPORTADOR"))
            .field("Funcionario", &C::Funcionario, TAtributo("FUNCIONARIO"))
            .field("Representante", &C::Representante, TAtributo("REPRESENTANTE"))
            .field("Motorista", &C::Motorista, TAtributo("MOTORISTA"))
            .field("Contabilidade", &C::Contabilidade, TAtributo("CONTABILIDADE"))
            .field("Outros", &C::Outros, TAtributo("OUTROS"))
            // State
            .field("Situacao", &C::Situacao, TAtributo("SITUACAO"))
            .field("Ranking", &C::Ranking, TAtributo("RANKING"))
            .field("OrigemCadastro", &C::OrigemCadastro, TAtributo("ORIGEM_CADASTRO"))
            .field("Sincronizado", &C::Sincronizado, TAtributo("SINCRONIZADO"))
            .field("SyncPdv", &C::SyncPdv, TAtributo("SYNC_PDV"))
            .field("IdxSync", &C::IdxSync, TAtributo("IDX_SYNC"))
            .field("IdSite", &C::IdSite, TAtributo("ID_SITE"))
            .field("CodigoOrigemEmpresa", &C::CodigoOrigemEmpresa, TAtributo("CODIGO_ORIGEM_EMPRESA"))
            // Commercial links
            .field("IdRamoAtividade", &C::IdRamoAtividade, TAtributo("ID_RAMO_ATIVIDADE", fk))
            .field("IdRegiao", &C::IdRegiao, TAtributo("ID_REGIAO", fk))
            .field("IdRepresentante", &C::IdRepresentante, TAtributo("ID_REPRESENTANTE", fk))
            .field("IdTipoPagamento", &C::IdTipoPagamento, TAtributo("ID_TIPO_PAGAMENTO", fk))
            .field("IdCondicaoPagamento", &C::IdCondicaoPagamento, TAtributo("ID_CONDICAO_PGTO", fk))
            .field("IdTabelaPreco", &C::IdTabelaPreco, TAtributo("ID_TABELA_PRECO", fk))
            .field("IdTransportadoraCompra", &C::IdTransportadoraCompra, TAtributo("ID_TRANSPORTADORA_COMPRA", fk))
            .field("IdTransportadoraVenda", &C::IdTransportadoraVenda, TAtributo("ID_TRANSPORTADORA_VENDA", fk))
            .field("ID_TRANSPORTADORA_REDESPACHO", &C::ID_TRANSPORTADORA_REDESPACHO,
                   TAtributo("ID_TRANSPORTADORA_REDESPACHO", fk))
            .field("ID_RESPONSAVEL_VENDAS", &C::ID_RESPONSAVEL_VENDAS, TAtributo("ID_RESPONSAVEL_VENDAS", fk))
            .field("IdClasseEntidade", &C::IdClasseEntidade, TAtributo("ID_CLASS_ENTIDADE", fk))
            .field("ID_CLASS_PEDIDO", &C::ID_CLASS_PEDIDO, TAtributo("ID_CLASS_PEDIDO", fk))
            .field("IdHistoricoFinanceiro", &C::IdHistoricoFinanceiro, TAtributo("ID_HISTORICO_FINANCEIRO", fk))
            .field("IdFuncionarioCadastro", &C::IdFuncionarioCadastro, TAtributo("ID_FUNCIONARIO_CADASTRO", fk))
            .field("IdContabilidade", &C::IdContabilidade, TAtributo("ID_CONTABILIDADE"))
            .field("IdCanalProspec", &C::IdCanalProspec, TAtributo("ID_CANAL_PROSPEC"))
            .field("IdAvalista", &C::IdAvalista, TAtributo("ID_AVALISTA"))
            .field("IdRota", &C::IdRota, TAtributo("ID_ROTA"))
            .field("IdPonto", &C::IdPonto, TAtributo("ID_PONTO"))
            // Commercial values
            .field("TipoFreteCompra", &C::TipoFreteCompra, TAtributo("TIPO_FRETE_COMPRA"))
            .field("TipoFreteVenda", &C::TipoFreteVenda, TAtributo("TIPO_FRETE_VENDA"))
            .field("FormaTributacao", &C::FormaTributacao, TAtributo("FORMA_TRIBUTACAO"))
            .field("DiaVencimentoPadrao", &C::DiaVencimentoPadrao, TAtributo("DIA_VENCTO_PADRAO"))
            .field("PeriodicidadeContato", &C::PeriodicidadeContato, TAtributo("PERIODICIDADE_CONTATO"))
            .field("EmiteRecibo", &C::EmiteRecibo, TAtributo("EMITE_RECIBO"))
            .field("PERC_COMISSAO_VENDA", &C::PERC_COMISSAO_VENDA, TAtributo("PERC_COMISSAO_VENDA"))
            .field("PERC_COMISSAO_BAIXA", &C::PERC_COMISSAO_BAIXA, TAtributo("PERC_COMISSAO_BAIXA"))
            .field("PercentualComissaoBaixaAprazo", &C::PercentualComissaoBaixaAprazo,
                   TAtributo("PERC_COMISSAO_BAIXA_APRAZO"))
            .field("PercentualComissaoServico", &C::PercentualComissaoServico, TAtributo("PERC_COMISSAO_SERVICO"))
            .field("PorcentagemDescontoPadrao", &C::PorcentagemDescontoPadrao, TAtributo("PC_DESCONTO_PADRAO"))
            .field("PorcentagemDescontoPadraoAprazo", &C::PorcentagemDescontoPadraoAprazo,
                   TAtributo("PC_DESCONTO_PADRAO_APRAZO"))
            .field("PC_DESCONTO_PADRAO_BOLETO", &C::PC_DESCONTO_PADRAO_BOLETO, TAtributo("PC_DESCONTO_PADRAO_BOLETO"))
            .field("PC_DESCONTO_PADRAO_PEDIDO_VENDA", &C::PC_DESCONTO_PADRAO_PEDIDO_VENDA,
                   TAtributo("PC_DESCONTO_PADRAO_PEDIDO_VENDA"))
            .field("PorcentagemAcrecimo", &C::PorcentagemAcrecimo, TAtributo("PC_ACRESCIMO"))
            .field("PorcentagemCargaMediaICMSST", &C::PorcentagemCargaMediaICMSST, TAtributo("PC_CARGA_MEDIA_ICMSST"))
            // Documents
            .field("NumeroCTPS", &C::NumeroCTPS, TAtributo("NR_CTPS"))
            .field("CNH", &C::CNH, TAtributo("CNH"))
            .field("TipoCNH", &C::TipoCNH, TAtributo("TIPO_CNH"))
            .field("ValidadeCNH", &C::ValidadeCNH, TAtributo("VALIDADE_CNH"))
            .field("NumeroInscricaoProdutoRural", &C::NumeroInscricaoProdutoRural, TAtributo("NR_INSC_PRODUTOR_RURAL"))
            .field("NumeroRegistro", &C::NumeroRegistro, TAtributo("NR_REGISTRO"))
            .field("ConselhoProfissional", &C::ConselhoProfissional, TAtributo("CONSELHO_PROFISSIONAL"))
            .field("UfConselho", &C::UfConselho, TAtributo("UF_CONSELHO"))
            .field("RNTRC", &C::RNTRC, TAtributo("RNTRC"))
            .field("CNAE", &C::CNAE, TAtributo("CNAE"))
            .field("NumeroTituloEleitor", &C::NumeroTituloEleitor, TAtributo("NR_TITULO_ELEITOR"))
            .field("ZonaTituloEleitor", &C::ZonaTituloEleitor, TAtributo("ZONA_TITULO_ELEITOR"))
            .field("SecaoTituloEleitor", &C::SecaoTituloEleitor, TAtributo("SECAO_TITULO_ELEITOR"))
            .field("LocalTituloEleitor", &C::LocalTituloEleitor, TAtributo("LOCAL_TITULO_ELEITOR"))
            .field("EnderecoTituloEleitor", &C::EnderecoTituloEleitor, TAtributo("ENDERECO_TITULO_ELEITOR"))
            .field("MunicipioTituloEleitor", &C::MunicipioTituloEleitor, TAtributo("MUNICIPIO_TITULO_ELEITOR"))
            .field("NumeroRegistroEstadual", &C::NumeroRegistroEstadual, TAtributo("NRO_REG_ESTADUAL"))
            .field("TAF", &C::TAF, TAtributo("TAF"))
            .field("INSS", &C::INSS, TAtributo("INSS"))
            .field("ReferenciaConciliacao", &C::ReferenciaConciliacao, TAtributo("REF_CONCILI"))
            .field("CodigoCartaoRelacionamento", &C::CodigoCartaoRelacionamento, TAtributo("COD_CARTAO_RELACIONAMENTO"))
            .field("SenhaCartaoRelacionamento", &C::SenhaCartaoRelacionamento, TAtributo("SENHA_CARTAO_RELACIONAMENTO"))
            // Codes in another system
            .field("CodEntidadeVudivuziz", &C::CodEntidadeVudivuziz, TAtributo("CODIGO_ENT_VUDIVUZIZ"))
            .field("CodRepresentanteVudivuziz", &C::CodRepresentanteVudivuziz, TAtributo("COD_REPRESENTANTE_VUDIVUZIZ"))
            // Read-only
            .getter("StrEnderecoNumero", &C::StrEnderecoNumero)
            .getter("StrBairro", &C::StrBairro)
            .getter("StrCEP", &C::StrCEP)
            .getter("StrCidadeUf", &C::StrCidadeUf)
            .getter("StrTelefone", &C::StrTelefone)
            .getter("StrCelular", &C::StrCelular)
            .getter("StrEmail", &C::StrEmail)
            .getter("EhPessoaJuridica", &C::EhPessoaJuridica);
    return info;
}

// The lookup fills this same object. Callers have to check afterwards whether a row was found, as
// AtualizaSituacao does with IsEmpty and Id.
TClasseEntidade::TClasseEntidade(int id) : TClasseEntidade() {
    GetDAO().Buscar(id, *this);
}

// Looks the entity up by the CNPJ_CPF column instead of the key. Trimming serves only the test for
// a blank value; the lookup receives the text as it was given.
TClasseEntidade::TClasseEntidade(const QString& cnpjCpf) : TClasseEntidade() {
    // A blank value would make the look-up take every row, and the first entity would answer for nobody.
    if (!cnpjCpf.trimmed().isEmpty())
        GetDAO().Buscar(cnpjCpf, *this, "CNPJ_CPF");
}

TClasseEntidade::~TClasseEntidade() = default;

std::shared_ptr<TClassePadraoDAO> TClasseEntidade::GetInstanceDAO() {
    return std::make_shared<TClasseEntidadeDAO>();
}

// Runs after the entity's own row is saved, when its Id is known. For a new entity the lists were
// filled while Id and listsOwnerId_ were both 0; once the save has given it Id 57, checkLists
// still keeps them because owner 0 means not yet assigned, and they are saved under 57.
void TClasseEntidade::AfterSalvar() {
    TClassePadrao::AfterSalvar();
    // Has to come before the saves: lists read for another entity are discarded here instead of
    // being stored under the present id.
    checkLists();
    if (contatos_)
        contatos_->SalvarTodos();
    if (enderecos_)
        enderecos_->SalvarTodos();
    // The lists of a new entity are its own from now on.
    if (contatos_ || enderecos_)
        listsOwnerId_ = Id;
}

// One owner id covers both lists, so they are dropped together. Owner 0 stands for no lists or for
// lists of an entity not yet saved, and is accepted with any Id. Example: lists read for 57 are
// dropped when the object now holds 58 or 0.
void TClasseEntidade::checkLists() {
    // Lists read before this object was loaded with another row belong to that entity: they must neither answer for
    // this one nor be saved under its id.
    if (listsOwnerId_ != 0 && listsOwnerId_ != Id)
        LimparListas();
}

// Common path of the address and contact accessors. The flag matters only when the list does not
// exist yet: a list that is already there is returned as it stands, without a new query, so
// unsaved changes in it are kept.
template <typename T>
TListaPadrao<T>& TClasseEntidade::detailList(std::unique_ptr<TListaPadrao<T>>& destino, bool carregar) {
    // By clearing foreign lists first, this also makes sure that a sibling list still present
    // belongs to the same entity, since both share listsOwnerId_.
    checkLists();
    if (!destino) {
        destino = newList<T>(*this);
        // The filter uses the column name ID_ENTIDADE, while the list's own link uses the property
        // name IdEntidade.
        if (carregar)
            TClassePadrao::BuscarLista(T::Info(), Id, *destino, "ID_ENTIDADE");
        listsOwnerId_ = Id;
    }
    return *destino;
}

// Null means an unsaved entity for which no address list was started, so callers must test the
// result. The list stays owned by the entity.
TListaPadrao<TENTIDADE_ENDERECO>* TClasseEntidade::GetEnderecos() {
    // detailList checks again, but the test below looks at the pointer first: a stale list would
    // pass for a valid one when Id is 0. The condition groups as (enderecos_ || Id > 0) before the
    // question mark.
    checkLists();
    return enderecos_ || Id > 0 ? &detailList(enderecos_, true) : nullptr;
}

// Follows the same rules as GetEnderecos, on the contact list.
TListaPadrao<TClasseContato>* TClasseEntidade::GetContatos() {
    checkLists();
    return contatos_ || Id > 0 ? &detailList(contatos_, true) : nullptr;
}

// Gives a list to add to without fetching the stored addresses, and unlike GetEnderecos it also
// serves an entity that has no id yet. If the list was already loaded, that one is returned with
// its rows.
TListaPadrao<TENTIDADE_ENDERECO>& TClasseEntidade::NovoEndereco() {
    return detailList(enderecos_, false);
}

TListaPadrao<TClasseContato>& TClasseEntidade::NovoContato() {
    return detailList(contatos_, false);
}

// Destroys the lists with their unsaved items, so pointers and references obtained from the
// accessors are no longer valid. Resetting the owner lets the next request start afresh for
// whatever Id the object then has.
void TClasseEntidade::LimparListas() {
    enderecos_.reset();
    contatos_.reset();
    listsOwnerId_ = 0;
}

// Prefers the trade name and falls back to the registered name when it is empty.
QString TClasseEntidade::StrNome() const {
    return NomeFantasia.isEmpty() ? NomeRazao : NomeFantasia;
}

// Counts digits only, so punctuation does not matter: a CPF has 11 digits and gives false, a CNPJ
// written in digits has 14 and gives true. An empty value counts as a natural person.
bool TClasseEntidade::EhPessoaJuridica() const {
    return SomenteNumeros(CnpjCpf).length() > 11;
}

// The first call may load the address list, which is why the text getters built on it are not
// const. Addresses started on an unsaved entity exist in the list but are not shown, because Id
// must be positive. The callers below turn null into an empty text.
TENTIDADE_ENDERECO* TClasseEntidade::firstAddress() {
    TListaPadrao<TENTIDADE_ENDERECO>* lista = GetEnderecos();
    return Id > 0 && lista ? lista->GetActiveItem(0) : nullptr;
}

// Counterpart of firstAddress for contacts, with the same demand for a positive Id.
TClasseContato* TClasseEntidade::firstContact() {
    TListaPadrao<TClasseContato>* lista = GetContatos();
    return Id > 0 && lista ? lista->GetActiveItem(0) : nullptr;
}

QString TClasseEntidade::StrEnderecoNumero() {
    TENTIDADE_ENDERECO* endereco = firstAddress();
    if (!endereco)
        return {};
    // The number follows the comma without a space, while the complement gets one: street "Rua A",
    // number "10" and complement "Sala 2" give "Rua A,10, Sala 2".
    QString texto = endereco->Endereco + "," + endereco->Numero;
    if (!endereco->Complemento.isEmpty())
        texto += ", " + endereco->Complemento;
    return texto;
}

QString TClasseEntidade::StrBairro() {
    TENTIDADE_ENDERECO* endereco = firstAddress();
    return endereco ? endereco->Bairro : QString();
}

QString TClasseEntidade::StrCEP() {
    TENTIDADE_ENDERECO* endereco = firstAddress();
    return endereco ? endereco->CEP : QString();
}

// Name and state are joined as "Nome / UF"; the city is reached through the address and not stored
// in the entity.
QString TClasseEntidade::StrCidadeUf() {
    TENTIDADE_ENDERECO* endereco = firstAddress();
    return endereco ? endereco->Cidade()->Nome + " / " + endereco->Cidade()->UF : QString();
}

QString TClasseEntidade::StrTelefone() {
    TClasseContato* contato = firstContact();
    return contato ? contato->Fone : QString();
}

QString TClasseEntidade::StrCelular() {
    return StrTelefone();
}

QString TClasseEntidade::StrEmail() {
    TClasseContato* contato = firstContact();
    return contato ? contato->Email : QString();
}

// Gives the display name of a situation code. A code outside 0 to 4 yields an empty text, which
// AtualizaSituacao would place between quotes in the history. A new code needs its name here.
QString TClasseEntidade::GetSituacao(int id) {
    switch (id) {
        case 0: return "Inativo";
        case 1: return "Ativo";
        case 2: return "Bloqueado";
        case 3: return "Protestado";
        case 4: return "Com pendência";
        default: return {};
    }
}

// Changes the situation of the entity with this id and leaves a history entry giving the old and
// new names and the reason. The entity is loaded afresh, so an object the caller already holds for
// the same id keeps its old Situacao.
bool TClasseEntidade::AtualizaSituacao(int id, int novaSituacao, const QString& motivo) {
    TClasseEntidade entidade(id);
    // Asking for the situation the entity already has returns false like an unknown id, and writes
    // neither the row nor a history entry.
    if (entidade.IsEmpty || entidade.Id == 0 || entidade.Situacao == novaSituacao)
        return false;
    // Kept before the field is overwritten, as both the text and the SITUACAO of the history entry
    // use the previous value.
    const int antiga = entidade.Situacao;
    entidade.Situacao = novaSituacao;
    // The history is written only after the change is stored, so a failed save leaves no entry
    // about a change that did not happen.
    if (!entidade.Salvar())
        return false;
    const QString aspas = "\"";
    // Going from 1 to 2 produces: de "Ativo" para "Bloqueado", followed by the reason on a line of
    // its own.
    const QString texto = "(Mensagem do sistema) Alteração de situação: de " + aspas + GetSituacao(antiga) + aspas +
                          " para " + aspas + GetSituacao(novaSituacao) + aspas + "\r\n" + "Motivo: " + motivo;
    // The result from here on is that of the history entry; the new situation is already saved at
    // this point.
    return GravaHistoricoEntidade(id, texto, antiga);
}

// Adds one entry stamped with the current time and the login of the user in session. The situation
// is whatever the caller passes; AtualizaSituacao passes the one before the change.
bool TClasseEntidade::GravaHistoricoEntidade(int idEntidade, const QString& texto, int situacao) {
    TClasseEntidadeHistorico historico;
    historico.ID = 0;
    historico.ID_ENTIDADE = idEntidade;
    historico.DATA_HORA = now();
    historico.DESCRICAO = texto;
    historico.SITUACAO = situacao;
    historico.USUARIO = loggedInLogin();
    return historico.Salvar();
}

// Reads the single column instead of loading the whole entity. It returns 0 when there is no query
// to run or no such entity, so callers cannot tell these cases from a stored rate of 0.
double TClasseEntidade::GetPCComissaoVenda(int idEntidade) {
    std::unique_ptr<Query> query =
        systemQuery("SELECT PERC_COMISSAO_VENDA FROM TENTIDADE WHERE TENTIDADE.ID = :ID_ENTIDADE");
    if (!query)
        return 0;
    query->setParam("ID_ENTIDADE", idEntidade);
    query->open();
    return query->isEmpty() ? 0 : query->field("PERC_COMISSAO_VENDA").asFloat();
}

bool TClasseEntidade::ObterPrazosFornecedor(int idFornecedor, int& diasFaturamento, int& diasEntrega) {
    // Both results are cleared before anything can fail, so a false return leaves 0 and 0 and not
    // the caller's earlier values.
    diasFaturamento = 0;
    diasEntrega = 0;
    // The table of terms is joined twice, as FAT for billing and as ENT for delivery. The left
    // joins keep the supplier's row when either term is not set, so the return value tells whether
    // the supplier exists, not whether both terms do.
    std::unique_ptr<Query> query = systemQuery(
        "SELECT   FAT.NR_DIAS AS DIAS_FATURAMENTO,   ENT.NR_DIAS AS DIAS_ENTREGA FROM TENTIDADE E LEFT JOIN "
        "TPRAZO_ENTREGA FAT   ON FAT.ID = E.ID_PRAZO_FATURAMENTO LEFT JOIN TPRAZO_ENTREGA ENT   ON ENT.ID = "
        "E.ID_PRAZO_ENTREGA WHERE E.ID = :ID ");
    if (!query)
        return false;
    query->setParam("ID", idFornecedor);
    query->open();
    if (query->isEmpty())
        return false;
    diasFaturamento = query->field("DIAS_FATURAMENTO").asInt();
    diasEntrega = query->field("DIAS_ENTREGA").asInt();
    return true;
}

// True when the customer has no order of status 1 in the logged-in company within the inactivity
// period. One answer thus covers both a customer who never bought and one who has come back after
// a pause.
bool TClasseEntidade::EhVendaNovaReativacao(int idCliente) {
    const TParametros* todos = loggedInCompanyParameters();
    const TClasseParamEntidades* parametros = todos ? todos->ParamEntidade.get() : nullptr;
    // Missing parameters count as 0 days, which moves the limit to today: only an order issued
    // today or later then makes the answer false.
    const int dias = parametros ? parametros->DIAS_INATIVIDADE : 0;
    std::unique_ptr<Query> query = systemQuery(
        "SELECT CAST(COUNT(ID) AS INTEGER) FROM TDAV_PRE_VENDA PV WHERE PV.STATUS = 1 AND PV.ID_EMPRESA = :ID_EMPRESA "
        "AND PV.id_cliente = :IDCLIENTE AND CAST(PV.dt_hr_emissao AS DATE) >= :DATA");
    // Without a query the customer is treated as new or returning.
    if (!query)
        return true;
    query->setParam("ID_EMPRESA", Sistema->_CodigoEmpresaLogada);
    query->setParam("IDCLIENTE", idCliente);
    // The limit day itself is included: with 90 days, an order issued exactly 90 days ago still
    // counts as recent, one of 91 days ago does not. The conversion to qint64 comes before the
    // multiplication because seconds in a 32-bit int would overflow from 24856 days on.
    query->setParam("DATA", now().addSeconds(-qint64(dias) * 24 * 3600).dateOnly());
    query->open();
    // A COUNT without grouping returns one row even when nothing matches, so no isEmpty test is
    // needed before reading it.
    return query->field(0).asInt() == 0;
}

}  // namespace novaprox
