#pragma once

#include <QString>

namespace novaprox {

/// The stored form of a typed password: three chained substitutions through the installation's four alphabets (see
/// the deployment settings). A character outside an alphabet is dropped, so the result may be shorter, or empty.
/// Raises MissingSetting when an alphabet is unset, and Exception when one does not have 64 characters.
QString CodificaSenha(const QString& texto);

}  // namespace novaprox
