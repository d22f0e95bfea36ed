// Any bytes as "HighScores.dat": the reader must not crash, and what it kept
// must survive a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/RecordsTestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder(FastTempBase());
    folder.Write("HighScores.dat", std::string(reinterpret_cast<const char*>(data), size));
    HighScores read;
    ReadHighScores(&read, folder.Path());
    if (!WriteHighScores(&read, folder.Path()))
        abort();
    std::string first = folder.Read("HighScores.dat");
    HighScores again;
    ReadHighScores(&again, folder.Path());
    if (!WriteHighScores(&again, folder.Path()) || folder.Read("HighScores.dat") != first)
        abort();
    return 0;
}
