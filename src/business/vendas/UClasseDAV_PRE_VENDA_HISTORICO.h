#pragma once

#include <QString>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The entries of an order's history (table TDAV_PRE_VENDA_HISTORICO) as the system writes them: without the stamps
/// of the last change, which rows written here leave empty.
class TClasseDAV_PRE_VENDA_HISTORICO : public TClassePadrao {
public:
    TClasseDAV_PRE_VENDA_HISTORICO() : TClassePadrao(Info()) {}
    explicit TClasseDAV_PRE_VENDA_HISTORICO(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// Writes a system entry in the order's history, by the logged-in user's person when there is one.
    static void GravaHistorico(int idPrevenda, const QString& descricao);

    DateTime DT_HR_LANCANETO;
    int ID = 0;
    int ID_DAV_PRE_VENDA = 0;
    int ID_FUNCIONARIO = 0;
    QString DESCRICAO;
    int LANCAMENTO_MANUAL = 0;
    int FLAG_FLEX = 0;
};

class TDAOClasseDAV_PRE_VENDA_HISTORICO : public TClassePadraoDAO {
public:
    TDAOClasseDAV_PRE_VENDA_HISTORICO()
        : TClassePadraoDAO(TClasseDAV_PRE_VENDA_HISTORICO::Info(), "TDAV_PRE_VENDA_HISTORICO", "ID",
                           "GEN_DAV_PRE_VENDA_HISTORICO") {}
};

}  // namespace novaprox
