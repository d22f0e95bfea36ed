/*
 * Reads puzzle sets from an AssetIO stream and writes them to a FILE in the same layout. A read
 * checks the magic and the count, collects the offsets, then seeks to each level and lets
 * ReadLevel check it; one bad level fails the whole set. A write tests the levels with
 * IsLevelValid before it opens the target, and works out the offsets from GetLevelSize.
 * GetLevelSize, WriteLevel and ReadLevel must therefore agree on the layout byte for byte.
 */
#include "board/PuzzleFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "asset/AssetIO.h"
#include "board/BoardParameters.h"
#include "board/Glorp.h"
#include "board/PuzzleLevel.h"
#include "board/PuzzleLevelData.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"
#include "util/ValueReading.h"

namespace {

const char MAGIC[4] = {'G', 'P', 'Z', '0'};
const int HASH_BLOCK_SIZE = 4096;
// Name length, rows, columns, danger increments, pieces allowed.
const int LEVEL_HEADER_SIZE = 20;

// A 32-bit little-endian value of the stream; false when it ends first.
bool ReadValue(AssetIO* stream, unsigned int* value)
{
    bool ok = true;
    *value = ReadUIntWith([stream](void* bytes, int size, int count) { return stream->Read(bytes, size, count); },
                          &ok);
    return ok;
}

bool ReadValue(AssetIO* stream, int* value)
{
    // A stored 0xFFFFFFFF comes out as -1, so a count or length needs a test for negative values.
    unsigned int bits = 0;
    if (!ReadValue(stream, &bits)) {
        return false;
    }
    *value = static_cast<int>(bits);
    return true;
}

bool IsKnownKind(signed char kind)
{
    // Cells are signed, so a byte of 0xFF arrives as -1 and is refused.
    return kind >= GLORP_NONE && kind < GLORP_KIND_COUNT;
}

std::unique_ptr<PuzzleLevelData> ReadSet(AssetIO* stream)
{
    char magic[4];
    if (stream->Read(magic, 4, 1) != 1 || std::memcmp(magic, MAGIC, 4) != 0) {
        return nullptr;
    }
    int count = 0;
    // The count is bounded before it sizes the vectors, so a damaged header cannot ask for a huge
    // allocation.
    if (!ReadValue(stream, &count) || count < 0 || count > MAX_PUZZLE_LEVELS) {
        return nullptr;
    }
    std::vector<unsigned int> offsets(size_t(count), 0);
    // The whole table is read before the first level, because seeking to a level leaves it.
    for (unsigned int& offset : offsets) {
        if (!ReadValue(stream, &offset)) {
            return nullptr;
        }
    }
    auto set = std::make_unique<PuzzleLevelData>(count);
    for (int i = 0; i < count; ++i) {
        unsigned int offset = offsets[size_t(i)];
        // Seek takes an int, so a larger offset would wrap. Since each level is sought by its own
        // offset, levels may lie in any order or with gaps.
        if (offset > unsigned(INT_MAX) || stream->Seek(int(offset), AssetIO::FROM_START) != 0 ||
            !ReadLevel(&set->GetLevel(i), stream)) {
            return nullptr;
        }
    }
    return set;
}

}  // namespace

unsigned int ComputePuzzleHash(AssetIO* stream)
{
    int position = stream->Tell();
    stream->Seek(0, AssetIO::FROM_START);
    uLong crc = crc32(0L, Z_NULL, 0);
    unsigned char block[HASH_BLOCK_SIZE];
    int got = 0;
    // With an element size of 1 the result counts bytes, so a short last block is hashed at its
    // real length. An empty stream yields 0.
    while ((got = stream->Read(block, 1, HASH_BLOCK_SIZE)) > 0) {
        crc = crc32(crc, block, uInt(got));
    }
    stream->Seek(position, AssetIO::FROM_START);
    return static_cast<unsigned int>(crc);
}

bool ReadLevel(PuzzleLevel* level, AssetIO* stream)
{
    int nameLength = 0;
    // The length must be checked before the read below, which fills a fixed buffer on the stack.
    if (!ReadValue(stream, &nameLength) || nameLength < 0 || nameLength > MAX_PUZZLE_NAME_LENGTH) {
        return false;
    }
    char name[MAX_PUZZLE_NAME_LENGTH];
    if (nameLength > 0 && stream->Read(name, 1, nameLength) != nameLength) {
        return false;
    }
    int rows = 0;
    int cols = 0;
    int danger = 0;
    int allowed = 0;
    if (!ReadValue(stream, &rows) || !ReadValue(stream, &cols) || !ReadValue(stream, &danger) ||
        !ReadValue(stream, &allowed)) {
        return false;
    }
    // Checked before the two are multiplied: two negative values would give a plausible positive
    // cell count.
    if (rows < 1 || rows > MAX_BOARD_ROWS || cols < 1 || cols > MAX_BOARD_COLS) {
        return false;
    }
    std::vector<signed char> cells(size_t(rows * cols), 0);
    if (stream->Read(cells.data(), 1, rows * cols) != rows * cols) {
        return false;
    }
    for (signed char kind : cells) {
        if (!IsKnownKind(kind)) {
            return false;
        }
    }
    // The level is changed only after every check has passed, so a failed read leaves it as it
    // was. The name buffer has no terminator, hence the explicit length.
    level->name = nameLength > 0 ? SString(name, unsigned(nameLength)) : SString();
    level->rows = rows;
    level->cols = cols;
    level->cells.swap(cells);
    level->dangerIncrements = danger;
    level->glorpsAllowed = allowed;
    return true;
}

std::unique_ptr<PuzzleLevelData> ReadPuzzleFile(AssetIO* stream)
{
    std::unique_ptr<PuzzleLevelData> set = ReadSet(stream);
    // The stream is of no use afterwards, so ComputePuzzleHash has to run before this function.
    stream->Close();
    return set;
}

std::unique_ptr<PuzzleLevelData> ReadPlayablePuzzleFile(AssetIO* stream)
{
    std::unique_ptr<PuzzleLevelData> set = ReadPuzzleFile(stream);
    if (set != nullptr && set->GetLevelCount() == 0) {
        return nullptr;
    }
    return set;
}

bool IsLevelValid(const PuzzleLevel* level)
{
    // Rows and columns are bounded before their product is compared with the cell count;
    // WriteLevel writes the cells by that count, while GetLevelSize uses the product.
    if (int(level->name.GetLength()) > MAX_PUZZLE_NAME_LENGTH || level->rows < 1 || level->rows > MAX_BOARD_ROWS ||
        level->cols < 1 || level->cols > MAX_BOARD_COLS ||
        level->cells.size() != size_t(level->rows * level->cols)) {
        return false;
    }
    for (signed char kind : level->cells) {
        if (!IsKnownKind(kind)) {
            return false;
        }
    }
    return true;
}

int GetLevelSize(const PuzzleLevel* level)
{
    // A 5-byte name on an 8 x 8 board takes 5 + 20 + 64 = 89 bytes.
    return int(level->name.GetLength()) + LEVEL_HEADER_SIZE + level->rows * level->cols;
}

bool WriteLevel(FILE* file, const PuzzleLevel* level)
{
    size_t cellCount = level->cells.size();
    return WriteSString(file, level->name) && WriteInt(file, level->rows) && WriteInt(file, level->cols) &&
           WriteInt(file, level->dangerIncrements) && WriteInt(file, level->glorpsAllowed) &&
           (cellCount == 0 || std::fwrite(level->cells.data(), 1, cellCount, file) == cellCount);
}

bool WritePuzzleFile(const SString& path, const PuzzleLevelData* set, FileError* error)
{
    int count = set->GetLevelCount();
    // This and the level checks come before the writer opens, so a refused set touches nothing on
    // disk.
    if (count > MAX_PUZZLE_LEVELS) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!IsLevelValid(&set->GetLevel(i))) {
            return false;
        }
    }
    SafeFileWriter writer(error);
    if (!writer.Open(path)) {
        return false;
    }
    FILE* file = writer.GetFile();
    bool ok = std::fwrite(MAGIC, 1, 4, file) == 4 && WriteInt(file, count);
    // Level 0 follows the offsets; each further level follows the previous one.
    unsigned int offset = 8 + 4 * unsigned(count);
    // With two levels the first offset is 8 + 4 * 2 = 16; if that level takes 89 bytes, the second
    // starts at 105.
    for (int i = 0; i < count && ok; ++i) {
        ok = WriteUInt(file, offset);
        offset += unsigned(GetLevelSize(&set->GetLevel(i)));
    }
    for (int i = 0; i < count && ok; ++i) {
        ok = WriteLevel(file, &set->GetLevel(i));
    }
    if (!ok) {
        // A failed write need not set errno, so EIO stands in for 0. Returning without Commit
        // leaves the new content unused.
        PassError(FileError::FromErrno(errno != 0 ? errno : EIO), error);
        return false;
    }
    return writer.Commit();
}
