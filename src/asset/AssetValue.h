#pragma once

// The data-file value encodings (see util/FileValue.h) read from an asset
// stream, for files kept in the package such as the built-in puzzle sets. A
// short read, or a text length that is negative or longer than the bytes
// left, sets `ok` to false (never to true) and yields 0 or the empty string.

#include "util/SString.h"

class AssetIO;

int ReadInt(AssetIO* stream, bool* ok = nullptr);
unsigned ReadUInt(AssetIO* stream, bool* ok = nullptr);
float ReadFloat(AssetIO* stream, bool* ok = nullptr);
SString ReadSString(AssetIO* stream, bool* ok = nullptr);
