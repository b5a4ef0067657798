// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/xlib_requests.h"

#include <QGuiApplication>

// Xlib's macros (Bool, Status) break Qt's headers included after it.
#include <X11/Xlib.h>

namespace kvarnely::qt {

void waitForTheXServer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display != nullptr) {
        XSync(display, False);
    }
}

}  // namespace kvarnely::qt
