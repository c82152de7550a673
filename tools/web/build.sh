#!/usr/bin/env bash
# Builds the game for the web, as WebAssembly, into build-web/site/: the page with the game's .js, .wasm and data, the
# web app manifest and the icons, ready for any static host. ./play --web calls it and then serves the folder.
#
#     tools/web/build.sh [--jobs N]
#
# The libraries come from tools/web/dependencies.sh, which builds them once into the user's cache.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."
source tools/setup.sh

jobs=$(jobs_option "$@")

install_packages "${WEB_BUILD_PACKAGES[@]}"
prefix=$(tools/web/dependencies.sh --jobs "$jobs")

step "Building the game for the web in build-web/"
emcmake cmake -B build-web -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release -DMOXALAND_WEB_DEPS="$prefix" \
    >/dev/null
cmake --build build-web --target moxaland_web --parallel "$jobs"

step "Assembling build-web/site/"
site=build-web/site
rm -rf "$site.new"
mkdir -p "$site.new"
cp build-web/moxaland.{js,wasm,data} src/app/web/index.html tools/web/manifest.webmanifest "$site.new/"
tools/web/icons.py "$site.new"
rm -rf "$site"
mv "$site.new" "$site"
du -sh "$site" | sed 's/\t.*/ in all/'
