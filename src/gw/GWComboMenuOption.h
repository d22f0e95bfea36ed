#pragma once

// A picker of the main menu that cycles through pictures, each standing for
// a value, with an arrow at each end: a click on the left arrow steps back,
// a click anywhere else steps forward, wrapping round, and the handlers
// hear OnChanged (never OnClick). Placed by its centre, like a menu option.
// Without options it shows only its arrows, reports 0 and ignores clicks.

#include <vector>

#include "gw/GWControl.h"
#include "util/RefPtr.h"

class Image;
class Theme;

class GWComboMenuOption : public GWControl {
public:
    struct Option {
        RefPtr<Image> normal;
        RefPtr<Image> lit;
        int value;
    };

    // Takes the arrow's width from the theme; the theme is not kept.
    explicit GWComboMenuOption(Theme* theme);

    // Grows the picker to hold the picture and both arrows; the selection
    // stays where it is.
    void AddOption(int value, Image* normal, Image* lit);
    int GetValue() const;
    // Selects the first option with the value, if any; tells nobody.
    void SetSelectedValue(int value);

    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void MouseMoved(Application* application, int x, int y) override;
    void Click(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWComboMenuOption() override;

private:
    enum State { NORMAL = 0, OVER = 1, PRESSED = 2 };
    enum Zone { MIDDLE = 0, LEFT_ARROW = 1, RIGHT_ARROW = 2 };

    void SetState(Application* application, int state);

    int m_state = NORMAL;
    int m_zone = MIDDLE;
    std::vector<Option> m_options;
    unsigned int m_selected = 0;
    int m_arrowWidth;
};
