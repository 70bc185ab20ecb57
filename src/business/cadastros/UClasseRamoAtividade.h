#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A line of business (table TRAMO_ATIVIDADE), with the taxes withheld from those who work in it.
class TClasseRamoAtividade : public TClassePadrao {
public:
    TClasseRamoAtividade() : TClassePadrao(Info()) {}
    explicit TClasseRamoAtividade(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int Id = 0;
    QString Descricao;
    bool RetencaoINSS = false;
    bool RetencaoPIS = false;
    bool RetencaoCOFINS = false;
    bool RetencaoCSLL = false;
    bool RetencaoIR = false;
};

class TClasseRamoAtividadeDAO : public TClassePadraoDAO {
public:
    TClasseRamoAtividadeDAO()
        : TClassePadraoDAO(TClasseRamoAtividade::Info(), "TRAMO_ATIVIDADE", "ID", "GEN_RAMO_ATIVIDADE") {}
};

}  // namespace novaprox
