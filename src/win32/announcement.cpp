// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/announcement.h"

#include "win32/failure.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

// Windows 8's event for a live region, which Windows 7's headers do not name.
constexpr DWORD kLiveRegionChanged = 0x8019;

}  // namespace

// The RECT's edges become a position and size: top 200 and bottom 220 give a height of 20.
// SS_NOPREFIX keeps an ampersand in the text as it is.
Announcement::Announcement(HWND window, const RECT& at)
    : hwnd_(check(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, at.left,
                                  at.top, at.right - at.left, at.bottom - at.top, window, nullptr,
                                  GetModuleHandleW(nullptr), nullptr),
                  L"Could not create the window's announcements.")) {}

void Announcement::place(const RECT& at) {
    MoveWindow(hwnd_, at.left, at.top, at.right - at.left, at.bottom - at.top, FALSE);
}

void Announcement::say(std::string_view text) {
    // The text is set before the events, because a reader that is notified comes back for the
    // control's name and would otherwise read the previous announcement.
    SetWindowTextW(hwnd_, wide(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(kLiveRegionChanged, hwnd_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace kvarnely::win32
