#pragma once

// An on/off box with a white caption to its right; every click flips it.
// Handlers hear OnClick before the flip (IsChecked gives the old state)
// and OnChanged after it. The creator sizes the hit box.

#include "asset/ThemeMappings.h"
#include "gw/GWControl.h"
#include "util/RefPtr.h"
#include "util/SString.h"
#include "util/Vec3.h"

class Font;

const ThemeAssetName CHECKBOX_CHECKED_IMAGE = 54;
const ThemeAssetName CHECKBOX_UNCHECKED_IMAGE = 55;

class GWCheckbox : public GWControl {
public:
    explicit GWCheckbox(Font* font);

    void SetText(SString text) { m_text = text; }
    SString GetText() const { return m_text; }
    // Where the caption starts, from the box image's top-right corner.
    void SetPadding(const Vec3& padding) { m_padding = padding; }
    // Announces through Changed even when the state stays; no repaint.
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }

    // GWControl
    void Click(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWCheckbox() override;

private:
    Vec3 m_padding;
    bool m_checked = false;
    RefPtr<Font> m_font;  // counted: the screen that made it may drop it first
    SString m_text;
};
