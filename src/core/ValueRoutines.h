#pragma once

#include <QVariant>

#include "core/UConst.h"
#include "platform/text/Variant.h"

namespace novaprox {

/// Rounds to that many decimals by ABNT NBR 5891: an exact half ends on an even digit.
double ArredondaABNT(double valor, int decimais);
/// The value to 15 significant digits. Past them a double holds only the binary noise of the arithmetic, which would
/// push a half up or down.
double toFifteenDigits(double valor);
/// Rounds half away from zero to a multiple of ten to the power `digito`; -2 rounds to cents.
double Arredonda(long double valor, int digito);

/// Only 1 is true.
bool IntToBool(int valor);
bool LogicoToBool(TLogico valor);

/// Whether a numeric field is shown as a quantity, going by its name.
bool EhCampoQuantidade(const QString& nomeCampo);
/// Whether a numeric field that is no quantity is shown as money: all are.
bool EhCampoValor(const QString& nomeCampo);

/// True for Null, the empty text, false, zero and the empty date.
bool VariantVazio(const QVariant& valor);
/// Compares as texts when either is one, else by value; false when they cannot be compared.
bool VariantsIguais(const QVariant& a, const QVariant& b);

/// The type in which a dynamic value carries a property of the given type: an enumeration travels as its ordinal.
QMetaType GetVarTypePorKind(QMetaType tipo);
/// Converts a dynamic value for a property of the given type; the result has the type of GetVarTypePorKind.
/// Raises ConvertError.
QVariant VariantParaTValue(const QVariant& valor, QMetaType tipo);

}  // namespace novaprox
