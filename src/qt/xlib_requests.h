// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kvarnely::qt {

// Under X, waits until the server has handled every request sent so far. The round trip goes
// through Xlib, which lets it drop its records too: Qt sets each window's WM_NAME through Xlib
// while it reads the connection through xcb, and Xlib keeps a record of every request it sends
// until it next reads a reply, which then never comes. Does nothing on other platforms.
void waitForTheXServer();

}  // namespace kvarnely::qt
