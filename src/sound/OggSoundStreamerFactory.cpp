/*
 * Returns a separate streamer per call, so no decoding state is shared.
 */
#include "sound/OggSoundStreamerFactory.h"

#include "sound/OggSoundStreamer.h"

SoundStreamer* OggSoundStreamerFactory::CreateStreamer()
{
    return new OggSoundStreamer();
}
