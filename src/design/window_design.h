// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "design/banner_design.h"
#include "design/board_design.h"
#include "design/menu_design.h"

namespace kvarnely {

enum class WindowId { Form1, Form2, Form3, Form4 };

// The program's name, where a window system wants one: the judge's message has no title of its own.
inline constexpr std::string_view kProgramName = "kvarnely";

// What every window is built from: its name, its caption, its client area in twips, its banner
// and with it the interval of its timer, and the name a screen reader gives it.
struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    const BannerDesign& banner;
    std::string_view accessibleName;
};

// The board that a board window is built from.
constexpr const BoardDesign& boardDesign(WindowId board) {
    switch (board) {
        case WindowId::Form2:
            return kForm2Design;
        case WindowId::Form4:
            return kForm4Design;
        case WindowId::Form1:
        case WindowId::Form3:
            break;
    }
    return kForm1Design;
}

constexpr std::string_view windowName(WindowId id) {
    switch (id) {
        case WindowId::Form2:
            return "Form2";
        case WindowId::Form3:
            return "Form3";
        case WindowId::Form4:
            return "Form4";
        case WindowId::Form1:
            break;
    }
    return "Form1";
}

constexpr WindowDesign windowDesign(WindowId id) {
    if (id == WindowId::Form3) {
        return {windowName(id),    kMenuCaption, kMenuClientWidth,
                kMenuClientHeight, kMenuBanner,  kMenuAccessibleName};
    }
    const BoardDesign& board = boardDesign(id);
    return {windowName(id),     kBoardCaption, board.clientWidth,
            board.clientHeight, board.banner,  board.levelName};
}

}  // namespace kvarnely
