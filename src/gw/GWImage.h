#pragma once

// One image stretched to the control's size (the image's own size until
// the creator sets another through SetSize).

#include "gw/GWControl.h"

class Image;

class GWImage : public GWControl {
public:
    // The control holds a reference to the image. An image that is not
    // loaded (null) gives size (0, 0) and draws nothing.
    explicit GWImage(Image* image);

    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWImage() override;

private:
    RefPtr<Image> m_image;
};
