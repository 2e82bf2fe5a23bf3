#!/usr/bin/env bash
# Sourced by tools/web and tools/test, after tools/deps.sh: what the web build and its browser
# tests need. Builds SDL2, Bullet, Recast/Detour, Dear ImGui and stb as static wasm libraries
# from Debian's source packages, once, into a cache outside the checkout:
#   ${NL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nightlatch-web}/<key>/prefix
# The key is made of the versions of emscripten and of every source package, and of the build
# steps below, so an upgrade of any of them builds a fresh prefix and an unchanged system
# reuses the old one.

# Packages the web build needs besides the desktop ones (tools/deps.sh); the browser tests also
# need chromium, and node with npm for their driver (tests/web/package.json).
NL_WEB_PACKAGES=(emscripten dpkg-dev)
NL_WEB_TEST_PACKAGES=(chromium)
# Binary packages whose source packages are built for wasm, in build order.
NL_WEB_SOURCES=(libsdl2-dev libbullet-dev librecast-dev libimgui-dev)

nl_web_key() {
  local versions=""
  for pkg in emscripten libstb-dev "${NL_WEB_SOURCES[@]}"; do
    versions+="$(dpkg-query -W -f='${source:Package}=${source:Version} ' "$pkg")"
  done
  versions+="$(declare -f nl_web_cmake nl_web_sdl2 nl_web_bullet nl_web_recast \
                 nl_web_pc nl_web_stb nl_web_imgui | sha256sum | cut -c1-12)"
  echo "$versions" | sha256sum | cut -c1-16
}

# apt-get source with a private source list and state folder: the system's apt configuration is
# left as it is. The deb-src entries mirror the system's own Debian entries (either format).
nl_web_fetch_sources() {
  local src=$1 apt=$1/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$apt/parts/debian-src.sources"
  elif grep -q '^deb .*debian' /etc/apt/sources.list 2>/dev/null; then
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt/parts/debian-src.list"
  else
    echo "error: no Debian entry in /etc/apt/sources.list or sources.list.d/debian.sources" \
         "to fetch the source packages from" >&2
    return 1
  fi
  local opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts"
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1)
  # As root, apt would hand the download to its own user, who cannot write this cache.
  [ "$(id -u)" -eq 0 ] && opts+=(-o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$src" && for pkg in "${NL_WEB_SOURCES[@]}"; do
     apt-get "${opts[@]}" source -qq \
       "$(dpkg-query -W -f='${source:Package}=${source:Version}' "$pkg")" >/dev/null || exit 1
   done)
}

nl_web_cmake() { # name source-dir cmake-args...
  local name=$1 dir=$2; shift 2
  emcmake cmake -S "$dir" -B "$NL_WEB_WORK/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$NL_WEB_WORK/prefix" -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2 \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$NL_WEB_WORK/build/$name.log" 2>&1 &&
  cmake --build "$NL_WEB_WORK/build/$name" -j"$NL_JOBS" >>"$NL_WEB_WORK/build/$name.log" 2>&1 &&
  cmake --install "$NL_WEB_WORK/build/$name" >>"$NL_WEB_WORK/build/$name.log" 2>&1 || {
    echo "error: building $name for wasm failed; see $NL_WEB_WORK/build/$name.log" >&2; return 1; }
}

nl_web_sdl2() {
  nl_web_cmake sdl2 "$(echo "$NL_WEB_WORK"/src/libsdl2-*/)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

nl_web_bullet() {
  nl_web_cmake bullet "$(echo "$NL_WEB_WORK"/src/bullet-*/)" \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}

nl_web_recast() {
  nl_web_cmake recast "$(echo "$NL_WEB_WORK"/src/recastnavigation-*/)" \
    -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
}

# A pkg-config file for a library of the prefix: name, include folder, libraries.
nl_web_pc() {
  printf 'prefix=%s\nName: %s\nDescription: %s for wasm\nVersion: 0\nLibs: -L${prefix}/lib %s\nCflags: -I${prefix}/include/%s\n' \
    "$NL_WEB_WORK/prefix" "$1" "$1" "$3" "$2" > "$NL_WEB_WORK/prefix/lib/pkgconfig/$1.pc"
}

# Debian's libstb-dev ships the implementations inside a shared library: the same, static.
nl_web_stb() {
  local out=$NL_WEB_WORK/build/stb p=$NL_WEB_WORK/prefix
  mkdir -p "$out" "$p/include/stb" "$p/lib/pkgconfig"
  cp /usr/include/stb/*.h "$p/include/stb/"
  printf '#define STB_%s_IMPLEMENTATION\n' IMAGE IMAGE_WRITE TRUETYPE RECT_PACK > "$out/stb.c"
  printf '#include <stb_%s.h>\n' image image_write rect_pack truetype >> "$out/stb.c"
  emcc -O2 -I"$p/include/stb" -c "$out/stb.c" -o "$out/stb.o" && emar rcs "$p/lib/libstb.a" "$out/stb.o"
  nl_web_pc stb stb -lstb
}

# ImGui's core with its SDL2 and OpenGL 3 back ends, laid out as Debian's libimgui-dev.
nl_web_imgui() {
  local s; s=$(echo "$NL_WEB_WORK"/src/imgui-*/)
  local out=$NL_WEB_WORK/build/imgui p=$NL_WEB_WORK/prefix objs=()
  mkdir -p "$out" "$p/include/imgui/backends"
  for f in imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl backends/imgui_impl_opengl3; do
    objs+=("$out/$(basename "$f").o")
    em++ -O2 -std=c++17 -I"$s" -I"$p/include/SDL2" -c "$s/$f.cpp" -o "${objs[-1]}" || return 1
  done
  emar rcs "$p/lib/libimgui.a" "${objs[@]}"
  cp "$s"/*.h "$p/include/imgui/" && cp "$s"/backends/imgui_impl_{sdl,opengl3,opengl3_loader}.h "$p/include/imgui/backends/"
  nl_web_pc imgui imgui -limgui
}

# Sets NL_WEB_PREFIX, building the libraries first when the cache holds none for this key.
nl_web_libs() {
  local root=${NL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nightlatch-web}
  local key; key=$(nl_web_key)
  NL_WEB_PREFIX=$root/$key/prefix
  [ -f "$root/$key/complete" ] && return 0
  echo "tools/web: building the libraries for wasm into $root/$key (once; several minutes)"
  NL_WEB_WORK=$root/$key
  rm -rf "$NL_WEB_WORK" && mkdir -p "$NL_WEB_WORK/src" "$NL_WEB_WORK/build" "$NL_WEB_WORK/prefix/lib/pkgconfig"
  nl_web_fetch_sources "$NL_WEB_WORK/src" || { echo "error: apt-get source failed" >&2; return 1; }
  nl_web_stb && nl_web_sdl2 && nl_web_imgui && nl_web_bullet && nl_web_recast || return 1
  rm -rf "$NL_WEB_WORK/src" "$NL_WEB_WORK/build"
  touch "$root/$key/complete"
}

# True when the browser tests can run here: the web build's and the tests' tools are installed.
nl_web_tests_possible() {
  local pkg
  for pkg in "${NL_WEB_PACKAGES[@]}" "${NL_WEB_TEST_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || return 1
  done
  command -v node >/dev/null && command -v npm >/dev/null
}

# As root, installs what the browser tests need and is missing (as nl_install_optional does);
# never fails: nl_web_tests_possible tells whether it worked.
nl_install_web_tests() {
  local NL_OPTIONAL_PACKAGES=("${NL_WEB_PACKAGES[@]}" "${NL_WEB_TEST_PACKAGES[@]}")
  command -v npm >/dev/null || NL_OPTIONAL_PACKAGES+=(nodejs npm)
  nl_install_optional
}

# The tests' driver, puppeteer-core, from tests/web/package-lock.json; it downloads no browser.
nl_web_test_driver() {
  [ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] && return 0
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}
