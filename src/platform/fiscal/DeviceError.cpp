#include "platform/fiscal/DeviceError.h"

namespace novaprox {

MissingDriverError::MissingDriverError(const QString& what, const QString& name)
    : DeviceError(QString("Não há driver para %1 %2 neste computador.").arg(what, name)) {}

}  // namespace novaprox
