/*
 * Builds a title index of pointers into the caller's topic table, so that table must outlive the
 * book.
 */
#include "mmenu/HelpData.h"

HelpData::HelpData(int count, const HelpTopic* topics) : m_topics(topics), m_count(count)
{
    for (const HelpTopic* topic = TopicBegin(); topic != TopicEnd(); ++topic) {
        m_index[SString(topic->name)] = topic;
    }
}

const HelpTopic* HelpData::GetTopicByName(const SString& name)
{
    // Tested first because operator[] makes an entry for a title it lacks, as the constructor
    // relies on.
    return m_index.Contains(name) ? m_index[name] : nullptr;
}
