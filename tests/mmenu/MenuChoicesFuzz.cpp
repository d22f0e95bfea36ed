// Any bytes as "Menu.dat": the reader must not crash, and choices it took
// must survive a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "mmenu/MenuChoicesFile.h"
#include "records/RecordsTestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder folder(FastTempBase());
    folder.Write(MENU_CHOICES_FILE, std::string(reinterpret_cast<const char*>(data), size));
    GameType read;
    if (!ReadMenuChoices(&read, folder.Path())) {
        return 0;
    }
    GameType again;
    if (!WriteMenuChoices(read, folder.Path()) || !ReadMenuChoices(&again, folder.Path()) ||
        !(again == read)) {
        abort();
    }
    return 0;
}
