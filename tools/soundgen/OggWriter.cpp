/*
 * Turns float sample buffers into complete Ogg Vorbis or WAV byte streams in memory, and puts
 * finished bytes on disk. On the Ogg path, samples enter the Vorbis analysis state in chunks,
 * leave it as blocks, become packets and then pages, and the page bytes collect in one vector. The
 * three header packets must be paged out before audio, and a closing zero-length write is needed
 * to release the last blocks. The WAV path builds its header and samples by hand and shares the
 * same file writer.
 */
#include "OggWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

namespace soundgen {

namespace {

void AppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every finished block through the encoder into pages.
void Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
           std::vector<unsigned char>& out) {
  // Packets and pages point into memory owned by the encoder and the stream, so each page is
  // copied out before the next call reuses it.
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
    }
  }
}

}  // namespace

std::vector<unsigned char> EncodeOgg(const std::vector<const Mono*>& channels, long rate, float quality,
                                     int serial) {
  const int channelCount = static_cast<int>(channels.size());
  vorbis_info info;
  vorbis_info_init(&info);
  // On failure only info has been set up, so it alone is cleared before the throw.
  if (vorbis_encode_init_vbr(&info, channelCount, rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("vorbis encoder rejected " + std::to_string(channelCount) + " channels at " +
                             std::to_string(rate) + " Hz");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<unsigned char> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  // Audio starts on a fresh page, as decoders expect.
  while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

  // The first channel sets the length, so the second must hold at least as many samples.
  const size_t total = channels.empty() ? 0 : channels[0]->size();
  const size_t CHUNK = 4096;
  for (size_t start = 0; start < total; start += CHUNK) {
    // The last chunk takes what is left: 10000 samples go in as 4096, 4096 and 1808.
    const size_t count = std::min(CHUNK, total - start);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (int c = 0; c < channelCount; ++c) {
      std::copy_n(channels[c]->begin() + static_cast<std::ptrdiff_t>(start), count, buffer[c]);
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    Drain(dsp, block, stream, out);
  }
  // Writing zero samples marks the end of the stream; without it the encoder would keep its final
  // blocks waiting for more input.
  vorbis_analysis_wrote(&dsp, 0);
  Drain(dsp, block, stream, out);
  while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

  // Cleared in reverse order of setup, because the block refers to dsp and dsp refers to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + path);
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  const bool failed = written != bytes.size() || std::ferror(file);
  // fclose flushes buffered bytes and can fail after a good fwrite. It is tested first so that the
  // file is closed even when the write had failed.
  if (std::fclose(file) != 0 || failed) throw std::runtime_error("cannot write " + path);
}

namespace {

void PutLE(std::vector<unsigned char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

void WriteWav(const std::string& path, const Mono& samples, long rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header make 36.
  PutLE(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, static_cast<uint32_t>(rate), 4);
  PutLE(out, static_cast<uint32_t>(rate * 2), 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLE(out, dataBytes, 4);
  for (float s : samples) {
    // Clamping first makes loud samples saturate instead of wrapping. -1.0 becomes -32767, stored
    // as the bytes 01 80.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutLE(out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
  }
  WriteBytes(path, out);
}

}  // namespace soundgen
