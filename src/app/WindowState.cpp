#include "app/WindowState.h"

#include <algorithm>
#include <cstring>

#include "app/Application.h"
#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

const char* const WINDOW_STATE_FILE = "WindowState.dat";

namespace {

const char MAGIC[4] = {'G', 'W', 'S', '0'};
// The smallest game area the application fits into its window.
const int MIN_WIDTH = 160;
const int MIN_HEIGHT = 120;
// Far beyond any screen; larger sizes only make the video mode fail.
const int MAX_SIZE = 16384;
// How much of the window must lie on the screen, across and down, for the
// player to be able to grab it.
const long long MIN_VISIBLE = 48;

struct WindowState {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

bool Read(const SString& path, WindowState* state, FileError* error, bool* damaged)
{
    FILE* file = OpenDataFile(path, error);
    if (file == nullptr) {
        return false;
    }
    char magic[4];
    bool ok = std::fread(magic, 1, sizeof(magic), file) == sizeof(magic) &&
              std::memcmp(magic, MAGIC, sizeof(magic)) == 0;
    if (ok) {
        state->x = ReadInt(file, &ok);
        state->y = ReadInt(file, &ok);
        state->width = ReadInt(file, &ok);
        state->height = ReadInt(file, &ok);
    }
    *error = FinishDataFile(file, path, ok, damaged);
    return ok && !error->IsSet();
}

bool SizeFits(int size, int minimum, float screen)
{
    return size >= minimum && size <= MAX_SIZE && (screen <= 0 || size <= screen);
}

long long Overlap(long long start, long long length, float screen)
{
    return std::min(start + length, static_cast<long long>(screen)) - std::max(start, 0LL);
}

bool IsUsable(const WindowState& state, const Size& screen)
{
    if (!SizeFits(state.width, MIN_WIDTH, screen.width) || !SizeFits(state.height, MIN_HEIGHT, screen.height)) {
        return false;
    }
    if (screen.width <= 0 || screen.height <= 0) {
        return true;
    }
    return Overlap(state.x, state.width, screen.width) >= MIN_VISIBLE &&
           Overlap(state.y, state.height, screen.height) >= MIN_VISIBLE;
}

// Float to int32, truncated toward zero and kept in range.
int Truncate(float value)
{
    if (!(value > -2147483648.0f)) {
        return value > 0 ? 2147483647 : -2147483647 - 1;
    }
    if (value >= 2147483648.0f) {
        return 2147483647;
    }
    return static_cast<int>(value);
}

}  // namespace

void ReadWindowState(Application* application, const Size& screen, const SString& folder, FileError* error,
                     bool* damaged)
{
    WindowState state;
    FileError readError;
    bool read = Read(folder + WINDOW_STATE_FILE, &state, &readError, damaged);
    PassError(readError, error);
    if (!read || !IsUsable(state, screen)) {
        return;
    }
    application->SetWindowPosition(Vec3(static_cast<float>(state.x), static_cast<float>(state.y), 0));
    application->SetWindowSize(Size(static_cast<float>(state.width), static_cast<float>(state.height)));
}

bool WriteWindowState(Application* application, const SString& folder, FileError* error)
{
    SafeFileWriter writer(error);
    if (!writer.Open(folder + WINDOW_STATE_FILE)) {
        return false;
    }
    Vec3 position = application->GetWindowPosition();
    Size size = application->GetWindowSize();
    FILE* file = writer.GetFile();
    bool ok = std::fwrite(MAGIC, 1, sizeof(MAGIC), file) == sizeof(MAGIC);
    ok = WriteInt(file, Truncate(position.x)) && ok;
    ok = WriteInt(file, Truncate(position.y)) && ok;
    ok = WriteInt(file, Truncate(size.width)) && ok;
    ok = WriteInt(file, Truncate(size.height)) && ok;
    // A failed write also fails the commit, with the stream's reason.
    return writer.Commit() && ok;
}
