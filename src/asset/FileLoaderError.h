#pragma once

// Why a file did not become an asset. Decoders throw it by value; the
// loading thread raises the other two itself and marks the entry failed.
enum FileLoaderError {
    LOAD_ERROR_CANNOT_DECODE = 0,
    LOAD_ERROR_CANNOT_OPEN = 1,  // a disk file that does not open, a member the package lacks
    LOAD_ERROR_NO_DECODER = 2,   // no decoder registered for the extension
};
