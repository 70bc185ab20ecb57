#pragma once

#include <QString>

#include <memory>

#include "business/cadastros/UClasseITEM_COMPOSICAO.h"
#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UListaPadrao.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// One line of an order (table TDAV_PRE_VENDAI): the product as it was sold, its quantities, prices, discount and
/// shares of the order's discount, surcharge and freight, and a fingerprint that tells when it last changed.
class TClassePedidoVendaItens : public TClassePadrao {
public:
    /// An empty line with the decimal places of the logged-in company's general parameters.
    TClassePedidoVendaItens();
    explicit TClassePedidoVendaItens(int id);
    /// The line of that order at that position; Id stays 0 when there is none.
    TClassePedidoVendaItens(int idPedido, int sequencial);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Stamps the time the line was added, works out its totals, and when its fingerprint changed stamps the time
    /// and the user.
    void BeforeSalvar() override;
    /// The components are not loaded with the line: the composition starts empty.
    void AfterBuscar() override;
    /// Deletes the line's components first, then the line.
    bool Excluir(DataSet* dataSet = nullptr) override;

    /// MD5 of "product|quantity|price|discount|net total|bonus|complement", the numbers written "0.######" with the
    /// process's decimal separator and the bonus as True or False.
    QString MD5ItemPedido() const;

    int Id = 0;
    int ID_DAV_PRE_VENDA = 0;
    int SEQUENCIAL = 0;
    // Product
    int ID_PRODUTO = 0;
    int ID_REFERENCIA = 0;
    int ID_GRUPO = 0;
    int ID_LOTE_PRODUTO = 0;
    QString CODIGO_BARRAS;
    QString DESCRICAO;
    QString UNIMED;
    QString NCM;
    QString CST;
    QString ST;
    QString CUE;
    QString CFOP;
    QString COMPLEMENTO;
    // Quantities
    double QTDADE = 0;
    double QTD_ORIGINAL = 0;
    double QTD_ENTREGUE = 0;
    double QTD_METROS = 0;
    double QT_CAIXA = 0;
    // Prices and totals
    double VLR_UNIT = 0;
    double VLR_UNIT_ORIG = 0;
    double VLR_UNIT_PROMO = 0;
    double PER_DESCONTO = 0;
    double VLR_DESCONTO = 0;
    double TOTAL_BRUTO = 0;
    double TOTAL_PARCIAL = 0;
    double VLR_ADICIONAL = 0;
    double VLR_ADICIONAL_MODELO = 0;
    double VLR_ACESSORIOS = 0;
    double VLR_RATEIO_DESCONTO = 0;
    double VLR_RATEIO_ACRESCIMO = 0;
    double VLR_RATEIO_FRETE = 0;
    TLogico FLAG_PROMOCIONAL = tlNao;
    QString TIPO_PROMOCAO;
    bool BONIFICACAO = false;
    int CANCELADO = 0;
    int ENTREGUE = 0;
    // Cost, taxes and commission
    double CUSTO = 0;
    double ALIQUOTA = 0;
    double AliQuota_IPI = 0;
    double PC_COMISSAO = 0;
    double ALIQ_NAC_FEDERAL = 0;
    double ALIQ_IMP_FEDERAL = 0;
    double ALIQ_ESTADUAL = 0;
    double ALIQ_MUNICIPAL = 0;
    // Weights and measures
    double PESO_BRUTO = 0;
    double PESO_LIQUIDO = 0;
    double PESO_CUBADO = 0;
    double ALTURA = 0;
    double LARGURA = 0;
    // Lot and dates
    QString NR_LOTE;
    DateTime DT_FABRICACAO;
    DateTime DT_VALIDADE;
    DateTime DATA_ENTREGA;
    DateTime DT_INCLUSAO;
    // Origins
    QString NR_PEDIDO_COMPRA;
    int NR_ITEM_PEDIDO_COMPRA = 0;
    int ID_CARRINHO_COMPRAS = 0;
    int ID_OP = 0;
    int ID_OP_ITENS = 0;
    int ID_ORCAMENTO_VENDAI = 0;
    int ID_DAVPV = 0;
    int ID_DAVPV_ITEM = 0;
    int ID_MODELO = 0;
    int ID_ACABAMENTO_VIDROS = 0;
    int ID_ACABAMENTO_PERFIL = 0;
    int ID_ACABAMENTO_ACESSORIOS = 0;
    // Display and stamps
    int DECIMAIS_VALOR = 0;
    int DECIMAIS_QTD = 0;
    QString MD5;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;

    /// The components of a composed product; not stored with the line.
    TListaPadrao<TClasseITEM_COMPOSICAO>& Composicao() { return *composicao_; }

private:
    std::unique_ptr<TListaPadrao<TClasseITEM_COMPOSICAO>> composicao_;
};

class TClassePedidoVendaItensDAO : public TClassePadraoDAO {
public:
    TClassePedidoVendaItensDAO()
        : TClassePadraoDAO(TClassePedidoVendaItens::Info(), "TDAV_PRE_VENDAI", "ID", "GEN_DAV_PRE_VENDAI") {}
};

}  // namespace novaprox
