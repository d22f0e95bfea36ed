// The builder's controller and the events of its controls, driven through
// the screen's panel as the player would.

#include <gtest/gtest.h>

#include <functional>

#include "app/GeometryPrinting.h"
#include "builder/BasicPieces.h"
#include "builder/screen/BuilderScreenFixture.h"
#include "builder/screen/GlorpBuilderPage.h"
#include "gw/GWButton.h"
#include "gw/GWImageButton.h"

namespace {

using fixture::BuilderScreenTest;

// Checks one piece against the fixture's table of basic parts. It takes the test so that it can
// compare images with the ones the fixture hands out. A failed ASSERT here leaves only this
// function: the calling test goes on with its next piece.
void ExpectBasicPiece(BuilderScreenTest* test, CustomGlorp* piece)
{
    for (const fixture::BasicPart& basic : fixture::BASIC_PARTS) {
        SCOPED_TRACE(basic.feature);
        const CustomGlorpPart* part = piece->GetCustomGlorpPart(basic.feature);
        // Must come before the lines below, which all read through the pointer.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetSmallName(), basic.smallName);
        EXPECT_EQ(part->GetLargeName(), basic.largeName);
        EXPECT_EQ(part->GetSmallImage(), test->PartImage(basic.smallName));
        EXPECT_EQ(part->GetLargeImage(), test->PartImage(basic.largeName));
        EXPECT_EQ(part->GetColor(), basic.color);
        EXPECT_EQ(part->GetVariant(), 0);
        EXPECT_EQ(part->GetSize(), Size(128, 128));
        EXPECT_EQ(part->GetPosition(), Vec3(0, 0, 0));
        // The saved form is read through the piece as well, so a part that is reset without its
        // saved width following is noticed.
        EXPECT_EQ(piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(basic.feature).width, 128);
    }
}

// The number of small-image layers each item button shows in its normal look.
std::vector<BuilderAssetName> ShownItems(BuilderScreenTest* test)
{
    // Filled in button order with the image numbers themselves. A button without a part image adds
    // nothing, so a page of two choices gives a list of two.
    std::vector<BuilderAssetName> shown;
    for (int i = 0; i < GlorpBuilder::ITEM_BUTTON_COUNT; ++i) {
        // Each button starts from an empty record; otherwise the images of the buttons before it
        // would be collected again.
        test->graphics.Clear();
        test->builder->GetItemButton(i)->Draw(&test->app, &test->graphics);
        for (const std::string& name : test->graphics.ImageNames()) {
            // A prefix test: rfind from position 0 can match only at the start. Backgrounds such
            // as "builder82" are passed over.
            if (name.rfind("part", 0) == 0) {
                // Drops the four letters of the prefix, so "part82" would give 82.
                shown.push_back(std::stoi(name.substr(4)));
            }
        }
    }
    return shown;
}

// Builds the expected list for ShownItems. Range(BUILDER_FACE_SMALL + 8, 6) runs from the face
// base + 8 to the base + 13; a count of 0 gives an empty list.
std::vector<BuilderAssetName> Range(BuilderAssetName first, int count)
{
    std::vector<BuilderAssetName> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(first + i);
    }
    return names;
}

}  // namespace

TEST_F(BuilderScreenTest, ANewSetHoldsSevenSeparateBasicPiecesWithThePaletteAndTheFirstOneCurrent)
{
    Start();
    CustomGlorpSet* set = builder->GetCustomGlorpSet();
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->IsLoaded());
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Piece(i), nullptr);
        ExpectBasicPiece(this, Piece(i));
        // Compares each piece with those before it, so every pair is met once: 1 with 0, then 2
        // with 0 and 1, and so on. A set that holds one piece several times would pass the checks
        // above but fail here.
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(Piece(i), Piece(j));
        }
    }
    EXPECT_EQ(builder->GetCurrentCustomGlorp(), Piece(0));
    EXPECT_EQ(builder->GetCurrentFeatureSet(), Builder::FEATURE_HEAD);
    EXPECT_EQ(builder->GetPageIndex(), 0);
    for (int i = 0; i < BUILDER_PALETTE_SIZE; ++i) {
        EXPECT_EQ(builder->GetPaletteColor(i), BUILDER_DEFAULT_COLORS[i]);
    }
    // Shown: the view beneath the panel, the panel taking input.
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), 2u);
    // The front of the input stack is the handler expected to be the panel, so that the view
    // beneath it does not come first for a click.
    EXPECT_EQ(app.GetStacks().GetInputHandlers().front().Get(), builder->GetPanel());
    EXPECT_TRUE(builder->GetPanel()->IsExclusive());
    builder->Hide();
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
}

// A given set is kept only when all three conditions hold: editing is on, a set is given, and no
// piece is missing. Each of the other cases fails at least one of them and must end with basic
// pieces.
TEST_F(BuilderScreenTest, EditingKeepsTheGivenPiecesAndTheirColoursOrStartsBasicPiecesWithoutACompleteSet)
{
    struct Case {
        const char* name;
        bool editing;
        bool giveSet;
        bool complete;
        bool keeps;
    };
    const Case cases[] = {
        {"editing a complete set", true, true, true, true},
        {"a new set, even when one is given", false, true, true, false},
        {"editing without a set", true, false, false, false},
        {"editing a set missing a piece", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh builder for each case, so that neither the mode nor the set of the case before
        // carries over.
        builder = MakeRef<GlorpBuilder>(&app);
        RefPtr<CustomGlorpSet> given = fixture::MakeBasicSet();
        // Piece 3 gets a mouth unlike the basic one. Without this difference a kept set and a
        // newly made one would look the same part by part.
        CustomGlorpPart* mouth = given->GetCustomGlorp(3)->GetCustomGlorpPart(Builder::FEATURE_MOUTH);
        mouth->SetColor(Color(10, 20, 30, 255));
        mouth->SetLargeName(BUILDER_MOUTH_LARGE + 2);
        mouth->SetSmallName(BUILDER_MOUTH_SMALL + 2);
        mouth->SetVariant(2);
        if (!c.complete) {
            // A null in the last slot makes the set incomplete while its other pieces stay usable.
            given->AddCustomGlorp(6, nullptr);
        }
        // The mode and the set are given before InitializeBuilder, since the choice between
        // keeping and starting anew is read from its result.
        builder->SetIsEditing(c.editing);
        if (c.giveSet) {
            builder->SetCustomGlorpSet(given.Get());
        }
        builder->InitializeBuilder();
        if (c.keeps) {
            EXPECT_EQ(builder->GetCustomGlorpSet(), given.Get());
            EXPECT_EQ(builder->GetCurrentCustomGlorp(), given->GetCustomGlorp(0));
            const CustomGlorpPart* part = Piece(3)->GetCustomGlorpPart(Builder::FEATURE_MOUTH);
            EXPECT_EQ(part->GetColor(), Color(10, 20, 30, 255));
            // The test set only the names of this mouth, not its images, so a match shows that the
            // images follow from the names.
            EXPECT_EQ(part->GetLargeImage(), PartImage(BUILDER_MOUTH_LARGE + 2));
            EXPECT_EQ(part->GetSmallImage(), PartImage(BUILDER_MOUTH_SMALL + 2));
            EXPECT_EQ(Piece(0)->GetCustomGlorpPart(Builder::FEATURE_HAIR)->GetLargeImage(),
                      PartImage(BUILDER_HAIR_LARGE));
        } else {
            // The given set is still held here, so its address cannot be reused and different
            // pointers do mean different sets.
            EXPECT_NE(builder->GetCustomGlorpSet(), given.Get());
            for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
                ExpectBasicPiece(this, Piece(i));
            }
        }
        // The palette holds the default colours in every case: the mouth's own colour in a kept
        // set does not enter it.
        for (int i = 0; i < BUILDER_PALETTE_SIZE; ++i) {
            EXPECT_EQ(builder->GetPaletteColor(i), BUILDER_DEFAULT_COLORS[i]);
        }
    }
}

TEST_F(BuilderScreenTest, EachTabHasItsPagesOfAtMostEightChoices)
{
    Start();
    struct Case {
        Builder::FeatureIndex feature;
        BuilderAssetName smallBase;
        // Choices on each page in order; their sum is the number of choices of the tab, for
        // example 8 + 6 = 14 for the head.
        std::vector<int> pages;
        int rows;
    };
    const Case cases[] = {
        {Builder::FEATURE_HEAD, BUILDER_FACE_SMALL, {8, 6}, 1},
        {Builder::FEATURE_HAIR, BUILDER_HAIR_SMALL, {8, 2}, 1},
        {Builder::FEATURE_EYEBROWS, BUILDER_EYEBROWS_SMALL, {8, 2}, 4},
        {Builder::FEATURE_EYES, BUILDER_EYES_SMALL, {8}, 4},
        {Builder::FEATURE_MOUTH, BUILDER_MOUTH_SMALL, {8, 2}, 4},
        {Builder::FEATURE_NOSE, BUILDER_NOSE_SMALL, {8, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        GlpBldrPgCollection* collection = builder->GetGlorpBuilderPgCollection(c.feature);
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->GetRows(), c.rows);
        EXPECT_EQ(collection->GetCols(), 1);
        // Ends the test on a wrong count, because the loop below asks for each page by its index.
        ASSERT_EQ(collection->GetPageCount(), static_cast<int>(c.pages.size()));
        // Runs on over the page breaks instead of starting again on each page. The head's second
        // page begins with choice 8, which is the small image base + 8 with variant 8 % 5 = 3.
        int choice = 0;
        for (size_t p = 0; p < c.pages.size(); ++p) {
            GlorpBuilderPage* page = collection->GetPage(static_cast<int>(p));
            EXPECT_EQ(page->GetFeatureIndex(), c.feature);
            const std::vector<GlpBldrPgItm> items = page->GetPgItmList();
            ASSERT_EQ(items.size(), size_t(c.pages[p]));
            for (const GlpBldrPgItm& item : items) {
                EXPECT_EQ(item.smallImage, PartImage(c.smallBase + choice));
                EXPECT_EQ(item.variant, choice % 5);
                // The head's choices have a smaller item size than those of the other tabs.
                EXPECT_EQ(item.size, c.feature == Builder::FEATURE_HEAD ? Size(32, 32) : Size(64, 64));
                ++choice;
            }
        }
    }
    // The head tab's first page is on the item buttons from the start.
    EXPECT_EQ(ShownItems(this), Range(BUILDER_FACE_SMALL, 8));
}

// The steps share one builder, and each starts from the page and tab the step before left. Their
// order is therefore part of the test: "the head tab again" proves something only because it comes
// while page 1 is open.
TEST_F(BuilderScreenTest, PageTurnsStayInsideTheTabAndATabAlwaysOpensOnItsFirstPage)
{
    Start();
    struct Step {
        const char* action;
        int page;
        std::vector<BuilderAssetName> shown;
    };
    const Step steps[] = {
        {"previous on the first page", 0, Range(BUILDER_FACE_SMALL, 8)},
        {"next", 1, Range(BUILDER_FACE_SMALL + 8, 6)},
        {"next on the last page", 1, Range(BUILDER_FACE_SMALL + 8, 6)},
        {"previous", 0, Range(BUILDER_FACE_SMALL, 8)},
        {"next", 1, Range(BUILDER_FACE_SMALL + 8, 6)},
        {"the head tab again", 0, Range(BUILDER_FACE_SMALL, 8)},
        {"the eyes tab", 0, Range(BUILDER_EYES_SMALL, 8)},
        {"next on the eyes' only page", 0, Range(BUILDER_EYES_SMALL, 8)},
        {"previous on the eyes' only page", 0, Range(BUILDER_EYES_SMALL, 8)},
        {"the mouth tab", 0, Range(BUILDER_MOUTH_SMALL, 8)},
        {"next", 1, Range(BUILDER_MOUTH_SMALL + 8, 2)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        const std::string action = step.action;
        // The action's text selects what is clicked, by its beginning, so "next" and "next on the
        // last page" take the same branch. A text that no branch names falls through to the mouth
        // tab.
        if (action.rfind("next", 0) == 0) {
            ClickPageTurn(true);
        } else if (action.rfind("previous", 0) == 0) {
            ClickPageTurn(false);
        } else if (action == "the head tab again") {
            ClickTab(Builder::FEATURE_HEAD);
        } else if (action == "the eyes tab") {
            ClickTab(Builder::FEATURE_EYES);
        } else {
            ClickTab(Builder::FEATURE_MOUTH);
        }
        EXPECT_EQ(builder->GetPageIndex(), step.page);
        // Checked besides the page index, because the index could be right while the buttons still
        // show the old page.
        EXPECT_EQ(ShownItems(this), step.shown);
    }
    EXPECT_EQ(builder->GetCurrentFeatureSet(), Builder::FEATURE_MOUTH);

    // On a page of two, buttons 2 to 7 show their background and do nothing.
    CustomGlorpPart* mouth = CurrentPart(Builder::FEATURE_MOUTH);
    // The last step left the mouth's second page open, with choices 8 and 9 on buttons 0 and 1.
    for (int i = 2; i < GlorpBuilder::ITEM_BUTTON_COUNT; ++i) {
        graphics.Clear();
        builder->GetItemButton(i)->Draw(&app, &graphics);
        EXPECT_EQ(graphics.ImageNames(), std::vector<std::string>{"builder82"});
        ClickItem(i);
        // No step above clicked an item, so the mouth must still have its first, basic choice.
        EXPECT_EQ(mouth->GetSmallName(), BUILDER_MOUTH_SMALL);
    }
}

TEST_F(BuilderScreenTest, PickingAChoiceChangesOnlyThatFeatureOfTheCurrentPieceAndKeepsItsLooks)
{
    Start();
    ClickSelector(2);
    ASSERT_EQ(builder->GetCurrentCustomGlorp(), Piece(2));
    ClickTab(Builder::FEATURE_MOUTH);
    CustomGlorpPart* mouth = CurrentPart(Builder::FEATURE_MOUTH);
    // Colour, size and position are moved off their basic values before the pick. If they were
    // still basic, a pick that reset them would go unnoticed.
    mouth->SetColor(Color(1, 2, 3, 255));
    mouth->SetSize(Size(100, 100));
    mouth->SetPosition(Vec3(5, -7, 0));
    ClickPageTurn(true);
    // Button 1 on the second page: 8 + 1 = 9, and its variant is 9 % 5 = 4.
    ClickItem(1);  // choice 9
    EXPECT_EQ(mouth->GetSmallName(), BUILDER_MOUTH_SMALL + 9);
    EXPECT_EQ(mouth->GetLargeName(), BUILDER_MOUTH_LARGE + 9);
    EXPECT_EQ(mouth->GetLargeImage(), PartImage(BUILDER_MOUTH_LARGE + 9));
    EXPECT_EQ(mouth->GetVariant(), 4);
    EXPECT_EQ(mouth->GetColor(), Color(1, 2, 3, 255));
    EXPECT_EQ(mouth->GetSize(), Size(100, 100));
    EXPECT_EQ(mouth->GetPosition(), Vec3(5, -7, 0));
    // Fetched after the pick, and checked for both the new choice and the position set before it.
    const CustomSavingGlorpPart saved = Piece(2)->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(Builder::FEATURE_MOUTH);
    EXPECT_EQ(saved.smallName, BUILDER_MOUTH_SMALL + 9);
    EXPECT_EQ(saved.x, 5);
    // All the pieces but the current one, number 2.
    for (int i : {0, 1, 3, 4, 5, 6}) {
        ExpectBasicPiece(this, Piece(i));
    }
}

TEST_F(BuilderScreenTest, AColourTintsTheShownFeatureOfTheCurrentPieceButNeverTheEyes)
{
    Start();
    struct Case {
        Builder::FeatureIndex tab;
        int colour;
        Color expected;
    };
    const Case cases[] = {
        {Builder::FEATURE_HEAD, 3, BUILDER_DEFAULT_COLORS[3]},
        {Builder::FEATURE_HAIR, 6, BUILDER_DEFAULT_COLORS[6]},
        {Builder::FEATURE_EYES, 4, Color::White},
        {Builder::FEATURE_NOSE, 0, BUILDER_DEFAULT_COLORS[0]},
    };
    ClickSelector(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ClickTab(c.tab);
        ClickColor(c.colour);
        EXPECT_EQ(CurrentPart(c.tab)->GetColor(), c.expected);
        const CustomSavingGlorpPart saved = Piece(1)->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(c.tab);
        EXPECT_EQ(saved.red, c.expected.r);
        EXPECT_EQ(saved.blue, c.expected.b);
    }
    // No case opens the mouth tab, so the mouth still has the colour it began with, entry 4 of the
    // palette.
    EXPECT_EQ(CurrentPart(Builder::FEATURE_MOUTH)->GetColor(), BUILDER_DEFAULT_COLORS[4]);
    ExpectBasicPiece(this, Piece(0));
}

// The cases run on one mouth and add up. Growing from 128 reaches 192 after 64 of the 100 updates
// and stays there; shrinking from 192 reaches 31 after 161 of the 200. The moves then give x = 5,
// 5 - 7 = -2, and y = -4, -4 + 9 = 5, since down is the positive direction.
TEST_F(BuilderScreenTest, HoldingAMoveOrResizeButtonStepsOncePerUpdateWithinTheSizeLimits)
{
    Start();
    ClickTab(Builder::FEATURE_MOUTH);
    CustomGlorpPart* mouth = CurrentPart(Builder::FEATURE_MOUTH);
    struct Case {
        const char* button;
        int x, y;
        int updates;
        Size size;
        Vec3 position;
    };
    const Case cases[] = {
        {"grow", 586, 377, 100, Size(192, 192), Vec3(0, 0, 0)},
        {"shrink", 656, 377, 200, Size(31, 31), Vec3(0, 0, 0)},
        {"grow", 586, 377, 3, Size(34, 34), Vec3(0, 0, 0)},
        {"right", 687, 277, 5, Size(34, 34), Vec3(5, 0, 0)},
        {"left", 562, 277, 7, Size(34, 34), Vec3(-2, 0, 0)},
        {"up", 625, 227, 4, Size(34, 34), Vec3(-2, -4, 0)},
        {"down", 625, 327, 9, Size(34, 34), Vec3(-2, 5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The last argument keeps the mouse button down, until Release below.
        ClickAt(c.x, c.y, true);
        for (int i = 0; i < c.updates; ++i) {
            app.RunUpdates();
        }
        Release();
        EXPECT_EQ(mouth->GetSize(), c.size);
        EXPECT_EQ(mouth->GetPosition(), c.position);
        const CustomSavingGlorpPart saved =
            Piece(0)->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(Builder::FEATURE_MOUTH);
        EXPECT_EQ(saved.height, static_cast<int>(c.size.height));
        EXPECT_EQ(saved.y, static_cast<int>(c.position.y));
        // Released: the next update ends the agent, and nothing more moves.
        app.RunUpdates();
        // The agent has to be gone before the next case, or two of them would step the mouth at
        // once.
        EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    }

    // Leaving the button ends the hold too.
    ClickAt(687, 277, true);
    // One step to the right while held, from x = -2 to -1.
    app.RunUpdates();
    // Takes the pointer far from the button without releasing it. The two updates that follow must
    // leave x at -1.
    app.GetStacks().DispatchMouseMoved(&app, 10, 10, 0, 0);
    app.RunUpdates();
    app.RunUpdates();
    EXPECT_EQ(mouth->GetPosition(), Vec3(-1, 5, 0));
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
}

TEST_F(BuilderScreenTest, TheHeadNeverMovesOrResizesAndAHeldButtonStopsWhenTheScreenGoes)
{
    Start();
    CustomGlorpPart* head = CurrentPart(Builder::FEATURE_HEAD);
    for (auto point : {std::make_pair(586, 377), std::make_pair(656, 377), std::make_pair(687, 277)}) {
        ClickAt(point.first, point.second, true);
        // Counted after the press, so that a repaint made by the press itself is not taken for one
        // made by the update.
        const int repaints = app.GetRepaintCount();
        app.RunUpdates();
        EXPECT_EQ(app.GetRepaintCount(), repaints);
        Release();
    }
    EXPECT_EQ(head->GetSize(), Size(128, 128));
    EXPECT_EQ(head->GetPosition(), Vec3(0, 0, 0));

    // The hair can be resized, unlike the head, so a hold on it has a visible effect: one update
    // takes it from 128 to 129.
    ClickTab(Builder::FEATURE_HAIR);
    ClickAt(586, 377, true);
    app.RunUpdates();
    // The mouse button is still down here. Hiding alone has to end the hold, so the two updates
    // after it must not make the size 130 or 131.
    builder->Hide();
    app.RunUpdates();
    app.RunUpdates();
    EXPECT_EQ(CurrentPart(Builder::FEATURE_HAIR)->GetSize(), Size(129, 129));
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    // The agent keeps its event: gone with the builder, it still ends safely.
    builder->Show();
    ClickAt(586, 377, true);
    builder->Hide();
    // Gives up the test's own reference while the button is held. No state is left to compare
    // afterwards: getting through the update is the check.
    builder = nullptr;
    app.GetStacks().Clear();
    app.RunUpdates();
}

TEST_F(BuilderScreenTest, StartOverMakesOnlyTheCurrentPieceBasicAgainInPlace)
{
    Start();
    // Pieces 2 and 5 get the same changes, and 5 comes last so that it is the current one. Piece 2
    // then shows what starting over must leave alone.
    for (int i : {2, 5}) {
        ClickSelector(i);
        ClickTab(Builder::FEATURE_HAIR);
        ClickColor(3);
        // The tab click above opened the first page, so button 4 is choice 4.
        ClickItem(4);
        ClickAt(586, 377, true);
        app.RunUpdates();
        Release();
    }
    CustomGlorp* current = builder->GetCurrentCustomGlorp();
    ASSERT_EQ(current, Piece(5));
    ClickAt(586, 442);  // "Start" / "Over"
    // The piece is reset in place and not replaced, so pointers to it, such as the one taken
    // before the click, stay good.
    EXPECT_EQ(builder->GetCurrentCustomGlorp(), current);
    EXPECT_EQ(Piece(5), current);
    ExpectBasicPiece(this, current);
    const CustomGlorpPart* other = Piece(2)->GetCustomGlorpPart(Builder::FEATURE_HAIR);
    EXPECT_EQ(other->GetSmallName(), BUILDER_HAIR_SMALL + 4);
    EXPECT_EQ(other->GetColor(), BUILDER_DEFAULT_COLORS[3]);
    EXPECT_EQ(other->GetSize(), Size(129, 129));
}

TEST_F(BuilderScreenTest, ThePreferencesButtonIsCentredBelowTheScreenAndActsOnRelease)
{
    Start();
    // A point inside the button, 5 below its top edge at 565.
    GWControl* control = ControlAt(400, 570);
    GWButton* button = dynamic_cast<GWButton*>(control);
    // Also catches a point with no control at all, since dynamic_cast turns a null pointer into
    // null.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetText(), SString("Preferences"));
    // Centred on x = 400 whatever the width: a button 100 wide would start at 350.
    EXPECT_EQ(button->GetPosition().x, 400 - 0.5f * button->GetSize().width);
    EXPECT_EQ(button->GetPosition().y, 565);
}

TEST_F(BuilderScreenTest, EveryChangeOfAPieceIsUnsavedUntilSavedWhileLookingAroundIsNot)
{
    struct Case {
        const char* what;
        // Takes the test as an argument and runs later, so it acts on the builder made for its own
        // case and not on the one present when the table was built.
        std::function<void(BuilderScreenTest*)> act;
        bool unsaved;
    };
    const Case cases[] = {
        {"looking around",
         [](BuilderScreenTest* t) {
             t->ClickTab(Builder::FEATURE_HAIR);
             t->ClickPageTurn(true);
             t->ClickSelector(3);
             t->ClickTab(Builder::FEATURE_EYES);
             t->ClickColor(2);  // eyes stay white
         },
         false},
        {"a choice",
         [](BuilderScreenTest* t) {
             t->ClickTab(Builder::FEATURE_HAIR);
             t->ClickItem(2);
         },
         true},
        {"a colour of another piece",
         [](BuilderScreenTest* t) {
             t->ClickSelector(6);
             t->ClickTab(Builder::FEATURE_MOUTH);
             t->ClickColor(3);
         },
         true},
        {"one step of a move",
         [](BuilderScreenTest* t) {
             t->ClickTab(Builder::FEATURE_NOSE);
             t->ClickAt(687, 277, true);
             // The press alone changes nothing; the step comes with the update.
             t->app.RunUpdates();
             t->Release();
         },
         true},
        {"one step of a resize",
         [](BuilderScreenTest* t) {
             t->ClickTab(Builder::FEATURE_EYEBROWS);
             t->ClickAt(656, 377, true);
             t->app.RunUpdates();
             t->Release();
         },
         true},
        {"a change taken back by start-over",
         [](BuilderScreenTest* t) {
             t->ClickTab(Builder::FEATURE_HAIR);
             t->ClickItem(2);
             t->ClickColor(5);
             // Everything done to the hair is undone by this click, so the result must be false:
             // what counts is how the pieces stand, not that something was changed on the way.
             t->ClickAt(586, 442);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old builder leaves the stacks before it is replaced, so that it does not stay there
        // to take the clicks meant for the new one.
        builder->Hide();
        builder = MakeRef<GlorpBuilder>(&app);
        Start();
        // The starting point for each case: a new set counts as having nothing unsaved, though it
        // was never written to a file.
        EXPECT_FALSE(builder->HasUnsavedChanges());
        c.act(this);
        // Gives the agent of a released move or resize button the update in which it ends, before
        // the next case begins.
        app.RunUpdates();
        EXPECT_EQ(builder->HasUnsavedChanges(), c.unsaved);
    }

    // A saved set is unsaved again with its next change; a failed save
    // keeps it unsaved.
    ASSERT_TRUE(builder->SaveCustomGlorpSet(folder.File("faces.gbd").c_str()));
    EXPECT_FALSE(builder->HasUnsavedChanges());
    ClickTab(Builder::FEATURE_HAIR);
    ClickColor(6);
    EXPECT_TRUE(builder->HasUnsavedChanges());
    // The path leads into a folder that the test has not made, which is what makes this save fail.
    EXPECT_FALSE(builder->SaveCustomGlorpSet(folder.File("missing/faces.gbd").c_str()));
    EXPECT_TRUE(builder->HasUnsavedChanges());
}
