#pragma once

// The framed, modal panel every dialog of the game is built on. Its
// controls are positioned in their own coordinates; the dialog centres the
// rectangle they occupy on the display with 12 pixels of the frame's face
// clear round it on every side, draws a nine-piece frame from the
// theme around it with the title in the top border, maps the mouse into
// the controls' coordinates, and lets Return and Escape click two chosen
// controls. It is exclusive: no mouse event and no key gets past it, so
// what it covers (another dialog's text box among it) hears nothing while
// it is up; what it owns stands above it. Its owner shows it by pushing it
// on the application's draw and input stacks.

#include "app/InputValues.h"
#include "gw/GWPanel.h"
#include "util/Rect.h"
#include "util/RefPtr.h"
#include "util/SString.h"
#include "util/Vec3.h"

class Font;
class Graphics;
class Theme;

enum DialogAccelerator {
    ACCELERATOR_RETURN = 0,  // clicked by releasing Return
    ACCELERATOR_ESCAPE = 1,  // clicked by releasing Escape
};

class GWDialog : public GWPanel {
public:
    // The frame images must be loaded: the borders are measured from them
    // here (a missing one counts as 0 wide and draws nothing).
    GWDialog(Theme* theme, Graphics* graphics);

    // Grows the content rectangle to hold the control where it stands now
    // and re-centres; position controls before adding them.
    void AddControl(GWControl* control) override;
    // The same, and Return or Escape then clicks this control in place of
    // the earlier one.
    virtual void AddControl(GWControl* control, DialogAccelerator accelerator);
    // Call after the last control: a title wider than the content (less
    // the margins) widens the dialog on both sides.
    void SetTitle(SString title);

    // The rectangle the controls occupy with the margins round them, in
    // the controls' coordinates.
    const Rect& GetContentRect() const { return m_content; }
    // Display coordinates minus this are the controls' coordinates.
    const Vec3& GetContentOffset() const { return m_offset; }

    bool OnDraw(Application* application, Graphics* graphics) override;
    // Takes every key. The release of an accelerator key clicks its
    // control, wherever the press went.
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

protected:
    ~GWDialog() override;

private:
    static const int ACCELERATOR_COUNT = 2;

    void CenterContent();
    // The accelerator slot of a key, or -1.
    static int AcceleratorOf(KeyCode key);

    Theme* m_theme;
    Rect m_content;
    float m_leftMargin;
    float m_topMargin;
    float m_rightMargin;
    float m_bottomMargin;
    Vec3 m_offset;
    float m_displayWidth;
    float m_displayHeight;
    SString m_title;
    RefPtr<Font> m_titleFont;
    RefPtr<GWControl> m_accelerators[ACCELERATOR_COUNT];
};
