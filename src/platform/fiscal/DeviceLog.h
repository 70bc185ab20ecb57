#pragma once

#include <QString>

#include <functional>

namespace novaprox {

/// The log of a device component: each line goes first to the handler, which may take it over by setting `handled`;
/// a line that it leaves goes, with the time in front, to the log file, when there is one.
struct DeviceLog {
    using Handler = std::function<void(const QString& line, bool& handled)>;

    QString ArqLOG;
    Handler OnGravarLog;

    void write(const QString& line) const;
};

}  // namespace novaprox
