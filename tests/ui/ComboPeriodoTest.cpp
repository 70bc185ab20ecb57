/*
 * Tests a pair of date edits through the keyboard and through their setters, with the clock fixed
 * at 05/03/2026 14:05:09. The fixture places a further edit, EdtDepois, below the period, so the
 * name of the focused control tells whether Tab was allowed to leave the final date. Outcomes are
 * read from the edits' text, the DateTime values and ValidaData().
 */
#include <QApplication>
#include <QBoxLayout>

#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "support/FakeClock.h"
#include "support/widgets/Windows.h"
#include "ui/ComboPeriodo.h"

namespace novaprox {
namespace {

class Period : public testing::Test {
protected:
    Period() : form("FrmPeriodo", "Período") {
        // The form is the parent of both controls and deletes them, so the fixture keeps plain
        // pointers.
        periodo = new TComboPeriodo(&form);
        periodo->setTitle("Período");
        next = new Edit("EdtDepois", &form);
        auto* column = new QVBoxLayout(&form);
        column->addWidget(periodo);
        column->addWidget(next);
        column->addStretch();
        showActive(form);
    }

    /// Types a date into the final edit and moves on with Tab.
    void leaveFinalWith(const QString& date) {
        periodo->EdtData_Final->setFocus();
        // With the old date selected, the typed digits replace it; the slashes are not typed, so
        // "05032026" means 05/03/2026.
        periodo->EdtData_Final->selectAll();
        typeText(date + "\t");
    }

    // Fixed before the constructor's body makes the control, which starts at the current moment.
    FakeClock clock{DateTime(2026, 3, 5, 14, 5, 9)};
    Form form;
    TComboPeriodo* periodo;
    Edit* next;
    // In tests that queue no step, a message box counts as a failure.
    ModalUser user;
};

TEST_F(Period, StartsAtTheMomentItIsMade) {
    EXPECT_EQ(periodo->DataInicial(), DateTime(2026, 3, 5, 14, 5, 9));
    EXPECT_EQ(periodo->DataFinal(), DateTime(2026, 3, 5, 14, 5, 9));
    EXPECT_EQ(periodo->EdtData_Inicial->text(), "05/03/2026");
    EXPECT_TRUE(periodo->ValidaData());
    EXPECT_GE(periodo->width(), 250);
    EXPECT_EQ(periodo->LblAte->text(), "<< até >>");
    saveScreenshot(form, "date range");
}

TEST_F(Period, AFinalDateBeforeTheInitialOneIsClearedAndTold) {
    // Queued before the typing, since the message may open while the Tab is still being handled.
    user.thenMessage("A Data Final não pode ser menor que a data inicial!");
    leaveFinalWith("04032026");
    EXPECT_TRUE(waitUntil([&] { return focusedName() == "EdtData_Inicial"; }));
    EXPECT_EQ(periodo->EdtData_Final->text(), "");
    EXPECT_TRUE(periodo->DataFinal().isEmpty());
    EXPECT_FALSE(periodo->ValidaData());
}

TEST_F(Period, TheSameDayPassesWhateverItsTime) {
    // 18:00 is later than the final 14:05:09, but only the days are compared and both are 5 March.
    periodo->SetDataInicial(DateTime(2026, 3, 5, 18, 0, 0));
    leaveFinalWith("05032026");
    EXPECT_EQ(focusedName(), "EdtDepois");
    // The final edit keeps the time it was made at, which is earlier in the day than the initial date.
    EXPECT_EQ(periodo->DataFinal(), DateTime(2026, 3, 5, 14, 5, 9));
    EXPECT_TRUE(periodo->ValidaData());
}

TEST_F(Period, DatesMayBeEmpty) {
    periodo->SetDataInicial({});
    EXPECT_EQ(periodo->EdtData_Inicial->text(), "");
    EXPECT_FALSE(periodo->ValidaData());
    // An empty initial date sets no lower bound, so 2020 passes without a message even though
    // ValidaData() refuses the period.
    leaveFinalWith("01012020");
    EXPECT_EQ(focusedName(), "EdtDepois");
    // A newly typed day comes out at midnight, whereas typing the day already held keeps its time,
    // as the test above shows.
    EXPECT_EQ(periodo->DataFinal(), DateTime(2020, 1, 1));

    periodo->SetDataInicial(DateTime(2026, 3, 1));
    periodo->SetDataFinal({});
    periodo->EdtData_Final->setFocus();
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "EdtDepois");
    EXPECT_TRUE(periodo->DataFinal().isEmpty());
}

TEST_F(Period, EnterMovesFromDateToDate) {
    periodo->setFocus();
    EXPECT_EQ(focusedName(), "EdtData_Inicial");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "EdtData_Final");
}

TEST_F(Period, ResizingKeepsTheEditsInPlace) {
    const QRect initial = periodo->EdtData_Inicial->geometry();
    const QRect final = periodo->EdtData_Final->geometry();
    int resized = 0;
    periodo->onResize = [&] { ++resized; };
    periodo->resize(periodo->width() + 200, periodo->height() + 40);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(periodo->EdtData_Inicial->geometry(), initial);
    EXPECT_EQ(periodo->EdtData_Final->geometry(), final);
    EXPECT_GE(initial.width(), 90);
    EXPECT_GE(initial.top(), 15);
    EXPECT_EQ(initial.left(), 5);
    // QRect::right() is left + width - 1, hence the added 1: an edit at 5 with a width of 90 has
    // its right at 94, so the label would start at 94 + 1 + 15 = 110.
    EXPECT_EQ(periodo->LblAte->x(), initial.right() + 1 + 15);
    EXPECT_EQ(final.left(), periodo->LblAte->geometry().right() + 1 + 5);
    // The date and its calendar button fit.
    const QFontMetrics metrics = periodo->EdtData_Inicial->fontMetrics();
    EXPECT_GT(initial.width(), metrics.horizontalAdvance("00/00/0000") + 20);
}

TEST_F(Period, TheHotFrameIsSetOnBothEdits) {
    periodo->SetFrameHotTrack(true);
    EXPECT_TRUE(periodo->FrameHotTrack());
    EXPECT_TRUE(periodo->EdtData_Final->frame.hotTrack);
    periodo->SetFrameHotTrack(false);
    EXPECT_FALSE(periodo->EdtData_Final->frame.visible);
    EXPECT_FALSE(periodo->FrameHotTrack());
}

}  // namespace
}  // namespace novaprox
