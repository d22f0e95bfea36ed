/*
 * Checks that a data file begins with its magic and limits record counts to what the remaining
 * bytes can hold.
 */
#include "records/RecordFile.h"

#include <cstring>

#include "util/DataFile.h"

FILE* OpenRecordFile(const SString& path, const char magic[4], FileError* error, bool* damaged) {
    FileError openError;
    FILE* file = OpenDataFile(path, &openError);
    if (file) {
        char found[4];
        if (fread(found, 1, 4, file) == 4 && memcmp(found, magic, 4) == 0)
            return file;
        // A short read, as from an empty file, ends here too.
        openError = FinishDataFile(file, path, false, damaged);
    }
    PassError(openError, error);
    return nullptr;
}

void WriteMagic(FILE* file, const char magic[4]) {
    fwrite(magic, 1, 4, file);
}

int64_t BoundedCount(FILE* file, int64_t count, long minRecordBytes) {
    if (count <= 0)
        return 0;
    long position = ftell(file);
    if (position < 0 || fseek(file, 0, SEEK_END) != 0)
        return 0;
    long end = ftell(file);
    // Goes back to where reading stood, so the caller's next read gets the first record.
    if (fseek(file, position, SEEK_SET) != 0 || end <= position)
        return 0;
    int64_t left = end - position;
    // 70 bytes left at 32 each give 2; a partial record does not count.
    int64_t fits = left / minRecordBytes;
    return count < fits ? count : fits;
}
