/*
 * Saves a builder set to a file and rebuilds one from a stream, applying the same validity test in
 * both directions. Writing takes the flat saved records of each piece, while reading makes live
 * parts and adds them to new pieces, which derive their saved records again. Pieces go by index
 * and parts by PART_ORDER on both sides, so a change of that order or of the field order changes
 * the file format.
 */
#include "builder/BuilderSetFile.h"

#include <cstring>

#include "asset/AssetIO.h"
#include "asset/AssetValue.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/CustomGlorpSet.h"
#include "util/FileValue.h"
#include "util/RefPtr.h"
#include "util/SafeFile.h"

namespace {

const int VARIANT_COUNT = 5;

bool IsWithin(int value, int low, int high)
{
    return value >= low && value <= high;
}

}  // namespace

bool IsSavingPartValid(const CustomSavingGlorpPart& record)
{
    // A record whose part was never added holds only zeros and passes: name 0, feature 0, variant
    // 0 and no size are all in range.
    return IsBuilderAssetName(record.smallName) && IsBuilderAssetName(record.largeName) &&
           Builder::IsFeature(record.feature) && IsWithin(record.variant, 0, VARIANT_COUNT - 1) &&
           IsWithin(record.width, 0, MAX_BUILDER_PART_SIZE) && IsWithin(record.height, 0, MAX_BUILDER_PART_SIZE) &&
           IsWithin(record.x, -MAX_BUILDER_PART_OFFSET, MAX_BUILDER_PART_OFFSET) &&
           IsWithin(record.y, -MAX_BUILDER_PART_OFFSET, MAX_BUILDER_PART_OFFSET) &&
           IsWithin(record.z, -MAX_BUILDER_PART_OFFSET, MAX_BUILDER_PART_OFFSET);
}

// The field order must match ReadBodyPart exactly. Each record is twelve 4-byte values, 48 bytes,
// and the && chain stops at the first failed write.
bool WriteBodyPart(FILE* file, CustomSavingGlorpPart record)
{
    // The colours stand red, blue, green, and width before height.
    return WriteInt(file, record.feature) && WriteInt(file, record.largeName) && WriteInt(file, record.smallName) &&
           WriteInt(file, record.variant) && WriteInt(file, record.x) && WriteInt(file, record.y) &&
           WriteInt(file, record.z) && WriteFloat(file, record.red) && WriteFloat(file, record.blue) &&
           WriteFloat(file, record.green) && WriteInt(file, record.width) && WriteInt(file, record.height);
}

bool WriteCustomGlorpSet(const CustomGlorpSet* set, SString path, FileError* error)
{
    // The whole set is checked before the file is opened, so a missing piece or a bad record
    // leaves the old file alone and `error` unset. This pass also lets the writing loop use the
    // pieces without null tests.
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        const CustomGlorp* piece = set->GetCustomGlorp(i);
        if (piece == nullptr) {
            return false;
        }
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            if (!IsSavingPartValid(piece->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(feature))) {
                return false;
            }
        }
    }
    SafeFileWriter writer(error);
    if (!writer.Open(path)) {
        return false;
    }
    FILE* file = writer.GetFile();
    // The id takes 4 + 3 bytes and the 42 records 42 * 48 = 2,016, which makes the 2,023 of
    // BUILDER_SET_FILE_SIZE.
    bool ok = WriteSString(file, BUILDER_SAVE_ID);
    for (int i = 0; i < CUSTOM_GLORP_COUNT && ok; ++i) {
        const CustomSavingGlorp* saving = set->GetCustomGlorp(i)->GetCustomSavingGlorp();
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            ok = ok && WriteBodyPart(file, saving->GetCustomSavingGlorpPart(feature));
        }
    }
    // Commit is reached only when every write succeeded, so a half-written set does not replace
    // the old file.
    return ok && writer.Commit();
}

CustomGlorpPart* ReadBodyPart(AssetIO* io)
{
    bool ok = true;
    CustomSavingGlorpPart record;
    record.feature = ReadInt(io, &ok);
    record.largeName = ReadInt(io, &ok);
    record.smallName = ReadInt(io, &ok);
    record.variant = ReadInt(io, &ok);
    record.x = ReadInt(io, &ok);
    record.y = ReadInt(io, &ok);
    record.z = ReadInt(io, &ok);
    record.red = ReadFloat(io, &ok);
    record.blue = ReadFloat(io, &ok);
    record.green = ReadFloat(io, &ok);
    record.width = ReadInt(io, &ok);
    record.height = ReadInt(io, &ok);
    // One test after the last read covers all twelve. The range check must come before the cast to
    // FeatureIndex below and before the values reach a part.
    if (!ok || !IsSavingPartValid(record)) {
        return nullptr;
    }
    CustomGlorpPart* part = new CustomGlorpPart();
    part->SetFeature(static_cast<Builder::FeatureIndex>(record.feature));
    part->SetLargeName(record.largeName);
    part->SetSmallName(record.smallName);
    part->SetVariant(record.variant);
    // The file has blue before green, but the record's named fields put them back in order here.
    // Alpha is fixed at 1 because it is not stored.
    part->SetColor(Color(record.red, record.green, record.blue, 1.0f));
    part->SetSize(Size(static_cast<float>(record.width), static_cast<float>(record.height)));
    part->SetPosition(Vec3(static_cast<float>(record.x), static_cast<float>(record.y), static_cast<float>(record.z)));
    return part;
}

CustomGlorpSet* ReadBuilderSet(AssetIO* io)
{
    // The length is read on its own, so a damaged one decides no allocation.
    bool ok = true;
    const int idLength = static_cast<int>(std::strlen(BUILDER_SAVE_ID));
    if (ReadInt(io, &ok) != idLength || !ok) {
        return nullptr;
    }
    // Must hold the id's bytes, three at present; a longer BUILDER_SAVE_ID needs a larger buffer.
    // No terminator is read, hence memcmp with a length.
    char id[8];
    if (io->Read(id, 1, idLength) != idLength || std::memcmp(id, BUILDER_SAVE_ID, size_t(idLength)) != 0) {
        return nullptr;
    }
    // The smart pointer frees the unfinished set on an early return; Leak at the end hands the
    // reference to the caller.
    RefPtr<CustomGlorpSet> set = MakeRef<CustomGlorpSet>();
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
        // The slot follows the record's place in the file, not its feature field.
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            // Own takes over the creator's reference from ReadBodyPart. One bad record among the
            // 42 rejects the whole set.
            RefPtr<CustomGlorpPart> part;
            part.Own(ReadBodyPart(io));
            if (!part) {
                return nullptr;
            }
            // Adding the part also fills the slot's saved record, so a set just read can be
            // written again without further steps.
            piece->AddGlorpPart(feature, part.Get());
        }
        set->AddCustomGlorp(i, piece.Get());
    }
    return set.Leak();
}
