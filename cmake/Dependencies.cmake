# Every library comes from the system (Debian packages); nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# Recast/Detour ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache DebugUtils)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(recast::${lib} PROPERTIES IMPORTED_LOCATION ${${lib}_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}/recastnavigation")
endforeach()

find_path(STB_INCLUDE_DIR stb/stb_image_write.h PATHS /usr/include REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)

if(SORVIK_BUILD_TESTS OR SORVIK_BUILD_BENCH)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
