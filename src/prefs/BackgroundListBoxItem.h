#pragma once

// One thumbnail of the "Background" page: the background image scaled to
// 100 by 100, crossed out while the background is switched off. No hover
// or selection highlight.

#include "gw/GWListBoxItem.h"
#include "util/SString.h"

class Image;

class BackgroundListBoxItem final : public GWListBoxItem {
public:
    static constexpr float SIDE = 100;

    // The thumbnail may be null: the item then draws nothing of it.
    BackgroundListBoxItem(GWListBox* listBox, Image* thumbnail, SString path, bool enabled);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetXImage(Image* image) { m_xImage = image; }
    const SString& GetPath() const { return m_path; }

    // GWControl: motion changes nothing.
    void MouseMoved(Application*, int, int) override {}
    // GWListBoxItem
    void OnDraw(Application* application, Graphics* graphics) override;

protected:
    ~BackgroundListBoxItem() override;

private:
    // Not counted: the theme and the page's asset group keep them loaded
    // while the page is shown.
    Image* m_xImage = nullptr;
    Image* m_thumbnail;
    SString m_path;
    bool m_enabled;
};
