// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/menu_view.h"

#include <string>

#include "win32/application.h"
#include "win32/failure.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

constexpr int kFirstButtonId = 100;

}  // namespace

// The controls are made in the tab order, which is the order Tab visits them.
MenuView::MenuView(Application& application, WindowInstance instance)
    : ToolWindow(application, instance) {
    for (const std::string_view name : kMenuTabOrder) {
        if (name == kMenuPanelName) {
            Picture1_ = std::make_unique<BannerPanel>(
                kMenuBanner, hwnd(), WS_TABSTOP, application.resources(), screen_,
                [this] { application_.program().menuControlFocused(instance_, kMenuPanelName); });
            continue;
        }
        for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
            const ButtonDesign& design = kMenuButtons[i];
            if (design.name != name) {
                continue;
            }
            const RECT box = screen_.rect(design.box);
            const std::wstring caption = wide(design.caption);
            // The button with the icon is drawn here; its caption stays its window text. Each
            // tells when it gets the focus.
            const DWORD kind = (design.showsIcon ? BS_OWNERDRAW : BS_PUSHBUTTON) | BS_NOTIFY;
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

void MenuView::focusControl(std::string_view name) {
    if (name == kMenuPanelName) {
        SetFocus(Picture1_->hwnd());
        return;
    }
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        if (kMenuButtons[i].name == name) {
            SetFocus(buttons_[i]);
        }
    }
}

const ButtonDesign* MenuView::design(HWND button) const {
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        if (buttons_[i] == button) {
            return &kMenuButtons[i];
        }
    }
    return nullptr;
}

LRESULT MenuView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (const ButtonDesign* button = design(reinterpret_cast<HWND>(lParam));
                button != nullptr) {
                if (HIWORD(wParam) == BN_CLICKED) {
                    application_.program().menuButton(instance_, button->button);
                    return 0;
                }
                if (HIWORD(wParam) == BN_SETFOCUS) {
                    application_.program().menuControlFocused(instance_, button->name);
                    return 0;
                }
            }
            break;
        case WM_DRAWITEM:
            drawIconButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        default:
            break;
    }
    return ToolWindow::handle(message, wParam, lParam);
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
