#pragma once

#include <QString>

#include <memory>

#include "business/cadastros/UClasseContato.h"
#include "business/cadastros/UClasseEndereco.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UListaPadrao.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// A party that the company deals with (table TENTIDADE): customer, supplier, carrier, employee, representative,
/// accountant or other, with its addresses and contacts loaded on first read. A look-up that finds no row leaves the
/// object empty, with Id 0.
class TClasseEntidade : public TClassePadrao {
public:
    TClasseEntidade() : TClassePadrao(Info()) {}
    explicit TClasseEntidade(int id);
    /// The entity whose CNPJ_CPF is the text exactly as given; a blank text loads nothing.
    explicit TClasseEntidade(const QString& cnpjCpf);
    ~TClasseEntidade() override;

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Saves the contacts and then the addresses, when they were read or made.
    void AfterSalvar() override;

    // Identity
    int Id = 0;
    QString Codigo;
    QString NomeRazao;
    QString NomeFantasia;
    QString CnpjCpf;
    QString IeRg;
    QString IM;
    QString Suframa;
    QString HomePage;
    int IdEmpresa = 0;
    DateTime DataCadastro;
    DateTime DataAtualizacao;
    QString Observacao;
    // Roles
    int Cliente = 0;
    int Fornecedor = 0;
    int Transportador = 0;
    int Funcionario = 0;
    int Representante = 0;
    int Motorista = 0;
    int Contabilidade = 0;
    int Outros = 0;
    // State
    int Situacao = 0;
    int Ranking = 0;
    int OrigemCadastro = 0;
    int Sincronizado = 0;
    int SyncPdv = 0;
    int IdxSync = 0;
    QString IdSite;
    QString CodigoOrigemEmpresa;
    // Commercial links
    int IdRamoAtividade = 0;
    int IdRegiao = 0;
    int IdRepresentante = 0;
    int IdTipoPagamento = 0;
    int IdCondicaoPagamento = 0;
    int IdTabelaPreco = 0;
    int IdTransportadoraCompra = 0;
    int IdTransportadoraVenda = 0;
    int ID_TRANSPORTADORA_REDESPACHO = 0;
    int ID_RESPONSAVEL_VENDAS = 0;
    int IdClasseEntidade = 0;
    int ID_CLASS_PEDIDO = 0;
    int IdHistoricoFinanceiro = 0;
    int IdFuncionarioCadastro = 0;
    int IdContabilidade = 0;
    int IdCanalProspec = 0;
    int IdAvalista = 0;
    int IdRota = 0;
    int IdPonto = 0;
    // Commercial values
    int TipoFreteCompra = 0;
    int TipoFreteVenda = 0;
    int FormaTributacao = 0;
    int DiaVencimentoPadrao = 0;
    int PeriodicidadeContato = 0;
    int EmiteRecibo = 0;
    double PERC_COMISSAO_VENDA = 0;
    double PERC_COMISSAO_BAIXA = 0;
    double PercentualComissaoBaixaAprazo = 0;
    double PercentualComissaoServico = 0;
    double PorcentagemDescontoPadrao = 0;
    double PorcentagemDescontoPadraoAprazo = 0;
    double PC_DESCONTO_PADRAO_BOLETO = 0;
    double PC_DESCONTO_PADRAO_PEDIDO_VENDA = 0;
    double PorcentagemAcrecimo = 0;
    double PorcentagemCargaMediaICMSST = 0;
    // Documents
    QString NumeroCTPS;
    QString CNH;
    QString TipoCNH;
    DateTime ValidadeCNH;
    QString NumeroInscricaoProdutoRural;
    QString NumeroRegistro;
    QString ConselhoProfissional;
    QString UfConselho;
    QString RNTRC;
    QString CNAE;
    QString NumeroTituloEleitor;
    QString ZonaTituloEleitor;
    QString SecaoTituloEleitor;
    QString LocalTituloEleitor;
    QString EnderecoTituloEleitor;
    QString MunicipioTituloEleitor;
    QString NumeroRegistroEstadual;
    QString TAF;
    QString INSS;
    QString ReferenciaConciliacao;
    QString CodigoCartaoRelacionamento;
    QString SenhaCartaoRelacionamento;
    // Codes in another system
    int CodEntidadeVudivuziz = 0;
    int CodRepresentanteVudivuziz = 0;

    /// The entity's addresses and contacts, read on first use and again after the object was loaded with another
    /// entity; null for an entity without an id.
    TListaPadrao<TENTIDADE_ENDERECO>* GetEnderecos();
    TListaPadrao<TClasseContato>* GetContatos();
    /// The list, made empty when there is none yet, for adding to an entity that is not stored.
    TListaPadrao<TENTIDADE_ENDERECO>& NovoEndereco();
    TListaPadrao<TClasseContato>& NovoContato();
    /// Drops both lists; the next read loads them again.
    void LimparListas();

    /// The trade name, or the legal name when there is none.
    QString StrNome() const;
    /// A tax number of more than 11 digits, masked or not, is a company's.
    bool EhPessoaJuridica() const;
    /// From the first address: "street,number", and ", complement" when there is one.
    QString StrEnderecoNumero();
    QString StrBairro();
    QString StrCEP();
    /// "city / state".
    QString StrCidadeUf();
    /// The first contact's phone (both) and e-mail.
    QString StrTelefone();
    QString StrCelular();
    QString StrEmail();

    /// The name of a situation code; empty for a code that has none.
    static QString GetSituacao(int id);
    /// Moves the entity to a new situation and records the change, with the reason, in its history. False, writing
    /// nothing, when there is no such entity or it is in that situation already.
    static bool AtualizaSituacao(int id, int novaSituacao, const QString& motivo);
    /// Writes one history entry by the logged-in user; true when it was stored.
    static bool GravaHistoricoEntidade(int idEntidade, const QString& texto, int situacao);
    /// The seller's commission percent; 0 when unset, unknown or without a database.
    static double GetPCComissaoVenda(int idEntidade);
    /// The supplier's invoicing and delivery days (0 for a missing term); false, with both 0, when there is no such
    /// supplier or no database.
    static bool ObterPrazosFornecedor(int idFornecedor, int& diasFaturamento, int& diasEntrega);
    /// True when the customer has no invoiced order of the logged-in company within the days of inactivity of the
    /// entity parameters: a new customer or one who comes back. True also without a database.
    static bool EhVendaNovaReativacao(int idCliente);

private:
    /// Drops lists that were read for another entity.
    void checkLists();
    /// The list, made when there is none and then filled from the table when `carregar` holds.
    template <typename T>
    TListaPadrao<T>& detailList(std::unique_ptr<TListaPadrao<T>>& destino, bool carregar);
    TENTIDADE_ENDERECO* firstAddress();
    TClasseContato* firstContact();

    std::unique_ptr<TListaPadrao<TENTIDADE_ENDERECO>> enderecos_;
    std::unique_ptr<TListaPadrao<TClasseContato>> contatos_;
    /// The entity whose rows the lists hold; 0 for lists made for an entity that was not stored yet.
    int listsOwnerId_ = 0;
};

class TClasseEntidadeDAO : public TClassePadraoDAO {
public:
    TClasseEntidadeDAO() : TClassePadraoDAO(TClasseEntidade::Info(), "TENTIDADE", "ID", "GEN_ENTIDADE") {}
};

}  // namespace novaprox
