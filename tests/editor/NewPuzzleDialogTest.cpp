/*
 * Draws the size dialog once into the recording graphics and checks its layout from the recorded
 * rectangles alone: the two spinners, their labels, the two buttons and the dialog's face.
 */
#include <vector>

#include <gtest/gtest.h>

#include "editor/NewPuzzleDialog.h"
#include "gw/GWDialog.h"
#include "gw/GWTestDoubles.h"

namespace {

class NewPuzzleDialogTest : public ::testing::Test, public WidgetFixture {
protected:
    NewPuzzleDialogTest()
    {
        theme->AddFieldImages();
        theme->AddDialogImages();
    }
};

TEST_F(NewPuzzleDialogTest, SpinnersStandApartAndTheButtonsAreCentredBelowThem)
{
    NewPuzzleDialog dialog(&app);
    dialog.GetDialog()->OnDraw(&app, &graphics);
    // A widget is found by the image that ends its span, so each span is one whole spinner or
    // button, and the order of the spans decides which is which below.
    std::vector<Rect> spinners = graphics.SpansEndedBy(theme->GetThemeImage(253));
    std::vector<Rect> buttons = graphics.SpansEndedBy(theme->GetThemeImage(247));
    ASSERT_EQ(spinners.size(), 2u);
    ASSERT_EQ(buttons.size(), 2u);
    const Rect& rows = spinners[0];
    const Rect& columns = spinners[1];
    EXPECT_GE(columns.top - rows.bottom, 5);
    EXPECT_FLOAT_EQ(columns.left, rows.left);
    // Each label keeps its place beside its spinner.
    const DrawRecord* rowsLabel = graphics.FindText("Rows:");
    const DrawRecord* columnsLabel = graphics.FindText("Columns:");
    ASSERT_TRUE(rowsLabel && columnsLabel);
    EXPECT_FLOAT_EQ(rowsLabel->screen.top - rows.top, 12);
    EXPECT_FLOAT_EQ(columnsLabel->screen.top - columns.top, 12);
    EXPECT_LT(columnsLabel->screen.right, columns.left);

    const Rect& ok = buttons[0];
    const Rect& cancel = buttons[1];
    EXPECT_GE(ok.top - columns.bottom, 8);
    EXPECT_FLOAT_EQ(ok.top, cancel.top);
    EXPECT_GE(cancel.left - ok.right, 8);
    const Rect face = graphics.DrawsOf(theme->GetThemeImage(280)).at(0).screen;
    // The middle of the pair may lie up to 1 pixel from the middle of the face: edges at 40 and
    // 161 give 100.5, which passes against 100.
    EXPECT_NEAR(0.5f * (ok.left + cancel.right), 0.5f * (face.left + face.right), 1);
}

}  // namespace
