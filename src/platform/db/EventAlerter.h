#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace novaprox {

class Connection;

/// Listens for Firebird events from the end of its construction to its destruction.
///
/// It has a link of its own to the connection's database and replaces it whenever it breaks, so it
/// neither waits for the connection nor depends on its life.
class EventAlerter {
public:
    enum class Delivery { MainThread, OwnThread };
    /// The argument is how many times the event was posted since the last alert.
    using Handler = std::function<void(const QString& eventName, const QVariant& argument)>;

    /// Raises when the connection is not an open Firebird connection.
    EventAlerter(const Connection& connection, const QStringList& eventNames, Handler handler,
                 Delivery delivery = Delivery::MainThread);
    /// Alerts that were not delivered yet never are.
    ~EventAlerter();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace novaprox
