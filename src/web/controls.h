// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "banner/banner.h"
#include "board/board.h"
#include "board/image_list.h"
#include "design/board_design.h"
#include "design/window_design.h"

namespace kvarnely::web {

// A banner's label in the page: its place kept in twips exactly as set, the page told the
// nearest pixel.
class PageLabel final : public BannerLabel {
public:
    PageLabel(WindowId window, std::string_view panel, const BannerLabelDesign& design);

    [[nodiscard]] float left() const override { return left_; }
    void setLeft(float twips) override;
    [[nodiscard]] float top() const override { return top_; }
    void setTop(float twips) override;
    [[nodiscard]] bool visible() const override { return visible_; }
    void setVisible(bool visible) override;

private:
    void place() const;

    WindowId window_;
    std::string_view name_;
    float left_;
    float top_;
    bool visible_ = true;
};

// A board window's cells in the page: the pictures' handles and the enabled flags are kept here,
// the page shows the marks. The move labels stay hidden, so their texts are kept here alone.
class PageBoard final : public Board {
public:
    PageBoard(WindowId window, const ImageList& images);

    void setCellPicture(CellIndex cell, Image image) override;
    [[nodiscard]] Handle cellPictureHandle(CellIndex cell) const override;
    [[nodiscard]] Handle imagePictureHandle(Image image) const override;
    void setCellEnabled(CellIndex cell, bool enabled) override;
    [[nodiscard]] bool cellEnabled(CellIndex cell) const override;
    void setLabelText(MoveLabel label, const std::string& text) override;
    [[nodiscard]] std::string labelText(MoveLabel label) const override;

private:
    struct Cell {
        Handle picture = 0;
        bool enabled = true;
    };

    WindowId window_;
    ImageList images_;
    std::array<Cell, kCellCount> cells_{};
    std::array<std::string, 2> labels_;
};

// A window's banner panel with its two labels.
struct PagePanel {
    PagePanel(WindowId window, const BannerDesign& design, bool focusable);

    PageLabel line;
    PageLabel address;
};

}  // namespace kvarnely::web
