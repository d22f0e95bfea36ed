/*
 * Paints the builder screen from back to front, so the order of the calls decides what covers
 * what. OnDraw lays down the background, header, bar and tiled panel, then the face window with
 * the preview in it, and last the button window. Two nested transforms move the origin, first to
 * the panel's corner and then to the middle of the preview. The vector given to a draw call is an
 * anchor inside the image that lands on the origin, which is why offsets to the right or down are
 * negative.
 */
#include "builder/screen/GlorpBuilderView.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/screen/GlorpBuilder.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Rect.h"

namespace {

const int BACKGROUND_IMAGE = 76;
const int HEADER_IMAGE = 77;
const int PANEL_TILE_IMAGE = 78;
const int FACE_WINDOW_IMAGE = 80;
const int BUTTON_WINDOW_IMAGE = 81;
const int REFERENCE_IMAGE = 116;  // the fifth large head

const Color BAR_COLOR(219, 134, 7, 255);
const float PANEL_WIDTH = 704;
const float PANEL_HEIGHT = 400;
const float PREVIEW_SIZE = 128;  // the large images' frame
const Vec3 PREVIEW_ORIGIN(175, 175, 0);

// Halves as an integer, so an odd size still gives a whole number: 129 gives 64, not 64.5.
float Half(int value)
{
    return static_cast<float>(value / 2);
}

float Width(const Image* image)
{
    return image != nullptr ? static_cast<float>(image->GetWidth()) : 0;
}

float Height(const Image* image)
{
    return image != nullptr ? static_cast<float>(image->GetHeight()) : 0;
}

Vec3 CentreOf(const Image* image)
{
    return image != nullptr ? Vec3(Half(image->GetWidth()), Half(image->GetHeight()), 0) : Vec3();
}

Image* ThemeImage(Application* application, int name)
{
    Theme* theme = application->GetTheme();
    return theme != nullptr ? theme->GetThemeImage(name) : nullptr;
}

}  // namespace

GlorpBuilderView::GlorpBuilderView(Application* application, GlorpBuilder* builder)
    : m_builder(builder), m_referenceImage(ThemeImage(application, REFERENCE_IMAGE))
{
}

bool GlorpBuilderView::OnDraw(Application* application, Graphics* graphics)
{
    const float cx = static_cast<float>(graphics->GetDisplayWidth() / 2);
    Image* background = ThemeImage(application, BACKGROUND_IMAGE);
    Image* header = ThemeImage(application, HEADER_IMAGE);
    Image* tile = ThemeImage(application, PANEL_TILE_IMAGE);
    Image* face = ThemeImage(application, FACE_WINDOW_IMAGE);
    Image* buttons = ThemeImage(application, BUTTON_WINDOW_IMAGE);

    if (background != nullptr) {
        graphics->DrawImage(background, Vec3(0, 0, 0), Size(800, 600), Graphics::FLIP_NONE, Color::White);
    }
    if (header != nullptr) {
        // Centres the header: with cx 400 and a header 300 wide, the anchor is -(400 - 150) =
        // -250, so its left edge lies at x 250. The -10 puts it 10 below the top.
        graphics->DrawImage(header, Vec3(-(cx - Half(header->GetWidth())), -10, 0), Graphics::FLIP_NONE,
                            Color::White);
    }
    // The panel's size and place are worked out from the tile, and a zero size would be divided by
    // below. Without a usable tile the drawing ends here, preview included.
    if (tile == nullptr || tile->GetWidth() <= 0 || tile->GetHeight() <= 0) {
        return false;
    }
    // Only whole tiles are laid. A tile of 64 by 64 gives 704 / 64 = 11 columns and 400 / 64 =
    // 6.25, cut to 6 rows. With cx 400, panelX is then 400 - 352 = 48.
    const int tiles = static_cast<int>(PANEL_WIDTH / Width(tile));
    const int rows = static_cast<int>(PANEL_HEIGHT / Height(tile));
    const float panelX = cx - static_cast<float>(static_cast<int>(static_cast<float>(tiles) * Width(tile) / 2));
    // The bar covers y 96 to 160, so it ends exactly where the panel begins.
    graphics->DrawRect(BAR_COLOR, Vec3(-panelX, -96, 0), Size(static_cast<float>(tiles) * 64, 64));

    graphics->PushTransform();
    graphics->Translate(Vec3(panelX, 160, 0));
    for (int k = 0; k < tiles; ++k) {
        for (int r = 0; r < rows; ++r) {
            graphics->DrawImage(tile, Vec3(-static_cast<float>(k) * Width(tile), -static_cast<float>(r) * Height(tile), 0),
                                Graphics::FLIP_NONE, Color::White);
        }
    }
    graphics->PushTransform();
    // Counts from the panel's corner: with panelX 48 the preview's middle is at (48 + 175, 160 +
    // 175) = (223, 335). The face window, the blue square and the head are anchored by their
    // centres on this point.
    graphics->Translate(PREVIEW_ORIGIN);
    if (face != nullptr) {
        graphics->DrawImage(face, CentreOf(face), Graphics::FLIP_NONE, Color::White);
    }
    graphics->DrawRect(Color::Blue, CentreOf(m_referenceImage), Size(PREVIEW_SIZE, PREVIEW_SIZE));
    DrawPreview(graphics);
    graphics->PopTransform();
    if (buttons != nullptr) {
        // The inner transform is gone, so this counts from the panel's corner again. A face window
        // 350 wide puts the button window 390 to the right; a missing one counts as width 0 and
        // leaves 40.
        graphics->DrawImage(buttons, Vec3(-(Width(face) + 40), -19, 0), Graphics::FLIP_NONE, Color::White);
    }
    graphics->PopTransform();
    return false;
}

void GlorpBuilderView::DrawPreview(Graphics* graphics)
{
    CustomGlorp* piece = m_builder->GetCurrentCustomGlorp();
    if (piece == nullptr) {
        return;
    }
    const CustomGlorpPart* head = piece->GetCustomGlorpPart(Builder::FEATURE_HEAD);
    if (head != nullptr && head->GetLargeImage() != nullptr) {
        // The head is drawn whole and at a fixed place: its position, size and variant are not
        // used, in line with the move and resize steps, which skip the head.
        graphics->DrawImage(head->GetLargeImage(), CentreOf(m_referenceImage), Graphics::FLIP_NONE, head->GetColor());
    }
    // Later entries cover earlier ones, so hair is drawn over the eyebrows and eyes.
    const Builder::FeatureIndex overHead[] = {Builder::FEATURE_MOUTH, Builder::FEATURE_EYES, Builder::FEATURE_NOSE,
                                              Builder::FEATURE_EYEBROWS, Builder::FEATURE_HAIR};
    for (Builder::FeatureIndex feature : overHead) {
        const CustomGlorpPart* part = piece->GetCustomGlorpPart(feature);
        Image* image = part != nullptr ? part->GetLargeImage() : nullptr;
        if (image == nullptr || image->GetWidth() <= 0 || image->GetHeight() <= 0) {
            continue;
        }
        const int w = image->GetWidth();
        const int h = image->GetHeight();
        // Images of four expression rows are anchored in their first row.
        const bool oneRow = feature == Builder::FEATURE_NOSE || feature == Builder::FEATURE_HAIR;
        // The anchor's height is the middle of the first row. With four rows in an image 512 high,
        // 512 / 8 = 64 is half of a 128 row; an image of one row, 128 high, gets 64 from h / 2.
        const Vec3 anchor(Half(w), static_cast<float>(oneRow ? h / 2 : h / 8), 0);
        // The cut is given as fractions of the image, one column of PREVIEW_SIZE for each variant.
        // Variant 2 in an image 1024 wide runs from 256 / 1024 = 0.25 to 384 / 1024 = 0.375.
        const float left = static_cast<float>(part->GetVariant()) * PREVIEW_SIZE / static_cast<float>(w);
        const float right = (static_cast<float>(part->GetVariant()) * PREVIEW_SIZE + PREVIEW_SIZE) / static_cast<float>(w);
        // Hair uses the full height of its image. The others stop after 128 units: in an image 512
        // high that is 0.25, the first of four rows.
        const float bottom = feature == Builder::FEATURE_HAIR ? 1 : PREVIEW_SIZE / static_cast<float>(h);
        const Color color = feature == Builder::FEATURE_EYES ? Color::White : part->GetColor();
        graphics->PushTransform();
        graphics->Translate(part->GetPosition());
        graphics->DrawPartialImage(image, anchor, part->GetSize(), Rect(left, 0, right, bottom), Graphics::FLIP_NONE,
                                   color);
        graphics->PopTransform();
    }
}
