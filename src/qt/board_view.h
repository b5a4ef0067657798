// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>

#include "app/board_focus.h"
#include "board/board.h"
#include "design/board_design.h"
#include "qt/banner_panel.h"
#include "qt/cell_widget.h"
#include "qt/image_list.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

// A board window built from its design: nine cells, the two move labels out of sight, the banner
// panel, and the image list with the marks. The game reaches it only as a Board.
class BoardView final : public ToolWindow, public Board {
    Q_OBJECT

public:
    BoardView(const QString& name, const BoardDesign& design, const kvarnely::ImageList& images);

    void setCellPicture(CellIndex cell, Image image) override;
    [[nodiscard]] Handle cellPictureHandle(CellIndex cell) const override;
    [[nodiscard]] Handle imagePictureHandle(Image image) const override;
    void setCellEnabled(CellIndex cell, bool enabled) override;
    [[nodiscard]] bool cellEnabled(CellIndex cell) const override;
    void setLabelText(MoveLabel label, const std::string& text) override;
    [[nodiscard]] std::string labelText(MoveLabel label) const override;

    [[nodiscard]] CellWidget& cell(CellIndex cell) const;
    [[nodiscard]] QLabel& moveLabel(MoveLabel label) const;
    [[nodiscard]] const ImageList& imageList() const { return ImageList1_; }
    [[nodiscard]] BannerPanel& panel() const { return *Picture2_; }
    // Gives the cell the keyboard focus, as the board's keys have moved it.
    void focusCell(CellIndex cell);

signals:
    void cellClicked(CellIndex cell);
    // A cell was pressed with the mouse, or took the keyboard focus by any means.
    void cellFocused(CellIndex cell);
    // A key meant for the board; it never moves the focus by itself.
    void keyPressed(BoardKey key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are board keys, not Qt's way through the controls.
    bool focusNextPrevChild(bool next) override;

private:
    ImageList ImageList1_;
    std::array<CellWidget*, kCellCount> Picture1_{};
    QLabel* Label1_;
    QLabel* Label2_;
    BannerPanel* Picture2_;
};

}  // namespace kvarnely::qt
