#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/fiscal/DeviceLog.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/SerialLink.h"

namespace novaprox {

/// How one model of scale is asked for a weight and how its answer reads.
class ScaleProtocol {
public:
    virtual ~ScaleProtocol() = default;
    /// The bytes that ask the scale for the weight.
    virtual QByteArray request() const = 0;
    /// The weight in kilograms once `received` holds a whole answer, nothing while it is incomplete. Raises
    /// DeviceError for an answer that gives no weight.
    virtual std::optional<double> weight(const QByteArray& received) const = 0;
};

/// The frame that a scale of the generic model speaks. The computer sends ENQ (05h); the scale answers STX (02h),
/// the weight in kilograms as ASCII digits with at most one decimal point or comma (leading blanks and zeros allowed),
/// then ETX (03h). In place of the weight, "IIIII" means an unstable weight, "NNNNN" a negative one and "SSSSS" an
/// overload. Bytes before the STX are ignored.
class GenericScaleProtocol : public ScaleProtocol {
public:
    QByteArray request() const override;
    std::optional<double> weight(const QByteArray& received) const override;
};

/// A scale on a serial port. The generic model is built in; every other model needs a protocol registered for it.
class TACBrBAL {
public:
    using ProtocolFactory = std::function<std::unique_ptr<ScaleProtocol>()>;

    TACBrBAL();
    ~TACBrBAL();

    TACBrBALModelo Modelo = balNenhum;
    SerialSettings Device{.Baud = 2400};
    /// The scale's weights are to be read continuously; kept for the configuration file.
    bool MonitorarBalanca = false;
    DeviceLog Log;

    /// Opens the port. Raises DeviceError, and MissingDriverError for a model without a protocol.
    void Ativar();
    void Desativar();
    bool Ativo() const { return link_ != nullptr; }

    /// Asks for the weight and waits for it up to `timeoutMs`. Raises DeviceError when the scale is off, does not
    /// answer in time, or answers without a weight.
    double LePeso(int timeoutMs);
    /// The weight of the last successful reading, 0 before the first.
    double UltimoPesoLido = 0;

    /// Makes a model's vendor protocol available to every scale of the process.
    static void registerProtocol(TACBrBALModelo model, ProtocolFactory factory);

private:
    std::unique_ptr<ScaleProtocol> protocol_;
    std::unique_ptr<SerialLink> link_;
};

}  // namespace novaprox
