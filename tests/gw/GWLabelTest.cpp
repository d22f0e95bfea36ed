/*
 * Checks GWLabel: how it measures its text, which of its two colours it shows, and which events
 * its handlers hear. Most tests call the label directly and read its size, its colours or the text
 * recorded by the graphics double. The click test puts it in a GWPanel instead, because the panel
 * turns pointer positions into events for the control under them. The expected sizes rest on the
 * fixture's font, which gives 7 pixels a character and 13 a line.
 */
#include "gw/GWLabel.h"

#include <gtest/gtest.h>

#include "gw/GWPanel.h"
#include "gw/GWTestDoubles.h"

namespace {

const Color TRANSLUCENT_RED(1.0f, 0.0f, 0.0f, 0.5f);

// Compares exactly and includes alpha, which is all that separates TRANSLUCENT_RED from an opaque
// red.
bool SameColor(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class GWLabelTest : public ::testing::Test, protected WidgetFixture {
protected:
    RefPtr<GWLabel> MakeLabel(const Color& color, SString text)
    {
        RefPtr<GWLabel> label;
        label.Own(new GWLabel(font.Get(), color, text));
        return label;
    }
};

TEST_F(GWLabelTest, SizesItselfToItsTextInItsFont)
{
    RefPtr<GWLabel> label = MakeLabel(Color::Red, "Help");
    // Four characters of 7 are 28. The size follows each SetText at once, with no draw in between.
    EXPECT_EQ(label->GetSize(), Size(28, 13));
    label->SetText("Topics");
    EXPECT_EQ(label->GetSize(), Size(42, 13));
    // An empty text is measured by the font, which gives a line's height.
    label->SetText("");
    EXPECT_EQ(label->GetSize(), Size(0, 13));
    EXPECT_STREQ(label->GetText().GetText(), "");
    // Lines are measured as they are drawn: the widest line, and each
    // line's height with the renderer's gap between lines.
    label->SetText("Close\nHelp me");
    EXPECT_EQ(label->GetSize(), Size(49, 13 + 3 + 13));
    label->SetText("Ends\n");
    // The newline at the end opens a second, empty line that counts in full: 13 + 3 + 13 = 29.
    EXPECT_EQ(label->GetSize(), Size(28, 29));
}

// Either order works: a text set before the font is measured as soon as the font arrives. A label
// that was never given a text stays at (0, 0) even with a font, unlike one set to an empty text,
// which has a line's height.
TEST_F(GWLabelTest, WithoutAFontOrTextTheSizeIsZero)
{
    RefPtr<GWLabel> label;
    label.Own(new GWLabel());
    label->SetText("Help");
    EXPECT_EQ(label->GetSize(), Size(0, 0));
    label->SetFont(font.Get());
    EXPECT_EQ(label->GetSize(), Size(28, 13));

    RefPtr<GWLabel> empty;
    empty.Own(new GWLabel());
    empty->SetFont(font.Get());
    EXPECT_EQ(empty->GetSize(), Size(0, 0));
}

// The label goes by whether the two colours are equal at the time of SetColor, not by whether
// SetHoverColor was called. That is why a hover colour set to the same red turns white along with
// the label.
TEST_F(GWLabelTest, SetColorCarriesAHoverColourThatWasNeverSetApart)
{
    struct Case {
        const char* name;
        Color color;
        bool setHover;
        Color hover;
        Color expectedHover;  // after SetColor(white)
    };
    const Case cases[] = {
        {"separate yellow hover stays", Color::Red, true, Color::Yellow, Color::Yellow},
        {"hover never set follows", Color::Red, false, Color::Red, Color::White},
        {"hover set to the same colour follows", Color::Red, true, Color::Red, Color::White},
        {"hover differing only in alpha stays", Color::Red, true, TRANSLUCENT_RED, TRANSLUCENT_RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<GWLabel> label = MakeLabel(c.color, "Help");
        if (c.setHover) {
            label->SetHoverColor(c.hover);
        }
        label->SetColor(Color::White);
        EXPECT_TRUE(SameColor(label->GetColor(), Color::White));
        EXPECT_TRUE(SameColor(label->GetHoverColor(), c.expectedHover));
    }
}

TEST_F(GWLabelTest, DrawsInTheHoverColourWhileThePointerIsOverIt)
{
    RefPtr<GWLabel> label = MakeLabel(Color::Red, "Help");
    label->SetHoverColor(Color::Yellow);
    // The steps run in this order on one label, and each starts from the colours and the pointer
    // state the one before left behind. The yellow hover colour, for example, is replaced by blue
    // before it could show again.
    const struct {
        const char* step;
        std::function<void()> run;
        Color shown;
    } steps[] = {
        {"at rest", [] {}, Color::Red},
        {"over", [&] { label->MouseOver(&app); }, Color::Yellow},
        {"colour set while over shows at once", [&] { label->SetColor(Color::White); }, Color::White},
        {"hover set while over waits", [&] { label->SetHoverColor(Color::Blue); }, Color::White},
        {"out and over again", [&] {
             label->MouseOut(&app);
             label->MouseOver(&app);
         }, Color::Blue},
        {"out", [&] { label->MouseOut(&app); }, Color::White},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        graphics.Clear();
        label->Draw(&app, &graphics);
        const DrawRecord* text = graphics.FindText("Help");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(SameColor(text->color, step.shown));
        EXPECT_EQ(text->FontName(), "caption");
        EXPECT_EQ(text->local, Rect(0, 0, 28, 13));
    }
    // One repaint for each time the pointer came or went: over, then out and over, then out. The
    // two steps that set a colour ask for none.
    EXPECT_EQ(app.GetRepaintCount(), 4);
}

TEST_F(GWLabelTest, AClickReachesItsHandlersButMovingOverItDoesNot)
{
    RefPtr<GWLabel> label = MakeLabel(Color::Red, "Topic");
    label->SetPosition(Vec3(100, 100, 0));
    RefPtr<LoggingHandler> topic = MakeRef<LoggingHandler>(&log, "topic");
    label->AddEventHandler(topic.Get());
    RefPtr<GWPanel> panel;
    panel.Own(new GWPanel());
    panel->AddControl(label.Get());
    // The press and release carry no position, so the panel has to learn from a move which control
    // is meant. "Topic" covers 35 by 13 from (100, 100), so (105, 105) is on it and (300, 300) is
    // off it.
    panel->OnMouseMoved(&app, 105, 105, 0, 0);
    panel->OnMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    panel->OnMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    panel->OnMouseMoved(&app, 300, 300, 0, 0);
    EXPECT_EQ(log, (EventLog{"topic press 1", "topic release 1", "topic click 1"}));
}

// The label hands its whole text to the graphics in one call, newline included, and leaves the
// splitting into lines to the renderer.
TEST_F(GWLabelTest, ALabelWithoutAFontDrawsNothingAndSeveralLinesDrawAsOneText)
{
    RefPtr<GWLabel> bare;
    bare.Own(new GWLabel());
    bare->SetText("Nothing");
    bare->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.draws.empty());

    RefPtr<GWLabel> lines = MakeLabel(Color::White, "One\nTwo");
    lines->Draw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_STREQ(graphics.draws[0].text.GetText(), "One\nTwo");
}

}  // namespace
