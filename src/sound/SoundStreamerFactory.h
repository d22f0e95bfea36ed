#pragma once

// Makes the streamers of one kind of music file; registered with the sound
// player under the file extension.

#include "util/RefCounter.h"

class SoundStreamer;

class SoundStreamerFactory : public RefCounter {
public:
    // A new, closed streamer with its first reference.
    virtual SoundStreamer* CreateStreamer() = 0;

protected:
    SoundStreamerFactory() = default;
    ~SoundStreamerFactory() override = default;
};
