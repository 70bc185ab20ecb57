#pragma once

#include <QStringList>

namespace novaprox {

/// The other program of a two-process test, with a program and data folder of its own:
///   write CFG_PATH SECTION KEY VALUE   saves through the ini-file view and waits until the value reached the server;
///   read CFG_PATH SECTION KEY VALUE    prints "READY" once its store runs, then waits until it reads the value.
/// Gives 0 on success.
int runLayoutPeer(const QStringList& arguments);

}  // namespace novaprox
