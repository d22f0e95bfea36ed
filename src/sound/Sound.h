#pragma once

// A sound effect: samples decoded whole on the loading thread, made playable
// (an audio buffer of the sound player) by OnLoaded on the main thread. The
// sound player makes them (SoundPlayer::CreateSound).

#include "asset/Asset.h"

class Sound : public Asset {
protected:
    Sound() : Asset(ASSET_SOUND) {}
    ~Sound() override = default;
};
