// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/keys.h"

namespace kvarnely::win32 {

namespace {

// Turns a key message into a KeyPress, with the modifiers passed in as a snapshot from
// heldModifiers rather than read again. GetKeyState sets the top bit of its signed result while a
// key is down, hence the test for a negative value.
bool down(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

Key key(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_UP:
            return Key::Up;
        case VK_DOWN:
            return Key::Down;
        case VK_LEFT:
            return Key::Left;
        case VK_RIGHT:
            return Key::Right;
        case VK_TAB:
            return Key::Tab;
        case VK_SPACE:
            return Key::Space;
        case VK_RETURN:
            return Key::Return;
        default:
            return Key::Other;
    }
}

Modifiers heldModifiers() {
    return {down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU), down(VK_LWIN) || down(VK_RWIN)};
}

KeyPress keyPress(WPARAM virtualKey, LPARAM flags, const Modifiers& held, EventTime time) {
    // For flags 0x40000001 the mask leaves 0x40000000, a repeat; for 0x00000001 it leaves 0, a
    // first press.
    constexpr LPARAM kWasDown = LPARAM{1} << 30;
    return {key(virtualKey),         held.shift, held.control, held.alt, held.meta,
            (flags & kWasDown) != 0, time};
}

}  // namespace kvarnely::win32
