/*
 * Settles card transactions once the payment libraries report them: a response is logged, stored
 * through TClasseTransacaoTEF, copied onto the sale's instalments when it is a confirmed payment,
 * and its receipts are printed. The dial component delivers lists of responses and the API
 * component one at a time; both paths meet in RegistraTransacaoConfirmada and
 * AtualizaParcelasVenda. For a confirmed payment, storing comes first and its error is held until
 * the instalments are marked, because the customer has already paid. Operator texts go through the
 * shared fiscal context, where a later text replaces an earlier one.
 */
#include "fiscal/UDmACBr.h"

#include <exception>

#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClasseParamTefApi.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClasseVenda.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"
#include "fiscal/UClasseTransacaoTEF.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/text/NumberFormat.h"

namespace novaprox {

namespace {

// Lines holding only spaces count as no text, so a blank receipt image is treated like an empty
// list and never reaches the printer.
bool hasText(const QStringList& linhas) {
    for (const QString& linha : linhas) {
        if (!linha.trimmed().isEmpty())
            return true;
    }
    return false;
}

/// The PayGo Web code that confirms a pending transaction (PWCNF_CNF_MANU_AUT).
constexpr quint32 kConfirmPending = 12833;

}  // namespace

// The answer goes back through Status and is the same for every pending transaction; neither the
// message nor the response is looked at, and the operator is not asked.
void TDmACBr::PayGoWebAvaliarTransacaoPendente(quint32& Status, const QString& /*Mensagem*/,
                                               const TACBrTEFResp& /*Resp*/) {
    Status = kConfirmPending;
}

// Turns a storing failure into a return value, null on success, so that callers can still mark the
// instalments before raising it. The aviso text comes back empty unless the row could not be
// written to the database; other standard exceptions are logged and returned without a warning for
// the operator.
std::exception_ptr TDmACBr::RegistraTransacaoConfirmada(const TACBrTEFResp& resposta, QString& aviso) {
    aviso.clear();
    try {
        TClasseTransacaoTEF::RegistraRespTEF(resposta);
        return nullptr;
    } catch (const TransacaoTEFNaoGravada& erro) {
        // The customer has been charged: the operator must neither charge again nor lose the response.
        aviso =
            erro.Arquivo.isEmpty()
                ? "Transação TEF confirmada, mas não gravada no banco de dados, e a resposta não pôde ser guardada. "
                  "Anote: " +
                      erro.Identificacao + "."
                : "Transação TEF confirmada, mas não gravada no banco de dados. A resposta foi guardada em " +
                      erro.Arquivo + ".";
        // The technical message goes to the log and to the error detail, while the operator line
        // gets the instruction on where the response is kept or what to write down.
        AdicionarLinhaLog(erro.Message());
        fiscalContext().SetMsgOperador(aviso);
        userInterface().showError(aviso, erro.Message());
        // current_exception keeps the exception's real type, so the rethrow in the caller, long
        // after this handler has ended, raises the same error.
        return std::current_exception();
    } catch (const std::exception& erro) {
        // Any other failure is raised too, once the sale has taken the payment.
        AdicionarLinhaLog(messageOf(erro));
        return std::current_exception();
    }
}

// Both storing and marking instalments feed the one primeiroErro. With three responses where the
// second fails to store and the third fails on its instalments, all three are still processed and
// the second's error is the one that leaves the method.
void TDmACBr::ACBrTEFDepoisConfirmarTransacoes(const TACBrTEFRespostas& RespostasPendentes) {
    // Every confirmed transaction is stored and pays its instalments, even after another could not; the first error
    // is raised once all are done, and the first warning of a row not stored stays on the operator line.
    std::exception_ptr primeiroErro;
    QString primeiroAviso;
    for (const TACBrTEFResp& resposta : RespostasPendentes) {
        AdicionarLinhaLog("Confirmado: " + resposta.Header + " ID: " + QString::number(resposta.ID));
        AdicionarLinhaLog("- Rede: " + resposta.Rede + ", NSU: " + resposta.NSU);
        // In the log true is written as -1 and false as 0.
        AdicionarLinhaLog("- É Débito: " + QString::number(resposta.Debito ? -1 : 0) +
                          ", É Crédito: " + QString::number(resposta.Credito ? -1 : 0) +
                          ", Valor: " + formatFloat("###,###,##0.00", resposta.ValorTotal));
        MensagemTEF(resposta.TextoEspecialOperador, resposta.TextoEspecialCliente);
        QString aviso;
        // The call sits in the initializer, so it runs for every response; only keeping its error
        // depends on primeiroErro still being null.
        if (std::exception_ptr erro = RegistraTransacaoConfirmada(resposta, aviso); erro && !primeiroErro)
            primeiroErro = erro;
        if (primeiroAviso.isEmpty())
            primeiroAviso = aviso;
        // Only a payment pays instalments: a confirmed cancellation or administrative operation must not mark the
        // sale as paid with its data.
        if (resposta.Header != "CRT")
            continue;
        // AtualizaParcelasVenda throws when the payment index names no instalment; catching it
        // here lets the remaining responses be stored.
        try {
            AtualizaParcelasVenda(resposta);
        } catch (const std::exception&) {
            if (!primeiroErro)
                primeiroErro = std::current_exception();
        }
    }
    // MensagemTEF replaces the operator line on every pass of the loop, so the warning is written
    // again after the last response, or a later response's text would cover it.
    if (!primeiroAviso.isEmpty())
        fiscalContext().SetMsgOperador(primeiroAviso);
    if (primeiroErro)
        std::rethrow_exception(primeiroErro);
}

// Handles the end of a single API transaction. Only CRT, CNC and ADM responses are shown and
// stored. A confirmed CRT has its storing error held until its instalments are marked; for the
// others that error leaves at once, as no instalment is waiting for them.
void TDmACBr::ACBrTEFAPIQuandoFinalizarTransacao(const TACBrTEFResp& RespostaTEF, TACBrTEFStatusTransacao AStatus) {
    static const QMap<QString, QString> kStatusByHeader{
        {"CRT", "PAGAMENTO"}, {"CNC", "CANCELAMENTO"}, {"ADM", "ADMINISTRATIVA"}};
    // Automatic and manual success both count as paid. A CRT that ended in another status, such as
    // tefstsErroDiverso, is stored but marks no instalment.
    const bool pagamentoConfirmado =
        RespostaTEF.Header == "CRT" && (AStatus == tefstsSucessoAutomatico || AStatus == tefstsSucessoManual);
    std::exception_ptr erroGravacao;
    if (kStatusByHeader.contains(RespostaTEF.Header)) {
        MensagemTEF(RespostaTEF.TextoEspecialOperador, RespostaTEF.TextoEspecialCliente);
        // The response is const, so missing fields are filled in on a copy. Values already present
        // are kept: an empty status on a CNC becomes CANCELAMENTO, a filled one stays as it came.
        TACBrTEFResp registro = RespostaTEF;
        if (registro.DocumentoVinculado.isEmpty() && Venda && Venda->CupomFiscal)
            registro.DocumentoVinculado = Venda->CupomFiscal->DocumentoVinculado();
        if (registro.StatusTransacao.isEmpty())
            registro.StatusTransacao = kStatusByHeader.value(registro.Header);
        QString aviso;
        if (pagamentoConfirmado)
            erroGravacao = RegistraTransacaoConfirmada(registro, aviso);
        else
            TClasseTransacaoTEF::RegistraRespTEF(registro);
    }
    if (pagamentoConfirmado)
        AtualizaParcelasVenda(RespostaTEF);
    if (erroGravacao)
        std::rethrow_exception(erroGravacao);
}

// Copies the transaction's data onto the instalments it paid: a single one when the sale's
// IndicePagto is zero or more, otherwise all of them except a down payment paid apart. Without a
// sale, coupon or instalments it returns quietly, since a transaction may run outside a sale.
void TDmACBr::AtualizaParcelasVenda(const TACBrTEFResp& resposta) {
    if (!Venda || !Venda->CupomFiscal || !Venda->CupomFiscal->Parcelas)
        return;
    const TCupomFiscal& cupom = *Venda->CupomFiscal;
    TDocumentos& parcelas = *cupom.Parcelas;
    if (parcelas.Count() == 0)
        return;
    const auto marca = [&resposta](TDocumento& parcela) {
        parcela.Pagou = true;
        parcela.NSU = resposta.NSU;
        // Each instalment records the whole amount of the card transaction that paid it.
        parcela.ValorPago = resposta.ValorTotal;
        parcela.Rede = resposta.Rede;
        parcela.CodigoAutorizacaoTransacao = resposta.CodigoAutorizacaoTransacao;
        parcela.Bandeira = resposta.NomeAdministradora;
    };
    // Valid indexes run from 0 to Count() - 1. With 3 instalments, index 3 throws, and the message
    // names instalment 4 because it counts from one for the reader.
    const int indice = Venda->IndicePagto;
    if (indice >= 0) {
        // The transaction is already stored; a payment index that names no instalment must not go unnoticed.
        if (indice >= parcelas.Count())
            throw Exception(QString("Parcela %1 do pagamento TEF inexistente: a venda tem %2 parcela(s).")
                                .arg(indice + 1)
                                .arg(parcelas.Count()));
        // The instalment is marked before PropagarDadosTransacao, which receives only the index
        // and so depends on the data already being there.
        marca(parcelas.Items(indice));
        parcelas.PropagarDadosTransacao(indice);
    } else {
        // A down payment of its own payment type was not paid by card.
        const bool entradaAParte =
            cupom.VlrEntrada > 0 && parcelas.TipoPagtoEntrada && parcelas.TipoPagtoEntrada->Id > 0;
        // With three instalments and a separate down payment, items 1 and 2 are marked and item 0
        // keeps its own data; without one, all three are marked.
        for (int i = entradaAParte ? 1 : 0; i < parcelas.Count(); ++i)
            marca(parcelas.Items(i));
    }
    // Both branches end here, after the marks are set, so that the dataset is brought in line with
    // the list; the exception above skips it because nothing was marked.
    parcelas.SincronizaItensParaDataset();
}

// A cancelled transaction pays nothing, so it is logged, shown and stored without touching the
// instalments. An exception from storing goes straight to the caller.
void TDmACBr::ACBrTEFDepoisCancelarTransacoes(const TACBrTEFRespostas& RespostasPendentes) {
    for (const TACBrTEFResp& resposta : RespostasPendentes) {
        AdicionarLinhaLog("Cancelada: " + resposta.Header + " ID: " + QString::number(resposta.ID));
        AdicionarLinhaLog("- Rede: " + resposta.Rede + ", NSU: " + resposta.NSU);
        MensagemTEF(resposta.TextoEspecialOperador, resposta.TextoEspecialCliente);
        TClasseTransacaoTEF::RegistraRespTEF(resposta);
    }
}

// Puts the decision to the operator and passes it to the API component. Refusing resolves the
// transaction as tefstsErroDiverso and returns before anything is printed; accepting resolves it
// as a manual success and prints its receipts.
void TDmACBr::ACBrTEFAPIQuandoDetectarTransacaoPendente(const TACBrTEFResp& RespostaTEF, const QString& MsgErro) {
    const QString motivo = MsgErro.isEmpty() ? RespostaTEF.TextoEspecialOperador : MsgErro;
    if (!userInterface().askQuestion("Transação Pendente\n" + motivo + "\n\nConfirmar ?")) {
        ACBrTEFAPI->ResolverTransacaoPendente(tefstsErroDiverso);
        return;
    }
    ACBrTEFAPI->ResolverTransacaoPendente(tefstsSucessoManual);
    const TACBrTEFResp* comprovante = &RespostaTEF;
    // After the transaction is resolved, the component's stored response is preferred as the
    // source of the receipts. Rede, NSU and Finalizacao must all match; if none does, the response
    // that came with the event is printed.
    for (const TACBrTEFResp& guardada : ACBrTEFAPI->RespostasTEF) {
        if (guardada.Rede == RespostaTEF.Rede && guardada.NSU == RespostaTEF.NSU &&
            guardada.Finalizacao == RespostaTEF.Finalizacao) {
            comprovante = &guardada;
            break;
        }
    }
    // A copy, since printing may run callbacks that change the stored responses.
    const TACBrTEFResp resposta = *comprovante;
    ImprimirComprovantes(&resposta);
}

// Logs a summary of the finished API operation and then settles it. Success may need the
// operator's confirmation, while failure only changes the operator line. Receipts of a CRT are not
// printed here; ConfirmarTransacoesPendentesTEF does that later, from the stored responses.
void TDmACBr::ACBrTEFAPIQuandoFinalizarOperacao(const TACBrTEFResp* RespostaTEF) {
    if (!RespostaTEF || !ACBrTEFAPI)
        return;
    const TACBrTEFResp& resposta = *RespostaTEF;
    AdicionarLinhaLog("");
    AdicionarLinhaLog("");
    AdicionarLinhaLog("------ Fim da Operação ------");
    AdicionarLinhaLog(QString("Sucesso: ") + (resposta.Sucesso ? "SIM" : "NÃO"));
    AdicionarLinhaLog("Resultado: " + resposta.TextoEspecialOperador);
    if (resposta.ValorTotal > 0) {
        AdicionarLinhaLog("");
        AdicionarLinhaLog("- Rede: " + resposta.Rede);
        AdicionarLinhaLog("- NSU: " + resposta.NSU);
        AdicionarLinhaLog("- Parcelas: " + QString::number(resposta.QtdParcelas) +
                          ", parcelado por: " + enumName(resposta.ParceladoPor));
        AdicionarLinhaLog(QString("- Tipo Cartão: ") + (resposta.Debito    ? "Debito"
                                                        : resposta.Credito ? "Crédito"
                                                                           : ""));
        AdicionarLinhaLog(" - Valor: " + formatFloat(",0.00", resposta.ValorTotal));
    }
    // The request number exists only for this model; NI is logged when the response does not carry
    // it.
    if (ACBrTEFAPI->Modelo == tefApiPayGoWeb)
        AdicionarLinhaLog("- PWINFO_REQNUM: " + resposta.Informacao(50).value_or("NI"));

    TACBrTEFAPI& tef = *ACBrTEFAPI;
    if (resposta.Sucesso) {
        // The question comes up only when the component does not confirm by itself and the
        // response asks for confirmation. A refusal finalizes the transaction with
        // tefstsErroDiverso.
        if (!tef.ConfirmarTransacaoAutomaticamente && resposta.Confirmar) {
            const bool confirmar = userInterface().askQuestion("Transação Autorizada\n\nDeseja Confirmar ?");
            tef.FinalizarTransacao(resposta.Rede, resposta.NSU, resposta.Finalizacao,
                                   confirmar ? tefstsSucessoManual : tefstsErroDiverso);
        }
        if (resposta.Header != "CRT") {
            // A response that was settled above is no longer waiting, and is left alone.
            tef.FinalizarTransacao(resposta.Rede, resposta.NSU, resposta.Finalizacao, tefstsSucessoAutomatico);
            ImprimirTodosComprovantesTEF();
        }
        return;
    }
    QString texto = resposta.TextoEspecialOperador;
    if (texto.toUpper().contains("PENDENTE")) {
        // Tells the operator what the configured treatment will do. When the treatment is to ask,
        // the text is emptied, so the check below leaves the operator line as it is.
        switch (tef.TratamentoTransacaoPendente) {
            case tefpenConfirmar: texto += "\nTransação será CONFIRMADA"; break;
            case tefpenEstornar: texto += "\nTransação será ESTORNADA"; break;
            case tefpenPerguntar: texto.clear(); break;
        }
    }
    if (!texto.isEmpty())
        fiscalContext().SetMsgOperador(texto);
}

// Puts the PDV in the waiting state unless it is already in a TEF state. Of the two modes that
// apiQrCodeDisplay maps to display by the application, 3 and 4, only 4 also prints the code on
// paper.
void TDmACBr::ACBrTEFAPIQuandoExibirQRCode(const QString& DadosQRCode) {
    TSistema& contexto = fiscalContext();
    if (contexto.EstadoPDV() != estPdvOperacaoTEF && contexto.EstadoPDV() != estPdvAguardandoTEF)
        contexto.SetEstadoPDV(estPdvAguardandoTEF);
    const auto& terminal = contexto.ParamTerm;
    const TClasseParamTefApi* parametros = terminal ? terminal->GetParamTEF_Api() : nullptr;
    // The data go inside the QR code's tags as they are, and can never act as tags of their own.
    if (parametros && parametros->QRCODE == 4 && !DadosQRCode.isEmpty())
        ImprimirRelatorio("</ce><qrcode_largura>8</qrcode_largura>" + qrCodeTags(DadosQRCode) + "</lf>");
}

// Adds the printer reset before the text and the paper cut after it, so each report stands alone.
// Blank text returns first, or paper would be fed and cut for nothing.
void TDmACBr::ImprimirRelatorio(const QString& ATexto) {
    if (ATexto.trimmed().isEmpty())
        return;
    AdicionarLinhaImpressao("</zera>" + ATexto + "</lf></corte_total>");
}

// Prints up to two separate reports, each with its own cut. The text check comes before
// ImprimirViaCliente, so the operator is not asked about a customer copy that is empty.
void TDmACBr::ImprimirComprovantes(const TACBrTEFResp* ATEFResp) {
    if (!ATEFResp)
        return;
    if (hasText(ATEFResp->ImagemComprovante2aVia))
        ImprimirRelatorio(ATEFResp->ImagemComprovante2aVia.join('\n'));
    if (hasText(ATEFResp->ImagemComprovante1aVia) && ImprimirViaCliente())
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

// The setting decides in three ways: 0 prints, 1 asks the operator, any other value skips the
// copy. Without a terminal or its parameters the copy is printed.
bool TDmACBr::ImprimirViaCliente() {
    const auto& terminal = fiscalContext().ParamTerm;
    const TClasseParamTefApi* parametros = terminal ? terminal->GetParamTEF_Api() : nullptr;
    if (!parametros || parametros->IMPRESSAOVIACLIENTE == 0)
        return true;
    if (parametros->IMPRESSAOVIACLIENTE == 1)
        return userInterface().askQuestion("Impressão de TEF\nImprimir Via do Cliente ?");
    return false;
}

}  // namespace novaprox
