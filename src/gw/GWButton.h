#pragma once

// The standard push button: a caption on a themed bar (end cap, tiled
// middle, mirrored end cap) with a normal, a rollover and a down look. It
// does nothing by itself; its creator attaches a handler whose OnClick acts.

#include "gw/GWControl.h"
#include "util/SString.h"

class Font;
class Image;
class Theme;

class GWButton : public GWControl {
public:
    // Looks, and the index of the theme's bar images of each.
    enum State {
        STATE_NORMAL = 0,
        STATE_ROLLOVER = 1,  // the pointer is over it
        STATE_DOWN = 2,      // pressed over it
    };

    // Size (0, 0) until SetText. The button holds a reference to the font.
    GWButton(Theme* theme, Font* font);

    // Sizes the button to the caption's width plus two end caps, and to the
    // end cap's height. Bar images that are not loaded count as size 0.
    void SetText(SString text);
    SString GetText() const { return m_text; }
    int GetState() const { return m_state; }
    // A disabled button keeps its normal look with a faded caption, and
    // neither a click nor its dialog's accelerator key reaches its handlers.
    // Enabled at construction; a change asks for no repaint.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    // Handlers first, then the look changes and a repaint is requested.
    // Over turns only the normal look to rollover.
    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void Click(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWButton() override;

    Font* GetFont() const { return m_font.Get(); }
    // Null while the theme's group holding it is not loaded.
    Image* GetThemeImage(int name) const;

private:
    void ChangeState(Application* application, int state);

    int m_state = STATE_NORMAL;
    bool m_enabled = true;
    SString m_text;
    RefPtr<Font> m_font;
    Theme* m_theme;  // the application's theme, which outlives its screens
};
