/*
 * Encodes caller-supplied RGBA pixels and a generated tone into picture and sound files on disk.
 * The writers share no state and can be called in any order; each opens its own output and counts
 * a failed close as a failed write. PNG, JPEG and Ogg data go through their library into the open
 * file, while GIF and 32-bit BMP are built whole in memory and written at once. The pixel vector
 * must hold width * height * 4 bytes, because the row loops index it by width and height without
 * looking at its size.
 */
#include "TestMedia.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisenc.h>

Rgba SolidPixels(int width, int height, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    Rgba pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {r, g, b, a});
    }
    return pixels;
}

bool WritePng(const std::string& path, int width, int height, const Rgba& pixels)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // No error callbacks were given above, so libpng reports an error by jumping back here, with a
    // nonzero result. Both structures and the file are set before this point and not changed after
    // it, so the cleanup can rely on them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Rows are packed, so row y starts at byte y * width * 4: with a width of 3, row 2 starts
        // at byte 24.
        png_write_row(png, const_cast<png_bytep>(&pixels[static_cast<size_t>(y * width * 4)]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only in fclose, so a full disk can first show up here.
    return fclose(file) == 0;
}

bool WriteJpeg(const std::string& path, int width, int height, const Rgba& pixels)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // own errors through it.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are picked from in_color_space, so that field must be set first; the quality
    // comes after, because this call would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes red, green and blue and skips the alpha byte. In a picture 4 wide, pixel (2,
            // 1) is read from byte (1 * 4 + 2) * 4 = 24 and goes to byte 6 of the row.
            memcpy(&row[static_cast<size_t>(x) * 3], &pixels[static_cast<size_t>((y * width + x) * 4)], 3);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return fclose(file) == 0;
}

namespace {

// LZW codes of 9 bits written least significant bit first.
class GifBits {
public:
    void Put(int code)
    {
        // The new code goes above the bits still waiting. At most 7 wait between calls, so no more
        // than 16 are in use. Put(256) emits 0x00 and keeps one set bit; Put(5) then makes 1 | 5
        // << 1 = 11, emits 0x0b and keeps two zero bits.
        m_buffer |= static_cast<unsigned>(code) << m_count;
        m_count += 9;
        while (m_count >= 8) {
            bytes.push_back(static_cast<unsigned char>(m_buffer & 0xff));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    // Writes the last partial byte, its unused high bits zero. Call it once, after the last code,
    // since it leaves the buffer and the bit count as they are.
    void Flush()
    {
        if (m_count > 0) {
            bytes.push_back(static_cast<unsigned char>(m_buffer & 0xff));
        }
    }
    std::vector<unsigned char> bytes;

private:
    unsigned m_buffer = 0;
    int m_count = 0;
};

}  // namespace

bool WriteGif(const std::string& path, int width, int height, const Rgba& pixels)
{
    // Maps each colour to its palette index, numbered in order of first appearance.
    std::map<unsigned, int> palette;
    std::vector<int> indexes;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Alpha is left out of the key, so pixels that differ only in alpha share one palette
        // entry.
        unsigned rgb = static_cast<unsigned>(pixels[i]) << 16 | static_cast<unsigned>(pixels[i + 1]) << 8 | pixels[i + 2];
        auto found = palette.find(rgb);
        if (found == palette.end()) {
            // The 257th distinct colour fails here, before the output file is opened, so an
            // existing file at the path is left alone.
            if (palette.size() == 256) {
                return false;
            }
            found = palette.emplace(rgb, static_cast<int>(palette.size())).first;
        }
        indexes.push_back(found->second);
    }
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '7', 'a'};
    // GIF stores 16-bit values low byte first: 300 becomes 0x2c, 0x01.
    auto word = [&](int v) { out.push_back(static_cast<unsigned char>(v & 0xff)); out.push_back(static_cast<unsigned char>(v >> 8)); };
    word(width);
    word(height);
    out.insert(out.end(), {0xf7, 0, 0});  // global table of 256 colours
    // The table has a fixed size, so entries beyond the colours in use stay black.
    std::vector<unsigned char> table(256 * 3, 0);
    for (const auto& entry : palette) {
        table[static_cast<size_t>(entry.second) * 3] = static_cast<unsigned char>(entry.first >> 16);
        table[static_cast<size_t>(entry.second) * 3 + 1] = static_cast<unsigned char>(entry.first >> 8);
        table[static_cast<size_t>(entry.second) * 3 + 2] = static_cast<unsigned char>(entry.first);
    }
    out.insert(out.end(), table.begin(), table.end());
    out.push_back(',');
    word(0);
    word(0);
    word(width);
    word(height);
    out.push_back(0);
    out.push_back(8);  // minimum code size
    // Every pixel a literal, with a clear code often enough that the codes
    // never outgrow 9 bits.
    GifBits bits;
    const int clear = 256, end = 257;
    bits.Put(clear);
    int sinceClear = 0;
    for (int index : indexes) {
        // A decoder adds one table entry for each code after a clear except the first, starting at
        // 258. After 250 codes its last entry is 506, still below 512, where codes would grow to
        // 10 bits.
        if (sinceClear == 250) {
            bits.Put(clear);
            sinceClear = 0;
        }
        bits.Put(index);
        ++sinceClear;
    }
    bits.Put(end);
    bits.Flush();
    // The code stream is cut into blocks of at most 255 bytes, each after its length byte: 600
    // bytes become 255, 255 and 90. The zero pushed after the loop ends the list.
    for (size_t at = 0; at < bits.bytes.size(); at += 255) {
        size_t n = std::min<size_t>(255, bits.bytes.size() - at);
        out.push_back(static_cast<unsigned char>(n));
        out.insert(out.end(), bits.bytes.begin() + static_cast<long>(at), bits.bytes.begin() + static_cast<long>(at + n));
    }
    out.push_back(0);
    out.push_back(';');
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool ok = fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose stands first so that the file is closed even after a short write.
    return fclose(file) == 0 && ok;
}

bool WriteBmp(const std::string& path, int width, int height, const Rgba& pixels, int bitsPerPixel)
{
    if (bitsPerPixel == 24) {
        SDL_Surface* surface =
            SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0x0000ff, 0x00ff00, 0xff0000, 0);
        if (surface == nullptr) {
            return false;
        }
        for (int y = 0; y < height; ++y) {
            // SDL may pad rows, so the step is the pitch and not width * 3: a row of 3 pixels has
            // 9 bytes but usually a pitch of 12.
            unsigned char* row = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                memcpy(row + x * 3, &pixels[static_cast<size_t>((y * width + x) * 4)], 3);
            }
        }
        bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return ok;
    }
    // SDL_SaveBMP writes only 24 bits, so 32-bit files are written here:
    // rows bottom-up, each pixel blue, green, red, alpha.
    std::vector<unsigned char> out;
    // Appends the low `bytes` bytes of value, lowest first, as BMP headers need: put(54, 4) gives
    // 0x36, 0, 0, 0.
    auto put = [&](unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<unsigned char>(value >> (8 * i)));
        }
    };
    unsigned imageSize = static_cast<unsigned>(width * height * 4);
    out.push_back('B');
    out.push_back('M');
    // The headers take 54 bytes before the first pixel, so a 2 x 2 picture has 16 bytes of pixels
    // and a file size of 70.
    put(54 + imageSize, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<unsigned>(width), 4);
    put(static_cast<unsigned>(height), 4);
    put(1, 2);
    put(32, 2);
    put(0, 4);  // BI_RGB
    put(imageSize, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    // A positive height in the header means that the bottom row comes first. Rows of 4-byte pixels
    // need no padding.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool ok = fwrite(out.data(), 1, out.size(), file) == out.size();
    return fclose(file) == 0 && ok;
}

bool WriteOgg(const std::string& path, int channels, int rate, double seconds)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // Nonzero means the encoder has no mode for this channel count and rate; only the info
    // structure exists by then, so only it is cleared.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.2f) != 0) {
        vorbis_info_clear(&info);
        fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 4711);  // fixed serial: the same bytes every run
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    bool ok = true;
    // Flushing forces the three header packets out even if their page is not full, so that audio
    // starts on a page of its own, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        ok = ok && fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) == static_cast<size_t>(page.header_len);
        ok = ok && fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) == static_cast<size_t>(page.body_len);
    }
    // Samples for each channel: half a second at 44100 gives 22050, fed below as 21 blocks of 1024
    // and one of 546.
    long total = std::lround(seconds * rate);
    long done = 0;
    bool endOfStream = false;
    while (!endOfStream) {
        long count = std::min(1024L, total - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                // The phase comes from the position in the whole tone, not in the block, so the
                // wave runs on without a click between blocks.
                float value = 0.3f * static_cast<float>(std::sin(2 * 3.14159265 * 440.0 * static_cast<double>(done + i) / rate));
                for (int c = 0; c < channels; ++c) {
                    buffer[c][i] = value;
                }
            }
            done += count;
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        } else {
            // Zero samples tell the encoder that the input has ended; it then marks its last
            // packet, which the loop needs in order to stop.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) == static_cast<size_t>(page.header_len);
                    ok = ok && fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) == static_cast<size_t>(page.body_len);
                    // The page that carries the end mark is the only way out of the outer loop. A
                    // failed write just clears ok, and encoding still runs to this page.
                    if (ogg_page_eos(&page) != 0) {
                        endOfStream = true;
                    }
                }
            }
        }
    }
    // Cleared in reverse order of setup, because the block refers to the dsp state and that to the
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return fclose(file) == 0 && ok;
}
