/*
 * Holds the pieces by index: storing demands a valid slot through VERIFY, while reading answers
 * null for a bad one.
 */
#include "builder/CustomGlorpSet.h"

#include "builder/CustomGlorp.h"
#include "util/Verify.h"

CustomGlorpSet::CustomGlorpSet() = default;

CustomGlorpSet::~CustomGlorpSet() = default;

void CustomGlorpSet::AddCustomGlorp(int index, CustomGlorp* piece)
{
    VERIFY(index >= 0 && index < CUSTOM_GLORP_COUNT);
    m_pieces[index] = piece;
}

CustomGlorp* CustomGlorpSet::GetCustomGlorp(int index) const
{
    return index >= 0 && index < CUSTOM_GLORP_COUNT ? m_pieces[index].Get() : nullptr;
}
