// Feeds arbitrary bytes to the puzzle-set reader: it must refuse or accept
// without harm, and whatever it accepts must be a set the game can play.

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/MemoryAssetIO.h"
#include "board/PuzzleFile.h"
#include "board/PuzzleLevelData.h"
#include "util/RefPtr.h"
#include "util/Verify.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(std::string(reinterpret_cast<const char*>(data), size));
    ComputePuzzleHash(stream.Get());
    VERIFY(stream->Tell() == 0);
    std::unique_ptr<PuzzleLevelData> set = ReadPuzzleFile(stream.Get());
    VERIFY(stream->closed);
    if (set != nullptr) {
        VERIFY(set->GetLevelCount() <= MAX_PUZZLE_LEVELS);
        for (int i = 0; i < set->GetLevelCount(); ++i) {
            VERIFY(IsLevelValid(&set->GetLevel(i)));
        }
    }
    return 0;
}
