#!/usr/bin/env python3
"""Rasterises the game's icon (assets/art/app) into the PNGs that the web app manifest and the page name.

    tools/web/icons.py SITE_FOLDER

It draws with SDL2_image, as the game and tools/art/contact_sheets.py do, so the icon looks as the game's art does.
`icon.svg` is the icon as it stands, with its own rounded corners; `icon_maskable.svg` fills its square and keeps what
matters within the middle circle, so that a launcher can cut it to any shape, and so does a phone's home screen.
"""
import ctypes
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art" / "app"

# (drawing, pixels, file): what manifest.webmanifest and index.html point at.
ICONS = [
    ("icon", 192, "icon-192.png"),
    ("icon", 512, "icon-512.png"),
    ("icon_maskable", 192, "icon-maskable-192.png"),
    ("icon_maskable", 512, "icon-maskable-512.png"),
    # A phone's home screen rounds the corners itself, and shows what is transparent as black.
    ("icon_maskable", 180, "apple-touch-icon.png"),
    ("icon", 48, "favicon.png"),
]


def library(name):
    try:
        return ctypes.CDLL(name)
    except OSError:
        sys.exit(f"icons: {name} is missing (install libsdl2-image-2.0-0)")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tools/web/icons.py SITE_FOLDER")
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)

    sdl = library("libSDL2-2.0.so.0")
    image = library("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    image.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    for drawing, pixels, name in ICONS:
        source = ART / f"{drawing}.svg"
        stream = sdl.SDL_RWFromFile(str(source).encode(), b"rb")
        surface = image.IMG_LoadSizedSVG_RW(stream, pixels, pixels) if stream else None
        if not surface:
            sys.exit(f"icons: cannot draw {source}: {sdl.SDL_GetError().decode()}")
        saved = image.IMG_SavePNG(surface, str(out / name).encode())
        sdl.SDL_FreeSurface(surface)
        if saved != 0:
            sys.exit(f"icons: cannot write {out / name}: {sdl.SDL_GetError().decode()}")


if __name__ == "__main__":
    main()
