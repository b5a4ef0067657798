// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely::qt {

// Makes the program's own widgets known to screen readers: each window a named window, each cell
// a button named by its place and mark, each banner panel one text; hidden controls are left out.
void installAccessibility();

}  // namespace kvarnely::qt
