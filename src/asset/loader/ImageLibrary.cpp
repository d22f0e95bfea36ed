#include "asset/loader/ImageLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <type_traits>

#include <SDL_image.h>

namespace {

static_assert(SDL_IMAGE_MAJOR_VERSION == 1 && SDL_IMAGE_MINOR_VERSION == 2,
              "the library's name below is SDL_image 1.2's");
const char* const LIBRARY_NAME = "libSDL_image-1.2.so.0";

static_assert(std::is_same<ImageDecodeCall, decltype(&::IMG_Load_RW)>::value);

ImageDecodeCall Open()
{
    // Never closed: the call stays valid to the end of the run.
    void* library = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    ImageDecodeCall call =
        library != nullptr ? reinterpret_cast<ImageDecodeCall>(dlsym(library, "IMG_Load_RW")) : nullptr;
    if (call == nullptr) {
        std::fprintf(stderr, "Cannot decode pictures: %s\n", dlerror());
    }
    return call;
}

}  // namespace

ImageDecodeCall GetImageDecodeCall()
{
    static const ImageDecodeCall call = Open();
    return call;
}
