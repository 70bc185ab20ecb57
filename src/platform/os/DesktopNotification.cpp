#include "platform/os/DesktopNotification.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace novaprox {

namespace {

const QString kService = "org.freedesktop.Notifications";
const QString kPath = "/org/freedesktop/Notifications";
/// A service that does not answer in this time is taken as absent, so that a stuck desktop never stalls a sale.
constexpr int kTimeoutMilliseconds = 3000;

}  // namespace

bool presentDesktopNotification(const QString& application, const QString& title, const QString& body) {
    // A connection of its own, dropped afterwards: the session's bus may come and go while the program runs.
    static QAtomicInt counter;
    const QString name = QString("novaprox-notification-%1").arg(counter.fetchAndAddRelaxed(1));
    bool shown = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        if (bus.isConnected()) {
            QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, "Notify");
            notify << application << 0u << QString() << title << body << QStringList() << QVariantMap() << -1;
            shown = bus.call(notify, QDBus::Block, kTimeoutMilliseconds).type() == QDBusMessage::ReplyMessage;
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return shown;
}

}  // namespace novaprox
