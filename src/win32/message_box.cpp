// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/message_box.h"

#include <commctrl.h>

#include "win32/accessible.h"

namespace kvarnely::win32 {

namespace {

// The box on its way on this thread: one at a time, as a modal box is.
struct Opening {
    const std::wstring& text;
    const std::function<void()>& shown;
    bool done = false;
};
thread_local Opening* opening = nullptr;

bool hasClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = L"";
    GetClassNameW(window, found, 32);
    return CompareStringOrdinal(found, -1, name, -1, TRUE) == CSTR_EQUAL;
}

// The box's text control answers screen readers that it is not there to be read.
LRESULT CALLBACK hiddenText(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR /*data*/) {
    if (message == WM_GETOBJECT) {
        if (const LRESULT object =
                accessibleObject(window, wParam, lParam, {std::nullopt, {}, false, {}, true});
            object != 0) {
            return object;
        }
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, hiddenText, id);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

BOOL CALLBACK hideText(HWND child, LPARAM) {
    if (hasClass(child, L"Static")) {
        const int length = GetWindowTextLengthW(child);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), length + 1)));
        if (text == opening->text) {
            SetWindowSubclass(child, hiddenText, 0, 0);
        }
    }
    return TRUE;
}

// The box is about to be activated: its controls are made, none of it is read yet.
LRESULT CALLBACK watchOpening(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && opening != nullptr && !opening->done) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (hasClass(box, L"#32770")) {
            opening->done = true;
            EnumChildWindows(box, hideText, 0);
            opening->shown();
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool showMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                    const std::function<void()>& shown) {
    Opening box{text, shown};
    opening = &box;
    const HHOOK hook = SetWindowsHookExW(WH_CBT, watchOpening, nullptr, GetCurrentThreadId());
    if (hook == nullptr) {
        // Its opening unseen, the box is read as it is, after the words.
        box.done = true;
        shown();
    }
    const bool answered = MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK) != 0;
    if (hook != nullptr) {
        UnhookWindowsHookEx(hook);
    }
    opening = nullptr;
    return answered;
}

}  // namespace kvarnely::win32
