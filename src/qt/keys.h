// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>

#include "app/input.h"

namespace kvarnely::qt {

// A key press in the core's terms: the keypad's Enter is Return, Qt's back tab is Tab with Shift.
[[nodiscard]] KeyPress keyPress(const QKeyEvent& event);

}  // namespace kvarnely::qt
