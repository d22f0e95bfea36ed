#pragma once

// Makes the streamers of Ogg Vorbis music; registered for "ogg".

#include "sound/SoundStreamerFactory.h"

class OggSoundStreamerFactory final : public SoundStreamerFactory {
public:
    OggSoundStreamerFactory() = default;

    SoundStreamer* CreateStreamer() override;

protected:
    ~OggSoundStreamerFactory() override = default;
};
