// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <string_view>

#include "app/program.h"
#include "qt/message_box.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

class BannerText;
class BoardView;
class MenuView;

// The Qt windows of one run: it builds them for the program, reports their events to it as they
// come and shows what the program tells it.
class Application final : public QObject, public FrontEnd {
    Q_OBJECT

public:
    explicit Application(MessageBox messageBox);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the menu.
    void start();
    [[nodiscard]] bool ended() const { return program_.ended(); }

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
    void track(WindowInstance instance, ToolWindow* window);
    [[nodiscard]] BoardView& board(WindowId id) const;
    [[nodiscard]] MenuView& menu() const;
    [[nodiscard]] BannerText& line(WindowId id) const;

    MessageBox messageBox_;
    Program program_{*this};
    std::array<ToolWindow*, 4> windows_{};  // by WindowId: the open windows
};

}  // namespace kvarnely::qt
