#pragma once

// One command of a menu. Choosing an enabled item runs its handler's
// OnMenuSelect; an item without a handler does nothing.

#include "app/InputValues.h"
#include "app/MenuHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class AppMenuItem : public virtual RefCounter {
public:
    void SetMenuHandler(MenuHandler* handler) { m_handler = handler; }
    MenuHandler* GetMenuHandler() const { return m_handler.Get(); }

    // Items start enabled.
    virtual bool IsEnabled() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Kept for the menus' sake; the game's menus have no key equivalents.
    virtual void SetHotkey(KeyCode key, KeyModifier modifiers) = 0;
    virtual SString GetText() = 0;
    virtual void SetText(SString text) = 0;

protected:
    AppMenuItem() = default;
    ~AppMenuItem() override = default;

private:
    RefPtr<MenuHandler> m_handler;
};
