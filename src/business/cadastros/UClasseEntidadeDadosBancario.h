#pragma once

#include "framework/UClassePadrao.h"

namespace novaprox {

/// An entity's bank account and Pix key (table TENTIDADE_CONTA_BANCARIA). It has no data-access object: it is read
/// by its own query and cannot be saved or deleted through the base class.
class TClasseEntidadeDadosBancario : public TClassePadrao {
public:
    TClasseEntidadeDadosBancario() : TClassePadrao(Info()) {}

    static const ClassInfo& Info();
    /// None.
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override { return nullptr; }

    /// Loads the entity's account of the lowest id. False, with nothing changed, for an id of 0 or less, without a
    /// connection, or when the entity has no account.
    bool BuscarPrimeiraConta(int idEntidade);

    int Id = 0;
    int IdEntidade = 0;
    QString CodigoBanco;
    QString Agencia;
    QString Conta;
    QString ChavePix;
    int TipoChavePix = 0;
};

}  // namespace novaprox
