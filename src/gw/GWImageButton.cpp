/*
 * Keeps one list of layers per button state and draws the list of the current state. The Add
 * methods start a ButtonInfo with MakeLayer, fill in its image or text part and pass it to
 * AddLayer, which files it by state. Draw picks the list by GetState and tells an image layer from
 * a text layer by whether its image is null.
 */
#include "gw/GWImageButton.h"

#include "graphics/Image.h"

namespace {

Size SizeOf(Image* image)
{
    return Size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()));
}

// A layer with what every kind shares; the caller fills in the rest.
GWImageButton::ButtonInfo MakeLayer(int state, Vec3 position, Vec3 offset, Graphics::FlipType flip, Color color,
                                    float rotation)
{
    GWImageButton::ButtonInfo layer;
    layer.flip = flip;
    layer.rotation = rotation;
    layer.color = color;
    layer.offset = offset;
    layer.position = position;
    layer.state = state;
    return layer;
}

}  // namespace

GWImageButton::GWImageButton(Theme* theme, Font* font) : GWButton(theme, font) {}

GWImageButton::~GWImageButton() = default;

void GWImageButton::AddLayer(const ButtonInfo& layer)
{
    // The state indexes m_layers directly, so a value outside 0 to 2 has to be stopped here.
    if (layer.state >= 0 && layer.state < STATE_COUNT) {
        m_layers[layer.state].push_back(layer);
    }
}

void GWImageButton::AddImage(Image* image, int state, Vec3 position, Vec3 offset, Graphics::FlipType flip,
                             Color color, float rotation)
{
    if (image == nullptr) {
        return;
    }
    ButtonInfo layer = MakeLayer(state, position, offset, flip, color, rotation);
    layer.image = image;
    layer.size = SizeOf(image);
    layer.source = Rect(0, 0, 1, 1);
    AddLayer(layer);
}

void GWImageButton::AddImage4AllStates(Image* image, Vec3 position, Vec3 offset, Rect source,
                                       Graphics::FlipType flip, Color color, float rotation)
{
    if (image != nullptr) {
        // Measured after the null test, since SizeOf reads through the pointer.
        AddImage4AllStates(image, position, offset, SizeOf(image), source, flip, color, rotation);
    }
}

// Each state gets its own copy of the layer. A 64 by 32 image with source (0, 0, 0.5, 1) and size
// 64 by 32 shows its left half stretched to twice its width.
void GWImageButton::AddImage4AllStates(Image* image, Vec3 position, Vec3 offset, Size size, Rect source,
                                       Graphics::FlipType flip, Color color, float rotation)
{
    if (image == nullptr) {
        return;
    }
    for (int state = 0; state < STATE_COUNT; ++state) {
        ButtonInfo layer = MakeLayer(state, position, offset, flip, color, rotation);
        layer.image = image;
        layer.size = size;
        layer.source = source;
        AddLayer(layer);
    }
}

void GWImageButton::AddText(SString text, int state, Vec3 position, Vec3 offset, Graphics::FlipType flip,
                            Color color, float rotation)
{
    ButtonInfo layer = MakeLayer(state, position, offset, flip, color, rotation);
    // The image stays null, which is what makes Draw treat this layer as text.
    layer.text = text;
    AddLayer(layer);
}

void GWImageButton::ClearAllButtonInfo()
{
    for (std::vector<ButtonInfo>& layers : m_layers) {
        layers.clear();
    }
}

void GWImageButton::Draw(Application*, Graphics* graphics)
{
    for (const ButtonInfo& layer : m_layers[GetState()]) {
        graphics->PushTransform();
        // The position comes before the rotation, so the layer turns about its position and not
        // about the button's origin.
        graphics->Translate(layer.position);
        if (layer.rotation != 0) {
            graphics->Rotate(layer.rotation);
        }
        if (layer.image != nullptr) {
            graphics->DrawPartialImage(layer.image, layer.offset, layer.size, layer.source, layer.flip, layer.color);
        } else if (GetFont() != nullptr) {
            graphics->DrawString(layer.text, GetFont(), layer.color, layer.offset);
        }
        graphics->PopTransform();
    }
}
