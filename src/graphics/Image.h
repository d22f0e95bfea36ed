#pragma once

// The drawable form of a picture: an asset decoded on the loading thread and
// made usable on the main thread when it is finalized (OnLoaded). Made by
// Graphics::CreateImage; owned through its reference count.

#include "asset/Asset.h"
#include "util/Vec3.h"

class Image : public Asset {
public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // The anchor that centres the image on the origin.
    virtual Vec3 GetCenter() const = 0;

protected:
    Image() : Asset(ASSET_IMAGE) {}
    ~Image() override = default;
};
