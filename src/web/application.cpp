// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/application.h"

#include "app/art_scale.h"
#include "app/placement.h"
#include "design/menu_design.h"
#include "web/controls.h"
#include "web/page.h"

namespace kvarnely::web {

namespace {

std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

Application::~Application() {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        if (built_[i]) {
            page::removeWindow(static_cast<WindowId>(i));
        }
    }
}

void Application::start() {
    program_.start();
}

// The window is built from its design: its frame, its banner panel, then its buttons or cells.
void Application::createWindow(WindowInstance instance) {
    const WindowId id = instance.id;
    const WindowDesign design = windowDesign(id);
    page::createWindow(id, design, {pixelsAt(design.clientWidth), pixelsAt(design.clientHeight)});
    const bool menu = id == WindowId::Form3;
    addPanel(id, design.banner, menu);
    if (menu) {
        for (const ButtonDesign& button : kMenuButtons) {
            page::addButton(id, button.name, button.caption, pixelBox(button.box),
                            button.showsIcon ? "exit" : "", kButtonIconSize);
        }
    } else {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            page::addCell(id, cell, pixelBox(cellRect(cell)), kMarkSize);
        }
    }
    page::startTimer(id, design.banner.timerIntervalMs);
    built_[slot(id)] = instance;
}

// The page's windows are no windows to a screen reader: a window's name is said as the focus
// comes into its controls, which the page groups under it (a board's cells in a grid, the menu's
// buttons in a group), at once, so that no key can silence it as it could a live region's words.
void Application::showWindow(WindowId id, std::string_view /*name*/) {
    page::showWindow(id);
    place(id);
}

// The page takes the window away with its timer.
void Application::destroyWindow(WindowId id) {
    if (built_[slot(id)]) {
        page::removeWindow(id);
        built_[slot(id)].reset();
    }
}

// The run is over: the windows still open go with it, as a program's do when it exits.
void Application::endProgram() {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        destroyWindow(static_cast<WindowId>(i));
    }
    page::showEnded();
}

// A page has no minimised windows.
void Application::restoreWindow(WindowId /*id*/) {}

void Application::showCellPicture(WindowId board, CellIndex cell, Image image) {
    page::markCell(board, cell, image == Image::Cross ? "cross" : "nought");
}

void Application::enableCell(WindowId board, CellIndex cell, bool enabled) {
    page::enableCell(board, cell, enabled);
}

// The move labels never show.
void Application::showLabelText(WindowId /*board*/, MoveLabel /*label*/,
                                std::string_view /*text*/) {}

void Application::placeLine(WindowId id, float left, float top) {
    page::placeLabel(id, windowDesign(id).banner.line.name, pixelsAt(left), pixelsAt(top));
}

void Application::showLine(WindowId id, bool visible) {
    page::showLabel(id, windowDesign(id).banner.line.name, visible);
}

void Application::focusCell(WindowId board, CellIndex cell) {
    page::focusCell(board, cell);
}

void Application::focusMenuControl(std::string_view control) {
    page::focusControl(WindowId::Form3, control);
}

void Application::nameCell(WindowId board, CellIndex cell, std::string_view name) {
    page::nameCell(board, cell, name);
}

void Application::announce(WindowId id, std::string_view text) {
    page::announce(id, text);
}

void Application::showMessage(WindowId board, std::string_view text) {
    page::showMessage(board, kProgramName, text);
}

WindowInstance Application::instanceOf(WindowId id) const {
    return built_[slot(id)].value_or(WindowInstance{id, 0});
}

void Application::relayout() {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        if (built_[i]) {
            place(static_cast<WindowId>(i));
        }
    }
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
