#pragma once

// What the window tests' small programs share: the lines they report on
// standard output (flushed at once, as the tests wait for them), the white
// screen they draw under everything else, and their main loop.

#include <cstdio>

#include "app/Application.h"
#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "graphics/Graphics.h"
#include "util/Color.h"
#include "util/RefPtr.h"

inline void Say(const char* format, int a = 0, int b = 0, int c = 0, int d = 0)
{
    std::printf(format, a, b, c, d);
    std::printf("\n");
    std::fflush(stdout);
}

class WhiteScreen final : public DrawHandler {
public:
    bool OnDraw(Application*, Graphics* graphics) override
    {
        graphics->DrawRect(Color::White, Vec3::Origin, Size(800, 600));
        return false;
    }
};

// Shows the white screen with `reporter` over it, says "ready", runs until
// the program is stopped and says "stopped".
inline int RunHarness(Application* application, InputHandler* reporter)
{
    application->PushDrawHandler(MakeRef<WhiteScreen>().Get());
    application->PushInputHandler(reporter);
    Say("ready");
    application->Run();
    Say("stopped");
    return 0;
}
