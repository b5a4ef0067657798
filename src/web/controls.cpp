// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/controls.h"

#include <optional>

#include "web/page.h"

namespace kvarnely::web {

namespace {

std::size_t index(CellIndex cell) {
    return static_cast<std::size_t>(cell);
}

std::string_view bitmapArt(BannerBitmap bitmap) {
    return bitmap == BannerBitmap::Menu ? "banner_menu" : "banner_board";
}

std::optional<Rgb> colourOf(TextColour colour) {
    if (colour == TextColour::Blue) {
        return kBlue;
    }
    return std::nullopt;
}

const BannerLabelDesign& added(WindowId window, std::string_view panel,
                               const BannerLabelDesign& design) {
    page::addLabel(window, panel, design, colourOf(design.colour),
                   {pixelsAt(design.box.width), pixelsAt(design.box.height)});
    return design;
}

// The panel is drawn before its labels, which stand on it.
const BannerDesign& drawn(WindowId window, const BannerDesign& design, bool focusable) {
    page::addPanel(window, design.panelName, pixelBox(design.panel), bitmapArt(design.bitmap),
                   bannerBitmapSize(design.bitmap), focusable, bannerReading(design));
    return design;
}

}  // namespace

PageLabel::PageLabel(WindowId window, std::string_view panel, const BannerLabelDesign& design)
    : window_(window),
      name_(added(window, panel, design).name),
      left_(static_cast<float>(design.box.left)),
      top_(static_cast<float>(design.box.top)) {
    place();
}

void PageLabel::setLeft(float twips) {
    left_ = twips;
    place();
}

void PageLabel::setTop(float twips) {
    top_ = twips;
    place();
}

void PageLabel::setVisible(bool visible) {
    visible_ = visible;
    page::showLabel(window_, name_, visible);
}

void PageLabel::place() const {
    page::placeLabel(window_, name_, pixelsAt(left_), pixelsAt(top_));
}

PageBoard::PageBoard(WindowId window, const ImageList& images) : window_(window), images_(images) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        page::addCell(window, cell, pixelBox(cellRect(cell)), kMarkSize);
    }
}

void PageBoard::setCellPicture(CellIndex cell, Image image) {
    cells_.at(index(cell)).picture = images_.handleOf(image);
    page::markCell(window_, cell, image == Image::Cross ? "cross" : "nought");
}

Handle PageBoard::cellPictureHandle(CellIndex cell) const {
    return cells_.at(index(cell)).picture;
}

Handle PageBoard::imagePictureHandle(Image image) const {
    return images_.handleOf(image);
}

void PageBoard::setCellEnabled(CellIndex cell, bool enabled) {
    cells_.at(index(cell)).enabled = enabled;
    page::enableCell(window_, cell, enabled);
}

bool PageBoard::cellEnabled(CellIndex cell) const {
    return cells_.at(index(cell)).enabled;
}

void PageBoard::setLabelText(MoveLabel label, const std::string& text) {
    labels_.at(label == MoveLabel::Label1 ? 0 : 1) = text;
}

std::string PageBoard::labelText(MoveLabel label) const {
    return labels_.at(label == MoveLabel::Label1 ? 0 : 1);
}

PagePanel::PagePanel(WindowId window, const BannerDesign& design, bool focusable)
    : line(window, drawn(window, design, focusable).panelName, design.line),
      address(window, design.panelName, design.address) {
    if (bitmapCarriesLine(design.bitmap)) {
        page::pictureLabel(window, design.line.name, "banner_menu_line",
                           linePictureSize(design.line));
    }
}

}  // namespace kvarnely::web
