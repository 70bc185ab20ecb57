#pragma once

#include <QString>

namespace novaprox {

/// The full path that the running executable was started from, also after its file was replaced.
QString programPath();
/// Makes the process take another path for its executable, and so another program folder; empty restores the real one.
void setProgramPath(const QString& path);

bool isDebuggerAttached();
/// Gives free heap memory back to the system.
void trimMemory();

}  // namespace novaprox
