// Any bytes as "PrefSaver.dat": the store must not crash, and what it kept
// must survive a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/FakeApplication.h"
#include "records/Preference.h"
#include "records/RecordsTestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder(FastTempBase());
    static FakeApplication app;
    folder.Write("PrefSaver.dat", std::string(reinterpret_cast<const char*>(data), size));
    Preference read(&app, folder.Path());
    if (!read.GetCurrentPrefGlorpItem() || !read.SavePreference())
        abort();
    std::string first = folder.Read("PrefSaver.dat");
    Preference again(&app, folder.Path());
    if (!again.SavePreference() || folder.Read("PrefSaver.dat") != first)
        abort();
    return 0;
}
