#pragma once

#include <QString>

#include "platform/fiscal/ComponentEnums.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// The name of an option as the code declares it, such as "balToledo"; the ordinal in decimal for one out of range.
QString enumName(TACBrBALModelo value);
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
QString enumName(TACBrTEFRespTipoOperacao value);
QString enumName(TACBrTEFRespParceladoPor value);
QString enumName(TACBrTEFModalidadeFinanciamento value);
QString enumName(TACBrTEFModalidadePagamento value);
QString enumName(TACBrTEFTipoCartao value);
QString enumName(TACBrTEFStatusTransacao value);
QString enumName(TACBrTEFDOperacaoMensagem value);
QString enumName(TACBrTEFDOperacaoECF value);
QString enumName(TACBrTEFDInfoECF value);
QString enumName(TACBrTEFDCliSiTefOperacaoCampo value);
QString enumName(TACBrTEFDTipoRelatorio value);
QString enumName(TACBrTEFPGWebAPITerminalMensagem value);
QString enumName(TACBrTEFPGWebAPIOperacaoPinPad value);
QString enumName(TACBrTEFPGWebAPIExibicaoQRCode value);
QString enumName(TACBrTEFOperacao value);
QString enumName(TACBrTEFAPIOperacaoAPI value);
QString enumName(TACBrTEFAPITela value);
QString enumName(TACBrTEFAPITipoEntrada value);
QString enumName(TACBrTEFAPIDadoPinPad value);
QString enumName(TACBrTEFAPIExibicaoQRCode value);
QString enumName(TACBrSATEstadoOperacao value);
QString enumName(TACBrSATRegTrib value);
QString enumName(TACBrSATRegTribISSQN value);
QString enumName(TModeloCTe value);
QString enumName(TOrientacaoImpressao value);
QString enumName(TTamanhoPapel value);
QString enumName(TTipoDANFE value);
QString enumName(TExibeInforAdicProduto value);
QString enumName(TImprimeTributos value);
QString enumName(TDescricaoPagamento value);

}  // namespace novaprox
