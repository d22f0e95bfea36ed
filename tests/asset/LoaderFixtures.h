#pragma once

// Members of the loader test package (besides one small file for every
// theme path), shared by the program that writes them and the tests.

namespace fixture {

// Read by TestDecoder, which acts on the content (see TestAssets.h).
const char* const LOADER_A = "Loader/a.tst";  // "a": an image 1 wide
const char* const LOADER_B = "Loader/b.tst";  // "bb"
const char* const LOADER_C = "Loader/c.tst";  // "ccc"
const char* const LOADER_SOUND = "Loader/sound.tst";
const char* const LOADER_BAD = "Loader/bad.tst";
const char* const LOADER_OOM = "Loader/oom.tst";
const char* const LOADER_ODD = "Loader/odd.tst";
const char* const LOADER_NULL = "Loader/null.tst";
const char* const LOADER_NO_EXTENSION = "Loader/noext";
const char* const LOADER_UPPER = "Loader/UPPER.TST";
const char* const LOADER_MISSING = "Loader/missing.tst";  // not in the package

// Real media for the real decoders.
const char* const LOADER_RED_PNG = "Loader/red.png";      // 4 x 2, opaque red
const char* const LOADER_BLUE_PNG = "Loader/blue.png";    // 3 x 3, opaque blue
const char* const LOADER_BEEP_OGG = "Loader/beep.ogg";    // 0.5 s stereo at 22050 per second
const char* const LOADER_CLICK_OGG = "Loader/click.ogg";  // 0.25 s mono at 44100 per second
const char* const LOADER_BROKEN_PNG = "Loader/broken.png";  // text

}  // namespace fixture
