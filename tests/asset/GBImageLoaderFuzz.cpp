// Feeds the builder-set reader and the piece-sheet composer: whatever the
// bytes, neither may crash, hang or take much memory, and a set the reader
// accepts holds only records a set file may hold and composes into a
// 512 x 256 sheet. An input whose first byte is even is the file itself;
// otherwise the rest are edits of a valid file's part fields (two bytes
// choosing the field, four its new value), so that sizes and positions of
// every kind reach the composer. When the first byte's second and third
// bits are both set, the art has the real size; otherwise it is small art,
// which is quicker to compose.

#include <cstddef>
#include <cstdint>
#include <string>

#include <SDL.h>

#include "TestMedia.h"
#include "asset/Theme.h"
#include "asset/loader/GBImageLoader.h"
#include "board/MemoryAssetIO.h"
#include "builder/BasicPieces.h"
#include "builder/BuilderSetFile.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpSet.h"
#include "builder/CustomSavingGlorp.h"
#include "records/RecordsTestFiles.h"
#include "util/RefPtr.h"
#include "util/Verify.h"

namespace {

const int FIELDS_PER_PART = 12;
const int PART_FIELDS = CUSTOM_GLORP_COUNT * Builder::FEATURE_COUNT * FIELDS_PER_PART;

void AppendInt(std::string& bytes, int value)
{
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    }
}

// Seven basic pieces, untinted.
std::string ValidFile()
{
    std::string bytes("\x03\x00\x00\x00" "BD0", 7);
    for (int piece = 0; piece < CUSTOM_GLORP_COUNT; ++piece) {
        for (const fixture::BasicPart& part : fixture::BASIC_PARTS) {
            for (int value : {int(part.feature), part.largeName, part.smallName, 0, 0, 0, 0, 256, 256, 256, 128, 128}) {
                AppendInt(bytes, value);
            }
        }
    }
    return bytes;
}

// A PNG of the size whose pixels take every alpha, made once per size.
std::string Picture(int width, int height)
{
    TempFolder folder(FastTempBase());
    Rgba pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y),
                                         static_cast<unsigned char>(x ^ y), static_cast<unsigned char>(x * 7 + y)});
        }
    }
    VERIFY(WritePng(folder.File("picture.png"), width, height, pixels));
    return folder.Read("picture.png");
}

// Part pictures of the real layout (64 wide, 64 per expression row), or
// small ones that leave most frames outside the picture.
GBImageLoader::MemberOpener ArtOpener(bool fullSize)
{
    static const std::string parts[2] = {Picture(16, 64), Picture(64, 256)};
    static const std::string sheets[2] = {Picture(480, 8), Picture(512, 256)};
    const std::string& part = parts[fullSize ? 1 : 0];
    const std::string& sheet = sheets[fullSize ? 1 : 0];
    return [&part, &sheet](const SString& path) {
        return new MemoryAssetIO(path == DEFAULT_GLORP_SET_PATH ? sheet : part);
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes;
    if (size > 0 && data[0] % 2 == 0) {
        bytes.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    } else {
        static const std::string valid = ValidFile();
        bytes = valid;
        for (size_t at = 1; at + 6 <= size; at += 6) {
            const int field = (data[at] | data[at + 1] << 8) % PART_FIELDS;
            for (int i = 0; i < 4; ++i) {
                bytes[size_t(7 + 4 * field + i)] = static_cast<char>(data[at + 2 + size_t(i)]);
            }
        }
    }
    RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(bytes);
    RefPtr<CustomGlorpSet> set;
    set.Own(ReadBuilderSet(stream.Get()));
    VERIFY(!stream->closed && stream->Tell() <= BUILDER_SET_FILE_SIZE);
    if (!set) {
        return 0;
    }
    for (int piece = 0; piece < CUSTOM_GLORP_COUNT; ++piece) {
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            VERIFY(IsSavingPartValid(set->GetCustomGlorp(piece)->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(feature)));
        }
    }
    Surface sheet = GBImageLoader::ComposeSheet(set.Get(), ArtOpener(size > 0 && (data[0] & 6) == 6));
    VERIFY(sheet->w == 512 && sheet->h == 256);
    return 0;
}
