// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/keys.h"

namespace kvarnely::web {

namespace {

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

// With Ctrl, Alt or the logo key held the arrows and Tab are the browser's shortcuts (back,
// forward, the tabs) and stay so; Space and Return would still press the focused button.
bool keptFromBrowser(const KeyPress& press) {
    switch (press.key) {
        case Key::Space:
        case Key::Return:
            return true;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::Tab:
            return !press.control && !press.alt && !press.meta;
        case Key::Other:
            break;
    }
    return false;
}

}  // namespace kvarnely::web
