// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/failure.h"

#include <windows.h>

#include <string>

#include "design/window_design.h"
#include "win32/text.h"

namespace kvarnely::win32 {

// Reads GetLastError before anything else, since building the string could already replace the
// code. The system's text goes into a buffer that FormatMessageW allocates and LocalFree returns;
// with code 0 or no text for it, what is shown alone.
void fail(std::wstring_view what) {
    const DWORD error = GetLastError();
    std::wstring text(what);
    wchar_t* reason = nullptr;
    if (error != 0 &&
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                           FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr) != 0) {
        text += L"\n\n";
        text += reason;
        LocalFree(reason);
    }
    MessageBoxW(nullptr, text.c_str(), wide(kProgramName).c_str(), MB_OK | MB_ICONERROR);
    ExitProcess(kFailureStatus);
}

}  // namespace kvarnely::win32
