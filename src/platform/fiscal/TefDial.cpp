/*
 * Runs card payments, cancellations and administrative operations through one driver per payment
 * manager, created from a process-wide registry. CRT, CNC and ADM build a request for run, which
 * calls the manager's driver, queues the response if it awaits confirmation, has the receipts
 * printed and then confirms or leaves it waiting. RespostasPendentes and pendingManagers_ are
 * parallel lists that finishPending walks together. A manager has to be initialized before any
 * operation, and stay so until its pending responses are settled.
 */
#include "platform/fiscal/TefDial.h"

#include <QDateTime>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/DriverRegistry.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/os/Files.h"

namespace novaprox {
namespace {

using Drivers = DriverRegistry<TACBrTEFDTipo, TefDialDriver>;

}  // namespace

TACBrTEFD::TACBrTEFD() = default;

TACBrTEFD::~TACBrTEFD() {
    DesInicializar();
}

void TACBrTEFD::registerDriver(TACBrTEFDTipo manager, DriverFactory factory) {
    Drivers::add(manager, std::move(factory));
}

void TACBrTEFD::unregisterDriver(TACBrTEFDTipo manager) {
    Drivers::remove(manager);
}

// A handler that sets its flag keeps the line out of the file; otherwise it is appended to ArqLOG,
// or dropped when that name is empty.
void TACBrTEFD::GravarLog(const QString& linha) const {
    bool handled = false;
    if (OnGravarLog)
        OnGravarLog(GPAtual, linha, handled);
    if (!handled && !ArqLOG.isEmpty())
        appendToFile(
            ArqLOG,
            (QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss.zzz") + " - " + linha + "\r\n").toUtf8());
}

// Without a handler the answer is false, so the driver goes on waiting.
bool TACBrTEFD::AguardarResposta(const QString& arquivo, int segundosTimeOut) {
    bool interromper = false;
    if (OnAguardaResp)
        OnAguardaResp(arquivo, segundosTimeOut, interromper);
    return interromper;
}

void TACBrTEFD::Inicializar(TACBrTEFDTipo gp) {
    if (gp == gpNenhum)
        throw DeviceError("Gerenciador TEF não definido.");
    if (Inicializado(gp))
        return;
    std::unique_ptr<TefDialDriver> created = Drivers::create(gp);
    if (!created)
        throw MissingDriverError("o gerenciador TEF", enumName(gp));
    GravarLog("Inicializar: " + enumName(gp));
    // The driver is stored only once this returns: if it throws, the driver is destroyed and the
    // manager still counts as not initialized.
    created->initialize(*this);
    initialized_[gp] = std::move(created);
}

void TACBrTEFD::DesInicializar(TACBrTEFDTipo gp) {
    for (auto manager = initialized_.begin(); manager != initialized_.end();) {
        if (gp != gpNenhum && manager->first != gp) {
            ++manager;
            continue;
        }
        // Ownership leaves the map before finalize runs, so a failing manager is gone from it too;
        // the driver itself lives until the end of this pass.
        const std::unique_ptr<TefDialDriver> released = std::move(manager->second);
        const TACBrTEFDTipo name = manager->first;
        manager = initialized_.erase(manager);
        // Every manager is released, even after another one failed.
        try {
            released->finalize();
            GravarLog("DesInicializar: " + enumName(name));
        } catch (const std::exception& error) {
            GravarLog("Erro ao desinicializar " + enumName(name) + ": " + messageOf(error));
        }
    }
}

bool TACBrTEFD::Inicializado(TACBrTEFDTipo gp) const {
    return initialized_.contains(gp);
}

// The reference is borrowed from the map and ends when DesInicializar releases that manager.
TefDialDriver& TACBrTEFD::driver(TACBrTEFDTipo gp) const {
    const auto found = initialized_.find(gp);
    if (found == initialized_.end())
        throw DeviceError(QString("Gerenciador TEF %1 não inicializado.").arg(enumName(gp)));
    return *found->second;
}

bool TACBrTEFD::ADM(TACBrTEFDTipo gp) {
    // Another manager can be named for this one operation without changing GPAtual.
    return run(gp == gpNenhum ? GPAtual : gp, {.Header = "ADM"});
}

bool TACBrTEFD::CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado) {
    if (valor <= 0)
        throw DeviceError("Valor do pagamento TEF inválido.");
    return run(
        GPAtual,
        {.Header = "CRT", .Valor = valor, .IndiceFPG_ECF = indiceFPG_ECF, .DocumentoVinculado = documentoVinculado});
}

bool TACBrTEFD::CNC(const QString& rede, const QString& nsu, DateTime dataHoraTransacao, double valor) {
    return run(GPAtual,
               {.Header = "CNC", .Valor = valor, .Rede = rede, .NSU = nsu, .DataHoraTransacao = dataHoraTransacao});
}

bool TACBrTEFD::run(TACBrTEFDTipo gp, const TefDialRequest& request) {
    TefDialDriver& manager = driver(gp);
    // A payment of 10.5 is logged as "CRT: 10.50", an administrative operation as "ADM: 0.00".
    GravarLog(QString("%1: %2").arg(request.Header).arg(request.Valor, 0, 'f', 2));
    TACBrTEFResp response = manager.transaction(request, *this);
    if (response.Header.isEmpty())
        response.Header = request.Header;
    if (!response.Sucesso) {
        if (!response.TextoEspecialOperador.isEmpty() && OnExibeMsg) {
            int modalResult = 0;
            OnExibeMsg(opmOK, response.TextoEspecialOperador, modalResult);
        }
        return false;
    }
    // Queued before the printer steps, which may throw: the response then stays pending and can
    // still be confirmed or undone. Its manager is kept beside it because GPAtual may change
    // before that happens.
    if (response.Confirmar) {
        RespostasPendentes.append(response);
        pendingManagers_.append(gp);
    }
    if (request.Header == "CRT" && AutoEfetuarPagamento && OnComandaECFPagamento) {
        // Starts as success, so a handler that leaves it untouched lets the operation go on.
        int retorno = 1;
        OnComandaECFPagamento(request.IndiceFPG_ECF, request.Valor, retorno);
        if (retorno != 1)
            throw DeviceError("Erro ao registrar o pagamento TEF no ECF.");
    }
    // This settles the whole list, earlier payments included, and leaves it empty, so the
    // confirmation after printing is skipped.
    if (ConfirmarAntesDosComprovantes && response.Confirmar)
        ConfirmarTransacoesPendentes();
    printReceipts(response);
    // With AutoFinalizarCupom off, a CRT stays pending for the caller to settle, while an ADM or
    // CNC confirms everything in the list, even payments left from before.
    if ((AutoFinalizarCupom || request.Header != "CRT") && !RespostasPendentes.isEmpty())
        ConfirmarTransacoesPendentes();
    // The manager settled it itself: it is finished now, and no confirmation will report it later.
    if (!response.Confirmar && OnDepoisConfirmarTransacoes)
        OnDepoisConfirmarTransacoes({response});
    return true;
}

void TACBrTEFD::printReceipts(const TACBrTEFResp& response) {
    if (response.ImagemComprovante1aVia.isEmpty() && response.ImagemComprovante2aVia.isEmpty())
        return;
    int retorno = 1;
    const auto command = [&](TACBrTEFDOperacaoECF operation) {
        // The first result other than 1 sticks: no later command is sent, and the error is raised
        // at the end.
        if (OnComandaECF && retorno == 1)
            OnComandaECF(operation, response, retorno);
    };
    command(opeAbreGerencial);
    int via = 0;
    for (const QStringList* image : {&response.ImagemComprovante1aVia, &response.ImagemComprovante2aVia}) {
        // Counted even for an empty copy, so the numbers stay fixed: with only the second copy
        // present, it is still printed as 2.
        ++via;
        if (image->isEmpty() || retorno != 1)
            continue;
        if (via == 2)
            command(opePulaLinhas);
        if (OnComandaECFImprimeVia && retorno == 1)
            OnComandaECFImprimeVia(trGerencial, via, *image, retorno);
    }
    command(opeFechaGerencial);
    if (retorno != 1)
        throw DeviceError("Erro ao imprimir o comprovante TEF.");
}

void TACBrTEFD::ImprimirTransacoesPendentes() {
    // Iterates over a copy, since the printer handlers may change the public list.
    const TACBrTEFRespostas pending = RespostasPendentes;
    for (const TACBrTEFResp& response : pending)
        printReceipts(response);
}

void TACBrTEFD::ConfirmarTransacoesPendentes() {
    finishPending(&TefDialDriver::confirm, OnDepoisConfirmarTransacoes);
}

void TACBrTEFD::CancelarTransacoesPendentes() {
    finishPending(&TefDialDriver::undo, OnDepoisCancelarTransacoes);
}

void TACBrTEFD::finishPending(void (TefDialDriver::*step)(const TACBrTEFResp&),
                              const std::function<void(const TACBrTEFRespostas&)>& after) {
    const TACBrTEFRespostas pending = RespostasPendentes;
    const QList<TACBrTEFDTipo> managers = pendingManagers_;
    // A response added to the public list from outside has no manager entry: with two responses
    // and one manager, index 1 falls back to GPAtual.
    for (qsizetype index = 0; index < pending.size(); ++index)
        (driver(managers.value(index, GPAtual)).*step)(pending[index]);
    // Reached only when no step threw; otherwise both lists stay as they were. They are emptied
    // before the event, so its handler finds nothing pending and works from the copy it receives.
    RespostasPendentes.clear();
    pendingManagers_.clear();
    if (after)
        after(pending);
}

void TACBrTEFD::ExibirMensagemPinPad(const QString& texto) {
    driver(GPAtual).showPinPadMessage(texto);
}

QString TACBrTEFD::CDP(const QString& comando, const QString& argumento) {
    return driver(GPAtual).command(comando, argumento);
}

}  // namespace novaprox
