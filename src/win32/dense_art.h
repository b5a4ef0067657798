// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace kvarnely::win32 {

// The icon of resource id for a picture of this many pixels at 96 dots per inch, on a screen of
// that ratio (app/art_scale.h): the image drawn for the chosen density, as it is when that is
// exact, else brought smoothly to the screen's size. Null if the resource has no such image.
[[nodiscard]] HICON denseIcon(HINSTANCE instance, int id, int pixels, double ratio);

// A bitmap at its size on the screen, in device pixels.
struct DenseBitmap {
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
};

// Bitmap art (owned from here on), drawn for `density` device pixels to a pixel, as a screen of
// that ratio shows it: as it is when drawn for that very screen (exact), else brought smoothly to
// size as the part at `at` of a picture of `whole` pixels at 96 dots per inch (the art itself
// when it is that whole), so that a part and its whole are filtered alike. A 32-bit bitmap's
// alpha is kept, premultiplied as AlphaBlend takes it. Null if it cannot be read.
[[nodiscard]] DenseBitmap denseBitmap(HBITMAP art, int density, double ratio, bool exact,
                                      SIZE whole, POINT at);

// The size a square icon from denseIcon has, in device pixels.
[[nodiscard]] int denseIconSize(int pixels, double ratio);

}  // namespace kvarnely::win32
