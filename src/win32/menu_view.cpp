// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/menu_view.h"

#include <string>

#include "win32/application.h"
#include "win32/failure.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

// Builds the level menu's child windows from kMenuTabOrder and kMenuButtons, and passes their
// clicks and focus changes to the program. The constructor makes each window once; layoutControls
// later moves the same windows and hands them the font and icon the resources hold by then.
// buttons_ runs parallel to kMenuButtons, so an index found in one serves the other: focusControl
// goes from a name to a window, design from a window back to its button.
constexpr int kFirstButtonId = 100;
// The announcement's place, below the client area: there, but never seen.
constexpr TwipRect kMenuAnnouncementBox{0, kMenuClientHeight, 495, 495};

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
        // The outer loop sets the order of creation, but the handle is stored at the design's own
        // index i, so the tab order may differ from kMenuButtons' order.
        for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
            const ButtonDesign& design = kMenuButtons[i];
            if (design.name != name) {
                continue;
            }
            const RECT box = screen_.rect(design.box);
            const std::wstring caption = wide(design.caption);
            // Each tells when it gets the focus.
            buttons_[i] =
                check(CreateWindowExW(
                          0, L"BUTTON", caption.c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, box.left,
                          box.top, box.right - box.left, box.bottom - box.top, hwnd(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + i)),
                          GetModuleHandleW(nullptr), nullptr),
                      L"Could not create the button " + caption + L".");
            // The button only borrows the font: the resources keep it and delete it.
            SendMessageW(buttons_[i], WM_SETFONT,
                         reinterpret_cast<WPARAM>(application.resources().buttonFont()), FALSE);
            if (design.showsIcon) {
                showIconAbove(buttons_[i]);
            }
        }
    }
    spoken_.emplace(hwnd(), screen_.rect(kMenuAnnouncementBox));
}

void MenuView::layoutControls() {
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        const RECT box = screen_.rect(kMenuButtons[i].box);
        MoveWindow(buttons_[i], box.left, box.top, box.right - box.left, box.bottom - box.top,
                   TRUE);
        // Resources::remake deletes the font the button was using, so moving the button is not
        // enough: it must also get the new handle.
        SendMessageW(buttons_[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(application_.resources().buttonFont()), TRUE);
        if (kMenuButtons[i].showsIcon) {
            showIconAbove(buttons_[i]);
        }
    }
    Picture1_->relayout();
    spoken_->place(screen_.rect(kMenuAnnouncementBox));
}

void MenuView::focusControl(std::string_view name) {
    if (name == kMenuPanelName) {
        SetFocus(Picture1_->hwnd());
        return;
    }
    // A name that matches no button leaves the focus where it was.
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
            // In a control's notification lParam is its window and the high word of wParam the
            // notification code. A window that is not one of the buttons goes on to ToolWindow.
            if (const ButtonDesign* button = design(reinterpret_cast<HWND>(lParam));
                button != nullptr) {
                if (HIWORD(wParam) == BN_CLICKED) {
                    application_.program().menuButton(instance_, button->button);
                    return 0;
                }
                // Buttons send this only because they were created with BS_NOTIFY.
                if (HIWORD(wParam) == BN_SETFOCUS) {
                    application_.program().menuControlFocused(instance_, button->name);
                    return 0;
                }
            }
            break;
        default:
            break;
    }
    return ToolWindow::handle(message, wParam, lParam);
}

MenuView::~MenuView() {
    if (exitImages_ != nullptr) {
        ImageList_Destroy(exitImages_);
    }
}

// The icon above the caption, laid out and drawn by Common Controls 6 as any image button, so
// that it takes the same visual style as the other buttons, hover and press included.
void MenuView::showIconAbove(HWND button) {
    const int size = application_.resources().exitIconSize();
    // The old list is kept until the button has been given the new one, so that the button never
    // refers to a destroyed list. There is room for one list only: a second button with showsIcon
    // would have the first one's list destroyed here.
    const HIMAGELIST previous = exitImages_;
    exitImages_ = check(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 0),
                        L"Could not make the exit button's image list.");
    // The image list takes its own copy of the icon, so it outlives the resources' handle.
    ImageList_AddIcon(exitImages_, application_.resources().exitIcon());
    BUTTON_IMAGELIST images{exitImages_, {0, 0, 0, 0}, BUTTON_IMAGELIST_ALIGN_TOP};
    SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
    if (previous != nullptr) {
        ImageList_Destroy(previous);
    }
}

}  // namespace kvarnely::win32
