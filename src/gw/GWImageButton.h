#pragma once

// A button whose looks its creator composes from layers of images and
// texts, one list of layers per look, each drawn in the order added. It
// reacts to the mouse as GWButton does but draws neither bar nor caption;
// its size stays (0, 0) until the creator sets it.

#include <vector>

#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "util/Color.h"
#include "util/Rect.h"

class GWImageButton : public virtual GWButton {
public:
    // One layer of a look.
    struct ButtonInfo {
        Graphics::FlipType flip = Graphics::FLIP_NONE;  // image layers only
        float rotation = 0;                             // radians about the offset
        Color color = Color::White;                     // tints the image, or the text's colour
        Image* image = nullptr;                         // null for a text layer
        SString text;
        Size size;                   // the drawn size of the image part
        Rect source;                 // the part of the image, in fractions of it
        Vec3 offset;                 // the anchor placed on the position
        Vec3 position;               // in the button's coordinates
        int state = STATE_NORMAL;    // the look the layer belongs to
    };

    // Texts are drawn with the font.
    GWImageButton(Theme* theme, Font* font);

    // A layer with the whole image at its own size. A layer for a state
    // other than 0, 1 or 2, or of an image that is not loaded (null), is
    // dropped. The image is not counted: the theme or asset group that
    // loaded it outlives the button.
    void AddImage(Image* image, int state, Vec3 position, Vec3 offset, Graphics::FlipType flip, Color color,
                  float rotation);
    // The same layer for states 0, 1 and 2, showing `source` at the whole
    // image's size, or at `size`.
    void AddImage4AllStates(Image* image, Vec3 position, Vec3 offset, Rect source, Graphics::FlipType flip,
                            Color color, float rotation);
    void AddImage4AllStates(Image* image, Vec3 position, Vec3 offset, Size size, Rect source,
                            Graphics::FlipType flip, Color color, float rotation);
    // The flip is kept with the layer but does not mirror text.
    void AddText(SString text, int state, Vec3 position, Vec3 offset, Graphics::FlipType flip, Color color,
                 float rotation);
    void ClearAllButtonInfo();

    // The layers of the current look, in order.
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWImageButton() override;

private:
    static const int STATE_COUNT = 3;

    void AddLayer(const ButtonInfo& layer);

    std::vector<ButtonInfo> m_layers[STATE_COUNT];
};
