#pragma once

#include "platform/Exception.h"

namespace novaprox {

/// A fiscal device, its port or its answer failed.
class DeviceError : public Exception {
public:
    using Exception::Exception;
};

/// Nothing on this computer drives the device, manager or protocol that the settings name.
class MissingDriverError : public DeviceError {
public:
    /// `what` says the kind of device ("o gerenciador TEF", "o SAT"...), `name` the model that the settings chose.
    MissingDriverError(const QString& what, const QString& name);
};

}  // namespace novaprox
