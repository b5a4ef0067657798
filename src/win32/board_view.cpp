// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/board_view.h"

#include <oleacc.h>

#include "design/window_design.h"
#include "win32/application.h"
#include "win32/failure.h"
#include "win32/message_box.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

// Posted to the board by showMessage: the message box waits for its own loop, outside the
// program's handlers.
constexpr UINT kShowMessage = WM_APP + 1;
// Posted by announce, to say the words once the program's event is over; with wParam 1, once
// the judge's box is up.
constexpr UINT kSay = WM_APP + 3;

}  // namespace

BoardView::BoardView(Application& application, WindowInstance instance)
    : ToolWindow(application, instance) {
    const BoardDesign& design = boardDesign(instance.id);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        Picture1_[static_cast<std::size_t>(i)] = std::make_unique<CellWindow>(
            hwnd(), screen_.rect(cellRect(i)), application.resources().markSize(),
            CellWindow::Events{[this, i](EventTime time) {
                                   application_.program().cellPressed(instance_, i, time);
                               },
                               [this](POINT at, EventTime time) {
                                   application_.program().cellReleased(
                                       instance_, kvarnely::cellAt(at.x, at.y, screen_.dpi()),
                                       time);
                               },
                               [this, i] { application_.program().cellFocused(instance_, i); },
                               [this, i] { application_.program().cellClicked(instance_, i); }});
    }
    Picture2_ =
        std::make_unique<BannerPanel>(design.banner, hwnd(), 0, application.resources(), screen_);
    // Below the client area: there, but never seen.
    const RECT below = screen_.rect({0, design.clientHeight, kCellSize, kCellSize});
    spoken_.emplace(hwnd(), below);
}

// Each cell shows again the mark it was told to show, drawn for the new density.
void BoardView::layoutControls() {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        cell(i).relayout(screen_.rect(cellRect(i)), application_.resources().markSize());
        if (const std::optional<Image> image = shown_.at(static_cast<std::size_t>(i))) {
            showPicture(i, *image);
        }
    }
    Picture2_->relayout();
    const BoardDesign& design = boardDesign(instance_.id);
    const RECT below = screen_.rect({0, design.clientHeight, kCellSize, kCellSize});
    spoken_->place(below);
}

CellWindow& BoardView::cell(CellIndex cell) const {
    return *Picture1_.at(static_cast<std::size_t>(cell));
}

void BoardView::showPicture(CellIndex cell, Image image) {
    shown_.at(static_cast<std::size_t>(cell)) = image;
    this->cell(cell).setPicture(application_.resources().mark(image));
}

void BoardView::enableCell(CellIndex cell, bool enabled) {
    this->cell(cell).setAvailable(enabled);
}

void BoardView::focusCell(CellIndex cell) {
    SetFocus(this->cell(cell).hwnd());
}

void BoardView::nameCell(CellIndex cell, std::string_view name) {
    this->cell(cell).setName(wide(name));
}

// Said after the event, by when the program has said whether the judge's box comes with the
// words: a screen reader silences what it was saying as a box opens, so those words wait for it.
void BoardView::announce(std::string_view text) {
    said_ = text;
    post(kSay, 0);
}

void BoardView::post(UINT message, WPARAM wParam) {
    if (PostMessageW(hwnd(), message, wParam, 0) == 0) {
        fail(L"Could not go on after the move.");
    }
}

void BoardView::showMessage(std::string_view text) {
    message_ = wide(text);
    post(kShowMessage, 0);
}

LRESULT BoardView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kShowMessage: {
            // A posted message comes before WM_PAINT: the final position is painted first, so
            // that the box never stands over a board still showing the move before. The box is
            // shown once the queue runs empty, and Wine puts painted pixels on X then, before it.
            RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            if (!showMessageBox(hwnd(), message_, wide(kProgramName), [this] { post(kSay, 1); })) {
                fail(L"Could not show the message " + message_ + L".");
            }
            message_.clear();
            // May close the board: nothing of it is touched afterwards.
            application_.program().messageDismissed();
            return 0;
        }
        case kSay:
            if (!said_.empty() && (message_.empty() || wParam == 1)) {
                spoken_->say(said_);
                said_.clear();
            }
            return 0;
        default:
            break;
    }
    return ToolWindow::handle(message, wParam, lParam);
}

}  // namespace kvarnely::win32
