#!/usr/bin/env bash
# Makes the Windows release on Debian 12: build-windows/umbravale-windows-x64.zip.
#
# Everything comes from Debian: the MinGW-w64 cross compiler and Wine are packages;
# the libraries the game needs are built for Windows from their Debian source
# packages (`apt-get source`) into a prefix outside the checkout, kept between runs
# and rebuilt only when a source version changes. The content (pictures, sounds,
# fonts) is painted by the machine's own build: it is the same for both systems.
#
#   bash scripts/windows.sh             builds what is missing and packs the zip
#   bash scripts/windows.sh libraries   only the libraries' prefix
#
# UMBRAVALE_WINDOWS_CACHE moves the prefix (default /var/cache/umbravale-windows as
# root, else ~/.cache/umbravale-windows); JOBS sets the build's parallelism.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
  DEFAULT_CACHE=/var/cache/umbravale-windows
else
  SUDO="sudo"
  DEFAULT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/umbravale-windows
fi
CACHE=${UMBRAVALE_WINDOWS_CACHE:-$DEFAULT_CACHE}
PREFIX=$CACHE/x86_64-w64-mingw32
TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
TRIPLE=x86_64-w64-mingw32
JOBS=${JOBS:-2}
BUILD=$ROOT/build-windows
ZIP=$BUILD/umbravale-windows-x64.zip
export UMBRAVALE_WINDOWS_PREFIX=$PREFIX

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

# --- 1. Debian packages -------------------------------------------------------
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 dpkg-dev zip unzip cmake pkg-config)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "Installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- 2. Source packages: a deb-src entry for the suites apt already names ------
if [ -z "$(apt-cache showsrc libsfml 2>/dev/null)" ]; then
  say "Adding deb-src entries for the configured suites"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/umbravale-src.sources >/dev/null
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/umbravale-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
fi

mkdir -p "$CACHE/src" "$CACHE/build" "$PREFIX/.stamps"

# The newest version of a source package that apt knows.
source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# Unpacks source package $1 (Debian patches applied) and prints its folder.
# Returns 1 when apt cannot fetch it.
unpack_source() {
  local name=$1 version=$2 dir="$CACHE/src/$1-$2"
  if [ ! -d "$dir" ]; then
    local work="$CACHE/src/.fetch-$name"
    rm -rf "$work" && mkdir -p "$work"
    if ! (cd "$work" && apt-get source -qq "$name=$version" >&2); then
      rm -rf "$work"
      return 1
    fi
    mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$dir"
    rm -rf "$work"
  fi
  echo "$dir"
}

# Whether library $1 must be built again: its source version changed, or a library
# it is built against was rebuilt in this run.
REBUILT=0
needs_build() {
  local stamp="$PREFIX/.stamps/$1"
  [ "$REBUILT" -eq 1 ] && return 0
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$2" ] && return 1
  return 0
}
built() { echo "$2" > "$PREFIX/.stamps/$1"; REBUILT=1; }

# Configures, builds and installs a CMake project into the prefix.
cmake_library() {
  local name=$1 src=$2
  shift 2
  local dir="$CACHE/build/$name"
  rm -rf "$dir"
  nice -n 19 cmake -S "$src" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DUMBRAVALE_WINDOWS_PREFIX="$PREFIX" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_BUILD_TYPE=Release "$@" >"$dir.log" 2>&1 ||
    { tail -n 40 "$dir.log"; return 1; }
  nice -n 19 cmake --build "$dir" -j"$JOBS" >>"$dir.log" 2>&1 || { tail -n 40 "$dir.log"; return 1; }
  cmake --install "$dir" >>"$dir.log" 2>&1
  rm -rf "$dir"
}

library() {
  local name=$1 version
  version=$(source_version "$name")
  [ -n "$version" ] || { echo "apt knows no source package $name" >&2; return 1; }
  needs_build "$name" "$version" || return 0
  say "Building $name $version for Windows"
  local src
  src=$(unpack_source "$name" "$version") || { echo "apt-get source $name failed" >&2; return 1; }
  "build_$name" "$src"
  built "$name" "$version"
}

# The dependencies of SFML are linked into its DLLs (static); SFML itself is shared.
build_libogg() {
  cmake_library libogg "$1" -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
}
build_libvorbis() {
  cmake_library libvorbis "$1" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
}
build_flac() {
  cmake_library flac "$1" -DBUILD_SHARED_LIBS=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF \
    -DWITH_OGG=OFF -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
}
build_freetype() {
  cmake_library freetype "$1" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
    -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}
build_openal-soft() {
  cmake_library openal-soft "$1" -DBUILD_SHARED_LIBS=ON -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF \
    -DALSOFT_TESTS=OFF -DALSOFT_NO_CONFIG_UTIL=ON -DALSOFT_INSTALL_CONFIG=OFF \
    -DALSOFT_INSTALL_HRTF_DATA=OFF -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF \
    -DALSOFT_BACKEND_WINMM=ON -DALSOFT_BACKEND_DSOUND=ON -DALSOFT_BACKEND_WASAPI=ON
}
build_libsfml() {
  cmake_library libsfml "$1" -DBUILD_SHARED_LIBS=ON -DSFML_USE_SYSTEM_DEPS=ON \
    -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOCS=OFF \
    -DOPENAL_INCLUDE_DIR="$PREFIX/include/AL" -DOPENAL_LIBRARY="$PREFIX/lib/libOpenAL32.dll.a"
}
build_libjsoncpp() {
  cmake_library libjsoncpp "$1" -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DBUILD_OBJECT_LIBS=OFF \
    -DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF -DJSONCPP_WITH_PKGCONFIG_SUPPORT=ON
}
# Dear ImGui has no build of its own: the core and the OpenGL 2 back end the game
# uses, as one static library with the same include layout as Debian's.
build_imgui() {
  local src=$1 dir="$CACHE/build/imgui"
  rm -rf "$dir" && mkdir -p "$dir"
  local objects=()
  for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo backends/imgui_impl_opengl2; do
    nice -n 19 $TRIPLE-g++-posix -O2 -std=c++17 -I"$src" -c "$src/$f.cpp" -o "$dir/$(basename "$f").o"
    objects+=("$dir/$(basename "$f").o")
  done
  rm -f "$PREFIX/lib/libimgui.a"
  mkdir -p "$PREFIX/lib/pkgconfig" "$PREFIX/include/imgui/backends"
  $TRIPLE-ar rcs "$PREFIX/lib/libimgui.a" "${objects[@]}"
  cp "$src"/*.h "$PREFIX/include/imgui/"
  cp "$src"/backends/imgui_impl_opengl2.h "$PREFIX/include/imgui/backends/"
  local version=${src##*/imgui-}
  cat >"$PREFIX/lib/pkgconfig/imgui.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include/imgui

Name: imgui
Description: Dear ImGui with its OpenGL 2 back end
Version: $version
Libs: -L\${libdir} -limgui -lopengl32 -limm32
Cflags: -I\${includedir}
EOF
  rm -rf "$dir"
}

# OpenAL's headers for SFML's audio module: Debian's (portable) ones.
openal_headers() {
  local version
  version=$(apt-cache policy libopenal-dev | awk '/Candidate:/ {print $2}')
  needs_build openal-headers "$version" || return 0
  say "Unpacking OpenAL headers $version"
  local work="$CACHE/src/.openal-headers"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get download -qq libopenal-dev && dpkg-deb -x libopenal-dev_*.deb root)
  mkdir -p "$PREFIX/include"
  rm -rf "$PREFIX/include/AL" && cp -r "$work/root/usr/include/AL" "$PREFIX/include/AL"
  rm -rf "$work"
  built openal-headers "$version"
}

# OpenAL Soft from its source package; when apt cannot fetch it, a silent
# OpenAL32.dll (every call does nothing) so that the game still runs, without sound.
openal_library() {
  local version
  version=$(source_version openal-soft)
  if [ -n "$version" ] && unpack_source openal-soft "$version" >/dev/null 2>&1; then
    [ -f "$PREFIX/.stamps/openal-silent" ] && { rm -f "$PREFIX/.stamps/openal-silent"; REBUILT=1; }
    library openal-soft
    return
  fi
  local recipe
  recipe=$(sha256sum "$ROOT/packaging/windows/SilentOpenAL.c" | cut -c1-16)
  needs_build openal-silent "$recipe" || return 0
  echo "WARNING: apt could not fetch the openal-soft source package: the Windows build is silent." >&2
  say "Building the silent OpenAL32.dll"
  mkdir -p "$PREFIX/bin" "$PREFIX/lib"
  nice -n 19 $TRIPLE-gcc-posix -O2 -shared -I"$PREFIX/include" "$ROOT/packaging/windows/SilentOpenAL.c" \
    -o "$PREFIX/bin/OpenAL32.dll" \
    -Wl,--out-implib,"$PREFIX/lib/libOpenAL32.dll.a"
  built openal-silent "$recipe"
}

# The order is the order of dependence.
library libogg
library libvorbis
library flac
library freetype
openal_headers
openal_library
library libsfml
library libjsoncpp
library imgui
[ "${1:-}" = libraries ] && exit 0

# --- 3. The content, painted by the machine's own build -----------------------
say "Painting the content (Linux build)"
nice -n 19 bash "$ROOT/scripts/setup.sh"
if [ ! -f "$ROOT/build/CMakeCache.txt" ]; then
  nice -n 19 cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
nice -n 19 cmake --build "$ROOT/build" -j"$JOBS" --target assets

# --- 4. The game for Windows ---------------------------------------------------
say "Building the game for Windows"
nice -n 19 cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DUMBRAVALE_WINDOWS_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
  -DCMAKE_BUILD_TYPE=Release -DUMBRAVALE_TESTS=OFF -DUMBRAVALE_BENCH=ON >/dev/null
nice -n 19 cmake --build "$BUILD" -j"$JOBS" --target umbravale room_frames

# --- 5. The zip ----------------------------------------------------------------
say "Packing $ZIP"
STAGE=$BUILD/package/umbravale
rm -rf "$BUILD/package" && mkdir -p "$STAGE"
cp "$BUILD/umbravale.exe" "$STAGE/"

# Every DLL the executable needs, found in the prefix or the compiler's runtime;
# Windows' own DLLs are found nowhere here and left out.
search_dirs=("$PREFIX/bin" "$(dirname "$($TRIPLE-g++-posix -print-libgcc-file-name)")"
  /usr/$TRIPLE/lib)
find_dll() {
  local d
  for d in "${search_dirs[@]}"; do
    [ -f "$d/$1" ] && { echo "$d/$1"; return 0; }
  done
  return 1
}
copy_dlls() {
  local dll path
  for dll in $($TRIPLE-objdump -p "$1" | awk '/DLL Name:/ {print $3}'); do
    [ -f "$STAGE/$dll" ] && continue
    path=$(find_dll "$dll") || continue
    cp "$path" "$STAGE/$dll"
    copy_dlls "$STAGE/$dll"
  done
}
copy_dlls "$STAGE/umbravale.exe"
# Debugging symbols stay in the build folder.
$TRIPLE-strip --strip-unneeded "$STAGE"/*.exe "$STAGE"/*.dll

mkdir -p "$STAGE/Assets"
(cd "$ROOT/Assets" && tar cf - --exclude=.assetgen-cache .) | (cd "$STAGE/Assets" && tar xf -)
cp "$ROOT/packaging/windows/README.txt" "$STAGE/README.txt"
rm -f "$ZIP"
(cd "$BUILD/package" && zip -qr -9 "$ZIP" umbravale)
say "Made $ZIP ($(du -h "$ZIP" | cut -f1))"
