#pragma once

// Separately chained hash table. Each pair is its own node and never moves
// while it is in the table (growing re-links the nodes), so a reference to a
// value stays valid until its pair is removed or the table is cleared.

#include <cstdint>
#include <list>
#include <vector>

// The key's own GetHash() (strings, game types, progress keys).
struct SelfHasher {
    template <class K>
    static uint32_t Hash(const K& key) { return key.GetHash(); }
};

// The key's integral value as unsigned 32 bits; signed keys are sign-extended first.
struct ValueHasher {
    template <class K>
    static uint32_t Hash(const K& key) { return static_cast<uint32_t>(key); }
};

template <class K, class V, class H>
class HashTable {
public:
    struct Pair {
        explicit Pair(const K& k) : key(k), value() {}
        K key;
        V value;
    };

    HashTable() : m_buckets(INITIAL_BUCKET_COUNT) {}
    HashTable(const HashTable&) = delete;
    HashTable& operator=(const HashTable&) = delete;
    ~HashTable() = default;

    // The value of the pair with an equal key, created (default value) when missing.
    V& operator[](const K& key);
    bool Contains(const K& key) const;
    // Destroys the first pair with an equal key; nothing when there is none.
    void Remove(const K& key);
    // Destroys every pair; the bucket count stays.
    void ClearAll();
    // Rehashes into 2n + 1 chains.
    void Grow();

    unsigned GetCount() const { return m_count; }
    unsigned GetBucketCount() const { return static_cast<unsigned>(m_buckets.size()); }

    static const unsigned INITIAL_BUCKET_COUNT = 127;

private:
    using Chain = std::list<Pair>;

    Chain& ChainOf(const K& key) { return m_buckets[H::Hash(key) % m_buckets.size()]; }
    const Chain& ChainOf(const K& key) const { return m_buckets[H::Hash(key) % m_buckets.size()]; }

    std::vector<Chain> m_buckets;
    unsigned m_count = 0;
};

template <class K, class V, class H>
V& HashTable<K, V, H>::operator[](const K& key)
{
    Chain& chain = ChainOf(key);
    for (Pair& pair : chain) {
        if (pair.key == key) {
            return pair.value;
        }
    }
    chain.emplace_back(key);
    Pair& created = chain.back();
    ++m_count;
    // Grow when the load passes 0.75: at the 96th pair of 127 chains, then the 192nd of 255.
    if (static_cast<float>(m_count) / static_cast<float>(m_buckets.size()) > 0.75f) {
        Grow();
    }
    return created.value;
}

template <class K, class V, class H>
bool HashTable<K, V, H>::Contains(const K& key) const
{
    for (const Pair& pair : ChainOf(key)) {
        if (pair.key == key) {
            return true;
        }
    }
    return false;
}

template <class K, class V, class H>
void HashTable<K, V, H>::Remove(const K& key)
{
    Chain& chain = ChainOf(key);
    for (auto it = chain.begin(); it != chain.end(); ++it) {
        if (it->key == key) {
            chain.erase(it);
            --m_count;
            return;
        }
    }
}

template <class K, class V, class H>
void HashTable<K, V, H>::ClearAll()
{
    for (Chain& chain : m_buckets) {
        chain.clear();
    }
    m_count = 0;
}

template <class K, class V, class H>
void HashTable<K, V, H>::Grow()
{
    std::vector<Chain> grown(2 * m_buckets.size() + 1);
    for (Chain& chain : m_buckets) {
        while (!chain.empty()) {
            Chain& target = grown[H::Hash(chain.front().key) % grown.size()];
            // splice re-links the node: the pair itself does not move.
            target.splice(target.end(), chain, chain.begin());
        }
    }
    m_buckets.swap(grown);
}
