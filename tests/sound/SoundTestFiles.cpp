/*
 * Supplies the sound tests with Ogg files on disk and turns them into streams, raw samples or
 * loaded sounds. A member name usually goes through GeneratedFile and OpenFile to LoadSound, which
 * decodes it with DecodeRest and hands the PCM to the player. WriteTone needs no existing file: it
 * pushes sine samples through the Vorbis encoder into Ogg pages. GeneratedFile records a test
 * failure and still returns, with an empty path, while OpenFile gives null without a failure.
 */
#include "SoundTestFiles.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include "asset/FileAssetIO.h"
#include "sound/OggSoundStreamer.h"
#include "sound/Sound.h"
#include "sound/SoundPlayer.h"

namespace soundtest {

std::string GeneratedFile(const std::string& member)
{
    std::ifstream list(SOUNDGEN_LIST_FILE);
    std::string line;
    while (std::getline(list, line)) {
        const size_t tab = line.find('\t');
        // Comparing the whole stretch before the tab makes this an exact match: a member that is
        // only the beginning of a listed name is not taken for it.
        if (tab != std::string::npos && line.compare(0, tab, member) == 0) {
            return line.substr(tab + 1);
        }
    }
    ADD_FAILURE() << member << " is not in " << SOUNDGEN_LIST_FILE;
    return std::string();
}

RefPtr<AssetIO> OpenFile(const std::string& path)
{
    RefPtr<AssetIO> stream;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file != nullptr) {
        stream.Own(new FileAssetIO(file));
    }
    return stream;
}

namespace {

void WritePage(FILE* file, const ogg_page& page)
{
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
}

}  // namespace

void WriteTone(const std::string& path, int channels, long rate, long frames)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.4f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 4711);  // a fixed serial keeps the bytes the same run to run

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the three header packets out now, because Vorbis in Ogg needs the audio to
    // begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        WritePage(file, page);
    }

    const long chunk = 1024;
    long written = 0;
    bool done = false;
    while (!done) {
        // The last chunk is cut to what is left: 2500 frames go in as 1024, 1024 and 452, and the
        // next pass has a count of 0.
        const long count = frames - written < chunk ? frames - written : chunk;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                for (int c = 0; c < channels; ++c) {
                    const double frequency = 220.0 * (c + 1);
                    // Counting from written + i keeps the sine's phase unbroken across chunks.
                    // Channel 0 sounds at 220 Hz and channel 1 at 440 Hz.
                    buffer[c][i] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * frequency * (written + i) / rate));
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            written += count;
        } else {
            // Zero samples tell the encoder that the input has ended. It then marks its last
            // packet, whose page carries the end-of-stream flag that sets done; without this call
            // the loop would not finish.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    WritePage(file, page);
                    if (ogg_page_eos(&page) != 0) {
                        done = true;
                    }
                }
            }
        }
    }
    // The encoder state points to the block's settings and the info, so the info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ASSERT_EQ(std::fclose(file), 0);
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<short> DecodeRest(SoundStreamer* streamer, unsigned long chunk)
{
    std::vector<short> samples;
    std::vector<unsigned char> buffer(chunk);
    for (;;) {
        // The streamer counts bytes, not samples, and zero means the end. A piece of 4096 bytes
        // adds 2048 samples.
        const unsigned long got = streamer->BufferData(buffer.data(), chunk);
        if (got == 0) {
            return samples;
        }
        EXPECT_LE(got, chunk);
        EXPECT_EQ(got % 2, 0u);
        const size_t old = samples.size();
        samples.resize(old + got / 2);
        std::memcpy(samples.data() + old, buffer.data(), got);
    }
}

RefPtr<Sound> LoadSound(SoundPlayer& player, AssetIO* stream)
{
    RefPtr<Sound> sound;
    RefPtr<OggSoundStreamer> decoder;
    decoder.Own(new OggSoundStreamer());
    EXPECT_TRUE(decoder->Open(stream));
    unsigned channels = 0;
    unsigned rate = 0;
    decoder->GetStreamInfo(&channels, &rate);
    const std::vector<short> samples = DecodeRest(decoder.Get());
    const unsigned long bytes = samples.size() * 2;
    unsigned char* pcm = new unsigned char[bytes];
    std::memcpy(pcm, samples.data(), bytes);
    sound.Own(player.CreateSound(pcm, bytes, channels, rate));
    sound->OnLoaded();
    return sound;
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the six X's in place, so it needs a writable string, and m_path takes the
    // finished name afterwards.
    std::string pattern = ::testing::TempDir() + "glorp-sound-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) {
        ADD_FAILURE() << "cannot make " << pattern;
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code reports trouble there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace soundtest
