/*
 * Cycles through picture pairs by an index, m_selected, and tracks the pointer in two parts:
 * m_state says whether it is over or pressing, m_zone which part of the box it is in. MouseMoved
 * sets the zone that Click and Draw later read, since a click brings no position of its own.
 * AddOption sets the bound offset to half the size, so the origin is the centre of the box and
 * Draw places pictures and arrows around it.
 */
#include "gw/GWComboMenuOption.h"

#include <algorithm>

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/ImageMeasure.h"
#include "util/Color.h"

namespace {

const ThemeAssetName ARROW_IMAGE = 17;
const ThemeAssetName ARROW_LIT_IMAGE = 18;

}  // namespace

GWComboMenuOption::GWComboMenuOption(Theme* theme)
{
    // An arrow that is not loaded yet counts as 0 wide, and the width is not measured again later.
    m_arrowWidth = static_cast<int>(WidthOf(theme->GetThemeImage(ARROW_IMAGE)));
}

GWComboMenuOption::~GWComboMenuOption() = default;

void GWComboMenuOption::AddOption(int value, Image* normal, Image* lit)
{
    float width = static_cast<float>(normal->GetWidth() + 2 * m_arrowWidth);
    float height = static_cast<float>(normal->GetHeight());
    Size size = GetSize();
    if (width > size.width || height > size.height) {
        // Each side grows on its own and never shrinks: with arrows 30 wide, a picture of 200 by
        // 40 asks for 260 by 40, and a later one of 180 by 50 makes it 260 by 50.
        Size grown(std::max(width, size.width), std::max(height, size.height));
        SetSize(grown);
        SetBoundOffset(Vec3(grown.width / 2, grown.height / 2, 0));
    }
    m_options.push_back(Option{RefPtr<Image>(normal), RefPtr<Image>(lit), value});
}

int GWComboMenuOption::GetValue() const
{
    // The index is in range whenever there are options: it starts at 0, is set only to a found
    // index or a remainder by the count, and no option is ever removed.
    return m_options.empty() ? 0 : m_options[m_selected].value;
}

void GWComboMenuOption::SetSelectedValue(int value)
{
    for (unsigned int i = 0; i < m_options.size(); ++i) {
        if (m_options[i].value == value) {
            m_selected = i;
            return;
        }
    }
}

void GWComboMenuOption::SetState(Application* application, int state)
{
    m_state = state;
    application->Repaint();
}

void GWComboMenuOption::MouseOver(Application* application)
{
    GWControl::MouseOver(application);
    SetState(application, OVER);
}

void GWComboMenuOption::MouseOut(Application* application)
{
    GWControl::MouseOut(application);
    SetState(application, NORMAL);
}

void GWComboMenuOption::MousePressed(Application* application, MouseButton button)
{
    GWControl::MousePressed(application, button);
    SetState(application, PRESSED);
}

void GWComboMenuOption::MouseReleased(Application* application, MouseButton button)
{
    GWControl::MouseReleased(application, button);
    SetState(application, OVER);
}

void GWComboMenuOption::MouseMoved(Application* application, int x, int)
{
    int zone = MIDDLE;
    // In a box 260 wide with arrows of 30, x from 0 to 29 is the left arrow, 30 to 230 the middle
    // and 231 upwards the right arrow.
    if (x < m_arrowWidth) {
        zone = LEFT_ARROW;
    } else if (static_cast<float>(x) > GetSize().width - static_cast<float>(m_arrowWidth)) {
        zone = RIGHT_ARROW;
    }
    // Moves within one zone change nothing that is drawn, so they cost no repaint.
    if (zone != m_zone) {
        m_zone = zone;
        application->Repaint();
    }
}

// The step is the picker's own business: its handlers hear OnChanged with
// the new value, not OnClick.
void GWComboMenuOption::Click(Application* application, MouseButton)
{
    unsigned int count = static_cast<unsigned int>(m_options.size());
    if (count == 0) {
        return;
    }
    // The count is added before the 1 is taken off because the index is unsigned: with three
    // options, a step back from 0 gives (0 + 3 - 1) % 3 = 2.
    m_selected = m_zone == LEFT_ARROW ? (m_selected + count - 1) % count : (m_selected + 1) % count;
    Changed();
    application->Repaint();
}

void GWComboMenuOption::Draw(Application* application, Graphics* graphics)
{
    // Only this state lights anything, so a press shows the normal pictures until the release, and
    // the zone left over after MouseOut has no effect on the drawing.
    bool over = m_state == OVER;
    if (!m_options.empty()) {
        const Option& option = m_options[m_selected];
        Image* picture = over && m_zone == MIDDLE ? option.lit.Get() : option.normal.Get();
        graphics->DrawImage(picture, picture->GetCenter(), Graphics::FLIP_NONE, Color::White);
    }
    Theme* theme = application->GetTheme();
    Image* arrow = theme->GetThemeImage(ARROW_IMAGE);
    Image* litArrow = theme->GetThemeImage(ARROW_LIT_IMAGE);
    float halfWidth = GetBoundOffset().x;
    Image* left = over && m_zone == LEFT_ARROW ? litArrow : arrow;
    if (left != nullptr) {
        Vec3 hotspot(halfWidth, left->GetCenter().y, 0);
        graphics->DrawImage(left, hotspot, Graphics::FLIP_HORIZONTAL, Color::White);
    }
    Image* right = over && m_zone == RIGHT_ARROW ? litArrow : arrow;
    if (right != nullptr) {
        // With a half width of 130 and an arrow 30 wide the hotspot is at -100, so the arrow spans
        // 100 to 130 and ends at the box's right edge.
        Vec3 hotspot(static_cast<float>(right->GetWidth()) - halfWidth, right->GetCenter().y, 0);
        graphics->DrawImage(right, hotspot, Graphics::FLIP_NONE, Color::White);
    }
}
