// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "design/menu_design.h"
#include "win32/announcement.h"
#include "win32/banner_panel.h"
#include "win32/tool_window.h"

namespace kvarnely::win32 {

// The level menu built from its design: four push buttons, "Выход" with its icon above its
// caption, over the banner panel. A button clicked and a control given the keyboard focus go to
// the program as they come.
class MenuView final : public ToolWindow {
public:
    MenuView(Application& application, WindowInstance instance);
    ~MenuView() override;
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    [[nodiscard]] PanelLabel& line() { return Picture1_->line(); }
    // Gives the control of that name the keyboard focus.
    void focusControl(std::string_view name);
    // Says the move that closed its board, as the menu comes back.
    void announce(std::string_view text) { spoken_->say(text); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void layoutControls() override;

private:
    void showIconAbove(HWND button);
    // The design of the button with that window, if it is one of the menu's.
    [[nodiscard]] const ButtonDesign* design(HWND button) const;

    std::array<HWND, kMenuButtons.size()> buttons_{};  // in kMenuButtons' order
    std::unique_ptr<BannerPanel> Picture1_;
    HIMAGELIST exitImages_ = nullptr;
    std::optional<Announcement> spoken_;
};

}  // namespace kvarnely::win32
