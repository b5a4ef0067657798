// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <optional>

#include "app/board_focus.h"

namespace kvarnely::qt {

// The board key a key press stands for, if any. Shift+Tab is the back tab; the keypad's Enter
// is Return; with Ctrl or Alt held a key is no board key.
[[nodiscard]] std::optional<BoardKey> boardKey(const QKeyEvent& event);

}  // namespace kvarnely::qt
