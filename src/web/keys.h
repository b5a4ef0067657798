// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "app/input.h"

namespace kvarnely::web {

// A keydown as the browser reports it (KeyboardEvent.key and its flags), in the core's terms.
[[nodiscard]] KeyPress keyPress(std::string_view key, bool shift, bool control, bool alt, bool meta,
                                bool repeat);

}  // namespace kvarnely::web
