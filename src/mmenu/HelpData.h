#pragma once

// A help book: a table of topics, walked in table order, and an index from
// title to topic. It does not own the table.

#include "mmenu/HelpTopic.h"
#include "util/HashTable.h"
#include "util/RefCounter.h"
#include "util/SString.h"

class HelpData : public RefCounter {
public:
    // Titles are looked up byte for byte; when two topics share one, the
    // later is found.
    HelpData(int count, const HelpTopic* topics);
    ~HelpData() override = default;

    const HelpTopic* TopicBegin() const { return m_topics; }
    const HelpTopic* TopicEnd() const { return m_topics + m_count; }
    int GetTopicCount() const { return m_count; }
    // Null when no topic has the title.
    const HelpTopic* GetTopicByName(const SString& name);

private:
    const HelpTopic* m_topics;
    int m_count;
    HashTable<SString, const HelpTopic*, SelfHasher> m_index;
};
