// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "app/input.h"

namespace kvarnely::win32 {

// The modifier keys held as a key message was sent.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

[[nodiscard]] Modifiers heldModifiers();

// A key message's virtual key in the program's terms: the keypad's Enter has the same virtual key
// as Return.
[[nodiscard]] Key key(WPARAM virtualKey);

// A WM_KEYDOWN's virtual key, flags and time in the program's terms: bit 30 says the key was down
// already (the system's repeat).
[[nodiscard]] KeyPress keyPress(WPARAM virtualKey, LPARAM flags, const Modifiers& held,
                                EventTime time);

}  // namespace kvarnely::win32
