#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/QuitMenuHandler.h"

namespace {

TEST(ApplicationTest, ExtensionIsWhatFollowsTheLastDot)
{
    struct Case {
        const char* path;
        const char* extension;
    } const cases[] = {
        {"Themes/default/Cannon.png", "png"},
        {"Users/me/my.pictures/cat.jpeg", "jpeg"},
        {"archive.tar.gz", "gz"},
        {"my.folder/README", "folder/README"},
        {"noextension", ""},
        {"trailingdot.", ""},
        {"", ""},
        {".ogg", "ogg"},
    };
    FakeApplication app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(app.GetExtension(c.path).GetText(), c.extension);
    }
}

// Counts the requests it takes over; the first one sets another handler,
// as a screen left while it asks would.
class CountingQuitHandler final : public QuitRequestHandler {
public:
    void OnQuitRequested(Application* application) override
    {
        ++requests;
        if (requests == 1) {
            application->SetQuitRequestHandler(nullptr);
        }
    }
    int requests = 0;
};

TEST(ApplicationTest, AQuitRequestStopsUnlessTheScreenTakesItOver)
{
    FakeApplication app;
    RefPtr<QuitMenuHandler> quit = MakeRef<QuitMenuHandler>();
    quit->OnMenuSelect(&app);
    EXPECT_EQ(app.GetStopCount(), 1);

    RefPtr<CountingQuitHandler> screen = MakeRef<CountingQuitHandler>();
    app.SetQuitRequestHandler(screen.Get());
    quit->OnMenuSelect(&app);
    EXPECT_EQ(screen->requests, 1);
    EXPECT_EQ(app.GetStopCount(), 1);
    // The handler took itself away while it ran: the next request stops.
    app.RequestQuit();
    EXPECT_EQ(screen->requests, 1);
    EXPECT_EQ(app.GetStopCount(), 2);
}

}  // namespace
