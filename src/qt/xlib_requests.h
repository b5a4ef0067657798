// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely::qt {

// Under X, Qt sets each window's WM_NAME through Xlib while it reads the connection through xcb.
// Xlib keeps a record of every request it sends until it next reads a reply, which then never
// comes: one record more with every title, window after window, game after game. A round trip
// through Xlib lets it drop them. Does nothing on other platforms.
void letXlibForgetItsRequests();

}  // namespace kvarnely::qt
