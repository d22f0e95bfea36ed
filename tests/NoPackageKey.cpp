// The key of programs that open no package (the fuzz targets): all zeros,
// which verify no signature, so such a program needs no package build.
#include "asset/PackageKey.h"

const unsigned char ASSET_SIG[ASSET_SIG_SIZE] = {};
const unsigned char SIG_VALIDATE_KEY[SIG_VALIDATE_KEY_SIZE] = {};
