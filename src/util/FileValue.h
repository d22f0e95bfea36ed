#pragma once

// The value encodings of every data file: 32-bit integers little-endian,
// fractional numbers as 24.8 fixed point, text as a 32-bit length and its
// bytes. Readers take an optional `ok` flag: a short read, or a text length
// that is negative or longer than the stream, sets it to false (never to
// true) and yields 0 or the empty string. Pass one flag through all the
// reads of a file and treat false as a damaged file.

#include <cstdio>

#include "util/SString.h"

// Each writer returns whether all its bytes were written.
bool WriteInt(FILE* file, int value);
bool WriteUInt(FILE* file, unsigned value);
bool WriteFloat(FILE* file, float value);
bool WriteSString(FILE* file, const SString& text);

int ReadInt(FILE* file, bool* ok = nullptr);
unsigned ReadUInt(FILE* file, bool* ok = nullptr);
float ReadFloat(FILE* file, bool* ok = nullptr);
// Stored text with a zero byte reads back shortened to the bytes before it.
SString ReadSString(FILE* file, bool* ok = nullptr);

// The 24.8 fixed-point integer of a value: trunc(value * 256), clamped to
// the 32-bit range, not-a-number giving the lowest value. Shared with the
// package stream helpers.
int FloatToFixed(float value);
float FixedToFloat(int fixed);
