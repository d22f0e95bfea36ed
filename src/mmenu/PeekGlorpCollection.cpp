/*
 * Takes pieces out by comparing pointers, so equal-valued pieces stay.
 */
#include "mmenu/PeekGlorpCollection.h"

void PeekGlorpCollection::Remove(PeekGlorp* glorp)
{
    m_glorps.remove_if([glorp](const RefPtr<PeekGlorp>& entry) { return entry.Get() == glorp; });
}
