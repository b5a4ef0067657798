// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/keys.h"

namespace kvarnely::web {

namespace {

// Names are matched whole and case-sensitively, and whatever is not listed becomes Key::Other.
Key keyOf(std::string_view key) {
    if (key == "ArrowUp") {
        return Key::Up;
    }
    if (key == "ArrowDown") {
        return Key::Down;
    }
    if (key == "ArrowLeft") {
        return Key::Left;
    }
    if (key == "ArrowRight") {
        return Key::Right;
    }
    if (key == "Tab") {
        return Key::Tab;
    }
    // Older browsers report the space bar as "Spacebar" rather than a blank.
    if (key == " " || key == "Spacebar") {
        return Key::Space;
    }
    // The keypad's Enter has the same key name.
    if (key == "Enter") {
        return Key::Return;
    }
    return Key::Other;
}

}  // namespace

// Modifiers never change which key is chosen: "Tab" with shift held gives Key::Tab with shift set.
// Unlisted keys keep their flags too.
KeyPress keyPress(std::string_view key, bool shift, bool control, bool alt, bool meta,
                  bool repeat) {
    KeyPress press;
    press.key = keyOf(key);
    press.shift = shift;
    press.control = control;
    press.alt = alt;
    press.meta = meta;
    press.repeat = repeat;
    return press;
}

}  // namespace kvarnely::web
