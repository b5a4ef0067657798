// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace kvarnely::win32 {

// The exit status of a run that could not go on.
inline constexpr int kFailureStatus = 2;

// Says in a message box what could not be done, with the system's reason, and ends the run with
// kFailureStatus. Used where Windows refused a window, a resource or a font: the game cannot go
// on without them, and an exception may not cross the system's window procedures.
[[noreturn]] void fail(std::wstring_view what);

// The handle, when Windows gave one; otherwise the run ends saying what failed.
template <typename Handle>
Handle check(Handle handle, std::wstring_view what) {
    if (handle == nullptr) {
        fail(what);
    }
    return handle;
}

}  // namespace kvarnely::win32
