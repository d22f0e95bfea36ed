#include "records/ProgressFile.h"

#include "records/RecordFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

namespace {

const char MAGIC[4] = {'G', 'P', 'G', '0'};
const char FILE_NAME[] = "Progress.dat";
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

bool WriteProgressData(Progress* progress, const SString& folder) {
    SafeFileWriter writer;
    if (!writer.Open(folder + FILE_NAME))
        return false;
    FILE* file = writer.GetFile();
    WriteMagic(file, MAGIC);
    WriteInt(file, progress->GetKeyCount());
    for (auto key = progress->ValidKeyBegin(); key != progress->ValidKeyEnd(); ++key) {
        WriteKey(file, *key);
        WriteData(file, progress->GetProgress(key->type, key->number));
    }
    return writer.Commit();
}

void ReadProgressData(Progress* progress, const SString& folder) {
    SString path = folder + FILE_NAME;
    FILE* file = OpenRecordFile(path.GetText(), MAGIC);
    if (!file)
        return;
    bool ok = true;
    int count = ReadInt(file, &ok);
    int64_t records = ok ? BoundedCount(file, count, RECORD_BYTES) : 0;
    for (int64_t i = 0; i < records && ok; ++i) {
        GameType type = ReadGameType(file, &ok);
        int number = ReadInt(file, &ok);
        ProgressData data;
        data.level = ReadInt(file, &ok);
        data.score = ReadInt(file, &ok);
        data.reserved = ReadInt(file, &ok);
        // Only game types the menus offer can ever be continued.
        if (!ok || !type.IsValid())
            continue;
        // Negative values can only come from damage: a game at no level
        // starts over, and a score never drops below 0.
        if (data.level < 0) {
            data.level = 0;
            data.score = 0;
        } else if (data.score < 0) {
            data.score = 0;
        }
        *progress->GetProgress(type, number) = data;
    }
    fclose(file);
}
