#pragma once

// One of the row of seven small buttons that choose the piece being edited:
// it draws its piece from the parts' small images, scaled into its area,
// with the glass marker over the builder's current piece. The expression
// row drawn follows the button's look: normal, pressed or under the mouse.

#include "gw/GWWindow.h"

class CustomGlorp;
class GlorpBuilder;

class BuilderSelectorButton final : public GWWindow {
public:
    enum State { NORMAL = 0, PRESSED = 1, MOUSE_OVER = 2 };

    // The set holds the piece; the builder outlives the button.
    BuilderSelectorButton(GlorpBuilder* builder, CustomGlorp* piece, Vec3 position, Size size);

    int GetState() const { return m_state; }
    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

private:
    ~BuilderSelectorButton() override = default;

    GlorpBuilder* m_builder;
    int m_state = NORMAL;
    CustomGlorp* m_piece;
};
