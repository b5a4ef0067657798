// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "win32/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    kvarnely::win32::Application application(instance);
    return application.run();
}
