#pragma once

#include <QStringList>

#include <memory>

#include "business/parametros/UClasseParamTerminal.h"
#include "core/USistema.h"
#include "fiscal/UDmACBr.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {

/// Every text that the checkout's operator line showed, in order, once each time it changed.
class OperatorLine : public Pattern::IObserver {
public:
    OperatorLine() { Sistema->AdicionarObserver(this); }
    ~OperatorLine() override {
        if (Sistema)
            Sistema->RemoverObserver(this);
    }
    void ReceberAtualizacao() override {
        if (shown.isEmpty() || shown.last() != Sistema->MsgOperador())
            shown.append(Sistema->MsgOperador());
    }

    QStringList shown;
};

/// A context without a database whose terminal 7 has the parameters that a test gives it, and the fiscal integration
/// object made for it.
class TerminalFixture : public testing::Test {
protected:
    TerminalFixture() {
        terminal = std::make_shared<TClasseParamTerminal>(7, 1);
        // Without a database the row is not found, and the object keeps no terminal.
        terminal->ID_TERMINAL = 7;
        Sistema->ParamTerm = terminal;
    }
    ~TerminalFixture() override {
        acbr.reset();
        operatorLine.reset();
    }

    /// Makes the object after the test has set the parameters, and watches the operator line from then on.
    TDmACBr& make() {
        acbr = std::make_unique<TDmACBr>();
        Sistema->SetMsgOperador("");
        operatorLine = std::make_unique<OperatorLine>();
        operatorLine->shown.clear();
        return *acbr;
    }

    /// A parameter object of the terminal, held by it.
    template <typename T>
    T& parameters(void (TClasseParamTerminal::*set)(std::unique_ptr<T>)) {
        auto object = std::make_unique<T>();
        object->ID_TERMINAL = terminal->ID_TERMINAL;
        T& held = *object;
        (terminal.get()->*set)(std::move(object));
        return held;
    }

    TestSistema sistema;
    std::shared_ptr<TClasseParamTerminal> terminal;
    std::unique_ptr<TDmACBr> acbr;
    std::unique_ptr<OperatorLine> operatorLine;
};

}  // namespace novaprox
