#pragma once

#include <QStringList>

namespace novaprox {

/// The other program of a two-process test, with a program and data folder of its own:
///   write HOST PORT CFG_PATH SECTION KEY VALUE   saves through the ini-file view and waits until the value was sent;
///   read HOST PORT CFG_PATH SECTION KEY VALUE    prints "READY" once its store runs, then waits until it reads it;
///   leave HOST PORT CFG_PATH SECTION KEY VALUE   writes it to the store and ends without ending the store.
/// Gives 0 on success.
int runLayoutPeer(const QStringList& arguments);

}  // namespace novaprox
