#include "app/Application.h"

SString Application::GetExtension(SString path)
{
    const char* text = path.GetText();
    for (int i = static_cast<int>(path.GetLength()) - 1; i >= 0; --i) {
        if (text[i] == '.') {
            return path.Substring(i + 1);
        }
    }
    return SString::blank;
}
