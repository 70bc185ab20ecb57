#pragma once

#include <functional>
#include <map>
#include <memory>

namespace novaprox {

/// The drivers that the process has for each model of one kind of device. Main thread only.
template <typename Model, typename Driver>
class DriverRegistry {
public:
    using Factory = std::function<std::unique_ptr<Driver>()>;

    static void add(Model model, Factory factory) { factories()[model] = std::move(factory); }
    static void remove(Model model) { factories().erase(model); }
    /// A new driver for the model; null when there is none.
    static std::unique_ptr<Driver> create(Model model) {
        const auto found = factories().find(model);
        return found == factories().end() ? nullptr : found->second();
    }

private:
    static std::map<Model, Factory>& factories() {
        static std::map<Model, Factory> registered;
        return registered;
    }
};

}  // namespace novaprox
