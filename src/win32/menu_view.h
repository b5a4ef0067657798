// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "design/menu_design.h"
#include "win32/banner_panel.h"
#include "win32/tool_window.h"

namespace kvarnely::win32 {

// The level menu built from its design: four push buttons, "Выход" with its icon above its
// caption, over the banner panel; Tab and Shift+Tab in the designed order, Space and Return
// press the focused button.
class MenuView final : public ToolWindow {
public:
    explicit MenuView(Application& application);

    [[nodiscard]] BannerLabel& line() { return Picture1_->line(); }
    // The dialog keys: Tab, Shift+Tab, Space and Return on the buttons.
    [[nodiscard]] bool dialogMessage(MSG& message);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void focus() override;

private:
    void drawIconButton(const DRAWITEMSTRUCT& item) const;
    void click(HWND button);

    std::array<HWND, kMenuButtons.size()> buttons_{};  // in kMenuButtons' order
    std::unique_ptr<BannerPanel> Picture1_;
    HWND lastFocus_ = nullptr;
};

}  // namespace kvarnely::win32
