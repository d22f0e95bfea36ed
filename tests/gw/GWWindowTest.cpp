/*
 * Checks what size a window with an optional background and an image control report, and where
 * each of them draws. A test builds a control, draws it directly or through a GWPanel, and reads
 * back what the recording graphics captured. Size can come from the constructor, from SetSize or
 * from the image, and the expectations settle which of them counts. Hit tests go through the
 * panel, so the clickable area is compared with the drawn rectangle.
 */
#include "gw/GWWindow.h"

#include <gtest/gtest.h>

#include "gw/GWImage.h"
#include "gw/GWPanel.h"
#include "gw/GWTestDoubles.h"

namespace {

class GWWindowTest : public ::testing::Test, protected WidgetFixture {
protected:
    // No test passes 40 by 30 as a size, so a control that reports it took it from this image.
    RefPtr<FakeImage> picture = MakeRef<FakeImage>("picture", 40, 30);
};

TEST_F(GWWindowTest, AWindowWithoutBackgroundKeepsItsSizeAndDrawsNothing)
{
    RefPtr<GWWindow> sized;
    sized.Own(new GWWindow(Vec3(10, 20, 0), Size(300, 200)));
    RefPtr<GWWindow> bare;
    bare.Own(new GWWindow(Vec3(5, 6, 0)));
    EXPECT_EQ(sized->GetPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(sized->GetSize(), Size(300, 200));
    EXPECT_EQ(bare->GetSize(), Size(0, 0));
    sized->Draw(&app, &graphics);
    bare->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(GWWindowTest, ABackgroundSizesTheWindowAndDrawsAtItsCornerUntinted)
{
    RefPtr<GWWindow> window;
    window.Own(new GWWindow(Vec3(100, 50, 0), Size(300, 200)));
    window->SetBackground(picture.Get());
    EXPECT_EQ(window->GetSize(), Size(40, 30));
    RefPtr<GWPanel> panel;
    panel.Own(new GWPanel());
    panel->AddControl(window.Get());
    panel->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const DrawRecord& drawn = graphics.draws[0];
    EXPECT_EQ(drawn.ImageName(), "picture");
    EXPECT_EQ(drawn.screen, Rect(100, 50, 140, 80));
    EXPECT_EQ(drawn.flip, Graphics::FLIP_NONE);
    EXPECT_EQ(drawn.color, Color::White);
    // The last whole pixel inside: 100 + 40 and 50 + 30 are the first ones outside.
    EXPECT_EQ(panel->FindControlAt(139, 79), window.Get());
}

TEST_F(GWWindowTest, ABackgroundThatIsNotLoadedCountsAsNoSizeAndDrawsNothing)
{
    RefPtr<GWWindow> window;
    window.Own(new GWWindow(Vec3(), Size(300, 200)));
    window->SetBackground(theme->GetThemeImage(42));
    // The constructor's 300 by 200 is no fallback: once a background is set, its size counts even
    // when it is zero.
    EXPECT_EQ(window->GetSize(), Size(0, 0));
    window->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(GWWindowTest, AnImageIsStretchedToTheControlsSizeAndSoIsItsHitBox)
{
    RefPtr<GWImage> image;
    image.Own(new GWImage(picture.Get()));
    EXPECT_EQ(image->GetSize(), Size(40, 30));
    image->SetPosition(Vec3(200, 100, 0));
    image->SetSize(Size(80, 30));
    RefPtr<GWPanel> panel;
    panel.Own(new GWPanel());
    panel->AddControl(image.Get());
    panel->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].ImageName(), "picture");
    EXPECT_EQ(graphics.draws[0].screen, Rect(200, 100, 280, 130));
    EXPECT_EQ(graphics.draws[0].color, Color::White);
    EXPECT_EQ(panel->FindControlAt(279, 110), image.Get());
    // The right edge is exclusive: 200 + 80 = 280 is the first column outside.
    EXPECT_EQ(panel->FindControlAt(280, 110), nullptr);
}

TEST_F(GWWindowTest, AnImageControlKeepsItsImageAliveAndANullImageDrawsNothing)
{
    RefPtr<GWImage> image;
    image.Own(new GWImage(picture.Get()));
    FakeImage* held = picture.Get();
    // With the fixture's reference gone, `held` serves only to compare addresses.
    picture = nullptr;
    image->Draw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].image, held);
    EXPECT_EQ(graphics.draws[0].ImageName(), "picture");

    graphics.Clear();
    RefPtr<GWImage> missing;
    missing.Own(new GWImage(nullptr));
    EXPECT_EQ(missing->GetSize(), Size(0, 0));
    missing->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.draws.empty());
}

}  // namespace
