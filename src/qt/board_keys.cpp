// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/board_keys.h"

namespace kvarnely::qt {

// Turns a Qt key event into a board key, or into nothing when the key has no meaning on the board.
// Modifiers are tested first, so Ctrl+Space gives no key.
std::optional<BoardKey> boardKey(const QKeyEvent& event) {
    // Shift is left out of the mask, so Shift with an arrow still moves.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Up:
            return BoardKey::Up;
        case Qt::Key_Down:
            return BoardKey::Down;
        case Qt::Key_Left:
            return BoardKey::Left;
        case Qt::Key_Right:
            return BoardKey::Right;
        case Qt::Key_Tab:
            // Shift+Tab can arrive as Tab with Shift held or as Key_Backtab; both give BackTab.
            return event.modifiers() & Qt::ShiftModifier ? BoardKey::BackTab : BoardKey::Tab;
        case Qt::Key_Backtab:
            return BoardKey::BackTab;
        case Qt::Key_Space:
            return BoardKey::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return BoardKey::Return;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace kvarnely::qt
