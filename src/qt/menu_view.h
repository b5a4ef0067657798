// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <array>
#include <string_view>

#include "design/menu_design.h"
#include "qt/announcement.h"
#include "qt/banner_panel.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

// The level menu built from its design: four buttons over the banner panel.
class MenuView final : public ToolWindow {
    Q_OBJECT

public:
    MenuView();

    [[nodiscard]] QAbstractButton& button(MenuButton button) const;
    [[nodiscard]] BannerPanel& panel() const { return *Picture1_; }
    // Gives the control of that name in the design the keyboard focus.
    void focusControl(std::string_view name);
    // Says the move that closed its board, as the menu comes back.
    void announce(const QString& text) { announcement_->say(text); }

signals:
    void buttonClicked(kvarnely::MenuButton button);
    // The control of that name in the design took the keyboard focus.
    void controlNamedFocused(std::string_view name);

private:
    // The design of the button that is this control.
    [[nodiscard]] const ButtonDesign& menuDesignOf(const QWidget* control) const;

    std::array<QAbstractButton*, kMenuButtons.size()> buttons_{};  // in kMenuButtons' order
    BannerPanel* Picture1_;
    Announcement* announcement_;
};

}  // namespace kvarnely::qt
