// Times the busiest game screen through the real renderer: a full 12 x 14
// board, every heads-up item (full flashing meter, cheesy long score,
// caption, pieces used, the countdown corner), the aiming line turning every
// frame, the press, the robot and both globes, a background cross-fade and
// twenty pieces in flight. Prints the median and 95th-percentile frame time
// (recording, drawing and the swap, with glFinish so the software
// renderer's work counts), the texture changes per frame and the quads
// left out as painted over.
// Run under a display: with-display.sh game_screen_benchmark [frames]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "app/HandlerStacks.h"
#include "app/PlayTimer.h"
#include "app/sdl/SDLApplication.h"
#include "board/BoardLayout.h"
#include "board/CannonLoadingActors.h"
#include "board/FakeGameplayScreen.h"
#include "board/FakeRules.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"
#include "game/CompositeGlorpSet.h"
#include "game/GameScreenScene.h"
#include "game/ImageBackgroundLayer.h"
#include "game/PackageGameArt.h"
#include "graphics/GLGraphics.h"
#include "util/VecPath.h"

namespace {

const int FLYING_PIECES = 20;

std::string ProgramPath()
{
    char folder[4096];
    return std::string(getcwd(folder, sizeof(folder)) != nullptr ? folder : ".") + "/bench-bin/game_screen_benchmark";
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    std::string program = ProgramPath();
    char* appArgv[] = {&program[0], nullptr};
    SDLApplication app(1, appArgv, "Glorp Game Screen Benchmark", 800, 600);
    PlayTimer::Init(&app);
    PlayTimer::GetInstance()->SetCountdown(5);
    PackageGameArt art(&app);

    FakeGameplayScreen gameplay;
    RefPtr<FakeRules> rules = MakeRef<FakeRules>();
    rules->rows = 14;
    rules->cols = 12;
    rules->generate = [](GameModel*, GlorpBoard* board, Random*) {
        std::vector<std::string> rows;
        for (int row = 0; row < board->GetRowCount(); ++row) {
            std::string text;
            for (int col = 0; col < board->GetColCount(); ++col) {
                text += static_cast<char>('1' + (row * 5 + col * 3) % 8);
            }
            rows.push_back(text);
        }
        FillBoard(board, rows);
    };
    auto model = std::make_unique<GameModel>(&app, &gameplay, rules.Get(), 11, 0);
    auto loader = std::make_unique<CannonLoadingActors>(model.get(), &app);
    CannonLoadingActors* actors = loader.get();
    model->SetCannonLoader(std::move(loader));
    model->BeginGame();
    model->FireGlorp();  // a trip: both globes and the robot under way
    model->SetDangerLevel(static_cast<float>(model->GetDangerMax()));
    model->SetScore(987654321);
    model->MakeScoreCheesy();
    model->GetBoard()->SetPushLevel(1);
    std::vector<RefPtr<OffboardGlorpDesc>> flying;
    RefPtr<VecPath> still = MakeRef<VecPath>();
    for (int i = 0; i < FLYING_PIECES; ++i) {
        flying.push_back(MakeRef<OffboardGlorpDesc>(Glorp(static_cast<signed char>(1 + i % 11)), Vec3(), still.Get(),
                                                    1000, i % 2 == 0));
        flying.back()->SetScale(Vec3(1, 1, 1));
        model->AddOffboardGlorp(flying.back().Get());
    }

    {
        GameScreenScene scene(&app, model.get(), actors, art.set.Get(), art.background);
        static_cast<ImageBackgroundLayer*>(scene.boardView->GetLayer(SLOT_INCOMING_BACKGROUND))
            ->SetImage(art.background);
        HandlerStacks stacks;
        stacks.PushDrawHandler(scene.gameView.Get());
        stacks.PushDrawHandler(scene.boardView.Get());
        stacks.PushDrawHandler(scene.timer.Get());
        GLGraphics* graphics = static_cast<GLGraphics*>(app.GetGraphics());

        std::vector<double> times;
        std::vector<double> recording;  // the views' own work, before the renderer draws
        std::vector<double> textureChanges;
        std::vector<double> hiddenQuads;
        for (int frame = 0; frame <= frames; ++frame) {
            for (int i = 0; i < FLYING_PIECES; ++i) {
                float t = static_cast<float>((frame * 7 + i * 53) % 400) / 400.0f;
                flying[i]->SetPosition(Vec3(40 + 700 * t, 900 - 800 * t + 20 * static_cast<float>(i % 5), 0));
                flying[i]->SetRotation(t * 6.0f);
            }
            model->AddCannonAngle(frame % 40 < 20 ? 0.03f : -0.03f);
            auto start = std::chrono::steady_clock::now();
            graphics->ClearScreen();
            stacks.DispatchRepaint(&app, graphics);
            auto recorded = std::chrono::steady_clock::now();
            graphics->Flip();
            glFinish();
            auto end = std::chrono::steady_clock::now();
            // The first frame also rasterises the glyphs.
            if (frame > 0) {
                times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                recording.push_back(std::chrono::duration<double, std::milli>(recorded - start).count());
                textureChanges.push_back(graphics->GetLastFrameTextureChanges());
                hiddenQuads.push_back(graphics->GetLastFrameHiddenQuads());
            }
        }
        std::printf("game screen, %d frames: median %.2f ms, 95th percentile %.2f ms, %.0f texture changes per frame\n",
                    frames, Percentile(times, 0.5), Percentile(times, 0.95), Percentile(textureChanges, 0.5));
        std::printf("  of which recording the draws: median %.2f ms, 95th percentile %.2f ms\n",
                    Percentile(recording, 0.5), Percentile(recording, 0.95));
        std::printf("  %.0f quads left out per frame as painted over\n", Percentile(hiddenQuads, 0.5));
        stacks.Clear();
    }
    for (const RefPtr<OffboardGlorpDesc>& desc : flying) {
        model->RemoveOffboardGlorp(desc.Get());
    }
    model.reset();
    return 0;
}
