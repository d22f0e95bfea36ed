#pragma once

// A piece set that hands each kind (1 to 12) to the set registered for it.
// The game's set joins the chosen pieces (1 to 8), the magic pieces (9 to
// 11) and the spider (12).

#include "game/GlorpSet.h"
#include "util/RefPtr.h"

class CompositeGlorpSet : public GlorpSet {
public:
    static constexpr int KIND_COUNT = 12;

    CompositeGlorpSet();

    // Serves kinds firstKind to lastKind with `set` (nothing when lastKind is
    // below firstKind); a kind outside 1 to 12 is fatal.
    void AddSet(GlorpSet* set, signed char firstKind, signed char lastKind);
    void AddSet(GlorpSet* set, signed char kind) { AddSet(set, kind, kind); }
    // Null for a kind no set serves.
    GlorpSet* GetSet(signed char kind) const;

    // Kinds outside 1 to 12 (a damaged saved board or puzzle) and kinds no
    // set serves draw nothing.
    void DrawGlorp(Graphics* graphics, const Vec3& anchor, signed char kind, GlorpState state,
                   float alpha) override;
    // Asks every filled slot in kind order; a set in several slots is asked
    // each time (the group gives the same handle for the same path).
    void PreloadAssets(AssetGroup* group) override;

protected:
    ~CompositeGlorpSet() override;

private:
    RefPtr<GlorpSet> m_slots[KIND_COUNT];
};
