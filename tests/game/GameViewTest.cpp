// The game view: background, logo, the heads-up strip (pieces used, the
// danger meter and its flash, the score with its cheese mark and cannon
// icon), the next-piece globe of narrow boards and the caption.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GameModel.h"
#include "game/GameView.h"
#include "game/GameViewsFixture.h"
#include "game/SingleImageGlorpSet.h"
#include "records/Preference.h"

namespace {

class GameViewTest : public GameViewsFixture {
protected:
    GameViewTest()
        : pieces(MakeRef<FakeImage>("pieces", 512, 256)), set(MakeRef<SingleImageGlorpSet>(pieces.Get(), 8))
    {
    }

    void MakeView(int cols = 8)
    {
        MakeModel(cols, 10, {"1234"});
        view = MakeRef<GameView>(&app, model.get());
        view->SetGlorpSet(set.Get());
    }

    void Draw()
    {
        graphics.Clear();
        view->OnDraw(&app, &graphics);
    }

    // The one draw of the theme image.
    DrawRecord Only(int image)
    {
        std::vector<DrawRecord> found = DrawsOf(image);
        EXPECT_EQ(found.size(), 1u) << "theme image " << image;
        return found.empty() ? DrawRecord() : found[0];
    }

    RefPtr<FakeImage> pieces;
    RefPtr<SingleImageGlorpSet> set;
    RefPtr<GameView> view;
};

TEST_F(GameViewTest, ScreenBackgroundLogoAndHudItemsStandInPlace)
{
    MakeView();
    Draw();
    EXPECT_TRUE(NearRect(Only(226).screen, Rect(0, 0, 800, 600)));
    EXPECT_TRUE(NearRect(Only(232).screen, Rect(650, 0, 800, 56)));
    // Centred on the strip's x 75: the danger title, the meter, the score title and window.
    EXPECT_TRUE(NearRect(Only(233).screen, Rect(655, 75, 795, 123)));
    EXPECT_TRUE(NearRect(Only(234).screen, Rect(695, 130, 755, 410)));
    EXPECT_TRUE(NearRect(Only(236).screen, Rect(695, 130, 755, 410)));
    EXPECT_TRUE(NearRect(Only(230).screen, Rect(665, 420, 785, 450)));
    EXPECT_TRUE(NearRect(Only(231).screen, Rect(655, 450, 795, 494)));
    // The frame is drawn over the meter.
    std::vector<std::string> names = graphics.ImageNames();
    EXPECT_LT(std::find(names.begin(), names.end(), "meter_red"), std::find(names.begin(), names.end(), "meter_border"));

    // "Glorps Used: " ends at x 100 of the strip, the count starts there.
    model->BeginGame();
    model->FireGlorp();
    Draw();
    const DrawRecord* prefix = graphics.FindText("Glorps Used: ");
    const DrawRecord* count = graphics.FindText("1");
    ASSERT_NE(prefix, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(NearRect(prefix->screen, Rect(750 - 13 * 7, 60, 750, 73)));
    EXPECT_TRUE(NearRect(count->screen, Rect(750, 60, 757, 73)));
    EXPECT_EQ(prefix->color, Color::Yellow);
    EXPECT_EQ(prefix->FontName(), "VeraBd.ttf 12");

    // The caption sits 3 pixels in from the bottom-right corner.
    const DrawRecord* caption = graphics.FindText("#7");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(NearRect(caption->screen, Rect(783, 584, 797, 597)));
    EXPECT_EQ(caption->FontName(), "VeraBd.ttf 16");
}

TEST_F(GameViewTest, DangerBarGrowsUpFromItsFixedFoot)
{
    MakeView();
    struct Case {
        float level;
        float height;
    };
    // 8 steps; the bar image is 36 x 260 in the 60 x 280 meter: its foot at 130 + 140 + 130.
    for (Case c : {Case{0, 0}, Case{2, 65}, Case{4, 130}, Case{8, 260}, Case{11, 260}, Case{-3, 0}}) {
        SCOPED_TRACE(testing::Message() << "danger " << c.level);
        model->SetDangerLevel(c.level);
        Draw();
        const DrawRecord bar = Only(235);
        EXPECT_TRUE(NearRect(bar.screen, Rect(707, 400 - c.height, 743, 400)));
        EXPECT_NEAR(bar.source.bottom, c.height / 260, 1e-6f);
        EXPECT_EQ(bar.source.top, 0);
    }
}

TEST_F(GameViewTest, DangerSignFlashesOnlyWhenTheMeterIsFullAndTheSettingIsOn)
{
    MakeView();
    struct Case {
        float level;
        int setting;
        unsigned time;
        float s;  // the green and blue of the tint; 1 is untinted
    };
    const Case cases[] = {
        {8, 1, 5000, 0},        {8, 1, 5250, std::sin(PI * 0.25f)}, {8, 1, 5500, 1},
        {8, 1, 5750, std::sin(PI * 0.75f)}, {8, 0, 5000, 1},  {7.99f, 1, 5000, 1},
        {8, 2, 5000, 0},  // any value but 0 is on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "danger " << c.level << ", setting " << c.setting << ", t " << c.time);
        model->SetDangerLevel(c.level);
        SetSetting(PREF_DANGER_FLASH, c.setting);
        app.SetTime(c.time);
        Draw();
        for (int image : {233, 235}) {
            const Color tint = Only(image).color;
            EXPECT_FLOAT_EQ(tint.r, 1);
            EXPECT_NEAR(tint.g, c.s, 1e-5f);
            EXPECT_NEAR(tint.b, c.s, 1e-5f);
            EXPECT_FLOAT_EQ(tint.a, 1);
        }
        EXPECT_EQ(Only(234).color, Color::White);
    }
}

TEST_F(GameViewTest, MeterOfARuleSetWithoutDangerStepsStaysEmpty)
{
    rules->dangerSteps = 0;
    MakeView();
    model->SetDangerLevel(3);
    Draw();
    EXPECT_EQ(GameView::GetDangerFraction(model.get()), 0);
    EXPECT_EQ(Only(235).size.height, 0);
}

TEST_F(GameViewTest, LongScoreMovesTheCheeseMarkLeftUntilTheCannonIconGivesWay)
{
    MakeView();
    struct Case {
        int score;
        bool cheesy;
        bool icon;
    };
    // The window is at (655, 450); the score ends at its x 110 and is 7
    // units a digit; the icon needs the leftmost item beyond 28.8 units.
    const Case cases[] = {
        {1234, false, true}, {1234, true, true}, {12345678, true, true}, {123456789, true, false},
        {-1234567890, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << (c.cheesy ? " cheesy" : ""));
        MakeView();
        model->SetScore(c.score);
        if (c.cheesy) {
            model->MakeScoreCheesy();
        }
        Draw();
        SString text(c.score);
        float w = 7.0f * text.GetLength();
        const DrawRecord* score = graphics.FindText(text);
        ASSERT_NE(score, nullptr);
        EXPECT_TRUE(NearRect(score->screen, Rect(765 - w, 472 - 6, 765, 472 - 6 + 13)));
        EXPECT_EQ(score->color, Color::Yellow);
        std::vector<DrawRecord> cheese = DrawsOf(7);
        ASSERT_EQ(cheese.size(), c.cheesy ? 1u : 0u);
        if (c.cheesy) {
            // As high as the text, 5 left of it, centred on the window's y 22.
            float k = 13.0f / 28;
            EXPECT_TRUE(NearRect(cheese[0].screen, Rect(765 - w - 5 - 32 * k, 472 - 14 * k, 765 - w - 5, 472 + 14 * k)));
        }
        std::vector<DrawRecord> icon = DrawsOf(270);
        ASSERT_EQ(icon.size(), c.icon ? 1u : 0u);
        if (c.icon) {
            EXPECT_TRUE(NearRect(icon[0].screen, Rect(655 + 14.4f, 450 + 22 - 14.4f, 655 + 14.4f + 28.8f, 450 + 22 + 14.4f)));
        }
    }
}

TEST_F(GameViewTest, NarrowBoardsShowTheNextPieceInTheGlobe)
{
    for (int cols : {5, 3, 6, 8}) {
        SCOPED_TRACE(testing::Message() << cols << " columns");
        MakeView(cols);
        model->SetNextGlorp(Glorp(6, GLORP_STATE_2));
        Draw();
        std::vector<DrawRecord> piece = graphics.DrawsOf(pieces.Get());
        std::vector<DrawRecord> globe = DrawsOf(244);
        if (cols >= 6) {
            EXPECT_TRUE(piece.empty());
            EXPECT_TRUE(globe.empty());
            continue;
        }
        ASSERT_EQ(piece.size(), 1u);
        const float half = 32 * 0.57f;
        EXPECT_TRUE(NearRect(piece[0].screen, Rect(458 - half, 545 - half, 458 + half, 545 + half)));
        EXPECT_FLOAT_EQ(piece[0].source.left, 5 / 8.0f);
        EXPECT_FLOAT_EQ(piece[0].source.top, 0.5f);
        // The stand and the glass over it are centred 19 below, with the glass's size.
        ASSERT_EQ(globe.size(), 1u);
        EXPECT_TRUE(NearRect(globe[0].screen, Rect(458 - 28, 564 - 44, 458 + 28, 564 + 44)));
        EXPECT_TRUE(NearRect(Only(239).screen, Rect(458 - 28, 564 - 44, 458 + 28, 564 + 44)));
        std::vector<std::string> names = graphics.ImageNames();
        auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
        EXPECT_LT(at("pieces"), at("glorp_globe"));
        EXPECT_LT(at("glorp_globe"), at("globe_glass"));
    }
}

TEST_F(GameViewTest, WithoutAModelOnlyTheBackdropIsDrawn)
{
    MakeView();
    view->SetModel(nullptr);
    Draw();
    EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"bkgrnd512x512", "ingame_logo"}));
    EXPECT_FALSE(view->OnDraw(&app, &graphics));
}

}  // namespace
