# Every library the game and its tools use, found once for all subsystems
# (the tests find GoogleTest themselves). scripts/install-deps.sh installs
# the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL REQUIRED)
find_package(SDL_image REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
find_package(X11 REQUIRED)

# SDL_image has no imported target of its own. The game opens the library
# when it first decodes a picture and takes only its headers; the tools
# link it.
add_library(glorp_sdl_image_headers INTERFACE)
target_include_directories(glorp_sdl_image_headers INTERFACE ${SDL_IMAGE_INCLUDE_DIRS})
target_link_libraries(glorp_sdl_image_headers INTERFACE SDL::SDL)
add_library(glorp_sdl_image INTERFACE)
target_link_libraries(glorp_sdl_image INTERFACE glorp_sdl_image_headers ${SDL_IMAGE_LIBRARIES})

# The Debian font the game ships as its resource.
set(GLORP_FONT_SOURCE /usr/share/fonts/truetype/ttf-bitstream-vera/VeraBd.ttf)
