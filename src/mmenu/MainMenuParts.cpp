/*
 * Passes addresses to the global function; without :: it would recurse.
 */
#include "mmenu/MainMenuParts.h"

#include "util/Platform.h"

void MainMenuParts::OpenBrowserURL(const SString& url)
{
    ::OpenBrowserURL(url);
}
