// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

namespace kvarnely::win32 {

// What a window says to a screen reader wherever the focus is: a static text that holds the
// latest announcement, there but out of sight below the client area.
class Announcement {
public:
    Announcement(HWND window, const RECT& at);

    void place(const RECT& at);
    // A live region's change, and an alert for readers that know no live regions.
    void say(std::string_view text);

private:
    HWND hwnd_;
};

}  // namespace kvarnely::win32
