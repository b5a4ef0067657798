// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/board.h"
#include "board/image_list.h"
#include "design/board_design.h"
#include "win32/banner_panel.h"
#include "win32/cell_window.h"
#include "win32/tool_window.h"

namespace kvarnely::win32 {

// A board window built from its design: nine cells, the banner panel, the two move labels
// (texts only: they never show) and the image list with the marks. The game reaches it only as
// a Board.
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

protected:
    void focus() override;

private:
    void clicked(CellIndex cell);
    void keyPressed(BoardKey key);

    ImageList ImageList1_;
    std::array<std::unique_ptr<CellWindow>, kCellCount> Picture1_;
    std::unique_ptr<BannerPanel> Picture2_;
    std::string Label1_;
    std::string Label2_;
};

}  // namespace kvarnely::win32
