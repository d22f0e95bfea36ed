#pragma once

// A menu of items, separators and nested submenus, in the order added.

#include "util/RefCounter.h"
#include "util/SString.h"

class AppMenuItem;

class AppSubMenu : public virtual RefCounter {
public:
    // Both keep a counted reference.
    virtual void AddMenuItem(AppMenuItem* item) = 0;
    virtual void AddSubMenu(AppSubMenu* subMenu) = 0;
    virtual void AddSeparator() = 0;
    virtual SString GetText() = 0;
    virtual void SetText(SString text) = 0;

protected:
    AppSubMenu() = default;
    ~AppSubMenu() override = default;
};
