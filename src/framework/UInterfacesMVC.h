#pragma once

#include <QString>

namespace novaprox {

class IObservable;

/// The receiving side of a change notification.
class IObserver {
public:
    virtual ~IObserver() = default;
    /// `source` is the object or list that changed.
    virtual void ReceberNotificacao(IObservable* source) = 0;
};

/// Tells its observers of its changes. Observers are not owned: one that dies first must remove itself.
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void AdicionarObserver(IObserver* observer) = 0;
    virtual void RemoverObserver(IObserver* observer) = 0;
    virtual void Notificar() = 0;
};

/// A control that shows one property of a business object, and that object's validation message about it.
class IControleVinculado {
public:
    virtual ~IControleVinculado() = default;
    virtual QString NomePropriedade() const = 0;
    virtual void MostrarMensagem(const QString& mensagem) = 0;
    virtual void LimparMensagem() = 0;
    /// Forgets the object, which is going away, and shows that.
    virtual void Desvincular() = 0;
};

}  // namespace novaprox
