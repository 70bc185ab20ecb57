/*
 * Reads weights from a scale over a fake serial port. A test sets model and port, calls Ativar and
 * then LePeso, which sends a request byte, waits for a framed answer and returns the weight or
 * raises an error. The log file shows what came in, even when the answer is refused.
 */
#include <QTemporaryDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/Scale.h"
#include "platform/os/Files.h"
#include "support/FakeSerialDevice.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A generic scale that answers each request with the frame around `field`.
FakeSerialDevice scaleAnswering(const QByteArray& field) {
    // The field is captured by value because the device calls this function after the parameter is
    // gone.
    return FakeSerialDevice([field](const QByteArray& received) {
        // Byte 0x05 is the request, and the answer is the field between 0x02 and 0x03. Other input
        // gets an empty reply.
        return received.contains('\x05') ? "\x02" + field + "\x03" : QByteArray();
    });
}

void makeGeneric(TACBrBAL& scale, const QString& port) {
    scale.Modelo = balGenerica;
    scale.Device.Porta = port;
    scale.Device.Baud = 9600;
}

TEST(Scale, ReadsAWeightOverASerialPort) {
    FakeSerialDevice device = scaleAnswering("001,250");
    TACBrBAL scale;
    makeGeneric(scale, device.port());
    const QTemporaryDir folder;
    scale.Log.ArqLOG = folder.filePath("BAL.LOG");

    scale.Ativar();
    // The field "001,250" has leading zeros and a decimal comma, and must give 1.25.
    const double weight = scale.LePeso(2000);

    EXPECT_DOUBLE_EQ(weight, 1.25);
    EXPECT_DOUBLE_EQ(scale.UltimoPesoLido, 1.25);
    EXPECT_EQ(device.received(), "\x05");
    EXPECT_THAT(QString::fromUtf8(readFile(scale.Log.ArqLOG)), HasText("RX: <02>001,250<03>"));
}

TEST(Scale, AnAnswerWithoutAWeightIsAnError) {
    // A field of "I" means an unstable weight and one of "S" an overload. "1.2.3" is neither of
    // these nor a number.
    const struct {
        QByteArray field;
        QString error;
    } cases[] = {
        {"IIIII", "Peso instável."},
        {"SSSSS", "Sobrecarga na balança."},
        {"1.2.3", "Resposta inválida da balança"},
    };
    for (const auto& item : cases) {
        // Device, scale and log are new for each case, so an earlier answer cannot satisfy the log
        // check.
        FakeSerialDevice device = scaleAnswering(item.field);
        TACBrBAL scale;
        makeGeneric(scale, device.port());
        const QTemporaryDir folder;
        scale.Log.ArqLOG = folder.filePath("BAL.LOG");
        scale.Ativar();
        EXPECT_THAT(errorOf([&] { scale.LePeso(2000); }), HasText(item.error)) << item.field.toStdString();
        EXPECT_THAT(QString::fromUtf8(readFile(scale.Log.ArqLOG)), HasText("RX: <02>" + item.field + "<03>"))
            << "the refused answer is in the log";
    }
}

TEST(Scale, ASilentScaleTimesOutAndAnOffOneIsNotRead) {
    // Without an answering function the device stays silent, which makes the second read below run
    // into its 100 timeout.
    FakeSerialDevice device;
    TACBrBAL scale;
    makeGeneric(scale, device.port());

    EXPECT_EQ(errorOf([&] { scale.LePeso(100); }), "Balança não está ativa.");
    scale.Ativar();
    EXPECT_EQ(errorOf([&] { scale.LePeso(100); }), "A balança não respondeu.");
}

TEST(Scale, AVendorModelWithoutItsProtocolSaysSo) {
    FakeSerialDevice device;
    TACBrBAL scale;
    makeGeneric(scale, device.port());
    scale.Modelo = balToledo;

    EXPECT_EQ(errorOf([&] { scale.Ativar(); }), "Não há driver para a balança balToledo neste computador.");
    EXPECT_FALSE(scale.Ativo());
    // Back to a model that has a driver, so that the port is what fails this time.
    scale.Modelo = balGenerica;
    scale.Device.Porta = "/dev/nonexistent-port";
    EXPECT_THAT(errorOf([&] { scale.Ativar(); }), HasText("Erro ao abrir a porta /dev/nonexistent-port"));
}

}  // namespace
}  // namespace novaprox
