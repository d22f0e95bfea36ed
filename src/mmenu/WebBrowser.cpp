/*
 * Hands the address unchanged to the platform layer's browser call.
 */
#include "mmenu/WebBrowser.h"

#include "util/Platform.h"

void WebBrowser::Open(const SString& url)
{
    OpenBrowserURL(url);
}
