// Any bytes as "Profiles.dat": the reader must not crash, and what it kept
// must survive a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/RecordsTestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder(FastTempBase());
    folder.Write("Profiles.dat", std::string(reinterpret_cast<const char*>(data), size));
    ProfileManager read;
    if (!ReadGlorpProfiles(&read, folder.Path()))
        return 0;
    if (!WriteGlorpProfiles(&read, folder.Path()))
        abort();
    std::string first = folder.Read("Profiles.dat");
    ProfileManager again;
    if (!ReadGlorpProfiles(&again, folder.Path()) || !WriteGlorpProfiles(&again, folder.Path()) ||
        folder.Read("Profiles.dat") != first)
        abort();
    return 0;
}
