#pragma once

#include "core/db/UObservableDataDB.h"

namespace novaprox {

/// The database event listeners of a program, one per event name.
class TSistemaDBEvents {
public:
    using ListenerList = std::vector<std::unique_ptr<TFirebirdEventListener>>;

    /// Takes the listener, unless its event already has one; then `listener` is left as it is.
    void AddListener(std::unique_ptr<TFirebirdEventListener>&& listener);
    void RemoveListener(const QString& eventName);
    bool ListenerExists(const QString& eventName) const;
    const ListenerList& Listeners() const { return listeners_; }

private:
    ListenerList::const_iterator FindListener(const QString& eventName) const;

    ListenerList listeners_;
};

}  // namespace novaprox
