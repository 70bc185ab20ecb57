#pragma once

#include <QByteArray>
#include <QStringView>

#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The text in the printer's code page; a character that the page lacks becomes "?". Without a code page the text
/// goes in the family's ANSI code page.
QByteArray encodeForPrinter(QStringView text, TACBrPosPaginaCodigo codePage);

}  // namespace novaprox
