// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>
#include <optional>

#include "app/input.h"
#include "board/board.h"
#include "design/board_design.h"
#include "qt/announcement.h"
#include "qt/banner_panel.h"
#include "qt/cell_widget.h"
#include "qt/image_list.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

// A board window built from its design: nine cells, the two move labels out of sight, the banner
// panel, and the image list with the marks. It draws what it is told and reports its cells'
// presses, releases and focus.
class BoardView final : public ToolWindow {
    Q_OBJECT

public:
    BoardView(const QString& name, const BoardDesign& design);

    void showPicture(CellIndex cell, Image image);
    void enableCell(CellIndex cell, bool enabled);
    void showLabelText(MoveLabel label, const QString& text);

    [[nodiscard]] CellWidget& cell(CellIndex cell) const;
    [[nodiscard]] QLabel& moveLabel(MoveLabel label) const;
    [[nodiscard]] const ImageList& imageList() const { return ImageList1_; }
    [[nodiscard]] BannerPanel& panel() const { return *Picture2_; }
    // The announcement said last.
    [[nodiscard]] Announcement& announcement() const { return *announcements_.at(1 - next_); }

    void focusCell(CellIndex cell);
    // What a screen reader calls the cell from now on.
    void nameCell(CellIndex cell, const QString& name);
    // Says the text at once.
    void announce(const QString& text);

signals:
    void cellPressed(kvarnely::CellIndex cell, kvarnely::EventTime time);
    // over: the cell under the release, if any.
    void cellReleased(std::optional<kvarnely::CellIndex> over, kvarnely::EventTime time);
    void cellFocused(kvarnely::CellIndex cell);
    void cellClicked(kvarnely::CellIndex cell);

private:
    ImageList ImageList1_;
    std::array<CellWidget*, kCellCount> Picture1_{};
    QLabel* Label1_;
    QLabel* Label2_;
    BannerPanel* Picture2_;
    // Taken in turn: a screen reader that gets the same one shown twice within a moment takes
    // the second showing for a repeat of the first, and the first text is lost.
    std::array<Announcement*, 2> announcements_{};
    std::size_t next_ = 0;
};

}  // namespace kvarnely::qt
