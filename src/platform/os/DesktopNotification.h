#pragma once

#include <QString>

namespace novaprox {

/// Shows a notification through the notification service of the desktop session's bus and waits for it to take it.
/// False, with nothing shown, when the session has no bus or the bus has no such service.
bool presentDesktopNotification(const QString& application, const QString& title, const QString& body);

}  // namespace novaprox
