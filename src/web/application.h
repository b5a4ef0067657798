// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/program.h"
#include "web/controls.h"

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
    // The event the page reported is done: the windows closed during it go.
    void eventDone();

    BannerLabel& createMenu() override;
    BoardControls createBoard(WindowId board, const ImageList& images) override;
    void showWindow(WindowId id, std::string_view name) override;
    void destroyWindow(WindowId id) override;
    void endProgram() override;
    void restoreWindow(WindowId id) override;
    void focusCell(WindowId board, CellIndex cell) override;
    void focusMenuControl(std::string_view control) override;
    void nameCell(WindowId board, CellIndex cell, std::string_view name) override;
    void announce(WindowId board, std::string_view text) override;
    void showMessage(WindowId board, std::string_view text) override;

private:
    struct Window {
        Window(WindowId id, bool focusablePanel);

        PagePanel panel;
        std::unique_ptr<PageBoard> board;
    };

    void place(WindowId id);

    std::array<std::unique_ptr<Window>, 4> windows_;  // by WindowId
    std::vector<std::unique_ptr<Window>> retired_;    // closed, freed once the event is done
    // Last, so that it goes first: its windows' handlers hold on to the controls above.
    Program program_{*this};
};

}  // namespace kvarnely::web
