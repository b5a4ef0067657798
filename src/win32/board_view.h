// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "design/board_design.h"
#include "win32/announcement.h"
#include "win32/banner_panel.h"
#include "win32/cell_window.h"
#include "win32/tool_window.h"

namespace kvarnely::win32 {

// A board window built from its design: nine cells, the banner panel and the line a screen
// reader is told the moves on; the move labels never show, so there is nothing of them to draw.
// It draws what it is told; the cells' presses, releases and focus go to the program as they
// come.
static_assert(!kMoveLabelsShown, "the move labels are never drawn");

class BoardView final : public ToolWindow {
public:
    BoardView(Application& application, WindowInstance instance);

    void showPicture(CellIndex cell, Image image);
    void enableCell(CellIndex cell, bool enabled);

    [[nodiscard]] PanelLabel& line() { return Picture2_->line(); }

    void focusCell(CellIndex cell);
    void nameCell(CellIndex cell, std::string_view name);
    // Tells a screen reader the words after the current event, or once the judge's box is up
    // if the event ended the game with one.
    void announce(std::string_view text);
    // Shows the judge's message once the program's current event is over, then reports its
    // dismissal.
    void showMessage(std::string_view text);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void layoutControls() override;

private:
    [[nodiscard]] CellWindow& cell(CellIndex cell) const;
    void post(UINT message, WPARAM wParam);

    std::array<std::unique_ptr<CellWindow>, kCellCount> Picture1_;
    // The mark each cell was told to show, to draw it again when the density changes.
    std::array<std::optional<Image>, kCellCount> shown_;
    std::unique_ptr<BannerPanel> Picture2_;
    std::optional<Announcement> spoken_;
    std::string said_;      // the words on their way
    std::wstring message_;  // the judge's message on its way, or up
};

}  // namespace kvarnely::win32
