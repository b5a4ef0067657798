// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/keys.h"

#include "qt/key_times.h"

namespace kvarnely::qt {

namespace {

Key keyOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Key::Tab;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Return;
        default:
            break;
    }
    return Key::Other;
}

}  // namespace

KeyPress keyPress(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyPress press;
    press.key = keyOf(event.key());
    press.shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    press.control = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    press.meta = modifiers.testFlag(Qt::MetaModifier);
    press.time = keyTime(event);
    // Qt sees the X server's repeat only when the press is already in its queue as it reads the
    // release.
    press.repeat = event.isAutoRepeat() || repeatedPress(event, press.time);
    return press;
}

}  // namespace kvarnely::qt
