#pragma once

#include <QString>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The cyclic tab or ticket number of a company (one row of TSEQUENCIAL_COMANDA per company): each new sale of the
/// point of sale takes the next one, from 1 up to the capacity that the company's point-of-sale parameters set.
class TClasseSequenciaAtendimento : public TClassePadrao {
public:
    TClasseSequenciaAtendimento() : TClassePadrao(Info()) {}
    /// Loads the row of that company; stays empty when there is none.
    explicit TClasseSequenciaAtendimento(int idEmpresa);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The logged-in company's next number: 1 after the capacity (capacity 3 gives 1, 2, 3, 1). No two callers
    /// receive the same number in one turn of the cycle. 0, with nothing stored, when the company uses no tab numbers
    /// or its parameters are not loaded.
    static int GeraNrSenhaAtendimento();
    /// The next number as "Nr.Comanda / Senha: " and the number; empty when there is none.
    static QString StrGeraNrSenhaAtendimento();

    int ID_EMPRESA = 0;
    /// The last number given.
    int NR_COMANDA = 0;
    DateTime DT_HR_ATUALIZACAO;
};

class TDAOClasseSequenciaAtendimento : public TClassePadraoDAO {
public:
    TDAOClasseSequenciaAtendimento()
        : TClassePadraoDAO(TClasseSequenciaAtendimento::Info(), "TSEQUENCIAL_COMANDA", "ID_EMPRESA") {}
};

}  // namespace novaprox
