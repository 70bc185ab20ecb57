#pragma once

#include <QString>

#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The name of an option as the code declares it, such as "balToledo"; the ordinal in decimal for one out of range.
QString enumName(TACBrBALModelo value);
QString enumName(TACBrHandShake value);
QString enumName(TACBrSerialParity value);
QString enumName(TACBrSerialStop value);
QString enumName(TACBrPosPrinterModelo value);
QString enumName(TACBrPosPaginaCodigo value);
QString enumName(TACBrTipoImpressao value);
QString enumName(TACBrSATModelo value);
QString enumName(TACBrTEFDTipo value);
QString enumName(TACBrTEFAPITipo value);
QString enumName(TACBrTEFTratamentoTransacaoInicializacao value);
QString enumName(TACBrTEFTratamentoTransacaoPendente value);
QString enumName(TACBrTipoAmbiente value);
QString enumName(TACBrTipoEmissao value);
QString enumName(SslLibrary value);
QString enumName(CryptLibrary value);
QString enumName(HttpLibrary value);
QString enumName(XmlSignLibrary value);
QString enumName(TlsVersion value);
QString enumName(FiscalPrinterState value);
QString enumName(TACBrECFModelo value);
QString enumName(TLayoutPAF value);

}  // namespace novaprox
