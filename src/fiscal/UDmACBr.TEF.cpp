#include "fiscal/UDmACBr.h"

#include "core/Folders.h"
#include "core/USistema.h"
#include "fiscal/FiscalContext.h"

namespace novaprox {

void TDmACBr::CriarComponentesTEF() {
    if (!ACBrTEFD) {
        ACBrTEFD = std::make_unique<TACBrTEFD>();
        TACBrTEFD::TCliSiTef& cliSiTef = ACBrTEFD->TEFCliSiTef;
        cliSiTef.ArqLog = GetPastaLog() + "CliSiTef.log";
        cliSiTef.EnderecoIP = "localhost";
        cliSiTef.CodigoLoja = "00000000";
        cliSiTef.NumeroTerminal = "SE000001";
        TACBrTEFD::TPayGoWeb& payGoWeb = ACBrTEFD->TEFPayGoWeb;
        payGoWeb.SuportaViasDiferenciadas = true;
        payGoWeb.UtilizaSaldoTotalVoucher = false;
        payGoWeb.ConfirmarTransacoesPendentes = true;
        payGoWeb.PerguntarCartaoDigitadoAposCancelarLeitura = false;
    }
    if (!ACBrTEFAPI)
        ACBrTEFAPI = std::make_unique<TACBrTEFAPI>();
}

void TDmACBr::DesInicializarTEF_DIAL() {
    contextoFiscal().SetMsgLog("- DesInicializarTEF_DIAL");
    // De-initializing every manager leaves alone those that were not initialized.
    if (ACBrTEFD)
        ACBrTEFD->DesInicializar(gpNenhum);
}

void TDmACBr::DesInicializarTEF_API() {
    contextoFiscal().SetMsgLog("- DesInicializarTEF_API");
    if (ACBrTEFAPI && ACBrTEFAPI->Inicializado())
        ACBrTEFAPI->DesInicializar();
}

}  // namespace novaprox
