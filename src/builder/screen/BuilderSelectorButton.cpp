/*
 * Draws a small version of a piece and tracks the mouse to choose its expression. The mouse
 * handlers only keep the state and ask for repaints; Draw uses the state number directly as the
 * frame row. The head sets the scale and is drawn first, the other parts follow over it, and the
 * marker comes last when the builder is editing this very piece.
 */
#include "builder/screen/BuilderSelectorButton.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/screen/GlorpBuilder.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Rect.h"

namespace {

const float FRAME = 64;  // the small images' frame size
const Vec3 MARKER_OFFSET(-11, -7, 0);
const float MARKER_GROWTH = 6;

}  // namespace

BuilderSelectorButton::BuilderSelectorButton(GlorpBuilder* builder, CustomGlorp* piece, Vec3 position, Size size)
    : GWWindow(position, size), m_builder(builder), m_piece(piece)
{
}

void BuilderSelectorButton::MouseOver(Application* application)
{
    GWWindow::MouseOver(application);
    // Repeated calls while the mouse stays over the button cause no further repaint.
    if (m_state != MOUSE_OVER) {
        m_state = MOUSE_OVER;
        application->Repaint();
    }
}

void BuilderSelectorButton::MouseOut(Application* application)
{
    GWWindow::MouseOut(application);
    // Leaving also cancels a press, so a release that arrives later finds NORMAL and does not
    // light the button up.
    m_state = NORMAL;
}

void BuilderSelectorButton::MousePressed(Application* application, MouseButton button)
{
    GWWindow::MousePressed(application, button);
    m_state = PRESSED;
    application->Repaint();
}

void BuilderSelectorButton::MouseReleased(Application* application, MouseButton button)
{
    GWWindow::MouseReleased(application, button);
    if (m_state == PRESSED) {
        m_state = MOUSE_OVER;
        application->Repaint();
    }
}

void BuilderSelectorButton::Draw(Application* application, Graphics* graphics)
{
    const CustomGlorpPart* head = m_piece->GetCustomGlorpPart(Builder::FEATURE_HEAD);
    // The head's size divides the scale factors below, so a missing or empty head leaves nothing
    // to draw, marker included.
    if (head == nullptr || head->GetSize().width <= 0 || head->GetSize().height <= 0) {
        return;
    }
    const float width = GetSize().width;
    const float height = GetSize().height;
    // Positions are in the 128-pixel preview space: on a button 64 wide k is 2, and a part at x =
    // 10 is shifted by 5. Both axes use the width's factor.
    const float k = 128 / width;
    // The head is stretched to fill the button and the other sizes follow it: with a button 64
    // wide and a head 128 wide sx is 0.5, so a part 96 wide is drawn 48 wide.
    const float sx = width / head->GetSize().width;
    const float sy = height / head->GetSize().height;
    // The frame of the part's variant; `row` < 0 takes the whole height.
    auto source = [](const Image* image, int variant, int row) {
        const float imageWidth = static_cast<float>(image->GetWidth());
        const float imageHeight = static_cast<float>(image->GetHeight());
        // Source rectangles are fractions of the image: variant 2 in an image 320 wide spans 128 /
        // 320 = 0.4 to 192 / 320 = 0.6.
        const float left = FRAME * static_cast<float>(variant) / imageWidth;
        const float right = (FRAME * static_cast<float>(variant) + FRAME) / imageWidth;
        if (row < 0) {
            return Rect(left, 0, right, 1);
        }
        return Rect(left, FRAME * static_cast<float>(row) / imageHeight,
                    right, (FRAME * static_cast<float>(row) + FRAME) / imageHeight);
    };
    // Parts read from a file have no images until the builder looks them up. A head without one is
    // skipped, but its size still scales the rest.
    if (head->GetSmallImage() != nullptr) {
        graphics->DrawPartialImage(head->GetSmallImage(), Vec3(0, 0, 0), Size(width, height),
                                   source(head->GetSmallImage(), head->GetVariant(), -1), Graphics::FLIP_NONE,
                                   head->GetColor());
    }
    // This is PART_ORDER without the head; the order decides what covers what, so the two should
    // change together.
    const Builder::FeatureIndex overHead[] = {Builder::FEATURE_MOUTH, Builder::FEATURE_EYES, Builder::FEATURE_NOSE,
                                              Builder::FEATURE_EYEBROWS, Builder::FEATURE_HAIR};
    for (Builder::FeatureIndex feature : overHead) {
        const CustomGlorpPart* part = m_piece->GetCustomGlorpPart(feature);
        if (part == nullptr || part->GetSmallImage() == nullptr) {
            continue;
        }
        // The State values double as row numbers, so renumbering them changes the face shown:
        // PRESSED (1) takes the pixels from 64 to 128 down the image. Hair uses the whole height
        // in every state.
        const int row = feature == Builder::FEATURE_HAIR ? -1 : m_state;
        // Eyes are drawn in white, whatever colour their part holds.
        const Color color = feature == Builder::FEATURE_EYES ? Color::White : part->GetColor();
        // Each part gets its own transform, so one part's offset does not carry over to the next.
        graphics->PushTransform();
        graphics->Translate(Vec3(part->GetPosition().x / k, part->GetPosition().y / k, 0));
        graphics->DrawPartialImage(part->GetSmallImage(), Vec3(0, 0, 0),
                                   Size(sx * part->GetSize().width, sy * part->GetSize().height),
                                   source(part->GetSmallImage(), part->GetVariant(), row), Graphics::FLIP_NONE,
                                   color);
        graphics->PopTransform();
    }
    // Compares pointers, so an equal-looking copy of the piece gets no marker.
    if (m_builder->GetCurrentCustomGlorp() == m_piece) {
        Theme* theme = application->GetTheme();
        Image* marker = theme != nullptr ? theme->GetThemeImage(BuilderImage::GLASS_MARKER) : nullptr;
        // Without a theme or a loaded marker image the button still shows its piece, just
        // unmarked.
        if (marker != nullptr) {
            graphics->PushTransform();
            graphics->Translate(MARKER_OFFSET);
            // The marker keeps its image's size plus 6 in each direction and does not scale with
            // the button, so MARKER_OFFSET suits one button size only.
            graphics->DrawImage(marker, Vec3(0, 0, 0),
                                Size(static_cast<float>(marker->GetWidth()) + MARKER_GROWTH,
                                     static_cast<float>(marker->GetHeight()) + MARKER_GROWTH),
                                Graphics::FLIP_NONE, Color::White);
            graphics->PopTransform();
        }
    }
}
