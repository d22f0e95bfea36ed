// Checks the generated sound files: every effect and music track the game
// loads is listed, decodes the way the game decodes it (vorbisfile over
// memory), has the expected format and length, never reaches full scale, and
// the music keeps its loudness through the encoder and loops without a jump.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "Loudness.h"

namespace {

// A table of expected members drives these tests. A list file maps member names to paths on disk;
// each table row becomes one test that looks up its name there, loads the file into memory,
// decodes it through callbacks and measures the resulting samples. A separate test goes the other
// way and rejects listed names the table lacks, so the two sets must agree. Each test reads the
// list afresh, so the tests share no mutable state and can run in any order.
struct Expected {
  const char* name;
  int channels;
  long rate;
  double minSeconds;
  double maxSeconds;
};

// Lets GoogleTest print a failing parameter as its member name instead of a dump of the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Expected& e) { return out << e.name; }

const long EFFECT_RATE = 44100;
const long MUSIC_RATE = 44100;

// Every sound the game's theme table names, and every music track it plays.
const Expected EXPECTED[] = {
    {"Themes/default/Sounds/cannon_prefire.ogg", 1, EFFECT_RATE, 0.1, 0.5},
    {"Themes/default/Sounds/cannon_fire.ogg", 1, EFFECT_RATE, 0.15, 0.6},
    {"Themes/default/Sounds/transport.ogg", 1, EFFECT_RATE, 0.25, 1.0},
    {"Themes/default/Sounds/glorp_stick.ogg", 1, EFFECT_RATE, 0.05, 0.4},
    {"Themes/default/Sounds/glorp_bounce.ogg", 1, EFFECT_RATE, 0.1, 0.4},
    {"Themes/default/Sounds/drill_press.ogg", 1, EFFECT_RATE, 0.4, 1.2},
    {"Themes/default/Sounds/gong.ogg", 1, EFFECT_RATE, 1.0, 3.0},
    {"Themes/default/Sounds/please.ogg", 1, EFFECT_RATE, 0.4, 1.2},
    {"Themes/default/Sounds/fireworks_1.ogg", 1, EFFECT_RATE, 0.5, 1.6},
    {"Themes/default/Sounds/fireworks_2.ogg", 1, EFFECT_RATE, 0.5, 1.6},
    {"Themes/default/Sounds/stone_rumble.ogg", 1, EFFECT_RATE, 0.5, 1.2},
    {"Themes/default/Sounds/stone_explode.ogg", 1, EFFECT_RATE, 0.3, 1.0},
    {"Themes/default/Sounds/rowbuilder.ogg", 1, EFFECT_RATE, 0.3, 0.8},
    {"Themes/default/Sounds/fanfare_full.ogg", 1, EFFECT_RATE, 0.6, 2.0},
    {"Themes/default/Sounds/fanfare_a.ogg", 1, EFFECT_RATE, 0.25, 1.0},
    {"Themes/default/Sounds/fanfare_b.ogg", 1, EFFECT_RATE, 0.5, 1.6},
    {"Themes/default/Sounds/fanfare_bonus.ogg", 1, EFFECT_RATE, 0.5, 1.6},
    {"Themes/default/Sounds/wedied.ogg", 1, EFFECT_RATE, 1.0, 2.5},
    {"Themes/default/Sounds/spider_web.ogg", 1, EFFECT_RATE, 0.05, 0.3},
    {"Themes/default/Sounds/spider_move.ogg", 1, EFFECT_RATE, 0.05, 0.3},
    {"BGM/Rumo's Glide.ogg", 2, MUSIC_RATE, 150.0, 240.0},
    {"BGM/Tobb's City Diner.ogg", 2, MUSIC_RATE, 150.0, 240.0},
    {"BGM/Kelvanta's Catch Of The Day.ogg", 2, MUSIC_RATE, 150.0, 240.0},
    {"BGM/Brundy Pyramids.ogg", 2, MUSIC_RATE, 150.0, 240.0},
    {"BGM/Lirra Breeze.ogg", 2, MUSIC_RATE, 150.0, 240.0},
    {"BGM/Quorbed Forest.ogg", 2, MUSIC_RATE, 150.0, 240.0},
};

const int FULL_SCALE = 32767;
const double MUSIC_LUFS = -19.0;

// Splits each line at its first tab into member name and path. Lines without a tab are skipped, a
// repeated name keeps its last path, and a list that can't be opened yields an empty map.
std::map<std::string, std::string> ReadList() {
  std::map<std::string, std::string> members;
  std::ifstream in(SOUNDGEN_LIST_FILE);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) members[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return members;
}

// Binary mode keeps the compressed bytes from newline translation. A file that can't be opened
// gives an empty vector, which the caller tests for.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes vorbisfile reads through callbacks, as the game reads a package member.
struct MemoryStream {
  // Borrowed, so the vector must outlive the stream and stay unchanged while decoding.
  const std::vector<unsigned char>* bytes;
  // Stays between 0 and the byte count; ReadMemory relies on this when it subtracts it from the
  // unsigned size.
  size_t position;
};

// Follows fread's contract: returns whole items, not bytes. With 10 bytes left, a size of 4 and a
// count of 5, it copies 8 bytes and returns 2. A size of zero is caught before the division.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  MemoryStream* stream = static_cast<MemoryStream*>(source);
  const size_t left = stream->bytes->size() - stream->position;
  const size_t items = size == 0 ? 0 : std::min(count, left / size);
  std::memcpy(out, stream->bytes->data() + stream->position, items * size);
  stream->position += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  MemoryStream* stream = static_cast<MemoryStream*>(source);
  const ogg_int64_t base = whence == SEEK_SET ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream->position)
                                                : static_cast<ogg_int64_t>(stream->bytes->size());
  const ogg_int64_t target = base + offset;
  // The end itself is a valid target, since vorbisfile seeks there to learn the length. A refused
  // seek leaves the position untouched.
  if (target < 0 || target > static_cast<ogg_int64_t>(stream->bytes->size())) return -1;
  stream->position = static_cast<size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

struct Decoded {
  int channels = 0;
  long rate = 0;
  long streams = 0;
  // Counted in samples per channel, so it compares directly with the size of one channel's vector.
  ogg_int64_t pcmTotal = 0;
  std::vector<std::vector<int16_t>> samples;  // per channel
};

// Decodes the whole file into 16-bit samples in host order, as the game does;
// returns false with the reason when vorbisfile refuses it.
bool Decode(const std::vector<unsigned char>& bytes, Decoded& out, std::string& error) {
  MemoryStream stream{&bytes, 0};
  // The close callback is null because the bytes belong to the caller and there is no handle to
  // close.
  const ov_callbacks callbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  const vorbis_info* info = ov_info(&file, -1);
  // Copied out now because info points into the decoder's own storage, which ov_clear releases.
  out.channels = info->channels;
  out.rate = info->rate;
  out.streams = ov_streams(&file);
  out.pcmTotal = ov_pcm_total(&file, -1);
  out.samples.assign(static_cast<size_t>(std::max(out.channels, 0)), {});
  const uint16_t probe = 1;
  // The first byte in memory of a 16-bit 1 is 0 only on a big-endian host, and ov_read takes 1 to
  // mean big-endian output.
  const int bigEndian = *reinterpret_cast<const unsigned char*>(&probe) == 0 ? 1 : 0;
  std::vector<char> buffer(16384);
  int section = 0;
  bool ok = true;
  for (;;) {
    // One call may return far less than the buffer holds, so the loop runs until 0 marks the end.
    // The 2 and 1 ask for two-byte signed words.
    const long got = ov_read(&file, buffer.data(), static_cast<int>(buffer.size()), bigEndian, 2, 1, &section);
    if (got == 0) break;
    // Negative results include gaps in the data that a player could skip over; here any of them
    // fails the file.
    if (got < 0) {
      error = "decoding failed";
      ok = false;
      break;
    }
    const int16_t* words = reinterpret_cast<const int16_t*>(buffer.data());
    // Bytes to frames: 4096 bytes of stereo are 2048 words, hence 1024 frames.
    const size_t frames = static_cast<size_t>(got) / 2 / static_cast<size_t>(out.channels);
    for (size_t f = 0; f < frames; ++f) {
      for (int c = 0; c < out.channels; ++c) out.samples[static_cast<size_t>(c)].push_back(words[f * out.channels + c]);
    }
  }
  ov_clear(&file);
  return ok;
}

int Peak(const std::vector<int16_t>& channel) {
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which 16 bits can't hold.
  for (int16_t s : channel) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SoundgenList, NamesOnlyKnownMembers) {
  const std::map<std::string, std::string> listed = ReadList();
  // An empty list would otherwise pass, as the loop below would have nothing to check.
  ASSERT_FALSE(listed.empty()) << "no members in " << SOUNDGEN_LIST_FILE;
  std::set<std::string> known;
  for (const Expected& e : EXPECTED) known.insert(e.name);
  for (const auto& entry : listed) EXPECT_TRUE(known.count(entry.first)) << "unexpected member " << entry.first;
}

class SoundgenMember : public ::testing::TestWithParam<Expected> {};

TEST_P(SoundgenMember, DecodesCleanly) {
  const Expected& expected = GetParam();
  const std::map<std::string, std::string> listed = ReadList();
  const auto entry = listed.find(expected.name);
  ASSERT_NE(entry, listed.end()) << expected.name << " is missing from " << SOUNDGEN_LIST_FILE;
  const std::vector<unsigned char> bytes = ReadBytes(entry->second);
  ASSERT_FALSE(bytes.empty()) << "cannot read " << entry->second;

  Decoded decoded;
  std::string error;
  ASSERT_TRUE(Decode(bytes, decoded, error)) << error;
  // Fatal on mismatch, because the code below indexes the first channel and picks its checks by
  // the expected count.
  ASSERT_EQ(decoded.channels, expected.channels);
  EXPECT_EQ(decoded.rate, expected.rate);
  EXPECT_EQ(decoded.streams, 1);
  const size_t frames = decoded.samples[0].size();
  EXPECT_EQ(static_cast<ogg_int64_t>(frames), decoded.pcmTotal);
  const double seconds = static_cast<double>(frames) / static_cast<double>(expected.rate);
  EXPECT_GE(seconds, expected.minSeconds);
  EXPECT_LE(seconds, expected.maxSeconds);
  // Guarantees enough samples for the loop windows and the direct indexing further down.
  ASSERT_GT(frames, 256u);

  const bool music = expected.channels == 2;
  if (music) {
    // Sized up front so the pointers collected below stay valid; growing this vector later would
    // move its elements.
    std::vector<soundgen::Mono> floats(decoded.samples.size());
    std::vector<const soundgen::Mono*> channels;
    for (size_t c = 0; c < floats.size(); ++c) {
      for (int16_t s : decoded.samples[c]) floats[c].push_back(static_cast<float>(s) / 32768.0f);
      channels.push_back(&floats[c]);
    }
    // Every track plays at one loudness, so switching tracks never jumps.
    EXPECT_NEAR(soundgen::IntegratedLoudness(channels, static_cast<double>(decoded.rate)), MUSIC_LUFS, 1.0);
  }
  for (size_t c = 0; c < decoded.samples.size(); ++c) {
    const std::vector<int16_t>& channel = decoded.samples[c];
    const int peak = Peak(channel);
    SCOPED_TRACE("channel " + std::to_string(c));
    EXPECT_LT(peak, FULL_SCALE) << "clipped";
    EXPECT_GT(peak, FULL_SCALE / 5) << "hardly audible";
    if (music) {
      // Well below full scale, so effects stay clear over the music.
      EXPECT_LT(peak, FULL_SCALE * 7 / 10);
      // Where the loop rewinds, the step and the curvature (second difference,
      // small in smooth music and as large as the jump at a click) across the
      // join must look like those of the samples around it.
      const size_t WINDOW = 32;
      // Lays the last 32 samples before the first 32, as playback meets them on looping, so index
      // 32 is the track's first sample.
      std::vector<int> joined(channel.end() - WINDOW, channel.end());
      joined.insert(joined.end(), channel.begin(), channel.begin() + WINDOW);
      int stepAtJoin = 0;
      int stepAround = 0;
      int curvatureAtJoin = 0;
      int curvatureAround = 0;
      for (size_t i = 1; i < joined.size(); ++i) {
        const int step = std::abs(joined[i] - joined[i - 1]);
        if (i == WINDOW) {
          stepAtJoin = step;
        } else {
          stepAround = std::max(stepAround, step);
        }
        if (i < 2) continue;
        const int curvature = std::abs(joined[i] - 2 * joined[i - 1] + joined[i - 2]);
        // Both second differences span the join: index 32 uses samples 30 to 32, and index 33 uses
        // 31 to 33.
        if (i == WINDOW || i == WINDOW + 1) {
          curvatureAtJoin = std::max(curvatureAtJoin, curvature);
        } else {
          curvatureAround = std::max(curvatureAround, curvature);
        }
      }
      // The fixed part keeps near-silent surroundings from demanding a perfect join: with a
      // largest nearby step of 200, the limit is 400 + 327 = 727.
      EXPECT_LE(stepAtJoin, 2 * stepAround + FULL_SCALE / 100)
          << "jump at the loop point: " << channel[frames - 1] << " then " << channel[0];
      EXPECT_LE(curvatureAtJoin, curvatureAround * 3 / 2 + FULL_SCALE / 50)
          << "kink at the loop point: " << channel[frames - 2] << ", " << channel[frames - 1] << " then "
          << channel[0] << ", " << channel[1];
    } else {
      // Effects start and stop at silence.
      EXPECT_LT(std::abs(channel.front()), FULL_SCALE / 30);
      EXPECT_LT(std::abs(channel.back()), FULL_SCALE / 30);
    }
  }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// "BGM/Rumo's Glide.ogg" becomes "Rumo_s_Glide". Two rows with the same file name in different
// folders would collide.
std::string TestName(const ::testing::TestParamInfo<Expected>& info) {
  std::string name = info.param.name;
  const size_t slash = name.rfind('/');
  name = name.substr(slash + 1, name.size() - slash - 1 - 4);  // file name without ".ogg"
  for (char& ch : name) {
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(All, SoundgenMember, ::testing::ValuesIn(EXPECTED), TestName);

}  // namespace
