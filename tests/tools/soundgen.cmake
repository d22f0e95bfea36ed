# The synthesised sounds, checked in the build tree where the packer takes them.
glorp_add_gtest(soundgen_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SoundgenTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LoudnessTest.cpp
          ${CMAKE_SOURCE_DIR}/tools/soundgen/Loudness.cpp ${CMAKE_SOURCE_DIR}/tools/soundgen/Synth.cpp
  LIBS PkgConfig::VORBISFILE)
target_include_directories(soundgen_test PRIVATE ${CMAKE_SOURCE_DIR}/tools/soundgen)
target_compile_definitions(soundgen_test PRIVATE
  SOUNDGEN_LIST_FILE="${CMAKE_BINARY_DIR}/assets/soundgen.list")
add_dependencies(soundgen_test glorp_soundgen_assets)
