#include <QApplication>
#include <QTimer>

#include "core/USistema.h"
#include "platform/Exception.h"
#include "platform/widgets/Indicators.h"
#include "support/TestSistema.h"
#include "support/widgets/Windows.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/UFrmCarregando.h"
#include "ui/dialogs/UFrmProgresso.h"

namespace novaprox {
namespace {

/// The context with the real windows in place of the recorder.
class ContextWithWindows : public testing::Test {
protected:
    ContextWithWindows() { UserInterface::install(&windows); }
    ~ContextWithWindows() override { UserInterface::install(nullptr); }

    TestSistema sistema;
    DialogUserInterface windows;
};

TEST_F(ContextWithWindows, BackgroundWorkReportsToTheProgressWindowAndClosesIt) {
    TFrmProgresso::ShowProgress("Exportando", 10);
    QWidget* progress = findWindow("FrmProgresso");
    ASSERT_NE(progress, nullptr);

    Sistema->ThreadExecute("Gravando clientes", "ignorado", 4, 1, 200, 50);
    EXPECT_EQ(child<Label>(*progress, "LbMessage").text(), "Gravando clientes");
    EXPECT_EQ(child<Label>(*progress, "LblStatus").text(), "Etapa's: 1 / 4");
    EXPECT_EQ(child<ProgressBar>(*progress, "PbProgressoMaster").totalParts(), 200);
    EXPECT_EQ(child<ProgressBar>(*progress, "PbProgressoMaster").partsComplete(), 50);
    EXPECT_THAT(visibleText(*progress), testing::Not(HasText("ignorado")));
    saveScreenshot(*progress, "progress-from-context");

    Sistema->ThreadLog("12 de 200");
    EXPECT_EQ(child<Label>(*progress, "LblStatus").text(), "12 de 200");
    Sistema->ThreadFinalize();
    EXPECT_EQ(findWindow("FrmProgresso"), nullptr);
}

TEST_F(ContextWithWindows, AnUnhandledErrorClosesTheProgressAndLoadingWindows) {
    TFrmProgresso::ShowProgress("Exportando", 10);
    TFrmCarregando::ShowForm();
    ASSERT_NE(findWindow("FrmProgresso"), nullptr);
    ASSERT_NE(findWindow("FrmCarregando"), nullptr);
    ModalUser user;
    user.thenMessage("Falha na exportação.");

    QTimer::singleShot(0, qApp, [] { throw Exception("Falha na exportação."); });
    ASSERT_TRUE(waitUntil([&] { return findWindow("FrmProgresso") == nullptr; }));
    EXPECT_EQ(findWindow("FrmCarregando"), nullptr);
}

}  // namespace
}  // namespace novaprox
