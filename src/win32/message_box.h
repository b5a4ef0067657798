// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kvarnely::win32 {

// The system's message box with an OK button, modal over owner, until the player answers it
// (false if Windows could not show it). To a screen reader it is a plain dialog, its caption
// and its button: the text it shows is hidden from readers, who read a box's text as it opens,
// because the program tells them those words itself, once the box is up. shown runs then, once,
// from inside the box's own loop.
bool showMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                    const std::function<void()>& shown);

}  // namespace kvarnely::win32
