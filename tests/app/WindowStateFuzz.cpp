// Any bytes as "WindowState.dat": the reader must not crash, and a window
// it placed must lie on the screen and survive a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/FakeApplication.h"
#include "app/WindowState.h"
#include "records/RecordsTestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder folder(FastTempBase());
    const Size screen(1920, 1080);
    folder.Write(WINDOW_STATE_FILE, std::string(reinterpret_cast<const char*>(data), size));
    FakeApplication read;
    read.SetWindowPosition(Vec3(7, 9, 0));
    read.SetWindowSize(Size(800, 600));
    ReadWindowState(&read, screen, folder.Path());
    const Size placed = read.GetWindowSize();
    if (placed.width < 160 || placed.height < 120 || placed.width > screen.width || placed.height > screen.height) {
        abort();
    }
    FakeApplication again;
    if (!WriteWindowState(&read, folder.Path())) {
        abort();
    }
    ReadWindowState(&again, screen, folder.Path());
    if (!(again.GetWindowPosition() == read.GetWindowPosition()) || !(again.GetWindowSize() == placed)) {
        abort();
    }
    return 0;
}
