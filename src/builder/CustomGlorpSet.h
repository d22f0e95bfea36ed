#pragma once

// A builder set: seven custom pieces, piece i standing for piece kind i + 1
// in play, and whether the builder has built its screen over the set.

#include "util/RefCounter.h"
#include "util/RefPtr.h"

class CustomGlorp;

inline constexpr int CUSTOM_GLORP_COUNT = 7;

class CustomGlorpSet : public virtual RefCounter {
public:
    CustomGlorpSet();

    // Slots are 0 to 6; the piece is retained, the former one released.
    void AddCustomGlorp(int index, CustomGlorp* piece);
    // Null while the slot is empty or for a number outside 0 to 6.
    CustomGlorp* GetCustomGlorp(int index) const;

    void SetLoaded(bool loaded) { m_loaded = loaded; }
    bool IsLoaded() const { return m_loaded; }

protected:
    ~CustomGlorpSet() override;

private:
    RefPtr<CustomGlorp> m_pieces[CUSTOM_GLORP_COUNT];
    bool m_loaded = false;
};
