/*
 * Checks what check boxes and radio boxes draw, when they change state and whom they tell. Mouse
 * input goes through the fixture's panel, handlers write to a shared event log, and drawing is
 * read back from recorded calls. The two kinds differ in ways callers depend on: a check box flips
 * on a click and announces even a change made by code, while a radio box is chosen on the press
 * through its group and stays silent when set by code. Tests that compare event order clear the
 * log after their setup, since moving the pointer logs events too.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InkFont.h"
#include "gw/GWCheckbox.h"
#include "gw/GWPanel.h"
#include "gw/GWRadioBox.h"
#include "gw/RadioBoxGroup.h"
#include "gw/ScrollFixture.h"

namespace {

// Boxes 24 by 24, drawn from the theme's square and round images.
class ChoiceTest : public ::testing::Test, public ScrollFixture {
protected:
    // Gives the four box images distinct names, so a test can read the checked state from what was
    // drawn.
    ChoiceTest()
    {
        theme->SetImage(CHECKBOX_CHECKED_IMAGE, MakeRef<FakeImage>("square_hl", 24, 24).Get());
        theme->SetImage(CHECKBOX_UNCHECKED_IMAGE, MakeRef<FakeImage>("square", 24, 24).Get());
        theme->SetImage(RADIO_CHECKED_IMAGE, MakeRef<FakeImage>("round_hl", 24, 24).Get());
        theme->SetImage(RADIO_UNCHECKED_IMAGE, MakeRef<FakeImage>("round", 24, 24).Get());
    }

    // The handler logs its line first and then runs the callback, which receives the bare word,
    // "click" rather than "click 1". Once this returns, only the control keeps the handler alive.
    void Log(GWControl* control, const std::string& name, std::function<void(const std::string&)> then = {})
    {
        RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, name);
        handler->then = then;
        control->AddEventHandler(handler.Get());
    }
    // The move has to come first: press and release carry no coordinates and go to whatever lies
    // under the pointer.
    void ClickAt(int x, int y, MouseButton button = MOUSE_LEFT)
    {
        MoveTo(x, y);
        Press(button);
        Release(button);
    }
    // Only the first draw counts, which for a box is its image, ahead of any caption. An empty
    // result means nothing was drawn.
    std::string DrawnImage()
    {
        graphics.Clear();
        panel->OnDraw(&app, &graphics);
        return graphics.draws.empty() ? "" : graphics.draws[0].ImageName();
    }
};

// Handing the group to the constructor only tells the box whom to ask; AddRadioBox is what makes
// it a member that the group unchecks and notifies. Members are announced in the order they were
// added here.
RefPtr<GWRadioBox> AddBox(GWPanel* panel, RadioBoxGroup* group, float x)
{
    RefPtr<GWRadioBox> box;
    box.Own(new GWRadioBox(group));
    box->SetPosition(Vec3(x, 100, 0));
    box->SetSize(Size(24, 24));
    group->AddRadioBox(box.Get());
    panel->AddControl(box.Get());
    return box;
}

TEST_F(ChoiceTest, CheckBoxClickTellsTheOldStateThenTheNew)
{
    RefPtr<GWCheckbox> box;
    box.Own(new GWCheckbox(font.Get()));
    box->SetPosition(Vec3(50, 60, 0));
    box->SetSize(Size(200, 24));
    panel->AddControl(box.Get());
    Log(box.Get(), "box", [&](const std::string& event) {
        if (event == "click" || event == "changed") {
            log.push_back(box->IsChecked() ? "checked" : "unchecked");
        }
    });
    EXPECT_EQ(DrawnImage(), "square");

    int repaints = app.GetRepaintCount();
    ClickAt(60, 70);
    // A click handler still sees the box unchecked, because the flip comes after the click
    // notification. Code that needs the new state has to listen for the change instead.
    EXPECT_EQ(log, (EventLog{"box over", "box press 1", "box release 1", "box click 1", "unchecked",
                             "box changed", "checked"}));
    EXPECT_GT(app.GetRepaintCount(), repaints);
    EXPECT_EQ(DrawnImage(), "square_hl");

    // Any button flips it, back and forth; the whole hit box toggles.
    ClickAt(240, 70, MOUSE_RIGHT);
    EXPECT_FALSE(box->IsChecked());
    ClickAt(240, 70, MOUSE_MIDDLE);
    EXPECT_TRUE(box->IsChecked());
}

TEST_F(ChoiceTest, SetCheckedAlwaysAnnouncesAndNeverRepaints)
{
    struct Case {
        bool before;
        bool set;
    };
    const Case cases[] = {{false, true}, {true, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        RefPtr<GWCheckbox> box;
        box.Own(new GWCheckbox(font.Get()));
        // Set before the handler is attached, so the log holds only the call under test.
        box->SetChecked(c.before);
        log.clear();
        Log(box.Get(), "box");
        int repaints = app.GetRepaintCount();
        box->SetChecked(c.set);
        EXPECT_EQ(box->IsChecked(), c.set);
        // Setting the value it already has is announced too, so a handler that calls SetChecked on
        // its own box would call itself again without end.
        EXPECT_EQ(log, EventLog{"box changed"}) << c.before << " set to " << c.set;
        // The caller has to ask for the repaint when the box is on screen.
        EXPECT_EQ(app.GetRepaintCount(), repaints);
    }
}

TEST_F(ChoiceTest, CheckBoxDrawsItsCaptionRightOfTheBoxAfterItsPadding)
{
    RefPtr<GWCheckbox> box;
    {
        // The screen may let its font go: the box keeps it.
        RefPtr<FakeFont> own = MakeRef<FakeFont>("own");
        box.Own(new GWCheckbox(own.Get()));
    }
    box->SetPosition(Vec3(50, 60, 0));
    box->SetText("Sound");
    box->SetPadding(Vec3(10, 8, 0));
    EXPECT_EQ(box->GetSize(), Size()) << "the caption does not size the box";
    panel->AddControl(box.Get());
    panel->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_EQ(graphics.draws[0].screen, Rect(50, 60, 74, 84));
    const DrawRecord* caption = graphics.FindText("Sound");
    ASSERT_NE(caption, nullptr);
    // Position 50, image width 24 and padding 10 make 84; down, 60 and padding 8 make 68.
    EXPECT_EQ(caption->screen.left, 84);
    EXPECT_EQ(caption->screen.top, 68);
    EXPECT_EQ(caption->color, Color::White);
    EXPECT_EQ(caption->FontName(), "own");
    EXPECT_EQ(graphics.GetPushDepth(), 0u);

    // Never sized, it is drawn but never hit.
    EXPECT_EQ(panel->FindControlAt(50, 60), nullptr);
    ClickAt(55, 65);
    EXPECT_FALSE(box->IsChecked());
}

TEST_F(ChoiceTest, CheckBoxCaptionsOfAnyLettersStandOnOneBaselineUnderThePadding)
{
    // The padding places the capitals' top: a caption without tall
    // letters, or with a tail, stands where one of capitals does.
    RefPtr<InkFont> ink;
    ink.Own(new InkFont());
    const float capital = static_cast<float>(ink->GetStringBaseline("H"));
    for (const char* text : {"Sound", "Play the PLEASE sound", "gjpqy", "on"}) {
        SCOPED_TRACE(text);
        RefPtr<GWCheckbox> box;
        box.Own(new GWCheckbox(ink.Get()));
        box->SetText(text);
        box->SetPadding(Vec3(10, 8, 0));
        graphics.Clear();
        box->Draw(&app, &graphics);
        const DrawRecord* caption = graphics.FindText(text);
        ASSERT_NE(caption, nullptr);
        // Drawn without a panel and checked in local coordinates, so no position enters: the
        // baseline lies one capital's height below the padding of 8, and the left edge is 24 + 10
        // = 34.
        EXPECT_EQ(caption->local.top + static_cast<float>(ink->GetStringBaseline(text)), 8 + capital);
        EXPECT_EQ(caption->local.left, 34);
    }
}

TEST_F(ChoiceTest, RadioPressChoosesAndTheGroupAnnouncesEveryMember)
{
    RefPtr<RadioBoxGroup> group = MakeRef<RadioBoxGroup>();
    RefPtr<GWRadioBox> first = AddBox(panel.Get(), group.Get(), 100);
    RefPtr<GWRadioBox> second = AddBox(panel.Get(), group.Get(), 200);
    RefPtr<GWRadioBox> third = AddBox(panel.Get(), group.Get(), 300);
    first->SetChecked(true);
    Log(first.Get(), "first");
    Log(second.Get(), "second");
    Log(third.Get(), "third");

    MoveTo(310, 110);
    // Drops the "over" that the move has just logged.
    log.clear();
    int repaints = app.GetRepaintCount();
    Press(MOUSE_LEFT);
    // The chosen box is announced first on its own, then the group goes through its members in
    // order, so the third box hears of the change twice and the unchanged second box hears of it
    // once.
    EXPECT_EQ(log, (EventLog{"third press 1", "third changed", "first changed", "second changed", "third changed"}));
    EXPECT_GT(app.GetRepaintCount(), repaints);
    EXPECT_FALSE(first->IsChecked());
    EXPECT_FALSE(second->IsChecked());
    EXPECT_TRUE(third->IsChecked());
    log.clear();
    Release(MOUSE_LEFT);
    EXPECT_EQ(log, (EventLog{"third release 1", "third click 1"}));

    // A press on the chosen box only tells of the press.
    log.clear();
    repaints = app.GetRepaintCount();
    Press(MOUSE_RIGHT);
    // The group is left alone when nothing would change: no announcement and no repaint, whichever
    // mouse button is used.
    EXPECT_EQ(log, EventLog{"third press 2"});
    EXPECT_EQ(app.GetRepaintCount(), repaints);
    Release(MOUSE_RIGHT);

    graphics.Clear();
    panel->OnDraw(&app, &graphics);
    EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"round", "round", "round_hl"}));
}

// Unlike a check box, a radio box can be preset by code without handlers running. Its group is not
// involved either, so the caller must keep to one checked box.
TEST_F(ChoiceTest, RadioSetCheckedTellsNobody)
{
    RefPtr<RadioBoxGroup> group = MakeRef<RadioBoxGroup>();
    RefPtr<GWRadioBox> box = AddBox(panel.Get(), group.Get(), 100);
    Log(box.Get(), "box");
    int repaints = app.GetRepaintCount();
    box->SetChecked(true);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.GetRepaintCount(), repaints);
}

TEST_F(ChoiceTest, ChoosingABoxOutsideTheGroupUnchecksEveryMember)
{
    RefPtr<RadioBoxGroup> group = MakeRef<RadioBoxGroup>();
    RefPtr<GWRadioBox> member = AddBox(panel.Get(), group.Get(), 100);
    member->SetChecked(true);
    RefPtr<GWRadioBox> outsider;
    // Knows the group but was never added to it, so the group cannot reach it through its member
    // list.
    outsider.Own(new GWRadioBox(group.Get()));
    Log(member.Get(), "member");
    Log(outsider.Get(), "outsider");
    group->EnableRadioBox(outsider.Get());
    EXPECT_TRUE(outsider->IsChecked());
    EXPECT_FALSE(member->IsChecked());
    // The outsider is told once, as the chosen box; a member in its place would be told again
    // during the walk over the group.
    EXPECT_EQ(log, (EventLog{"outsider changed", "member changed"}));
}

TEST_F(ChoiceTest, RadioBoxWhoseGroupIsGoneOnlyTellsOfThePress)
{
    RefPtr<RadioBoxGroup> group = MakeRef<RadioBoxGroup>();
    RefPtr<GWRadioBox> box = AddBox(panel.Get(), group.Get(), 100);
    Log(box.Get(), "box");
    // This was the only reference: the box does not keep its group alive and reads null
    // afterwards. A screen must hold the group for as long as its boxes should work.
    group = nullptr;
    EXPECT_EQ(box->GetGroup(), nullptr);
    MoveTo(110, 110);
    log.clear();
    Press(MOUSE_LEFT);
    EXPECT_EQ(log, EventLog{"box press 1"});
    EXPECT_FALSE(box->IsChecked());
    Release(MOUSE_LEFT);
}

}  // namespace
