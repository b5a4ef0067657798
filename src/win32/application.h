// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/program.h"
#include "win32/resources.h"
#include "win32/screen.h"
#include "win32/tool_window.h"

namespace kvarnely::win32 {

class BoardView;
class MenuView;
class PanelLabel;

// The Windows program for one run: it builds the windows for the program, runs the message loop
// that turns their messages into the program's calls, and shows what the program asks for.
class Application final : public FrontEnd {
public:
    explicit Application(HINSTANCE instance);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the menu and runs until the program ends; gives the exit status.
    int run();

    [[nodiscard]] Program& program() { return program_; }
    [[nodiscard]] const Screen& screen() const { return screen_; }
    [[nodiscard]] Resources& resources() { return resources_; }
    // Takes a screen of that density (the window has moved to another monitor): the pictures
    // and fonts are made again for it.
    void changeDpi(int dpi);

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
    // The open window whose top-level window that is, if any.
    [[nodiscard]] std::optional<WindowInstance> windowOf(HWND window) const;
    // Reports a key message of one of the program's windows; false for any other message.
    [[nodiscard]] bool keyMessage(const MSG& message);
    [[nodiscard]] BoardView& board(WindowId id) const;
    [[nodiscard]] PanelLabel& line(WindowId id) const;

    Screen screen_;
    Resources resources_;
    std::array<std::unique_ptr<ToolWindow>, 4> windows_;  // by WindowId
    MenuView* menu_ = nullptr;                            // the open menu
    Program program_{*this};
};

}  // namespace kvarnely::win32
