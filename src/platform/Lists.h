#pragma once

#include <iterator>

#include "platform/Exception.h"

namespace novaprox {

/// A position lies outside its list.
class RangeError : public Exception {
public:
    RangeError() : Exception("Argument out of range") {}
};

/// The item at a position counted from 0. Raises RangeError outside the list.
template <typename List>
auto& itemAt(List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw RangeError();
    }
    return list[index];
}

/// Removes the item at a position counted from 0. Raises RangeError outside the list.
template <typename List>
void removeAt(List& list, int index) {
    itemAt(list, index);
    list.erase(list.begin() + index);
}

}  // namespace novaprox
