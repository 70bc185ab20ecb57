#pragma once

#include <QString>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// One entry of an order's history (table TDAV_PRE_VENDA_HISTORICO), stamped with the time and the user of its save.
class TClassePedidoVendaHistorico : public TClassePadrao {
public:
    TClassePedidoVendaHistorico() : TClassePadrao(Info()) {}
    explicit TClassePedidoVendaHistorico(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Stamps the time and the logged-in user.
    void BeforeSalvar() override;

    int ID = 0;
    int ID_DAV_PRE_VENDA = 0;
    /// The person code of the employee who wrote it.
    int ID_FUNCIONARIO = 0;
    /// When it was written; the column is spelled so.
    DateTime DT_HR_LANCANETO;
    QString DESCRICAO;
    /// 1 typed by a user, 0 written by the system.
    int LANCAMENTO_MANUAL = 0;
    int FLAG_FLEX = 0;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
};

class TDAOClassePedidoVendaHistorico : public TClassePadraoDAO {
public:
    TDAOClassePedidoVendaHistorico()
        : TClassePadraoDAO(TClassePedidoVendaHistorico::Info(), "TDAV_PRE_VENDA_HISTORICO", "ID",
                           "GEN_DAV_PRE_VENDA_HISTORICO") {}
};

/// Writes a system entry in the order's history, by the logged-in user's person, and stamps it.
void GravaHistoricoPedido(int idPedido, const QString& texto);

/// The person code of the logged-in user; 0 before a login or for a user without a person.
int CodigoPessoaUsuarioLogado();

}  // namespace novaprox
