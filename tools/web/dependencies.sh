#!/usr/bin/env bash
# Builds the libraries of the web build from Debian's source packages with emscripten, into a folder of the user's
# cache named after their versions, and prints that folder. A second run with the same versions only prints it.
#
#     tools/web/dependencies.sh [--jobs N]
#
# The sources come through apt from the deb-src twins of the machine's own apt sources, with a configuration and
# state of its own in the cache, so that it needs no root for that and changes nothing of the system's apt. Progress
# goes to the standard error; the standard output is the folder alone.
set -euo pipefail
script=$(realpath "$0")
cd "$(dirname "$script")/../.."
source tools/setup.sh

jobs=$(jobs_option "$@")

# Everything that the build runs on the host. tcl generates SQLite's single source file.
install_packages emscripten dpkg-dev cmake ninja-build make gcc pkgconf tcl xz-utils >&2

cache=${XDG_CACHE_HOME:-$HOME/.cache}/moxaland/web-deps
mkdir -p "$cache"
# Copies of the game in several checkouts share the cache: one builds while the others wait for it.
exec 9>"$cache/lock"
flock 9

# The source packages, in the order in which they are built: each may use those before it.
packages=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image box2d sqlite3 libyaml fmtlib nlohmann-json3 cli11)

# --- apt, on a state of its own ---------------------------------------------------------------------------------------

apt_folder=$cache/apt
mkdir -p "$apt_folder"/{lists/partial,archives/partial,sources.list.d,preferences.d}
apt_options=(
    -o "Dir::State=$apt_folder" -o "Dir::State::Lists=$apt_folder/lists" -o "Dir::Cache=$apt_folder"
    -o "Dir::Etc::SourceList=$apt_folder/sources.list" -o "Dir::Etc::SourceParts=$apt_folder/sources.list.d"
    -o "Dir::Etc::Preferences=$apt_folder/preferences" -o "Dir::Etc::PreferencesParts=$apt_folder/preferences.d"
    # Downloads are made by the user who runs this, into a folder that apt's own user might not reach.
    -o "APT::Sandbox::User=$(id -un)" -o Debug::NoLocking=1 -o APT::Get::List-Cleanup=0
)

# deb_src_entries: prints a deb-src line for each deb entry of the system's apt sources, in both of their formats.
deb_src_entries() {
    local file
    if [[ -f /etc/apt/sources.list ]]; then
        # One-line entries: "deb [options] URI SUITE COMPONENT...".
        sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' /etc/apt/sources.list
    fi
    for file in /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] && sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        # deb822 stanzas, separated by blank lines; a field may go on over indented lines.
        awk '
            function flush() {
                if (types ~ /(^|[[:space:]])deb([[:space:]]|$)/ && enabled != "no" && uris != "" && suites != "") {
                    option = signed == "" ? "" : "[signed-by=" signed "] "
                    n = split(uris, uri, /[[:space:]]+/)
                    m = split(suites, suite, /[[:space:]]+/)
                    for (i = 1; i <= n; ++i)
                        for (j = 1; j <= m; ++j)
                            if (uri[i] != "" && suite[j] != "") print "deb-src " option uri[i] " " suite[j] " " components
                }
                types = uris = suites = components = signed = enabled = field = ""
            }
            /^#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            /^[[:space:]]/ { if (field == "uris") uris = uris " " $0; else if (field == "suites") suites = suites " " $0
                             else if (field == "components") components = components " " $0; next }
            {
                field = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                gsub(/^[[:space:]]+|[[:space:]]+$/, "", value)
                if (field == "types") types = value; else if (field == "uris") uris = value
                else if (field == "suites") suites = value; else if (field == "components") components = value
                else if (field == "signed-by") signed = value; else if (field == "enabled") enabled = tolower(value)
            }
            END { flush() }
        ' "$file"
    done
}

deb_src_entries >"$apt_folder/sources.list.new"
[[ -s $apt_folder/sources.list.new ]] || fail "The apt sources of this machine name no deb entry to take sources from."
if ! cmp -s "$apt_folder/sources.list.new" "$apt_folder/sources.list"; then
    mv "$apt_folder/sources.list.new" "$apt_folder/sources.list"
    rm -f "$apt_folder/updated"
else
    rm "$apt_folder/sources.list.new"
fi

# The lists are read again once a day, so that a fixed version is built soon after it is published.
if [[ ! -f $apt_folder/updated ]] || [[ -n $(find "$apt_folder/updated" -mmin +1440) ]]; then
    step "Reading the lists of source packages" >&2
    if apt-get "${apt_options[@]}" -qq update >&2; then
        touch "$apt_folder/updated"
    elif [[ -f $apt_folder/updated ]]; then
        echo "The lists could not be read again: building from those of $(date -r "$apt_folder/updated")." >&2
    else
        fail "apt could not read the lists of source packages."
    fi
fi

# version PACKAGE: the newest version of that source package that the lists offer.
version() {
    local best='' candidate
    while read -r candidate; do
        if [[ -z $best ]] || dpkg --compare-versions "$candidate" gt "$best"; then best=$candidate; fi
    done < <(apt-cache "${apt_options[@]}" showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p')
    echo "$best"
}

declare -A versions
versions[emscripten]=$(dpkg-query -W -f '${Version}' emscripten)
manifest="emscripten ${versions[emscripten]}"$'\n'
for package in "${packages[@]}"; do
    versions[$package]=$(version "$package")
    [[ ${versions[$package]} ]] || fail "The apt sources of this machine offer no source package $package."
    manifest+="$package ${versions[$package]}"$'\n'
done
# A change to how they are built builds them anew too.
manifest+="recipe $(sha256sum "$script" | cut -c1-16)"$'\n'
key=$(sha256sum <<<"$manifest" | cut -c1-16)
prefix=$cache/$key

# A folder that no run has asked for in a month belongs to versions or a recipe of the past.
find "$cache" -mindepth 2 -maxdepth 2 -name complete -mtime +30 -printf '%h\0' | xargs -0 -r rm -rf

if [[ -f $prefix/complete ]]; then
    touch "$prefix/complete"
    echo "$prefix"
    exit 0
fi

# --- the build --------------------------------------------------------------------------------------------------------

step "Building the libraries of the web build into $prefix" >&2
printf '%s' "$manifest" | sed 's/^/    /' >&2
work=$cache/work
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work/sources"
started=$SECONDS

# Only this folder is searched, never the system's libraries, which are built for the host.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
unset PKG_CONFIG_PATH
# The game throws and catches across the C++ libraries, and the libraries of the web build are made with -O2 as
# its own code is.
cxx_flags=-fexceptions
optimisation=(-O2 -DNDEBUG)

# logged STEP COMMAND...: runs the command into the package's log, and shows the end of that log if it fails.
logged() {
    local log=$work/$package.log
    printf '\n$ %s\n' "${*:2}" >>"$log"
    if ! "${@:2}" >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "$package: $1 failed; the whole log is $log."
    fi
}

# unpack PACKAGE: fetches the source package of the version in the key, and unpacks it with Debian's changes into
# $source.
unpack() {
    package=$1
    local version=${versions[$package]}
    echo "  $package, after $((SECONDS - started)) s" >&2
    (cd "$work/sources" && logged fetching apt-get "${apt_options[@]}" -q source --download-only "$package=$version")
    source=$work/$package
    logged unpacking dpkg-source --no-check -x "$work/sources/${package}_${version#*:}.dsc" "$source"
}

# cmake_package OPTION...: configures, builds and installs $source with CMake, as static libraries.
cmake_package() {
    logged configuring emcmake cmake -S "$source" -B "$source/build-web" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="${optimisation[*]}" \
        -DCMAKE_CXX_FLAGS_RELEASE="${optimisation[*]}" -DCMAKE_CXX_FLAGS="$cxx_flags" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
    logged building cmake --build "$source/build-web" --parallel "$jobs"
    logged installing cmake --install "$source/build-web"
}

# upstream PACKAGE: its version without Debian's part, as its own pkg-config file would give it.
upstream() {
    local version=${versions[$1]#*:}
    version=${version%-*}
    echo "${version%%[+~]*}"
}

# pc_file NAME VERSION REQUIRES LIBS CFLAGS: writes a pkg-config file where the package's own build writes none, or
# only for a shared library. A static library names what it needs under Requires.
pc_file() {
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, built with emscripten for the web build
Version: $2
Requires: $3
Libs: $4
Cflags: $5
PC
}

unpack libsdl2
# Threads stay off: the page runs the game on one thread.
cmake_package -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

unpack freetype
cmake_package -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON

# The desktop's SDL_ttf measures strings with harfbuzz, which finds the kerning of the game's typeface; without it
# lines would break elsewhere.
unpack harfbuzz
cmake_package -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_GRAPHITE2=OFF

unpack libsdl2-ttf
cmake_package -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
pc_file SDL2_ttf "$(upstream libsdl2-ttf)" "sdl2 harfbuzz freetype2" "-L\${libdir} -lSDL2_ttf" "-I\${includedir}/SDL2"

# The game draws SVG only. PNG stays for saving screenshots, which stb and miniz do without libpng.
unpack libsdl2-image
image_formats=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do image_formats+=("-DSDL2IMAGE_$format=OFF"); done
cmake_package -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${image_formats[@]}"
pc_file SDL2_image "$(upstream libsdl2-image)" sdl2 "-L\${libdir} -lSDL2_image" "-I\${includedir}/SDL2"

unpack box2d
cmake_package -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite's single source file is generated on the host, by tclsh, and compiled alone.
unpack sqlite3
mkdir -p "$source/host"
(cd "$source/host" && logged configuring ../configure --disable-tcl --disable-readline --disable-shared)
logged generating make -C "$source/host" sqlite3.c
# One thread and nothing loaded at run time, with those of Debian's settings that change what SQL does.
sqlite_flags=(-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_SECURE_DELETE -DSQLITE_USE_URI=1
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000)
logged compiling emcc "${optimisation[@]}" "${sqlite_flags[@]}" -c "$source/host/sqlite3.c" -o "$source/host/sqlite3.o"
mkdir -p "$prefix/include" "$prefix/lib"
logged archiving emar rcs "$prefix/lib/libsqlite3.a" "$source/host/sqlite3.o"
cp "$source/host/sqlite3.h" "$source/src/sqlite3ext.h" "$prefix/include/"
pc_file sqlite3 "$(upstream sqlite3)" "" "-L\${libdir} -lsqlite3" "-I\${includedir}"

unpack libyaml
cmake_package -DBUILD_TESTING=OFF -DINSTALL_CMAKE_DIR=lib/cmake/yaml
# Its CMake build leaves out the pkg-config file that the game looks for.
pc_file yaml-0.1 "$(upstream libyaml)" "" "-L\${libdir} -lyaml" "-I\${includedir}"

unpack fmtlib
cmake_package -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON

unpack nlohmann-json3
cmake_package -DJSON_BuildTests=OFF -DJSON_Install=ON

unpack cli11
cmake_package -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_DOCS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_PRECOMPILED=OFF

# Emscripten brings its own OpenAL, on Web Audio, whose headers it always finds.
pc_file openal "$(upstream emscripten)" "" -lopenal ""

printf '%s' "$manifest" >"$prefix/versions.txt"
touch "$prefix/complete"
rm -rf "$work"
step "Built the libraries in $((SECONDS - started)) s" >&2
echo "$prefix"
