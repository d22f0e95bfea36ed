#pragma once

// A tab header of the preferences window, which is also its page (GWTab):
// the back or front tab image with the page's name centred on it. The name
// is what TabGroup::EnableTab(name) and Preference::Show(tab) look for.

#include "asset/ThemeMappings.h"
#include "gw/GWTab.h"
#include "util/Color.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Font;

// The header of the page in front, whose size every header takes, and of
// the pages behind it.
const ThemeAssetName TAB_FRONT_IMAGE = 60;
const ThemeAssetName TAB_BACK_IMAGE = 59;

class GWPreferenceTab final : public GWTab {
public:
    explicit GWPreferenceTab(SString name);

    void SetFont(Font* font);
    void SetColor(const Color& color) { m_color = color; }

    // GWControl: the pointer coming and going only repaints.
    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void Draw(Application* application, Graphics* graphics) override;

private:
    ~GWPreferenceTab() override;

    RefPtr<Font> m_font;
    Color m_color = Color::White;
};
