/*
 * Exercises a chained hash table: creation on lookup, separation of colliding keys, growth,
 * removal and release of what it holds. The tests swap the hasher to steer the chains, and
 * ZeroHasher forces every pair into a single one. Two promises matter most to callers: a reference
 * to a value stays valid while the table grows, and clearing destroys the stored values without
 * touching what a plain pointer refers to. Counted makes the second one visible by counting
 * destructions.
 */
#include "util/HashTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

namespace {

// Every key in one chain: lookups must still find the right pair.
struct ZeroHasher {
    template <class K>
    static uint32_t Hash(const K&) { return 0; }
};

class Counted final : public RefCounter {
public:
    explicit Counted(int* deaths) : m_deaths(deaths) {}
    ~Counted() override { ++*m_deaths; }

private:
    int* m_deaths;
};

SString Key(int i)
{
    return SString("key") + SString(i);
}

TEST(HashTableTest, LookupCreatesAMissingKeyAndContainsNeverAdds)
{
    HashTable<SString, int, SelfHasher> table;
    EXPECT_FALSE(table.Contains("a"));
    EXPECT_EQ(table.GetCount(), 0u);
    // Indexing inserts a missing key with a zero value, so a mere read changes the count; Contains
    // is the way to ask without adding.
    EXPECT_EQ(table["a"], 0);
    EXPECT_EQ(table.GetCount(), 1u);
    table["a"] = 7;
    table["b"] = 8;
    EXPECT_EQ(table["a"], 7);
    EXPECT_EQ(table.GetCount(), 2u);
    EXPECT_TRUE(table.Contains(SString("b")));
}

TEST(HashTableTest, KeysThatShareAChainStayApart)
{
    HashTable<SString, int, ZeroHasher> table;
    for (int i = 0; i < 300; ++i) {
        table[Key(i)] = i;
    }
    EXPECT_EQ(table.GetCount(), 300u);
    // Key 150 lies inside the one long chain, so removal must join its neighbours or the pairs
    // behind it would be lost.
    table.Remove(Key(150));
    EXPECT_FALSE(table.Contains(Key(150)));
    for (int i = 0; i < 300; ++i) {
        if (i != 150) {
            ASSERT_TRUE(table.Contains(Key(i))) << i;
            EXPECT_EQ(table[Key(i)], i);
        }
    }
    EXPECT_EQ(table.GetCount(), 299u);
}

TEST(HashTableTest, GrowsAtTheLoadPastThreeQuartersAndValuesKeepTheirAddresses)
{
    struct Step {
        int pairs;
        unsigned buckets;
    };
    // The table grows once the load exceeds 3/4, and the bucket count goes from n to 2n + 1. 95 /
    // 127 is 0.748 and stays, while 96 / 127 is 0.756 and grows to 255. Likewise 192 / 255 and 384
    // / 511 are just past the limit.
    const Step steps[] = {{1, 127}, {95, 127}, {96, 255}, {191, 255}, {192, 511}, {383, 511}, {384, 1023}};
    HashTable<int, std::vector<int>, ValueHasher> table;
    std::vector<std::vector<int>*> addresses;
    int inserted = 0;
    for (const Step& step : steps) {
        while (inserted < step.pairs) {
            std::vector<int>& value = table[inserted];
            value.assign(3, inserted);
            // The address is kept across three growths. Growth must therefore relink the pairs
            // rather than copy them.
            addresses.push_back(&value);
            ++inserted;
        }
        EXPECT_EQ(table.GetBucketCount(), step.buckets) << "after " << step.pairs << " pairs";
    }
    for (int i = 0; i < inserted; ++i) {
        EXPECT_EQ(&table[i], addresses[i]) << i;
        EXPECT_EQ(table[i], std::vector<int>(3, i));
    }
    EXPECT_EQ(table.GetCount(), static_cast<unsigned>(inserted));
}

TEST(HashTableTest, GrowingKeepsEveryKeyWhenAllHashesCollide)
{
    HashTable<SString, int, ZeroHasher> table;
    int* first = &table[Key(0)];
    *first = 100;
    // Key 0 is already in, so the loop brings the count to 96, the first one that grows the table.
    for (int i = 1; i < 96; ++i) {
        table[Key(i)] = i;
    }
    EXPECT_EQ(table.GetBucketCount(), 255u);
    EXPECT_EQ(&table[Key(0)], first);
    EXPECT_EQ(*first, 100);
    EXPECT_EQ(table[Key(95)], 95);
}

TEST(HashTableTest, RemoveOfAMissingKeyChangesNothingAndRemovingAllKeepsTheBuckets)
{
    HashTable<int, int, ValueHasher> table;
    for (int i = 0; i < 100; ++i) {
        table[i] = i;
    }
    table.Remove(1000);
    EXPECT_EQ(table.GetCount(), 100u);
    for (int i = 0; i < 100; ++i) {
        table.Remove(i);
    }
    EXPECT_EQ(table.GetCount(), 0u);
    // The 96th insertion had raised the buckets to 255, and removal does not shrink them again.
    EXPECT_EQ(table.GetBucketCount(), 255u);
    EXPECT_FALSE(table.Contains(5));
}

TEST(HashTableTest, ClearAllReleasesKeysAndCountedValuesButNotPlainPointers)
{
    int deaths = 0;
    Counted* kept = new Counted(&deaths);
    SString key("held key");
    {
        HashTable<SString, RefPtr<Counted>, SelfHasher> counted;
        // The table holds the sole reference to this object, so ClearAll destroys it. The next one
        // is also held by survivor and outlives the clearing.
        counted[key] = MakeRef<Counted>(&deaths);
        RefPtr<Counted> survivor = MakeRef<Counted>(&deaths);
        counted["other"] = survivor;
        HashTable<SString, Counted*, SelfHasher> plain;
        plain["plain"] = kept;

        counted.ClearAll();
        plain.ClearAll();
        EXPECT_EQ(deaths, 1);  // only the object nobody else holds
        EXPECT_EQ(counted.GetCount(), 0u);
        EXPECT_FALSE(counted.Contains(key));
        EXPECT_EQ(counted.GetBucketCount(), 127u);
    }
    // Leaving the block released survivor's reference, which was the last one to the second
    // object.
    EXPECT_EQ(deaths, 2);
    // The plain table stored only the pointer, so the reference from new is still there to be
    // released.
    kept->Release();
    EXPECT_EQ(deaths, 3);
}

TEST(HashTableTest, ValueHasherSignExtendsBytes)
{
    struct Case {
        signed char key;
        uint32_t hash;
    };
    // The key type is spelled signed char because the signedness of plain char depends on the
    // platform. -128 widens to 0xFFFFFF80.
    const Case cases[] = {{0, 0u}, {1, 1u}, {127, 127u}, {-128, 0xFFFFFF80u}, {-1, 0xFFFFFFFFu}};
    for (const Case& c : cases) {
        EXPECT_EQ(ValueHasher::Hash(c.key), c.hash) << int(c.key);
    }
    EXPECT_EQ(ValueHasher::Hash(-2), 0xFFFFFFFEu);
    // A wider key keeps its low 32 bits: 0x1234567890 loses the leading 0x12.
    EXPECT_EQ(ValueHasher::Hash(0x1234567890ul), 0x34567890u);

    // The 256 byte values stay distinct keys whether char is signed or not.
    HashTable<char, bool, ValueHasher> bytes;
    for (int b = 0; b < 256; ++b) {
        bytes[static_cast<char>(b)] = (b % 3 == 0);
    }
    EXPECT_EQ(bytes.GetCount(), 256u);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(bytes[static_cast<char>(b)], b % 3 == 0) << b;
    }
}

}  // namespace
