/*
 * Gathers group pointers in order and filters them by linear search, without changing the groups
 * themselves.
 */
#include "board/GlorpGroupCollection.h"

#include <algorithm>

#include "board/Glorp.h"
#include "board/GlorpGroup.h"
#include "util/Verify.h"

void GlorpGroupCollection::Add(GlorpGroup* group)
{
    // Kind 0 passes too: it is what a group has before its first piece.
    VERIFY(group->GetGlorpType() >= 0 && group->GetGlorpType() < GLORP_KIND_COUNT);
    m_groups.push_back(group);
}

void GlorpGroupCollection::Add(const GlorpGroupCollection* other)
{
    // Copied first: `other` may be this collection.
    std::vector<GlorpGroup*> groups = other->m_groups;
    for (GlorpGroup* group : groups) {
        Add(group);
    }
}

void GlorpGroupCollection::Subtract(const GlorpGroupCollection* other)
{
    // Handled apart, because the removal below would otherwise search the same list it is
    // rearranging.
    if (other == this) {
        m_groups.clear();
        return;
    }
    // The rest keep their order: A, B, A, C less A leaves B, C.
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                                  [other](GlorpGroup* group) { return other->Contains(group); }),
                   m_groups.end());
}

void GlorpGroupCollection::Remove(GlorpGroup* group)
{
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), group), m_groups.end());
}

bool GlorpGroupCollection::Contains(const GlorpGroup* group) const
{
    return std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end();
}
