#pragma once

// Base of counted objects that the loading thread and the main thread both
// hold (the asset-load handlers). Same counting rules as RefCounter, on an
// atomic count, so retaining and releasing from two threads at once is safe.

#include <atomic>
#include <cstdint>

class RefCounterTS {
public:
    RefCounterTS(const RefCounterTS&) = delete;
    RefCounterTS& operator=(const RefCounterTS&) = delete;

    // Both return the new count.
    int Retain();
    int Release();

protected:
    RefCounterTS() = default;
    virtual ~RefCounterTS() = default;

private:
    std::atomic<int32_t> m_count{1};
};
