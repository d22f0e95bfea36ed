/*
 * Saves the score tables to one binary file and fills them from it again. WriteHighScores and
 * ReadHighScores handle the header and the game types and leave each table's entries to
 * WriteScoreTable and ReadScoreTable, so the two sides must keep the same fields in the same
 * order. Reading stores its outcome as the tables' load error, and writing looks at that first.
 */
#include "records/HighScoresFile.h"

#include "records/GameType.h"
#include "records/HighScores.h"
#include "records/RecordFile.h"
#include "records/ScoreTable.h"
#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

const char* const HIGH_SCORES_FILE = "HighScores.dat";

namespace {

const char MAGIC[4] = {'G', 'H', 'S', '0'};
// A table record with no entries: the game type and the entry count.
const long MIN_TABLE_BYTES = 16;
// An entry with an empty name: length, score and the two flag bytes.
const long MIN_ENTRY_BYTES = 10;

// End of file clears ok, and nothing here sets it again, so one check after several reads catches
// a failure in any of them.
bool ReadFlag(FILE* file, bool* ok) {
    int byte = fgetc(file);
    if (byte == EOF) {
        *ok = false;
        return false;
    }
    return byte != 0;
}

}  // namespace

void WriteScoreTable(FILE* file, const ScoreTable* table) {
    WriteInt(file, table->GetEntryCount());
    for (const ScoreEntry* entry = table->Begin(); entry != table->End(); ++entry) {
        WriteSString(file, entry->name);
        WriteUInt(file, entry->score);
        fputc(entry->cheesy ? 1 : 0, file);
        fputc(entry->completed ? 1 : 0, file);
    }
}

void ReadScoreTable(ScoreTable* table, FILE* file, bool* ok) {
    bool readOk = true;
    int count = ReadInt(file, &readOk);
    // With 95 bytes left and a count of 10, the ten entries would need at least 100, so the bound
    // falls below count and the call ends in failure.
    int64_t entries = readOk ? BoundedCount(file, count, MIN_ENTRY_BYTES) : 0;
    for (int64_t i = 0; i < entries && readOk; ++i) {
        SString name = ReadSString(file, &readOk);
        unsigned score = ReadUInt(file, &readOk);
        bool cheesy = ReadFlag(file, &readOk);
        bool completed = ReadFlag(file, &readOk);
        if (readOk)
            table->RecordScore(name, score, cheesy, completed);
    }
    // A count the bytes left cannot hold: what follows is no table record.
    if (entries < count)
        readOk = false;
    if (!readOk && ok)
        *ok = false;
}

bool WriteHighScores(HighScores* scores, const SString& folder, FileError* error) {
    if (scores->GetLoadError().IsSet()) {
        PassError(scores->GetLoadError(), error);
        return false;
    }
    SafeFileWriter writer(error);
    if (!writer.Open(folder + HIGH_SCORES_FILE))
        return false;
    FILE* file = writer.GetFile();
    WriteMagic(file, MAGIC);
    WriteUInt(file, unsigned(scores->GetTableCount()));
    // Each type comes from the list itself, so GetScoreTable finds its table and adds nothing to
    // the list; an addition here could invalidate the iterators.
    for (auto type = scores->ValidTableBegin(); type != scores->ValidTableEnd(); ++type) {
        WriteGameType(file, *type);
        WriteScoreTable(file, scores->GetScoreTable(*type));
    }
    return writer.Commit();
}

void ReadHighScores(HighScores* scores, const SString& folder, FileError* error, bool* damaged) {
    const SString path = folder + HIGH_SCORES_FILE;
    FileError readError;
    FILE* file = OpenRecordFile(path, MAGIC, &readError, damaged);
    if (!file) {
        scores->SetLoadError(readError);
        PassError(readError, error);
        return;
    }
    bool ok = true;
    unsigned count = ReadUInt(file, &ok);
    int64_t tables = ok ? BoundedCount(file, count, MIN_TABLE_BYTES) : 0;
    // Two separate outcomes: ok says that reading can go on, whole says that the file held just
    // what it should. A skipped table clears whole alone, so the tables after it are still read.
    bool whole = ok && tables == count;
    for (int64_t i = 0; i < tables && ok; ++i) {
        GameType type = ReadGameType(file, &ok);
        if (!ok)
            break;
        if (type.IsValid()) {
            ReadScoreTable(scores->GetScoreTable(type), file, &ok);
        } else {
            // Read past a table no menu could show; the next save drops it.
            ScoreTable skipped;
            ReadScoreTable(&skipped, file, &ok);
            whole = false;
        }
    }
    readError = FinishDataFile(file, path, whole && ok, damaged);
    scores->SetLoadError(readError);
    PassError(readError, error);
}
