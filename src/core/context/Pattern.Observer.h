#pragma once

#include <memory>
#include <vector>

namespace novaprox::Pattern {

/// Told that the application context changed; it reads from `Sistema` whatever it shows. An observer that is destroyed
/// leaves every list by itself.
class IObserver {
public:
    IObserver() = default;
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;
    virtual ~IObserver() = default;

    virtual void ReceberAtualizacao() = 0;

private:
    friend class ObserverList;

    /// Owns nothing: lists watch it to learn of the observer's end.
    std::shared_ptr<IObserver> handle_{this, [](IObserver*) {}};
};

/// Observers in the order of their registration. They are not owned.
class ObserverList {
public:
    void add(IObserver* observer);
    /// False when the observer is not in the list.
    bool remove(IObserver* observer);
    /// An observer that is removed or destroyed meanwhile is not called any more.
    void notify() const;

private:
    using Entries = std::vector<std::weak_ptr<IObserver>>;

    Entries::const_iterator find(const IObserver* observer) const;

    Entries entries_;
};

class ISubject {
public:
    virtual ~ISubject() = default;

    virtual void AdicionarObserver(IObserver* observer) = 0;
    virtual void RemoverObserver(IObserver* observer) = 0;
    virtual void NotificarObservers() = 0;
};

}  // namespace novaprox::Pattern
