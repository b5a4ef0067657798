// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "app/twips.h"
#include "banner/banner_design.h"
#include "board/board_design.h"

namespace kvarnely {

enum class MenuButton { Command1, Command2, Command3, Command4 };

struct ButtonDesign {
    MenuButton button;
    std::string_view name;
    std::string_view caption;
    TwipRect box;
    int tabIndex;
    bool showsIcon;  // a graphical button: its icon above the caption
};

inline constexpr std::string_view kMenuCaption = "Программа \"Кварнелы\"";
// A screen reader names the menu by its title.
inline constexpr std::string_view kMenuAccessibleName = kMenuCaption;
inline constexpr int kMenuClientWidth = 6705;
inline constexpr int kMenuClientHeight = 2130;

// Left to right as they stand on the menu.
inline constexpr std::array<ButtonDesign, 4> kMenuButtons{{
    {MenuButton::Command4, "Command4", kNoviceName, {120, 120, 1095, 615}, 3, false},
    {MenuButton::Command2, "Command2", kSpecialistName, {1440, 120, 1455, 615}, 1, false},
    {MenuButton::Command3, "Command3", kProfessionalName, {3120, 120, 1815, 615}, 2, false},
    {MenuButton::Command1, "Command1", "Выход", {5160, 120, 1455, 615}, 0, true},
}};

inline constexpr int kMenuPanelTabIndex = 4;

}  // namespace kvarnely
