// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "app/program.h"

namespace kvarnely::web {

// The windows of one run in the page: it builds them for the program, passes the page's events
// on to it and shows what the program tells it.
class Application final : public FrontEnd {
public:
    Application() = default;
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the menu.
    void start();
    [[nodiscard]] Program& program() { return program_; }
    // The page's size or the screen's density changed: the open window is placed and drawn anew.
    void relayout();

    void createWindow(WindowId id) override;
    void showWindow(WindowId id, std::string_view name) override;
    void destroyWindow(WindowId id) override;
    void endProgram() override;
    void restoreWindow(WindowId id) override;
    void showCellPicture(WindowId board, CellIndex cell, Image image) override;
    void enableCell(WindowId board, CellIndex cell, bool enabled) override;
    void showLabelText(WindowId board, MoveLabel label, std::string_view text) override;
    void placeLine(WindowId id, float left, float top) override;
    void showLine(WindowId id, bool visible) override;
    void focusCell(WindowId board, CellIndex cell) override;
    void focusMenuControl(std::string_view control) override;
    void nameCell(WindowId board, CellIndex cell, std::string_view name) override;
    void announce(WindowId board, std::string_view text) override;
    void showMessage(WindowId board, std::string_view text) override;

private:
    void place(WindowId id);

    std::array<bool, 4> built_{};  // by WindowId: the page has the window
    Program program_{*this};
};

}  // namespace kvarnely::web
