#pragma once

// Opens a web page in the player's browser, for the main menu's gear
// button; tests hand the menu one that records the address instead.

#include "util/SString.h"

class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    virtual void Open(const SString& url);
};
