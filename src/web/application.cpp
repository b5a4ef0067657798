// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/application.h"

#include "app/art_scale.h"
#include "app/placement.h"
#include "design/menu_design.h"
#include "web/page.h"

namespace kvarnely::web {

namespace {

std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

// The window is built from its design before its panel goes on it.
WindowId built(WindowId id) {
    const WindowDesign design = windowDesign(id);
    page::createWindow(id, design, {pixelsAt(design.clientWidth), pixelsAt(design.clientHeight)});
    return id;
}

}  // namespace

Application::Window::Window(WindowId id, bool focusablePanel)
    : panel(built(id), windowDesign(id).banner, focusablePanel) {}

Application::~Application() {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i] != nullptr) {
            page::removeWindow(static_cast<WindowId>(i));
        }
    }
}

void Application::start() {
    program_.start();
}

BannerLabel& Application::createMenu() {
    auto window = std::make_unique<Window>(WindowId::Form3, true);
    for (const ButtonDesign& design : kMenuButtons) {
        page::addButton(WindowId::Form3, design.name, design.caption, pixelBox(design.box),
                        design.showsIcon ? "exit" : "", kButtonIconSize);
    }
    page::startTimer(WindowId::Form3, kMenuBanner.timerIntervalMs);
    BannerLabel& line = window->panel.line;
    windows_[slot(WindowId::Form3)] = std::move(window);
    return line;
}

BoardControls Application::createBoard(WindowId board, const ImageList& images) {
    auto window = std::make_unique<Window>(board, false);
    window->board = std::make_unique<PageBoard>(board, images);
    page::startTimer(board, boardDesign(board).banner.timerIntervalMs);
    const BoardControls controls{*window->board, window->panel.line};
    windows_[slot(board)] = std::move(window);
    return controls;
}

// The page's windows are no windows to a screen reader: the name is said in the window's
// announcement.
void Application::showWindow(WindowId id, std::string_view name) {
    page::showWindow(id);
    place(id);
    page::announce(id, name);
}

// The page takes the window away with its timer at once; the controls it was drawn with go once
// the handler that closed it has returned.
void Application::destroyWindow(WindowId id) {
    std::unique_ptr<Window>& window = windows_[slot(id)];
    if (window == nullptr) {
        return;
    }
    page::removeWindow(id);
    retired_.push_back(std::move(window));
}

// The run is over: the windows still open go with it, as a program's do when it exits.
void Application::endProgram() {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        destroyWindow(static_cast<WindowId>(i));
    }
    page::showEnded();
}

// A page has no minimised windows.
void Application::restoreWindow(WindowId /*id*/) {}

void Application::focusCell(WindowId board, CellIndex cell) {
    page::focusCell(board, cell);
}

void Application::focusMenuControl(std::string_view control) {
    page::focusControl(WindowId::Form3, control);
}

void Application::nameCell(WindowId board, CellIndex cell, std::string_view name) {
    page::nameCell(board, cell, name);
}

void Application::announce(WindowId board, std::string_view text) {
    page::announce(board, text);
}

void Application::showMessage(WindowId board, std::string_view text) {
    page::showMessage(board, kProgramName, text);
}

void Application::relayout() {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i] != nullptr) {
            place(static_cast<WindowId>(i));
        }
    }
}

void Application::eventDone() {
    retired_.clear();
}

// Centred in the page like a window on its screen, and brought down to fit a page narrower or
// lower than its frame, such as a phone's held upright. The art is chosen for the device pixels
// the window's pixels then take.
void Application::place(WindowId id) {
    const PixelSize area = page::viewport();
    const PixelSize frame = page::frameSize(id);
    if (frame.width <= 0 || frame.height <= 0) {
        return;
    }
    const ScreenRect page{0, 0, area.width, area.height};
    const double scale = fittingScale(page, frame.width, frame.height);
    const ScreenPoint corner =
        centredFrame(page, devicePixels(frame.width, scale), devicePixels(frame.height, scale));
    const ArtChoice art = artFor(page::devicePixelRatio() * scale);
    page::placeWindow(id, corner.x, corner.y, scale, art.density, art.exact);
}

}  // namespace kvarnely::web
