/*
 * Checks, mostly by tables, how SDL input and the program's start path become the game's own
 * values. Mouse buttons, typed characters and the program name go straight into conversion
 * functions, and the result is compared with the row. Keystrokes also get a FakeApplication, whose
 * stop count shows the effect. Rows stand alone except in the capture test, where the steps of a
 * sequence share one CaptureCount and so depend on their order.
 */
#include "app/sdl/SDLApplication.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/FakeApplication.h"

namespace {

TEST(SDLApplicationTest, SdlButtonsBecomeTheGamesButtonBits)
{
    // Numbers without a matching button, up to the largest unsigned char, must give MOUSE_NONE and
    // not some stray bit.
    const int cases[][2] = {
        {SDL_BUTTON_LEFT, MOUSE_LEFT},        {SDL_BUTTON_MIDDLE, MOUSE_MIDDLE},
        {SDL_BUTTON_RIGHT, MOUSE_RIGHT},      {SDL_BUTTON_WHEELUP, MOUSE_WHEEL_UP},
        {SDL_BUTTON_WHEELDOWN, MOUSE_WHEEL_DOWN}, {0, MOUSE_NONE},
        {6, MOUSE_NONE},                      {255, MOUSE_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MouseSdlToApp(static_cast<unsigned char>(c[0])), c[1]) << c[0];
    }
}

TEST(SDLApplicationTest, KeysTypeTheirCharacterOnlyWhenItIsAscii)
{
    // 127 is the last value passed through. Several rows above it have an ASCII low byte: cutting
    // 0x0430 to a char would type '0' (0x30), so the whole value must be tested first.
    const struct {
        unsigned short unicode;
        char character;
    } cases[] = {
        {0x0000, 0},   {0x000D, 13},  {0x0041, 'A'}, {0x007E, '~'}, {0x007F, 127},
        {0x00E9, 0},   {0x0430, 0},   {0x0439, 0},   {0x6F22, 0},   {0x2122, 0},
        {0xFF31, 0},   {0x0122, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCharacter(c.unicode), c.character) << std::hex << c.unicode;
    }
}

TEST(SDLApplicationTest, ResourceFolderLiesBesideTheProgramsFolder)
{
    // The name is cut after its last slash and "../Resources/" is appended; the ".." stays in the
    // text unresolved.
    struct Case {
        const char* argv0;
        const char* folder;
    } const cases[] = {
        {"/opt/glorp/bin/glorp-brixel", "/opt/glorp/bin/../Resources/"},
        {"./glorp-brixel", "./../Resources/"},
        {"build/bin/glorp-brixel", "build/bin/../Resources/"},
        {"/glorp-brixel", "/../Resources/"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetAppPath(c.argv0).GetText(), c.folder) << c.argv0;
    }
}

// A bare name (started through PATH) must not depend on the current
// directory: the running executable's own folder is used.
TEST(SDLApplicationTest, BareProgramNameUsesTheExecutablesFolder)
{
    std::string folder = GetAppPath("glorp-brixel").GetText();
    char self[4096];
    // readlink adds no terminating zero, so the string is built from the returned length, which
    // must be checked before its cast to size_t.
    ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(length, 0);
    std::string exe(self, static_cast<size_t>(length));
    EXPECT_EQ(folder, exe.substr(0, exe.rfind('/') + 1) + "../Resources/");
}

TEST(SDLApplicationTest, MetaQAndMetaWStopTheApplication)
{
    // Either Meta key is enough and further modifiers do not matter; Ctrl or Alt alone must not
    // stop the program.
    struct Case {
        KeyCode key;
        KeyModifier modifiers;
        bool stops;
    } const cases[] = {
        {KEY_Q, KEYMOD_LMETA, true},
        {KEY_W, KEYMOD_RMETA, true},
        {KEY_Q, KEYMOD_LMETA | KEYMOD_LSHIFT | KEYMOD_NUM, true},
        {KEY_Q, KEYMOD_NONE, false},
        {KEY_Q, KEYMOD_LCTRL, false},
        {KEY_Q, KEYMOD_LALT | KEYMOD_MODE, false},
        {'e', KEYMOD_LMETA, false},
        {'Q', KEYMOD_LMETA, false},  // key symbols are lower case
    };
    for (const Case& c : cases) {
        FakeApplication app;
        EXPECT_EQ(TrySystemKeystroke(&app, c.key, 0, c.modifiers), c.stops) << c.key << " " << c.modifiers;
        EXPECT_EQ(app.GetStopCount(), c.stops ? 1 : 0);
    }
}

TEST(SDLApplicationTest, CaptureFollowsTheBalanceOfRequests)
{
    // Each step: request (true) or withdrawal, then whether the capture
    // state changed and whether the pointer is captured afterwards.
    struct Step {
        bool capture;
        bool changes;
        bool captured;
    };
    // The balance runs 1, 2, 1, 0, so only the first and last steps change the state.
    const std::vector<Step> twiceThenTwice = {
        {true, true, true}, {true, false, true}, {false, false, true}, {false, true, false}};
    // The balance runs -1, 0, 1, 0: an early withdrawal is remembered and uses up the first
    // request.
    const std::vector<Step> releaseFirst = {
        {false, false, false}, {true, false, false}, {true, true, true}, {false, true, false}};
    for (const auto* steps : {&twiceThenTwice, &releaseFirst}) {
        CaptureCount count;
        for (size_t i = 0; i < steps->size(); ++i) {
            const Step& step = (*steps)[i];
            EXPECT_EQ(count.Change(step.capture), step.changes) << "step " << i;
            EXPECT_EQ(count.IsCaptured(), step.captured) << "step " << i;
        }
    }
}

}  // namespace
