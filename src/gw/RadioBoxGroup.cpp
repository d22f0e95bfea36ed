/*
 * Keeps counted references to its boxes, while each box's link back to the group is cleared on
 * destruction.
 */
#include "gw/RadioBoxGroup.h"

#include "gw/GWRadioBox.h"

RadioBoxGroup::RadioBoxGroup() = default;

RadioBoxGroup::~RadioBoxGroup()
{
    for (const RefPtr<GWRadioBox>& box : m_boxes) {
        box->SetGroup(nullptr);
    }
}

void RadioBoxGroup::AddRadioBox(GWRadioBox* box)
{
    m_boxes.push_back(box);
}

void RadioBoxGroup::EnableRadioBox(GWRadioBox* box)
{
    RefPtr<RadioBoxGroup> keep(this);  // a handler may drop the group
    box->SetChecked(true);
    box->Changed();
    // The loop runs over a copy because Changed may run handlers that add boxes, which would
    // invalidate iterators into m_boxes.
    std::vector<RefPtr<GWRadioBox>> members = m_boxes;
    for (const RefPtr<GWRadioBox>& member : members) {
        if (member != box) {
            member->SetChecked(false);
        }
        member->Changed();
    }
}
