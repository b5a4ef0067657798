// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

namespace kvarnely::win32 {

// The program's own window classes.
inline constexpr const wchar_t* kCellClass = L"KvarnelyCell";
inline constexpr const wchar_t* kPanelClass = L"KvarnelyPanel";

// Registers the program's window classes: one per top-level window, named after it, and those
// of the cells and the banner panels.
void registerClasses(HINSTANCE instance, HICON icon, HICON smallIcon);

// A window of one of the program's own classes, joined to this object for as long as both live.
class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] HWND hwnd() const { return hwnd_; }

protected:
    // Makes the window; the run ends, saying what, should Windows refuse it.
    void create(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                const RECT& box, HWND parent, std::wstring_view what);
    // What the window does with a message; DefWindowProcW does the rest.
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};

}  // namespace kvarnely::win32
