#pragma once

// Sound files for the sound tests: the generated effects and music of the
// build tree, and small Ogg Vorbis files written on the spot.

#include <string>
#include <vector>

#include "asset/AssetIO.h"
#include "util/RefPtr.h"

class SoundPlayer;
class Sound;
class SoundStreamer;

namespace soundtest {

// The generated file of a package member (from the sound generator's list);
// fails the test when the member is not listed.
std::string GeneratedFile(const std::string& member);

// A stream over a file on disk; null when it does not open.
RefPtr<AssetIO> OpenFile(const std::string& path);

// Writes `frames` frames of a tone as Ogg Vorbis (channel c at its own pitch).
void WriteTone(const std::string& path, int channels, long rate, long frames);

// Writes bytes to a file.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// Every sample the open streamer gives, asking `chunk` bytes at a time.
std::vector<short> DecodeRest(SoundStreamer* streamer, unsigned long chunk = 4096);

// Decodes an Ogg file whole and makes a loaded sound of it on the player.
RefPtr<Sound> LoadSound(SoundPlayer& player, AssetIO* stream);

// A new folder under the system's temporary folder, removed with its files
// when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a file in the folder.
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace soundtest
