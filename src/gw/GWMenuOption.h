#pragma once

// One picture choice of the main menu: a picture that lights up under the
// pointer, with an optional marker on each side while lit or pressed. It is
// placed by its centre (its bound offset is half its size), and its
// handlers' OnClick does the work.

#include "gw/GWControl.h"
#include "util/RefPtr.h"

class Image;

class GWMenuOption : public GWControl {
public:
    // Sized to the larger picture, plus twice the marker's width and 20
    // when there is a marker, so the markers' places are part of the hit box.
    GWMenuOption(Image* normal, Image* lit, Image* marker);

    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWMenuOption() override;

private:
    enum State { NORMAL = 0, LIT = 1, PRESSED = 2 };

    int m_state = NORMAL;
    RefPtr<Image> m_normal;
    RefPtr<Image> m_lit;
    RefPtr<Image> m_marker;  // may be null
};
