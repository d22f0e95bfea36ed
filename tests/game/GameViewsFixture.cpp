/*
 * Sets up the stage on which view tests draw. The constructor wires the graphics, sound, theme and
 * settings doubles into the application, MakeModel puts a model over the fake rules, and DrawLayer
 * runs one layer into the recording renderer, where its draws can be read back. The application is
 * handed the addresses of fixture members, so both share one lifetime. MakeModel has to run before
 * DrawLayer, which takes its board from the model.
 */
#include "game/GameViewsFixture.h"

#include <cmath>

#include "board/GlorpBoard.h"

namespace {

struct ArtSize {
    int name;
    const char* file;
    int width, height;
};

// The sizes the package's art has.
const ArtSize GAME_ART[] = {
    {7, "cheese_icon", 32, 28},      {226, "bkgrnd512x512", 512, 512}, {227, "frame_piece", 32, 5},
    {228, "frame_corner", 5, 5},     {230, "title_score", 120, 30},    {231, "score_window", 140, 44},
    {232, "ingame_logo", 150, 56},   {233, "title_danger", 140, 48},   {234, "meter_red", 60, 280},
    {235, "meter_yellowbar", 36, 260}, {236, "meter_border", 60, 280}, {237, "gunbarrel_anim", 220, 128},
    {238, "robot", 392, 88},         {239, "globe_glass", 56, 88},     {240, "gun_glass", 82, 82},
    {241, "gun_window", 82, 82},     {242, "redblocks", 64, 64},       {243, "silver_bar", 512, 32},
    {244, "glorp_globe", 56, 88},    {245, "metalpress", 512, 40},     {246, "screw", 32, 32},
    {264, "web_background", 512, 512}, {270, "cannon_icon", 96, 96},
    {53, "blue_backgrnd", 512, 512},   {265, "web_shoot", 96, 48},       {266, "tournament_hdr", 300, 50},
    {269, "web_icon", 96, 96},         {271, "corner_web", 64, 64},      {272, "rocks", 96, 32},
    {273, "smoke", 128, 64},           {274, "gradcircle", 16, 16},      {275, "plaincircle", 32, 32},
};

}  // namespace

GameViewsFixture::GameViewsFixture() : theme(MakeRef<FakeTheme>()), rules(MakeRef<FakeRules>())
{
    app.SetTime(5000);
    app.SetGraphics(&graphics);
    app.SetSoundPlayer(&sound);
    for (const ArtSize& art : GAME_ART) {
        // The reference made here ends with the statement, so the one the theme keeps is what
        // holds the image.
        theme->SetImage(art.name, MakeRef<FakeImage>(art.file, art.width, art.height).Get());
    }
    app.SetTheme(theme.Get());
    store = std::make_unique<Preference>(&app, folder.Path());
    app.SetPreference(store.get());
}

GameViewsFixture::~GameViewsFixture()
{
    // The model was built on the application, the screen and the rules, so it goes while they
    // still exist.
    model.reset();
}

GameModel* GameViewsFixture::MakeModel(int cols, int rows, const std::vector<std::string>& layout)
{
    // The old model goes before the rules it shares are changed; a pointer from an earlier call is
    // dead after this.
    model.reset();
    rules->cols = cols;
    rules->rows = rows;
    // The layout is captured by value because the function stays in the rules after this call's
    // argument is gone.
    rules->generate = [layout](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, layout); };
    model = std::make_unique<GameModel>(&app, &screen, rules.Get(), 7, 0);
    return model.get();
}

void GameViewsFixture::DrawLayer(BoardViewLayer* layer)
{
    GlorpBoard* board = model->GetBoard();
    BoardMetrics metrics = {};
    metrics.Fit(board->GetColCount(), board->GetRowCount(), 650, 600);
    // Earlier draws are dropped, so the record holds just this layer's.
    graphics.Clear();
    layer->DrawLayer(&app, &graphics, board, &metrics);
}

void GameViewsFixture::SetSetting(int index, int value)
{
    store->ChangePreferenceVar(index, value);
    store->MoveTemp2StoredPrefs();
}

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

::testing::AssertionResult NearRect(const Rect& actual, const Rect& expected, float tolerance)
{
    // A difference equal to the tolerance still passes, and a NaN fails. With the default 0.01, a
    // left edge of 10.005 matches 10 and one of 10.02 does not.
    if (std::fabs(actual.left - expected.left) <= tolerance && std::fabs(actual.top - expected.top) <= tolerance &&
        std::fabs(actual.right - expected.right) <= tolerance &&
        std::fabs(actual.bottom - expected.bottom) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

::testing::AssertionResult NearPoint(const Vec3& actual, const Vec3& expected, float tolerance)
{
    // Only x and y count: points that differ in z alone are near.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}
