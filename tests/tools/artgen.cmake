# The generated images, checked in the build tree where the packer takes them.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/ArtgenTest.cpp AND TARGET glorp_artgen_assets)
  glorp_add_gtest(artgen_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArtgenTest.cpp
    LIBS glorp_sdl_image)
  target_compile_definitions(artgen_test PRIVATE
    ARTGEN_LIST_FILE="${CMAKE_BINARY_DIR}/assets/artgen.list")
  add_dependencies(artgen_test glorp_artgen_assets)
endif()
