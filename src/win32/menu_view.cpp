// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/menu_view.h"

#include <string>

#include "win32/application.h"
#include "win32/failure.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

constexpr int kFirstButtonId = 100;  // clear of IDOK and IDCANCEL, which dialog keys send

}  // namespace

// The controls are made in the tab order, which is the order Tab visits them.
MenuView::MenuView(Application& application) : ToolWindow(application, WindowId::Form3) {
    for (const std::string_view name : kMenuTabOrder) {
        if (name == kMenuPanelName) {
            Picture1_ = std::make_unique<BannerPanel>(kMenuBanner, hwnd(), WS_TABSTOP,
                                                      application.resources(), screen_);
            continue;
        }
        for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
            const ButtonDesign& design = kMenuButtons[i];
            if (design.name != name) {
                continue;
            }
            const RECT box = screen_.rect(design.box);
            const std::wstring caption = wide(design.caption);
            // The button with the icon is drawn here; its caption stays its window text.
            const DWORD kind = design.showsIcon ? BS_OWNERDRAW : BS_PUSHBUTTON;
            buttons_[i] =
                check(CreateWindowExW(
                          0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind,
                          box.left, box.top, box.right - box.left, box.bottom - box.top, hwnd(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + i)),
                          GetModuleHandleW(nullptr), nullptr),
                      L"Could not create the button " + caption + L".");
            SendMessageW(buttons_[i], WM_SETFONT,
                         reinterpret_cast<WPARAM>(application.resources().buttonFont()), FALSE);
        }
    }
}

bool MenuView::dialogMessage(MSG& message) {
    return hwnd() != nullptr && IsDialogMessageW(hwnd(), &message) != 0;
}

void MenuView::focus() {
    HWND target = lastFocus_;
    if (target == nullptr || !IsWindow(target)) {
        for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
            if (kMenuButtons[i].name == kMenuStartFocus) {
                target = buttons_[i];
            }
        }
    }
    SetFocus(target);
}

LRESULT MenuView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                // Return on a button the dialog keys do not know as a push button comes as IDOK:
                // it presses the focused one.
                click(LOWORD(wParam) == IDOK ? GetFocus() : reinterpret_cast<HWND>(lParam));
                return 0;
            }
            break;
        case WM_DRAWITEM:
            drawIconButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focused = GetFocus();
                if (focused != nullptr && IsChild(hwnd(), focused)) {
                    lastFocus_ = focused;
                }
            }
            break;
        default:
            break;
    }
    return ToolWindow::handle(message, wParam, lParam);
}

void MenuView::click(HWND button) {
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        if (buttons_[i] == button) {
            application_.program().menuButton(kMenuButtons[i].button);
            return;
        }
    }
}

// A push button with its icon centred above its caption, the pair centred in the button.
void MenuView::drawIconButton(const DRAWITEMSTRUCT& item) const {
    RECT box = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    wchar_t caption[64] = L"";
    const int length = GetWindowTextW(item.hwndItem, caption, 64);
    const HGDIOBJ previous = SelectObject(item.hDC, application_.resources().buttonFont());
    RECT textBox{0, 0, 0, 0};
    DrawTextW(item.hDC, caption, length, &textBox, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int iconSize = application_.resources().exitIconSize();
    const int shift = pushed ? 1 : 0;
    const int top = box.top + (box.bottom - box.top - iconSize - textBox.bottom) / 2 + shift;
    DrawIconEx(item.hDC, box.left + (box.right - box.left - iconSize) / 2 + shift, top,
               application_.resources().exitIcon(), iconSize, iconSize, 0, nullptr, DI_NORMAL);
    RECT captionBox{box.left + shift, top + iconSize, box.right + shift,
                    top + iconSize + textBox.bottom};
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(item.hDC, caption, length, &captionBox, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, previous);

    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT inside = box;
        InflateRect(&inside, -4, -4);
        DrawFocusRect(item.hDC, &inside);
    }
}

}  // namespace kvarnely::win32
