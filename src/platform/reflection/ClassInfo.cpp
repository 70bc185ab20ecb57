#include "platform/reflection/ClassInfo.h"

namespace novaprox {

const PropertyInfo* ClassInfo::property(const QString& propertyName) const {
    return byName_.value(propertyName.toUpper());
}

void ClassInfo::finish() {
    all_.clear();
    for (const auto& property : own_)
        all_.push_back(property.get());
    if (parent_)
        all_.insert(all_.end(), parent_->all_.begin(), parent_->all_.end());
    byName_.clear();
    // A name that the class repeats from an ancestor hides the ancestor's.
    for (auto property = all_.rbegin(); property != all_.rend(); ++property)
        byName_.insert((*property)->name.toUpper(), *property);
}

}  // namespace novaprox
