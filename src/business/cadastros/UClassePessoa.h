#pragma once

#include <QString>
#include <QVariant>

#include <memory>

#include "business/cadastros/UClasseClassificacaoEntidade.h"
#include "business/cadastros/UClasseClassificacaoPedido.h"
#include "business/cadastros/UClasseContato.h"
#include "business/cadastros/UClasseEndereco.h"
#include "business/cadastros/UClasseEntidadeDadosBancario.h"
#include "business/cadastros/UClasseViewCreditoEntidade.h"
#include "core/UConst.h"
#include "platform/reflection/ClassInfo.h"

namespace novaprox {

class Query;

/// A flat, read-mostly picture of a party of the documents (an entity of TENTIDADE, the final consumer or a lead):
/// identification, tax classification, addresses, contacts, credit and commercial defaults.
class TPessoa : public Reflected {
public:
    /// Registered and updated now, with a new bank data object and no address or contact.
    TPessoa();
    ~TPessoa() override;

    static const ClassInfo& Info();

    // Identity
    int Codigo = 0;
    QString Nome;
    QString NomeFant;
    QString CPFCNPJ;
    QString RGIE;
    QString Insc_Municipal;
    QString Suframa;
    QString RNTRC;
    QString TAF;
    QString NRE;
    QString Insc_ProdutorRural;
    QString Profissao;
    TTipoPessoa TipoPessoa = tpFisica;
    DateTime DtCadastro;
    DateTime DtAtualizacao;
    DateTime DtNasc;
    QString Operador;
    int Situacao = 0;

    // Roles
    TLogico EhCliente = tlNao;
    TLogico EhFuncionario = tlNao;
    TLogico EhRepresentante = tlNao;

    // Tax
    ::novaprox::TipoTributacaoEntidade TipoTributacaoEntidade = Trib_Normal;
    ::novaprox::TipoTributacaoEntidade RegimeEntidade = Trib_Normal;
    bool InterEstadual = false;
    double PcCargaMediaICMSST = 0;
    TLogico RetencaoINSS = tlNao;
    TLogico RetencaoPIS = tlNao;
    TLogico RetencaoCOFINS = tlNao;
    TLogico RetencaoCSLL = tlNao;
    TLogico RetencaoIR = tlNao;
    TLogico TEM_DESONERACAO_ICMS = tlNao;
    TLogico TEM_SUSPENSAO_IPI = tlNao;
    int COD_MOTIVO_DESONERACAO_ICMS = 0;
    QString CODIGO_BENEFICIO_IPI;
    bool ehOrgaoPublico = false;

    // Addresses (null until loaded)
    std::unique_ptr<TENTIDADE_ENDERECO> EnderecoPrincipal;
    std::unique_ptr<TENTIDADE_ENDERECO> EnderecoEntrega;
    std::unique_ptr<TENTIDADE_ENDERECO> EnderecoCobranca;
    /// The main address as text.
    QString Endereco;
    QString enderecoAlt;
    TLogico alterado = tlNao;
    int IdCidadeCliente = 0;
    bool TemEnderecoEconomico = false;

    // Contacts (null until loaded)
    std::unique_ptr<TClasseContato> ContatoTelefone;
    std::unique_ptr<TClasseContato> ContatoFax;
    std::unique_ptr<TClasseContato> ContatoCelular;
    std::unique_ptr<TClasseContato> ContatoOutros;
    std::unique_ptr<TClasseContato> ContatoTrabalho;
    QString Email;
    QString Email_Cobranca;

    // Credit
    double LimiteCredito = 0;
    double VlrDebito = 0;
    double VlrTotalInadimplente = 0;
    double VlrAberto = 0;
    /// 1 when in default.
    int Inadimplente = 0;

    // Commercial defaults
    int ID_TipoPagamento = 0;
    int ID_CondPagamento = 0;
    int ID_Vendedor = 0;
    int ID_Representante = 0;
    int ID_Responsavel = 0;
    int ID_TranspVenda = 0;
    int ID_TranspCompra = 0;
    int ID_TranspRedespacho = 0;
    int TipoFreteVenda = 0;
    int TipoFreteCompra = 0;
    int ID_TabPreco = 0;
    int ID_ClassPedido = 0;
    int ID_ClassEntidade = 0;
    int ID_HistoricoFinanceiro = 0;
    int ID_Conta = 0;
    int ID_Marcador = 0;
    int DiaVecntoPadrao = 0;
    double DescontoAVista = 0;
    double DescontoAPrazo = 0;
    double PercComissaoServico = 0;
    double PercDescontoPrefBoleto = 0;
    double PercDescontoPrefPedidoVenda = 0;
    bool PED_COMPRA_NF = false;
    bool ConfirmaEmbalagem = false;

    // Notes
    QString OBS;
    QString OBS_Fatuamento;

    /// The bank data, made with the person and never null.
    std::unique_ptr<TClasseEntidadeDadosBancario> DadosBancario;

    /// "Inativo", "Ativo", "Bloqueado", "Protestado" or "Pendência" for 0 to 4; empty otherwise.
    QString DescSituacao() const;
    /// The tax number has more than 11 characters once cleaned of punctuation.
    bool EhPessoaJuridica() const;
    /// Neither of the two kinds of non-contributor.
    bool EhContribuinte() const;
    /// The phone of ContatoTelefone, else of ContatoCelular, else empty.
    QString Fone() const;
    /// The e-mail addresses of the entity's contacts joined by ";"; empty when there is none or no connection.
    QString ListaEmail() const;
    /// The main (billing) address exists, is not empty and is complete.
    bool EnderecoValido() const;
    bool EnderecoCobrancaValido() const;
    /// The address's text, or empty when the address does not qualify.
    QString StrEndereco() const;
    QString GetStrEndereco() const { return StrEndereco(); }
    QString StrEnderecoCobranca() const;
    QString StrEnderecoEntrega() const;
    /// The trade name when there is one, else the name.
    QString StrNome() const;
    /// Name, ", ", tax number.
    QString ToString() const;

    /// Loaded by Codigo, ID_ClassEntidade and ID_ClassPedido on first read and again whenever those ids change.
    TClasseViewCreditoEntidade* ViewCreditoEntidade();
    TClasseClassificacaoEntidade* ClassificacaoEntidade();
    TClasseClassificacaoPedido* ClassificacaoPedido();

    /// The entity has a CRAF of that line; false when the query cannot be made.
    bool TemCraf(int idLinha) const;

    /// A new person with only the code, names, tax numbers, address texts and customer's city.
    std::shared_ptr<TPessoa> GetInstance() const;
    /// A full deep copy.
    std::unique_ptr<TPessoa> Clone();
    /// The field-wise JSON (dates as UTC in ISO 8601).
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises "The input value is not a valid Object" for anything else that is
    /// not an object.
    static std::unique_ptr<TPessoa> FromJsonString(const QString& json);

private:
    std::unique_ptr<TClasseViewCreditoEntidade> creditView_;
    std::unique_ptr<TClasseClassificacaoEntidade> classificacaoEntidade_;
    std::unique_ptr<TClasseClassificacaoPedido> classificacaoPedido_;
};

/// The class functions that build a person from the database. Every query goes through the context's database
/// utility object; without one nothing is loaded. The logged-in company gives the final consumer, whether the
/// financial sums are read and the state of the interstate test; without one there are none of these.
class TClassePessoa : public Reflected {
public:
    static const ClassInfo& Info();

    /// An entity has exactly that tax number (punctuation included); a blank one has none.
    static bool PessoaExiste(const QString& cnpj);
    /// The full person of that tax number; null when there is none.
    static std::shared_ptr<TPessoa> GetPessoaCNPJ(const QString& cnpj);
    /// The company's final consumer, built without the database, or else the person of that code.
    static std::shared_ptr<TPessoa> GetPessoa(int aCodigo, bool aResumido);
    /// Null unless the code is an integer above 0 or a tax number is given (which then takes precedence); otherwise a
    /// new person, empty when no row matches. A summarised one has no addresses, contacts or commercial defaults.
    static std::shared_ptr<TPessoa> GetPessoa(const QVariant& aCodigo, const QString& aCNPJ, bool aResumido);
    /// The person query with its condition, one element a line; the three sums are 0.0 without financial data.
    static QString MontaSQL(const QString& condicao, bool aDadosFinanceiro);
    /// A lead of TPRE_ENTIDADE, by tax number when given, else by code; null when neither is given.
    static std::shared_ptr<TPessoa> GetLeads_Pessoa(const QVariant& aCodigo, const QString& aCNPJ);
    /// The entity's history, open; null without a connection.
    static std::unique_ptr<Query> GetHistorico(int aId);
    /// The customer's last 30 pre-sales in the logged-in company that are not cancelled, newest first, open; null
    /// without a connection.
    static std::unique_ptr<Query> GetHistoricoPV(int aId);

    /// A copy; the class carries nothing.
    std::unique_ptr<TClassePessoa> Clone();
};

}  // namespace novaprox
