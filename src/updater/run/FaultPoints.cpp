#include "updater/run/FaultPoints.h"

#include <atomic>
#include <memory>

namespace novaprox::faults {
namespace {

std::shared_ptr<Hook> installed;

}  // namespace

void install(Hook hook) {
    std::atomic_store(&installed, hook ? std::make_shared<Hook>(std::move(hook)) : nullptr);
}

bool fails(const char* operation) {
    const std::shared_ptr<Hook> hook = std::atomic_load(&installed);
    return hook && (*hook)(operation);
}

}  // namespace novaprox::faults
