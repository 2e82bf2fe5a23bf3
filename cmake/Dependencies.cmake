# Every dependency is a Debian package; nothing is downloaded at build time.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(SDL2 REQUIRED CONFIG)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)

# Debian's BulletConfig.cmake carries relative include paths; pkg-config is reliable.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

include(${CMAKE_CURRENT_LIST_DIR}/RecastTargets.cmake)

if(NL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(NL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

find_file(NL_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
