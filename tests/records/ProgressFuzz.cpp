// Any bytes as "Progress.dat": the reader must not crash, and what it kept
// must survive a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/Progress.h"
#include "records/ProgressFile.h"
#include "records/RecordsTestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder(FastTempBase());
    folder.Write("Progress.dat", std::string(reinterpret_cast<const char*>(data), size));
    Progress read;
    ReadProgressData(&read, folder.Path());
    if (!WriteProgressData(&read, folder.Path()))
        abort();
    std::string first = folder.Read("Progress.dat");
    Progress again;
    ReadProgressData(&again, folder.Path());
    if (!WriteProgressData(&again, folder.Path()) || folder.Read("Progress.dat") != first)
        abort();
    return 0;
}
