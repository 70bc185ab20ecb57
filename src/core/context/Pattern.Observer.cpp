/*
 * Keeps weak references to observers and calls them in order. An entry expires with its observer,
 * so destruction needs no call to remove().
 */
#include "core/context/Pattern.Observer.h"

#include <algorithm>

namespace novaprox::Pattern {

void ObserverList::add(IObserver* observer) {
    // Expired entries are dropped here, which keeps the list from growing. Duplicates are not: an
    // observer added twice is called twice.
    std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
    entries_.push_back(observer->handle_);
}

bool ObserverList::remove(IObserver* observer) {
    const auto entry = find(observer);
    if (entry == entries_.end())
        return false;
    entries_.erase(entry);
    return true;
}

void ObserverList::notify() const {
    // A copy, since an observer may change the list.
    for (const auto& entry : Entries(entries_)) {
        IObserver* observer = entry.lock().get();
        // Looks in the live list, since an earlier observer may have removed this one.
        if (observer && find(observer) != entries_.end())
            observer->ReceberAtualizacao();
    }
}

ObserverList::Entries::const_iterator ObserverList::find(const IObserver* observer) const {
    return std::ranges::find(entries_, observer, [](const auto& entry) { return entry.lock().get(); });
}

}  // namespace novaprox::Pattern
