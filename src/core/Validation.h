#pragma once

#include <QString>

namespace novaprox {

/// Verifies the check digits of a CPF or a CNPJ, punctuated or not. A CNPJ may hold letters.
bool ValidaCPFCNPJ(const QString& documento, bool rejeitaRepetidos);

/// Checks one address or, with `lista`, every non-blank item of a list parted by ";".
bool ValidaEmail(const QString& email, bool lista);

}  // namespace novaprox
