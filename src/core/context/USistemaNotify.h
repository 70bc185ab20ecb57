#pragma once

#include <QString>

#include "core/context/Pattern.Observer.h"

namespace novaprox {

/// Message lines that a program may use beside the context's own. Every write notifies, also of an unchanged text.
class TSistemaNotify {
public:
    void Notificar() const { Observers.notify(); }

    const QString& MsgCliente() const { return msgCliente_; }
    const QString& MsgOperador() const { return msgOperador_; }
    const QString& MsgLog() const { return msgLog_; }
    void SetMsgCliente(const QString& value) { write(msgCliente_, value); }
    void SetMsgOperador(const QString& value) { write(msgOperador_, value); }
    void SetMsgLog(const QString& value) { write(msgLog_, value); }

    Pattern::ObserverList Observers;

private:
    void write(QString& line, const QString& text) {
        line = text;
        Notificar();
    }

    QString msgCliente_;
    QString msgOperador_;
    QString msgLog_;
};

}  // namespace novaprox
