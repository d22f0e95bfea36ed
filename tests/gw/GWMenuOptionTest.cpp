/*
 * Checks the geometry, looks and events of a clickable menu option and of a picker that steps
 * through values. Both fixtures put the control in a panel, usually send mouse events through that
 * panel, and then compare what was recorded: `Drawn` repeats a draw into `graphics`, while
 * handlers write to the `log` of the shared `WidgetFixture`. A press or release carries no
 * position, so a mouse move has to come first. A control's position is its centre, so expected
 * left edges are 400 less half a width, plus any offset inside the control.
 */
#include "gw/GWMenuOption.h"

#include <gtest/gtest.h>

#include "gw/GWComboMenuOption.h"
#include "gw/GWPanel.h"
#include "gw/GWTestDoubles.h"

namespace {

// A menu option centred at (400, 300) in a panel, driven through the panel.
class GWMenuOptionTest : public ::testing::Test, protected WidgetFixture {
protected:
    // A null `marker` makes an option without markers. The option starts unlit and stays so until
    // a test moves the pointer onto it.
    RefPtr<GWMenuOption> MakeOption(Image* marker)
    {
        RefPtr<GWMenuOption> option = MakeRef<GWMenuOption>(normal.Get(), lit.Get(), marker);
        option->SetPosition(Vec3(400, 300, 0));
        panel->AddControl(option.Get());
        return option;
    }
    // The images drawn, each with its left edge on the screen.
    std::vector<std::string> Drawn()
    {
        // Clearing first leaves just the records of this draw, so the result is the current look
        // whatever was drawn before. The list keeps the drawing order, and the cast drops
        // fractions of a pixel.
        graphics.Clear();
        panel->OnDraw(&app, &graphics);
        std::vector<std::string> drawn;
        for (const DrawRecord& draw : graphics.draws) {
            drawn.push_back(draw.ImageName() + " " + std::to_string(static_cast<int>(draw.screen.left)));
        }
        return drawn;
    }

    // The normal picture is the wider one and the lit picture the taller, so a size of 200 by 64
    // has to take each dimension from a different picture. The widths also tell the looks apart by
    // left edge: 400 - 100 = 300 and 400 - 95 = 305.
    RefPtr<FakeImage> normal = MakeRef<FakeImage>("start", 200, 60);
    RefPtr<FakeImage> lit = MakeRef<FakeImage>("start_lit", 190, 64);
    RefPtr<FakeImage> marker = MakeRef<FakeImage>("marker", 30, 20);
    RefPtr<GWPanel> panel = MakeRef<GWPanel>();
};

TEST_F(GWMenuOptionTest, SizeHoldsTheLargerPictureAndBothMarkersAroundTheCentre)
{
    // Each side of the picture needs a gap of 10 and a marker of 30, so the width is 200 + 2 * 40
    // = 280. Without a marker no room is kept for one.
    struct Case {
        bool withMarker;
        float width;
    } const cases[] = {
        {true, 200 + 2 * 30 + 20},
        {false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withMarker);
        Image* markerImage = c.withMarker ? marker.Get() : nullptr;
        RefPtr<GWMenuOption> option = MakeRef<GWMenuOption>(normal.Get(), lit.Get(), markerImage);
        EXPECT_EQ(option->GetSize(), Size(c.width, 64));
        EXPECT_EQ(option->GetBoundOffset(), Vec3(c.width / 2, 32, 0));
        option->SetPosition(Vec3(400, 300, 0));
        int half = static_cast<int>(c.width / 2);
        // With markers the left edge, 400 - 140 = 260, belongs to the box and the right edge, 540,
        // does not, so 539 is the last column inside. The 64 rows start at 300 - 32 = 268, which
        // makes 331 the last row.
        EXPECT_TRUE(option->Contains(400 - half, 268));
        EXPECT_TRUE(option->Contains(400 + half - 1, 331));
        EXPECT_FALSE(option->Contains(400 - half - 1, 300));
        EXPECT_FALSE(option->Contains(400 + half, 300));
    }
}

TEST_F(GWMenuOptionTest, LooksFollowTheMouseWithMarkersTenPixelsOutsideThePicture)
{
    RefPtr<GWMenuOption> option = MakeOption(marker.Get());
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start 300"}));

    // Lit: markers centred at 400 -/+ (95 + 15 + 10) for the 190 wide lit picture.
    int repaints = app.GetRepaintCount();
    panel->OnMouseMoved(&app, 400, 300, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start_lit 305", "marker 265", "marker 505"}));
    // The count was taken before the move, so the change of look itself must have asked for a
    // repaint. How many requests it makes is left open.
    EXPECT_GT(app.GetRepaintCount(), repaints);

    // Pressed: the normal picture, still with markers, at ±(100 + 15 + 10).
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start 300", "marker 260", "marker 510"}));

    // The pointer is still over the option, so the release brings back the lit look and not the
    // plain one.
    panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start_lit 305", "marker 265", "marker 505"}));

    panel->OnMouseMoved(&app, 10, 10, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start 300"}));
}

// A null marker has to be skipped in drawing as well as in sizing. The picture keeps the left
// edges it has with markers, 305 lit and 300 pressed.
TEST_F(GWMenuOptionTest, WithoutMarkerOnlyThePictureIsDrawnAlsoWhenLit)
{
    RefPtr<GWMenuOption> option = MakeOption(nullptr);
    panel->OnMouseMoved(&app, 400, 300, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start_lit 305"}));
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"start 300"}));
}

// The handler draws the panel from inside its press callback. It still finds the markers at 265
// and 505, where the pressed look would put them at 260 and 510, so the option calls its handlers
// first and switches its look afterwards.
TEST_F(GWMenuOptionTest, HandlersHearTheClickAndRunBeforeTheLookChanges)
{
    RefPtr<GWMenuOption> option = MakeOption(marker.Get());
    RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, "start");
    std::vector<std::string> seenOnPress;
    handler->then = [&](const std::string& event) {
        // The callback gets the bare event name, while the log line has the handler's name in
        // front and a number behind.
        if (event == "press") {
            seenOnPress = Drawn();
        }
    };
    option->AddEventHandler(handler.Get());
    panel->OnMouseMoved(&app, 400, 300, 0, 0);
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(log, (EventLog{"start over", "start press 1", "start release 1", "start click 1"}));
    EXPECT_EQ(seenOnPress, (std::vector<std::string>{"start_lit 305", "marker 265", "marker 505"}));
}

// A picker centred at (400, 300): 20-pixel arrows around 100 by 40
// pictures, so its hit box runs from 330 to 470.
class GWComboMenuOptionTest : public ::testing::Test, protected WidgetFixture {
protected:
    // The image members are initialised before this body runs, although they are declared further
    // down, so they can be handed to the theme here. The theme must have them before a picker is
    // built from it: 17 is the plain arrow and 18 the lit one.
    GWComboMenuOptionTest()
    {
        theme->SetImage(17, arrow.Get());
        theme->SetImage(18, litArrow.Get());
    }
    // Values run from 0 to `options` - 1 and match the picture names, so "mode2" on the screen
    // means value 2. The first option added is the one selected at the start.
    RefPtr<GWComboMenuOption> MakeCombo(int options)
    {
        RefPtr<GWComboMenuOption> combo = MakeRef<GWComboMenuOption>(theme.Get());
        for (int value = 0; value < options; ++value) {
            std::string name = "mode" + std::to_string(value);
            // These temporary references end with the statement, so the picker has to hold the
            // images itself for later draws.
            combo->AddOption(value, MakeRef<FakeImage>(name, 100, 40).Get(),
                             MakeRef<FakeImage>(name + "_lit", 100, 40).Get());
        }
        combo->SetPosition(Vec3(400, 300, 0));
        panel->AddControl(combo.Get());
        combo->AddEventHandler(handler.Get());
        return combo;
    }
    void ClickAt(int x)
    {
        // The move picks the spot for the press and release that follow. It also leaves the
        // pointer there, so the part under it is lit after the click.
        panel->OnMouseMoved(&app, x, 300, 0, 0);
        panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
        panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    }
    // Each image drawn with its left edge and flip.
    std::vector<std::string> Drawn()
    {
        graphics.Clear();
        panel->OnDraw(&app, &graphics);
        std::vector<std::string> drawn;
        for (const DrawRecord& draw : graphics.draws) {
            // Both arrows use one image, and the flip is what marks the left one.
            drawn.push_back(draw.ImageName() + " " + std::to_string(static_cast<int>(draw.screen.left)) +
                            (draw.flip == Graphics::FLIP_HORIZONTAL ? " mirrored" : ""));
        }
        return drawn;
    }

    RefPtr<FakeImage> arrow = MakeRef<FakeImage>("arrow", 20, 30);
    RefPtr<FakeImage> litArrow = MakeRef<FakeImage>("arrow_hl", 20, 30);
    RefPtr<GWPanel> panel = MakeRef<GWPanel>();
    RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, "mode");
};

// Measured from the left edge at 330, the left arrow takes offsets 0 to 19, the middle 20 to 120
// and the right arrow 121 to 139. Each row starts from the value the row before left behind, so
// the rows can't be reordered: 0 goes back to 2 and 1, then forward to 2, 0, 1, 2 and 0.
TEST_F(GWComboMenuOptionTest, LeftArrowStepsBackAndTheRestStepsForwardWrappingRound)
{
    RefPtr<GWComboMenuOption> combo = MakeCombo(3);
    EXPECT_EQ(combo->GetSize(), Size(140, 40));
    EXPECT_EQ(combo->GetBoundOffset(), Vec3(70, 20, 0));
    struct Step {
        int x;
        int value;
    } const steps[] = {
        {331, 2},  // left arrow, from the first option back to the last
        {349, 1},  // the arrow's last pixel
        {350, 2},  // the middle starts where the arrow ends
        {400, 0},
        {450, 1},  // the middle's last pixel: width - arrow width
        {451, 2},  // right arrow
        {469, 0},
    };
    // Entering the picker here uses up the "over" event. The clear in the loop drops it, so the
    // first row logs the same three entries as the others.
    panel->OnMouseMoved(&app, 400, 300, 0, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        log.clear();
        ClickAt(step.x);
        EXPECT_EQ(combo->GetValue(), step.value);
        // OnChanged, never OnClick; the handler reads the new value.
        EXPECT_EQ(log, (EventLog{"mode press 1", "mode release 1", "mode changed"}));
    }
}

TEST_F(GWComboMenuOptionTest, HandlersReadTheNewValueInOnChanged)
{
    RefPtr<GWComboMenuOption> combo = MakeCombo(3);
    // No option has the value -1, so a callback that never came would show up in the check.
    int seen = -1;
    handler->then = [&](const std::string& event) {
        if (event == "changed") {
            seen = combo->GetValue();
        }
    };
    ClickAt(400);
    EXPECT_EQ(seen, 1);
}

TEST_F(GWComboMenuOptionTest, ExactlyOnePartIsLitUnderThePointerAndStaysLitAfterAClick)
{
    RefPtr<GWComboMenuOption> combo = MakeCombo(3);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0 350", "arrow 330 mirrored", "arrow 450"}));

    panel->OnMouseMoved(&app, 400, 300, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0_lit 350", "arrow 330 mirrored", "arrow 450"}));
    panel->OnMouseMoved(&app, 335, 300, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0 350", "arrow_hl 330 mirrored", "arrow 450"}));

    // Held: nothing lit.
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0 350", "arrow 330 mirrored", "arrow 450"}));
    // The release steps back from 0 to 2 and lights the arrow again, since the pointer has not
    // moved.
    panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode2 350", "arrow_hl 330 mirrored", "arrow 450"}));

    // 465 lies on the right arrow, so value 2 wraps to 0 and the light moves to that side.
    ClickAt(465);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0 350", "arrow 330 mirrored", "arrow_hl 450"}));

    panel->OnMouseMoved(&app, 10, 10, 0, 0);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0 350", "arrow 330 mirrored", "arrow 450"}));
}

TEST_F(GWComboMenuOptionTest, ZoneChangesAloneAskForARepaint)
{
    RefPtr<GWComboMenuOption> combo = MakeCombo(2);
    panel->OnMouseMoved(&app, 400, 300, 0, 0);
    // Taken after the pointer has entered, so a repaint for the entry is not counted. 400 and 401
    // are both in the middle zone, while 340 is offset 10, on the left arrow.
    int repaints = app.GetRepaintCount();
    panel->OnMouseMoved(&app, 401, 300, 0, 0);
    EXPECT_EQ(app.GetRepaintCount(), repaints);
    panel->OnMouseMoved(&app, 340, 300, 0, 0);
    EXPECT_EQ(app.GetRepaintCount(), repaints + 1);
}

TEST_F(GWComboMenuOptionTest, SetSelectedValueTakesTheFirstMatchTellsNobodyAndKeepsAnUnknownValue)
{
    RefPtr<GWComboMenuOption> combo = MakeCombo(3);
    // A second option with value 1. If the last match won, the picture drawn below would be
    // "again" and not "mode1".
    combo->AddOption(1, MakeRef<FakeImage>("again", 100, 40).Get(), MakeRef<FakeImage>("again_lit", 100, 40).Get());
    int repaints = app.GetRepaintCount();
    combo->SetSelectedValue(1);
    EXPECT_EQ(combo->GetValue(), 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode1 350", "arrow 330 mirrored", "arrow 450"}));
    combo->SetSelectedValue(7);
    EXPECT_EQ(combo->GetValue(), 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode1 350", "arrow 330 mirrored", "arrow 450"}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.GetRepaintCount(), repaints);
}

TEST_F(GWComboMenuOptionTest, GrowsToItsLargestPictureButNotForLitPictures)
{
    RefPtr<GWComboMenuOption> combo = MakeRef<GWComboMenuOption>(theme.Get());
    struct Step {
        int width;
        int height;
        int litWidth;
        Size size;
    } const steps[] = {
        {100, 40, 100, Size(140, 40)},
        {80, 50, 300, Size(140, 50)},  // taller only: the width stays
        {60, 20, 60, Size(140, 50)},   // smaller: nothing shrinks
        {120, 30, 120, Size(160, 50)},
    };
    // Width and height grow independently, each to the largest normal picture so far, with two
    // arrows of 20 added to the width. Were lit pictures counted, the second step would give 300 +
    // 40 = 340 by 90.
    for (const Step& step : steps) {
        combo->AddOption(0, MakeRef<FakeImage>("n", step.width, step.height).Get(),
                         MakeRef<FakeImage>("l", step.litWidth, 90).Get());
        EXPECT_EQ(combo->GetSize(), step.size);
        EXPECT_EQ(combo->GetBoundOffset(), Vec3(step.size.width / 2, step.size.height / 2, 0));
    }
}

TEST_F(GWComboMenuOptionTest, WithoutOptionsItReportsZeroIgnoresClicksAndDrawsOnlyTheArrows)
{
    RefPtr<GWComboMenuOption> combo = MakeCombo(0);
    EXPECT_EQ(combo->GetValue(), 0);
    // The picker is called directly here, so the outcome does not depend on the panel finding it
    // under the pointer. Both a middle click and one at its corner must leave it alone.
    combo->MouseMoved(&app, 5, 5);
    combo->Click(&app, MOUSE_LEFT);
    combo->MouseMoved(&app, 0, 0);
    combo->Click(&app, MOUSE_LEFT);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(combo->GetValue(), 0);
    // The arrows stand as in a box of no width: the left one starts at 400 and the right one ends
    // there, at 400 - 20 = 380.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"arrow 400 mirrored", "arrow 380"}));
}

TEST_F(GWComboMenuOptionTest, ArrowsThatAreNotLoadedTakeNoWidthAndDrawNothing)
{
    // Set before the picker is built, so the arrows count as not loaded both when it is made and
    // when options are added. The width is then the picture's 100 alone, starting at 400 - 50 =
    // 350.
    theme->SetLoaded(false);
    RefPtr<GWComboMenuOption> combo = MakeCombo(2);
    EXPECT_EQ(combo->GetSize(), Size(100, 40));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mode0 350"}));
    ClickAt(350);  // no arrow: the left edge is middle
    EXPECT_EQ(combo->GetValue(), 1);
}

}  // namespace
