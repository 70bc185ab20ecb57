/*
 * Keeps an owning list of listeners in which a single search, by the listener's own IsSameEvent,
 * decides duplicates, removal and existence alike.
 */
#include "core/db/USistemaDBEvents.h"

namespace novaprox {

void TSistemaDBEvents::AddListener(std::unique_ptr<TFirebirdEventListener>&& listener) {
    if (!listener || ListenerExists(listener->EventName()))
        return;
    listeners_.push_back(std::move(listener));
}

void TSistemaDBEvents::RemoveListener(const QString& eventName) {
    // An unknown name changes nothing; a found listener is destroyed with its entry, since the
    // list owns it.
    if (const auto found = FindListener(eventName); found != listeners_.end())
        listeners_.erase(found);
}

bool TSistemaDBEvents::ListenerExists(const QString& eventName) const {
    return FindListener(eventName) != listeners_.end();
}

TSistemaDBEvents::ListenerList::const_iterator TSistemaDBEvents::FindListener(const QString& eventName) const {
    return std::ranges::find_if(listeners_, [&](const auto& listener) { return listener->IsSameEvent(eventName); });
}

}  // namespace novaprox
