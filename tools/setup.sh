# shellcheck shell=bash
# What ./play, ./test and .ci/run have in common. They source it from the top of the repository.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libbox2d-dev libsqlite3-dev libyaml-dev
    libfmt-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-mplus
)
TEST_PACKAGES=(clang-format clang-tidy git)
WINDOW_TEST_PACKAGES=(xvfb xauth xdotool)
# The web build: emscripten, with the desktop's tools for what is made on the host (the icons, the sounds).
WEB_BUILD_PACKAGES=("${BUILD_PACKAGES[@]}" emscripten python3)
# Its browser test and benchmarks drive Chromium from node; npm comes with node's own packages or with Debian's.
WEB_TEST_PACKAGES=(chromium)

step() { printf '\n== %s\n' "$*"; }

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages NAME...: installs those that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have your system's equivalents of $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_node: installs node and npm from Debian unless both are there already, from wherever they came.
install_node() {
    command -v node >/dev/null && command -v npm >/dev/null && return 0
    install_packages nodejs npm
}

# One job to a core, as long as each has 700 MB to itself.
job_count() {
    local megabytes limit jobs
    megabytes=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 20 < megabytes)); then megabytes=$((limit >> 20)); fi
    jobs=$((megabytes / 700 < $(nproc) ? megabytes / 700 : $(nproc)))
    echo $((jobs > 0 ? jobs : 1))
}

# jobs_option [--jobs N]: prints N, or job_count's number without the option; any other argument is a mistake.
jobs_option() {
    if (($# == 0)); then
        job_count
    elif [[ $# == 2 && $1 == --jobs && $2 =~ ^[1-9][0-9]*$ ]]; then
        echo "$2"
    else
        fail "usage: $0 [--jobs N]"
    fi
}

# build FOLDER TARGET CMAKE_OPTION...
build() {
    local folder=$1 target=$2
    shift 2
    step "Building $target in $folder/"
    cmake -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
    cmake --build "$folder" --target "$target" --parallel "$(job_count)"
}

build_release() { build build "$1" -DCMAKE_BUILD_TYPE=Release; }

# run_tests FOLDER CTEST_OPTION...
run_tests() {
    step "Running the tests in $1/"
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$1" --parallel "$(job_count)" --timeout 600 \
        --no-tests=error --output-on-failure --progress "${@:2}"
}

# tidy_changes BASE: runs clang-tidy over the code files that differ from BASE, and fails on a finding.
# A whole run takes about ten minutes on four cores, so only what changed is looked at; a header brings its source.
tidy_changes() {
    local file files=()
    while IFS= read -r file; do
        [[ $file == *.h ]] && file=${file%.h}.cpp
        [[ -f $file ]] && files+=("$PWD/$file")
    done < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h' | sort -u)
    step "Checking ${#files[@]} changed files with clang-tidy"
    ((${#files[@]})) || return 0
    # A .clang-tidy that does not parse leaves clang-tidy on its defaults, which would let every fault through.
    clang-tidy --list-checks 2>/dev/null | grep -q 'bugprone-' || fail "clang-tidy cannot read .clang-tidy."
    # Without precompiled headers, which clang cannot read from g++.
    cmake -B build-tidy -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
        >/dev/null
    # clang 14 trips over some of g++'s C++20 library, so only the checks' own findings count.
    local report
    report=$(printf '%s\0' "${files[@]}" | sort -uz |
        xargs -0 -n 8 -P 4 clang-tidy -p build-tidy --quiet --extra-arg=-Wno-unknown-warning-option 2>/dev/null || true)
    if grep -E -A3 '\[(bugprone|performance)-[a-z-]+\]$' <<<"$report"; then fail "clang-tidy found the faults above."; fi
}
