#pragma once

// vorbisfile's data-source callbacks over an AssetIO, for the effect decoder
// and the music streamer alike: the AssetIO itself is the data source.

#include <vorbis/vorbisfile.h>

extern const ov_callbacks OGG_ASSET_CALLBACKS;
