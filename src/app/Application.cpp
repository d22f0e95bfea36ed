/*
 * Finds a path's extension and passes a quit request to the handler set, or else to Stop.
 */
#include "app/Application.h"

SString Application::GetExtension(SString path)
{
    const char* text = path.GetText();
    // Scanning backwards, "a.tar.gz" gives "gz"; an empty path starts at -1 and skips the loop.
    for (int i = static_cast<int>(path.GetLength()) - 1; i >= 0; --i) {
        if (text[i] == '.') {
            return path.Substring(i + 1);
        }
    }
    return SString::blank;
}

void Application::RequestQuit()
{
    if (m_quitRequestHandler) {
        // The handler may set another, or none, while it asks.
        RefPtr<QuitRequestHandler> handler = m_quitRequestHandler;
        handler->OnQuitRequested(this);
        return;
    }
    Stop();
}
