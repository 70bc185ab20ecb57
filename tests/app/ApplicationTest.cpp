#include <QBoxLayout>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestmouse.h>

#include "app/Application.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "platform/Exception.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "support/TestSistema.h"
#include "support/widgets/Windows.h"

namespace novaprox {
namespace {

Application& application() {
    return *static_cast<Application*>(qApp);
}

/// Kept out of line, so that the stack trace names it.
[[gnu::noinline]] void saveTheCustomer() {
    throw Exception("Cliente sem CPF.");
}

TEST(Application, AnExceptionInAnEventHandlerReachesTheHandlerWithItsStackAndTheProgramGoesOn) {
    TestSistema sistema;
    Form form("FrmTeste", "Teste");
    auto* button = new Button("btnSalvar", "Salvar", &form);
    int clicks = 0;
    button->onClick = [&] {
        ++clicks;
        saveTheCustomer();
    };
    showActive(form);

    click(*button);
    ASSERT_TRUE(waitUntil([&] { return sistema.ui.shown().size() == 1; }));
    click(*button);
    ASSERT_TRUE(waitUntil([&] { return sistema.ui.shown().size() == 2; }));

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sistema.ui.shown().first(), "error: Cliente sem CPF. | Cliente sem CPF.");
    EXPECT_THAT(sistema.ui.stackTraces().first(), HasText("saveTheCustomer"));
    EXPECT_TRUE(form.isVisible());
}

TEST(Application, ExceptionsOfQueuedClosuresTimersAndOtherThreadsReachTheHandler) {
    TestSistema sistema;
    QMetaObject::invokeMethod(
        qApp, [] { throw Exception("na fila"); }, Qt::QueuedConnection);
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("no temporizador"); });
    QThread worker;
    QObject onWorker;
    onWorker.moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(
        &onWorker, [] { throw Exception("na outra linha"); }, Qt::QueuedConnection);

    ASSERT_TRUE(waitUntil([&] { return sistema.ui.shown().size() == 3; })) << sistema.ui.shown().join("\n");
    worker.quit();
    worker.wait();
    EXPECT_THAT(sistema.ui.shown(),
                testing::UnorderedElementsAre("error: na fila | na fila", "error: no temporizador | no temporizador",
                                              "error: na outra linha | na outra linha"));
}

TEST(Application, AnErrorRaisedWhileOneIsShownWaitsForIt) {
    TestSistema sistema;
    Form form("FrmTeste", "Teste");
    auto* button = new Button("btnSalvar", "Salvar", &form);
    button->onClick = [] { throw Exception("o segundo"); };
    showActive(form);
    // The first error's dialog stays up while the user clicks again.
    struct ClickingInterface : RecordingUserInterface {
        Button* button = nullptr;
        void showError(const QString& text, const QString& detail) override {
            RecordingUserInterface::showError(text, detail);
            if (text == "o primeiro")
                click(*button);
            processPendingEvents();
            shownInOrder << text;
        }
        QStringList shownInOrder;
    } clicking;
    clicking.button = button;

    QTimer::singleShot(0, qApp, [] { throw Exception("o primeiro"); });
    ASSERT_TRUE(waitUntil([&] { return clicking.shownInOrder.size() == 2; }));
    EXPECT_EQ(clicking.shownInOrder, QStringList({"o primeiro", "o segundo"}));
}

TEST(Application, WithoutAContextAnErrorGoesToTheExceptionLog) {
    ProgramFolder folder;
    RecordingUserInterface ui;
    QTimer::singleShot(0, qApp, [] { throw Exception("antes da partida"); });
    ASSERT_TRUE(waitUntil([&] { return folder.log(GetNomeLogExcecao()).contains("antes da partida"); }));
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST(Application, ABlankMessageShowsNothingButClosesTheProgressAndLoadingWindows) {
    TestSistema sistema;
    QTimer::singleShot(0, qApp, [] { throw Exception("  "); });
    ASSERT_TRUE(waitUntil([&] { return sistema.ui.closings() == 2; }));
    processPendingEvents();
    EXPECT_TRUE(sistema.ui.shown().isEmpty());
}

/// A list of five rows with the third selected, in a window of its own.
class ListForm : public Form {
public:
    ListForm() : Form("FrmLista", "Lista"), list(new ListBox("lstItens", this)) {
        (new QVBoxLayout(this))->addWidget(list);
        list->addItems({"um", "dois", "tres", "quatro", "cinco"});
        list->setCurrentRow(2);
    }

    void turnWheel(int delta) {
        QWheelEvent wheel({10, 10}, list->viewport()->mapToGlobal(QPoint(10, 10)), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }

    ListBox* const list;
};

TEST(Application, AWheelTurnMovesOneRow) {
    TestSistema sistema;
    ListForm form;
    showActive(form);
    form.list->setFocus();

    form.turnWheel(120);
    EXPECT_EQ(form.list->currentRow(), 1);
    form.turnWheel(-120);
    form.turnWheel(-120);
    EXPECT_EQ(form.list->currentRow(), 3);
    // A sideways turn is no arrow key.
    QWheelEvent sideways({10, 10}, form.list->mapToGlobal(QPoint(10, 10)), {}, {120, 0}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.list->viewport(), &sideways);
    EXPECT_EQ(form.list->currentRow(), 3);
}

TEST(Application, TellsWhetherTheLeftButtonWasDownAtTheLastEvent) {
    TestSistema sistema;
    ListForm form;
    showActive(form);

    QTest::mousePress(form.list->viewport(), Qt::LeftButton, {}, {10, 10});
    processPendingEvents();
    EXPECT_TRUE(Sistema->mouseClick());
    QTest::mouseRelease(form.list->viewport(), Qt::LeftButton, {}, {10, 10});
    QEvent next(QEvent::User);
    QApplication::sendEvent(&form, &next);
    EXPECT_FALSE(Sistema->mouseClick());
}

[[gnu::noinline]] std::unique_ptr<QWidget> openTheDatabase() {
    throw Exception("Banco de dados inacessível.");
}

TEST(Application, RunShowsTheMainWindowUntilTheProgramQuits) {
    ProgramFolder folder;
    QString title;
    const int exitCode = application().run("Novaprox Teste", [&] {
        title = Sistema->TituloApp();
        auto window = std::make_unique<Form>("FrmPrincipal", "Principal");
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
        return window;
    });

    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(title, "Novaprox Teste");
    EXPECT_EQ(Sistema, nullptr);
}

TEST(Application, RunShowsInTheErrorDialogWhyTheMainWindowCouldNotBeMadeAndFails) {
    ProgramFolder folder;
    ModalUser user;
    user.then([](QWidget& dialog) {
            EXPECT_THAT(visibleText(dialog), HasText("Banco de dados inacessível."));
            saveScreenshot(dialog, "unhandled-error");
            click(child<Label>(dialog, "LblMaisInfo"));
            pressKey(Qt::Key_Return);
        })
        .then([](QWidget& stack) {
            EXPECT_THAT(visibleText(stack), HasText("openTheDatabase"));
            saveScreenshot(stack, "unhandled-error-stack");
            pressKey(Qt::Key_Escape);
        });
    const int exitCode = application().run("Novaprox Teste", [] { return openTheDatabase(); });

    EXPECT_EQ(exitCode, EXIT_FAILURE);
}

}  // namespace
}  // namespace novaprox
