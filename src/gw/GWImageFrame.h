#pragma once

// An image frame as a control, so a frame can sit among a panel's controls.
// Its rectangle is in the panel's coordinates and the control keeps size
// (0, 0), so it is never under the mouse. It draws the frame twice: inside
// its rectangle, then around it.

#include "gw/GWControl.h"
#include "gw/ImageFrame.h"
#include "util/Rect.h"

class GWImageFrame : public virtual GWControl {
public:
    GWImageFrame(const ImageFrame& frame, const Rect& rect);

    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWImageFrame() override;

private:
    ImageFrame m_frame;
    Rect m_rect;
};
