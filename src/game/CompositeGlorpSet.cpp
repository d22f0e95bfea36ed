/*
 * Forwards drawing and preloading to the piece sets held in a table indexed by kind minus one,
 * where a later registration replaces an earlier one.
 */
#include "game/CompositeGlorpSet.h"

#include "util/Verify.h"

CompositeGlorpSet::CompositeGlorpSet() = default;

CompositeGlorpSet::~CompositeGlorpSet() = default;

void CompositeGlorpSet::AddSet(GlorpSet* set, signed char firstKind, signed char lastKind)
{
    // firstKind needs no upper check: with lastKind at most 12, a firstKind of 13 makes the loop
    // run zero times.
    VERIFY(firstKind >= 1 && lastKind >= 1 && lastKind <= KIND_COUNT);
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        m_slots[kind - 1] = set;
    }
}

GlorpSet* CompositeGlorpSet::GetSet(signed char kind) const
{
    // The range test comes first, so a bad kind never indexes the table.
    return kind >= 1 && kind <= KIND_COUNT ? m_slots[kind - 1].Get() : nullptr;
}

void CompositeGlorpSet::DrawGlorp(Graphics* graphics, const Vec3& anchor, signed char kind, GlorpState state,
                                  float alpha)
{
    GlorpSet* set = GetSet(kind);
    if (set != nullptr) {
        set->DrawGlorp(graphics, anchor, kind, state, alpha);
    }
}

void CompositeGlorpSet::PreloadAssets(AssetGroup* group)
{
    for (RefPtr<GlorpSet>& slot : m_slots) {
        if (slot) {
            slot->PreloadAssets(group);
        }
    }
}
