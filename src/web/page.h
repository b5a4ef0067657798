// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "board/board.h"
#include "design/banner_design.h"
#include "design/twips.h"
#include "design/window_design.h"

namespace kvarnely::web {

// A rectangle in CSS pixels, which at 100 % are the designs' pixels.
struct PixelBox {
    int left;
    int top;
    int width;
    int height;
};

[[nodiscard]] inline PixelBox pixelBox(const TwipRect& box) {
    return {pixelsAt(box.left), pixelsAt(box.top), pixelsAt(box.width), pixelsAt(box.height)};
}

// What the page (kvarnely.js) draws and tells, one call each. Controls are named as in the
// designs; a window's pictures are named by their art, whose density the page is told with the
// window's place.
namespace page {

void createWindow(WindowId id, const WindowDesign& design, PixelSize client);
void addButton(WindowId id, std::string_view control, std::string_view caption, PixelBox box,
               std::string_view icon, int iconSize);
void addPanel(WindowId id, std::string_view control, PixelBox box, std::string_view bitmap,
              PixelSize bitmapSize, bool focusable, std::string_view reading);
void addLabel(WindowId id, std::string_view panel, const BannerLabelDesign& design,
              std::optional<Rgb> colour, PixelSize size);
void placeLabel(WindowId id, std::string_view label, int left, int top);
void showLabel(WindowId id, std::string_view label, bool shown);
// The label shown as this art of it, of that size, in place of its text.
void pictureLabel(WindowId id, std::string_view label, std::string_view art, PixelSize size);
void addCell(WindowId id, CellIndex cell, PixelBox box, int markSize);
void markCell(WindowId id, CellIndex cell, std::string_view art);
void enableCell(WindowId id, CellIndex cell, bool enabled);
void nameCell(WindowId id, CellIndex cell, std::string_view name);
void announce(WindowId id, std::string_view text);
void startTimer(WindowId id, int intervalMs);
void showWindow(WindowId id);
void removeWindow(WindowId id);
void focusCell(WindowId id, CellIndex cell);
void focusControl(WindowId id, std::string_view control);
void showMessage(WindowId id, std::string_view title, std::string_view text);
void showEnded();

[[nodiscard]] double devicePixelRatio();
// The page's free area, and a window's frame as laid out at 100 %.
[[nodiscard]] PixelSize viewport();
[[nodiscard]] PixelSize frameSize(WindowId id);
void placeWindow(WindowId id, int left, int top, double scale, int artDensity, bool exactArt);

}  // namespace page

}  // namespace kvarnely::web
