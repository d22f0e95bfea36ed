/*
 * Moves the clock before dispatching updates, and clears the handler stacks on destruction.
 */
#include "HeadlessApplication.h"

HeadlessApplication::~HeadlessApplication()
{
    m_stacks.Clear();
}

void HeadlessApplication::Advance(unsigned int milliseconds)
{
    m_now += milliseconds;
    m_stacks.DispatchUpdates(this, m_now);
}
