/*
 * Loads and saves the menu's last choices as a small fixed record. Reading fills a local value and
 * copies it to the caller only after every check has passed, and writing goes through a
 * SafeFileWriter that must be committed.
 */
#include "mmenu/MenuChoicesFile.h"

#include <cstdio>
#include <cstring>

#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

const char* const MENU_CHOICES_FILE = "Menu.dat";

namespace {

const char MAGIC[4] = {'G', 'M', 'S', '0'};

}  // namespace

bool ReadMenuChoices(GameType* choices, const SString& folder, FileError* error, bool* damaged)
{
    const SString path = folder + MENU_CHOICES_FILE;
    FileError readError;
    FILE* file = OpenDataFile(path, &readError);
    if (file == nullptr) {
        PassError(readError, error);
        return false;
    }
    char magic[4];
    // A file shorter than the magic fails on the count, before the bytes are compared.
    bool ok = std::fread(magic, 1, sizeof(magic), file) == sizeof(magic) &&
              std::memcmp(magic, MAGIC, sizeof(magic)) == 0;
    GameType read;
    if (ok) {
        read = ReadGameType(file, &ok);
    }
    // The values index the menu's text tables: nothing unchecked is kept.
    ok = ok && read.IsValid();
    // Bytes after the sixteenth are ignored.
    if (ok) {
        std::fseek(file, 0, SEEK_END);
    }
    readError = FinishDataFile(file, path, ok, damaged);
    PassError(readError, error);
    // An error from finishing the file rejects the choices even when their values were valid.
    if (!ok || readError.IsSet()) {
        return false;
    }
    *choices = read;
    return true;
}

bool WriteMenuChoices(const GameType& choices, const SString& folder, FileError* error)
{
    SafeFileWriter writer(error);
    if (!writer.Open(folder + MENU_CHOICES_FILE)) {
        return false;
    }
    FILE* file = writer.GetFile();
    bool ok = std::fwrite(MAGIC, 1, sizeof(MAGIC), file) == sizeof(MAGIC);
    // The write stands before "&& ok", so it runs even after an earlier failure, and ok still
    // remembers that failure.
    ok = WriteInt(file, choices.playerMode) && ok;
    ok = WriteInt(file, choices.mode) && ok;
    ok = WriteInt(file, choices.difficulty) && ok;
    // A failed write also fails the commit, with the stream's reason.
    return writer.Commit() && ok;
}
