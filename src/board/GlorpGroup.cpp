/*
 * Keeps the member list and the pieces' group pointers in step as pieces join, leave or change
 * groups.
 */
#include "board/GlorpGroup.h"

#include <algorithm>

#include "board/Glorp.h"
#include "board/OnboardGlorpDesc.h"
#include "util/Verify.h"

void GlorpGroup::AddGlorp(OnboardGlorpDesc* desc)
{
    signed char kind = desc->glorp.kind;
    VERIFY(kind > GLORP_NONE && kind < GLORP_KIND_COUNT);
    VERIFY(m_members.empty() || kind == m_kind);
    // The kind outlives the last member, so an empty group takes it anew.
    if (m_members.empty()) {
        m_kind = kind;
    }
    m_members.push_back(desc);
    desc->group = this;
}

void GlorpGroup::RemoveGlorp(OnboardGlorpDesc* desc)
{
    // A piece that is not a member keeps its group pointer.
    auto found = std::find(m_members.begin(), m_members.end(), desc);
    if (found != m_members.end()) {
        m_members.erase(found);
        desc->group = nullptr;
    }
}

void GlorpGroup::MergeGroup(GlorpGroup* other)
{
    // Merging a group with itself would grow the list while the loop walks it, then empty it.
    if (other == this || other->m_members.empty()) {
        return;
    }
    VERIFY(m_members.empty() || other->m_kind == m_kind);
    if (m_members.empty()) {
        m_kind = other->m_kind;
    }
    for (OnboardGlorpDesc* desc : other->m_members) {
        m_members.push_back(desc);
        desc->group = this;
    }
    // The pieces already point to this group, so only the list is emptied.
    other->m_members.clear();
}

void GlorpGroup::Clear()
{
    for (OnboardGlorpDesc* desc : m_members) {
        desc->group = nullptr;
    }
    m_members.clear();
}
