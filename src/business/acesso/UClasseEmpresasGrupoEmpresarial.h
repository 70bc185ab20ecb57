#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A company of the business group (table TEMPRESAS_GRUPO_EMPRESARIAL), as far as the login and the choice of
/// company read it: its key, names, tax number and situation.
class TClasseEmpresasGrupoEmpresarial : public TClassePadrao {
public:
    TClasseEmpresasGrupoEmpresarial() : TClassePadrao(Info()) {}
    /// A missing row leaves the object empty.
    explicit TClasseEmpresasGrupoEmpresarial(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int IDd = 0;
    QString NomeRazao;
    QString NomeFantasia;
    QString CNPJ;
    int SITUACAO = 0;
};

class TClasseEmpresasGrupoEmpresarialDAO : public TClassePadraoDAO {
public:
    TClasseEmpresasGrupoEmpresarialDAO()
        : TClassePadraoDAO(TClasseEmpresasGrupoEmpresarial::Info(), "TEMPRESAS_GRUPO_EMPRESARIAL", "ID",
                           "GEN_EMPRESAS_GRUPO_EMPRESARIAL") {}
};

}  // namespace novaprox
