#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// The desktop's notification service, answering on a thread of its own as a desktop process would.
class FakeNotificationService : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "Notify")
            return false;
        {
            QMutexLocker lock(&mutex_);
            calls_ << message.arguments();
        }
        connection.send(message.createReply(QVariant::fromValue(1u)));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    QList<QVariantList> calls() const {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

private:
    mutable QMutex mutex_;
    QList<QVariantList> calls_;
};

/// A session bus of this test alone, which the program reaches through the usual variable.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        // Its socket goes in a folder of the test's, since the daemon cannot remove it when killed.
        daemon_.start("dbus-daemon",
                      {"--session", "--nofork", "--print-address", "--address=unix:dir=" + folder_.path()});
        // The address is one line, which may come in more than one piece.
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(10000)) {
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        previous_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
    ~PrivateSessionBus() {
        if (serviceThread_.isRunning()) {
            QDBusConnection::disconnectFromBus("fake-desktop");
            serviceThread_.quit();
            serviceThread_.wait();
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", previous_);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    const QString& address() const { return address_; }

    /// Puts the notification service on the bus.
    bool offerService() {
        service_.moveToThread(&serviceThread_);
        serviceThread_.start();
        QDBusConnection bus = QDBusConnection::connectToBus(address_, "fake-desktop");
        return bus.registerService("org.freedesktop.Notifications") &&
               bus.registerVirtualObject("/org/freedesktop/Notifications", &service_);
    }
    QList<QVariantList> calls() const { return service_.calls(); }

private:
    // Named here: the default name follows the program's title, which a test changes, and the address takes no blank.
    QTemporaryDir folder_{QDir::tempPath() + "/novaprox-bus-XXXXXX"};
    QProcess daemon_;
    QString address_;
    QByteArray previous_;
    QThread serviceThread_;
    FakeNotificationService service_;
};

/// Every text that the operator line held, in order.
class OperatorLine : public Pattern::IObserver {
public:
    OperatorLine() { Sistema->Observers.add(this); }
    void ReceberAtualizacao() override { texts << Sistema->MsgOperador(); }
    QStringList texts;
};

TEST(Notificar, TheDesktopGetsTheProgramsNameAKindedTitleAndTheMessage) {
    TestSistema sistema;
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    ASSERT_TRUE(bus.offerService());
    SistemaInfo->SetTituloApp("Vendas Ação");

    OperatorLine linha;
    struct Caso {
        TTipoNotificacao tipo;
        const char* titulo;
    };
    for (const Caso& caso : {Caso{tnInfo, "Info: Backup"}, Caso{tnOk, "Info: Backup"}, Caso{tnAlerta, "Alerta: Backup"},
                             Caso{tnErro, "Erro: Backup"}})
        Sistema->Notificar("Cópia feita", caso.tipo, "Backup");

    const QList<QVariantList> calls = bus.calls();
    ASSERT_EQ(calls.size(), 4);
    const QStringList titulos{"Info: Backup", "Info: Backup", "Alerta: Backup", "Erro: Backup"};
    for (int index = 0; index < 4; ++index) {
        ASSERT_EQ(calls[index].size(), 8);
        EXPECT_EQ(calls[index][0].toString(), "VENDAS ACAO");
        EXPECT_EQ(calls[index][3].toString(), titulos[index]);
        EXPECT_EQ(calls[index][4].toString(), "Cópia feita");
    }
    EXPECT_EQ(linha.texts.mid(0, 2), (QStringList{"Cópia feita", ""}));
    EXPECT_EQ(linha.texts.size(), 8);
}

TEST(Notificar, WithoutANotificationServiceTheOperatorLineStillShowsTheMessage) {
    TestSistema sistema;
    OperatorLine linha;
    {
        PrivateSessionBus bus;  // a bus without the service
        ASSERT_FALSE(bus.address().isEmpty());
        Sistema->Notificar("Sem serviço", tnAlerta, "Aviso");
    }
    const QByteArray previous = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    Sistema->Notificar("Sem barramento", tnErro, "Aviso");
    qputenv("DBUS_SESSION_BUS_ADDRESS", previous);
    EXPECT_EQ(linha.texts, (QStringList{"Sem serviço", "", "Sem barramento", ""}));
    EXPECT_TRUE(Sistema->MsgOperador().isEmpty());
}

}  // namespace
}  // namespace novaprox
