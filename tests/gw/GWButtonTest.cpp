/*
 * Checks how push buttons and layered image buttons size themselves, draw and answer the mouse, by
 * running them against a fake theme and a graphics object that records its calls. A test builds a
 * button, sends it events directly or through a GWPanel, then reads back the recorded draws, the
 * look number (0 at rest, 1 under the pointer, 2 pressed) and the event log. Records, log and
 * repaint count pile up within a test, so tests clear them or compare with an earlier count. The
 * image button tests derive from the push button fixture and reuse its helpers.
 */
#include "gw/GWButton.h"

#include <gtest/gtest.h>

#include "app/InkFont.h"
#include "gw/GWImageButton.h"
#include "gw/GWPanel.h"
#include "gw/GWTestDoubles.h"

namespace {

// The fake bar: end caps 9 by 24, middles 4 by 24 (FakeTheme); captions
// 7 units per byte, 13 high, capitals 10 above the baseline.
const float CAP = FakeTheme::BUTTON_CAP_WIDTH;
const float HEIGHT = FakeTheme::BUTTON_HEIGHT;

class GWButtonTest : public ::testing::Test, protected WidgetFixture {
protected:
    // The button comes back already sized to its caption, so a test that wants another size must
    // call SetSize afterwards. A null captionFont falls back to the fixture's font.
    RefPtr<GWButton> MakeButton(SString caption, Font* captionFont = nullptr)
    {
        RefPtr<GWButton> button;
        button.Own(new GWButton(theme.Get(), captionFont != nullptr ? captionFont : font.Get()));
        button->SetText(caption);
        return button;
    }
    // Forgets earlier records, draws the control once and returns the names of its images in draw
    // order; captions are not among them. The full records of that one draw stay in graphics, so
    // tests go on to index graphics.draws after calling this.
    std::vector<std::string> Drawn(GWControl* control)
    {
        graphics.Clear();
        control->Draw(&app, &graphics);
        return graphics.ImageNames();
    }
};

TEST_F(GWButtonTest, SizesItselfToTheCaptionPlusTwoEndCapsAndToTheCapsHeight)
{
    struct Case {
        const char* caption;
        Size expected;
    };
    // Width is 7 per byte plus 18 for the two caps, so "Cancel" takes 42 + 18 = 60. The height
    // stays 24 whatever the text, and an empty caption still leaves the caps their 18.
    const Case cases[] = {
        {"", Size(2 * CAP, HEIGHT)},
        {"Ok", Size(14 + 2 * CAP, HEIGHT)},
        {"Cancel", Size(42 + 2 * CAP, HEIGHT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(MakeButton(c.caption)->GetSize(), c.expected);
    }

    // Another theme's bar: only the normal end cap counts.
    theme->SetImage(247, MakeRef<FakeImage>("wide_end", 15, 31).Get());
    theme->SetImage(249, MakeRef<FakeImage>("huge_end_ro", 50, 50).Get());
    // Two caps of 15 around a caption of 14 give 44 by 31. Had the 50 by 50 rollover cap counted,
    // the button would be 114 by 50.
    EXPECT_EQ(MakeButton("Ok")->GetSize(), Size(14 + 30, 31));
}

TEST_F(GWButtonTest, DrawsCapMiddleAndMirroredCapWithTheCaptionCentredInBlack)
{
    RefPtr<GWButton> button = MakeButton("Ok");  // 32 by 24
    button->Draw(&app, &graphics);
    // The order matters as much as the count: the caption comes last so that the bar does not
    // cover it.
    ASSERT_EQ(graphics.draws.size(), 4u);
    const DrawRecord& left = graphics.draws[0];
    const DrawRecord& middle = graphics.draws[1];
    const DrawRecord& right = graphics.draws[2];
    const DrawRecord& caption = graphics.draws[3];
    EXPECT_EQ(left.ImageName(), "btn_end");
    EXPECT_EQ(left.kind, DrawRecord::IMAGE);
    EXPECT_EQ(left.local, Rect(0, 0, CAP, HEIGHT));
    EXPECT_EQ(left.flip, Graphics::FLIP_NONE);
    EXPECT_EQ(left.color, Color::White);
    EXPECT_EQ(middle.ImageName(), "btn_middle");
    EXPECT_EQ(middle.kind, DrawRecord::IMAGE_TILED);
    // The middle fills what the caps leave, from 9 to 23. That is 14 wide for an image only 4
    // wide, hence a tiled draw with the last tile cut.
    EXPECT_EQ(middle.local, Rect(CAP, 0, 32 - CAP, HEIGHT));
    EXPECT_EQ(right.ImageName(), "btn_end");
    EXPECT_EQ(right.local, Rect(32 - CAP, 0, 32, HEIGHT));
    EXPECT_EQ(right.flip, Graphics::FLIP_HORIZONTAL);
    EXPECT_EQ(caption.kind, DrawRecord::STRING);
    EXPECT_STREQ(caption.text.GetText(), "Ok");
    EXPECT_EQ(caption.FontName(), "caption");
    EXPECT_EQ(caption.color, Color::Black);
    // The left edge is half the button less half the caption's width of 14. The top uses half the
    // capitals' height of 10, not half the text height of 13, which only shows in the bottom edge,
    // 7 + 13 = 20.
    EXPECT_EQ(caption.local, Rect(9, 7, 23, 20));  // 16 - 7, 12 - 5
}

TEST_F(GWButtonTest, AnEmptyCaptionGivesTwoEndCapsAndNoMiddle)
{
    RefPtr<GWButton> button = MakeButton("");
    EXPECT_EQ(Drawn(button.Get()), (std::vector<std::string>{"btn_end", "btn_end"}));
    // With nothing between them the caps meet: the right one starts at 9, where the left one ends,
    // and stops at 18.
    EXPECT_EQ(graphics.draws[1].local, Rect(CAP, 0, 2 * CAP, HEIGHT));
    EXPECT_EQ(graphics.FindText(""), nullptr);
}

// The caption's width and height are halved as integers, the button's as floats, and the
// difference then loses its fraction. A height of 13 in a bar of 24 shows it: 12 - 6 gives 6,
// while 12 - 6.5 would be cut to 5.
TEST_F(GWButtonTest, TheCaptionCornerHalvesWholePixelsAndTruncatesTowardZero)
{
    // A caption of capitals: its ink is the capitals' height.
    struct Case {
        int captionWidth, captionHeight;
        Size button;
        float x, y;
    };
    const Case cases[] = {
        {23, 13, Size(41, 24), 9, 6},      // 20.5 - 11 = 9.5, 12 - 6
        {20, 10, Size(40, 24), 10, 7},
        {23, 13, Size(41.6f, 25), 9, 6},   // 20.8 - 11, 12.5 - 6
        {50, 13, Size(41, 24), -4, 6},     // 20.5 - 25 = -4.5: toward zero, not down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.captionWidth << " in " << c.button.width);
        // The caption is a single byte, so the font's width per byte is also the width of the
        // whole caption.
        RefPtr<FakeFont> wide = MakeRef<FakeFont>("wide", c.captionWidth, c.captionHeight, c.captionHeight);
        RefPtr<GWButton> button = MakeButton("W", wide.Get());
        // Must follow MakeButton, which has already sized the button to the caption; the last row
        // needs a button narrower than its text.
        button->SetSize(c.button);
        graphics.Clear();
        button->Draw(&app, &graphics);
        const DrawRecord* caption = graphics.FindText("W");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->local.left, c.x);
        EXPECT_EQ(caption->local.top, c.y);
    }
}

TEST_F(GWButtonTest, CaptionsOfAnyLettersStandOnOneBaselineWithTheCapitalsCentred)
{
    // Tall letters, tails, both and neither: a caption's own ink starts and
    // ends at heights of its own, its baseline must not.
    const char* const captions[] = {"Play", "Cancel", "Ok", "Back To Menu", "gjpqy", "one"};
    RefPtr<InkFont> ink;
    ink.Own(new InkFont());
    // A string's baseline is measured down from the top of its own ink, so for a capital it equals
    // the capitals' height.
    const int capital = ink->GetStringBaseline("H");
    struct Bar {
        Size size;
        float capitalsTop;
    };
    const Bar bars[] = {
        {Size(120, HEIGHT), 6},  // 12 - 6
        {Size(120, 31), 9},      // 15.5 - 6, toward zero
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(testing::Message() << "bar " << bar.size.height);
        for (const char* text : captions) {
            SCOPED_TRACE(text);
            RefPtr<GWButton> button = MakeButton(text, ink.Get());
            button->SetSize(bar.size);
            graphics.Clear();
            button->Draw(&app, &graphics);
            const DrawRecord* caption = graphics.FindText(text);
            ASSERT_NE(caption, nullptr);
            // Top plus baseline is where the letters stand. A caption without tall letters has a
            // smaller baseline and must be drawn lower by exactly that much, so the sum is the
            // same for each text in a given bar.
            EXPECT_EQ(caption->local.top + static_cast<float>(ink->GetStringBaseline(text)),
                      bar.capitalsTop + static_cast<float>(capital));
        }
    }
}

TEST_F(GWButtonTest, AClickThatLeavesAndComesBackShowsEachLookAndRepaintsEachChange)
{
    RefPtr<GWButton> button = MakeButton("Ok");
    // The button covers 100 to 132 across and 100 to 124 down, so (110, 110) and (111, 110) hit it
    // and (300, 300) misses.
    button->SetPosition(Vec3(100, 100, 0));
    RefPtr<LoggingHandler> ok = MakeRef<LoggingHandler>(&log, "ok");
    button->AddEventHandler(ok.Get());
    RefPtr<GWPanel> panel;
    panel.Own(new GWPanel());
    panel->AddControl(button.Get());
    struct Step {
        const char* name;
        std::function<void()> run;
        int state;
        const char* cap;
    };
    // The rows are one continuous gesture and depend on their order: each starts from the state
    // the row before left behind. The mouse button stays down from "pressed" until "released",
    // even while the pointer is away.
    const Step steps[] = {
        {"at rest", [] {}, 0, "btn_end"},
        {"over", [&] { panel->OnMouseMoved(&app, 110, 110, 0, 0); }, 1, "btn_end_ro"},
        {"pressed", [&] { panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE); }, 2, "btn_end_dwn"},
        {"left", [&] { panel->OnMouseMoved(&app, 300, 300, 0, 0); }, 0, "btn_end"},
        {"back", [&] { panel->OnMouseMoved(&app, 111, 110, 0, 0); }, 1, "btn_end_ro"},
        {"released", [&] { panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE); }, 1, "btn_end_ro"},
    };
    int repaints = app.GetRepaintCount();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        EXPECT_EQ(button->GetState(), step.state);
        std::vector<std::string> drawn = Drawn(button.Get());
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0], step.cap);
        EXPECT_EQ(drawn[2], step.cap);
        // Swaps the three letters "end" at index 4, so "btn_end_ro" becomes "btn_middle_ro" and
        // "btn_end" becomes "btn_middle": caps and middle must come from the same look.
        EXPECT_EQ(drawn[1], std::string(step.cap).replace(4, 3, "middle"));
        // Exactly one repaint for each event, including the release, where the look goes from 1 to
        // 1 as seen between steps.
        EXPECT_EQ(app.GetRepaintCount(), repaints + (std::string(step.name) == "at rest" ? 0 : 1));
        repaints = app.GetRepaintCount();
    }
    // Coming back with the mouse button held shows look 1 rather than 2, yet the press is still
    // remembered, so releasing over the button clicks.
    EXPECT_EQ(log, (EventLog{"ok over", "ok press 1", "ok out", "ok over", "ok release 1", "ok click 1"}));
}

TEST_F(GWButtonTest, HandlersRunBeforeTheLookChangesAndOverKeepsAPressedLook)
{
    RefPtr<GWButton> button = MakeButton("Ok");
    RefPtr<LoggingHandler> watcher = MakeRef<LoggingHandler>(&log, "h");
    // Runs inside the notification, right after the handler has logged its event, and so records
    // the look that a handler gets to see at that moment.
    watcher->then = [&](const std::string&) { log.push_back("saw " + std::to_string(button->GetState())); };
    button->AddEventHandler(watcher.Get());
    button->MouseOver(&app);
    button->MousePressed(&app, MOUSE_LEFT);
    // A second over while pressed must not pull the look back from 2 to 1.
    button->MouseOver(&app);
    EXPECT_EQ(button->GetState(), 2);
    button->MouseReleased(&app, MOUSE_LEFT);
    button->MouseOut(&app);
    // Each "saw" is the look before the event takes effect: over sees 0 and then sets 1, press
    // sees 1 and then sets 2, release sees 2 and then sets 1, out sees 1 and then sets 0.
    EXPECT_EQ(log, (EventLog{"h over", "saw 0", "h press 1", "saw 1", "h over", "saw 2", "h release 1", "saw 2",
                             "h out", "saw 1"}));
    EXPECT_EQ(button->GetState(), 0);
}

TEST_F(GWButtonTest, ADisabledButtonKeepsItsNormalLookFadesItsCaptionAndNeverClicks)
{
    RefPtr<GWButton> button = MakeButton("Ok");
    button->SetPosition(Vec3(100, 100, 0));
    button->AddEventHandler(MakeRef<LoggingHandler>(&log, "ok").Get());
    RefPtr<GWPanel> panel;
    panel.Own(new GWPanel());
    panel->AddControl(button.Get());
    // Hovering first gives the button a rollover look for SetEnabled to drop.
    panel->OnMouseMoved(&app, 110, 110, 0, 0);
    button->SetEnabled(false);
    EXPECT_EQ(button->GetState(), 0) << "disabling drops the rollover look";
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(button->GetState(), 0);
    panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    button->Click(&app, MOUSE_LEFT);  // as a dialog's Return does
    // Disabling mutes only the click. Handlers still hear the press and the release, so a handler
    // that acts on those must check for itself whether the button is enabled.
    EXPECT_EQ(log, (EventLog{"ok over", "ok press 1", "ok release 1"}));
    std::vector<std::string> drawn = Drawn(button.Get());
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], "btn_end");
    const DrawRecord* caption = graphics.FindText("Ok");
    ASSERT_NE(caption, nullptr);
    EXPECT_LT(caption->color.a, 0.5f);

    // Enabled again it clicks, and its caption is whole.
    button->SetEnabled(true);
    log.clear();
    // No new move is needed: the pointer still rests on the button, and the panel goes on sending
    // it presses.
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(button->GetState(), 2);
    panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(log, (EventLog{"ok press 1", "ok release 1", "ok click 1"}));
    Drawn(button.Get());
    EXPECT_EQ(graphics.FindText("Ok")->color, Color::Black);
}

TEST_F(GWButtonTest, BarImagesThatAreNotLoadedCountAsNoSizeAndAreNotDrawn)
{
    theme->SetLoaded(false);
    RefPtr<GWButton> button = MakeButton("Ok");
    // Missing caps add nothing, so the width is the bare caption, 2 * 7, and the height is 0. The
    // caption is drawn all the same, even in a bar without height.
    EXPECT_EQ(button->GetSize(), Size(14, 0));
    button->Draw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_STREQ(graphics.draws[0].text.GetText(), "Ok");
}

// Adds an image button and three layer images of different sizes. The button has no caption and no
// size of its own until a test sets one. Deriving shares the helpers only; the push button tests
// are not run again for this class.
class GWImageButtonTest : public GWButtonTest {
protected:
    GWImageButtonTest() { button.Own(new GWImageButton(theme.Get(), font.Get())); }

    RefPtr<GWImageButton> button;
    RefPtr<FakeImage> face = MakeRef<FakeImage>("face", 64, 64);
    RefPtr<FakeImage> eyes = MakeRef<FakeImage>("eyes", 32, 16);
    RefPtr<FakeImage> glow = MakeRef<FakeImage>("glow", 80, 80);
};

TEST_F(GWImageButtonTest, DrawsTheLayersOfItsCurrentLookInTheOrderAdded)
{
    button->SetSize(Size(64, 64));
    button->AddImage4AllStates(face.Get(), Vec3(32, 32, 0), Vec3(32, 32, 0), Rect(0, 0, 1, 1), Graphics::FLIP_NONE,
                               Color::White, 0);
    // A layer's offset is the point of the image that lands on its position. The glow's centre is
    // (40, 40), so at (32, 32) it spans -8 to 72 and overhangs the 64 by 64 button without being
    // clipped.
    button->AddImage(glow.Get(), 1, Vec3(32, 32, 0), glow->GetCenter(), Graphics::FLIP_NONE, Color::Yellow, 0);
    button->AddImage(eyes.Get(), 1, Vec3(16, 10, 0), Vec3(), Graphics::FLIP_HORIZONTAL, Color::White, 0);
    button->AddText("Go", 2, Vec3(10, 40, 0), Vec3(), Graphics::FLIP_NONE, Color::Red, 0);
    EXPECT_EQ(Drawn(button.Get()), (std::vector<std::string>{"face"}));
    button->MouseOver(&app);
    EXPECT_EQ(Drawn(button.Get()), (std::vector<std::string>{"face", "glow", "eyes"}));
    EXPECT_EQ(graphics.draws[1].screen, Rect(-8, -8, 72, 72));
    EXPECT_EQ(graphics.draws[1].color, Color::Yellow);
    EXPECT_EQ(graphics.draws[2].screen, Rect(16, 10, 48, 26));
    EXPECT_EQ(graphics.draws[2].flip, Graphics::FLIP_HORIZONTAL);
    EXPECT_EQ(graphics.draws[2].kind, DrawRecord::PARTIAL_IMAGE);
    EXPECT_EQ(graphics.draws[2].source, Rect(0, 0, 1, 1));
    button->MousePressed(&app, MOUSE_LEFT);
    // The names leave out text, so the "Go" layer has to be looked up separately.
    EXPECT_EQ(Drawn(button.Get()), (std::vector<std::string>{"face"}));
    const DrawRecord* text = graphics.FindText("Go");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->FontName(), "caption");
    EXPECT_EQ(text->color, Color::Red);
    // The text's top-left corner sits on its position because its offset is zero; two bytes of 7
    // and a height of 13 take it to (24, 53).
    EXPECT_EQ(text->screen, Rect(10, 40, 24, 53));
    // Neither bar nor caption of the push button.
    EXPECT_EQ(graphics.draws.size(), 2u);
    // Whatever transforms the layers pushed have been popped again, so the next control draws from
    // a clean stack.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(GWImageButtonTest, ALookWithoutLayersDrawsNothing)
{
    button->AddImage(face.Get(), 0, Vec3(), Vec3(), Graphics::FLIP_NONE, Color::White, 0);
    button->MouseOver(&app);
    EXPECT_TRUE(Drawn(button.Get()).empty());
    // Not even a push or a pop is recorded for a look without layers.
    EXPECT_TRUE(graphics.calls.empty());
    // Adding layers does not size the button; a caller who wants it to be hit by the mouse has to
    // call SetSize.
    EXPECT_EQ(button->GetSize(), Size(0, 0));
}

TEST_F(GWImageButtonTest, LayersOfNoLookOrOfImagesNotLoadedAreDroppedAndClearEmptiesEveryLook)
{
    // The nearest values on either side of the valid looks, 0 to 2.
    for (int state : {-1, 3}) {
        button->AddImage(face.Get(), state, Vec3(), Vec3(), Graphics::FLIP_NONE, Color::White, 0);
        button->AddText("x", state, Vec3(), Vec3(), Graphics::FLIP_NONE, Color::White, 0);
    }
    button->AddImage(nullptr, 0, Vec3(), Vec3(), Graphics::FLIP_NONE, Color::White, 0);
    button->AddImage4AllStates(nullptr, Vec3(), Vec3(), Rect(0, 0, 1, 1), Graphics::FLIP_NONE, Color::White, 0);
    EXPECT_TRUE(Drawn(button.Get()).empty());
    EXPECT_TRUE(graphics.draws.empty());

    button->AddImage4AllStates(face.Get(), Vec3(), Vec3(), Size(10, 20), Rect(0.5f, 0, 1, 0.5f),
                               Graphics::FLIP_VERTICAL, Color::Blue, 0);
    button->ClearAllButtonInfo();
    for (int look = 0; look < 3; ++look) {
        EXPECT_TRUE(Drawn(button.Get()).empty());
        button->MouseOver(&app);
        button->MousePressed(&app, MOUSE_LEFT);
    }
}

TEST_F(GWImageButtonTest, AllStatesLayerShowsItsSourceAtItsSizeInEveryLook)
{
    // Without a size argument the layer takes the whole image's 64 by 64, although the source
    // picks only a quarter of it, so that quarter is stretched to twice its scale.
    button->AddImage4AllStates(face.Get(), Vec3(5, 5, 0), Vec3(), Rect(0, 0.5f, 0.5f, 1), Graphics::FLIP_NONE,
                               Color::White, 0);
    button->AddImage4AllStates(eyes.Get(), Vec3(), Vec3(), Size(10, 20), Rect(0.5f, 0, 1, 0.5f),
                               Graphics::FLIP_VERTICAL, Color::Blue, 0);
    // Run in order on the same button, these lead it through looks 0, 1 and 2; the first does
    // nothing because the button starts at rest.
    const std::function<void()> looks[] = {[] {}, [&] { button->MouseOver(&app); },
                                           [&] { button->MousePressed(&app, MOUSE_LEFT); }};
    for (const auto& look : looks) {
        look();
        SCOPED_TRACE(button->GetState());
        ASSERT_EQ(Drawn(button.Get()), (std::vector<std::string>{"face", "eyes"}));
        EXPECT_EQ(graphics.draws[0].size, Size(64, 64));  // the whole image's size
        EXPECT_EQ(graphics.draws[0].source, Rect(0, 0.5f, 0.5f, 1));
        EXPECT_EQ(graphics.draws[0].screen, Rect(5, 5, 69, 69));
        EXPECT_EQ(graphics.draws[1].size, Size(10, 20));
        EXPECT_EQ(graphics.draws[1].flip, Graphics::FLIP_VERTICAL);
        EXPECT_EQ(graphics.draws[1].color, Color::Blue);
    }
}

TEST_F(GWImageButtonTest, ARotatedLayerTurnsAboutItsOffsetAtItsPosition)
{
    const float quarter = 1.5707964f;
    button->AddImage(eyes.Get(), 0, Vec3(50, 50, 0), eyes->GetCenter(), Graphics::FLIP_NONE, Color::White, quarter);
    button->AddImage(eyes.Get(), 0, Vec3(50, 50, 0), eyes->GetCenter(), Graphics::FLIP_NONE, Color::White, 0);
    Drawn(button.Get());
    ASSERT_EQ(graphics.draws.size(), 2u);
    // Only the turned layer calls Rotate; a rotation of zero skips it.
    EXPECT_EQ(graphics.CallsStartingWith("Rotate").size(), 1u);
    // 32 by 16 centred on (50, 50), turned a quarter: 16 wide and 32 high.
    const Rect& turned = graphics.draws[0].screen;
    // Turning goes through floating-point sines and cosines, so the edges are compared with a
    // tolerance, while the unturned layer below must match exactly.
    EXPECT_NEAR(turned.left, 42, 1e-4);
    EXPECT_NEAR(turned.top, 34, 1e-4);
    EXPECT_NEAR(turned.right, 58, 1e-4);
    EXPECT_NEAR(turned.bottom, 66, 1e-4);
    EXPECT_EQ(graphics.draws[1].screen, Rect(34, 42, 66, 58));
}

}  // namespace
