#!/usr/bin/env python3
"""Draws every SVG of each folder under assets/art into one PNG sheet, with the game's own rasteriser (SDL2_image).

    tools/art/contact_sheets.py [--size 96] [--out build/contact_sheets] [FOLDER ...]

Each drawing is fitted into a cell of SIZE pixels on a light and a dark half, so that an ink outline lost on the
panels' colour shows; the file's name is written under it. Look at the sheets at half size too: that is 48 pixels.
"""
import argparse
import ctypes
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
FONT = "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int)]


def library(name):
    try:
        return ctypes.CDLL(name)
    except OSError:
        sys.exit(f"contact_sheets: {name} is missing (install libsdl2-image-2.0-0 and libsdl2-ttf-2.0-0)")


sdl = library("libSDL2-2.0.so.0")
image = library("libSDL2_image-2.0.so.0")
ttf = library("libSDL2_ttf-2.0.so.0")
SurfacePointer = ctypes.POINTER(Surface)
sdl.SDL_RWFromFile.restype = ctypes.c_void_p
sdl.SDL_CreateRGBSurfaceWithFormat.restype = SurfacePointer
sdl.SDL_UpperBlit.argtypes = [SurfacePointer, ctypes.POINTER(Rect), SurfacePointer, ctypes.POINTER(Rect)]
sdl.SDL_FillRect.argtypes = [SurfacePointer, ctypes.POINTER(Rect), ctypes.c_uint32]
sdl.SDL_FreeSurface.argtypes = [SurfacePointer]
image.IMG_LoadSizedSVG_RW.restype = SurfacePointer
image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
image.IMG_SavePNG.argtypes = [SurfacePointer, ctypes.c_char_p]
ttf.TTF_OpenFont.restype = ctypes.c_void_p
ttf.TTF_RenderUTF8_Blended.restype = SurfacePointer
ttf.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_uint32]
RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: bytes R, G, B, A


def colour(hex_text):
    r, g, b = (int(hex_text[i : i + 2], 16) for i in (0, 2, 4))
    return r | g << 8 | b << 16 | 0xFF << 24


def sheet(folder, files, size, out, font):
    columns = 8
    cell_w, cell_h = size * 2 + 16, size + 40
    rows = (len(files) + columns - 1) // columns
    canvas = sdl.SDL_CreateRGBSurfaceWithFormat(0, columns * cell_w, rows * cell_h, 32, RGBA32)
    sdl.SDL_FillRect(canvas, None, colour("e8e4f0"))
    for index, path in enumerate(files):
        x, y = index % columns * cell_w, index // columns * cell_h
        sdl.SDL_FillRect(canvas, ctypes.byref(Rect(x + 4, y + 4, size, size)), colour("fff6e6"))
        sdl.SDL_FillRect(canvas, ctypes.byref(Rect(x + 12 + size, y + 4, size, size)), colour("33286b"))
        drawing = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromFile(str(path).encode(), b"rb"), size, size)
        if drawing:
            w, h = drawing.contents.w, drawing.contents.h
            for left in (x + 4, x + 12 + size):
                spot = Rect(left + (size - w) // 2, y + 4 + (size - h) // 2, w, h)
                sdl.SDL_UpperBlit(drawing, None, canvas, ctypes.byref(spot))
            sdl.SDL_FreeSurface(drawing)
        name = str(path.relative_to(folder).with_suffix("")).encode()
        text = ttf.TTF_RenderUTF8_Blended(font, name, colour("231942"))
        if text:
            sdl.SDL_UpperBlit(text, None, canvas, ctypes.byref(Rect(x + 4, y + size + 8, 0, 0)))
            sdl.SDL_FreeSurface(text)
    target = out / f"{folder.name}.png"
    image.IMG_SavePNG(canvas, str(target).encode())
    sdl.SDL_FreeSurface(canvas)
    print(target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", type=int, default=96)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "build" / "contact_sheets")
    parser.add_argument("folders", nargs="*")
    options = parser.parse_args()
    art = ROOT / "assets" / "art"
    folders = [art / name for name in options.folders] or sorted(p for p in art.iterdir() if p.is_dir())
    options.out.mkdir(parents=True, exist_ok=True)
    ttf.TTF_Init()
    font = ttf.TTF_OpenFont(FONT.encode(), 14)
    if not font:
        sys.exit(f"contact_sheets: cannot open {FONT}")
    for folder in folders:
        files = sorted(folder.rglob("*.svg"))
        if files:
            sheet(folder, files, options.size, options.out, font)


if __name__ == "__main__":
    main()
