#include "util/RefCounterTS.h"

#include "util/Verify.h"

int RefCounterTS::Retain()
{
    int32_t count = m_count.fetch_add(1, std::memory_order_relaxed) + 1;
    VERIFY(count > 1);
    return count;
}

int RefCounterTS::Release()
{
    // acq_rel: whatever any thread wrote to the object happens before its deletion.
    int32_t count = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
    VERIFY(count >= 0);
    if (count == 0) {
        delete this;
    }
    return count;
}
