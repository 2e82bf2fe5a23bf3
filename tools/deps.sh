#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by tools/play and tools/test; exits with a clear message when it cannot install.
NL_PACKAGES=(build-essential cmake pkg-config libbullet-dev librecast-dev libsdl2-dev
  libimgui-dev libstb-dev libglm-dev nlohmann-json3-dev libgl-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth ccache)
# The menu's click-through window test drives the real executable with the X test extension.
NL_PACKAGES+=(python3 libxtst6)
# Optional: clang and its sanitizer and libFuzzer runtimes build the fuzz targets (tools/fuzz);
# without clang tools/test skips the fuzz run.
NL_OPTIONAL_PACKAGES=(clang libclang-rt-dev)

nl_install_deps() {
  local missing=()
  for pkg in "${NL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" || {
      echo "error: apt-get could not install: ${missing[*]}" >&2; exit 1; }
  else
    echo "error: missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Installs the optional packages when running as root; never fails (tools/fuzz reports the lack).
nl_install_optional() {
  local missing=()
  for pkg in "${NL_OPTIONAL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] || [ "$(id -u)" -ne 0 ] && return 0
  echo "Installing optional Debian packages: ${missing[*]}"
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } || true
}
