#include "mmenu/MenuChoicesFile.h"

#include <cstring>

#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

const char* const MENU_CHOICES_FILE = "Menu.dat";

namespace {

const char MAGIC[4] = {'G', 'M', 'S', '0'};

}  // namespace

bool ReadMenuChoices(GameType* choices, const SString& folder, FileError* error)
{
    FileError readError;
    FILE* file = OpenDataFile(folder + MENU_CHOICES_FILE, &readError);
    if (file == nullptr) {
        PassError(readError, error);
        return false;
    }
    char magic[4];
    bool ok = std::fread(magic, 1, sizeof(magic), file) == sizeof(magic) &&
              std::memcmp(magic, MAGIC, sizeof(magic)) == 0;
    GameType read;
    if (ok) {
        read = ReadGameType(file, &ok);
    }
    readError = CloseDataFile(file);
    PassError(readError, error);
    // The values index the menu's text tables: nothing unchecked is kept.
    if (!ok || readError.IsSet() || !read.IsValid()) {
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
    ok = WriteInt(file, choices.playerMode) && ok;
    ok = WriteInt(file, choices.mode) && ok;
    ok = WriteInt(file, choices.difficulty) && ok;
    // A failed write also fails the commit, with the stream's reason.
    return writer.Commit() && ok;
}
