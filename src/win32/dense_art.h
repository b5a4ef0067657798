// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace kvarnely::win32 {

// The icon of resource id for a picture of this many pixels at 96 dots per inch, on a screen of
// that ratio (app/art_scale.h): the image drawn for the chosen density, as it is when that is
// exact, else brought smoothly to the screen's size. Null if the resource has no such image.
[[nodiscard]] HICON denseIcon(HINSTANCE instance, int id, int pixels, double ratio);

// The size a square icon from denseIcon has, in device pixels.
[[nodiscard]] int denseIconSize(int pixels, double ratio);

}  // namespace kvarnely::win32
