/*
 * Writes the progress store to disk and merges a saved file back into it. Writing follows the key
 * list and reading adds in file order, so a reload into an empty store keeps the order. Reading
 * goes on past a record with bad values but stops at a failed read; either way FinishDataFile is
 * told that the file is not whole.
 */
#include "records/ProgressFile.h"

#include "records/RecordFile.h"
#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

const char* const PROGRESS_FILE = "Progress.dat";

namespace {

const char MAGIC[4] = {'G', 'P', 'G', '0'};
const long RECORD_BYTES = 28;

}  // namespace

void WriteKey(FILE* file, const ProgressDataKey& key) {
    WriteGameType(file, key.type);
    WriteInt(file, key.number);
}

void WriteData(FILE* file, const ProgressData* data) {
    WriteInt(file, data->level);
    WriteInt(file, data->score);
    WriteInt(file, data->reserved);
}

bool WriteProgressData(Progress* progress, const SString& folder, FileError* error) {
    SafeFileWriter writer(error);
    if (!writer.Open(folder + PROGRESS_FILE))
        return false;
    FILE* file = writer.GetFile();
    WriteMagic(file, MAGIC);
    WriteInt(file, progress->GetKeyCount());
    for (auto key = progress->ValidKeyBegin(); key != progress->ValidKeyEnd(); ++key) {
        WriteKey(file, *key);
        // Each listed key already has its record, so this call adds no key and the iterator stays
        // valid.
        WriteData(file, progress->GetProgress(key->type, key->number));
    }
    return writer.Commit();
}

void ReadProgressData(Progress* progress, const SString& folder, FileError* error, bool* damaged) {
    const SString path = folder + PROGRESS_FILE;
    FILE* file = OpenRecordFile(path, MAGIC, error, damaged);
    if (!file)
        return;
    bool ok = true;
    int count = ReadInt(file, &ok);
    int64_t records = ok ? BoundedCount(file, count, RECORD_BYTES) : 0;
    bool whole = ok && records == count;
    // A key that occurs twice keeps its first place in the list and takes the later record's
    // values.
    for (int64_t i = 0; i < records && ok; ++i) {
        GameType type = ReadGameType(file, &ok);
        int number = ReadInt(file, &ok);
        ProgressData data;
        data.level = ReadInt(file, &ok);
        data.score = ReadInt(file, &ok);
        data.reserved = ReadInt(file, &ok);
        // Only game types the menus offer can ever be continued.
        if (!ok || !type.IsValid()) {
            // The record's 28 bytes are already consumed, so after an unknown type the loop goes
            // on with the next record.
            whole = false;
            continue;
        }
        // Negative values can only come from damage: a game at no level
        // starts over, and a score never drops below 0.
        if (data.level < 0) {
            // A stored level of -1 with score 500 becomes level 0 with score 0.
            data.level = 0;
            data.score = 0;
            whole = false;
        } else if (data.score < 0) {
            data.score = 0;
            whole = false;
        }
        *progress->GetProgress(type, number) = data;
    }
    PassError(FinishDataFile(file, path, whole && ok, damaged), error);
}
