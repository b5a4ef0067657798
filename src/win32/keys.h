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

// A WM_KEYDOWN's virtual key and flags, in the program's terms: the keypad's Enter has the same
// virtual key as Return, and bit 30 says the key was down already (the system's repeat).
[[nodiscard]] KeyPress keyPress(WPARAM virtualKey, LPARAM flags, const Modifiers& held);

}  // namespace kvarnely::win32
