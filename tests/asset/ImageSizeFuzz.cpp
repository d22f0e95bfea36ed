// Reads picture sizes from any bytes and checks them as pictures: never a
// read past the end, a crash or a hang, and a size read is never negative.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "asset/loader/ImageSize.h"
#include "asset/loader/PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int width = 0, height = 0;
    if (ReadImageSize(data, size, &width, &height) && (width < 0 || height < 0)) {
        abort();
    }
    CheckPicture(data, size);
    return 0;
}
