// The steps of the sale that write through to its point-of-sale order, and the promotion pass.

#include "business/vendas/UClasseVenda.h"

#include <QMap>

#include <cmath>
#include <vector>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPDV.h"
#include "business/parametros/UClasseParamPED_Contrato.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClassePedidoVenda.h"
#include "business/vendas/UClassePedidoVendaHistorico.h"
#include "business/vendas/UClassePedidoVendaItens.h"
#include "business/vendas/UClassePedidoVendaParcelas.h"
#include "business/vendas/UClasseSequenciaAtendimento.h"
#include "business/vendas/UClasseTabelaPromocao.h"
#include "business/vendas/UClasseTabelaPromocaoItem.h"
#include "core/USistema.h"
#include "core/ValueRoutines.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/db/Connection.h"
#include "platform/os/Clock.h"

namespace novaprox {

namespace {

/// Clears the operator's line when it goes, however the operation ends.
class OperatorMessage {
public:
    explicit OperatorMessage(const QString& texto) {
        if (Sistema)
            Sistema->SetMsgOperador(texto);
    }
    ~OperatorMessage() {
        if (Sistema)
            Sistema->SetMsgOperador({});
    }
    OperatorMessage(const OperatorMessage&) = delete;
    OperatorMessage& operator=(const OperatorMessage&) = delete;
};

TParamGeral* paramGeral() {
    TParametros* todos = loggedInCompanyParameters();
    return todos ? todos->paramGeral.get() : nullptr;
}

TClassePARAM_NFCE* posParameters() {
    TParametros* todos = loggedInCompanyParameters();
    return todos ? todos->paramNFCe.get() : nullptr;
}

TClasseParamTerminal* terminal() {
    return Sistema ? Sistema->ParamTerm.get() : nullptr;
}

int idConsFinal() {
    const TParamGeral* geral = paramGeral();
    return geral ? geral->idConsFinal : 0;
}

/// The decimals of values and quantities: the general parameters', unless the section of the receipt's issuer type
/// has its own.
void applyDecimals(TCupomFiscal& cupom) {
    // Every kind of parameters carries the two decimals under the same names; a missing one leaves them as they are.
    const auto take = [&cupom](const auto& parametros) {
        if (parametros) {
            cupom.DecimaisValor = parametros->decimaisValor;
            cupom.DecimaisQtdade = parametros->decimaisQtdade;
        }
    };
    take(paramGeral());
    if (TParametros* todos = loggedInCompanyParameters()) {
        switch (cupom.TipoEmissor) {
            case tepdvNFCe:
            case tepdvSAT:
            case tepdvDAF: take(todos->paramNFCe); break;
            case tepdvNFe: take(todos->paramNFe); break;
            case tepdvPED_CI: take(todos->paramPED); break;
            case tepdvNFsical: break;
        }
    }
}

/// The payment type, terms, account, history, environment and emission mode that the point of sale starts a sale with.
void applyPointOfSaleDefaults(TCupomFiscal& cupom) {
    if (const TClassePARAM_NFCE* pdv = posParameters()) {
        cupom.CodTipoPgto = pdv->IdTipoPagto;
        if (pdv->IdTipoPagto > 0)
            cupom.MeioPagto = std::make_shared<TClasseTipoPagamento>(pdv->IdTipoPagto);
        cupom.CodCondPgto = pdv->IdCondPagto;
        if (pdv->IdCondPagto > 0) {
            // A condition that is not registered leaves the receipt its empty terms.
            if (std::shared_ptr<TCondPgto> termos = TClasseCondicaoPagamento(pdv->IdCondPagto).ToCondPagto())
                cupom.CondPagto = std::move(termos);
        }
        cupom.CodHistorico = pdv->idHIstoricoAV;
        cupom.CodConta = pdv->IdConta;
        cupom.TIPO_AMBIENTE = pdv->TipoAmbiente;
        cupom.MODO_EMISSAO = pdv->tipoEmissao;
    }
}

/// The text as a number; 0 when it is none.
int toInteger(const QString& texto) {
    bool numero = false;
    const int valor = texto.toInt(&numero);
    return numero ? valor : 0;
}

/// Whether a stored line of the order has that sequence. Raises when the database does not answer, where a look-up
/// that finds nothing would take that for a line that is not stored.
bool lineExists(int idPedido, int sequencial) {
    TDbUtil* util = systemDbUtil();
    if (!util || !util->Conexao)
        throw Exception("Não há conexão com o banco de dados.");
    return !util->Conexao
                ->execute("SELECT FIRST 1 1 FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = ? AND SEQUENCIAL = ?",
                          {idPedido, sequencial})
                .rows.empty();
}

bool isCard(const TClasseTipoPagamento* tipo) {
    return tipo && (tipo->TipoPortador == tppAdminIntegrado || tipo->TipoPortador == tppAdminNaoIntegrado);
}

bool diferente(double a, double b) {
    return std::abs(a - b) > 0.0001;
}

/// The card transaction data that an instalment's order line stores.
struct CardData {
    QString autorizacao;
    QString nsu;
    QString bandeira;
    int codigoBandeira = 0;
    QString rede;
    QString cnpjRede;
};

/// The card data of the instalment at `index`. With `mayBorrow`, an instalment of a card transaction that came
/// without its data takes it from another instalment of the same transaction, which is the same card payment type and
/// the same TEF group.
CardData cardDataOf(const std::vector<std::unique_ptr<TDocumento>>& parcelas, std::size_t index, bool mayBorrow) {
    const TDocumento& parcela = *parcelas[index];
    CardData dados{.autorizacao = parcela.CodigoAutorizacaoTransacao.trimmed(),
                   .nsu = parcela.NSU.trimmed(),
                   .bandeira = parcela.Bandeira.trimmed(),
                   .codigoBandeira = parcela.IdBandeira,
                   .rede = parcela.Rede.trimmed(),
                   .cnpjRede = parcela.RedeCNPJ.trimmed()};
    if (!mayBorrow || !dados.autorizacao.isEmpty() || !dados.nsu.isEmpty())
        return dados;
    const bool cartao = isCard(parcela.TipoPagto.get());
    for (std::size_t outro = 0; outro < parcelas.size(); ++outro) {
        const TDocumento& doador = *parcelas[outro];
        if (outro == index)
            continue;
        if (doador.CodigoAutorizacaoTransacao.trimmed().isEmpty() && doador.NSU.trimmed().isEmpty())
            continue;
        if (!cartao || !isCard(doador.TipoPagto.get()) || parcela.TipoPagto->Id != doador.TipoPagto->Id)
            continue;
        const bool mesmoGrupo =
            parcela.IdGrupoTEF > 0 ? parcela.IdGrupoTEF == doador.IdGrupoTEF : doador.IdGrupoTEF <= 0;
        if (!mesmoGrupo)
            continue;
        const auto preenche = [](QString& valor, const QString& origem) {
            if (valor.isEmpty())
                valor = origem.trimmed();
        };
        preenche(dados.autorizacao, doador.CodigoAutorizacaoTransacao);
        preenche(dados.nsu, doador.NSU);
        preenche(dados.bandeira, doador.Bandeira);
        preenche(dados.rede, doador.Rede);
        preenche(dados.cnpjRede, doador.RedeCNPJ);
        if (dados.codigoBandeira <= 0)
            dados.codigoBandeira = doador.IdBandeira;
        break;
    }
    return dados;
}

/// A quantity summed or spent in binary without its noise: stored quantities have four decimals at most, and 0.7 plus
/// three times 0.1 must reach a minimum of 1, as 0.3 less 0.2 must leave room for a line of 0.1.
double exactQuantity(double quantidade) {
    return Arredonda(quantidade, -6);
}

/// The lines of one product or group that are not cancelled, in receipt order, and their summed quantity.
struct PromotionGroup {
    int id = 0;
    double quantidade = 0;
    std::vector<TCupomItem*> linhas;
};

void addToGroup(std::vector<PromotionGroup>& grupos, int id, TCupomItem* linha) {
    auto found = std::ranges::find(grupos, id, &PromotionGroup::id);
    if (found == grupos.end()) {
        grupos.push_back({.id = id});
        found = grupos.end() - 1;
    }
    found->quantidade = exactQuantity(found->quantidade + linha->Qtdade);
    found->linhas.push_back(linha);
}

/// The line's price under the promotion: a fixed price, or its ordinary price less a percentage.
double promotionalPrice(const TClasseTabelaPromocaoItem& promocao, const TCupomItem& item) {
    double preco = item.PrecoOriginal;
    if (promocao.TIPO_DESCONTO == tdValor)
        preco = promocao.VALOR_APLIC;
    else if (promocao.TIPO_DESCONTO == tdPercentual)
        preco = ArredondaABNT(item.PrecoOriginal * (1 - promocao.PERC_APLIC / 100), item.DecimaisValor);
    return preco;
}

void restoreNormalPrice(TCupomItem& linha) {
    linha.Preco = linha.PrecoOriginal;
    linha.PrecoPromocional = 0;
    linha.FlagPromocional = tlNao;
    linha.TipoPromocao.clear();
}

}  // namespace

std::unique_ptr<TClassePedidoVenda> TVenda::storedOrder() const {
    if (!CupomFiscal || CupomFiscal->id <= 0)
        return nullptr;
    auto pedido = std::make_unique<TClassePedidoVenda>(CupomFiscal->id);
    if (pedido->Id != CupomFiscal->id)
        return nullptr;
    return pedido;
}

std::unique_ptr<TClassePedidoVenda> TVenda::pedido() const {
    if (!CupomFiscal || CupomFiscal->id <= 0)
        return std::make_unique<TClassePedidoVenda>();
    // An order that is not read back, because the database did not answer or the row is gone, would pass for a new
    // one: the step's lines would go under no order, and its save would store an order that no receipt points to.
    std::unique_ptr<TClassePedidoVenda> pedido = storedOrder();
    if (!pedido)
        throw Exception(QString("O pedido %1 da venda não pôde ser lido.").arg(CupomFiscal->id));
    return pedido;
}

std::unique_ptr<TClassePedidoVenda> TVenda::openOrder(const char* operacao) {
    if (!CupomFiscal)
        throw Exception(QString("%1: não há venda em andamento.").arg(operacao));
    // A line or a closing without a stored order would be lost, or would store an order that the receipt never
    // points to.
    if (CupomFiscal->id <= 0 && (!AbreDocumentoPDV() || CupomFiscal->id <= 0))
        throw Exception(QString("%1: o pedido da venda não pôde ser gravado.").arg(operacao));
    return pedido();
}

std::unique_ptr<TClassePedidoVendaItens> TVenda::storedLine(int sequencial) const {
    auto linha = std::make_unique<TClassePedidoVendaItens>(CupomFiscal->id, sequencial);
    // Not found may also mean not read: only a line that is really not there answers as missing.
    if (linha->Id <= 0 && lineExists(CupomFiscal->id, sequencial))
        throw Exception(QString("O item %1 do pedido %2 não pôde ser lido.").arg(sequencial).arg(CupomFiscal->id));
    return linha;
}

void TVenda::InicializaVenda() {
    trace("InicializaVenda");
    ZeraVenda();
    if (Sistema) {
        Sistema->CanceladoPeloOperador = false;
        Sistema->SetTempoDeEspera({});
    }
    CupomFiscal = std::make_shared<TCupomFiscal>();
    TCupomFiscal& cupom = *CupomFiscal;

    auto consumidor = std::make_shared<TPessoa>();
    consumidor->Codigo = idConsFinal();
    consumidor->Nome = "CONSUMIDOR FINAL";
    consumidor->CPFCNPJ = "000.000.000-00";
    consumidor->RGIE = "ISENTO";
    cupom.Cliente = consumidor;

    TClasseParamTerminal* term = terminal();
    if (term) {
        cupom.TipoEmissor = term->TIPO_EMISSOR;
        cupom.Modelo = QString::number(term->CodModeloDocFiscal());
    }

    applyDecimals(cupom);

    if (term) {
        cupom.ID_TERMINAL = term->ID_TERMINAL;
        cupom.SERIE = term->StrIdTerminal();
    }
    cupom.ID_CAIXA = Sistema ? Sistema->IdCaixa() : 0;
    if (Sistema && Sistema->Empresa())
        cupom.CodEmpresa = Sistema->Empresa()->id;
    if (const int vendedor = CodigoPessoaUsuarioLogado(); vendedor > 0)
        cupom.CodVendedor = vendedor;
    cupom.DataHora = now();

    applyPointOfSaleDefaults(cupom);

    cupom.NrComanda = TClasseSequenciaAtendimento::GeraNrSenhaAtendimento();
    if (Sistema)
        Sistema->SetEstadoPDV(estPdvVenda);
    IndicePagto = -1;
    AjustaFormatosItens();
}

bool TVenda::AbreDocumentoPDV() {
    trace("AbreDocumentoPDV");
    try {
        if (!CupomFiscal)
            InicializaVenda();
        TCupomFiscal& cupom = *CupomFiscal;
        std::unique_ptr<TClassePedidoVenda> pedido = this->pedido();
        TClasseParamTerminal* term = terminal();

        pedido->MODELO_NF = toInteger(cupom.Modelo);
        pedido->ID_TERMINAL = cupom.ID_TERMINAL;
        if (term) {
            pedido->TIPO_EMISSOR = term->TIPO_EMISSOR;
            if (const TClasseParamPDV* pdv = term->GetParamPDV()) {
                pedido->TIPO_AMBIENTE = pdv->TIPO_AMBIENTE;
                pedido->MODO_EMISSAO = pdv->TIPO_EMISSAO;
            }
            pedido->ID_EMPRESA = term->ID_EMPRESA;
        }
        pedido->TIPO = pedido->TIPO_EMISSOR == tepdvNFsical ? tpDAV : tpDFe;
        if (const int caixa = Sistema ? Sistema->IdCaixa() : 0; caixa > 0)
            pedido->ID_CAIXA = caixa;
        pedido->DT_HR_EMISSAO = now();
        if (const int funcionario = CodigoPessoaUsuarioLogado(); funcionario > 0)
            pedido->ID_FUNCIONARIO = funcionario;
        pedido->STATUS = 0;
        pedido->ID_CLIENTE = idConsFinal();
        pedido->SERIE = toInteger(cupom.SERIE);
        // The number of the order's own company, which is the terminal's.
        pedido->NR_PRE_VENDA = TClassePedidoVenda::GeraNumeracao(pedido->ID_EMPRESA, pedido->TIPO, pedido->SERIE);
        pedido->NR_COMANDA = cupom.NrComanda;
        if (const TClassePARAM_NFCE* pdv = posParameters()) {
            pedido->ID_TIPO_OPERACAO = pdv->idTipoOp;
            pedido->ID_CONDICAO_PGTO = pdv->IdCondPagto;
            pedido->ID_TIPO_PGTO = pdv->IdTipoPagto;
            pedido->ID_CLASS_PEDIDO = pdv->IdClassPedido;
            pedido->ID_TABELA_PRECO = pdv->IdTabPreco;
        }
        pedido->Salvar();

        cupom.id = pedido->Id;
        cupom.NrCupom = pedido->NR_PRE_VENDA;
        cupom.DataHora = pedido->DT_HR_EMISSAO;
        cupom.CodTipoPgto = pedido->ID_TIPO_PGTO;
        cupom.CodCondPgto = pedido->ID_CONDICAO_PGTO;
        cupom.CodTabPreco = pedido->ID_TABELA_PRECO;
        return pedido->Id > 0;
    } catch (const std::exception& error) {
        throw Exception(QString::fromUtf8(error.what()));
    }
}

bool TVenda::VendeItemPDV(TCupomItem& item) {
    trace("VendeItemPDV");
    const OperatorMessage mensagem("Adicionando Item: " + item.DESCRICAO);
    std::unique_ptr<TClassePedidoVenda> pedido = openOrder("VendeItemPDV");
    TCupomFiscal& cupom = *CupomFiscal;

    item.seqItem = cupom.UltimoItem + 1;
    item.DecimaisValor = cupom.DecimaisValor;
    TClassePedidoVendaItens linha;
    linha.ID_DAV_PRE_VENDA = pedido->Id;
    linha.ID_CARRINHO_COMPRAS = item.IdCarrinhoCompras;
    linha.SEQUENCIAL = item.seqItem;
    linha.ID_PRODUTO = item.IdProduto;
    linha.CODIGO_BARRAS = item.CODIGO_BARRAS;
    linha.DESCRICAO = item.DESCRICAO;
    linha.UNIMED = item.Unidade;
    linha.ID_GRUPO = item.ID_Grupo;
    linha.DECIMAIS_VALOR = item.DecimaisValor;
    linha.QTDADE = item.Qtdade;
    linha.VLR_UNIT = item.Preco;
    linha.VLR_UNIT_ORIG = item.PrecoOriginal;
    linha.VLR_UNIT_PROMO = item.PrecoPromocional;
    linha.TIPO_PROMOCAO = item.TipoPromocao;
    linha.FLAG_PROMOCIONAL = item.FlagPromocional;
    linha.COMPLEMENTO = item.Complemento;
    linha.VLR_DESCONTO = item.VlrDesconto;
    linha.PER_DESCONTO = item.PerDesconto;
    linha.CUE = item.CUE;
    linha.ID_DAVPV = item.ID_DAVPV;
    linha.ID_DAVPV_ITEM = item.ID_DAVPV_ITEM;
    linha.CANCELADO = 0;
    item.status = 1;
    // A line that is not stored would be missing from the order when the sale is found again.
    if (!linha.Salvar())
        return false;
    item.id = linha.Id;

    AdicionarItemDataSet(&item);
    cupom.AddItem(item.Clone());
    pedido->ULTIMO_ITEM = cupom.UltimoItem;
    pedido->Calcular();
    return pedido->Salvar();
}

bool TVenda::AtualizaItemPDV(const TCupomItem& item, bool atualizaTotalVenda) {
    trace("AtualizaItemPDV");
    if (Sistema)
        Sistema->SetMsgLog("Item: " + QString::number(item.seqItem) + " | " + item.StrInfo());
    if (!CupomFiscal || CupomFiscal->id <= 0)
        return false;
    // The order is read before the line is written, so that an order that cannot be read leaves the line as it was.
    std::unique_ptr<TClassePedidoVenda> pedido = atualizaTotalVenda ? this->pedido() : nullptr;
    const std::unique_ptr<TClassePedidoVendaItens> gravada = storedLine(item.seqItem);
    TClassePedidoVendaItens& linha = *gravada;
    if (linha.Id <= 0)
        return false;

    // The stored fingerprint covers neither the promotional price nor the promotion marks: a line that only leaves
    // or enters a promotion must be saved all the same.
    const bool mudou = diferente(linha.VLR_UNIT, item.Preco) ||
                       diferente(linha.VLR_UNIT_PROMO, item.PrecoPromocional) ||
                       diferente(linha.VLR_UNIT_ORIG, item.PrecoOriginal) || diferente(linha.QTDADE, item.Qtdade) ||
                       diferente(linha.PER_DESCONTO, item.PerDesconto) ||
                       diferente(linha.VLR_DESCONTO, item.VlrDesconto) || linha.COMPLEMENTO != item.Complemento ||
                       linha.TIPO_PROMOCAO != item.TipoPromocao || linha.FLAG_PROMOCIONAL != item.FlagPromocional;
    linha.VLR_UNIT = item.Preco;
    linha.VLR_UNIT_PROMO = item.PrecoPromocional;
    linha.VLR_UNIT_ORIG = item.PrecoOriginal;
    linha.QTDADE = item.Qtdade;
    linha.PER_DESCONTO = item.PerDesconto;
    linha.VLR_DESCONTO = item.VlrDesconto;
    linha.COMPLEMENTO = item.Complemento;
    linha.TIPO_PROMOCAO = item.TipoPromocao;
    linha.FLAG_PROMOCIONAL = item.FlagPromocional;

    if (mudou || linha.MD5 != linha.MD5ItemPedido()) {
        if (!linha.Salvar())
            return false;
        AtualizaItemDataSet(&item);
        CupomFiscal->AtualizaItem(&item);
        if (pedido) {
            pedido->Calcular();
            pedido->Salvar();
        }
    }
    return true;
}

bool TVenda::CancelaItemPDV(int sequencial) {
    trace("CancelaItemPDV");
    if (!CupomFiscal || CupomFiscal->id <= 0)
        return false;
    // The totals are written at the end: an order that cannot be read must stop the step before the line changes.
    pedido();
    const std::unique_ptr<TClassePedidoVendaItens> gravada = storedLine(sequencial);
    TClassePedidoVendaItens& linha = *gravada;
    if (linha.Id <= 0 || CDSItens().findRow("SEQUENCIAL", sequencial) < 0)
        return false;
    linha.CANCELADO = 1;
    if (!linha.Salvar())
        return false;
    {
        const DataSet::Silence silence(CDSItens());
        CDSItens().locate("SEQUENCIAL", sequencial);
        CDSItens().edit();
        CDSItens().field("STATUS").setValue(0);
        CDSItens().field("FLAG_PROMOCIONAL").setValue(0);
        CDSItens().field("TIPO_PROMOCAO").setValue(QString());
        CDSItens().field("VL_UNIT_PROMO").setValue(0.0);
        CDSItens().field("VL_UNIT_ORIG").setValue(0.0);
        CDSItens().post();
    }
    CupomFiscal->DeleteItem(sequencial);
    ProcessarEValidarItensPromocionais();
    AtualizarTotalizadoresVenda();
    return true;
}

void TVenda::writeParts(TClassePedidoVenda& pedido) {
    TCupomFiscal& cupom = *CupomFiscal;
    // A seller that was never loaded as an object is still the receipt's seller by its code.
    const int vendedor = cupom.Vendedor().Codigo;
    pedido.ID_FUNCIONARIO = vendedor > 0 ? vendedor : cupom.CodVendedor;
    if (const TPessoa* cliente = cupom.Cliente.get()) {
        pedido.ID_CLIENTE = cliente->Codigo;
        pedido.NOME_CLIENTE = cliente->Nome;
        pedido.CPF_CNPJ_CLIENTE = cliente->CPFCNPJ;
        pedido.RGIE = cliente->RGIE;
        pedido.ENDERECO = cliente->Endereco;
        pedido.ID_MUNICIPIO_CLIENTE = cliente->IdCidadeCliente;
    }
}

bool TVenda::FechaVendaPDV() {
    trace("FechaVendaPDV");
    std::unique_ptr<TClassePedidoVenda> pedido = openOrder("FechaVendaPDV");
    TCupomFiscal& cupom = *CupomFiscal;
    writeParts(*pedido);

    if (pedido->TIPO_EMISSOR == tepdvNFsical) {
        pedido->DT_HR_FATURAMENTO = {};
        pedido->STATUS = 0;
    } else {
        pedido->DT_HR_FATURAMENTO = now();
        pedido->STATUS = 1;
    }
    const DateTime agora = now();
    if (pedido->DT_HR_EMISSAO.dateOnly() < agora.dateOnly()) {
        pedido->DT_HR_EMISSAO = agora;
        cupom.DataHora = agora;
    }

    pedido->ID_CONTA = cupom.CodConta;
    pedido->ID_HISTORICO = cupom.CodHistorico;
    pedido->ID_TABELA_PRECO = cupom.CodTabPreco;
    pedido->ID_TIPO_PGTO = cupom.CodTipoPgto;
    pedido->ID_CONDICAO_PGTO = cupom.CodCondPgto;
    if (cupom.CondPagto)
        pedido->QTD_PARCELAS_TEF = cupom.CondPagto->QtdParcelasTEF;
    pedido->VLR_DESCONTO = cupom.VlrDesconto;
    pedido->PER_DESCONTO = cupom.PerDesconto;
    pedido->VLR_ACRESCIMO = cupom.VlrAcrescimos;
    pedido->PER_ACRESCIMO = cupom.PerAcrescimos;
    pedido->VLR_PRODUTOS = cupom.VlrProdutos;
    pedido->VLR_TROCO = cupom.VlrTroco;
    pedido->VLR_CREDITO = cupom.VlrCredito;
    pedido->VLR_PAGO = cupom.VlrPago;
    pedido->VLR_ENTRADA = cupom.VlrEntrada;
    pedido->VLR_TOTAL = cupom.VlrTotal;
    pedido->VLR_REAJUSTE_TEF = cupom.VlrReajusteTEF;
    pedido->VLR_SAQUE_TEF = cupom.VlrSaqueTEF;
    pedido->VLR_DESCONTO_TEF = cupom.VlrDescontoTEF;
    pedido->VLR_ACRESCIMO_TEF = cupom.VlrAcrescimoTEF;
    pedido->OBSERVACAO = cupom.Observacao;

    const TOrigemFaturamento origem = cupom.OrigemDocFaturado;
    if (origem == ofDAV || origem == ofPV)
        pedido->ID_DAVPREVENDA = cupom.ID_DAVPV;
    else if (origem == ofCC)
        pedido->ID_CONTA_CLIENTE = cupom.ID_ContaCliente;
    if ((origem == ofDAV || origem == ofPV || origem == ofCC) && cupom.Parcelas)
        pedido->XDOC_FATURADO = cupom.Parcelas->DescDocOrigem + ": " + cupom.Parcelas->DocOrigem;

    pedido->DeletaItensCancelados();
    pedido->Calcular();
    return pedido->Salvar();
}

bool TVenda::CancelaVendaPDV() {
    trace("CancelaVendaPDV");
    // An order that cannot be read back is not cancelled, and the answer says so.
    std::unique_ptr<TClassePedidoVenda> pedido = storedOrder();
    if (!pedido)
        return false;
    pedido->DT_HR_CANCELAMENTO = now();
    pedido->STATUS = 2;
    pedido->ID_EMISSAO_NF = 0;
    pedido->ID_PED = 0;
    pedido->ID_DAVPREVENDA = 0;
    pedido->ID_CONTA_CLIENTE = 0;
    return pedido->Salvar();
}

bool TVenda::AtualizarDadosVendaPDV() {
    trace("AtualizarDadosVendaPDV");
    std::unique_ptr<TClassePedidoVenda> pedido = openOrder("AtualizarDadosVendaPDV");
    const TCupomFiscal& cupom = *CupomFiscal;
    writeParts(*pedido);
    pedido->MODELO_NF = toInteger(cupom.Modelo);
    pedido->TIPO_AMBIENTE = cupom.TIPO_AMBIENTE;
    pedido->TIPO_EMISSOR = cupom.TipoEmissor;
    pedido->MODO_EMISSAO = cupom.MODO_EMISSAO;
    return pedido->Salvar();
}

bool TVenda::AtualizarTotalizadoresVenda() {
    if (!CupomFiscal)
        return false;
    std::unique_ptr<TClassePedidoVenda> pedido = this->pedido();
    if (pedido->Id <= 0)
        return false;
    pedido->Calcular();
    return pedido->Salvar();
}

bool TVenda::ObterUltimaVendaPDV() {
    trace("ObterUltimaVendaPDV");
    return storedOrder() != nullptr;
}

void TVenda::SincronizaParcelas(TDocumentos* documentos, int idDoc) {
    trace("SincronizaParcelas");
    if (documentos)
        documentos->SanearParcelasTransacaoCartao();
    if (!CupomFiscal)
        return;
    std::unique_ptr<TClassePedidoVenda> pedido = this->pedido();
    if (pedido->Id <= 0)
        return;
    // An instalment stored under no order would belong to no sale.
    if (idDoc <= 0 && documentos && !documentos->Parcelas.empty())
        throw Exception(QString("SincronizaParcelas: parcelas sem pedido (%1).").arg(idDoc));
    TDbUtil* util = systemDbUtil();
    if (!util)
        throw Exception("SincronizaParcelas: não há conexão com o banco de dados.");
    // All or none: a write that fails half-way must not leave the order with part of its instalments.
    util->RunInTransaction([&] { replaceInstalments(*pedido, documentos, idDoc); });
}

void TVenda::replaceInstalments(TClassePedidoVenda& pedido, const TDocumentos* documentos, int idDoc) {
    pedido.DeletarParcelas();
    if (!documentos)
        return;

    const std::vector<std::unique_ptr<TDocumento>>& parcelas = documentos->Parcelas;
    for (std::size_t index = 0; index < parcelas.size(); ++index) {
        const TDocumento& parcela = *parcelas[index];
        TClassePedidoVendaParcelas registro;
        registro.ID_DAV_PRE_VENDA = idDoc;
        registro.PARCELA = parcela.Parcela;
        registro.VENCIMENTO = parcela.DataVencimento;
        registro.VALOR = parcela.valor;
        if (parcela.TipoPagto) {
            registro.DESC_TIPO_PAGTO = parcela.TipoPagto->Descricao;
            registro.COD_PAGTO = parcela.TipoPagto->Id;
            registro.ID_TIPO_PAGAMENTO = parcela.TipoPagto->Id;
        }
        registro.ID_HISTORICO = parcela.CodHistorico;
        registro.ID_CONTA = parcela.CodConta;
        registro.ID_TERMINAL = documentos->ID_TERMINAL;
        registro.ID_CAIXA = documentos->ID_CAIXA;

        const bool cartao = isCard(parcela.TipoPagto.get());
        const TClasseTipoPagamento* tipoEntrada = documentos->TipoPagtoEntrada.get();
        const bool entradaSemCartao = index == 0 && documentos->VlrEntrada > 0 &&
                                      ((tipoEntrada && tipoEntrada->Id > 0 && !isCard(tipoEntrada)) || !cartao);
        const CardData dados = cardDataOf(parcelas, index, !entradaSemCartao);
        registro.NSU = dados.nsu;
        registro.REDE = dados.rede;
        registro.COD_AUTORIZACAO_TRANSACAO = dados.autorizacao;
        registro.ID_TRANSACAO_PGTO = parcela.IdTransacaoPgto.trimmed();
        registro.DESC_BAND = dados.bandeira;
        registro.COD_BAND = dados.codigoBandeira;
        registro.CNPJ_CREDENCIADORA = dados.cnpjRede;
        registro.NOME_CREDENCIADORA = dados.rede;
        if (!registro.Salvar())
            throw Exception(QString("A parcela %1 da venda não pôde ser gravada.").arg(parcela.Parcela));
    }
}

void TVenda::ProcessarEValidarItensPromocionais() {
    if (!TClasseTabelaPromocao::TemPromocao())
        return;
    trace("ProcessarEValidarItensPromocionais");
    const OperatorMessage mensagem("Validando Itens Promocionais / Aplicando Descontos");
    if (!CupomFiscal)
        return;
    const int tabelaPreco = CupomFiscal->CodTabPreco;

    std::vector<PromotionGroup> produtos;
    std::vector<PromotionGroup> grupos;
    for (const std::unique_ptr<TCupomItem>& linha : CupomFiscal->Items) {
        if (linha->Cancelado != 0)
            continue;
        addToGroup(produtos, linha->IdProduto, linha.get());
        if (linha->ID_Grupo != 0)
            addToGroup(grupos, linha->ID_Grupo, linha.get());
    }

    restoreNormalPrices();
    for (const PromotionGroup& produto : produtos) {
        if (std::unique_ptr<TClasseTabelaPromocaoItem> promocao =
                TClasseTabelaPromocaoItem::GetPrecoVendaPromocionalEmpresa(tabelaPreco, 0, produto.id,
                                                                           produto.quantidade, false))
            applyPromotion(*promocao, produto.linhas);
    }
    for (const PromotionGroup& grupo : grupos) {
        if (std::unique_ptr<TClasseTabelaPromocaoItem> promocao =
                TClasseTabelaPromocaoItem::GetPrecoVendaPromocionalEmpresa(tabelaPreco, grupo.id, 0, grupo.quantidade,
                                                                           false))
            applyPromotion(*promocao, grupo.linhas);
    }
}

void TVenda::restoreNormalPrices() {
    // Every line starts again from its ordinary price, which a line that never had a promotion keeps as its own.
    for (const std::unique_ptr<TCupomItem>& linha : CupomFiscal->Items) {
        if (linha->Cancelado == 0 && linha->FlagPromocional != tlSim && linha->PrecoOriginal == 0)
            linha->PrecoOriginal = linha->Preco;
    }
    std::vector<TCupomItem*> promocionais;
    for (const std::unique_ptr<TCupomItem>& linha : CupomFiscal->Items) {
        if (linha->Cancelado == 0 && linha->FlagPromocional == tlSim && linha->PrecoOriginal > 0)
            promocionais.push_back(linha.get());
    }
    for (TCupomItem* linha : promocionais) {
        restoreNormalPrice(*linha);
        AtualizaItemPDV(*linha, false);
    }
}

void TVenda::applyPromotion(TClasseTabelaPromocaoItem& promocao, const std::vector<TCupomItem*>& linhas) {
    // The limit is spent on the newest lines first; a line larger than what is left keeps the ordinary price whole.
    double restante = promocao.QTD_LIMITE;
    for (auto linha = linhas.rbegin(); linha != linhas.rend(); ++linha) {
        TCupomItem& item = **linha;
        if (item.Cancelado == 1)
            continue;
        if (promocao.QTD_LIMITE == 0 || restante >= item.Qtdade) {
            const double preco = promotionalPrice(promocao, item);
            item.PrecoPromocional = preco;
            item.Preco = preco;
            item.FlagPromocional = tlSim;
            item.TipoPromocao = promocao.GetStrTipoPromocao();
            AtualizaItemPDV(item, false);
            if (promocao.QTD_LIMITE > 0)
                restante = exactQuantity(restante - item.Qtdade);
        } else {
            restoreNormalPrice(item);
            AtualizaItemPDV(item, false);
        }
    }
}

}  // namespace novaprox
