#pragma once

// A list of groups the caller gathers for a search; it does not own them and
// may hold one group more than once.

#include <vector>

class GlorpGroup;

class GlorpGroupCollection {
public:
    using Iterator = std::vector<GlorpGroup*>::const_iterator;

    // A group of a kind outside 0 to 12 is a broken invariant.
    void Add(GlorpGroup* group);
    void Add(const GlorpGroupCollection* other);
    // Removes every occurrence of every group of `other`.
    void Subtract(const GlorpGroupCollection* other);
    // Removes every occurrence.
    void Remove(GlorpGroup* group);
    void Clear() { m_groups.clear(); }
    bool Contains(const GlorpGroup* group) const;

    int GetCount() const { return int(m_groups.size()); }
    GlorpGroup* operator[](int index) const { return m_groups[index]; }
    Iterator Begin() const { return m_groups.begin(); }
    Iterator End() const { return m_groups.end(); }

private:
    std::vector<GlorpGroup*> m_groups;
};
