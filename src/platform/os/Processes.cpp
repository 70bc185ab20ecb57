#include "platform/os/Processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <csignal>
#include <filesystem>
#include <thread>

namespace novaprox {

using namespace std::chrono_literals;

QString executableOf(int processId) {
    std::error_code error;
    const auto link = std::filesystem::read_symlink("/proc/" + std::to_string(processId) + "/exe", error);
    const QString path = QFile::decodeName(link.c_str());
    const QLatin1String replacedMark(" (deleted)");
    return path.endsWith(replacedMark) ? path.chopped(replacedMark.size()) : path;
}

std::vector<RunningProcess> runningProcesses() {
    std::vector<RunningProcess> processes;
    for (const QString& entry : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs, QDir::Unsorted)) {
        RunningProcess process{entry.toInt(), executableOf(entry.toInt())};
        if (!process.executable.isEmpty())
            processes.push_back(std::move(process));
    }
    return processes;
}

bool killProcess(int id) {
    if (id <= 0 || ::kill(id, SIGKILL) != 0)
        return false;
    const QDeadlineTimer deadline(2s);
    while (!executableOf(id).isEmpty() && !deadline.hasExpired())
        std::this_thread::sleep_for(1ms);
    return true;
}

std::optional<int> runProgram(const QString& path, const QStringList& arguments, const QString& workingFolder) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // A bare name would be looked for along PATH.
    process.start(QFileInfo(path).absoluteFilePath(), arguments);
    if (!process.waitForStarted(-1))
        return std::nullopt;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace novaprox
