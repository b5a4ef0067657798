// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/image_list.h"
#include "design/board_design.h"
#include "win32/banner_panel.h"
#include "win32/cell_window.h"
#include "win32/tool_window.h"

namespace kvarnely::win32 {

// A board window built from its design: nine cells, the banner panel, the two move labels
// (texts only: they never show), the line a screen reader is told the computer's replies on and
// the image list with the marks. The game reaches it only as a Board; the cells' presses,
// releases and focus go to the program as they come.
static_assert(!kMoveLabelsShown, "the move labels are kept as texts only");

class BoardView final : public ToolWindow, public Board {
public:
    BoardView(Application& application, WindowId id, const ImageList& images);

    void setCellPicture(CellIndex cell, Image image) override;
    [[nodiscard]] Handle cellPictureHandle(CellIndex cell) const override;
    [[nodiscard]] Handle imagePictureHandle(Image image) const override;
    void setCellEnabled(CellIndex cell, bool enabled) override;
    [[nodiscard]] bool cellEnabled(CellIndex cell) const override;
    void setLabelText(MoveLabel label, const std::string& text) override;
    [[nodiscard]] std::string labelText(MoveLabel label) const override;

    [[nodiscard]] BannerLabel& line() { return Picture2_->line(); }

    void focusCell(CellIndex cell);
    void nameCell(CellIndex cell, std::string_view name);
    void announce(std::string_view text);
    // Shows the judge's message once the program's current event is over, then reports its
    // dismissal.
    void showMessage(std::string_view text);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    [[nodiscard]] CellWindow& cell(CellIndex cell) const;
    // The cell whose box holds the point of the board's client area, if any.
    [[nodiscard]] std::optional<CellIndex> cellAt(POINT point) const;

    ImageList ImageList1_;
    std::array<std::unique_ptr<CellWindow>, kCellCount> Picture1_;
    std::unique_ptr<BannerPanel> Picture2_;
    std::string Label1_;
    std::string Label2_;
    HWND spoken_ = nullptr;  // holds the latest announcement as its text, out of sight
    std::wstring message_;   // the judge's message on its way
};

}  // namespace kvarnely::win32
