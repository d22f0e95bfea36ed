#pragma once

// A menu of the in-window menu bar: its title and its entries (items,
// separators and nested menus) in the order added.

#include <vector>

#include "app/AppSubMenu.h"
#include "platform/WindowMenuItem.h"
#include "util/RefPtr.h"

class WindowSubMenu final : public AppSubMenu {
public:
    // Exactly one of item and subMenu is set, or neither for a separator.
    struct Entry {
        RefPtr<WindowMenuItem> item;
        RefPtr<WindowSubMenu> subMenu;
        bool IsSeparator() const { return !item && !subMenu; }
        // Separators and disabled items cannot be chosen.
        bool IsChoosable() const;
        SString GetText() const;
    };

    WindowSubMenu() = default;

    // Items and menus made by another platform's bar cannot be shown here
    // and are a programming error.
    void AddMenuItem(AppMenuItem* item) override;
    void AddSubMenu(AppSubMenu* subMenu) override;
    void AddSeparator() override;
    SString GetText() override { return m_text; }
    void SetText(SString text) override { m_text = text; }

    const std::vector<Entry>& GetEntries() const { return m_entries; }

private:
    ~WindowSubMenu() override = default;

    SString m_text;
    std::vector<Entry> m_entries;
};
