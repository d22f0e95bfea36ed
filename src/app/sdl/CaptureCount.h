#pragma once

// Mouse-capture requests: the pointer is captured while more have been made
// than withdrawn. The count may go below zero, so a withdrawal without a
// request makes the next request not capture.

class CaptureCount {
public:
    // Adds (true) or withdraws (false) one request; true when that changed
    // whether the pointer is captured.
    bool Change(bool capture)
    {
        bool was = IsCaptured();
        m_requests += capture ? 1 : -1;
        return was != IsCaptured();
    }
    bool IsCaptured() const { return m_requests > 0; }
    int GetRequests() const { return m_requests; }

private:
    int m_requests = 0;
};
