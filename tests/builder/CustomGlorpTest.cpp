// The custom-piece model: part slots, the saved form that follows them, and
// the set of seven pieces.
#include "builder/CustomGlorp.h"

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "builder/CustomGlorpPart.h"
#include "builder/CustomGlorpSet.h"
#include "builder/CustomSavingGlorp.h"
#include "util/Color.h"
#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

namespace {

using namespace Builder;

// A piece that counts its deletion, to see the set release replaced pieces.
class CountedGlorp final : public CustomGlorp {
public:
    // The counter is borrowed, not owned. It has to outlive the last piece that points at it,
    // because the destructor still writes through it.
    explicit CountedGlorp(int* deleted) : m_deleted(deleted) {}

protected:
    // The count goes up once per object, whichever reference turns out to be the last. Being
    // protected, the destructor also keeps a test from putting a piece on the stack or deleting it
    // directly, so a deletion seen here comes from a released reference.
    ~CountedGlorp() override { ++*m_deleted; }

private:
    int* m_deleted;
};

// Apart from size, position and colour the values are fixed: names 48 and 98, variant 2 and the
// eyes feature, even when a test puts the part into another slot. The caller receives the sole
// reference, so a part passed on as MakePart(...).Get() lives past that statement only if the
// piece takes a reference of its own.
RefPtr<CustomGlorpPart> MakePart(Size size, Vec3 position, Color color = Color(1.0f, 1.0f, 1.0f, 1.0f))
{
    RefPtr<CustomGlorpPart> part = MakeRef<CustomGlorpPart>();
    part->SetSmallName(48);
    part->SetLargeName(98);
    part->SetVariant(2);
    part->SetFeature(FEATURE_EYES);
    part->SetSize(size);
    part->SetPosition(position);
    part->SetColor(color);
    return part;
}

TEST(CustomGlorpTest, ANewPieceHasSixEmptySlotsAndAFreshSavedForm)
{
    RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
    // Runs from one below the first slot to one past the last, so both out-of-range neighbours
    // must answer null instead of reading beside the slots.
    for (int feature = -1; feature <= FEATURE_COUNT; ++feature) {
        EXPECT_EQ(piece->GetCustomGlorpPart(feature), nullptr) << feature;
    }
    ASSERT_NE(piece->GetCustomSavingGlorp(), nullptr);
    EXPECT_EQ(piece->GetCustomSavingGlorp()->GetOwner(), piece.Get());

    RefPtr<CustomGlorpPart> part = MakeRef<CustomGlorpPart>();
    EXPECT_EQ(part->GetColor(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Alpha is checked by itself, so the default of 1 is proved whether or not the colour
    // comparison looks at alpha.
    EXPECT_EQ(part->GetColor().a, 1.0f);
    EXPECT_EQ(part->GetSize(), Size(0, 0));
    EXPECT_EQ(part->GetPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(part->GetLargeImage(), nullptr);
    EXPECT_EQ(part->GetSmallImage(), nullptr);
}

TEST(CustomGlorpTest, AddingAPartConvertsItIntoItsSavedRecord)
{
    const struct {
        Size size;
        Vec3 position;
        int width, height, x, y, z;
    } cases[] = {
        {Size(128.0f, 128.0f), Vec3(-3.0f, 2.0f, 0), 128, 128, -3, 2, 0},
        // Truncation toward zero, both ways.
        {Size(31.9f, 192.5f), Vec3(-2.7f, 2.7f, -0.5f), 31, 192, -2, 2, 0},
        // Floats beyond the 32-bit range stay inside it.
        {Size(1e30f, -1e30f), Vec3(3e9f, -3e9f, 0), INT_MAX, INT_MIN, INT_MAX, INT_MIN, 0},
    };
    for (const auto& c : cases) {
        RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
        piece->AddGlorpPart(FEATURE_EYES, MakePart(c.size, c.position, Color(0.25f, 0.5f, 0.75f, 0.5f)).Get());
        CustomSavingGlorpPart record = piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(FEATURE_EYES);
        // Converting a float that does not fit an int is undefined in C++, so the limit has to be
        // applied before the cast: 3e9 is above 2147483647 and ends as INT_MAX, -3e9 ends as
        // INT_MIN.
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.height, c.height);
        EXPECT_EQ(record.x, c.x);
        EXPECT_EQ(record.y, c.y);
        EXPECT_EQ(record.z, c.z);
        EXPECT_EQ(record.smallName, 48);
        EXPECT_EQ(record.largeName, 98);
        EXPECT_EQ(record.variant, 2);
        EXPECT_EQ(record.feature, FEATURE_EYES);
        // The colour exactly; alpha has no place in the record.
        EXPECT_EQ(record.red, 0.25f);
        EXPECT_EQ(record.green, 0.5f);
        EXPECT_EQ(record.blue, 0.75f);
        // The part itself keeps the alpha of 0.5, so a set rebuilt from records alone cannot get
        // it back.
        EXPECT_EQ(piece->GetCustomGlorpPart(FEATURE_EYES)->GetColor().a, 0.5f);
    }
}

TEST(CustomGlorpTest, TheSavedRecordIsTwelveWordsWithHeightBeforeWidth)
{
    CustomSavingGlorpPart record;
    // Each field gets a different value, so two swapped fields cannot cancel out in the comparison
    // below.
    record.smallName = 1;
    record.largeName = 2;
    record.red = 3.0f;
    record.green = 4.0f;
    record.blue = 5.0f;
    record.height = 6;
    record.width = 7;
    record.x = 8;
    record.y = 9;
    record.z = 10;
    record.variant = 11;
    record.feature = 12;
    // Copies the bytes instead of reading the float through an unsigned pointer, which the
    // aliasing rules forbid. For example, 3.0f gives the word 0x40400000.
    auto bits = [](float value) {
        unsigned word;
        std::memcpy(&word, &value, 4);
        return word;
    };
    const unsigned expected[12] = {1, 2, bits(3.0f), bits(4.0f), bits(5.0f), 6, 7, 8, 9, 10, 11, 12};
    unsigned words[12];
    // Lays the record out as words in memory order. Height has to land in word 5 and width in word
    // 6; reordering the members would change the saved form without any compile error.
    std::memcpy(words, &record, sizeof(words));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(words[i], expected[i]) << "word " << i;
    }
}

TEST(CustomGlorpTest, ThePartChangedInPlaceReachesTheRecordOnlyWhenReAdded)
{
    RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
    // Declared outside the block so the raw pointer can still be used after the local reference is
    // gone.
    CustomGlorpPart* part = nullptr;
    {
        RefPtr<CustomGlorpPart> made = MakePart(Size(128, 128), Vec3(0, 0, 0), Color(1.0f, 0.0f, 0.0f, 1.0f));
        part = made.Get();
        piece->AddGlorpPart(FEATURE_MOUTH, part);
    }
    // The slot's reference alone keeps the part.
    ASSERT_EQ(piece->GetCustomGlorpPart(FEATURE_MOUTH), part);
    part->SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    part->SetSize(Size(100, 90));
    // This is a copy of the record, so the later re-add cannot change it. It still shows red 1 and
    // width 128, since the setters on the part do not reach the piece.
    CustomSavingGlorpPart stale = piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(FEATURE_MOUTH);
    EXPECT_EQ(stale.red, 1.0f);
    EXPECT_EQ(stale.blue, 0.0f);
    EXPECT_EQ(stale.width, 128);

    // The slot already holds this very part and is its sole owner. Letting go of the old reference
    // before taking the new one would delete the part in the middle of the call.
    piece->AddGlorpPart(FEATURE_MOUTH, part);
    EXPECT_EQ(piece->GetCustomGlorpPart(FEATURE_MOUTH), part);
    CustomSavingGlorpPart fresh = piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(FEATURE_MOUTH);
    EXPECT_EQ(fresh.red, 0.0f);
    EXPECT_EQ(fresh.blue, 1.0f);
    EXPECT_EQ(fresh.width, 100);
    EXPECT_EQ(fresh.height, 90);
    // The other records are untouched.
    EXPECT_EQ(piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(FEATURE_EYES).width, 0);
}

TEST(CustomGlorpTest, TheFieldOverloadFillsTheSlotsPartAndKeepsItsIdentity)
{
    RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
    // The slot is empty at this point, so this call has to create the part. Null images are
    // accepted.
    piece->AddGlorpPart(FEATURE_NOSE, nullptr, nullptr, 68, 118, 0, Color(0.5f, 0.5f, 0.5f, 1.0f), Size(128, 128),
                        Vec3(0, 0, 0));
    CustomGlorpPart* first = piece->GetCustomGlorpPart(FEATURE_NOSE);
    ASSERT_NE(first, nullptr);

    // Invented addresses, good for comparing only. The test works as long as neither the piece nor
    // the part follows the image pointers, for instance to count references.
    Image* large = reinterpret_cast<Image*>(0x10);
    Image* small = reinterpret_cast<Image*>(0x20);
    piece->AddGlorpPart(FEATURE_NOSE, large, small, 69, 119, 1, Color(0.1f, 0.2f, 0.3f, 0.4f), Size(64, 32),
                        Vec3(5, -6, 0));
    CustomGlorpPart* part = piece->GetCustomGlorpPart(FEATURE_NOSE);
    // The second call refills the existing part, so a pointer taken earlier stays valid and sees
    // the new values.
    EXPECT_EQ(part, first);
    EXPECT_EQ(part->GetLargeImage(), large);
    EXPECT_EQ(part->GetSmallImage(), small);
    EXPECT_EQ(part->GetSmallName(), 69);
    EXPECT_EQ(part->GetLargeName(), 119);
    EXPECT_EQ(part->GetVariant(), 1);
    EXPECT_EQ(part->GetFeature(), FEATURE_NOSE);
    EXPECT_EQ(part->GetColor(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(part->GetSize(), Size(64, 32));
    EXPECT_EQ(part->GetPosition(), Vec3(5, -6, 0));
    // Unlike the setters on a part, this overload refreshes the record in the same call; no second
    // add is needed.
    CustomSavingGlorpPart record = piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(FEATURE_NOSE);
    EXPECT_EQ(record.smallName, 69);
    EXPECT_EQ(record.largeName, 119);
    EXPECT_EQ(record.variant, 1);
    EXPECT_EQ(record.feature, FEATURE_NOSE);
    EXPECT_EQ(record.width, 64);
    EXPECT_EQ(record.height, 32);
    EXPECT_EQ(record.x, 5);
    EXPECT_EQ(record.y, -6);
}

TEST(CustomGlorpTest, TheSetHoldsSevenSlotsAndReleasesWhatItReplaces)
{
    RefPtr<CustomGlorpSet> set = MakeRef<CustomGlorpSet>();
    for (int i = -1; i <= CUSTOM_GLORP_COUNT; ++i) {
        EXPECT_EQ(set->GetCustomGlorp(i), nullptr) << i;
    }
    EXPECT_FALSE(set->IsLoaded());
    // The flag is set while all slots are still empty, so it says nothing about which pieces are
    // present.
    set->SetLoaded(true);
    EXPECT_TRUE(set->IsLoaded());

    int deleted = 0;
    // The temporary reference ends with this statement; from here on the set alone keeps the piece
    // alive.
    set->AddCustomGlorp(6, MakeRef<CountedGlorp>(&deleted).Get());
    CustomGlorp* kept = set->GetCustomGlorp(6);
    ASSERT_NE(kept, nullptr);
    // Putting a piece into the slot it already occupies must not delete it, although the slot
    // holds its last reference.
    set->AddCustomGlorp(6, kept);
    EXPECT_EQ(deleted, 0);
    RefPtr<CustomGlorp> replacement = MakeRef<CustomGlorp>();
    set->AddCustomGlorp(6, replacement.Get());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(set->GetCustomGlorp(6), replacement.Get());
    set->AddCustomGlorp(0, MakeRef<CountedGlorp>(&deleted).Get());
    // Dropping the set releases slot 0 and brings the count from 1 to 2. The uncounted replacement
    // from slot 6 lives on through its local reference.
    set = nullptr;
    EXPECT_EQ(deleted, 2);
}

}  // namespace
