#pragma once

#include <QObject>

#include <functional>

namespace novaprox {

/// Has the thread of `context` run `closure` from its event loop, as QMetaObject::invokeMethod does with `type`
/// (queued or blocking), and drops it when `context` is destroyed first; a blocking call made on that thread runs the
/// closure at once. Every closure that one of our threads hands to another goes through here.
void invokeAcrossThreads(QObject* context, std::function<void()> closure, Qt::ConnectionType type);

}  // namespace novaprox
