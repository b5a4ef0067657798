// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "board/board.h"
#include "design/banner_design.h"
#include "design/twips.h"

namespace kvarnely {

// A board's title bar shows no text.
inline constexpr std::string_view kBoardCaption = "";

inline constexpr int kCellSize = 495;

// Cells run down the columns, 600 twips apart.
constexpr TwipRect cellRect(CellIndex cell) {
    return {120 + 600 * (cell / 3), 120 + 600 * (cell % 3), kCellSize, kCellSize};
}

// The move labels size themselves to their text; this is their size while empty.
inline constexpr int kMoveLabelEmptyWidth = 45;
inline constexpr int kMoveLabelHeight = 195;
// Out of sight behind the banner or below the window, and hidden as well: the bottom of Form2's
// Label2 would otherwise peek out under the banner panel.
inline constexpr bool kMoveLabelsShown = false;

// The marks are drawn at this size, in pixels, from a cell's inner corner.
inline constexpr int kMarkSize = 32;

// The levels by name: the menu's buttons say them, and a screen reader names each board by its
// level, while its title bar shows no text.
inline constexpr std::string_view kNoviceName = "Новичок";
inline constexpr std::string_view kSpecialistName = "Специалист";
inline constexpr std::string_view kProfessionalName = "Профессионал";

struct BoardDesign {
    int clientWidth;
    int clientHeight;
    // Where the move labels stand: out of sight, below the client area or behind the banner.
    TwipPoint label1;
    TwipPoint label2;
    const BannerDesign& banner;
    std::string_view levelName;  // the window's accessible name
};

inline constexpr BoardDesign kForm1Design{7890,         1935,          {2520, 3360},
                                          {2520, 4680}, kNoviceBanner, kNoviceName};
inline constexpr BoardDesign kForm2Design{
    7800, 1980, {2760, 840}, {2760, 1560}, kSpecialistBanner, kSpecialistName};
inline constexpr BoardDesign kForm4Design{
    8070, 1965, {2760, 480}, {2640, 1440}, kProfessionalBanner, kProfessionalName};

}  // namespace kvarnely
