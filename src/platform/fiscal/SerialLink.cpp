/*
 * Opens a serial port with given settings and exchanges bytes over it by blocking waits, each
 * bounded by a deadline. SerialSettings converts itself to and from a single text through tables
 * indexed by the enums. SerialLink applies the settings when it is constructed, so an existing
 * link is an open port; a request then goes out through write and the answer comes back through
 * readInto, which asks the caller's test when to stop. Both directions are logged through
 * printableBytes.
 */
#include "platform/fiscal/SerialLink.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSerialPort>
#include <QStringList>

#include <array>

#include "platform/fiscal/DeviceError.h"

namespace novaprox {
namespace {

// Indexed by the value of TACBrSerialParity, as the two lists below are by their enums. The order
// must follow the enums, or a setting would be written and read back as another.
constexpr std::array kParityLetters{'N', 'O', 'E', 'M', 'S'};
const QStringList kStopTexts{"1", "1.5", "2"};
const QStringList kHandShakeTexts{"NENHUM", "XON/XOFF", "RTS/CTS", "DTR/DSR"};

int positiveNumber(const QString& key, const QString& value) {
    bool ok = false;
    // Text that is no integer, zero and negative numbers are all refused, so "BAUD=0" raises the
    // error.
    const int number = value.toInt(&ok);
    if (!ok || number <= 0)
        throw ConvertError(QString("Parâmetro de porta serial inválido: %1=%2").arg(key, value));
    return number;
}

template <typename Enum>
Enum indexIn(const QStringList& texts, const QString& key, const QString& value) {
    // The position in the list becomes the enum's value: "xon/xoff" is raised to upper case, found
    // at 1 and cast. The texts must therefore be in upper case themselves.
    const auto index = texts.indexOf(value.toUpper());
    if (index < 0)
        throw ConvertError(QString("Parâmetro de porta serial inválido: %1=%2").arg(key, value));
    return static_cast<Enum>(index);
}

QSerialPort::Parity parityOf(TACBrSerialParity parity) {
    switch (parity) {
        case pOdd: return QSerialPort::OddParity;
        case pEven: return QSerialPort::EvenParity;
        case pMark: return QSerialPort::MarkParity;
        case pSpace: return QSerialPort::SpaceParity;
        case pNone: break;
    }
    // Reached for pNone and for a value outside the enum.
    return QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(TACBrSerialStop stop) {
    switch (stop) {
        case s1eMeio: return QSerialPort::OneAndHalfStop;
        case s2: return QSerialPort::TwoStop;
        case s1: break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl flowOf(TACBrHandShake handShake) {
    switch (handShake) {
        case hsXON_XOFF: return QSerialPort::SoftwareControl;
        case hsRTS_CTS: return QSerialPort::HardwareControl;
        // The port has no DTR/DSR flow control of its own; the signal is raised for the device below.
        case hsDTR_DSR:
        case hsNenhum: break;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace

QString SerialSettings::deviceParams() const {
    return QString("BAUD=%1,DATA=%2,PARITY=%3,STOP=%4,HANDSHAKE=%5")
        .arg(Baud)
        .arg(Data)
        .arg(QChar(kParityLetters.at(Parity)))
        .arg(kStopTexts.at(Stop), kHandShakeTexts.at(HandShake));
}

void SerialSettings::applyDeviceParams(const QString& text) {
    // Must keep the order of kParityLetters, which writes the same letters.
    const QStringList parityTexts{"N", "O", "E", "M", "S"};
    // Any run of commas, semicolons and blanks separates items, so "BAUD=2400; DATA=7" gives two.
    // Keys that are absent keep their values, and a repeated key takes its last one.
    for (const QString& item : text.split(QRegularExpression("[,; ]+"), Qt::SkipEmptyParts)) {
        const auto equals = item.indexOf('=');
        // Without "=" the position is -1 and left returns the whole item. A bare "BAUD" is thus a
        // known key with an empty value, which the conversion refuses.
        const QString key = item.left(equals).trimmed().toUpper();
        const QString value = equals < 0 ? QString() : item.mid(equals + 1).trimmed();
        if (key == "BAUD")
            Baud = positiveNumber(key, value);
        else if (key == "DATA")
            Data = positiveNumber(key, value);
        else if (key == "PARITY")
            Parity = indexIn<TACBrSerialParity>(parityTexts, key, value);
        else if (key == "STOP")
            Stop = indexIn<TACBrSerialStop>(kStopTexts, key, value);
        else if (key == "HANDSHAKE")
            HandShake = indexIn<TACBrHandShake>(kHandShakeTexts, key, value);
        else
            throw ConvertError("Parâmetro de porta serial desconhecido: " + item);
    }
}

SerialLink::SerialLink(const SerialSettings& settings, const DeviceLog& log)
    : port_(std::make_unique<QSerialPort>()), log_(log) {
    port_->setPortName(settings.Porta);
    // Throws, so no step after a failed one runs. The port's error text is read at that moment,
    // before another call can change it.
    const auto fail = [&](const QString& doing) {
        throw DeviceError(QString("Erro ao %1 a porta %2: %3").arg(doing, settings.Porta, port_->errorString()));
    };
    if (settings.Porta.trimmed().isEmpty())
        throw DeviceError("Porta serial não definida.");
    if (!port_->open(QIODevice::ReadWrite))
        fail("abrir");
    // The chain stops at the first setting that the port refuses, so the error reported belongs to
    // that one. When this throws, the destruction of port_ closes the port.
    if (!port_->setBaudRate(settings.Baud) || !port_->setDataBits(static_cast<QSerialPort::DataBits>(settings.Data)) ||
        !port_->setParity(parityOf(settings.Parity)) || !port_->setStopBits(stopBitsOf(settings.Stop)) ||
        !port_->setFlowControl(flowOf(settings.HandShake)))
        fail("configurar");
    if (settings.HandShake == hsDTR_DSR)
        port_->setDataTerminalReady(true);
    log_.write(QString("Porta %1 aberta: %2").arg(settings.Porta, settings.deviceParams()));
}

SerialLink::~SerialLink() {
    port_->close();
}

void SerialLink::write(QByteArrayView bytes, int timeoutMs) {
    // Logged before sending, so the log also shows a request that failed to go out.
    log_.write("TX: " + printableBytes(bytes));
    // This only queues the bytes; the loop below waits until they have left the buffer.
    if (port_->write(bytes.data(), bytes.size()) != bytes.size())
        throw DeviceError("Erro ao enviar para a porta " + port_->portName() + ": " + port_->errorString());
    // One deadline for all the waits: several partial writes share timeoutMs instead of each
    // getting it anew.
    const QDeadlineTimer deadline(timeoutMs);
    while (port_->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !port_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            throw DeviceError("Tempo esgotado ao enviar para a porta " + port_->portName());
    }
}

void SerialLink::discardInput() {
    // clear drops what the driver holds, and readAll empties what the port object may have
    // buffered already.
    port_->clear(QSerialPort::Input);
    port_->readAll();
}

void SerialLink::readInto(QByteArray& received, int timeoutMs, const std::function<bool()>& complete) {
    // What arrived is logged also when the device's answer is refused, since that is when it is wanted.
    const auto logReceived = qScopeGuard([&]() noexcept {
        try {
            log_.write("RX: " + printableBytes(received));
        } catch (...) {
            // A log handler that fails must not turn an answer into a crash.
        }
    });
    // A negative time would make a deadline that never expires, so it counts as 0.
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    for (;;) {
        // Reading comes before the deadline test, so even a timeout of 0 looks once, and bytes
        // that arrive at the last moment are still offered to complete.
        received += port_->readAll();
        if (complete() || deadline.hasExpired())
            break;
        // At least 1 ms, as the time left may reach 0 after the test above. The result is not
        // needed, since the next round checks both the input and the deadline.
        port_->waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    }
}

QString printableBytes(QByteArrayView bytes) {
    QString text;
    for (const char byte : bytes) {
        // Made unsigned first, because a plain char may be negative from 80h up. ENQ comes out as
        // "<05>" and "A" as itself.
        const auto code = static_cast<unsigned char>(byte);
        text += code >= 0x20 && code < 0x7F ? QString(QChar(code)) : QString("<%1>").arg(code, 2, 16, QChar('0'));
    }
    return text;
}

}  // namespace novaprox
