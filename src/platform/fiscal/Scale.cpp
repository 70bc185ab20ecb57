/*
 * Reads weights from a serial scale. Ativar chooses the protocol for the model and opens the port,
 * LePeso sends the protocol's request and hands it the growing input until a weight comes out, and
 * Desativar drops both. Protocol and link are set together, so LePeso can rely on the protocol
 * whenever Ativo() is true.
 */
#include "platform/fiscal/Scale.h"

#include <QRegularExpression>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/DriverRegistry.h"
#include "platform/fiscal/FiscalEnumNames.h"

namespace novaprox {
namespace {

constexpr char kEnq = 0x05;
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;

}  // namespace

QByteArray GenericScaleProtocol::request() const {
    return QByteArray(1, kEnq);
}

std::optional<double> GenericScaleProtocol::weight(const QByteArray& received) const {
    const auto start = received.indexOf(kStx);
    // Searched from the STX on, so an ETX among earlier bytes cannot close the frame.
    const auto end = start < 0 ? -1 : received.indexOf(kEtx, start);
    if (end < 0)
        return std::nullopt;
    // STX "01,250" ETX gives the field "01,250", which is read below as 1.25.
    const QString field = QString::fromLatin1(received.mid(start + 1, end - start - 1)).trimmed();
    if (field == "IIIII")
        throw DeviceError("Peso instável.");
    if (field == "NNNNN")
        throw DeviceError("Peso negativo.");
    if (field == "SSSSS")
        throw DeviceError("Sobrecarga na balança.");
    static const QRegularExpression number(R"(^\d+([.,]\d*)?$)");
    if (!number.match(field).hasMatch())
        throw DeviceError("Resposta inválida da balança: " + printableBytes(received));
    return QString(field).replace(',', '.').toDouble();
}

TACBrBAL::TACBrBAL() = default;
TACBrBAL::~TACBrBAL() = default;

using Protocols = DriverRegistry<TACBrBALModelo, ScaleProtocol>;

void TACBrBAL::registerProtocol(TACBrBALModelo model, ProtocolFactory factory) {
    Protocols::add(model, std::move(factory));
}

void TACBrBAL::Ativar() {
    if (Ativo())
        return;
    if (Modelo == balNenhum)
        throw DeviceError("Modelo de balança não definido.");
    // A registered protocol comes first, so one registered for balGenerica replaces the built-in.
    std::unique_ptr<ScaleProtocol> protocol = Protocols::create(Modelo);
    if (!protocol && Modelo == balGenerica)
        protocol = std::make_unique<GenericScaleProtocol>();
    if (!protocol)
        throw MissingDriverError("a balança", enumName(Modelo));
    // Opened before either member is set: when the port fails, the scale stays off.
    link_ = std::make_unique<SerialLink>(Device, Log);
    protocol_ = std::move(protocol);
}

void TACBrBAL::Desativar() {
    link_.reset();
    protocol_.reset();
}

double TACBrBAL::LePeso(int timeoutMs) {
    if (!Ativo())
        throw DeviceError("Balança não está ativa.");
    // Bytes left from an earlier answer would otherwise be read as this one.
    link_->discardInput();
    link_->write(protocol_->request());
    std::optional<double> weight;
    link_->read(timeoutMs,
                [&](const QByteArray& received) { return (weight = protocol_->weight(received)).has_value(); });
    if (!weight)
        throw DeviceError("A balança não respondeu.");
    Log.write(QString("Peso lido: %1").arg(*weight, 0, 'f', 3));
    // Reached only with a weight, so a failed reading keeps the previous value.
    UltimoPesoLido = *weight;
    return *weight;
}

}  // namespace novaprox
