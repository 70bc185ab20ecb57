#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "platform/fiscal/DeviceLog.h"
#include "platform/fiscal/FiscalEnums.h"

class QSerialPort;

namespace novaprox {

/// How a serial device is reached. As one text ("device parameters") it reads
/// "BAUD=9600,DATA=8,PARITY=N,STOP=1,HANDSHAKE=NENHUM": any of the keys, in any order; parity N, O, E, M or S; stop
/// bits 1, 1.5 or 2; handshake NENHUM, XON/XOFF, RTS/CTS or DTR/DSR.
struct SerialSettings {
    QString Porta;
    int Baud = 9600;
    int Data = 8;
    TACBrSerialParity Parity = pNone;
    TACBrSerialStop Stop = s1;
    TACBrHandShake HandShake = hsNenhum;

    QString deviceParams() const;
    /// Applies the keys of `text` over these settings; raises ConvertError for a key or value that it does not know.
    void applyDeviceParams(const QString& text);
};

/// An open serial port, used without an event loop. Every exchange is written to the device's log.
class SerialLink {
public:
    /// Raises DeviceError when the port cannot be opened with the settings.
    SerialLink(const SerialSettings& settings, const DeviceLog& log);
    ~SerialLink();

    /// Raises DeviceError when the bytes are not all written within `timeoutMs`.
    void write(QByteArrayView bytes, int timeoutMs = 3000);
    /// Reads until `complete` accepts what has arrived, or until `timeoutMs` passes; returns what arrived either way.
    template <typename Complete>
    QByteArray read(int timeoutMs, Complete complete) {
        QByteArray received;
        readInto(received, timeoutMs, [&] { return complete(received); });
        return received;
    }
    /// Drops what the device sent before.
    void discardInput();

private:
    void readInto(QByteArray& received, int timeoutMs, const std::function<bool()>& complete);

    std::unique_ptr<QSerialPort> port_;
    const DeviceLog& log_;
};

/// The bytes as text for a log: printable characters as they are, others as <XX> in hexadecimal.
QString printableBytes(QByteArrayView bytes);

}  // namespace novaprox
