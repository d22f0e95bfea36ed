#pragma once

// Saved progress of Puzzle and Journey games, one record per key, kept in
// the order the records were made. Records are never removed.

#include <cstdint>
#include <vector>

#include "records/GameType.h"
#include "records/ProgressDataKey.h"
#include "util/HashTable.h"

struct ProgressData {
    int32_t level = 0;     // where the game continues
    int32_t score = 0;     // the score it continues with
    int32_t reserved = 0;  // unused by the game; kept as read
};

class Progress {
public:
    typedef std::vector<ProgressDataKey>::const_iterator KeyIterator;

    // The program's store. Other instances serve only tests.
    static Progress* GetInstance();

    bool HasProgress(const GameType& type, int number) const;
    // The key's record, made as {0, 0, 0} (and the key listed) when there is
    // none. The pointer stays valid as long as the store.
    ProgressData* GetProgress(const GameType& type, int number);

    int GetKeyCount() const { return int(m_keys.size()); }
    KeyIterator ValidKeyBegin() const { return m_keys.begin(); }
    KeyIterator ValidKeyEnd() const { return m_keys.end(); }

private:
    std::vector<ProgressDataKey> m_keys;
    HashTable<ProgressDataKey, ProgressData, SelfHasher> m_records;
};
