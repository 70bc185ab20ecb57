/*
 * Plays payment operations from a TefScript instead of a real library or manager. The two Scripted
 * classes register a factory for their driver, and the drivers it makes share one script with the
 * test. An operation notes its call, puts the questions to the component's events, stores the
 * answers and gives back the scripted response, or a default one after a cancellation. The test
 * can thus read calls and answers from the script that it passed in.
 */
#include "support/ScriptedTef.h"

#include "platform/fiscal/DeviceError.h"

namespace novaprox {
namespace {

class ApiDriver : public TefApiDriver {
public:
    explicit ApiDriver(std::shared_ptr<TefScript> script) : script_(std::move(script)) {}

    void initialize(TACBrTEFAPI&) override { script_->calls.append("initialize"); }
    void finalize() override {
        // The call is noted before the throw, so a failed attempt shows up in the list as well.
        script_->calls.append("finalize");
        if (script_->finalizeFails)
            throw DeviceError("driver travado");
    }
    TACBrTEFResp payment(const TefPaymentRequest& request, TACBrTEFAPI& tef) override {
        // Noted before the questions, so a payment that the operator cancels still leaves its call
        // behind.
        script_->calls.append(QString("payment %1").arg(request.Valor));
        return ask(tef) ? script_->response : TACBrTEFResp{};
    }
    TACBrTEFResp administrative(TACBrTEFOperacao operation, TACBrTEFAPI& tef) override {
        script_->calls.append(QString("administrative %1").arg(operation));
        return ask(tef) ? script_->response : TACBrTEFResp{};
    }
    TACBrTEFResp cancel(const TefCancelRequest& request, TACBrTEFAPI& tef) override {
        script_->calls.append("cancel " + request.NSU);
        return ask(tef) ? script_->response : TACBrTEFResp{};
    }
    void finish(const TACBrTEFResp& response, TACBrTEFStatusTransacao status) override {
        script_->calls.append(QString("finish %1 %2").arg(response.NSU).arg(status));
    }
    // Leaves no entry in calls, and finish() does not take anything out of this list.
    TACBrTEFRespostas pending() override { return script_->pending; }
    void undoWorkingFolder() override { script_->calls.append("undo working folder"); }
    void showPinPadMessage(const QString& text) override { script_->calls.append("pin pad " + text); }
    QString readPinPad(TACBrTEFAPIDadoPinPad datum, int) override {
        script_->calls.append(QString("read pin pad %1").arg(datum));
        // Takes the first answer in the script, or an empty string if there is none. Since ask()
        // appends to the same list, a test that wants its own text here has to put it in before
        // any question is asked.
        return script_->answers.value(0);
    }

private:
    // Gives false as soon as a question is cancelled and leaves the remaining ones unasked. The
    // cancelling answer is kept: menus answered with 1 and then -1 store "1" and "-1".
    bool ask(TACBrTEFAPI& tef) {
        for (const TefScript::Question& question : script_->questions) {
            if (const auto* menu = std::get_if<TefScript::Menu>(&question)) {
                // Without a handler the first option counts as chosen, as only a negative index
                // cancels.
                int item = 0;
                if (tef.QuandoPerguntarMenu)
                    tef.QuandoPerguntarMenu(menu->title, menu->options, item);
                script_->answers.append(QString::number(item));
                if (item < 0)
                    return false;
            } else {
                // A question that is not a menu must be a field definition, the variant's only
                // other alternative, so std::get cannot throw below. Only the cancelled flag ends
                // the operation; the validated flag has no effect on it.
                QString answer;
                bool validated = false;
                bool cancelled = false;
                if (tef.QuandoPerguntarCampo)
                    tef.QuandoPerguntarCampo(std::get<TACBrTEFAPIDefinicaoCampo>(question), answer, validated,
                                             cancelled);
                script_->answers.append(answer);
                if (cancelled)
                    return false;
            }
        }
        return true;
    }

    std::shared_ptr<TefScript> script_;
};

class DialDriver : public TefDialDriver {
public:
    explicit DialDriver(std::shared_ptr<TefScript> script) : script_(std::move(script)) {}

    void initialize(TACBrTEFD&) override { script_->calls.append("initialize"); }
    void finalize() override {
        script_->calls.append("finalize");
        if (script_->finalizeFails)
            throw DeviceError("driver travado");
    }
    TACBrTEFResp transaction(const TefDialRequest& request, TACBrTEFD& tef) override {
        // A request with header "CRT" and value 10 is noted as "CRT 10".
        script_->calls.append(QString("%1 %2").arg(request.Header).arg(request.Valor));
        for (const TefScript::Question& question : script_->questions) {
            const auto* menu = std::get_if<TefScript::Menu>(&question);
            // Field questions are passed over without storing an answer, so answers can be shorter
            // than questions.
            if (!menu)
                continue;
            // Starts as a cancellation, so without a handler the first menu ends the transaction;
            // ApiDriver starts at 0 and carries on.
            int item = -1;
            bool back = false;
            if (tef.TEFCliSiTef.OnExibeMenu)
                tef.TEFCliSiTef.OnExibeMenu(menu->title, menu->options, item, back);
            script_->answers.append(QString::number(item));
            // Going back ends the transaction just as a negative index does, though the chosen
            // index is already stored.
            if (item < 0 || back)
                return {};
        }
        return script_->response;
    }
    void confirm(const TACBrTEFResp& response) override { script_->calls.append("confirm " + response.NSU); }
    void undo(const TACBrTEFResp& response) override { script_->calls.append("undo " + response.NSU); }
    void showPinPadMessage(const QString& text) override { script_->calls.append("pin pad " + text); }
    QString command(const QString& name, const QString& argument) override {
        script_->calls.append(name + " " + argument);
        return script_->answers.value(0);
    }

private:
    std::shared_ptr<TefScript> script_;
};

}  // namespace

// The identifiers derive from the NSU, so payments with different numbers can be told apart: "123"
// gives finalization "F123", authorization "A123" and "NSU 123" on both receipts.
TACBrTEFResp approvedPayment(const QString& nsu, double value) {
    TACBrTEFResp response;
    response.Header = "CRT";
    response.Sucesso = response.TransacaoAprovada = response.Confirmar = response.Credito = true;
    response.Rede = "REDE";
    response.NSU = nsu;
    response.Finalizacao = "F" + nsu;
    response.CodigoAutorizacaoTransacao = "A" + nsu;
    response.NomeAdministradora = "VISA";
    response.ValorTotal = value;
    response.QtdParcelas = 1;
    response.ImagemComprovante1aVia = {"VIA CLIENTE", "NSU " + nsu};
    response.ImagemComprovante2aVia = {"VIA LOJA", "NSU " + nsu};
    return response;
}

ScriptedTefApi::ScriptedTefApi(TACBrTEFAPITipo model, std::shared_ptr<TefScript> script) : model_(model) {
    // The factory keeps its own shared pointer, so the script lives as long as the registration
    // needs it. Changes that the test makes to the script later still reach the drivers.
    TACBrTEFAPI::registerDriver(model, [script] { return std::make_unique<ApiDriver>(script); });
}

ScriptedTefApi::~ScriptedTefApi() {
    // The registration is made through a static function and does not end by itself; left in
    // place, it would go on serving this model after the test.
    TACBrTEFAPI::unregisterDriver(model_);
}

ScriptedTefDial::ScriptedTefDial(TACBrTEFDTipo manager, std::shared_ptr<TefScript> script) : manager_(manager) {
    TACBrTEFD::registerDriver(manager, [script] { return std::make_unique<DialDriver>(script); });
}

ScriptedTefDial::~ScriptedTefDial() {
    TACBrTEFD::unregisterDriver(manager_);
}

}  // namespace novaprox
