#pragma once

// What the game screen's views draw into: the application double with the
// recording renderer, a theme holding every game image as a named fake of
// the art's size, a settings store with its defaults, and a game model
// over a rule set whose board the test writes out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "app/FakeImage.h"
#include "app/FakeTheme.h"
#include "app/RecordingGraphics.h"
#include "board/BoardLayout.h"
#include "board/FakeGameplayScreen.h"
#include "board/FakeRules.h"
#include "board/GameModel.h"
#include "game/BoardMetrics.h"
#include "game/BoardViewLayer.h"
#include "records/Preference.h"
#include "records/PreferenceTestDoubles.h"
#include "records/RecordsTestFiles.h"
#include "util/RefPtr.h"

class GameViewsFixture : public ::testing::Test {
protected:
    GameViewsFixture();
    ~GameViewsFixture() override;

    // A model of `cols` by `rows` whose board holds `layout` (rows from the top).
    GameModel* MakeModel(int cols, int rows, const std::vector<std::string>& layout = {});
    void SetSetting(int index, int value);
    // Draws the layer over the model's board as the board view calls it,
    // from the identity transform: screen units are board units.
    void DrawLayer(BoardViewLayer* layer);
    // The theme image of that number (as the fake theme holds it).
    Image* ThemeImage(int name) { return theme->GetThemeImage(name); }
    // The draws of the theme image of that number.
    std::vector<DrawRecord> DrawsOf(int name) { return graphics.DrawsOf(ThemeImage(name)); }

    TempFolder folder;
    FakeApplication app;
    RecordingGraphics graphics;
    RecordingSoundPlayer sound;
    RefPtr<FakeTheme> theme;
    std::unique_ptr<Preference> store;
    FakeGameplayScreen screen;
    RefPtr<FakeRules> rules;
    std::unique_ptr<GameModel> model;
};

// Rectangles and points compared to a tolerance that absorbs single-precision rounding.
::testing::AssertionResult NearRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f);
::testing::AssertionResult NearPoint(const Vec3& actual, const Vec3& expected, float tolerance = 0.01f);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
