#pragma once

// A round box without caption, one of a RadioBoxGroup. It is chosen on the
// press, not on the click: the group then unchecks the others and every
// member hears OnChanged. The creator sizes it and adds it to its group.

#include "asset/ThemeMappings.h"
#include "gw/GWControl.h"

class RadioBoxGroup;

const ThemeAssetName RADIO_CHECKED_IMAGE = 62;
const ThemeAssetName RADIO_UNCHECKED_IMAGE = 63;

class GWRadioBox : public GWControl {
public:
    explicit GWRadioBox(RadioBoxGroup* group);

    // Only the state: nobody is told and nothing repaints.
    void SetChecked(bool checked) { m_checked = checked; }
    bool IsChecked() const { return m_checked; }
    RadioBoxGroup* GetGroup() const { return m_group; }
    // The group calls this with null as it goes.
    void SetGroup(RadioBoxGroup* group) { m_group = group; }

    // GWControl
    void MousePressed(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWRadioBox() override = default;

private:
    RadioBoxGroup* m_group;  // null once the group is gone
    bool m_checked = false;
};
