#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UClassesMVC.h"
#include "framework/UListaPadrao.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class Query;
class TClasseEntidade;
class TClassePedidoVendaItens;
class TClassePedidoVendaParcelas;
class TClasseTipoPagamento;

/// One sales document (table TDAV_PRE_VENDA): a quote or auxiliary sales document, a pre-sale, or a point-of-sale
/// document invoiced by an electronic fiscal document. It owns its lines and instalments, which it saves after
/// itself. Its class functions change the status of rows by SQL without loading them. Numbers are the highest one of
/// the company, series and kind plus one, read and not reserved.
class TClassePedidoVenda : public TClassePadrao {
public:
    /// A new order with the logged-in company's defaults.
    TClassePedidoVenda();
    /// The order of that id. A loaded order keeps what its row holds; only an id that is not found gives a new order.
    explicit TClassePedidoVenda(int id);
    /// The order of that number and series.
    TClassePedidoVenda(int numero, const QString& serie);
    ~TClassePedidoVenda() override;

    static std::unique_ptr<TClassePedidoVenda> CreateByCarga(int idCarga, int sequenciaCarga);
    static std::unique_ptr<TClassePedidoVenda> CreateByDFe(int idEmissaoNF);
    static std::unique_ptr<TClassePedidoVenda> CreateByPED(int idPED);
    /// The order of that customer order number; a blank number finds none.
    static std::unique_ptr<TClassePedidoVenda> CreateNr_PedidoCliente(const QString& idPED);
    /// The company's last point-of-sale document of the terminal; a new order when there is none or no database.
    static std::unique_ptr<TClassePedidoVenda> CreateByUltimaVendaPDV(int idTerminal, int idEmpresa);
    /// A new order: the marketplace id is not used.
    static std::unique_ptr<TClassePedidoVenda> CreateMercadoLivre(const QString& idml);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// Stamps the issue date, takes a new id from the generator and writes it as the 6-digit code.
    void AfterInsercao() override;
    /// Fills what a save needs and is missing: the company, a number of that company, the global id, the "not
    /// informed" payment type and condition; stamps the time and the user.
    void BeforeSalvar() override;
    /// Saves the lines and the instalments; raises when one of them was not written.
    void AfterSalvar() override;

    /// The next number of that company, kind and series; 1 for the first, 0 without a database.
    static int GeraNumeracao(int idEmpresa, TTipoPedido tipo, int serie);
    /// Numbers this order for its own company; a series of 0 becomes the terminal. Callers read NR_PRE_VENDA.
    int GeraNumeracao();
    /// The next number of the logged-in company.
    static int GetNrPedido(TTipoPedido tipo, int serie);

    /// Reloads the lines and works out VLR_PRODUTOS and VLR_TOTAL from those neither cancelled nor bonus.
    void Calcular();
    /// Deletes the cancelled lines; the list then holds the others, as stored.
    void DeletaItensCancelados();
    /// Deletes every instalment; the list is then empty. Raises when one could not be deleted.
    void DeletarParcelas();

    /// The lines and instalments, loaded on first use. Calcular, DeletaItensCancelados and DeletarParcelas put
    /// freshly loaded lists in their place, so a reference taken before one of them does not survive it. A stored
    /// order whose rows cannot be read raises rather than pass for one without lines or instalments.
    TListaPadrao<TClassePedidoVendaItens>& GetItens();
    TListaPadrao<TClassePedidoVendaParcelas>& GetParcelas();
    /// The customer and payment type of the ids; null while the id is not above 0.
    TClasseEntidade* GetCliente();
    TClasseTipoPagamento* GetTipoPagamento();
    /// Number "/" series.
    QString GetStrInfoPedido() const;

    /// Stock exit of every line not cancelled, for an order invoiced on the marketplace. Raises when a movement is
    /// not stored.
    void BaixarEstoque_ML();
    /// Sends a payment link of the order's total through the company's payment-service account, and stores it. False
    /// when the answer holds no link. Raises, before sending, without that account's credentials or without a
    /// customer with a main address.
    bool Pixapay_EnviarLinkPagamento();

    static std::vector<TOpcaoComboBox> GetListSituacao();
    static bool CancelaPreVenda(int id, int motivo, const QString& descricaoMotivo);
    static bool CancelaPreVenda_DFe(int idNFe, bool completo, const QString& descricaoMotivo);
    /// Cancels every order of that invoice; one in a delivery load is left to be invoiced again.
    static bool SetCanceladoByDFe(int idDFe, int idMotivo, int nrDocumentoFiscal, const QString& tipoDocFiscal);
    static bool SetFaturadoByDFe(int idDFe);
    static bool SetStatusByPED(int id, int idPED, int status);
    /// Status from what was delivered of the lines: 1 all, 88 part, 0 nothing. False only without a database.
    static bool MudaStatusEntrega(int idPedido, int idNFe);
    static void MudaStatusImpressao(int id);
    /// Whether the row of that status code allows changing, respectively invoicing; false without a database.
    static bool PermiteAlterar(int codStatus);
    static bool PermiteFaturar(int codStatus);
    static double GetQuantidadeOriginalItem(int idPreVendaItem);
    static double GetQtdadeJaFaturada(int idPreVendaItem);
    /// False when an order still open (or any, when forced) has a products total other than its lines' sum.
    static bool ValidaTotaisPrevenda(int idPrevenda, bool forcar);
    /// Orders of the logged-in company from a web shop with a tracking number not yet synchronised.
    static std::unique_ptr<TListaPadrao<TClassePedidoVenda>> ListaPedidosSincroniaLojaIntegrada();
    /// Point-of-sale documents of the logged-in company with a total and no invoice that went through.
    static std::unique_ptr<TListaPadrao<TClassePedidoVenda>> ListaPedidosDFePendentesFaturar();
    /// The open orders of that company and kind to invoice, not opened, with labelled fields.
    static std::unique_ptr<Query> GetListaPedidosParaFaturar(int idEmpresa, TTipoPedido tipo);
    /// The order's lines with product data and the order's discount shared out, open; null without a database.
    static std::unique_ptr<Query> GetItensPedido(int idDAV);

    int Id = 0;
    QString CODIGO;
    int ID_EMPRESA = 0;
    TTipoPedido TIPO = tpDAV;
    int NR_PRE_VENDA = 0;
    int SERIE = 0;
    int STATUS = 0;
    // Delivery load
    int STATUS_CARGA = 0;
    int ID_CARGA = 0;
    int SEQUENCIA_CARGA = 0;
    // Dates
    DateTime DT_HR_EMISSAO;
    DateTime DT_HR_FATURAMENTO;
    DateTime DT_HR_CANCELAMENTO;
    DateTime DT_HR_PREVISAO_ENTREGA;
    DateTime DT_HR_ATUALIZACAO;
    // Customer, as at sale time
    int ID_CLIENTE = 0;
    QString NOME_CLIENTE;
    QString CPF_CNPJ_CLIENTE;
    QString RGIE;
    QString ENDERECO;
    int ID_MUNICIPIO_CLIENTE = 0;
    // People
    int ID_FUNCIONARIO = 0;
    int ID_FUNCIONARIO_CANCELAMENTO = 0;
    int ID_INDICADOR = 0;
    int ID_PROJETISTA = 0;
    int ID_TRANSPORTADORA = 0;
    // Commercial and financial links
    int ID_CONDICAO_PGTO = 0;
    int ID_TIPO_PGTO = 0;
    int ID_TABELA_PRECO = 0;
    int ID_CLASS_PEDIDO = 0;
    int ID_TIPO_OPERACAO = 0;
    int ID_HISTORICO = 0;
    int ID_CONTA = 0;
    int ID_MOTIVO_CANCELAMENTO = 0;
    // Linked documents
    int ID_CUPOM_FISCAL = 0;
    int ID_EMISSAO_NF = 0;
    int ID_PED = 0;
    int ID_DAVPREVENDA = 0;
    int ID_CONTA_CLIENTE = 0;
    int ID_ORCAMENTO_VENDA = 0;
    int ID_PV_ORIGEM = 0;
    int ID_OP = 0;
    int ID_DOC_GED = 0;
    int ID_MARCADOR = 0;
    int ID_ENTIDADE_ENDERECO_ENTREGA = 0;
    int ID_PRE_ENTIDADE = 0;
    int ID_TERMINAL = 0;
    int ID_CAIXA = 0;
    int ID_DOC_DFE_ORIGEM = 0;
    int NR_PV_ORIGEM = 0;
    int NR_COMANDA = 0;
    // Fiscal printer and point of sale
    int COO = 0;
    int CCF = 0;
    int NR_COODAV = 0;
    int SEQ_IMPRESS_FAT_ECF = 0;
    int SEQ_IMPRESS_RG_ECF = 0;
    int MODELO_NF = 0;
    TTipoEmissorPDV TIPO_EMISSOR = tepdvNFsical;
    TACBrTipoAmbiente TIPO_AMBIENTE = taProducao;
    TACBrTipoEmissao MODO_EMISSAO = teNormal;
    // Totals
    double VLR_PRODUTOS = 0;
    double VLR_DESCONTO = 0;
    double PER_DESCONTO = 0;
    double VLR_ACRESCIMO = 0;
    double PER_ACRESCIMO = 0;
    double VLR_FRETE = 0;
    double VLR_TOTAL = 0;
    double VLR_TOTAL_ORIG = 0;
    double VLR_BONIFICACAO = 0;
    // Taxes
    double VLR_BASE_ICMS = 0;
    double VLR_ICMS = 0;
    double VLR_BASE_ICMS_ST = 0;
    double VLR_ICMS_ST = 0;
    double VLR_BASE_IPI = 0;
    double VLR_IPI = 0;
    double VLR_DIFA = 0;
    // Payment
    double VLR_PAGO = 0;
    double VLR_TROCO = 0;
    double VLR_CREDITO = 0;
    double VLR_ENTRADA = 0;
    double VLR_REAJUSTE_TEF = 0;
    double VLR_DESCONTO_TEF = 0;
    double VLR_ACRESCIMO_TEF = 0;
    double VLR_SAQUE_TEF = 0;
    int QTD_PARCELAS_TEF = 0;
    // Weights and volumes
    double PESO_BRUTO_TOTAL = 0;
    double PESO_LIQUIDO_TOTAL = 0;
    double PESO_BRUTO_TOTAL_ORIG = 0;
    double PESO_LIQUIDO_TOTAL_ORIG = 0;
    double QTD_VOLUMES = 0;
    QString TIPO_VOLUME;
    int TIPO_ENTREGA = 0;
    int TIPO_FRETE = 0;
    int DIA_VENCTO = 0;
    // Texts
    QString OBSERVACAO;
    QString OBS_INTERNA;
    QString NR_PEDIDO_CLIENTE;
    QString NR_SERIEECF;
    QString NR_RASTREIO;
    QString XDOC_FATURADO;
    QString ID_ECOMMERCE;
    QString LINK_PAGAMENTO;
    // Flags
    int IMPRESSO = 0;
    int IMPRESSO_ECF = 0;
    int IMPRESSO_RG = 0;
    int SELECIONADO = 0;
    int UTILIZA_FLEX = 0;
    int SINCRONIZADO = 0;
    int ORIGEM = 0;
    int ULTIMO_ITEM = 0;
    int STATUS_ETQ_TRANSPORTE = 0;
    /// The receivable's id at the payment service.
    int FMO_IDPK = 0;
    TLogico ALTERADO = tlNao;
    TLogico ORIGEM_ECOMMECER = tlNao;
    TLogico SINC_WOOCOMMERCE = tlNao;
    TLogico PAGO_POR_LINK = tlNao;
    // Fingerprints and origin of the row
    QString MD5;
    QString HASHMD5ITENS;
    /// "{" GUID "}" in upper case, set once.
    QString UUID;
    QString COD_VERSAO_APP;
    QString NOME_APP;
    QString CNPJ_EMPRESA;
    QString OPERADOR;

private:
    struct Blank {};

public:
    /// An order with every property at its type's default, for loading; only this class can name the tag.
    explicit TClassePedidoVenda(Blank);

private:
    /// The order found by the values of the columns, or else a new one.
    static std::unique_ptr<TClassePedidoVenda> found(const QVariantList& valores, const QStringList& colunas);
    void applyDefaults();
    void reloadItems();
    void reloadInstalments();
    /// Fills the list with the order's rows of the list's class; raises when the database did not answer.
    void loadDetail(TListaPadraoBase& lista);

    std::unique_ptr<TListaPadrao<TClassePedidoVendaItens>> listaItens_;
    std::unique_ptr<TListaPadrao<TClassePedidoVendaParcelas>> listaParcelas_;
    std::unique_ptr<TClasseEntidade> cliente_;
    std::unique_ptr<TClasseTipoPagamento> tipoPagamento_;
};

class TClassePedidoVendaDAO : public TClassePadraoDAO {
public:
    TClassePedidoVendaDAO()
        : TClassePadraoDAO(TClassePedidoVenda::Info(), "TDAV_PRE_VENDA", "ID", "GEN_DAV_PRE_VENDA") {}
};

}  // namespace novaprox
