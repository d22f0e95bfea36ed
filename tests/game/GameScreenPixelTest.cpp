// The game screen drawn by the real renderer from the game's own package
// art, read back from the test display. Each case draws a fixture model,
// changes one thing and draws again: what changed must lie exactly where
// that thing is shown, so a misplaced layer, HUD item or metric fails.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/PlayTimer.h"
#include "app/RecordingGraphics.h"
#include "app/UpdateHandler.h"
#include "app/sdl/SDLApplication.h"
#include "asset/Theme.h"
#include "board/BoardLayout.h"
#include "board/FakeGameplayScreen.h"
#include "board/FakeRules.h"
#include "game/GameFont.h"
#include "game/GameImages.h"
#include "game/CompositeGlorpSet.h"
#include "game/GameScreenScene.h"
#include "game/PackageGameArt.h"
#include "graphics/Font.h"
#include "graphics/GLImage.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "graphics/WindowPixels.h"
#include "util/Platform.h"

namespace {

std::string ProgramPath()
{
    char folder[4096];
    return std::string(getcwd(folder, sizeof(folder)) != nullptr ? folder : ".") + "/tests-bin/game_pixel_test";
}

// Ends the main loop after one frame.
class OneFrame final : public UpdateHandler {
public:
    void OnUpdate(Application* application, unsigned int) override
    {
        application->RemoveUpdateHandler(this);
        application->Stop();
    }
};

// The game area as shown, 800 x 600, each pixel 0xRRGGBB.
struct Picture {
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 800 + x]; }
};

struct Box {
    int left = 800, top = 600, right = -1, bottom = -1;  // inclusive; empty while right < left
    bool IsEmpty() const { return right < left; }
};

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

// Every pixel that differs between the pictures.
Box Changed(const Picture& before, const Picture& after)
{
    Box box;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (before.At(x, y) != after.At(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

// Whether `inner` lies in the rectangle (left, top, right, bottom) widened by
// one pixel for the rasterizer's rounding.
::testing::AssertionResult Within(const Box& inner, float left, float top, float right, float bottom)
{
    if (inner.IsEmpty()) {
        return ::testing::AssertionFailure() << "nothing changed";
    }
    if (inner.left >= left - 1 && inner.top >= top - 1 && inner.right <= right + 1 && inner.bottom <= bottom + 1) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "changed " << inner << ", outside (" << left << ", " << top << ") to ("
                                         << right << ", " << bottom << ")";
}

class GameScreenPixelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = ProgramPath();
        argv[0] = &program[0];
        app = std::make_unique<SDLApplication>(1, argv, "Glorp Game Screen Test", 800, 600);
        PlayTimer::Init(app.get());
        art = std::make_unique<PackageGameArt>(app.get());
        ASSERT_NE(art->background, nullptr);
    }

    void TearDown() override
    {
        if (scene) {
            scene->Remove();
        }
        scene.reset();
        actors = nullptr;
        model.reset();
        art.reset();
        app.reset();
    }

    // A model of `cols` by 10 rows with these rows of pieces, its machinery and the scene over it.
    void MakeScreen(int cols, const std::vector<std::string>& layout)
    {
        rules = MakeRef<FakeRules>();
        rules->rows = 10;
        rules->cols = cols;
        rules->generate = [layout](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, layout); };
        model = std::make_unique<GameModel>(app.get(), &gameplay, rules.Get(), 3, 0);
        auto loaderActors = std::make_unique<CannonLoadingActors>(model.get(), app.get());
        actors = loaderActors.get();
        model->SetCannonLoader(std::move(loaderActors));
        model->SetCurrentGlorp(Glorp(2));
        model->SetNextGlorp(Glorp(3));
        scene = std::make_unique<GameScreenScene>(app.get(), model.get(), actors, art->set.Get(), art->background);
        scene->Push();
        // The aiming line's colour follows the clock; the cases that compare
        // two pictures leave it out.
        scene->boardView->SetLayerEnabled(SLOT_AIMER, false);
        PlayTimer::GetInstance()->Reset();
    }

    Picture Draw()
    {
        app->Repaint();
        app->AddUpdateHandler(MakeRef<OneFrame>().Get());
        app->Run();
        int strip = GetMenuBarHeight();
        std::vector<uint32_t> window = ReadWindowPixels(800, 600 + strip);
        Picture picture;
        picture.pixels.assign(window.begin() + static_cast<long>(strip) * 800, window.end());
        return picture;
    }

    // The screen rectangle of a board rectangle in board units.
    void OnScreen(float x, float y, float w, float h, float* left, float* top, float* right, float* bottom) const
    {
        const BoardMetrics& m = scene->boardView->GetMetrics();
        *left = m.boardOrigin.x + x * m.scale;
        *top = m.boardOrigin.y + y * m.scale;
        *right = m.boardOrigin.x + (x + w) * m.scale;
        *bottom = m.boardOrigin.y + (y + h) * m.scale;
    }

    Image* ThemeImage(int name) { return app->GetTheme()->GetThemeImage(name); }

    std::string program;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<SDLApplication> app;
    std::unique_ptr<PackageGameArt> art;
    FakeGameplayScreen gameplay;
    RefPtr<FakeRules> rules;
    std::unique_ptr<GameModel> model;
    CannonLoadingActors* actors = nullptr;
    std::unique_ptr<GameScreenScene> scene;
};

const std::vector<std::string> FIXTURE = {
    "11223344",
    "5566771",
    "S9AB1234",
};

TEST_F(GameScreenPixelTest, WholeScreenShowsBoardHudAndTimerCorner)
{
    MakeScreen(8, FIXTURE);
    scene->boardView->SetLayerEnabled(SLOT_AIMER, true);
    PlayTimer::GetInstance()->SetCountdown(5);
    Picture picture = Draw();

    // The countdown: yellow text in a black box at the top-left corner.
    RefPtr<Font> font;
    font.Own(app->GetGraphics()->CreateFont(FONT_FACE, 12));
    SString text = PlayTimer::GetInstance()->GetTimeLeftFormatted();
    int boxWidth = font->GetStringWidth(text) + 4;
    int boxHeight = font->GetStringHeight(text) + 4;
    EXPECT_EQ(picture.At(1, 1), 0x000000u);
    EXPECT_EQ(picture.At(boxWidth - 1, boxHeight - 1), 0x000000u);
    int yellow = 0;
    for (int y = 0; y < boxHeight; ++y) {
        for (int x = 0; x < boxWidth; ++x) {
            uint32_t p = picture.At(x, y);
            yellow += (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) < 100;
        }
    }
    EXPECT_GT(yellow, 10) << "no yellow countdown text";
    EXPECT_NE(picture.At(boxWidth + 2, boxHeight + 2), 0x000000u) << "the box is larger than its text";
}

TEST_F(GameScreenPixelTest, AddedPieceShowsInItsCellOnly)
{
    struct Case {
        int row, col;
    };
    const Case cases[] = {{3, 0}, {4, 6}, {5, 7}, {0, 7}};
    MakeScreen(8, {"1122334", "5566771", "S9AB1234"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << ", " << c.col);
        GlorpBoard* board = model->GetBoard();
        board->RemoveGlorp(c.row, c.col);
        Picture before = Draw();
        board->PutGlorp(c.row, c.col, Glorp(4));
        Picture after = Draw();
        Vec3 center = board->GetSpacePos(c.row, c.col);
        float l, t, r, b;
        OnScreen(center.x - 32, center.y - 32, 64, 64, &l, &t, &r, &b);
        EXPECT_TRUE(Within(Changed(before, after), l, t, r, b));
    }
}

TEST_F(GameScreenPixelTest, PushedBoardShowsThePressAboveIt)
{
    MakeScreen(8, FIXTURE);
    Picture before = Draw();
    model->GetBoard()->SetPushLevel(2);
    Picture after = Draw();
    // Everything that changes lies on the playable rows, and the pistons
    // show above the plate, which rests on the pushed pieces.
    float l, t, r, b;
    OnScreen(0, 0, 8.5f * 64, 10 * 64, &l, &t, &r, &b);
    Box changed = Changed(before, after);
    EXPECT_TRUE(Within(changed, l, t, r, b));
    Image* plate = ThemeImage(IMAGE_METAL_PRESS);
    float plateHeight = 8.5f * 64 / static_cast<float>(plate->GetWidth()) * static_cast<float>(plate->GetHeight());
    float plateTop = t + (128 - plateHeight) * scene->boardView->GetBoardScale();
    EXPECT_LT(changed.top, static_cast<int>(plateTop) - 10);
}

// The floor rail is scaled to the board's width: on the narrowest board as
// on the widest it must fill the board's last row height, with none of the
// dead zone's bricks showing below it.
TEST_F(GameScreenPixelTest, TheFloorFillsTheLastRowOnEveryBoardWidth)
{
    for (int cols : {8, 12, 17}) {
        SCOPED_TRACE(testing::Message() << cols << " columns");
        MakeScreen(cols, FIXTURE);
        // The cannon, robot and elevator stand on the floor.
        scene->boardView->SetLayerEnabled(SLOT_PLAYER_WIDGETS, false);
        Picture picture = Draw();
        float l, t, r, b;
        OnScreen(0, 10 * 64 + 128, (cols + 0.5f) * 64, 64, &l, &t, &r, &b);
        int bricks = 0;
        for (int y = static_cast<int>(t) + 2; y < static_cast<int>(b) - 1; ++y) {
            for (int x = static_cast<int>(l) + 2; x < static_cast<int>(r) - 1; ++x) {
                uint32_t p = picture.At(x, y);
                int red = p >> 16 & 0xFF, green = p >> 8 & 0xFF, blue = p & 0xFF;
                bricks += red > green + 30 && red > blue + 30;
            }
        }
        EXPECT_EQ(bricks, 0) << "bricks below the floor in " << l << ", " << t << " to " << r << ", " << b;
        scene->Remove();
        scene.reset();
    }
}

TEST_F(GameScreenPixelTest, HudItemsChangeOnlyTheirOwnPlaces)
{
    MakeScreen(8, FIXTURE);
    Image* meter = ThemeImage(IMAGE_METER_BORDER);
    Image* scoreTitle = ThemeImage(IMAGE_TITLE_SCORE);
    Image* window = ThemeImage(IMAGE_SCORE_WINDOW);
    float meterLeft = 650 + 75 - meter->GetWidth() / 2;
    float windowLeft = 650 + 75 - window->GetWidth() / 2;
    float windowTop = 420 + scoreTitle->GetHeight();

    Picture before = Draw();
    model->SetDangerLevel(4);  // half of the 8 steps
    Picture danger = Draw();
    EXPECT_TRUE(Within(Changed(before, danger), meterLeft, 130, meterLeft + meter->GetWidth(),
                       130 + meter->GetHeight()))
        << "danger bar";

    model->SetScore(123456);
    model->MakeScoreCheesy();
    Picture score = Draw();
    EXPECT_TRUE(Within(Changed(danger, score), windowLeft, windowTop, windowLeft + window->GetWidth(),
                       windowTop + window->GetHeight()))
        << "score and cheese mark";
}

TEST_F(GameScreenPixelTest, NarrowBoardShowsTheNextPieceInTheGlobe)
{
    MakeScreen(5, {"11223", "4455"});
    Picture before = Draw();
    model->SetNextGlorp(Glorp(6));
    Picture after = Draw();
    // The globe stands at (458, 545); the piece is 64 units at 57 %.
    float half = 32 * 0.57f;
    EXPECT_TRUE(Within(Changed(before, after), 458 - half, 545 - half, 458 + half, 545 + half));
}

// The package's magic and spider images keep the widths that make the
// columns past them (kinds 9 to 12 are columns 8 to 11) wrap onto their
// own cells once the renderer repeats the texture.
TEST_F(GameScreenPixelTest, PackageMagicAndSpiderPiecesWrapOntoTheirCells)
{
    struct Case {
        signed char kind;
        int firstPixel, lastPixel;  // the image's pixel columns the cell covers
    };
    const Case cases[] = {{GLORP_ROWBUILDER, 0, 64}, {GLORP_STONE, 64, 128}, {GLORP_WILDCARD, 128, 192},
                          {GLORP_SPIDER, 0, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind));
        RecordingGraphics recording;
        art->set->DrawGlorp(&recording, Vec3(), c.kind, GLORP_STATE_PLAIN, 1.0f);
        ASSERT_EQ(recording.draws.size(), 1u);
        GLImage* image = static_cast<GLImage*>(recording.draws[0].image);
        Rect tex = image->GetTexBounds(recording.draws[0].source);
        float width = static_cast<float>(image->GetTextureWidth());
        float start = std::floor(tex.left);
        EXPECT_NEAR((tex.left - start) * width, c.firstPixel + 0.5f, 0.01f);
        EXPECT_NEAR((tex.right - start) * width, c.lastPixel - 0.5f, 0.01f);
        EXPECT_LE(c.lastPixel, image->GetWidth());
    }
}

}  // namespace
