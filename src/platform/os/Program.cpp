#include "platform/os/Program.h"

#include <malloc.h>
#include <unistd.h>

#include <QFile>

#include <mutex>

#include "platform/os/Processes.h"

namespace novaprox {
namespace {

struct ProgramPath {
    std::mutex mutex;
    QString real = executableOf(getpid());
    QString substitute;
};

ProgramPath& program() {
    static ProgramPath path;
    return path;
}

}  // namespace

QString programPath() {
    const std::scoped_lock lock(program().mutex);
    return program().substitute.isEmpty() ? program().real : program().substitute;
}

void setProgramPath(const QString& path) {
    const std::scoped_lock lock(program().mutex);
    program().substitute = path;
}

bool isDebuggerAttached() {
    QFile status("/proc/self/status");
    return status.open(QFile::ReadOnly) && !status.readAll().contains("\nTracerPid:\t0\n");
}

void trimMemory() {
    malloc_trim(0);
}

}  // namespace novaprox
