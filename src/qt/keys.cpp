// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/keys.h"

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

// The window system stamps each key with its time. Qt's AT-SPI bridge holds a key back until the
// screen reader has seen it, and when the reader takes longer than 100 ms (on a loaded machine)
// it sends the key on as a copy stamped 0. Such keys get times of their own, apart from each
// other, so that a release and a press sent on together are not taken for a key held down (the
// copies still say when they are repeats).
EventTime timeOf(const QKeyEvent& event) {
    static EventTime unstamped = 0;
    if (event.timestamp() != 0) {
        return static_cast<EventTime>(event.timestamp());
    }
    unstamped += KeyReader::kRepeatGap + 1;
    return unstamped;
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
    press.repeat = event.isAutoRepeat();
    press.time = timeOf(event);
    return press;
}

}  // namespace kvarnely::qt
