#pragma once
// Encodes float samples as Ogg Vorbis in memory, and writes byte files. A
// fixed stream serial number per file keeps the output identical run to run.

#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

// channels: one or two buffers of equal length. Throws std::runtime_error when
// the encoder rejects the format.
std::vector<unsigned char> EncodeOgg(const std::vector<const Mono*>& channels, long rate, float quality,
                                     int serial);

// Throws std::runtime_error when the file cannot be written completely.
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// 16-bit PCM mono WAV, for listening to the effects outside the game.
void WriteWav(const std::string& path, const Mono& samples, long rate);

}  // namespace soundgen
