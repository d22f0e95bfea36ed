#include "asset/loader/ImageLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <type_traits>

#include <SDL_image.h>

namespace {

static_assert(SDL_IMAGE_MAJOR_VERSION == 1 && SDL_IMAGE_MINOR_VERSION == 2,
              "the library's name below is SDL_image 1.2's");
const char* const LIBRARY_NAME = "libSDL_image-1.2.so.0";

static_assert(std::is_same<ImageDecodeCall, decltype(&::IMG_LoadPNG_RW)>::value);

// By format: each decoder is called by name, so that SDL_image never guesses
// the format from the bytes and tries one of the many the game does not read.
const char* const DECODER_NAMES[] = {nullptr, "IMG_LoadPNG_RW", "IMG_LoadJPG_RW", "IMG_LoadGIF_RW",
                                     "IMG_LoadBMP_RW", "IMG_LoadTIF_RW"};
const int FORMAT_COUNT = sizeof(DECODER_NAMES) / sizeof(DECODER_NAMES[0]);
static_assert(FORMAT_COUNT == static_cast<int>(PictureFormat::TIFF) + 1);

struct Decoders {
    ImageDecodeCall calls[FORMAT_COUNT] = {};
};

Decoders Open()
{
    Decoders decoders;
    // Never closed: the calls stay valid to the end of the run.
    void* library = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "Cannot decode pictures: %s\n", dlerror());
        return decoders;
    }
    for (int format = 1; format < FORMAT_COUNT; ++format) {
        decoders.calls[format] = reinterpret_cast<ImageDecodeCall>(dlsym(library, DECODER_NAMES[format]));
        if (decoders.calls[format] == nullptr) {
            std::fprintf(stderr, "Cannot decode pictures: %s\n", dlerror());
        }
    }
    return decoders;
}

}  // namespace

ImageDecodeCall GetImageDecodeCall(PictureFormat format)
{
    static const Decoders decoders = Open();
    return decoders.calls[static_cast<int>(format)];
}
