#pragma once

// An integer field with an up and a down arrow, for the setup dialogs'
// rows, skulls, rounds and players and the puzzle editor's numbers. It
// sizes itself to fit its maximum, never shrinks, steps by one on the
// release of a click on an arrow and announces each change through Changed.

#include "gw/GWControl.h"
#include "util/Rect.h"

class Font;
class Image;
class Theme;

class GWSpinner : public GWControl {
public:
    GWSpinner(Theme* theme, Graphics* graphics, int value, int minimum, int maximum);

    // Stores the bounds, widens the spinner for the maximum if needed and
    // brings the value into them (announced). With minimum above maximum
    // the value is left alone and nothing steps.
    void SetBounds(int minimum, int maximum);
    // Outside the bounds it is ignored; inside it is announced, also when
    // the value stays the same.
    void SetValue(int value);
    int GetValue() const { return m_value; }
    int GetMinValue() const { return m_minimum; }
    int GetMaxValue() const { return m_maximum; }
    // 0 normal, 1 under the pointer, 2 pressed.
    int GetUpState() const { return m_upState; }
    int GetDownState() const { return m_downState; }

    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    // Steps the pressed arrow's way, unless the pointer moved since the press.
    void MouseReleased(Application* application, MouseButton button) override;
    void MouseMoved(Application* application, int x, int y) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWSpinner() override;

private:
    Image* GetThemeImage(int name) const;

    int m_upState = 0;
    int m_downState = 0;
    RefPtr<Font> m_font;
    Theme* m_theme;  // the application's theme, which outlives its screens
    Rect m_upRect;   // where each arrow answers the pointer
    Rect m_downRect;
    int m_value;
    int m_maximum = 0;
    int m_minimum = 0;
};
