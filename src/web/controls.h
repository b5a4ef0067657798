// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/banner_design.h"
#include "design/window_design.h"

namespace kvarnely::web {

// Draws a window's banner panel with its line and its address where the design puts them.
void addPanel(WindowId window, const BannerDesign& design, bool focusable);

}  // namespace kvarnely::web
