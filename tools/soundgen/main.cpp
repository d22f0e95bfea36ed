// Renders every sound effect and music track of the game into the build tree
// and writes the member list the packer reads (quiet unless something fails;
// --verbose tells how long it took):
//   soundgen [--verbose] <asset folder> <list file>
// or renders all effects one after another into a WAV file for listening:
//   soundgen --listen <wav file>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Effects.h"
#include "Instruments.h"
#include "Loudness.h"
#include "Members.h"
#include "OggWriter.h"
#include "Song.h"

using namespace soundgen;

namespace {

constexpr float EFFECT_QUALITY = 0.4f;
// Near 64 kbit/s: the tracks run three to four minutes, and the package keeps
// them at about 1.5 MB each.
constexpr float MUSIC_QUALITY = 0.0f;
constexpr double LISTEN_GAP_SECONDS = 0.6;
// Every track keeps some air: cymbals, breath, bright overtones. Below this
// share above 2 kHz (3 %) a mix sounds muffled.
constexpr double HIGH_BAND_HZ = 2000.0;
constexpr double MIN_MUSIC_HIGH_DB = -15.2;
// A full mix: no stretch of a track (3 s of short-term loudness) drops more
// than this below the whole when the tune rests.
constexpr double MAX_MUSIC_DIP_LU = 6.0;
// Yet a track swells and settles: a loudness range under this sounds flat.
constexpr double MIN_MUSIC_RANGE_LU = 2.5;
// At the loop a track comes round to its opening; an end that replays this
// much of the opening plays the same passage twice in a row.
constexpr double MAX_REPEATED_OPENING_SECONDS = 20.0;
// The player's touches are short and low: at least this share of their
// energy above 2 kHz (20 %), a pop or a tick, carries them over the music.
constexpr double MIN_TOUCH_HIGH_DB = -7.0;

// What the generator measured of one sound, for its checks and its report.
struct Measured {
  double loudness = 0.0;  // LUFS
  float peak = 0.0f;
  double highDb = 0.0;  // energy above HIGH_BAND_HZ relative to all
  double dip = 0.0;     // LU the short-term loudness falls below the whole
  double range = 0.0;   // loudness range, LU
  double repeated = 0.0;  // seconds at the end that replay the opening
  double seconds = 0.0;
};

Measured Measure(const std::vector<const Mono*>& channels, double rate) {
  const LoudnessProfile loudness = MeasureLoudness(channels, rate);
  const double repeated =
      channels.size() == 2 ? RepeatedOpeningSeconds(channels, rate, MAX_REPEATED_OPENING_SECONDS) : 0.0;
  return {loudness.integrated, PeakOf(channels), EnergyAboveDb(channels, rate, HIGH_BAND_HZ), loudness.dip,
          loudness.range, repeated, static_cast<double>(channels[0]->size()) / rate};
}

Measured Render(const Member& member, int serial, const std::string& path) {
  std::vector<unsigned char> bytes;
  Measured measured;
  if (member.effect) {
    Mono samples = member.effect();
    MasterToLoudness({&samples}, EFFECT_RATE, member.Lufs(), EFFECT_PEAK, false);
    measured = Measure({&samples}, EFFECT_RATE);
    bytes = EncodeOgg({&samples}, EFFECT_RATE, EFFECT_QUALITY, serial);
  } else {
    Stereo samples = member.track();
    MasterToLoudness({&samples.left, &samples.right}, MUSIC_RATE, member.Lufs(), MUSIC_PEAK, true);
    // Minutes of music take a while to measure and to encode; both only read
    // the samples, so they run side by side.
    std::thread measuring([&] { measured = Measure({&samples.left, &samples.right}, MUSIC_RATE); });
    try {
      bytes = EncodeOgg({&samples.left, &samples.right}, MUSIC_RATE, MUSIC_QUALITY, serial);
    } catch (...) {
      measuring.join();
      throw;
    }
    measuring.join();
  }
  WriteBytes(path, bytes);
  return measured;
}

// What is wrong with a mastered sound, or nothing.
std::string Check(const Member& member, const Measured& m) {
  char text[160];
  const HeardLevel level = HeardLevelOf(member.role);
  const double heard = HeardLu(member.role, m.loudness);
  if (!(heard >= level.low && heard <= level.high)) {
    std::snprintf(text, sizeof text,
                  "loudness %.2f LUFS sounds %+.1f LU against the music in the game, not %+.1f to %+.1f", m.loudness,
                  heard, level.low, level.high);
    return text;
  }
  if (m.peak > (member.effect ? EFFECT_PEAK : MUSIC_PEAK)) {
    std::snprintf(text, sizeof text, "peak %.3f above the ceiling", static_cast<double>(m.peak));
    return text;
  }
  if (member.role == Role::TOUCH && !(m.highDb >= MIN_TOUCH_HIGH_DB)) {
    std::snprintf(text, sizeof text, "only %.1f dB above %.0f Hz (at least %.0f)", m.highDb, HIGH_BAND_HZ,
                  MIN_TOUCH_HIGH_DB);
    return text;
  }
  if (member.effect) return {};
  if (!(m.highDb >= MIN_MUSIC_HIGH_DB)) {
    std::snprintf(text, sizeof text, "only %.1f dB above %.0f Hz (at least %.1f)", m.highDb, HIGH_BAND_HZ,
                  MIN_MUSIC_HIGH_DB);
    return text;
  }
  if (m.dip > MAX_MUSIC_DIP_LU) {
    std::snprintf(text, sizeof text, "drops %.1f LU below its loudness (at most %.0f)", m.dip, MAX_MUSIC_DIP_LU);
    return text;
  }
  if (m.range < MIN_MUSIC_RANGE_LU) {
    std::snprintf(text, sizeof text, "loudness range %.1f LU (at least %.1f)", m.range, MIN_MUSIC_RANGE_LU);
    return text;
  }
  if (m.repeated > 0.0) {
    std::snprintf(text, sizeof text, "its last %.1f s replay its opening", m.repeated);
    return text;
  }
  return {};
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

  // The members render on a pool of threads, the long tracks first; the work
  // per file does not depend on the others, so the bytes are the same.
  std::vector<size_t> order;
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].track) order.push_back(i);
  }
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].effect) order.push_back(i);
  }
  std::mutex errorLock;
  std::vector<std::string> errors;
  std::vector<Measured> measured(members.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k = next++; k < order.size(); k = next++) {
      const size_t index = order[k];
      try {
        measured[index] = Render(members[index], static_cast<int>(1000 + index), paths[index]);
        const std::string failure = Check(members[index], measured[index]);
        if (!failure.empty()) throw std::runtime_error(failure);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> hold(errorLock);
        errors.push_back(std::string(members[index].name) + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& worker : pool) worker.join();
  if (verbose) {
    for (size_t i = 0; i < members.size(); ++i) {
      const Measured& m = measured[i];
      std::printf("%-45s %6.1f s %7.2f LUFS (%+5.1f LU in the game) peak %5.3f above 2 kHz %6.1f dB dip %4.1f LU"
                  " range %4.1f LU\n",
                  members[i].name, m.seconds, m.loudness, HeardLu(members[i].role, m.loudness),
                  static_cast<double>(m.peak), m.highDb, m.dip, m.range);
    }
  }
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
    Mono samples = member.effect();
    MasterToLoudness({&samples}, EFFECT_RATE, member.Lufs(), EFFECT_PEAK, false);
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
