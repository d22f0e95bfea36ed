#pragma once

// The pieces now peeking into the logo window, in the order they started,
// which is the order the main menu's view draws them in.

#include <list>

#include "mmenu/PeekGlorp.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"

class PeekGlorpCollection : public RefCounter {
public:
    using Iterator = std::list<RefPtr<PeekGlorp>>::const_iterator;

    PeekGlorpCollection() = default;

    void Add(PeekGlorp* glorp) { m_glorps.push_back(RefPtr<PeekGlorp>(glorp)); }
    // Every entry of the piece.
    void Remove(PeekGlorp* glorp);
    void ClearAll() { m_glorps.clear(); }

    Iterator Begin() const { return m_glorps.begin(); }
    Iterator End() const { return m_glorps.end(); }
    bool IsEmpty() const { return m_glorps.empty(); }

private:
    ~PeekGlorpCollection() override = default;

    std::list<RefPtr<PeekGlorp>> m_glorps;
};
