#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A country of the central bank's list (table TPAIS), keyed by its BACEN code.
class TClassePais : public TClassePadrao {
public:
    TClassePais() : TClassePadrao(Info()) {}
    /// Loads the country of that code; a blank code loads nothing.
    explicit TClassePais(const QString& codigoBacen);
    /// The first country of exactly that name; a blank name loads nothing.
    static std::unique_ptr<TClassePais> CreateFromNome(const QString& nome);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int CodigoBacen = 0;
    QString Nome;
    QString Sigla;
};

/// New countries' codes are typed in, so the table has no generator.
class TClassePaisDAO : public TClassePadraoDAO {
public:
    TClassePaisDAO() : TClassePadraoDAO(TClassePais::Info(), "TPAIS", "COD_BACEN") {}
};

}  // namespace novaprox
