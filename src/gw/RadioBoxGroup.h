#pragma once

// The radio boxes of one choice: choosing one unchecks the others.

#include <vector>

#include "util/RefCounter.h"
#include "util/RefPtr.h"

class GWRadioBox;

class RadioBoxGroup : public virtual RefCounter {
public:
    RadioBoxGroup();

    // A box does not join by itself: its creator adds it.
    void AddRadioBox(GWRadioBox* box);
    // Checks `box` and announces it, then unchecks every other member and
    // announces every member, `box` included, in the order added: the
    // chosen box hears OnChanged twice.
    void EnableRadioBox(GWRadioBox* box);
    const std::vector<RefPtr<GWRadioBox>>& GetRadioBoxes() const { return m_boxes; }

protected:
    // The members may outlive the group in their panel: they forget it.
    ~RadioBoxGroup() override;

private:
    std::vector<RefPtr<GWRadioBox>> m_boxes;
};
