/*
 * Runs card payments through a driver chosen by model and keeps track of what they answered.
 * Inicializar creates the driver and deals with transactions left open; payments, administrative
 * operations and cancellations then pass their response to store, which records it, confirms it if
 * so configured and calls the handlers. FinalizarTransacao settles a stored response that still
 * awaits confirmation. RespostasTEF and last_ hold separate copies of a response, so a change to
 * one has to be repeated in the other.
 */
#include "platform/fiscal/TefApi.h"

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/DriverRegistry.h"
#include "platform/fiscal/FiscalEnumNames.h"

namespace novaprox {
namespace {

using Drivers = DriverRegistry<TACBrTEFAPITipo, TefApiDriver>;

bool sameTransaction(const TACBrTEFResp& response, const QString& rede, const QString& nsu,
                     const QString& finalizacao) {
    // All three must match; a partial match does not identify a transaction.
    return response.Rede == rede && response.NSU == nsu && response.Finalizacao == finalizacao;
}

}  // namespace

TACBrTEFAPI::TACBrTEFAPI() = default;

TACBrTEFAPI::~TACBrTEFAPI() {
    // An exception that left the destructor would end the process, so a failed shutdown is only
    // logged.
    try {
        DesInicializar();
    } catch (const std::exception& error) {
        Log.write("Erro ao desinicializar o TEF: " + messageOf(error));
    }
}

void TACBrTEFAPI::registerDriver(TACBrTEFAPITipo model, DriverFactory factory) {
    Drivers::add(model, std::move(factory));
}

void TACBrTEFAPI::unregisterDriver(TACBrTEFAPITipo model) {
    Drivers::remove(model);
}

TefApiDriver& TACBrTEFAPI::driver() const {
    // driver_ is set whenever initialized_ is true, so the dereference below needs no check of its
    // own.
    if (!initialized_)
        throw DeviceError("TEF não inicializado.");
    return *driver_;
}

void TACBrTEFAPI::Inicializar() {
    if (initialized_)
        return;
    if (Modelo == tefApiNenhum)
        throw DeviceError("Modelo de TEF não definido.");
    std::unique_ptr<TefApiDriver> created = Drivers::create(Modelo);
    if (!created)
        throw MissingDriverError("o TEF", enumName(Modelo));
    Log.write("Inicializar: " + enumName(Modelo));
    // Run on the local pointer: if it throws, the object stays uninitialized and Inicializar can
    // be called again.
    created->initialize(*this);
    driver_ = std::move(created);
    // Must be set before the pending transactions are handled, because detectPending reaches the
    // driver through driver(), which refuses otherwise.
    initialized_ = true;
    if (TratamentoTransacaoInicializacao == tefopiCancelarOuEstornar) {
        driver_->undoWorkingFolder();
    } else if (TratamentoTransacaoInicializacao == tefopiProcessarPendentes) {
        for (const TACBrTEFResp& response : driver_->pending())
            detectPending(response, {});
    }
}

void TACBrTEFAPI::DesInicializar() {
    if (!initialized_)
        return;
    // Cleared first, so that if finalize throws, the object already counts as shut down and the
    // destructor does not try again.
    initialized_ = false;
    pending_.reset();
    // Moved to a local, which destroys the driver on leaving, also after an exception.
    const std::unique_ptr<TefApiDriver> released = std::move(driver_);
    Log.write("DesInicializar");
    released->finalize();
}

void TACBrTEFAPI::detectPending(const TACBrTEFResp& response, const QString& message) {
    Log.write(QString("Transação pendente: Rede %1, NSU %2").arg(response.Rede, response.NSU));
    // The first two choices settle the transaction at once and never call the handler; only
    // tefpenPerguntar leaves it open.
    switch (TratamentoTransacaoPendente) {
        case tefpenConfirmar: driver().finish(response, tefstsSucessoAutomatico); return;
        case tefpenEstornar: driver().finish(response, tefstsErroDiverso); return;
        case tefpenPerguntar: break;
    }
    // Stored before the handler runs, so that it may call ResolverTransacaoPendente from inside.
    // There is room for one transaction: the next one detected takes its place.
    pending_ = response;
    if (QuandoDetectarTransacaoPendente)
        QuandoDetectarTransacaoPendente(response, message);
}

void TACBrTEFAPI::ResolverTransacaoPendente(TACBrTEFStatusTransacao status) {
    if (!pending_)
        throw DeviceError("Nenhuma transação pendente a resolver.");
    // Copied because the reset below destroys the stored one, while the driver still needs it.
    const TACBrTEFResp response = *pending_;
    pending_.reset();
    Log.write(QString("ResolverTransacaoPendente: %1").arg(enumName(status)));
    driver().finish(response, status);
}

bool TACBrTEFAPI::store(TACBrTEFResp response, const QString& header) {
    // A header given by the driver wins over the default of the operation.
    if (response.Header.isEmpty())
        response.Header = header;
    // A response for another document starts a new list. With responses of document 10 stored, one
    // for 11 clears them, and a second for 11 is added to the first.
    if (LimparRespostasQuandoNovoIdentificador && !RespostasTEF.isEmpty() &&
        RespostasTEF.constLast().DocumentoVinculado != response.DocumentoVinculado)
        RespostasTEF.clear();
    // Has to come before the automatic confirmation, since FinalizarTransacao searches this list.
    RespostasTEF.append(response);
    last_ = response;
    Log.write(QString("Resposta %1: Sucesso %2, Rede %3, NSU %4")
                  .arg(response.Header, response.Sucesso ? "S" : "N", response.Rede, response.NSU));
    if (response.Sucesso && response.Confirmar && ConfirmarTransacaoAutomaticamente) {
        FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsSucessoAutomatico);
    } else if (response.Sucesso && !response.Confirmar && QuandoFinalizarTransacao) {
        // The library settled it itself: it is finished now, and nothing will finalize it later. The handler gets its
        // own copy, as below.
        const TACBrTEFResp finished = response;  // NOLINT(performance-unnecessary-copy-initialization)
        QuandoFinalizarTransacao(finished, tefstsSucessoAutomatico);
    }
    // The handler gets its own copy: it may clear the stored responses.
    const TACBrTEFResp finished = last_ ? *last_ : response;
    // The copy comes from last_ where possible, so after an automatic confirmation the handler
    // sees Confirmar already false.
    if (QuandoFinalizarOperacao)
        QuandoFinalizarOperacao(finished);
    return finished.Sucesso;
}

bool TACBrTEFAPI::EfetuarPagamento(const TefPaymentRequest& request) {
    Log.write(QString("EfetuarPagamento: %1").arg(request.Valor, 0, 'f', 2));
    // The driver runs first: if it throws, no response is stored and no handler is called. "CRT"
    // is used only when the response has no header.
    return store(driver().payment(request, *this), "CRT");
}

bool TACBrTEFAPI::EfetuarAdministrativa(TACBrTEFOperacao operacao) {
    Log.write("EfetuarAdministrativa: " + enumName(operacao));
    // The communication test has a default header of its own; all other operations share "ADM".
    return store(driver().administrative(operacao, *this), operacao == tefopTesteComunicacao ? "ATV" : "ADM");
}

bool TACBrTEFAPI::CancelarTransacao(const TefCancelRequest& request) {
    Log.write(QString("CancelarTransacao: Rede %1, NSU %2").arg(request.Rede, request.NSU));
    return store(driver().cancel(request, *this), "CNC");
}

void TACBrTEFAPI::FinalizarTransacao(const QString& rede, const QString& nsu, const QString& codigoFinalizacao,
                                     TACBrTEFStatusTransacao status) {
    // Fetched before the search, so an uninitialized TEF raises an error even when no response
    // would match.
    TefApiDriver& library = driver();
    for (TACBrTEFResp& response : RespostasTEF) {
        // Responses already settled are passed over, so a second call for the same transaction
        // does nothing and does not reach the driver. Finding no match is not an error.
        if (!sameTransaction(response, rede, nsu, codigoFinalizacao) || !response.Confirmar)
            continue;
        Log.write(QString("FinalizarTransacao: Rede %1, NSU %2, %3").arg(rede, nsu, enumName(status)));
        // The flag below changes only after the driver succeeds; when it throws, the response
        // still awaits confirmation and can be finalized again.
        library.finish(response, status);
        response.Confirmar = false;
        // An undone transaction took no money: its receipts no longer stand and must never be printed.
        const bool undone = status != tefstsSucessoAutomatico && status != tefstsSucessoManual;
        if (undone) {
            response.ImagemComprovante1aVia.clear();
            response.ImagemComprovante2aVia.clear();
        }
        // last_ is a copy, so it needs the same changes, or UltimaRespostaTEF would still show the
        // transaction as open and, if undone, its receipts.
        if (last_ && sameTransaction(*last_, rede, nsu, codigoFinalizacao)) {
            last_->Confirmar = false;
            if (undone) {
                last_->ImagemComprovante1aVia.clear();
                last_->ImagemComprovante2aVia.clear();
            }
        }
        // Copied because the handler may clear RespostasTEF, which would leave response dangling.
        // For the same reason the loop ends right after the call.
        const TACBrTEFResp finished = response;
        if (QuandoFinalizarTransacao)
            QuandoFinalizarTransacao(finished, status);
        return;
    }
}

void TACBrTEFAPI::ConfirmarTransacoesPendentes() {
    // Works on a copy, as a handler called along the way may clear or change the list.
    // FinalizarTransacao searches the real list again, so an entry that has gone or been settled
    // meanwhile is skipped.
    const TACBrTEFRespostas stored = RespostasTEF;
    for (const TACBrTEFResp& response : stored)
        if (response.Confirmar)
            FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsSucessoAutomatico);
}

void TACBrTEFAPI::EstornarTransacoesPendentes() {
    // A copy for the same reason as above. This status counts as undone, so the receipts are
    // cleared as well.
    const TACBrTEFRespostas stored = RespostasTEF;
    for (const TACBrTEFResp& response : stored)
        if (response.Confirmar)
            FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsErroDiverso);
}

void TACBrTEFAPI::CancelarOuEstornarTransacoesDiretorioTrabalho() {
    // The same step that Inicializar takes by itself under tefopiCancelarOuEstornar, here on
    // demand.
    driver().undoWorkingFolder();
}

void TACBrTEFAPI::ExibirMensagemPinPad(const QString& texto) {
    driver().showPinPadMessage(texto);
}

QString TACBrTEFAPI::ObterDadoPinPad(TACBrTEFAPIDadoPinPad dado, int timeoutMs) {
    return driver().readPinPad(dado, timeoutMs);
}

const TACBrTEFResp* TACBrTEFAPI::UltimaRespostaTEF() const {
    // Points into last_: null before the first response and after LimparRespostasTEF. The next
    // response overwrites what it points to, so callers that keep it need a copy.
    return last_ ? &*last_ : nullptr;
}

void TACBrTEFAPI::LimparRespostasTEF() {
    RespostasTEF.clear();
    // Reset along with the list, as clearing the list leaves this copy alone. A transaction
    // waiting in pending_ is not touched.
    last_.reset();
}

}  // namespace novaprox
