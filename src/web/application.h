// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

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
    // The instance of the window the page shows under that name, or one that is never open.
    [[nodiscard]] WindowInstance instanceOf(WindowId id) const;

    void createWindow(WindowInstance instance) override;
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
    void announce(WindowId id, std::string_view text) override;
    void showMessage(WindowId board, std::string_view text) override;

private:
    void place(WindowId id);

    // By WindowId: the instances of the windows the page has. The page names its windows by
    // their WindowId alone, which it never gives two windows at once.
    std::array<std::optional<WindowInstance>, 4> built_{};
    Program program_{*this};
};

}  // namespace kvarnely::web
