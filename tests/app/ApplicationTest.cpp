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

TEST(ApplicationTest, QuitMenuHandlerStopsTheApplication)
{
    FakeApplication app;
    RefPtr<QuitMenuHandler> quit = MakeRef<QuitMenuHandler>();
    quit->OnMenuSelect(&app);
    EXPECT_EQ(app.GetStopCount(), 1);
}

}  // namespace
