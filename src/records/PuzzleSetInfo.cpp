#include "records/PuzzleSetInfo.h"

PuzzleSetInfo::PuzzleSetInfo(const SString& path, bool builtIn) : m_path(path), m_builtIn(builtIn ? 1 : 0) {}

SString PuzzleSetInfo::DisplayName(const SString& path) {
    const char* text = path.GetText();
    int length = int(path.GetLength());
    int start = 0;
    int end = length;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '/' || text[i] == '\\')
            start = i + 1;
        else if (text[i] == '.')
            end = i;
    }
    // A dot before the last separator belongs to a folder, not the extension.
    if (end < start)
        end = length;
    return path.Substring(start, end);
}
