#include "platform/fiscal/DeviceLog.h"

#include <QDateTime>

#include "platform/os/Files.h"

namespace novaprox {

void DeviceLog::write(const QString& line) const {
    bool handled = false;
    if (OnGravarLog)
        OnGravarLog(line, handled);
    if (handled || ArqLOG.isEmpty())
        return;
    // A log that cannot be written must not stop the device.
    appendToFile(ArqLOG,
                 (QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss.zzz") + " - " + line + "\r\n").toUtf8());
}

}  // namespace novaprox
