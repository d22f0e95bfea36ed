/*
 * Keeps records in a hash table beside a key vector that remembers their creation order.
 */
#include "records/Progress.h"

Progress* Progress::GetInstance() {
    static Progress instance;
    return &instance;
}

bool Progress::HasProgress(const GameType& type, int number) const {
    return m_records.Contains(ProgressDataKey(type, number));
}

ProgressData* Progress::GetProgress(const GameType& type, int number) {
    ProgressDataKey key(type, number);
    // Must precede m_records[key], which creates a missing record.
    if (!m_records.Contains(key))
        m_keys.push_back(key);
    return &m_records[key];
}
