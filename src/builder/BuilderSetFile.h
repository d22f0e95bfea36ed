#pragma once

// The builder set file (".gbd"), in the data-file value encodings: the id
// "BD0" as a 32-bit length and its bytes, then seven pieces of six part
// records in the part order, 2,023 bytes in all. A part record holds feature,
// large name, small name, variant, x, y, z, then red, blue and green as 24.8
// fixed point, then width and height. There is no alpha: a part read back is
// opaque.

#include <cstdio>

#include "builder/CustomSavingGlorp.h"
#include "util/FileError.h"
#include "util/SString.h"

class AssetIO;
class CustomGlorpPart;
class CustomGlorpSet;

inline constexpr const char* BUILDER_SAVE_ID = "BD0";
inline constexpr int BUILDER_SET_FILE_SIZE = 2023;

// The largest width and height a part may have, and the farthest its
// position (x, y and z) may lie from the piece's centre. The builder makes
// sizes of 31 to 192 and moves a part one unit per frame; values beyond
// these mark a damaged file, and keep the piece sheet's work and memory small.
inline constexpr int MAX_BUILDER_PART_SIZE = 1024;
inline constexpr int MAX_BUILDER_PART_OFFSET = 1 << 24;

// True when the record is one a set file may hold: names within the
// catalogue, a feature number, a variant of 0 to 4, width and height of 0 to
// MAX_BUILDER_PART_SIZE, and x, y and z within MAX_BUILDER_PART_OFFSET.
bool IsSavingPartValid(const CustomSavingGlorpPart& record);

// Replaces the file at `path` with the set's saved forms. False, with the old
// file left as it was, when a piece is missing, a record is not valid or the
// file cannot be written; in the last case `error`, when given, says why.
bool WriteCustomGlorpSet(const CustomGlorpSet* set, SString path, FileError* error = nullptr);
// One part record at the file's position; false when the write failed.
bool WriteBodyPart(FILE* file, CustomSavingGlorpPart record);

// A new set holding its creator's reference, read from the stream's
// position, or null when the stream holds no builder set: another id, fewer
// than 2,023 bytes, or a part record that is not valid. Bytes after the
// set are ignored; the stream is left open.
CustomGlorpSet* ReadBuilderSet(AssetIO* io);
// One part record as a new part without images (creator's reference), or
// null when the stream ends first or the record is not valid. The feature
// is the record's own, whatever slot the part goes to.
CustomGlorpPart* ReadBodyPart(AssetIO* io);
