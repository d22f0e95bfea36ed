#pragma once

// A rectangle that shows an optional background image at its own size; the
// base of larger areas that draw themselves.

#include "gw/GWControl.h"

class Image;

class GWWindow : public GWControl {
public:
    GWWindow(Vec3 position, Size size);
    explicit GWWindow(Vec3 position);

    // Not counted: the theme or asset group that loaded it keeps it. The
    // window takes the image's size; an image that is not loaded (null)
    // gives size (0, 0) and draws nothing.
    void SetBackground(Image* image);
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWWindow() override;

private:
    Image* m_background = nullptr;
};
