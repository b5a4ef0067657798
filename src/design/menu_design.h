// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "design/banner_design.h"
#include "design/board_design.h"
#include "design/twips.h"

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

inline constexpr std::string_view kMenuPanelName = kMenuBanner.panelName;
inline constexpr int kMenuPanelTabIndex = 4;

// The names of the menu's controls in the order Tab visits them.
constexpr std::array<std::string_view, kMenuButtons.size() + 1> menuTabOrder() {
    struct Stop {
        int tabIndex;
        std::string_view name;
    };
    std::array<Stop, kMenuButtons.size() + 1> stops{};
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        stops[i] = {kMenuButtons[i].tabIndex, kMenuButtons[i].name};
    }
    stops.back() = {kMenuPanelTabIndex, kMenuPanelName};
    std::sort(stops.begin(), stops.end(),
              [](const Stop& a, const Stop& b) { return a.tabIndex < b.tabIndex; });
    std::array<std::string_view, kMenuButtons.size() + 1> names{};
    std::transform(stops.begin(), stops.end(), names.begin(),
                   [](const Stop& stop) { return stop.name; });
    return names;
}

inline constexpr auto kMenuTabOrder = menuTabOrder();
// The first in the tab order has the keyboard focus when the menu opens: "Выход".
inline constexpr std::string_view kMenuStartFocus = kMenuTabOrder.front();

// The button of that name, if the menu has one.
constexpr std::optional<MenuButton> menuButtonNamed(std::string_view name) {
    for (const ButtonDesign& design : kMenuButtons) {
        if (design.name == name) {
            return design.button;
        }
    }
    return std::nullopt;
}

// The picture of the button that shows one, above its caption.
inline constexpr int kButtonIconSize = 16;

}  // namespace kvarnely
