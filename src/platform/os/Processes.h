#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace novaprox {

struct RunningProcess {
    int id = 0;
    /// Also when that file has since been replaced or deleted.
    QString executable;
};

/// The full path of a process's executable; empty when the process has ended or is not this user's to see.
QString executableOf(int processId);

/// The live processes whose executable this user may see. One that has ended, reaped or not, is left out.
std::vector<RunningProcess> runningProcesses();

/// Kills a process and waits briefly until it is gone. False when it could not be signalled.
bool killProcess(int id);

/// Runs a program, without a shell, and waits for its end. Gives its exit code, or nothing when it did not start.
std::optional<int> runProgram(const QString& path, const QStringList& arguments, const QString& workingFolder);

}  // namespace novaprox
