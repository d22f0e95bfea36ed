#pragma once

// A sound effect: an asset decoded whole on the loading thread and given its
// audio buffer on the main thread when it is finalized (OnLoaded). Made by
// SoundPlayer::CreateSound; owned through its reference count.

#include "asset/Asset.h"

class Sound : public Asset {
protected:
    Sound() : Asset(ASSET_SOUND) {}
    ~Sound() override = default;
};
