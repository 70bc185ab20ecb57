#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "business/cadastros/UClasseProduto.h"
#include "core/UConst.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TPessoa;

/// The kinds of sale against which a line is checked.
enum TTipoVendaItem : int { tviCC };

/// A product as a line of a sale: its quantity, discounts, promotion marks and the order lines it comes from.
class TItemVenda : public TProdutos {
public:
    /// No quantity, prices or discounts; an empty employee; made by the logged-in user.
    TItemVenda();
    ~TItemVenda() override;

    static const ClassInfo& Info();

    /// Copies the product's data into the line; the line's own sale data stays. The reference and lot lists are
    /// copied, so that each object keeps and releases its own.
    void Assign(const TProdutos& produto);
    /// The faults of the line for that kind of sale.
    QStringList Validar(TTipoVendaItem tipo) const;
    /// The faults of the product's data that keep it from being sold, in a fixed order.
    QStringList Erros() const;
    bool ValidoPraVenda() const { return true; }

    int id = 0;
    int sequencia = 0;
    int ID_DAVPV = 0;
    int ID_DAVPV_ITEM = 0;
    double Qtdade = 0;
    QString TipoPromocao;
    QString Complemento;
    TLogico FlagPromocional = tlNao;
    double PerDesconto = 0;
    double VlrDesconto = 0;
    double VlrDescontoRateio = 0;
    int DecimaisValor = 2;
    QString NrPedidoCompra;
    QString NrItemPedidoCompra;
    std::shared_ptr<TPessoa> Funcionario;
    QString Operador;
    DateTime DtHrAtualizacao;
    double PerAcrescimo = 0;
    double VlrAcrescimo = 0;
};

}  // namespace novaprox
