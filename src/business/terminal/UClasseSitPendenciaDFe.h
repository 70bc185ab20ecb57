#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// How many electronic fiscal documents of a terminal, company and model are issued, cancelled or pending, and when
/// the last was transmitted (view VIEW_SIT_PENDENCIA_DFE). Only read.
class TClasseSitPendenciaDFe : public TClassePadrao {
public:
    TClasseSitPendenciaDFe() : TClassePadrao(Info()) {}
    /// Without a row every figure is 0 and the transmission time empty.
    static std::unique_ptr<TClasseSitPendenciaDFe> CreateByTerm(int idTerminal, int idEmpresa, int modelo);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int IdEmpresa = 0;
    int IdTerminal = 0;
    int Modelo = 0;
    int NrDFesTotal = 0;
    int NrDFesHoje = 0;
    int NrDFesHojeFaturado = 0;
    int NrDFesHojeCancelado = 0;
    int NrDFesPendentes = 0;
    DateTime UltimoHorarioTransmissao;
};

class TDAOClasseSitPendenciaDFe : public TClassePadraoDAO {
public:
    TDAOClasseSitPendenciaDFe()
        : TClassePadraoDAO(TClasseSitPendenciaDFe::Info(), "VIEW_SIT_PENDENCIA_DFE", "ID_TERMINAL", "") {}
};

}  // namespace novaprox
