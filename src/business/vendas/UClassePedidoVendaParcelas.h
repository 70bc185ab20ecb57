#pragma once

#include <QString>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// One instalment of an order (table TDAV_PRE_VENDA_PARCELAS): due date, value, payment type, and the card
/// transaction that paid it.
class TClassePedidoVendaParcelas : public TClassePadrao {
public:
    TClassePedidoVendaParcelas() : TClassePadrao(Info()) {}

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Stamps the time and the logged-in user.
    void BeforeSalvar() override;

    int Id = 0;
    int ID_DAV_PRE_VENDA = 0;
    int PARCELA = 0;
    DateTime VENCIMENTO;
    double VALOR = 0;
    int STATUS = 0;
    /// Both hold the payment type's id.
    int ID_TIPO_PAGAMENTO = 0;
    int COD_PAGTO = 0;
    QString DESC_TIPO_PAGTO;
    int ID_CONTA = 0;
    int ID_HISTORICO = 0;
    int ID_TERMINAL = 0;
    int ID_CAIXA = 0;
    // Card transaction
    QString NSU;
    QString REDE;
    QString COD_AUTORIZACAO_TRANSACAO;
    QString DESC_BAND;
    int COD_BAND = 0;
    QString CNPJ_CREDENCIADORA;
    QString NOME_CREDENCIADORA;
    QString ID_TRANSACAO_PGTO;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
    /// Not stored: what the PIX provider answered for this instalment.
    QString RetornoPix;
};

class TDAOClassePedidoVendaParcelas : public TClassePadraoDAO {
public:
    TDAOClassePedidoVendaParcelas()
        : TClassePadraoDAO(TClassePedidoVendaParcelas::Info(), "TDAV_PRE_VENDA_PARCELAS", "ID",
                           "GEN_TDAV_PRE_VENDA_PARCELAS_ID") {}
};

}  // namespace novaprox
