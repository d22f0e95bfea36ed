// What the piece-builder screen draws: the selector buttons' small pieces
// and the view's frames and large preview.

#include <gtest/gtest.h>

#include "app/GeometryPrinting.h"
#include "builder/screen/BuilderScreenFixture.h"
#include "builder/screen/BuilderSelectorButton.h"
#include "builder/screen/GlorpBuilderPage.h"
#include "builder/screen/GlorpBuilderView.h"

namespace {

using fixture::BuilderScreenTest;

// The one draw of the image, or a record of nothing.
DrawRecord OnlyDrawOf(const RecordingGraphics& graphics, Image* image)
{
    // The count is an EXPECT because ASSERT needs a function that returns void. With no draw the
    // caller gets a default record instead of front() on an empty vector; with several, the count
    // fails and the first one is returned.
    std::vector<DrawRecord> draws = graphics.DrawsOf(image);
    EXPECT_EQ(draws.size(), 1u);
    return draws.empty() ? DrawRecord() : draws.front();
}

}  // namespace

TEST(GlpBldrPgCollectionTest, TurningNeverLeavesTheCollection)
{
    struct Case {
        int pages;
        int index;
        int previous;
        int next;
    };
    // At either end the neighbour is the page itself: a single page is its own previous and next,
    // and page 1 of 2 has itself as next. Turning never wraps around.
    const Case cases[] = {{1, 0, 0, 0}, {2, 0, 0, 1}, {2, 1, 0, 1}, {3, 1, 0, 2}};
    for (const Case& c : cases) {
        RefPtr<GlpBldrPgCollection> collection = MakeRef<GlpBldrPgCollection>(4, 1);
        // Holds a reference to each page, so the pointers compared below stay valid independently
        // of the collection.
        std::vector<RefPtr<GlorpBuilderPage>> pages;
        for (int i = 0; i < c.pages; ++i) {
            pages.push_back(MakeRef<GlorpBuilderPage>(Builder::FEATURE_MOUTH));
            collection->AddPage(pages.back().Get());
        }
        SCOPED_TRACE(std::to_string(c.pages) + " pages at " + std::to_string(c.index));
        EXPECT_EQ(collection->GetPrevPg(c.index), pages[size_t(c.previous)].Get());
        EXPECT_EQ(collection->GetNextPg(c.index), pages[size_t(c.next)].Get());
    }
}

TEST_F(BuilderScreenTest, ASelectorButtonDrawsItsPieceScaledIntoItsAreaInThePartOrder)
{
    Start();
    ClickTab(Builder::FEATURE_MOUTH);
    for (int i = 0; i < 64; ++i) {
        // The button stays down while the updates run, because the part grows during the hold. The
        // release after them ends this round before the next press.
        ClickAt(586, 377, true);  // grow the mouth of piece 0 to 192
        for (int k = 0; k < 64; ++k) {
            app.RunUpdates();
        }
        Release();
    }
    // Set directly on the part without adding it again. The nose still shows up moved below, so
    // the button draws from the live parts and not from the saved records.
    CurrentPart(Builder::FEATURE_NOSE)->SetPosition(Vec3(32, -64, 0));
    // The cast gives null both when no control lies at the point and when it is of another kind,
    // so the assertion below covers both.
    auto* button = dynamic_cast<BuilderSelectorButton*>(ControlAt(392, 502));
    ASSERT_NE(button, nullptr);
    graphics.Clear();
    button->Draw(&app, &graphics);
    // The labels carry the asset numbers the fixture gave the images, so this list fixes the order
    // from back to front. Later images cover earlier ones, and the glass goes over the whole
    // piece.
    EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"part0", "part58", "part48", "part68", "part38",
                                                               "part28", "glass"}));
    struct Case {
        BuilderAssetName small;
        Rect screen;
        Rect source;
        Color color;
    };
    // A part of 128 units fills the 40-unit area, a factor of 0.3125. The mouth at 192 becomes 60,
    // and the nose offset (32, -64) becomes (10, -20). A source height of 0.25 is one of the four
    // expression rows; parts without expressions use the full image.
    const Case cases[] = {
        {BUILDER_FACE_SMALL, Rect(0, 0, 40, 40), Rect(0, 0, 1, 1), BUILDER_DEFAULT_COLORS[0]},
        {BUILDER_MOUTH_SMALL, Rect(0, 0, 60, 60), Rect(0, 0, 1, 0.25f), BUILDER_DEFAULT_COLORS[4]},
        {BUILDER_EYES_SMALL, Rect(0, 0, 40, 40), Rect(0, 0, 1, 0.25f), Color::White},
        {BUILDER_NOSE_SMALL, Rect(10, -20, 50, 20), Rect(0, 0, 1, 1), BUILDER_DEFAULT_COLORS[5]},
        {BUILDER_HAIR_SMALL, Rect(0, 0, 40, 40), Rect(0, 0, 1, 1), BUILDER_DEFAULT_COLORS[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.small);
        DrawRecord draw = OnlyDrawOf(graphics, PartImage(c.small));
        EXPECT_EQ(draw.screen, c.screen);
        EXPECT_EQ(draw.source, c.source);
        EXPECT_EQ(draw.color, c.color);
    }
    const DrawRecord glass = OnlyDrawOf(graphics, ThemeImage(239));
    // The glass is 56 units square and reaches beyond the 40-unit area on all four sides, 11 to
    // the left and 7 above.
    EXPECT_EQ(glass.screen, Rect(-11, -7, 45, 49));
    // Whatever the draw pushes it has to pop again, or its state would carry over into what is
    // drawn next.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(BuilderScreenTest, ASelectorButtonShowsTheExpressionOfItsLookAndOnlyTheCurrentPieceHasTheGlass)
{
    Start();
    auto* first = dynamic_cast<BuilderSelectorButton*>(ControlAt(392, 502));
    auto* third = dynamic_cast<BuilderSelectorButton*>(ControlAt(492, 502));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // The top of the source rectangle tells the expression row: with four rows, 0 is the first,
    // 0.25 the second and 0.5 the third. Recording is cleared first so that exactly one draw of
    // the eyes is found.
    auto eyesRow = [&](BuilderSelectorButton* button) {
        graphics.Clear();
        button->Draw(&app, &graphics);
        return OnlyDrawOf(graphics, PartImage(BUILDER_EYES_SMALL)).source.top;
    };
    auto hasGlass = [&](BuilderSelectorButton* button) {
        graphics.Clear();
        button->Draw(&app, &graphics);
        return !graphics.DrawsOf(ThemeImage(239)).empty();
    };
    EXPECT_TRUE(hasGlass(first));
    EXPECT_FALSE(hasGlass(third));

    // Moving the mouse is enough to change the row; the button works out its look when drawn, and
    // no update runs in between.
    app.GetStacks().DispatchMouseMoved(&app, 492, 502, 0, 0);
    EXPECT_EQ(eyesRow(third), 0.5f);  // under the mouse: the third row
    app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(eyesRow(third), 0.25f);  // pressed: the second
    EXPECT_EQ(builder->GetCurrentCustomGlorp(), Piece(0));  // chosen on release
    app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(builder->GetCurrentCustomGlorp(), Piece(2));
    // The mouse is still over the button after the release, so the look returns to the hover row
    // and not to the plain one.
    EXPECT_EQ(eyesRow(third), 0.5f);
    // Away from the button the eyes go back to the first row, while the glass stays: it follows
    // the chosen piece, not the mouse.
    app.GetStacks().DispatchMouseMoved(&app, 10, 10, 0, 0);
    EXPECT_EQ(eyesRow(third), 0.0f);
    EXPECT_FALSE(hasGlass(first));
    EXPECT_TRUE(hasGlass(third));
}

TEST_F(BuilderScreenTest, TheViewDrawsTheFramesAndTheLargePreviewAroundItsCentre)
{
    Start();
    ClickTab(Builder::FEATURE_HAIR);
    ClickItem(1);  // variant 1
    // Sizes and positions are set straight on the parts; the preview has to pick them up without a
    // re-add.
    CurrentPart(Builder::FEATURE_HAIR)->SetSize(Size(192, 192));
    CurrentPart(Builder::FEATURE_MOUTH)->SetSize(Size(64, 64));
    CurrentPart(Builder::FEATURE_MOUTH)->SetPosition(Vec3(0, 30, 0));
    graphics.Clear();
    RefPtr<GlorpBuilderView> view = MakeRef<GlorpBuilderView>(&app, builder.Get());
    EXPECT_FALSE(view->OnDraw(&app, &graphics));

    // 40-unit tiles: 17 columns, panel from x 60; the preview's centre at (235, 335).
    EXPECT_EQ(OnlyDrawOf(graphics, ThemeImage(76)).screen, Rect(0, 0, 800, 600));
    EXPECT_EQ(OnlyDrawOf(graphics, ThemeImage(77)).screen, Rect(380, 10, 420, 50));
    EXPECT_EQ(graphics.DrawsOf(ThemeImage(78)).size(), size_t(17 * 10));
    // The last tile confirms the grid: column 16 starts at 60 + 16 * 40 = 700, and row 9 at 520
    // means that the first row starts at 160.
    EXPECT_EQ(graphics.DrawsOf(ThemeImage(78)).back().screen, Rect(700, 520, 740, 560));
    // A 40-unit image centred on (235, 335) spans 20 units each way.
    EXPECT_EQ(OnlyDrawOf(graphics, ThemeImage(80)).screen, Rect(215, 315, 255, 355));
    EXPECT_EQ(OnlyDrawOf(graphics, ThemeImage(81)).screen, Rect(140, 179, 180, 219));
    struct Case {
        BuilderAssetName large;
        Rect screen;
        Rect source;
        Color color;
    };
    // The preview's corner is fixed at half of 128 from the centre: 235 - 64 = 171 and 335 - 64 =
    // 271. A part of another size grows or shrinks from that corner and is not centred again, so
    // the 192-unit hair ends at 363 and 463. The mouth's offset of 30 moves its top to 301.
    const Case cases[] = {
        {BUILDER_FACE_LARGE, Rect(171, 271, 299, 399), Rect(0, 0, 1, 1), BUILDER_DEFAULT_COLORS[0]},
        {BUILDER_MOUTH_LARGE, Rect(171, 301, 235, 365), Rect(0, 0, 1, 0.25f), BUILDER_DEFAULT_COLORS[4]},
        {BUILDER_EYES_LARGE, Rect(171, 271, 299, 399), Rect(0, 0, 1, 0.25f), Color::White},
        {BUILDER_NOSE_LARGE, Rect(171, 271, 299, 399), Rect(0, 0, 1, 1), BUILDER_DEFAULT_COLORS[5]},
        // One frame wide: the variant's column wraps around onto the same frame.
        {BUILDER_HAIR_LARGE + 1, Rect(171, 271, 363, 463), Rect(1, 0, 2, 1), BUILDER_DEFAULT_COLORS[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large);
        DrawRecord draw = OnlyDrawOf(graphics, PartImage(c.large));
        EXPECT_EQ(draw.screen, c.screen);
        EXPECT_EQ(draw.source, c.source);
        EXPECT_EQ(draw.color, c.color);
    }
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}
