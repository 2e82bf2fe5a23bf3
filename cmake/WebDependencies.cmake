# The libraries of the web build: SDL2, Bullet, Recast/Detour, ImGui and stb compiled for wasm
# into NL_WEB_PREFIX (tools/web builds it), the header-only ones copied from the host's Debian
# packages. Included by Dependencies.cmake under emscripten instead of the desktop look-ups.
set(NL_WEB_PREFIX "$ENV{NL_WEB_PREFIX}" CACHE PATH "The wasm libraries built by tools/web")
if(NOT EXISTS "${NL_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "NL_WEB_PREFIX (\"${NL_WEB_PREFIX}\") holds no wasm libraries: build the page with tools/web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${NL_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${NL_WEB_PREFIX}/lib/pkgconfig")
find_package(PkgConfig REQUIRED)
# Not the SDL2 configuration in emscripten's own sysroot: it asks for the SDL port, a download.
find_package(SDL2 REQUIRED CONFIG PATHS ${NL_WEB_PREFIX}/lib/cmake/SDL2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Header-only: the host's headers, copied so that no other host header reaches the wasm build.
set(NL_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(COPY /usr/include/glm /usr/include/nlohmann DESTINATION ${NL_WEB_HEADERS})
add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(glm::glm nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${NL_WEB_HEADERS})
# emscripten links WebGL itself; threads are not used in the page.
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

include(${CMAKE_CURRENT_LIST_DIR}/RecastTargets.cmake)

# The font and the content reach the page as preloaded files under these names.
find_file(NL_WEB_FONT_SOURCE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)
set(NL_FONT_FILE /fonts/DejaVuSans.ttf)

# What emscripten 3.1.6's libc++ and musl lack (cmake/web/include), and C++ exceptions, which
# the game's loaders use to report bad files.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web/include/web-compat.h"
                    $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-fexceptions)
