// Renders every sound effect and music track of the game into the build tree
// and writes the member list the packer reads (quiet unless something fails;
// --verbose tells how long it took):
//   soundgen [--verbose] <asset folder> <list file>
// or renders all effects one after another into a WAV file for listening:
//   soundgen --listen <wav file>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Effects.h"
#include "Instruments.h"
#include "Members.h"
#include "OggWriter.h"

using namespace soundgen;

namespace {

constexpr float EFFECT_QUALITY = 0.4f;
constexpr float MUSIC_QUALITY = 0.25f;
constexpr double LISTEN_GAP_SECONDS = 0.6;

void Render(const Member& member, int serial, const std::string& path) {
  std::vector<unsigned char> bytes;
  if (member.effect) {
    const Mono samples = member.effect();
    bytes = EncodeOgg({&samples}, EFFECT_RATE, EFFECT_QUALITY, serial);
  } else {
    const Stereo samples = member.track();
    bytes = EncodeOgg({&samples.left, &samples.right}, MUSIC_RATE, MUSIC_QUALITY, serial);
  }
  WriteBytes(path, bytes);
}

int Generate(const std::filesystem::path& folder, const std::filesystem::path& listFile, bool verbose) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Member>& members = Members();
  std::vector<std::string> paths;
  for (const Member& member : members) {
    const std::filesystem::path path = folder / member.name;
    std::filesystem::create_directories(path.parent_path());
    paths.push_back(std::filesystem::absolute(path).string());
  }

  // Each track renders on its own thread, the effects share one; the work
  // per file does not depend on the others, so the bytes are the same.
  std::mutex errorLock;
  std::vector<std::string> errors;
  auto guarded = [&](size_t index) {
    try {
      Render(members[index], static_cast<int>(1000 + index), paths[index]);
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> hold(errorLock);
      errors.push_back(std::string(members[index].name) + ": " + e.what());
    }
  };
  std::vector<std::thread> workers;
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].track) workers.emplace_back(guarded, i);
  }
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].effect) guarded(i);
  }
  for (std::thread& worker : workers) worker.join();
  if (!errors.empty()) {
    for (const std::string& error : errors) std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }

  std::string list;
  for (size_t i = 0; i < members.size(); ++i) list += std::string(members[i].name) + "\t" + paths[i] + "\n";
  WriteBytes(listFile.string(), std::vector<unsigned char>(list.begin(), list.end()));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (verbose) std::printf("soundgen: %zu sounds in %.2f s\n", members.size(), seconds);
  return 0;
}

int Listen(const std::string& wavFile) {
  Mono all;
  const Mono gap(SampleCount(LISTEN_GAP_SECONDS, EFFECT_RATE), 0.0f);
  all.insert(all.end(), gap.begin(), gap.end());
  for (const Member& member : Members()) {
    if (!member.effect) continue;
    const Mono samples = member.effect();
    std::printf("%6.2f s  %s\n", static_cast<double>(all.size()) / EFFECT_RATE, member.name);
    all.insert(all.end(), samples.begin(), samples.end());
    all.insert(all.end(), gap.begin(), gap.end());
  }
  WriteWav(wavFile, all, EFFECT_RATE);
  std::printf("soundgen: wrote %s\n", wavFile.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--listen") return Listen(argv[2]);
    if (argc == 3) return Generate(argv[1], argv[2], false);
    if (argc == 4 && std::string(argv[1]) == "--verbose") return Generate(argv[2], argv[3], true);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: soundgen [--verbose] <asset folder> <list file>\n       soundgen --listen <wav file>\n");
  return 2;
}
