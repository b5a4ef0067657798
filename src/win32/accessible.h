// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kvarnely::win32 {

// What a screen reader is told of one of the program's windows beyond what Windows tells of its
// own accord: a name other than its window text (a board's caption is blank, but it is named by
// its level), a role other than a plain client area (a cell is a button), that it is unavailable
// (a taken cell), the message posted to the window when the reader presses it, and that it is
// not there to be read (the judge's box's text, whose words the program says itself).
struct Spoken {
    std::optional<std::wstring> name;
    std::optional<LONG> role;
    bool unavailable = false;
    std::optional<UINT> pressed;
    bool hidden = false;
};

// Answers WM_GETOBJECT for the window's client and window objects with Windows' own objects for
// it, but for what spoken says; 0 for any other object, which Windows then answers itself.
[[nodiscard]] LRESULT accessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                                       const Spoken& spoken);

}  // namespace kvarnely::win32
