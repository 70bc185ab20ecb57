#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>

#include "platform/fiscal/TefApi.h"
#include "platform/fiscal/TefDial.h"

namespace novaprox {

/// What a scripted payment library or manager does in each operation: it asks its questions in order through the
/// component's events, keeps the answers, and then answers with `response` (or with a failure when a question was
/// cancelled). It writes down every call it gets. Only tests have such drivers: nothing that ships approves a payment.
struct TefScript {
    struct Menu {
        QString title;
        QStringList options;
    };
    using Question = std::variant<Menu, TACBrTEFAPIDefinicaoCampo>;

    QList<Question> questions;
    TACBrTEFResp response;
    /// Found unresolved when the library starts.
    TACBrTEFRespostas pending;
    /// What the operator answered: a menu's index, or a field's text.
    QStringList answers;
    QStringList calls;
    /// Finalizing raises "driver travado".
    bool finalizeFails = false;
};

/// A successful credit payment that waits for confirmation, with both receipt copies.
TACBrTEFResp approvedPayment(const QString& nsu, double value);

/// Serves the model with a scripted library while it lives.
class ScriptedTefApi {
public:
    ScriptedTefApi(TACBrTEFAPITipo model, std::shared_ptr<TefScript> script);
    ~ScriptedTefApi();

private:
    TACBrTEFAPITipo model_;
};

/// Serves the manager with a scripted manager while it lives; its menus go to the CliSiTef event.
class ScriptedTefDial {
public:
    ScriptedTefDial(TACBrTEFDTipo manager, std::shared_ptr<TefScript> script);
    ~ScriptedTefDial();

private:
    TACBrTEFDTipo manager_;
};

}  // namespace novaprox
