/*
 * Draws three theme images in the middle of the display. Their positions count from the top left
 * corner of the background at its natural size, so they all move together when the display size
 * changes. A missing image is skipped and the others are still drawn.
 */
#include "prefs/PreferenceView.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/ImageMeasure.h"

namespace {

void DrawAt(Graphics* graphics, Image* image, const Vec3& position)
{
    if (image == nullptr) {
        return;
    }
    graphics->PushTransform();
    graphics->Translate(position);
    graphics->DrawImage(image, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

int IntWidthOf(const Image* image) { return image != nullptr ? image->GetWidth() : 0; }

}  // namespace

bool PreferenceView::OnDraw(Application* application, Graphics* graphics)
{
    Theme* theme = application->GetTheme();
    Image* background = theme->GetThemeImage(PREFERENCE_BACKGROUND_IMAGE);
    Image* header = theme->GetThemeImage(PREFERENCE_HEADER_IMAGE);
    Image* icon = theme->GetThemeImage(PREFERENCE_ICON_IMAGE);

    // The background's own rectangle is centred; it is drawn wider to the
    // left, under the tab row and the buttons.
    graphics->PushTransform();
    // On an 800 by 600 display a 500 by 400 background puts the origin at (150, 100).
    graphics->Translate(Vec3(static_cast<float>(graphics->GetDisplayWidth()) * 0.5f - WidthOf(background) * 0.5f,
                             static_cast<float>(graphics->GetDisplayHeight()) * 0.5f - HeightOf(background) * 0.5f,
                             0));
    if (background != nullptr) {
        // The stretch has its own push and pop, so the header and icon keep their proportions.
        graphics->PushTransform();
        graphics->Translate(Vec3(-65, 22, 0));
        graphics->Scale(Vec3(1.4f, 1, 0));
        graphics->DrawImage(background, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
    // Each width is halved as an integer: 501 and 200 give 250 - 100 = 150.
    int headerX = IntWidthOf(background) / 2 - IntWidthOf(header) / 2;
    DrawAt(graphics, header, Vec3(static_cast<float>(headerX), 30, 0));
    DrawAt(graphics, icon, Vec3(490, 30, 0));
    graphics->PopTransform();
    return false;
}
