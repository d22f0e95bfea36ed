#pragma once

// A connected set of pieces of one kind, kept up to date by the board.

#include <vector>

struct OnboardGlorpDesc;

class GlorpGroup {
public:
    using Iterator = std::vector<OnboardGlorpDesc*>::const_iterator;

    GlorpGroup() = default;
    GlorpGroup(const GlorpGroup& other) = default;
    GlorpGroup& operator=(const GlorpGroup&) = delete;

    signed char GetGlorpType() const { return m_kind; }
    int GetGlorpCount() const { return int(m_members.size()); }
    Iterator Begin() const { return m_members.begin(); }
    Iterator End() const { return m_members.end(); }

    // The first piece sets the group's kind; a piece of another kind is a
    // broken invariant. Points the piece at this group.
    void AddGlorp(OnboardGlorpDesc* desc);
    // Takes the piece out and clears its group pointer.
    void RemoveGlorp(OnboardGlorpDesc* desc);
    // Moves every member of `other` over, in its order; `other` ends empty.
    void MergeGroup(GlorpGroup* other);
    // Takes every member out, clearing their group pointers.
    void Clear();

    bool IsVisited() const { return m_visited; }
    void SetVisited(bool visited) { m_visited = visited; }

private:
    signed char m_kind = 0;
    std::vector<OnboardGlorpDesc*> m_members;  // in the order added
    bool m_visited = false;
};
