#include "fiscal/UDmACBr.h"

#include "business/parametros/UClasseParamTefApi.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"

namespace novaprox {

namespace {

bool temTexto(const QStringList& linhas) {
    for (const QString& linha : linhas) {
        if (!linha.trimmed().isEmpty())
            return true;
    }
    return false;
}

}  // namespace

void TDmACBr::ImprimirRelatorio(const QString& ATexto) {
    if (ATexto.trimmed().isEmpty())
        return;
    AdicionarLinhaImpressao("</zera>" + ATexto + "</lf></corte_total>");
}

void TDmACBr::ImprimirComprovantes(const TACBrTEFResp* ATEFResp) {
    if (!ATEFResp)
        return;
    if (temTexto(ATEFResp->ImagemComprovante2aVia))
        ImprimirRelatorio(ATEFResp->ImagemComprovante2aVia.join('\n'));
    if (temTexto(ATEFResp->ImagemComprovante1aVia) && ImprimirViaCliente())
        ImprimirRelatorio(ATEFResp->ImagemComprovante1aVia.join('\n'));
}

void TDmACBr::ImprimirTodosComprovantesTEF() {
    if (!ACBrTEFAPI)
        return;
    // A copy, since printing may run callbacks that change the stored responses.
    const TACBrTEFRespostas respostas = ACBrTEFAPI->RespostasTEF;
    for (const TACBrTEFResp& resposta : respostas)
        ImprimirComprovantes(&resposta);
}

bool TDmACBr::ImprimirViaCliente() {
    const auto& terminal = contextoFiscal().ParamTerm;
    const TClasseParamTefApi* parametros = terminal ? terminal->GetParamTEF_Api() : nullptr;
    if (!parametros || parametros->IMPRESSAOVIACLIENTE == 0)
        return true;
    if (parametros->IMPRESSAOVIACLIENTE == 1)
        return userInterface().askQuestion("Impressão de TEF\nImprimir Via do Cliente ?");
    return false;
}

}  // namespace novaprox
