#pragma once

#include <QString>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// One entry of an entity's history (table TENTIDADE_HISTORICO): a text, when and by whom, and the situation that
/// the entity was in.
class TClasseEntidadeHistorico : public TClassePadrao {
public:
    TClasseEntidadeHistorico() : TClassePadrao(Info()) {}
    explicit TClasseEntidadeHistorico(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID = 0;
    int ID_ENTIDADE = 0;
    DateTime DATA_HORA;
    int ID_FLAG = 0;
    QString DESCRICAO;
    /// The login of the user who wrote it.
    QString USUARIO;
    int SITUACAO = 0;
};

class TDAOClasseEntidadeHistorico : public TClassePadraoDAO {
public:
    TDAOClasseEntidadeHistorico()
        : TClassePadraoDAO(TClasseEntidadeHistorico::Info(), "TENTIDADE_HISTORICO", "ID", "GEN_ENT_HISTORICO") {}
};

}  // namespace novaprox
