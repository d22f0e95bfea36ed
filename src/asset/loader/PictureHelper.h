#pragma once

// Pictures the player chose are decoded in a helper process,
// lib/glorp-picture-decoder beside the program's folder, limited in
// processor time and memory and stopped when it takes too long: whatever the
// bytes make the decoders do (crash, loop, allocate without end) costs only
// the helper, and the picture fails to load.

#include <functional>
#include <vector>

#include "asset/loader/PictureDecode.h"

// How long the helper may take; its processor time is limited a little below.
inline constexpr int PICTURE_HELPER_SECONDS = 8;

// As DecodePicture, in the helper. `stop`, asked while waiting, ends the wait
// (and the helper) at once when it returns true. Throws
// LOAD_ERROR_CANNOT_DECODE for every failure.
Surface DecodePictureInHelper(const std::vector<unsigned char>& bytes, const std::function<bool()>& stop);

// The helper's side: reads the picture from standard input and writes the
// decoded surface to descriptor 3. Returns the helper's exit status.
int RunPictureHelper();
