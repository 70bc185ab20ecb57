/*
 * Checks what a user sees while an archive is packed or unpacked, using the real dialog code. The
 * fixture installs a window-watching interface as the current one; each detail step first moves
 * the real bars and is then read back from the visible widgets into a list. The tests run TZipPlus
 * on entries of known size and compare that list once the call has returned.
 */
#include "platform/widgets/Indicators.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "support/ZipBuilder.h"
#include "support/widgets/Windows.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "updater/run/ZipPlus.h"

namespace novaprox {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr qsizetype kEntrySize = qsizetype{1024} * 1024;

/// The real progress window, read each time that its detail bar moves, as "status overall% detail%".
class WatchedWindows : public DialogUserInterface {
public:
    QStringList seen;
    /// Called with the window after each reading.
    std::function<void(QWidget&, const QString&)> onSeen;

    WatchedWindows() { UserInterface::install(this); }
    // Uninstalls itself so that later code does not call into a destroyed object.
    ~WatchedWindows() override { UserInterface::install(nullptr); }

    // The base class moves the bars first, so the reading shows the step just made and not the one
    // before.
    void setProgressDetail(int position, int total) override {
        DialogUserInterface::setProgressDetail(position, total);
        QWidget* window = findWindow("FrmProgresso");
        if (!window)
            return ADD_FAILURE() << "no progress window";
        const auto percent = [&](const char* name) {
            const auto* bar = window->findChild<ProgressBar*>(name);
            EXPECT_TRUE(bar && bar->isVisible()) << name;
            // Whole-number division cuts the fraction off: one eighth of the whole is 12.5 and
            // reads as "12%".
            return bar ? QString::number(bar->partsComplete() * 100 / bar->totalParts()) + '%' : QString();
        };
        const QString reading = window->findChild<Label*>("LblStatus")->text() + ' ' + percent("PbProgressoMaster") +
                                ' ' + percent("PbProgressoDetalhe");
        seen << reading;
        if (onSeen)
            onSeen(*window, reading);
    }
};

struct ZipProgressTest : testing::Test {
    ProgramFolder folder;
    WatchedWindows windows;
};

TEST_F(ZipProgressTest, UnpackingShowsHowFarTheWholeAndTheEntryAre) {
    folder.write("Temp/pack.zip",
                 zipOf({{"a.bin", QByteArray(kEntrySize, 'a')}, {"Sub/b.bin", QByteArray(kEntrySize, 'b')}}));
    // Six of the eight quarters are done at this reading, so the picture shows both bars partly
    // filled.
    windows.onSeen = [](QWidget& window, const QString& reading) {
        if (reading == "Sub/b.bin 75% 50%")
            saveScreenshot(window, "unpacking-progress");
    };

    ASSERT_TRUE(TZipPlus::DesCompactar(folder.path("Temp/pack.zip"), folder.path("Temp/out")));

    // The library reads an entry a quarter of a megabyte at a time.
    EXPECT_THAT(windows.seen,
                ElementsAre("a.bin 12% 25%", "a.bin 25% 50%", "a.bin 37% 75%", "a.bin 50% 100%", "Sub/b.bin 62% 25%",
                            "Sub/b.bin 75% 50%", "Sub/b.bin 87% 75%", "Sub/b.bin 100% 100%"));
    EXPECT_EQ(findWindow("FrmProgresso"), nullptr);
}

TEST_F(ZipProgressTest, PackingShowsHowFarTheWholeIsBesideTheEntry) {
    const QString a = folder.write("a.bin", QByteArray(kEntrySize, 'a'));
    const QString b = folder.write("b.bin", QByteArray(kEntrySize, 'b'));

    ASSERT_TRUE(TZipPlus::Compactar(folder.path("pack.zip"), QStringList{a, b}));

    QStringList second = windows.seen;
    second.removeIf([](const QString& reading) { return !reading.startsWith("b.bin "); });
    // Each passes on an empty list, so without this stop the check below could succeed with
    // nothing seen.
    ASSERT_FALSE(second.isEmpty()) << windows.seen.join(" | ").toStdString();
    // The second entry starts where the first one ended: half of the whole.
    EXPECT_THAT(second, Each(testing::Truly([](const QString& reading) {
                    // "b.bin 62% 25%" gives the field "62%", then "62" without the sign, and 62
                    // passes.
                    return reading.section(' ', 1, 1).chopped(1).toInt() >= 50;
                })))
        << second.join(" | ").toStdString();
    EXPECT_EQ(windows.seen.last(), "b.bin 100% 100%");
}

}  // namespace
}  // namespace novaprox
