#pragma once

// Base of counted objects. The creator holds the first reference (count 1);
// the release that brings the count to 0 deletes the object. The count is
// atomic, since assets are filled on the loading thread and released on the
// main thread.

#include <atomic>
#include <cstdint>

class RefCounter {
public:
    RefCounter(const RefCounter&) = delete;
    RefCounter& operator=(const RefCounter&) = delete;

    // Both return the new count.
    int Retain();
    int Release();

protected:
    RefCounter() = default;
    virtual ~RefCounter() = default;

private:
    std::atomic<int32_t> m_count{1};
};
